/*
 * Keeps the queued group keys in a deque under m_mutex and finds each group's row again by
 * scanning the model for its key, because rows move as groups are removed. enqueue marks a row
 * waiting and queues its key. startNext asks the page's hooks to start the head, and headEnded
 * pops the head, writes its result to the model and starts the next. OnDeviceStatusChange copies
 * the hook's progress into the head's row. Only the key deque is locked; model writes happen
 * outside the lock.
 */
#include "CGroupQueue.h"

#include "CDeviceInfo.h"
#include "CGroupPageInfo.h"
#include "CGroupPageModel.h"
#include "CPageCtrl.h"
#include "CStatusMapFilterModel.h"

#include <QMutexLocker>

CGroupQueue::CGroupQueue(CPageCtrl* page, CGroupPageModel* model, int keyRole, Hooks hooks)
    : m_page(page), m_model(model), m_keyRole(keyRole), m_hooks(std::move(hooks))
{}

CGroupQueue::~CGroupQueue() = default;

QStringList CGroupQueue::keys() const
{
    QMutexLocker lock(&m_mutex);
    return QStringList(m_keys.begin(), m_keys.end());
}

void CGroupQueue::clear()
{
    QMutexLocker lock(&m_mutex);
    m_keys.clear();
}

bool CGroupQueue::remove(const QString& key)
{
    QMutexLocker lock(&m_mutex);
    // Only the first matching key is removed, so a key queued twice stays queued once.
    for (auto it = m_keys.begin(); it != m_keys.end(); ++it) {
        if (*it == key) {
            m_keys.erase(it);
            return true;
        }
    }
    return false;
}

bool CGroupQueue::head(QString* key) const
{
    QMutexLocker lock(&m_mutex);
    if (m_keys.empty())
        return false;
    *key = m_keys.front();
    return true;
}

int CGroupQueue::rowOf(const QString& key) const
{
    // The first row holding the key wins, so duplicate keys resolve to the topmost row.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->GroupValue(row, m_keyRole).toString() == key)
            return row;
    }
    return -1;
}

void CGroupQueue::enqueue(int row)
{
    const CGroupPageModel::CommonRoles& roles = m_model->commonRoles();
    m_model->SetGroupValue(row, roles.progress, 0);
    m_model->SetGroupValue(row, roles.status, int(CPageCtrl::Waiting));
    m_model->SetGroupValue(row, roles.errorCount, 0);
    {
        QMutexLocker lock(&m_mutex);
        m_keys.push_back(m_model->GroupValue(row, m_keyRole).toString());
    }
    // If a group is already running, startNext returns at once and this key waits.
    startNext();
    m_page->setPageStatus(CPageCtrl::Working);
}

void CGroupQueue::startNext()
{
    // busy is tested first: while a group runs, completion is not reported even if the queue is
    // empty.
    if (m_hooks.busy())
        return;
    QString key;
    if (!head(&key)) {
        emit m_page->completed();
        if (!m_page->IsLeaving())
            m_page->setPageStatus(CPageCtrl::Finished);
        return;
    }
    const int row = rowOf(key);
    // A head key with no row starts nothing and stays queued until headEnded, remove or clear
    // takes it away.
    if (row < 0)
        return;
    // When start returns false, the row keeps its Waiting status.
    if (m_hooks.start(row, key))
        m_model->SetGroupValue(row, m_model->commonRoles().status, int(CPageCtrl::Working));
}

void CGroupQueue::headEnded()
{
    QString key;
    {
        QMutexLocker lock(&m_mutex);
        if (m_keys.empty())
            return;
        key = m_keys.front();
        m_keys.pop_front();
    }
    // The head is popped under the lock, but the row lookup and model writes below run without it.
    const int row = rowOf(key);
    if (row < 0)
        return;
    const CGroupPageModel::CommonRoles& roles = m_model->commonRoles();
    m_model->SetGroupValue(row, roles.status, int(CPageCtrl::Finished));
    const int errors = m_hooks.errors(row, key);
    // Writing the error count also makes the model recount its failed groups.
    m_model->SetGroupValue(row, roles.errorCount, errors);
    if (const std::shared_ptr<CGroupPageInfo> record = m_model->recordAt(row))
        record->failedDevicesModel()->refresh();
    m_page->RefreshFailedModel();
    if (m_hooks.ended)
        m_hooks.ended(row);
    // A leaving page drops every waiting group and reports completion without starting another.
    if (m_page->IsLeaving()) {
        clear();
        emit m_page->completed();
        return;
    }
    // A group without errors leaves the list unless it is the only row left.
    if (m_removeSucceeded && errors == 0 && m_model->rowCount() > 1)
        m_model->removeRows(row, 1);
    startNext();
}

void CGroupQueue::restartFailedGroups(const std::function<void(int row)>& start)
{
    // Rows are read afresh on every turn: a start can end a group and take its row away.
    const CGroupPageModel::CommonRoles& roles = m_model->commonRoles();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->GroupValue(row, roles.status).toInt() == CPageCtrl::Finished &&
            m_model->GroupValue(row, roles.errorCount).toInt() != 0)
            start(row);
    }
}

void CGroupQueue::watch(QAbstractItemModel* devices)
{
    // Direct, so that the running group's progress follows each status write at once.
    connect(devices, &QAbstractItemModel::dataChanged, this, &CGroupQueue::OnDeviceStatusChange,
            Qt::DirectConnection);
}

void CGroupQueue::OnDeviceStatusChange(const QModelIndex&, const QModelIndex&,
                                       const QVector<int>& roles)
{
    // An empty roles vector means every role changed, so it is handled as well.
    if (!roles.isEmpty() && !roles.contains(CDeviceInfo::statusRole))
        return;
    QString key;
    if (!head(&key))
        return;
    const int row = rowOf(key);
    if (row < 0)
        return;
    const int progress = m_hooks.progress(row, key);
    // A hook value of -1 leaves the stored progress as it is.
    if (progress >= 0)
        m_model->SetGroupValue(row, m_model->commonRoles().progress, progress);
}
