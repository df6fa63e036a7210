/*
 * Holds the device list as a deque of shared records, one row per record, and serves them through
 * Qt's list-model interface using the record's roles. Rows change through insertRows and
 * removeRows, through slots that take whole lists (replace all, push to the front, push to the
 * front without duplicate address and port, or replace at the end), and through discovery answers
 * matched by MAC. Two indexes are built lazily: MAC to first row, and address text to rows per
 * address role. forgetMacRows drops both on any change that moves rows, field writes drop the
 * affected one, and appends extend the MAC index instead. Every change is wrapped in begin/end
 * insert or remove calls or announced with dataChanged, so proxies stay in step.
 */
#include "CDeviceListModel.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// Null records carry nothing a row could show or be found by, so the slots leave them out.
void dropNullRecords(std::deque<std::shared_ptr<CDeviceInfo>>& list)
{
    // Erase-remove compares each shared pointer with nullptr and keeps the remaining records in
    // their order.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// What setAddress does to a row, done to a pair of addresses held aside.
void applyAddress(QString& ip, QString& aliasIp, const QString& text)
{
    // Uses the same prefix test as setAddress, so appendDevices can work out a row's final
    // addresses before anything is written.
    if (text.startsWith(QLatin1String("169.254"), Qt::CaseSensitive))
        aliasIp = text;
    else
        ip = text;
}

// Key of a row for the import's look-ups: exact address text and HTTP port.
QString addressKey(const CDeviceInfo& device)
{
    return device.ip + QLatin1Char('\n') + QString::number(device.httpPort);
}

} // namespace

CDeviceListModel::CDeviceListModel(QObject* parent) : QAbstractListModel(parent) {}

CDeviceListModel::~CDeviceListModel() = default;

int CDeviceListModel::rowCount(const QModelIndex& parent) const
{
    // In a flat list, only the invalid root has children.
    if (parent.isValid())
        return 0;
    return int(m_devices.size());
}

bool CDeviceListModel::isValidRow(const QModelIndex& index) const
{
    // Rejects indexes that belong to another model (such as an unmapped proxy index), columns
    // other than 0, rows outside the list, and rows holding a null record.
    return index.isValid() && index.model() == this && index.column() == 0 && index.row() >= 0 &&
           size_t(index.row()) < m_devices.size() && m_devices[size_t(index.row())];
}

QVariant CDeviceListModel::data(const QModelIndex& index, int role) const
{
    if (!isValidRow(index))
        return QVariant();
    // Roles the record does not handle fall through to value's invalid QVariant.
    return m_devices[size_t(index.row())]->value(role);
}

bool CDeviceListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isValidRow(index) || !CDeviceInfo::isFieldRole(role))
        return false;
    m_devices[size_t(index.row())]->setValue(role, value);
    // After a MAC write, the row may no longer be the first with its MAC, so the whole MAC index
    // is marked stale. Only the address index of the written role is dropped; for other roles the
    // remove finds nothing.
    if (role == CDeviceInfo::macRole)
        m_macRowsValid = false;
    m_addressRows.remove(role);
    // Deliberately no comparison with the old value: every write is announced.
    emit dataChanged(index, index, {role});
    return true;
}

int CDeviceListModel::setValues(QVector<int> rows, int role, const QVariant& value)
{
    if (!CDeviceInfo::isFieldRole(role))
        return 0;
    // Sorting and removing duplicates make the runs contiguous. For example, {5,3,4,3,9} becomes
    // {3,4,5,9}, announced as 3–5 and 9–9.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    int written = 0;
    int first = -1;
    int last = -1;
    // Emits the open run, if any, and closes it. first = -1 means no run is open.
    const auto announce = [&] {
        if (first >= 0)
            emit dataChanged(index(first), index(last), {role});
        first = -1;
    };
    // Every row is written before any run is announced, so that whoever hears of the first run
    // already reads the whole batch.
    for (const int row : qAsConst(rows)) {
        if (row < 0 || size_t(row) >= m_devices.size() || !m_devices[size_t(row)])
            continue;
        m_devices[size_t(row)]->setValue(role, value);
        ++written;
    }
    // When nothing was written, the indexes are kept and no signal is sent.
    if (written == 0)
        return 0;
    if (role == CDeviceInfo::macRole)
        m_macRowsValid = false;
    m_addressRows.remove(role);
    // The second pass repeats the skip test, so runs cover only written rows. With {3,4,5} and a
    // null record at row 4, the announcements are 3–3 and 5–5.
    for (const int row : qAsConst(rows)) {
        if (row < 0 || size_t(row) >= m_devices.size() || !m_devices[size_t(row)])
            continue;
        if (first >= 0 && row == last + 1) {
            last = row;
            continue;
        }
        announce();
        first = last = row;
    }
    announce();
    return written;
}

QMap<int, QVariant> CDeviceListModel::itemData(const QModelIndex& index) const
{
    // The base class collects the standard roles for which data returns a valid value. For a valid
    // row, every field role is then added, even those whose value is invalid.
    QMap<int, QVariant> roles = QAbstractListModel::itemData(index);
    if (!isValidRow(index))
        return roles;
    const CDeviceInfo& device = *m_devices[size_t(index.row())];
    for (int role = CDeviceInfo::firstFieldRole; role <= CDeviceInfo::lastFieldRole; ++role)
        roles.insert(role, device.value(role));
    return roles;
}

bool CDeviceListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row > rowCount())
        return false;
    // The new rows hold default-constructed records. The indexes are dropped before endInsertRows,
    // so anything reacting to rowsInserted that calls rowOfMac or rowsWithAddress gets a rebuild
    // rather than stale rows.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    std::vector<std::shared_ptr<CDeviceInfo>> fresh;
    fresh.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        fresh.push_back(std::make_shared<CDeviceInfo>());
    m_devices.insert(m_devices.begin() + row, fresh.begin(), fresh.end());
    forgetMacRows();
    endInsertRows();
    return true;
}

bool CDeviceListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row + count > rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // Same order as insertRows: the deque and the indexes are updated between begin and end, so
    // listeners of rowsRemoved see the final state.
    m_devices.erase(m_devices.begin() + row, m_devices.begin() + row + count);
    forgetMacRows();
    endRemoveRows();
    return true;
}

Qt::ItemFlags CDeviceListModel::flags(const QModelIndex& index) const
{
    // The root is not an item; every row is enabled and editable.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QHash<int, QByteArray> CDeviceListModel::roleNames() const
{
    return deviceFieldRoleNames();
}

void CDeviceListModel::removeMatching(int role, const QVariant& value)
{
    if (m_devices.empty())
        return;
    // A hit count of -1 returns every hit. Starting at row 0 with MatchWrap visits each row once.
    // MatchStartsWith without MatchCaseSensitive compares text case-insensitively.
    const QModelIndexList hits =
        match(index(0, 0), role, value, -1, Qt::MatchStartsWith | Qt::MatchWrap);
    std::vector<int> rows;
    rows.reserve(size_t(hits.size()));
    for (const QModelIndex& hit : hits)
        rows.push_back(hit.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    // Remove runs of consecutive rows from the last run to the first, so the row numbers of the
    // runs not yet removed stay valid.
    size_t end = rows.size();
    // For example, rows {2,3,7} are removed as 7 first and then 2–3, which is two removeRows
    // calls.
    while (end > 0) {
        size_t start = end - 1;
        while (start > 0 && rows[start - 1] + 1 == rows[start])
            --start;
        removeRows(rows[start], int(end - start));
        end = start;
    }
}

void CDeviceListModel::setAddress(int row, const QString& text)
{
    // index() is invalid for a row outside the list, so such calls do nothing.
    const QModelIndex idx = index(row, 0);
    if (!idx.isValid())
        return;
    const int role = text.startsWith(QLatin1String("169.254"), Qt::CaseSensitive)
                         ? CDeviceInfo::aliasIpRole
                         : CDeviceInfo::ipRole;
    // Goes through setData so the address index is dropped and dataChanged is emitted.
    setData(idx, text, role);
}

std::shared_ptr<CDeviceInfo> CDeviceListModel::deviceAt(int row) const
{
    if (row < 0 || size_t(row) >= m_devices.size())
        return nullptr;
    // The record itself is returned. Writes through it change the row without dataChanged and
    // without dropping any index.
    return m_devices[size_t(row)];
}

int CDeviceListModel::findRow(const QString& ip, quint16 httpPort) const
{
    // A linear scan that compares exact ip text and the port, and returns the first matching row.
    for (size_t i = 0; i < m_devices.size(); ++i) {
        const auto& device = m_devices[i];
        if (device && device->httpPort == httpPort && device->ip == ip)
            return int(i);
    }
    return -1;
}

void CDeviceListModel::insertFront(std::deque<std::shared_ptr<CDeviceInfo>>& deviceList)
{
    if (deviceList.empty())
        return;
    // Callers must have removed null records first. The pointers are copied, so the records become
    // shared with the caller's deque.
    beginInsertRows(QModelIndex(), 0, int(deviceList.size()) - 1);
    m_devices.insert(m_devices.begin(), deviceList.begin(), deviceList.end());
    forgetMacRows();
    endInsertRows();
}

void CDeviceListModel::ResetList(std::deque<std::shared_ptr<CDeviceInfo>> deviceList)
{
    // Announced as a removal of all rows followed by an insertion, not as a model reset. An empty
    // incoming list leaves the model empty, with only the removal announced.
    dropNullRecords(deviceList);
    if (!m_devices.empty()) {
        beginRemoveRows(QModelIndex(), 0, int(m_devices.size()) - 1);
        m_devices.clear();
        forgetMacRows();
        endRemoveRows();
    }
    if (!deviceList.empty()) {
        beginInsertRows(QModelIndex(), 0, int(deviceList.size()) - 1);
        m_devices = std::move(deviceList);
        forgetMacRows();
        endInsertRows();
    }
}

void CDeviceListModel::PushFrontToList(std::deque<std::shared_ptr<CDeviceInfo>> deviceList)
{
    dropNullRecords(deviceList);
    insertFront(deviceList);
}

void CDeviceListModel::PushFrontIfNotExist(std::deque<std::shared_ptr<CDeviceInfo>> deviceList)
{
    dropNullRecords(deviceList);
    // Incoming records are compared only with the rows already listed, not with each other.
    QSet<QString> listed;
    listed.reserve(int(m_devices.size()));
    // The key is exact ip text plus HTTP port, so the same address on another port counts as new.
    for (const auto& device : m_devices) {
        if (device)
            listed.insert(addressKey(*device));
    }
    std::deque<std::shared_ptr<CDeviceInfo>> kept;
    for (auto& device : deviceList) {
        if (!listed.contains(addressKey(*device)))
            kept.push_back(std::move(device));
    }
    insertFront(kept);
}

void CDeviceListModel::PushBackRemoveExist(std::deque<std::shared_ptr<CDeviceInfo>> deviceList)
{
    dropNullRecords(deviceList);
    // Each incoming record removes at most one row, the first with its address and port, and each
    // removal is announced on its own. A second listed row with the same key stays.
    for (const auto& device : deviceList) {
        const int row = findRow(device->ip, device->httpPort);
        if (row >= 0)
            removeRows(row, 1);
    }
    if (deviceList.empty())
        return;
    // The incoming records then go to the end, in their incoming order.
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + int(deviceList.size()) - 1);
    m_devices.insert(m_devices.end(), deviceList.begin(), deviceList.end());
    forgetMacRows();
    endInsertRows();
}

int CDeviceListModel::rowOfMac(const QString& mac) const
{
    // The index is trusted only if the row it names still holds this MAC. Otherwise it is rebuilt
    // below. A MAC absent from a valid index returns -1 without a rebuild.
    if (m_macRowsValid) {
        const auto it = m_macRows.constFind(mac);
        if (it == m_macRows.constEnd())
            return -1;
        const size_t row = size_t(it.value());
        // A record is shared: its MAC may have been written past the model.
        if (row < m_devices.size() && m_devices[row] && m_devices[row]->mac == mac)
            return int(row);
    }
    m_macRows.clear();
    m_macRows.reserve(int(m_devices.size()));
    for (size_t i = 0; i < m_devices.size(); ++i) {
        // Skipping MACs already present keeps the first row for each duplicated MAC.
        if (m_devices[i] && !m_macRows.contains(m_devices[i]->mac))
            m_macRows.insert(m_devices[i]->mac, int(i));
    }
    m_macRowsValid = true;
    return m_macRows.value(mac, -1);
}

QVector<int> CDeviceListModel::rowsWithAddress(int role, const QString& text) const
{
    if (role != CDeviceInfo::ipRole && role != CDeviceInfo::aliasIpRole)
        return {};
    // Each role's index is built the first time that role is asked for. A row with an empty
    // address is indexed under the empty text.
    auto index = m_addressRows.find(role);
    if (index == m_addressRows.end()) {
        QHash<QString, QVector<int>> rows;
        rows.reserve(int(m_devices.size()));
        for (size_t i = 0; i < m_devices.size(); ++i) {
            if (const CDeviceInfo* device = m_devices[i].get())
                rows[role == CDeviceInfo::ipRole ? device->ip : device->aliasIp].append(int(i));
        }
        index = m_addressRows.insert(role, rows);
    }
    // Text with no rows gives an empty vector.
    return index->value(text);
}

void CDeviceListModel::appendDevice(std::shared_ptr<CDeviceInfo> device)
{
    if (!device)
        return;
    // For a MAC already listed, the incoming record is discarded; only its ip is used.
    const int found = rowOfMac(device->mac);
    if (found >= 0) {
        // Writing the old address first and the new one second leaves ip = the normal address
        // and aliasIp = the link-local one, whichever of the two answered first.
        const QString oldIp = m_devices[size_t(found)]->ip;
        setAddress(found, oldIp);
        setAddress(found, device->ip);
        return;
    }
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    // rowOfMac has just left the MAC index valid and without this MAC, so adding the entry keeps
    // it correct. The address index is cleared instead, because it would lack the new row.
    m_macRows.insert(device->mac, row);
    m_addressRows.clear();
    m_devices.push_back(std::move(device));
    endInsertRows();
}

void CDeviceListModel::appendDevices(std::deque<std::shared_ptr<CDeviceInfo>> devices)
{
    struct Addresses
    {
        QString ip;
        QString aliasIp;
    };
    // Listed rows the batch names, with their addresses as the batch leaves them.
    std::map<int, Addresses> touched;
    std::vector<std::shared_ptr<CDeviceInfo>> fresh;
    QHash<QString, size_t> freshByMac;
    for (auto& device : devices) {
        if (!device)
            continue;
        // Nothing is written to the model until the loop ends, so the MAC index stays valid across
        // all the answers.
        const int row = rowOfMac(device->mac);
        if (row >= 0) {
            auto it = touched.find(row);
            if (it == touched.end()) {
                const CDeviceInfo& listed = *m_devices[size_t(row)];
                // The addresses start from the listed row. Later answers for the same row build on
                // what earlier answers in the batch left.
                it = touched.emplace(row, Addresses{listed.ip, listed.aliasIp}).first;
            }
            Addresses& now = it->second;
            const QString oldIp = now.ip;
            applyAddress(now.ip, now.aliasIp, oldIp);
            applyAddress(now.ip, now.aliasIp, device->ip);
            continue;
        }
        const auto early = freshByMac.constFind(device->mac);
        if (early != freshByMac.constEnd()) {
            // A MAC repeated within the batch updates the first new record's addresses in place.
            // That record is not listed yet, so no signal is due. It is the caller's shared
            // object.
            CDeviceInfo& first = *fresh[early.value()];
            const QString oldIp = first.ip;
            applyAddress(first.ip, first.aliasIp, oldIp);
            applyAddress(first.ip, first.aliasIp, device->ip);
            continue;
        }
        freshByMac.insert(device->mac, fresh.size());
        fresh.push_back(std::move(device));
    }

    // std::map visits the rows in row order. Each field that differs is written through setData,
    // which gives one dataChanged per field.
    for (const auto& [row, now] : touched) {
        const CDeviceInfo& listed = *m_devices[size_t(row)];
        if (listed.ip != now.ip)
            setData(index(row, 0), now.ip, CDeviceInfo::ipRole);
        if (listed.aliasIp != now.aliasIp)
            setData(index(row, 0), now.aliasIp, CDeviceInfo::aliasIpRole);
    }
    if (fresh.empty())
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + int(fresh.size()) - 1);
    for (size_t i = 0; i < fresh.size(); ++i)
        m_macRows.insert(fresh[i]->mac, first + int(i));
    m_addressRows.clear();
    m_devices.insert(m_devices.end(), fresh.begin(), fresh.end());
    endInsertRows();
}
