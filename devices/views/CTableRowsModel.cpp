/*
 * Mirrors the top-level rows of a source model as a flat list. Single-row inserts, removals and
 * data changes are forwarded as they come. Layout changes and moves become rows removed or added
 * at the end, plus a change of every row that stays. m_count moves only when the source finishes a
 * change, so between begin and end rowCount still gives the old count. Data, edits, flags and role
 * names pass through to column 0 of the source.
 */
#include "CTableRowsModel.h"

#include <algorithm>

CTableRowsModel::CTableRowsModel(QAbstractItemModel* source, QObject* parent)
    : QAbstractListModel(parent), m_source(source)
{
    // Without a source nothing is connected and the model stays empty.
    if (!source)
        return;
    m_count = source->rowCount();
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                // Children of source rows never appear here, so their changes are ignored.
                if (!parent.isValid())
                    beginInsertRows(QModelIndex(), first, last);
            });
    connect(source, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (parent.isValid())
                    return;
                // For example, inserting rows 3..5 adds 3.
                m_count += last - first + 1;
                endInsertRows();
            });
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!parent.isValid())
                    beginRemoveRows(QModelIndex(), first, last);
            });
    connect(source, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (parent.isValid())
                    return;
                m_count -= last - first + 1;
                endRemoveRows();
            });
    // A move is rare in a flat view; it is told like any other new order.
    connect(source, &QAbstractItemModel::rowsMoved, this, &CTableRowsModel::onLayoutChanged);
    connect(source, &QAbstractItemModel::layoutChanged, this, &CTableRowsModel::onLayoutChanged);
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QVector<int>& roles) {
                if (topLeft.parent().isValid())
                    return;
                // Clipped to m_count, because the source may report rows the table has not been
                // told about yet; if nothing remains, nothing is emitted.
                const int last = std::min(bottomRight.row(), m_count - 1);
                if (topLeft.row() <= last)
                    emit dataChanged(index(topLeft.row()), index(last), roles);
            });
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(source, &QAbstractItemModel::modelReset, this, &CTableRowsModel::onReset);
}

int CTableRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QModelIndex CTableRowsModel::sourceIndex(const QModelIndex& index) const
{
    // Rows at or past m_count are refused even if the source already has them, so reads stay in
    // step with the count the table knows.
    if (!m_source || !index.isValid() || index.row() >= m_count)
        return QModelIndex();
    return m_source->index(index.row(), 0);
}

QVariant CTableRowsModel::data(const QModelIndex& index, int role) const
{
    const QModelIndex from = sourceIndex(index);
    return from.isValid() ? from.data(role) : QVariant();
}

bool CTableRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QModelIndex to = sourceIndex(index);
    return to.isValid() && m_source->setData(to, value, role);
}

Qt::ItemFlags CTableRowsModel::flags(const QModelIndex& index) const
{
    const QModelIndex from = sourceIndex(index);
    return from.isValid() ? m_source->flags(from) : Qt::NoItemFlags;
}

QHash<int, QByteArray> CTableRowsModel::roleNames() const
{
    return m_source ? m_source->roleNames() : QHash<int, QByteArray>();
}

void CTableRowsModel::onLayoutChanged()
{
    const int now = m_source ? m_source->rowCount() : 0;
    // Rows that stayed may show other devices now; added ones are read as they are created.
    const int kept = std::min(now, m_count);
    // For example, with m_count 10 and now 7, rows 7..9 are removed and rows 0..6 are reported
    // changed.
    if (now < m_count) {
        beginRemoveRows(QModelIndex(), now, m_count - 1);
        m_count = now;
        endRemoveRows();
    } else if (now > m_count) {
        beginInsertRows(QModelIndex(), m_count, now - 1);
        m_count = now;
        endInsertRows();
    }
    // The change carries no roles, so every role of the kept rows is read again.
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));
}

void CTableRowsModel::onReset()
{
    // Re-read here because no insert or remove was counted during the reset.
    m_count = m_source ? m_source->rowCount() : 0;
    endResetModel();
}
