/*
 * Keeps one value of an extra role per source row in a deque of shared QVariant pointers,
 * answering that role from the deque and passing every other role to the identity proxy. The deque
 * follows the source through slots that setSourceModel connects before the base class connects its
 * own, so it is already aligned when views hear of a change. Batch writes go through
 * setValueAtRows, which finds the storing layer in a stack and hands sorted rows to setValues.
 * deviceListBelow lets layers and views detect a flat device list underneath and take shortcuts.
 */
#include "CAppendedDataModel.h"

#include "CDeviceListModel.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

CAppendedDataModel::CAppendedDataModel(const QByteArray& roleName, int role,
                                       const QVariant& defaultValue, QObject* parent)
    : QIdentityProxyModel(parent), m_roleName(roleName), m_role(role), m_defaultValue(defaultValue)
{}

CAppendedDataModel::~CAppendedDataModel() = default;

const CDeviceListModel* CAppendedDataModel::deviceListBelow(const QAbstractItemModel* model)
{
    // qobject_cast also matches subclasses, so every appended layer is skipped whatever its type;
    // a null model casts to null at both steps and yields null.
    while (const auto* layer = qobject_cast<const CAppendedDataModel*>(model))
        model = layer->sourceModel();
    return qobject_cast<const CDeviceListModel*>(model);
}

const QVariant* CAppendedDataModel::storedValue(const QModelIndex& index) const
{
    // Only top-level indexes of this proxy qualify; a row whose entry was never filled returns a
    // null pointer from get() as well.
    if (!index.isValid() || index.model() != this || index.parent().isValid())
        return nullptr;
    const int row = index.row();
    if (row < 0 || size_t(row) >= m_values.size())
        return nullptr;
    return m_values[size_t(row)].get();
}

bool CAppendedDataModel::setValueAtRows(QAbstractItemModel* top, QVector<int> rows, int role,
                                        const QVariant& value)
{
    // Appended layers keep their source's rows one to one, so a row of top is the same row in
    // every layer down to the list.
    QList<CAppendedDataModel*> above;
    CAppendedDataModel* owner = nullptr;
    QAbstractItemModel* source = top;
    // The first layer from the top whose role matches owns the write; the layers passed on the way
    // are collected top-down in above.
    while (auto* layer = qobject_cast<CAppendedDataModel*>(source)) {
        if (layer->appendedRole() == role) {
            owner = layer;
            break;
        }
        above.append(layer);
        source = layer->sourceModel();
    }
    // Without an owning layer, only a field role over a device list can be written, so a non-field
    // role nobody appends returns false.
    auto* list = owner ? nullptr : qobject_cast<CDeviceListModel*>(source);
    if (!owner && (!list || !CDeviceInfo::isFieldRole(role)))
        return false;
    const auto refused = [&](int row) {
        for (CAppendedDataModel* layer : qAsConst(above)) {
            // A plain appended layer takes every write of another role; building an index of it
            // would be wasted.
            if (layer->metaObject() != &CAppendedDataModel::staticMetaObject &&
                !layer->acceptsWrite(layer->index(row, 0), value, role))
                return true;
        }
        return false;
    };
    // Negative rows and refused rows are dropped, then duplicates removed: rows {5, 3, 5, -1}
    // become {3, 5}, so setValues always sees ascending rows.
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [&](int row) { return row < 0 || refused(row); }),
        rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (owner)
        owner->setValues(rows, value);
    else
        list->setValues(rows, role, value);
    return true;
}

QModelIndex CAppendedDataModel::index(int row, int column, const QModelIndex& parent) const
{
    // Over the list the deque size equals the source row count, so the bound check on m_values
    // rejects exactly the rows the source lacks.
    if (!m_overDeviceList)
        return QIdentityProxyModel::index(row, column, parent);
    if (parent.isValid() || row < 0 || column != 0 || size_t(row) >= m_values.size())
        return {};
    return createIndex(row, column);
}

QVariant CAppendedDataModel::data(const QModelIndex& index, int role) const
{
    // The appended role never reaches the source; a null entry reads as an invalid QVariant.
    if (role == m_role) {
        const QVariant* value = storedValue(index);
        return value ? *value : QVariant();
    }
    return QIdentityProxyModel::data(index, role);
}

bool CAppendedDataModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != m_role)
        return QIdentityProxyModel::setData(index, value, role);
    const QVariant* stored = storedValue(index);
    if (!stored)
        return false;
    // Writing the value already held succeeds without emitting dataChanged.
    if (*stored == value)
        return true;
    *m_values[size_t(index.row())] = value;
    emit dataChanged(index, index, {m_role});
    return true;
}

bool CAppendedDataModel::acceptsWrite(const QModelIndex& index, const QVariant& value,
                                      int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(value)
    Q_UNUSED(role)
    return true;
}

QVariant CAppendedDataModel::storedValueAt(int row) const
{
    if (!hasStoredValue(row))
        return QVariant();
    return *m_values[size_t(row)];
}

bool CAppendedDataModel::hasStoredValue(int row) const
{
    return row >= 0 && size_t(row) < m_values.size() && m_values[size_t(row)];
}

int CAppendedDataModel::setValues(const QVector<int>& rows, const QVariant& value)
{
    // Everything is stored first, so whoever hears of the first run already reads the final state
    // of the whole batch.
    struct Run
    {
        int first;
        int last;
    };
    std::vector<Run> runs;
    int step = 0;
    int previous = -1;
    for (int row : rows) {
        // Example with rows {3, 4, 5, 9, 8, 7}: 3 opens a run, 4 and 5 extend it with step 1, 9
        // opens a new run, 8 and 7 extend it with step -1; two notices cover 3..5 and 7..9 and 6
        // is returned. Had row 4 already held the value, 5 would open its own run.
        if (!hasStoredValue(row) || *m_values[size_t(row)] == value) {
            previous = -1; // a row left alone ends the run: it must not be announced
            continue;
        }
        *m_values[size_t(row)] = value;
        const int delta = row - previous;
        // The previous >= 0 test keeps delta from matching after a reset, where previous is -1 and
        // row 0 would give delta 1.
        if (previous >= 0 && (delta == 1 || delta == -1) && (step == 0 || step == delta)) {
            step = delta;
            runs.back().last = row;
        } else {
            step = 0;
            runs.push_back({row, row});
        }
        previous = row;
    }
    for (const Run& run : runs) {
        // Runs stepping downwards store first above last, hence min and max.
        emit dataChanged(index(std::min(run.first, run.last), 0),
                         index(std::max(run.first, run.last), 0), {m_role});
    }
    int changed = 0;
    for (const Run& run : runs)
        changed += std::abs(run.last - run.first) + 1;
    return changed;
}

Qt::ItemFlags CAppendedDataModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return QIdentityProxyModel::flags(index);
    // Every valid index is marked editable, including rows without a stored value whose writes
    // still fail.
    return QIdentityProxyModel::flags(index) | Qt::ItemIsEditable;
}

QModelIndexList CAppendedDataModel::match(const QModelIndex& start, int role, const QVariant& value,
                                          int hits, Qt::MatchFlags flags) const
{
    if (role != m_role)
        return QIdentityProxyModel::match(start, role, value, hits, flags);
    QModelIndexList result;
    // For the appended role the value must be equal, not merely start with it; the flags are
    // ignored, the scan never wraps, hits of -1 means no limit and hits of 0 returns nothing.
    if (!start.isValid() || start.model() != this || start.row() < 0)
        return result;
    for (size_t row = size_t(start.row()); row < m_values.size(); ++row) {
        if (hits != -1 && result.size() >= hits)
            break;
        const auto& stored = m_values[row];
        if (stored && *stored == value)
            result.append(index(int(row), start.column()));
    }
    return result;
}

QHash<int, QByteArray> CAppendedDataModel::roleNames() const
{
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    // insert replaces any name the source already gives the same role.
    names.insert(m_role, m_roleName);
    return names;
}

void CAppendedDataModel::setSourceModel(QAbstractItemModel* newSource)
{
    // The old source's signals must stop touching m_values before it is rebuilt for the new one.
    for (const QMetaObject::Connection& connection : m_sourceConnections)
        disconnect(connection);
    m_sourceConnections.clear();

    m_values.clear();
    // Decided before the base class switches sources, so index() already uses the right path when
    // the base class builds its mapping.
    m_overDeviceList = deviceListBelow(newSource) != nullptr;
    if (newSource) {
        // resize fills the new entries with null pointers, not with copies of the default.
        m_values.resize(size_t(newSource->rowCount()));
        // Connected before the base class connects its own handlers, so the stored values are
        // already aligned when this proxy passes the change on to its views.
        m_sourceConnections << connect(newSource, &QAbstractItemModel::rowsInserted, this,
                                       &CAppendedDataModel::OnSourceInsertRows)
                            << connect(newSource, &QAbstractItemModel::rowsRemoved, this,
                                       &CAppendedDataModel::OnSourceRemoveRows)
                            << connect(newSource, &QAbstractItemModel::rowsMoved, this,
                                       &CAppendedDataModel::OnSourceMoveRows)
                            << connect(newSource, &QAbstractItemModel::modelReset, this,
                                       &CAppendedDataModel::OnSourceReset)
                            << connect(newSource, &QObject::destroyed, this,
                                       [this] { m_values.clear(); });
    }
    QIdentityProxyModel::setSourceModel(newSource);
}

void CAppendedDataModel::OnSourceInsertRows(const QModelIndex& parent, int iStart, int iEnd)
{
    // iStart may equal the deque size, which appends; inserting rows 2..4 puts three defaults
    // before the old row 2.
    if (parent.isValid() || iStart < 0 || iEnd < iStart || size_t(iStart) > m_values.size())
        return;
    std::vector<std::shared_ptr<QVariant>> fresh;
    fresh.reserve(size_t(iEnd - iStart + 1));
    for (int i = iStart; i <= iEnd; ++i)
        fresh.push_back(std::make_shared<QVariant>(m_defaultValue));
    m_values.insert(m_values.begin() + iStart, fresh.begin(), fresh.end());
}

void CAppendedDataModel::OnSourceRemoveRows(const QModelIndex& parent, int iStart, int iEnd)
{
    // A range past the end is ignored rather than trimmed, so the deque is left as it was.
    if (parent.isValid() || iStart < 0 || iEnd < iStart || size_t(iEnd) >= m_values.size())
        return;
    m_values.erase(m_values.begin() + iStart, m_values.begin() + iEnd + 1);
}

void CAppendedDataModel::OnSourceMoveRows(const QModelIndex& sourceParent, int iSourceStart,
                                          int iSourceEnd, const QModelIndex& destinationParent,
                                          int iDestinationRow)
{
    if (sourceParent.isValid() || destinationParent.isValid() || iSourceStart < 0 ||
        iSourceEnd < iSourceStart || size_t(iSourceEnd) >= m_values.size())
        return;
    // A move into its own range changes nothing.
    if (iDestinationRow >= iSourceStart && iDestinationRow <= iSourceEnd + 1)
        return;
    if (iDestinationRow < 0 || size_t(iDestinationRow) > m_values.size())
        return;
    std::vector<std::shared_ptr<QVariant>> moved(m_values.begin() + iSourceStart,
                                                 m_values.begin() + iSourceEnd + 1);
    m_values.erase(m_values.begin() + iSourceStart, m_values.begin() + iSourceEnd + 1);
    int destination = iDestinationRow;
    // The destination counts rows before removal: moving rows 2..3 of eight to 6 leaves six
    // entries after the erase, and the pair is reinserted at 6 - 2 = 4.
    if (destination > iSourceEnd)
        destination -= iSourceEnd - iSourceStart + 1;
    m_values.insert(m_values.begin() + destination, moved.begin(), moved.end());
}

void CAppendedDataModel::OnSourceReset()
{
    // After a reset every row is new, so every row carries the default.
    m_values.clear();
    const QAbstractItemModel* source = sourceModel();
    // A reset with no source leaves the deque empty.
    const int rows = source ? source->rowCount() : 0;
    for (int i = 0; i < rows; ++i)
        m_values.push_back(std::make_shared<QVariant>(m_defaultValue));
}
