/*
 * Runs the batch-setup page. It fills the manager's option lists in one of two ways: from a chosen
 * template camera, through the reader, or from a CSV file, through the manager. It then hands the
 * page's rows and the QML-chosen uid/channel list to the set controller, which writes to each
 * device and records a status per row. The template picker is a proxy chain over the same page
 * list, with its own selection role and status role. Results reach QML through notify properties
 * and completion signals. A camera read only fills the lists once GetParamFromDeviceHandler runs,
 * and OnStart sends whatever list setUidList stored last.
 */
#include "CBatchSetupPageCtrl.h"

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CGetParamValueCtrl.h"
#include "CModelCtrl.h"
#include "CSetDevicesParamsCtrl.h"
#include "CSetupContentManager.h"
#include "CStatusMapSortModel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QtDebug>

// Used by the export overloads that take no name and by importCurrentOptions() with no path; with
// no directory it is passed on as a bare relative name.
const QString CBatchSetupPageCtrl::kDefaultExportFileName =
    QStringLiteral("ArdmereBatchSetupExport.csv");

namespace {

// Channels the option lists are allocated for: the most any template can bring.
const int kAllocatedChannels = 8;

} // namespace

CBatchSetupPageCtrl::CBatchSetupPageCtrl(const QString& devicePackDirectory, QObject* parent)
    : CPageCtrl(parent), m_devicePackDirectory(devicePackDirectory),
      m_manager(new CSetupContentManager(this)), m_reader(new CGetParamValueCtrl(this)),
      m_setCtrl(new CSetDevicesParamsCtrl(this))
{
    // Init runs on the device-pack directory, and only if it succeeds is the channel count set to
    // kAllocatedChannels; on failure that call is skipped.
    if (m_manager->Init(m_devicePackDirectory))
        m_manager->SetNumChannel(kAllocatedChannels);
    SetupModels();
    AttachDevicesCtrl();
    // Queued, so the result handler runs later from the event loop instead of inside the reader's
    // own emit.
    connect(m_reader, &CGetParamValueCtrl::jobFinished, this,
            &CBatchSetupPageCtrl::GetParamFromDeviceHandler, Qt::QueuedConnection);
    connect(m_setCtrl, &CSetDevicesParamsCtrl::allVerified, this,
            &CBatchSetupPageCtrl::OnSetDevicesComplete);
    connect(m_setCtrl, &CSetDevicesParamsCtrl::rootPasswordTaken, this,
            &CBatchSetupPageCtrl::OnRootPasswordTaken);
}

// The reader and set controller are children and are deleted after this destructor body.
// Disconnecting first keeps anything they emit during that teardown from reaching this page's
// slots.
CBatchSetupPageCtrl::~CBatchSetupPageCtrl()
{
    m_reader->disconnect(this);
    m_setCtrl->disconnect(this);
}

QString CBatchSetupPageCtrl::statusKey() const
{
    return CSetDevicesParamsCtrl::kStatusKey;
}

void CBatchSetupPageCtrl::SetupModels()
{
    CPageCtrl::SetupModels();
    SetFailureCodes({CCorvaneTableStatus::BatchSetupPage_SetupFail,
                     CCorvaneTableStatus::BatchSetupPage_SetupTimeout,
                     CCorvaneTableStatus::BatchSetupPage_SetupInvalidInput,
                     CCorvaneTableStatus::BatchSetupPage_SetupNetworkError,
                     CCorvaneTableStatus::BatchSetupPage_SetupAuthFail});
    // The template camera is picked from the same devices, with a selection of its own.
    m_templateSelection =
        new CAppendedDataModel("selectedRole", CDeviceInfo::selectedRole, false, this);
    m_templateSelection->setSourceModel(PageList());
    // Every template row gets the default status map {statusKey(): -1}, so the sort layer below
    // finds a value under the key for each row.
    m_templateStatus = new CAppendedDataModel("statusRole", CDeviceInfo::statusRole,
                                              QVariantMap{{statusKey(), -1}}, this);
    m_templateStatus->setSourceModel(m_templateSelection);
    m_templateDevices = new CStatusMapSortModel(this);
    m_templateDevices->setStatusKey(statusKey());
    m_templateDevices->setSourceModel(m_templateStatus);
    m_templateDevicesCtrl = new CModelCtrl(m_templateDevices, this);
}

// The set controller reads connection data from StatusLayer() and writes setup statuses into it,
// which is the same model start() clears.
void CBatchSetupPageCtrl::AttachDevicesCtrl()
{
    m_setCtrl->SetModel(StatusLayer());
}

QAbstractItemModel* CBatchSetupPageCtrl::TemplateDevicesModel() const
{
    return m_templateDevices;
}

QObject* CBatchSetupPageCtrl::TemplateDevicesModelCtrl() const
{
    return m_templateDevicesCtrl;
}

// Compares the first six characters of modelRole across all page rows and stops at the first
// mismatch. For example, "AB1234-X" and "AB1234-Y" match, but "AB1235-X" does not. With zero or
// one row the page counts as same-model. Progress, error count and page status are then reset.
void CBatchSetupPageCtrl::enterPage()
{
    CPageCtrl::enterPage();
    bool same = true;
    const int rows = PageList()->rowCount();
    if (rows > 1) {
        const QString first =
            PageList()->index(0, 0).data(CDeviceInfo::modelRole).toString().left(6);
        for (int row = 1; row < rows && same; ++row)
            same =
                PageList()->index(row, 0).data(CDeviceInfo::modelRole).toString().left(6) == first;
    }
    setIsSameModel(same);
    setProgress(0);
    setErrorCount(0);
    setPageStatus(Nothing);
}

// Aborts a running set before resetting the status. When the runner's finish later reaches
// OnSetDevicesComplete, IsLeaving() makes it skip the status updates and only emit completed().
void CBatchSetupPageCtrl::leavePage()
{
    CPageCtrl::leavePage();
    if (m_setCtrl->IsWorking())
        m_setCtrl->Abort();
    setPageStatus(Nothing);
}

// Setting every row back to Empty means rows that succeeded in an earlier run are sent again,
// because the set controller only skips rows already at Success or Loading.
void CBatchSetupPageCtrl::start()
{
    QElapsedTimer t;
    t.start();
    QAbstractItemModel* rows = StatusLayer();
    for (int row = 0; row < rows->rowCount(); ++row)
        CSetDevicesCtrl::WriteStatus(rows->index(row, 0), statusKey(), CCorvaneTableStatus::Empty);
    CPageCtrl::start();
}

// Statuses are not cleared here, so rows already at Success are skipped and only the rest are sent
// again.
void CBatchSetupPageCtrl::startOnFailed()
{
    OnStart();
}

// Each m_uidList entry is a map with "uid" and "channel" keys; a missing key becomes an empty uid
// or channel 0. Start returns false while a run is active, when no model is attached, or without a
// manager, and then startFailed(0) is emitted instead of entering Working.
void CBatchSetupPageCtrl::OnStart()
{
    QVector<CSetDevicesParamsCtrl::UidChannel> items;
    items.reserve(m_uidList.size());
    for (const QVariant& value : qAsConst(m_uidList)) {
        const QVariantMap item = value.toMap();
        items.append({item.value(QStringLiteral("uid")).toString(),
                      item.value(QStringLiteral("channel")).toInt()});
    }
    const bool ok = m_setCtrl->Start(items, m_manager);
    setProgress(0);
    if (ok)
        setPageStatus(Working);
    else
        emit startFailed(0);
}

// Integer percentage of rows at Success; for example, 3 of 7 rows gives 300 / 7 = 42. Zero rows
// returns 0 instead of dividing.
int CBatchSetupPageCtrl::ComputeProgress() const
{
    const int rows = RowCount();
    if (rows == 0)
        return 0;
    return 100 * StatusCounts().value(CCorvaneTableStatus::BatchSetupPage_SetupSuccess) / rows;
}

void CBatchSetupPageCtrl::OnRootPasswordTaken(int pageRow)
{
    // The main list's row gets it at once: the next operation, on any page, logs in with it.
    WriteToMainRow(pageRow, CDeviceInfo::passwordRole,
                   PageList()->index(pageRow, 0).data(CDeviceInfo::passwordRole));
}

// The error count covers every row not at Success, including rows still Empty. Only an error-free
// run reports whether any applied uid restarts the devices. completed() is emitted even while
// leaving.
void CBatchSetupPageCtrl::OnSetDevicesComplete()
{
    if (!IsLeaving()) {
        setErrorCount(CountRows(
            [](int status) { return status != CCorvaneTableStatus::BatchSetupPage_SetupSuccess; }));
        setPageStatus(Finished);
        if (errorCount() == 0) {
            bool restarting = false;
            for (const QVariant& value : qAsConst(m_uidList)) {
                if (m_manager->IsRestartUid(
                        value.toMap().value(QStringLiteral("uid")).toString())) {
                    restarting = true;
                    break;
                }
            }
            emit devicesRestartingAfterApplied(restarting);
        }
        RefreshFailedModel();
    }
    emit completed();
}

QObject* CBatchSetupPageCtrl::GetUISet(int iChannel, QString strUid)
{
    // The manager owns its lists and marks them so when it makes them: QML never collects one.
    return m_manager->GetOptionListPtr(strUid, iChannel);
}

QString CBatchSetupPageCtrl::getDevicePackDynamicJSFilename() const
{
    const QString model = m_manager->CurrentModel();
    if (model.isEmpty() || model == QLatin1String("base"))
        return QString();
    return QStringLiteral("qrc:///js/DevicePack/") + model + QStringLiteral(".js");
}

// Picks the first template row whose selectedRole is true, and uses the alias address instead of
// ipRole when the alias is non-empty. The camera model is passed through TableModel, and
// ResetModel runs when LoadModel fails. True only means the read started; its outcome arrives
// later through GetParamFromDeviceHandler.
bool CBatchSetupPageCtrl::readCurrentOptionFromCamera()
{
    QModelIndex chosen;
    for (int row = 0; row < m_templateDevices->rowCount(); ++row) {
        const QModelIndex index = m_templateDevices->index(row, 0);
        if (index.data(CDeviceInfo::selectedRole).toBool()) {
            chosen = index;
            break;
        }
    }
    if (!chosen.isValid()) {
        qDebug("CBatchSetupPageCtrl::readCurrentOptionFromCamera() error: QML does not select "
               "any device");
        return false;
    }
    const QString alias = chosen.data(CDeviceInfo::aliasIpRole).toString();
    const CDeviceConnInfo conn(
        alias.isEmpty() ? chosen.data(CDeviceInfo::ipRole).toString() : alias,
        chosen.data(CDeviceInfo::usernameRole).toString(),
        chosen.data(CDeviceInfo::passwordRole).toString(),
        static_cast<quint16>(chosen.data(CDeviceInfo::httpPortRole).toUInt()),
        static_cast<quint16>(chosen.data(CDeviceInfo::httpsPortRole).toUInt()));
    const QString model =
        CSetDevicesParamsCtrl::TableModel(chosen.data(CDeviceInfo::cameraModelNameRole).toString());
    if (!m_manager->LoadModel(model))
        m_manager->ResetModel();
    if (!m_reader->start(conn, m_manager->ReadRequests()))
        return false;
    setCurrentTemplateInfo(chosen.data(CDeviceInfo::modelRole).toString() + QStringLiteral("  ") +
                           chosen.data(CDeviceInfo::ipRole).toString());
    return true;
}

// Maps the reader's failures to import statuses and any other non-success code to 0. On success
// the values fill the current, digital-input and digital-output lists. The dirty flag is cleared
// so that read values do not count as edits. The channel count is set before the data reset is
// emitted.
void CBatchSetupPageCtrl::GetParamFromDeviceHandler(int iResult)
{
    switch (iResult) {
    case CGetParamValueCtrl::NoUsableAnswer:
        emit readCurrentOptionFromCameraCompleted(
            CCorvaneTableStatus::BatchSetupPage_ImportConnFail);
        return;
    case CGetParamValueCtrl::AuthFail:
        emit readCurrentOptionFromCameraCompleted(
            CCorvaneTableStatus::BatchSetupPage_ImportAuthFail);
        return;
    case CGetParamValueCtrl::Timeout:
        emit readCurrentOptionFromCameraCompleted(
            CCorvaneTableStatus::BatchSetupPage_ImportTimeout);
        return;
    case CGetParamValueCtrl::Success:
        break;
    default:
        emit readCurrentOptionFromCameraCompleted(0);
        return;
    }
    const CSetupContentManager::ParamValues values = m_reader->values();
    m_manager->ApplyCurrentValues(values);
    m_manager->ApplyDigitalInputs(values);
    m_manager->ApplyDigitalOutputs(values);
    m_manager->ResetDirty();
    setNumChannel(m_manager->NumChannel());
    m_manager->EmitDataReset();
    setSupportSmartStream2(m_reader->supportSmartStream());
    setDigitalInputCounts(m_reader->digitalInputCount());
    setDigitalOutputCounts(m_reader->digitalOutputCount());
    emit readCurrentOptionFromCameraCompleted(CCorvaneTableStatus::BatchSetupPage_ImportSuccess);
}

void CBatchSetupPageCtrl::setUidList(QVariantList listOfUidChannelJson)
{
    // Only stores the list; OnStart reads it when a run begins.
    if (m_uidList == listOfUidChannelJson)
        return;
    m_uidList = listOfUidChannelJson;
}

// An empty file name fails without changing the remembered location. A directory is joined with
// exactly one slash, so "/tmp" or "/tmp/" plus "a.csv" both give "/tmp/a.csv"; an empty directory
// leaves the bare name. The location is remembered even if the write then fails.
bool CBatchSetupPageCtrl::exportCurrentOptions(QString strDirPath, QString strFilename)
{
    if (strFilename.isEmpty())
        return false;
    m_lastExportDirectory = strDirPath;
    m_lastExportFileName = strFilename;
    QString path = strFilename;
    if (!strDirPath.isEmpty())
        path = strDirPath.endsWith(QLatin1Char('/')) ? strDirPath + strFilename
                                                     : strDirPath + QLatin1Char('/') + strFilename;
    return m_manager->WriteToFile(path);
}

bool CBatchSetupPageCtrl::exportCurrentOptions(QString strDirPath)
{
    return exportCurrentOptions(strDirPath, kDefaultExportFileName);
}

bool CBatchSetupPageCtrl::exportCurrentOptions()
{
    return exportCurrentOptions(QString(), kDefaultExportFileName);
}

// Splits the URL into its decoded file name and its directory; a URL ending in a slash has no file
// name and returns false.
bool CBatchSetupPageCtrl::exportCurrentOptionsToUrl(QUrl url)
{
    const QString file = url.fileName(QUrl::FullyDecoded);
    if (file.isEmpty())
        return false;
    const QUrl directory = url.adjusted(QUrl::RemoveFilename);
    return exportCurrentOptions(directory.toLocalFile(), file);
}

QUrl CBatchSetupPageCtrl::lastExportOptionPath() const
{
    // An empty remembered directory resolves to the absolute current directory, since QDir treats
    // an empty path as ".".
    return QUrl::fromLocalFile(QDir(m_lastExportDirectory).absolutePath());
}

QString CBatchSetupPageCtrl::lastExportOptionFilename() const
{
    return m_lastExportFileName;
}

// An empty path returns false without a signal, and a failed read emits
// readCurrentOptionFromFileCompleted(0). Template info holds the file's model only while the
// success signal is emitted and is cleared right after. A file import always sets SmartStream 2
// support, and it leaves the channel count as it was.
bool CBatchSetupPageCtrl::importCurrentOptions(QString strPath)
{
    if (strPath.isEmpty())
        return false;
    if (!m_manager->ReadFromFile(strPath)) {
        emit readCurrentOptionFromFileCompleted(0);
        return false;
    }
    setDigitalInputCounts(m_manager->DigitalInputCount());
    setDigitalOutputCounts(m_manager->DigitalOutputCount());
    m_manager->ResetDirty();
    setCurrentTemplateInfo(m_manager->CurrentModel());
    emit readCurrentOptionFromFileCompleted(CCorvaneTableStatus::BatchSetupPage_ImportSuccess);
    setCurrentTemplateInfo(QString());
    setSupportSmartStream2(true);
    return true;
}

bool CBatchSetupPageCtrl::importCurrentOptions()
{
    return importCurrentOptions(kDefaultExportFileName);
}

bool CBatchSetupPageCtrl::importCurrentOptionsFromUrl(QUrl url)
{
    return importCurrentOptions(url.toLocalFile());
}

void CBatchSetupPageCtrl::abortSetDevices()
{
    // Same order as leavePage: abort only while working, then reset the page status either way.
    if (m_setCtrl->IsWorking())
        m_setCtrl->Abort();
    setPageStatus(Nothing);
}

bool CBatchSetupPageCtrl::isOptionListDirty() const
{
    return m_manager->IsDirty();
}

void CBatchSetupPageCtrl::resetOptionListDirtyBit()
{
    m_manager->ResetDirty();
}

QVariantList CBatchSetupPageCtrl::customizeSettings() const
{
    QVariantList uids;
    for (const QString& uid : m_manager->CustomizeUids())
        uids.append(uid);
    return uids;
}

QVariantMap CBatchSetupPageCtrl::getPasswordPolcyRule() const
{
    return m_reader->passwordPolicyRule();
}

// Each setter stores its value and emits its notify signal only when the value actually changes.
void CBatchSetupPageCtrl::setIsSameModel(bool value)
{
    if (m_isSameModel == value)
        return;
    m_isSameModel = value;
    emit isSameModelChanged();
}

void CBatchSetupPageCtrl::setNumChannel(int value)
{
    if (m_numChannel == value)
        return;
    m_numChannel = value;
    emit numChannelChanged();
}

void CBatchSetupPageCtrl::setCurrentTemplateInfo(const QString& value)
{
    if (m_currentTemplateInfo == value)
        return;
    m_currentTemplateInfo = value;
    emit currentTemplateInfoChanged();
}

void CBatchSetupPageCtrl::setSupportSmartStream2(bool value)
{
    if (m_supportSmartStream2 == value)
        return;
    m_supportSmartStream2 = value;
    emit supportSmartStream2Changed();
}

void CBatchSetupPageCtrl::setDigitalInputCounts(int value)
{
    if (m_digitalInputCounts == value)
        return;
    m_digitalInputCounts = value;
    emit digitalInputCountsChanged();
}

void CBatchSetupPageCtrl::setDigitalOutputCounts(int value)
{
    if (m_digitalOutputCounts == value)
        return;
    m_digitalOutputCounts = value;
    emit digitalOutputCountsChanged();
}

QVariantMap CBatchSetupPageCtrl::JournalSettings() const
{
    // Which settings were applied, by name; their values stay out of the journal, since some
    // of them are accounts and passwords.
    QStringList uids;
    for (const QVariant& entry : m_uidList) {
        const QVariantMap uid = entry.toMap();
        const int channel = uid.value(QStringLiteral("channel")).toInt();
        // A channel-0 setting is recorded as its uid alone; any other channel is appended after
        // "#", so uid u on channel 2 becomes "u#2".
        uids << (channel == 0 ? uid.value(QStringLiteral("uid")).toString()
                              : QStringLiteral("%1#%2")
                                    .arg(uid.value(QStringLiteral("uid")).toString())
                                    .arg(channel));
    }
    return {{QStringLiteral("settings"), uids}};
}
