/*
 * Runs module actions on the selected device rows: start and stop, removal, update mode,
 * configuration uploads and exports, plus signature and module-status queries. Most actions go
 * through Run: Begin claims the working flag, each selected row gets a first code under m_key, and
 * the jobs go to the runner AddOperation registered, whose answers become codes through a result
 * rule and whose finished signal calls a completion method. On/off and signature-file uploads
 * continue to the signature query, which after on/off continues to the module-status query and
 * ends with verified. Exports use StartExport and save each answer under a per-run folder.
 */
#include "CZAPKDevicesCtrl.h"

#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CExportFileCtrl.h"
#include "CGetParamCtrl.h"
#include "CRequestContext.h"
#include "CSetParamCtrl.h"
#include "CUploadFileCtrl.h"
#include "ExportNames.h"
#include "ParamReply.h"
#include "StatusEntry.h"
#include "ZapkUploadRefusal.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHttpPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPersistentModelIndex>
#include <QSaveFile>
#include <QTimer>

// Compared with zapkNameRole to pick the rows whose module reports a signature version; exports
// use the shorter kTrendExportModule name instead.
const QString CZAPKDevicesCtrl::kTrendMicro = QStringLiteral("Trend Micro IoT Security");

namespace {

// Status keys compared with m_key to choose what follows an action, and read with StatusOf to
// filter rows between steps.
const QString kOnOffKey = QStringLiteral("zapkOnOff");
const QString kUninstallKey = QStringLiteral("zapkUninstall");
const QString kTrendUploadKey = QStringLiteral("zapkTrendMicroUpload");
// One script serves start, stop and removal; the body's cmd chooses what it does.
const QString kZapkCtrlPath = QStringLiteral("/cgi-bin/admin/zapkctrl.cgi");
// An export of this module writes a log report into a folder named by MAC first; any other module
// name makes a configuration export.
const QString kTrendExportModule = QStringLiteral("Trend Micro");

// The page's table codes under short names, shared by the result rules and kResultCodes.
enum
{
    kLoading = CCorvaneTableStatus::ZAPKPage_Loading,
    kSuccess = CCorvaneTableStatus::ZAPKPage_Success,
    kUnknownFail = CCorvaneTableStatus::ZAPKPage_UnknownFail,
    kAuthFail = CCorvaneTableStatus::ZAPKPage_AuthFail,
    kTimeout = CCorvaneTableStatus::ZAPKPage_Timeout,
    kUnsupportedVersion = CCorvaneTableStatus::ZAPKPage_UnsupportedVersion
};

// ModuleContext stores the row's module index under this key; RunModuleStatusQuery reads it back
// from the saved on/off jobs to name the parameter it asks for.
const QString kZapkIndexKey = QStringLiteral("zapkIndexRole");

QByteArray messageOf(const QVariant& response)
{
    return response.toMap().value(QStringLiteral("message")).toByteArray();
}

// Judges the transport result alone; the body is ignored.
int plainResult(CHttpClient2::ENetworkError result, const QVariant&)
{
    return codeFor(result, CZAPKDevicesCtrl::kResultCodes);
}

// The update-mode script answers 200 to anything; only "ok" means it took the mode.
int modeAccepted(CHttpClient2::ENetworkError result, const QVariant& response)
{
    // E.g. a 200 whose body is "busy" becomes kUnknownFail, while a body of exactly "ok" goes on
    // to the plain mapping.
    if (result == CHttpClient2::eSuccess && messageOf(response) != "ok")
        return kUnknownFail;
    return plainResult(result, response);
}

// A refused signature file is answered with 200 and a failure text, as packages are.
int fileAccepted(CHttpClient2::ENetworkError result, const QVariant& response)
{
    return zapkUploadResultCode(result, response, CZAPKDevicesCtrl::kResultCodes, kUnknownFail);
}

// The zapkctrl.cgi body that sends cmd to a row's module.
std::function<void(const QModelIndex&, CRequestContext&)> moduleCommand(const QString& cmd)
{
    // cmd is copied into the closure; the module index is read from the row when each job is
    // built, so "stop" on a row whose index is 2 gives the body "cmd=stop&idx=2".
    return [cmd](const QModelIndex& index, CRequestContext& context) {
        context.setData(QStringLiteral("cmd=%1&idx=%2")
                            .arg(cmd, index.data(CDeviceInfo::zapkIdxRole).toString())
                            .toUtf8());
    };
}

} // namespace

CZAPKDevicesCtrl::CZAPKDevicesCtrl(QObject* parent)
    : CSetDevicesCtrl(parent), m_onOffRunner(new CSetParamCtrl(this)),
      m_signatureRunner(new CGetParamCtrl(this)), m_moduleStatusRunner(new CGetParamCtrl(this)),
      m_uninstallRunner(new CSetParamCtrl(this)), m_updateModeRunner(new CGetParamCtrl(this)),
      m_exportRunner(new CExportFileCtrl(this)), m_trendUploadRunner(new CUploadFileCtrl(this)),
      m_moduleUploadRunner(new CUploadFileCtrl(this))
{
    m_onOffRunner->SetPath(kZapkCtrlPath);
    m_uninstallRunner->SetPath(kZapkCtrlPath);
    m_signatureRunner->SetPath(QStringLiteral("/Trend-Micro-IoT-Security/cgi-bin/GetVersion.cgi"));
    m_signatureRunner->SetParameters({QStringLiteral("SigVersion")});
    m_updateModeRunner->SetPath(QStringLiteral("/Trend-Micro-IoT-Security/cgi-bin/StartTMIS.cgi"));
    m_trendUploadRunner->SetPath(QStringLiteral("/Trend-Micro-IoT-Security/cgi-bin/Upload.cgi"));
    m_trendUploadRunner->SetPartName(QStringLiteral("fileSig"));
    m_trendUploadRunner->SetTimeout(60000);
    // Every module takes its configuration in the same form part; ANPR only names the file
    // differently (see UploadStereoConfig).
    m_moduleUploadRunner->SetPartName(QStringLiteral("uploadConfig"));
    m_moduleUploadRunner->SetTimeout(60000);

    // Each operation pairs a runner with the rule that turns a row's answer into a code and with
    // what runs once the runner finishes: on/off and the signature-file upload go on to the
    // signature query, removal to RemoveUninstalled, the update mode and module uploads straight
    // to the end of the action.
    AddOperation(kOnOff, m_onOffRunner, plainResult, &CZAPKDevicesCtrl::ThenSignature);
    AddOperation(kRemove, m_uninstallRunner, plainResult, &CZAPKDevicesCtrl::RemoveUninstalled);
    AddOperation(kAutoUpdate, m_updateModeRunner, modeAccepted, &CZAPKDevicesCtrl::FinishIfWorking);
    AddOperation(kTrendUpload, m_trendUploadRunner, fileAccepted, &CZAPKDevicesCtrl::ThenSignature);
    AddOperation(kModuleUpload, m_moduleUploadRunner, plainResult,
                 &CZAPKDevicesCtrl::FinishIfWorking);

    // The signature and module-status runners are not operations: GetSignature and
    // RunModuleStatusQuery start them, and their handlers also write what the devices report into
    // the model.
    connect(m_signatureRunner, &CGetParamCtrl::changeStatus, this,
            &CZAPKDevicesCtrl::handleGetTrendMicroSignatureResult);
    connect(m_signatureRunner, &CGetParamCtrl::finished, this,
            &CZAPKDevicesCtrl::handleGetTrendMicroSignatureFinished);
    connect(m_moduleStatusRunner, &CGetParamCtrl::changeStatus, this,
            &CZAPKDevicesCtrl::handleGetZapkModuleStatusResult);
    connect(m_moduleStatusRunner, &CGetParamCtrl::finished, this,
            &CZAPKDevicesCtrl::handleGetZapkModuleStatusFinished);
    connect(m_exportRunner, &CExportFileCtrl::saveFile, this, &CZAPKDevicesCtrl::saveFileHandler);
    connect(m_exportRunner, &CExportFileCtrl::changeStatus, this,
            &CZAPKDevicesCtrl::exportFileResultHandler);
    connect(m_exportRunner, &CExportFileCtrl::finished, this,
            &CZAPKDevicesCtrl::exportFileFinishedHandler);
}

CZAPKDevicesCtrl::~CZAPKDevicesCtrl()
{
    // The runners are children destroyed after this body runs; disconnecting each keeps its
    // signals from reaching handlers of an object whose members are already gone.
    for (QObject* runner : std::initializer_list<QObject*>{
             m_onOffRunner, m_signatureRunner, m_moduleStatusRunner, m_uninstallRunner,
             m_updateModeRunner, m_exportRunner, m_trendUploadRunner, m_moduleUploadRunner})
        runner->disconnect(this);
}

// Success, timeout and authentication failure map to the page's codes, with kUnknownFail passed as
// the constructor's code.
const NetworkErrorCodes CZAPKDevicesCtrl::kResultCodes =
    NetworkErrorCodes(kUnknownFail).success(kSuccess).timeout(kTimeout).authFail(kAuthFail);

int CZAPKDevicesCtrl::CompareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
        const int x = left.value(i).toInt();
        const int y = right.value(i).toInt();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// Maps a module name to its configuration script; two names share the VCA script, and any other
// name gives an empty path, which UploadStereoConfig turns into kUnknownFail for each row.
QString CZAPKDevicesCtrl::ConfigUploadPath(const QString& module)
{
    if (module == QLatin1String("Rureru Revevaz"))
        return QStringLiteral("/Stereo-Counting/cgi-bin/upload_file.cgi");
    if (module == QLatin1String("VCA") || module == QLatin1String("Zovu Rorevazu ZAV"))
        return QStringLiteral("/VCA/cgi-bin/upload_file.cgi");
    if (module == QLatin1String("ANPR"))
        return QStringLiteral("/NEVRA/cgi-bin/nevrcgi.cgi");
    return QString();
}

QList<QModelIndex> CZAPKDevicesCtrl::SelectedRows() const
{
    QList<QModelIndex> rows;
    if (!m_model)
        return rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (index.data(CDeviceInfo::selectedRole).toBool())
            rows.append(index);
    }
    return rows;
}

QVariantMap CZAPKDevicesCtrl::ModuleContext(const QModelIndex& index) const
{
    QVariantMap context = RowContext(index);
    context.insert(kZapkIndexKey, index.data(CDeviceInfo::zapkIdxRole).toInt());
    return context;
}

// Every code of one action goes under m_key, so the queries an action chains write under the
// action's own key too.
void CZAPKDevicesCtrl::WriteCode(const QModelIndex& index, int code)
{
    writeStatusEntry(index, m_key, code);
}

// The flag is cleared before allCmdSent so that a slot on it can begin the next action; Begin
// refuses while working.
void CZAPKDevicesCtrl::Finish()
{
    SetWorking(false);
    emit allCmdSent();
}

// Operations on the selected rows -------------------------------------------------------------

template <typename Runner>
void CZAPKDevicesCtrl::AddOperation(EOperation operation, Runner* runner, ResultRule code,
                                    void (CZAPKDevicesCtrl::*complete)())
{
    // Run sees only the type-erased start function, so runners of different classes share one
    // table.
    m_operations[operation] = {[runner](const QVariantList& jobs) { runner->Start(jobs); }, code,
                               complete};
    // The row comes back from the job's context; the rule captured here turns transport result and
    // body into the code written under m_key.
    connect(runner, &Runner::changeStatus, this,
            [this, code](const QVariant& row, CHttpClient2::ENetworkError result,
                         const QVariant& response) {
                WriteCode(IndexOfRow(row), code(result, response));
            });
    connect(runner, &Runner::finished, this, complete);
}

bool CZAPKDevicesCtrl::Begin()
{
    // Refuses while another action runs or without a model; clearing m_aborting keeps a previous
    // abort from cutting this action short.
    if (m_working || !m_model)
        return false;
    SetWorking(true);
    m_aborting = false;
    return true;
}

bool CZAPKDevicesCtrl::Run(EOperation operation, const Request& request)
{
    if (!Begin())
        return false;
    const Operation& op = m_operations[operation];
    // prepare configures the shared runner before any row is read, e.g. its path or parameters.
    if (request.prepare)
        request.prepare();
    QVariantList jobs;
    for (const QModelIndex& index : SelectedRows()) {
        // A first code other than kLoading is written and the row gets no request, e.g.
        // kUnsupportedVersion for an old ANPR module.
        const int first = request.firstCode ? request.firstCode(index) : int(kLoading);
        WriteCode(index, first);
        if (first != kLoading)
            continue;
        CRequestContext context(ModuleContext(index));
        if (request.build)
            request.build(index, context);
        jobs.append(context);
    }
    // The status query after a start or stop asks the devices of this list.
    if (operation == kOnOff)
        m_lastOnOffJobs = jobs;
    // The page sets its status after the call: a run without requests still ends later.
    if (jobs.isEmpty())
        QTimer::singleShot(0, this, op.complete);
    else
        op.start(jobs);
    return true;
}

void CZAPKDevicesCtrl::FinishIfWorking()
{
    if (m_working)
        Finish();
}

void CZAPKDevicesCtrl::ThenSignature()
{
    if (!m_working)
        return;
    if (m_aborting) {
        Finish();
        return;
    }
    // forced re-reads rows that already show a version, and selectedOnly limits the query to the
    // selected rows the action ran on.
    GetSignature(true, true);
}

// Start and stop ------------------------------------------------------------------------------

bool CZAPKDevicesCtrl::TurnOnOff(bool on)
{
    Request request;
    request.build = moduleCommand(on ? QStringLiteral("start") : QStringLiteral("stop"));
    return Run(kOnOff, request);
}

// Asks only rows of the last on/off run that still read kSuccess under kOnOffKey; since the
// signature query writes under that same key, a row whose signature query failed drops out too.
void CZAPKDevicesCtrl::RunModuleStatusQuery()
{
    QVariantList jobs;
    for (const QVariant& value : qAsConst(m_lastOnOffJobs)) {
        CRequestContext job(value);
        const QModelIndex index = IndexOfRow(job.row());
        if (!index.isValid() || StatusOf(index, kOnOffKey) != kSuccess)
            continue;
        // The stored job is reused for its address and row: its start or stop body is dropped and
        // it becomes a GET of getparam.cgi for e.g. zapk_module_i2_status when the module index is
        // 2.
        job.removeData();
        job.setGetPath(QStringLiteral("/cgi-bin/admin/getparam.cgi"));
        job.setParameters(
            {QStringLiteral("zapk_module_i%1_status").arg(job.map().value(kZapkIndexKey).toInt())});
        jobs.append(job);
    }
    if (jobs.isEmpty())
        QTimer::singleShot(0, this, &CZAPKDevicesCtrl::handleGetZapkModuleStatusFinished);
    else
        m_moduleStatusRunner->StartEach(jobs);
}

void CZAPKDevicesCtrl::handleGetZapkModuleStatusResult(const QVariant& row,
                                                       CHttpClient2::ENetworkError result,
                                                       const QVariant& response)
{
    const QModelIndex index = IndexOfRow(row);
    if (!index.isValid())
        return;
    // A failed query writes its transport code and leaves the row's last known module status as it
    // was.
    if (result != CHttpClient2::eSuccess) {
        WriteCode(index, codeFor(result, kResultCodes));
        return;
    }
    const QString key =
        QStringLiteral("zapk_module_i%1_status").arg(index.data(CDeviceInfo::zapkIdxRole).toInt());
    QString status;
    // The value of the pair named by this row's module index is kept, the last one if it appears
    // twice; none found stores an empty status, which the finish counts as not on.
    for (const auto& pair : parseParamPairs(messageOf(response))) {
        if (pair.first == key)
            status = pair.second;
    }
    m_model->setData(index, status, CDeviceInfo::zapkStatusRole);
    WriteCode(index, kSuccess);
}

void CZAPKDevicesCtrl::handleGetZapkModuleStatusFinished()
{
    if (!m_working)
        return;
    // allOn starts true, so an on/off run with no row left to check reports verified(true); only
    // rows still reading kSuccess are judged, and an empty or "off" status makes allOn false while
    // any other text counts as on.
    bool allOn = true;
    for (const QVariant& value : qAsConst(m_lastOnOffJobs)) {
        const QModelIndex index = IndexOfRow(CRequestContext(value).row());
        if (!index.isValid() || StatusOf(index, kOnOffKey) != kSuccess)
            continue;
        const QString status = index.data(CDeviceInfo::zapkStatusRole).toString();
        if (status.isEmpty() || status == QLatin1String("off"))
            allOn = false;
    }
    // Working is cleared before verified so a slot on it can begin another action.
    SetWorking(false);
    emit verified(allOn);
}

// Trend Micro signature and update mode -------------------------------------------------------

void CZAPKDevicesCtrl::GetSignature(bool forced, bool selectedOnly)
{
    QVariantList jobs;
    if (m_model) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex index = m_model->index(row, 0);
            if (index.data(CDeviceInfo::zapkNameRole).toString() != kTrendMicro)
                continue;
            // Unless forced, only rows still showing "N/A" are asked, so versions already read are
            // not asked again.
            if (!forced && index.data(CDeviceInfo::zapkSignatureRole).toString() != "N/A")
                continue;
            if (selectedOnly && !index.data(CDeviceInfo::selectedRole).toBool())
                continue;
            const QVariantMap map = index.data(CDeviceInfo::statusRole).toMap();
            const int onOff = StatusOf(index, kOnOffKey);
            // A row whose on/off entry holds a code other than kSuccess or -1 is skipped, e.g. one
            // whose start just failed.
            if (map.contains(kOnOffKey) && onOff != kSuccess && onOff != -1)
                continue;
            // After an upload the query writes its own result under the upload's key: a device
            // that refused the file would read as having taken it.
            const int upload = StatusOf(index, kTrendUploadKey);
            if (m_working && m_key == kTrendUploadKey && map.contains(kTrendUploadKey) &&
                upload != kSuccess && upload != -1)
                continue;
            jobs.append(ModuleContext(index));
        }
    }
    if (jobs.isEmpty())
        QTimer::singleShot(0, this, &CZAPKDevicesCtrl::handleGetTrendMicroSignatureFinished);
    else
        m_signatureRunner->Start(jobs);
}

void CZAPKDevicesCtrl::handleGetTrendMicroSignatureResult(const QVariant& row,
                                                          CHttpClient2::ENetworkError result,
                                                          const QVariant& response)
{
    const QModelIndex index = IndexOfRow(row);
    if (!index.isValid())
        return;
    // The body counts as a version only after a transport success and when it holds a dot, e.g.
    // "1.2.345"; anything else is shown as "N/A".
    const QString text = QString::fromUtf8(messageOf(response)).trimmed();
    const bool ok = result == CHttpClient2::eSuccess && text.contains(QLatin1Char('.'));
    m_model->setData(index, ok ? text : QStringLiteral("N/A"), CDeviceInfo::zapkSignatureRole);
    // The code follows the transport result alone: a 200 without a version still writes kSuccess,
    // with "N/A" shown.
    WriteCode(index, codeFor(result, kResultCodes));
}

void CZAPKDevicesCtrl::handleGetTrendMicroSignatureFinished()
{
    // A query the page asked for on its own runs outside any action: nothing follows it.
    if (!m_working)
        return;
    if (m_aborting) {
        Finish();
        return;
    }
    // After on/off the module-status query follows; after a signature-file upload the action ends;
    // with any other key this finish starts nothing.
    if (m_key == kOnOffKey)
        RunModuleStatusQuery();
    else if (m_key == kTrendUploadKey)
        Finish();
}

bool CZAPKDevicesCtrl::SetAutoUpdate(bool isAuto)
{
    Request request;
    // The same mode parameter, "Auto" or "Manual", is set on the shared runner for every row of
    // this run.
    request.prepare = [this, isAuto] {
        m_updateModeRunner->SetParameters(
            {isAuto ? QStringLiteral("Auto") : QStringLiteral("Manual")});
    };
    return Run(kAutoUpdate, request);
}

// Uninstall -----------------------------------------------------------------------------------

bool CZAPKDevicesCtrl::Remove()
{
    Request request;
    request.build = moduleCommand(QStringLiteral("remove"));
    return Run(kRemove, request);
}

// Rows the devices confirmed as uninstalled are taken out of the model after allCmdSent, walking
// from the last row up so a removal never shifts a row still to be checked: with rows 1 and 3
// confirmed, 3 goes first and 1 keeps its number.
void CZAPKDevicesCtrl::RemoveUninstalled()
{
    if (!m_working)
        return;
    emit allCmdSent();
    int removed = 0;
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (StatusOf(m_model->index(row, 0), kUninstallKey) == kSuccess &&
            m_model->removeRows(row, 1))
            ++removed;
    }
    emit removeInBtn(removed);
    // Working stays set while allCmdSent and removeInBtn are handled, so Begin refuses a new
    // action from their slots.
    SetWorking(false);
}

// Configuration uploads -----------------------------------------------------------------------

bool CZAPKDevicesCtrl::UploadTrendMicroConfig(const QString& filePath)
{
    Request request;
    // Every selected row gets the same file, sent under its own base name.
    request.build = [filePath](const QModelIndex&, CRequestContext& context) {
        context.setFilePath(filePath);
        context.setFileName(QFileInfo(filePath).fileName());
    };
    return Run(kTrendUpload, request);
}

bool CZAPKDevicesCtrl::UploadStereoConfig(const QString& filePath, const QString& module)
{
    const QString path = ConfigUploadPath(module);
    const bool anpr = module == QLatin1String("ANPR");
    const QString fileName = QFileInfo(filePath).fileName();
    Request request;
    // The script path is set on the shared runner once per run, before any row is read.
    request.prepare = [this, path] { m_moduleUploadRunner->SetPath(path); };
    request.firstCode = [path, anpr](const QModelIndex& index) -> int {
        const QString version = index.data(CDeviceInfo::zapkVerRole).toString();
        if (anpr && (version.isEmpty() || CompareVersions(version, "3.2.6.5") < 0))
            return kUnsupportedVersion;
        // A module without a configuration script has nowhere to send the file.
        if (path.isEmpty())
            return kUnknownFail;
        return kLoading;
    };
    request.build = [filePath, fileName, anpr](const QModelIndex&, CRequestContext& context) {
        context.setFilePath(filePath);
        context.setFileName(fileName);
        // Other modules get a plain upload with the file under its own name.
        if (!anpr)
            return;
        context.setParameters(
            {QStringLiteral("computerid=1"), QStringLiteral("oper=importgeneralconfig")});
        // ANPR is told the file is "blob"; its real name travels in the metadata part.
        context.setFileName(QStringLiteral("blob"));
        // The metadata names the file as a JSON string: QJsonDocument quotes and escapes it inside
        // a one-element array and the brackets are cut off, so "plate.csv" gives the body
        // {"FileName":"plate.csv","Index":0,...}.
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"chunkMetadata\""));
        // Key order matters to the device; QJsonObject sorts keys, so the text is written by
        // hand.
        const QByteArray json =
            "{\"FileName\":" +
            QJsonDocument(QJsonArray{fileName}).toJson(QJsonDocument::Compact).mid(1).chopped(1) +
            ",\"Index\":0,\"TotalCount\":1,\"FileType\":\"application/vnd.ms-excel\"}";
        part.setBody(json);
        context.setHttpParts({QVariant::fromValue(part)});
    };
    return Run(kModuleUpload, request);
}

// Exports -------------------------------------------------------------------------------------

bool CZAPKDevicesCtrl::StartExport(const QList<QModelIndex>& rows, const QString& module,
                                   const QVariantList& commands)
{
    // Runs are named Log-Report_ or ZAPK-Config_ followed by the local time as yyyyMMdd_hhmm.
    const QString runName = (module == kTrendExportModule ? QStringLiteral("Log-Report")
                                                          : QStringLiteral("ZAPK-Config")) +
                            QLatin1Char('_') +
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmm"));
    // Without a chosen folder nothing is written: never into whatever the working directory is.
    const bool folderMade = !m_exportBase.isEmpty() && QDir(m_exportBase).mkpath(runName);
    // m_exportRun holds the run folder's absolute path, or stays empty when none was made, which
    // makes SaveResponse refuse every file.
    m_exportRun =
        folderMade ? QDir(QDir(m_exportBase).absoluteFilePath(runName)).absolutePath() : QString();
    QVariantList devices;
    for (const QModelIndex& index : rows) {
        // Without a folder each row is marked kUnknownFail at once and gets no request.
        WriteCode(index, folderMade ? kLoading : kUnknownFail);
        CRequestContext device(RowContext(index));
        // The job's row carries a persistent index, the module and an export key of the form
        // ip_port built from the row's own context.
        device.setRow(QVariantMap{
            {QStringLiteral("modelIndex"), QVariant::fromValue(QPersistentModelIndex(index))},
            {QStringLiteral("module"), module},
            {QStringLiteral("export_key"),
             QStringLiteral("%1_%2").arg(device.ip(), QString::number(device.httpPort()))}});
        devices.append(device);
    }
    if (module == kTrendExportModule && folderMade)
        emit trendMicroExportPathSet(m_exportRun);
    if (!folderMade || devices.isEmpty()) {
        // A missing folder is reported through exportResult only for configuration exports; log
        // exports show it in the rows' codes.
        if (!folderMade && module != kTrendExportModule)
            emit exportResult(QStringLiteral("unknown fail"));
        QTimer::singleShot(0, this, &CZAPKDevicesCtrl::exportFileFinishedHandler);
        return true;
    }
    m_exportRunner->Start(devices, commands);
    return true;
}

bool CZAPKDevicesCtrl::ExportTrendMicroLog()
{
    if (!Begin())
        return false;
    return StartExport(
        SelectedRows(), kTrendExportModule,
        {QVariantMap{{"getPath", QStringLiteral("/Trend-Micro-IoT-Security/cgi-bin/ExportLog.cgi")},
                     {"parameters", QStringList{QStringLiteral("Log")}}}});
}

bool CZAPKDevicesCtrl::ExportStereo(const QString& module, int zapkIndex, const QString& ip)
{
    if (!Begin())
        return false;
    // Only the first selected row with both the given IP and module index is exported; no match
    // leaves the list empty and the export finishes without requests.
    QList<QModelIndex> rows;
    for (const QModelIndex& index : SelectedRows()) {
        if (index.data(CDeviceInfo::ipRole).toString() == ip &&
            index.data(CDeviceInfo::zapkIdxRole).toInt() == zapkIndex) {
            rows.append(index);
            break;
        }
    }
    QVariantList commands;
    const auto command = [](const QString& path, const QStringList& parameters) {
        return QVariantMap{{"getPath", path}, {"parameters", parameters}};
    };
    // Each module has its own scripts: two names share the VCA scripts, and ANPR uses one command
    // on its single script.
    if (module == QLatin1String("Rureru Revevaz")) {
        commands << command("/Stereo-Counting/cgi-bin/export_file.cgi", {"backup"})
                 << command("/Stereo-Counting/cgi-bin/export_log.cgi", {"backup"});
    } else if (module == QLatin1String("VCA") || module == QLatin1String("Zovu Rorevazu ZAV")) {
        commands << command("/VCA/cgi-bin/export_file.cgi", {"backup"})
                 << command("/VCA/cgi-bin/export_log.cgi", {"backup"});
    } else if (module == QLatin1String("ANPR")) {
        commands << command("/NEVRA/cgi-bin/nevrcgi.cgi",
                            {"computerid=1", "oper=exportgeneralconfig"});
    }
    // An unknown module sends nothing: with no rows no code is written, and the run still ends
    // through StartExport's deferred finish.
    if (commands.isEmpty())
        rows.clear();
    return StartExport(rows, module, commands);
}

// Log exports go into <MAC>_<model>, configuration exports into <module>_<model>_<MAC>, each
// missing part replaced by a placeholder; the name passes through safeFolderName and is placed
// under the run folder.
QString CZAPKDevicesCtrl::DeviceFolder(const QModelIndex& index, const QString& module) const
{
    QString mac = index.data(CDeviceInfo::macRole).toString();
    QString model = index.data(CDeviceInfo::modelRole).toString();
    if (mac.isEmpty())
        mac = QStringLiteral("unknownMAC");
    if (model.isEmpty())
        model = QStringLiteral("unknownModel");
    const QString name = module == kTrendExportModule
                             ? mac + QLatin1Char('_') + model
                             : module + QLatin1Char('_') + model + QLatin1Char('_') + mac;
    return exportPath(m_exportRun, safeFolderName(name));
}

bool CZAPKDevicesCtrl::SaveResponse(const QString& folder, const QVariantMap& response) const
{
    // The device names the file; only a plain name inside the device's folder is used.
    const QString name =
        dispositionFileName(response.value(QStringLiteral("content_disposition")).toString());
    // Fails when the device named no usable file, when no run folder exists, or when the device's
    // folder cannot be made.
    if (name.isEmpty() || m_exportRun.isEmpty() || !QDir().mkpath(folder))
        return false;
    // Exports of one minute share a folder: a file that cannot be stored completely must not
    // destroy the one an earlier export stored under the same name.
    QSaveFile file(exportPath(folder, name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray body = response.value(QStringLiteral("message")).toByteArray();
    // The buffer's last part goes out at the flush; commit() alone would not notice it failing.
    if (file.write(body) != body.size() || !file.flush()) {
        // Cancelling and then committing discards the temporary file, so an earlier file of the
        // same name survives.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

void CZAPKDevicesCtrl::saveFileHandler(const QVariant& row, CHttpClient2::ENetworkError result,
                                       const QVariant& response)
{
    const QVariantMap map = row.toMap();
    const QModelIndex index = IndexOfRow(map.value(QStringLiteral("modelIndex")));
    if (!index.isValid())
        return;
    const QString module = map.value(QStringLiteral("module")).toString();
    // A transfer that succeeded but could not be stored becomes kUnknownFail.
    int code = codeFor(result, kResultCodes);
    const QString folder = DeviceFolder(index, module);
    if (code == kSuccess && !SaveResponse(folder, response.toMap()))
        code = kUnknownFail;
    // For log exports only failures are written here; exportFileResultHandler writes only while a
    // row still reads kLoading, so it does not overwrite a failure written here first.
    if (module == kTrendExportModule) {
        if (code != kSuccess)
            WriteCode(index, code);
        return;
    }
    switch (code) {
    case kSuccess:
        emit exportResult(QStringLiteral("success"));
        emit stereoExportPathSet(folder);
        break;
    case kAuthFail:
        emit exportResult(QStringLiteral("auth fail"));
        break;
    case kTimeout:
        emit exportResult(QStringLiteral("timeout"));
        break;
    default:
        emit exportResult(QStringLiteral("unknown fail"));
        break;
    }
    // A success is left to exportFileResultHandler, which writes it while the row still reads
    // kLoading.
    if (code != kSuccess)
        WriteCode(index, code);
}

void CZAPKDevicesCtrl::exportFileResultHandler(const QVariant& row,
                                               CHttpClient2::ENetworkError result,
                                               const QVariant& response)
{
    Q_UNUSED(response)
    const QModelIndex index = IndexOfRow(row.toMap().value(QStringLiteral("modelIndex")));
    // Rows already given a code, e.g. a storing failure from saveFileHandler, are not overwritten
    // by the transport result.
    if (StatusOf(index, m_key) == kLoading)
        WriteCode(index, codeFor(result, kResultCodes));
}

void CZAPKDevicesCtrl::exportFileFinishedHandler()
{
    if (m_working)
        Finish();
}

void CZAPKDevicesCtrl::Abort()
{
    // The flag is read by ThenSignature and the signature finish, which then end the action
    // instead of chaining on; each of the eight runners is also told to stop.
    m_aborting = true;
    m_onOffRunner->Abort();
    m_signatureRunner->Abort();
    m_moduleStatusRunner->Abort();
    m_uninstallRunner->Abort();
    m_updateModeRunner->Abort();
    m_exportRunner->Abort();
    m_trendUploadRunner->Abort();
    m_moduleUploadRunner->Abort();
}
