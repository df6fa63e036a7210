/*
 * Keeps the groups as shared CGroupPageInfo records in a deque and serves every role through
 * m_allRoles, which maps role numbers to read and optional write functions. The table holds the
 * six common roles built here plus the page's own. data and setData look the role up and call
 * those functions. Writing the error count, removing rows, clearing and resetting all recount the
 * failed groups, and numFailedGroupChanged is emitted only when that number changes. Rows are made
 * by the page's factory in insertRows or handed over whole through ResetList.
 */
#include "CGroupPageModel.h"

#include "CGroupPageInfo.h"
#include "CPageCtrl.h"
#include "CStatusMapFilterModel.h"

#include <vector>

CGroupPageModel::CGroupPageModel(const CommonRoles& roles, const QList<PageRole>& pageRoles,
                                 GroupFactory makeGroup, QObject* parent)
    : QAbstractListModel(parent), m_roles(roles), m_makeGroup(std::move(makeGroup))
{
    // The two view roles have no write function, so setData refuses them.
    const QList<PageRole> common{
        Field(roles.count, "countRole", &CGroupPageInfo::count),
        Field(roles.status, "statusRole", &CGroupPageInfo::status),
        Field(roles.errorCount, "errorCountRole", &CGroupPageInfo::errorCount),
        Field(roles.progress, "progressRole", &CGroupPageInfo::progress),
        {roles.devicesModel,
         "devicesModelRole",
         [](const CGroupPageInfo& group) {
             return QVariant::fromValue<QObject*>(group.devicesView());
         },
         {}},
        {roles.failedDevicesModel,
         "failedDevicesModelRole",
         [](const CGroupPageInfo& group) {
             return QVariant::fromValue<QObject*>(group.failedDevicesModel());
         },
         {}}};
    // Page roles are inserted after the common ones, so a page role with the same number replaces
    // the common entry.
    for (const PageRole& role : common + pageRoles)
        m_allRoles.insert(role.role, role);
}

CGroupPageModel::~CGroupPageModel() = default;

std::shared_ptr<CGroupPageInfo> CGroupPageModel::recordAt(int row) const
{
    // Out-of-range rows give null, which data and setData turn into an empty value or false.
    if (row < 0 || size_t(row) >= m_records.size())
        return nullptr;
    return m_records[size_t(row)];
}

QVariant CGroupPageModel::GroupValue(int row, int role) const
{
    return data(index(row, 0), role);
}

bool CGroupPageModel::SetGroupValue(int row, int role, const QVariant& value)
{
    return setData(index(row, 0), value, role);
}

int CGroupPageModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant CGroupPageModel::data(const QModelIndex& index, int role) const
{
    // An index of another model, such as a proxy's, is refused rather than read by its row number
    // here.
    if (!index.isValid() || index.model() != this)
        return {};
    const std::shared_ptr<CGroupPageInfo> record = recordAt(index.row());
    const auto it = m_allRoles.constFind(role);
    if (!record || it == m_allRoles.constEnd())
        return {};
    return it->read(*record);
}

bool CGroupPageModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.model() != this)
        return false;
    const std::shared_ptr<CGroupPageInfo> record = recordAt(index.row());
    const auto it = m_allRoles.constFind(role);
    if (!record || it == m_allRoles.constEnd() || !it->write)
        return false;
    it->write(*record, value);
    emit dataChanged(index, index, {role});
    // Only an error-count write can change the number of failed groups, so only that role triggers
    // a recount.
    if (role == m_roles.errorCount)
        RecountFailedGroups();
    return true;
}

Qt::ItemFlags CGroupPageModel::flags(const QModelIndex& index) const
{
    // The root of a list carries no flags; views and model testers rely on that.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> CGroupPageModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const PageRole& role : m_allRoles)
        names.insert(role.role, role.name);
    return names;
}

bool CGroupPageModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (!m_makeGroup || parent.isValid() || count < 1 || row < 0 || row > rowCount())
        return false;
    // All groups are made before beginInsertRows, so views are told of the new rows only once
    // every record exists.
    std::vector<std::shared_ptr<CGroupPageInfo>> records;
    for (int i = 0; i < count; ++i)
        records.push_back(m_makeGroup());
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_records.insert(m_records.begin() + row, records.begin(), records.end());
    endInsertRows();
    emit countChanged();
    return true;
}

bool CGroupPageModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // With 3 rows, removeRows(2, 2) is refused because 2 + 2 exceeds 3.
    if (parent.isValid() || count < 1 || row < 0 || row + count > rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_records.erase(m_records.begin() + row, m_records.begin() + row + count);
    endRemoveRows();
    emit countChanged();
    RecountFailedGroups();
    return true;
}

void CGroupPageModel::clear()
{
    if (m_records.empty())
        return;
    beginResetModel();
    m_records.clear();
    endResetModel();
    emit countChanged();
    RecountFailedGroups();
}

void CGroupPageModel::RemoveSucceededGroups()
{
    // Going from the last row down keeps the numbers of unvisited rows valid after a removal. The
    // rowCount() > 1 test keeps one group even if it also succeeded: with 3 succeeded rows, rows 2
    // and 1 go and row 0 stays.
    for (int row = rowCount() - 1; row >= 0 && rowCount() > 1; --row) {
        if (GroupValue(row, m_roles.status).toInt() == CPageCtrl::Finished &&
            GroupValue(row, m_roles.errorCount).toInt() == 0)
            removeRows(row, 1);
    }
}

void CGroupPageModel::ResetList(std::deque<std::shared_ptr<CGroupPageInfo>> groups)
{
    // The old rows are removed and the new ones inserted as two announced steps, each with its own
    // count and failed-group update.
    if (!m_records.empty()) {
        beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
        m_records.clear();
        endRemoveRows();
        emit countChanged();
        RecountFailedGroups();
    }
    if (!groups.empty()) {
        beginInsertRows(QModelIndex(), 0, int(groups.size()) - 1);
        m_records = std::move(groups);
        endInsertRows();
        emit countChanged();
        RecountFailedGroups();
    }
}

void CGroupPageModel::RecountFailedGroups()
{
    int failed = 0;
    for (const auto& record : m_records) {
        // Null records are skipped and not counted as failed.
        if (record && record->errorCount != 0)
            ++failed;
    }
    // If 2 groups were failed and 2 still are, no signal is emitted.
    if (failed == m_numFailedGroup)
        return;
    m_numFailedGroup = failed;
    emit numFailedGroupChanged();
}
