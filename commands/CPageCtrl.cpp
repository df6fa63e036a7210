/*
 * Runs the shared part of every operation page. enterPage copies the main list's selected devices
 * into the page's own list and remembers the source rows underneath every proxy. SetupModels
 * builds the chain: list, selection layer, status layer, sorted view, failed filter. Status
 * changes on the status layer keep a per-code row count up to date for progress and note which
 * rows a run touched. The journal run starts when setPageStatus moves to Working and is written on
 * completed(). The derived page must set its status key before it calls SetupModels.
 */
#include "CPageCtrl.h"

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CModelCtrl.h"
#include "CRunJournal.h"
#include "CSetDevicesCtrl.h"
#include "CStatusMapFilterModel.h"
#include "CStatusMapSortModel.h"

#include <QAbstractProxyModel>

namespace {

// The device roles a page copies from the main list, in the order they are written.
const QList<int> kCopiedRoles{CDeviceInfo::modelRole,
                              CDeviceInfo::ipRole,
                              CDeviceInfo::macRole,
                              CDeviceInfo::firmwareInfoRole,
                              CDeviceInfo::firmwareRole,
                              CDeviceInfo::usernameRole,
                              CDeviceInfo::passwordRole,
                              CDeviceInfo::httpPortRole,
                              CDeviceInfo::httpsPortRole,
                              CDeviceInfo::aliasIpRole,
                              CDeviceInfo::cameraModelNameRole,
                              CDeviceInfo::sdCardStatusRole};

} // namespace

CPageCtrl::CPageCtrl(QObject* parent) : QObject(parent), m_pageList(new CDeviceListModel(this))
{
    // Connected before anyone else can connect, so the record is written before the page's
    // listeners react to the end of the run.
    connect(this, &CPageCtrl::completed, this, &CPageCtrl::RecordJournalRun);
}

CPageCtrl::~CPageCtrl() = default;

void CPageCtrl::enterPage()
{
    if (!m_mainModelCtrl) {
        emit enterPageFailed(0);
        return;
    }
    // A failed copy is reported, but the page still goes on to clear the leaving flag; only the
    // missing-controller case returns early.
    if (!CopySelectedDevices())
        emit enterPageFailed(0);
    // Cleared on each entry, so a run recorded after the user comes back is not marked aborted by
    // an earlier leavePage.
    m_leaving = false;
}

void CPageCtrl::leavePage()
{
    m_leaving = true;
}

void CPageCtrl::start()
{
    OnStart();
}

void CPageCtrl::startOnFailed() {}

int CPageCtrl::progress() const
{
    return m_progress;
}

int CPageCtrl::errorCount() const
{
    return m_errorCount;
}

QString CPageCtrl::statusKey() const
{
    return m_statusKey;
}

int CPageCtrl::pageStatus() const
{
    return m_pageStatus;
}

bool CPageCtrl::SetMainModelCtrl(QObject* ctrl)
{
    auto* modelCtrl = qobject_cast<CModelCtrl*>(ctrl);
    if (!modelCtrl)
        return false;
    m_mainModelCtrl = modelCtrl;
    return true;
}

QAbstractItemModel* CPageCtrl::DevicesModel() const
{
    return m_devicesModel;
}

QObject* CPageCtrl::DevicesModelCtrl() const
{
    return m_devicesModelCtrl;
}

QAbstractItemModel* CPageCtrl::FailedModel() const
{
    return m_failedModel;
}

void CPageCtrl::OnStart() {}

bool CPageCtrl::CopySelectedDevices()
{
    if (!m_mainModelCtrl || !m_pageList)
        return false;
    // Rows of the main controller's model as seen through its views; they are mapped down to the
    // source list below.
    m_copiedRows = m_mainModelCtrl->selectedRows();
    m_copiedSources.clear();
    if (QAbstractItemModel* view = m_mainModelCtrl->model()) {
        for (int row : qAsConst(m_copiedRows)) {
            QModelIndex index = view->index(row, 0);
            // Each proxy layer is unwrapped in turn: for a sort model over a filter over the list,
            // mapToSource runs twice. The persistent index then follows its row through later
            // changes and becomes invalid if the row is removed.
            while (auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model()))
                index = proxy->mapToSource(index);
            m_copiedSources.append(QPersistentModelIndex(index));
        }
    }
    // WriteToMainRow looks up m_copiedSources by page row number.
    m_mainModelCtrl->copySelectedTo(m_pageList, kCopiedRoles);
    return true;
}

void CPageCtrl::SetupModels()
{
    // The layers carry defaults that depend on the page's status key, which only the derived page
    // knows; it calls this once from its constructor.
    if (m_statusLayer)
        return;
    // The key is read only here, so the layers' defaults and the models' status keys stay tied to
    // the key the page had when it called this.
    const QString key = statusKey();
    m_selectionLayer =
        new CAppendedDataModel("selectedRole", CDeviceInfo::selectedRole, QVariant(), this);
    m_selectionLayer->setSourceModel(m_pageList);
    // Until a device is given a status, its row reports -1 under the page's key.
    m_statusLayer =
        new CAppendedDataModel("statusRole", CDeviceInfo::statusRole, QVariantMap{{key, -1}}, this);
    m_statusLayer->setSourceModel(m_selectionLayer);
    m_devicesModel = new CStatusMapSortModel(this);
    m_devicesModel->setStatusKey(key);
    m_devicesModel->setSourceModel(m_statusLayer);
    m_devicesModelCtrl = new CModelCtrl(m_devicesModel, this);
    // The failed model filters the sorted view, so failed rows appear in the same order as the
    // page's list; the codes it accepts come from SetFailureCodes.
    m_failedModel = new CStatusMapFilterModel(this);
    m_failedModel->setStatusKey(key);
    m_failedModel->setSourceModel(m_devicesModel);
    // Statuses live in the status layer, so that is where their changes are announced.
    connect(m_statusLayer, &QAbstractItemModel::dataChanged, this, &CPageCtrl::OnDeviceStatusChange,
            Qt::DirectConnection);
    // Connected after OnDeviceStatusChange, so progress is updated before the journal notes the
    // change.
    connect(m_statusLayer, &QAbstractItemModel::dataChanged, this, &CPageCtrl::TrackJournalStatus,
            Qt::DirectConnection);
    // Rows renumbered: what was noted of them no longer fits.
    connect(m_statusLayer, &QAbstractItemModel::modelReset, this, &CPageCtrl::ResetJournalTracking);
    connect(m_statusLayer, &QAbstractItemModel::layoutChanged, this,
            &CPageCtrl::ResetJournalTracking);
    connect(m_statusLayer, &QAbstractItemModel::rowsInserted, this,
            &CPageCtrl::ResetJournalTracking);
    connect(m_statusLayer, &QAbstractItemModel::rowsRemoved, this,
            &CPageCtrl::ResetJournalTracking);
}

void CPageCtrl::AttachDevicesCtrl() {}

void CPageCtrl::setProgress(int progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

void CPageCtrl::setErrorCount(int count)
{
    if (m_errorCount == count)
        return;
    m_errorCount = count;
    emit errorCountChanged();
}

void CPageCtrl::setStatusKey(const QString& key)
{
    if (m_statusKey == key)
        return;
    m_statusKey = key;
    emit statusKeyChanged();
}

void CPageCtrl::setPageStatus(int status)
{
    if (m_pageStatus == status)
        return;
    // Runs only when the status actually changes to Working, before the new status and its signal,
    // so a second Working does not restart the run.
    if (status == Working)
        BeginJournalRun();
    m_pageStatus = status;
    emit pageStatusChanged();
}

bool CPageCtrl::IsLeaving() const
{
    return m_leaving;
}

int CPageCtrl::ComputeProgress() const
{
    return m_progress;
}

void CPageCtrl::SetFailureCodes(const QList<int>& codes)
{
    // Does nothing before SetupModels has created the failed model.
    if (m_failedModel)
        m_failedModel->setAcceptedStatuses(codes);
}

int CPageCtrl::RowCount() const
{
    return m_statusLayer ? m_statusLayer->rowCount() : 0;
}

int CPageCtrl::StatusAt(int row) const
{
    if (!m_statusLayer)
        return -1;
    // -1 before SetupModels, the same value a row without a status reports.
    return CSetDevicesCtrl::StatusOf(m_statusLayer->index(row, 0), statusKey());
}

void CPageCtrl::RebuildStatusCache() const
{
    // Statuses [2, 2, 5] give m_rowStatus [2, 2, 5] and m_statusCounts {2: 2, 5: 1}.
    const int rows = RowCount();
    m_rowStatus.resize(rows);
    m_statusCounts.clear();
    for (int row = 0; row < rows; ++row) {
        m_rowStatus[row] = StatusAt(row);
        ++m_statusCounts[m_rowStatus[row]];
    }
    m_statusCacheValid = true;
}

const QMap<int, int>& CPageCtrl::StatusCounts() const
{
    // Rebuilt lazily after an invalidation; the cache members are mutable so const readers can
    // refill them.
    if (!m_statusCacheValid)
        RebuildStatusCache();
    return m_statusCounts;
}

// The predicate is called once per distinct code, not once per row: with {2: 2, 5: 1} and "status
// != 2" it is called twice and the result is 1.
int CPageCtrl::CountRows(const std::function<bool(int)>& predicate) const
{
    int count = 0;
    const QMap<int, int>& counts = StatusCounts();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (predicate(it.key()))
            count += it.value();
    }
    return count;
}

void CPageCtrl::RefreshFailedModel()
{
    if (m_failedModel)
        m_failedModel->refresh();
}

bool CPageCtrl::WriteToMainRow(int pageRow, int role, const QVariant& value)
{
    // Rejects an out-of-range page row, so a page row with no copied source gets false.
    if (pageRow < 0 || pageRow >= m_copiedSources.size())
        return false;
    const QPersistentModelIndex& target = m_copiedSources.at(pageRow);
    if (!target.isValid())
        return false;
    // An equal value counts as written without calling setData, so the main list emits no
    // dataChanged.
    if (target.data(role) == value)
        return true;
    // A persistent index gives only a const model, so it is cast back to write through it.
    return const_cast<QAbstractItemModel*>(target.model())->setData(target, value, role);
}

void CPageCtrl::OnCtrlComplete() {}

QVariantMap CPageCtrl::JournalSettings() const
{
    return {};
}

void CPageCtrl::BeginJournalRun()
{
    // Start and end times are both in UTC.
    m_runStarted = QDateTime::currentDateTimeUtc();
    m_settingsAtStart = JournalSettings();
    m_addressesBefore.clear();
    const int rows = RowCount();
    for (int row = 0; row < rows; ++row)
        m_addressesBefore.insert(row,
                                 m_statusLayer->index(row, 0).data(CDeviceInfo::ipRole).toString());
}

void CPageCtrl::RecordJournalRun()
{
    // The run's state is copied and cleared before the journal check, so a page without a journal
    // still begins its next run clean.
    const QDateTime started = m_runStarted;
    const QHash<int, QString> before = m_addressesBefore;
    // Settings as they were at the start, completed by those at the end: a group page can take
    // a group away when it succeeded, or queue one more while it works.
    QVariantMap settings = m_settingsAtStart;
    m_runStarted = QDateTime();
    m_addressesBefore.clear();
    m_settingsAtStart.clear();
    // The rows touched so far are handed to this record alone; the next run lists only rows that
    // change after it.
    const QMap<int, QStringList> touched = m_journalTouched;
    m_journalTouched.clear();
    if (!m_journal)
        return;
    CJournalRun run;
    run.operation = statusKey();
    run.ended = QDateTime::currentDateTimeUtc();
    // A run that ends without the page having been working (a quick check) began when it ended.
    run.started = started.isValid() ? started : run.ended;
    run.aborted = IsLeaving();
    // Every distinct non-empty password among the page's rows is passed to
    // CRunJournal::withoutSecrets together with the settings.
    QStringList passwords;
    const int rows = RowCount();
    for (int row = 0; row < rows; ++row) {
        const QString password =
            m_statusLayer->index(row, 0).data(CDeviceInfo::passwordRole).toString();
        if (!password.isEmpty() && !passwords.contains(password))
            passwords.push_back(password);
    }
    for (auto it = touched.constBegin(); it != touched.constEnd(); ++it) {
        const int row = it.key();
        // Skips touched rows past the current row count, since such row numbers no longer name a
        // row.
        if (row >= rows)
            continue;
        const QModelIndex index = m_statusLayer->index(row, 0);
        const QVariantMap statuses = index.data(CDeviceInfo::statusRole).toMap();
        // One journal line per row and key, so a group page that wrote a device's status under
        // "g1" and "g2" records that device twice.
        for (const QString& key : it.value()) {
            CJournalDevice device;
            device.mac = index.data(CDeviceInfo::macRole).toString();
            device.model = index.data(CDeviceInfo::modelRole).toString();
            device.addressAfter = index.data(CDeviceInfo::ipRole).toString();
            // A row not noted at the start of the run, for example when the page never became
            // Working, gets its current address as both before and after.
            device.addressBefore = before.value(row, device.addressAfter);
            // A key with no status left in the map is recorded as -1.
            device.statusCode = statuses.value(key, -1).toInt();
            device.statusText = CJournalDevice::statusTextOf(device.statusCode);
            run.devices.push_back(device);
        }
    }
    const QVariantMap atEnd = JournalSettings();
    // Map values are merged key by key, with the end values winning: start {groups: {a: 1}} and
    // end {groups: {b: 2}} give {groups: {a: 1, b: 2}}; any other value is replaced by its end
    // value.
    for (auto it = atEnd.constBegin(); it != atEnd.constEnd(); ++it) {
        QVariant& value = settings[it.key()];
        if (value.userType() == QMetaType::QVariantMap &&
            it.value().userType() == QMetaType::QVariantMap) {
            QVariantMap merged = value.toMap();
            merged.insert(it.value().toMap());
            value = merged;
        } else {
            value = it.value();
        }
    }
    run.settings = CRunJournal::withoutSecrets(settings, passwords);
    m_journal->record(run);
}

void CPageCtrl::OnDeviceStatusChange(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                     const QVector<int>& roles)
{
    // An empty role list means any role may have changed, so it is handled like a status change.
    if (!roles.isEmpty() && !roles.contains(CDeviceInfo::statusRole))
        return;
    // A valid cache inside the known rows is updated row by row: row 1 going from 2 to 5 turns {2:
    // 2, 5: 1} into {2: 1, 5: 2}. A code whose count falls to zero is removed, so CountRows never
    // sees a code no row has. Any other range marks the cache for a full rebuild.
    if (m_statusCacheValid && topLeft.isValid() && bottomRight.isValid() &&
        bottomRight.row() < m_rowStatus.size()) {
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            const int status = StatusAt(row);
            int& old = m_rowStatus[row];
            if (status == old)
                continue;
            if (--m_statusCounts[old] == 0)
                m_statusCounts.remove(old);
            ++m_statusCounts[status];
            old = status;
        }
    } else {
        m_statusCacheValid = false;
    }
    // Progress is recomputed on every status change, even after an invalidation; any
    // ComputeProgress that reads StatusCounts then triggers the rebuild.
    setProgress(ComputeProgress());
}

void CPageCtrl::TrackJournalStatus(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                   const QVector<int>& roles)
{
    if (!roles.isEmpty() && !roles.contains(CDeviceInfo::statusRole))
        return;
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QVariantMap now = m_statusLayer->index(row, 0).data(CDeviceInfo::statusRole).toMap();
        // The first access creates an empty map for the row, so on first sight every status other
        // than Empty counts as a change.
        QVariantMap& seen = m_journalSeen[row];
        for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
            // An unchanged value is not a touch, and neither is a change to Empty.
            if (it.value() == seen.value(it.key()) ||
                it.value().toInt() == CCorvaneTableStatus::Empty)
                continue;
            QStringList& keys = m_journalTouched[row];
            if (!keys.contains(it.key()))
                keys.push_back(it.key());
        }
        // The whole map is kept, so the next change is compared against all the keys the row had.
        seen = now;
    }
}

void CPageCtrl::ResetJournalTracking()
{
    // Row numbers no longer match, so rows touched before a reset, a layout change or a row
    // insertion or removal get no journal line.
    m_journalSeen.clear();
    m_journalTouched.clear();
}
