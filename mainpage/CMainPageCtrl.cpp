/*
 * Wires the device table together: one import controller and one add controller, two authorize
 * controllers, the discovery searcher, the model chain and the language switcher. Discovery
 * answers are held and appended in timed batches, while import results go to the top of the list
 * and are marked new. Rows that were already listed are moved to the top and marked. A failed
 * single add is translated into an E_Add_Device_Error, and authorization results are written back
 * through the role map editor over queued connections. Each discovery first stops every job and
 * drops the devices the previous discovery found.
 */
#include "CMainPageCtrl.h"

#include "CAppendedDataModel.h"
#include "CAuthorizeCtrl.h"
#include "CDeviceListModel.h"
#include "CDeviceSearcherCtrl.h"
#include "CDeviceSortFilterModel.h"
#include "CImportDeviceCtrl.h"
#include "CLanguageSwitcher.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CRoleMapEditor.h"
#include "CSelectableRoleModel.h"
#include "CUnauthorizedFilterModel.h"
#include "Settings.h"

#include <QDesktopServices>
#include <QtDebug>
#include <algorithm>

namespace {

// A few batches a second: often enough that the list visibly fills, seldom enough that the
// window keeps its frames while tens of thousands of answers arrive.
constexpr int kFoundBatchMs = 250;

} // namespace

CMainPageCtrl::CMainPageCtrl(QObject* parent)
    : QObject(parent), m_importCtrl(new CImportDeviceCtrl(this)),
      m_addCtrl(new CImportDeviceCtrl(this)), m_authorizeCtrl(new CAuthorizeCtrl(this)),
      m_unauthorizedCtrl(new CAuthorizeCtrl(this)), m_searcher(new CDeviceSearcherCtrl(this)),
      m_chain(new CMainDeviceChain(this)), m_language(new CLanguageSwitcher(this))
{
    registerDeviceMetaTypes();
    // The enum is registered so that addDeviceFailed can carry it through Qt's meta-type system.
    qRegisterMetaType<CMainPageCtrl::E_Add_Device_Error>();
    // The role maps and both import controllers work on this source model, so the row numbers they
    // report are rows of that model. The authorize controllers work on the filtered views.
    QAbstractItemModel* top = m_chain->sourceModelForRoleMaps();
    m_roleMaps.setModel(top);
    m_importCtrl->setModel(top);
    m_addCtrl->setModel(top);
    m_authorizeCtrl->setModel(m_chain->sortFilterModel());
    m_unauthorizedCtrl->setModel(m_chain->unauthorizedFilterModel());

    // Both searcher connections are queued, so answers posted before searchStopped are handled
    // before onSearchStopped.
    connect(m_searcher, &CDeviceSearcherCtrl::deviceFound, this, &CMainPageCtrl::onDeviceFound,
            Qt::QueuedConnection);
    m_foundTimer.setSingleShot(true);
    m_foundTimer.setInterval(kFoundBatchMs);
    // A timer-driven batch announces itself with devicesFound.
    connect(&m_foundTimer, &QTimer::timeout, this, [this] { listFound(true); });
    connect(m_searcher, &CDeviceSearcherCtrl::searchStopped, this, &CMainPageCtrl::onSearchStopped,
            Qt::QueuedConnection);
    connect(m_searcher, &CDeviceSearcherCtrl::progressChanged, this,
            &CMainPageCtrl::progressChanged);

    // Both controllers list devices and report existing rows the same way. Only their end signals
    // are routed differently below.
    for (CImportDeviceCtrl* ctrl : {m_importCtrl, m_addCtrl}) {
        connect(ctrl, &CImportDeviceCtrl::devicesFound, this, &CMainPageCtrl::OnImportDevices);
        connect(ctrl, &CImportDeviceCtrl::alreadyExists, this,
                &CMainPageCtrl::OnImportAlreadyExist);
    }
    connect(m_importCtrl, &CImportDeviceCtrl::importDevicesFinished, this,
            &CMainPageCtrl::importDevicesFinished);
    connect(m_importCtrl, &CImportDeviceCtrl::importFileError, this,
            &CMainPageCtrl::importFileError);
    connect(m_importCtrl, &CImportDeviceCtrl::someImportFailed, this,
            &CMainPageCtrl::someImportFailed);
    // For the add controller, "some failed" means its one device failed, which OnAddDeviceFailed
    // turns into an error code.
    connect(m_addCtrl, &CImportDeviceCtrl::someImportFailed, this,
            &CMainPageCtrl::OnAddDeviceFailed);
    connect(m_addCtrl, &CImportDeviceCtrl::allImportSucceeded, this,
            &CMainPageCtrl::addDeviceSucceeded);
    connect(m_addCtrl, &CImportDeviceCtrl::importDevicesFinished, this,
            &CMainPageCtrl::addDeviceFinished);

    connect(m_chain->modelCtrl(), &CModelCtrl::selectionChanged, this,
            &CMainPageCtrl::OnUISelectionChanged, Qt::QueuedConnection);
    connect(m_chain->modelCtrl(), &CModelCtrl::modelSorted, this, &CMainPageCtrl::OnModelCtrlSorted,
            Qt::QueuedConnection);

    connect(m_authorizeCtrl, &CAuthorizeCtrl::needToSetPasswordSignal, this,
            &CMainPageCtrl::OnNeedToSetPassword);
    connect(m_authorizeCtrl, &CAuthorizeCtrl::newPasswordAuthorizeStart, this,
            &CMainPageCtrl::authorizing);
    connect(m_authorizeCtrl, &CAuthorizeCtrl::authorizeFinished, this,
            &CMainPageCtrl::authorizeStopped);
    // Both authorize controllers apply their results through the role map editor, one event at a
    // time in posting order.
    for (CAuthorizeCtrl* ctrl : {m_authorizeCtrl, m_unauthorizedCtrl}) {
        connect(ctrl, &CAuthorizeCtrl::deviceStatusChanged, this, &CMainPageCtrl::ModifyModelEntry,
                Qt::QueuedConnection);
        connect(ctrl, &CAuthorizeCtrl::devicesStatusChanged, this,
                &CMainPageCtrl::ModifyModelEntries, Qt::QueuedConnection);
        connect(ctrl, &CAuthorizeCtrl::deviceInfoFound, this, &CMainPageCtrl::FillModelEntry,
                Qt::QueuedConnection);
    }

    m_language->load(CLanguageSwitcher::currentLanguage());
    connect(m_language, &CLanguageSwitcher::currentLanguageChanged, this,
            &CMainPageCtrl::currentLanguageChanged);
    // When the setting is absent, the default browser is not used.
    m_useDefaultBrowser = readSettingsValue(QStringLiteral("defaultBrowser"), false).toBool();
}

CMainPageCtrl::~CMainPageCtrl() = default;

void CMainPageCtrl::setJournal(CRunJournal* journal)
{
    m_authorizeCtrl->setJournal(journal);
    m_unauthorizedCtrl->setJournal(journal);
}

double CMainPageCtrl::progress() const
{
    return m_searcher->progress();
}

void CMainPageCtrl::abortJobs()
{
    // An import controller's abort lists the devices it still holds and announces its end.
    // Finished signals can therefore be emitted while abortJobs runs.
    m_importCtrl->abort();
    m_addCtrl->abort();
    m_authorizeCtrl->abort();
    m_unauthorizedCtrl->abort();
}

void CMainPageCtrl::prepareDiscovery()
{
    emit authorizeStopped();
    abortJobs();
    m_searcher->abort();
    // Answers held for the old discovery are dropped, so none of them is listed into the new one.
    m_foundTimer.stop();
    m_found.clear();
    // Devices found by an earlier discovery go; devices added by hand or imported stay.
    m_chain->listModel()->removeMatching(CDeviceInfo::drmSearchedRole, true);
    m_chain->modelCtrl()->resetAnchor();
}

bool CMainPageCtrl::startSearchDevices()
{
    prepareDiscovery();
    // Listening is switched on before the searcher starts, so its first answers are kept.
    m_listening = true;
    return m_searcher->start();
}

bool CMainPageCtrl::startSearchIPRangeDevices(const QString& strIPRangeStart,
                                              const QString& strIPRangeEnd, int zRequiredTime)
{
    prepareDiscovery();
    m_listening = true;
    return m_searcher->startRange(strIPRangeStart, strIPRangeEnd, zRequiredTime);
}

void CMainPageCtrl::stopSearchDevices()
{
    m_searcher->StopSearchDevices();
}

void CMainPageCtrl::userStops()
{
    m_searcher->stopInBackground();
}

void CMainPageCtrl::authorize(const QString& strUsername, const QString& strPassword)
{
    emit authorizing();
    // This authorizes the whole sorted view's controller with false, the value the two-argument
    // overload of authorizeUnauthorized also uses.
    m_authorizeCtrl->authorize(strUsername, strPassword, false);
}

void CMainPageCtrl::authorizeUnauthorized(const QString& strUsername, const QString& strPassword,
                                          int iIndex)
{
    emit authorizing();
    // Any nonzero index passes true.
    m_unauthorizedCtrl->authorize(strUsername, strPassword, iIndex != 0);
}

void CMainPageCtrl::authorizeUnauthorized(const QString& strUsername, const QString& strPassword)
{
    emit authorizing();
    m_unauthorizedCtrl->authorize(strUsername, strPassword, false);
}

void CMainPageCtrl::abortAuthorizeUnauthorized()
{
    emit authorizeStopped();
    m_unauthorizedCtrl->abort();
}

QVariantMap CMainPageCtrl::getPasswordPolicyRuleForSetNewPassword(int index)
{
    return m_authorizeCtrl->getPasswordPolicyRuleForSetNewPassword(index);
}

void CMainPageCtrl::setNewFWPassword(const QString& strPassword)
{
    emit authorizing();
    m_authorizeCtrl->setNewFWPassword(strPassword);
}

bool CMainPageCtrl::importDevices(const QString& strFilePath)
{
    // Marks from earlier adds are cleared, so only this import's devices show as new. The
    // credentials are the ones the authorize controller currently holds.
    clearNewMarks();
    return m_importCtrl->importFile(strFilePath, m_authorizeCtrl->username(),
                                    m_authorizeCtrl->password());
}

bool CMainPageCtrl::importDevicesFromUrl(const QUrl& url)
{
    // A URL that is not a local file gives an empty path.
    return importDevices(url.toLocalFile());
}

bool CMainPageCtrl::addDevice(const QString& strIp, const QString& strPort)
{
    clearNewMarks();
    // The port text is checked by addOne, which returns false for a port it rejects.
    return m_addCtrl->addOne(strIp, m_authorizeCtrl->username(), m_authorizeCtrl->password(),
                             strPort);
}

QVariantList CMainPageCtrl::getFailedImport() const
{
    // Only the import controller's last run is reported, not single adds.
    return m_importCtrl->failedAddresses();
}

void CMainPageCtrl::abortAllWorkingJobs()
{
    emit authorizeStopped();
    abortJobs();
}

void CMainPageCtrl::leavePage()
{
    abortAllWorkingJobs();
    clearNewMarks();
}

void CMainPageCtrl::setShowAllBrands(bool bShow)
{
    m_searcher->setShowAllBrands(bShow);
}

void CMainPageCtrl::setNVOnly(bool bNVOnly)
{
    m_searcher->setNVOnly(bNVOnly);
}

void CMainPageCtrl::setNVRSelectable(bool b)
{
    m_chain->selectableModel()->setNVRSelectable(b);
}

void CMainPageCtrl::clearAllSelected()
{
    m_chain->modelCtrl()->setSelectionToAll(false);
}

void CMainPageCtrl::openWebPage(const QUrl& url)
{
    // There is no registry of browsers here: the desktop's default handler serves both choices.
    QDesktopServices::openUrl(url);
}

void CMainPageCtrl::toggleBrowser()
{
    m_useDefaultBrowser = !m_useDefaultBrowser;
}

QVariant CMainPageCtrl::getSettingsValue(const QString& key, const QVariant& defaultValue) const
{
    return readSettingsValue(key, defaultValue);
}

QVariant CMainPageCtrl::getSettingsValue(const QString& key) const
{
    return readSettingsValue(key, QVariant());
}

void CMainPageCtrl::setTranslation(const QString& file)
{
    m_language->setTranslation(file, m_engine);
}

QString CMainPageCtrl::currentLanguage() const
{
    return CLanguageSwitcher::currentLanguage();
}

void CMainPageCtrl::clearNewMarks()
{
    CAppendedDataModel* marks = m_chain->newItemModel();
    // Every row of the mark layer is set to false, one write per row.
    for (int row = 0; row < marks->rowCount(); ++row)
        marks->setData(marks->index(row, 0), false, CDeviceInfo::newItemRole);
}

void CMainPageCtrl::onDeviceFound(std::shared_ptr<CDeviceInfo> device)
{
    // Answers queued before the stop arrive before onSearchStopped; anything later is not part
    // of the discovery that ended.
    if (!m_listening || !device)
        return;
    // The timer starts with a batch's first answer and is not restarted by later ones. Each batch
    // is therefore listed at most 250 ms after its first answer, however fast answers arrive.
    m_found.push_back(std::move(device));
    if (!m_foundTimer.isActive())
        m_foundTimer.start();
}

void CMainPageCtrl::listFound(bool announce)
{
    // Stopping the timer here also covers a flush from onSearchStopped, so no stale timeout
    // follows it.
    m_foundTimer.stop();
    if (m_found.empty())
        return;
    std::deque<std::shared_ptr<CDeviceInfo>> batch;
    batch.swap(m_found);
    m_chain->listModel()->appendDevices(std::move(batch));
    if (announce)
        emit devicesFound();
}

void CMainPageCtrl::onSearchStopped()
{
    // The last batch is listed silently, and a single devicesFound is emitted below even when
    // nothing was listed.
    listFound(false);
    m_listening = false;
    emit devicesFound();
    emit searchStopped();
}

void CMainPageCtrl::OnImportDevices(std::deque<std::shared_ptr<CDeviceInfo>> listDevices)
{
    CDeviceListModel* list = m_chain->listModel();
    const int before = list->rowCount();
    // The rows marked are the first added rows, so the marking relies on new devices entering at
    // the top. For example, a slice of 2000 with 3 already listed adds 1997, and rows 0 to 1996
    // are marked.
    list->PushFrontIfNotExist(listDevices);
    const int added = list->rowCount() - before;
    QVector<int> rows;
    rows.reserve(added);
    for (int row = 0; row < added; ++row)
        rows.append(row);
    m_chain->newItemModel()->setValues(rows, true);
    m_chain->modelCtrl()->resetAnchor();
}

void CMainPageCtrl::OnImportAlreadyExist(const QVariantList& rowList)
{
    QList<int> rows;
    for (const QVariant& row : rowList)
        rows.append(row.toInt());
    // Ascending order keeps the remaining row numbers valid. For rows {2, 5}, moving row 2 removes
    // one row above row 5 and inserts one, so row 5 is still row 5. Duplicates are dropped because
    // a second move of the same number would take a different device.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    CDeviceListModel* list = m_chain->listModel();
    CAppendedDataModel* marks = m_chain->newItemModel();
    for (const int row : qAsConst(rows)) {
        if (row < 0 || row >= list->rowCount())
            continue;
        const QMap<int, QVariant> data = list->itemData(list->index(row, 0));
        list->removeRows(row, 1);
        list->insertRows(0, 1);
        const QModelIndex top = list->index(0, 0);
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            // Only roles that isFieldRole accepts are copied to the new top row. The new-item mark
            // is set separately below.
            if (CDeviceInfo::isFieldRole(it.key()))
                list->setData(top, it.value(), it.key());
        }
        marks->setData(marks->index(0, 0), true, CDeviceInfo::newItemRole);
    }
    m_chain->sortFilterModel()->refresh();
}

void CMainPageCtrl::OnAddDeviceFailed()
{
    const QVariantList failed = m_addCtrl->failedJobs();
    // An add run has one job, so exactly one failure is expected. A device already listed before
    // the run never gets here, because addOne reports it through alreadyExists and
    // allImportSucceeded.
    if (failed.size() != 1) {
        qDebug().noquote() << "Add device controller did not add one device!! Num ="
                           << failed.size();
        return;
    }
    // AlreadyListed arises only when the device entered the list during the run. RequestFailed and
    // Other both become UnknownFail.
    switch (failed.first().toMap().value(QStringLiteral("code")).toInt()) {
    case CImportDeviceCtrl::AlreadyListed:
        emit addDeviceFailed(AlreadyExist);
        break;
    case CImportDeviceCtrl::NoAnswer:
        emit addDeviceFailed(Timeout);
        break;
    default:
        emit addDeviceFailed(UnknownFail);
        break;
    }
}

void CMainPageCtrl::OnUISelectionChanged()
{
    // The new-item mark is written straight into its layer, in runs of adjacent rows: selecting
    // a whole imported site would otherwise announce every row on its own through every view.
    // The layers between the view and that one keep rows one to one and take every write of it.
    CModelCtrl* ctrl = m_chain->modelCtrl();
    CDeviceSortFilterModel* view = m_chain->sortFilterModel();
    QVector<int> rows;
    for (const int row : ctrl->selectedRows())
        rows.append(view->sourceRowOf(row));
    std::sort(rows.begin(), rows.end());
    m_chain->newItemModel()->setValues(rows, false);
    m_authorizeCtrl->preTest();
}

void CMainPageCtrl::OnModelCtrlSorted()
{
    // After a sort, the unauthorized view re-evaluates its filter.
    m_chain->unauthorizedFilterModel()->resetFilter();
}

void CMainPageCtrl::OnNeedToSetPassword()
{
    emit needToSetPassword();
}

void CMainPageCtrl::ModifyModelRow(int iSourceRow, QMap<int, QVariant> newData)
{
    // These slots hand row and entry changes straight to the role map editor, which works on the
    // same source model as the import controllers.
    m_roleMaps.ModifyModelRow(iSourceRow, newData);
}

void CMainPageCtrl::FillModelRow(int iSourceRow, QMap<int, QVariant> to)
{
    m_roleMaps.FillModelRow(iSourceRow, to);
}

void CMainPageCtrl::ModifyModelEntry(QMap<int, QVariant> from, QMap<int, QVariant> to)
{
    m_roleMaps.ModifyModelEntry(from, to);
}

void CMainPageCtrl::ModifyModelEntries(QList<QMap<int, QVariant>> from, QMap<int, QVariant> to)
{
    m_roleMaps.ModifyModelEntries(from, to);
}

void CMainPageCtrl::FillModelEntry(QMap<int, QVariant> from, QMap<int, QVariant> to)
{
    m_roleMaps.FillModelEntry(from, to);
}
