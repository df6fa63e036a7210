/*
 * Keeps a subset proxy's row count in step with the device view below it. A source change only
 * leads to countChanged when it touches a watched role and the row count differs from the one last
 * announced. When the source is a CDeviceSortFilterModel, its countChanged is relayed through a
 * queued call. Its batch-write brackets freeze membership: OnBatchWriteStarted snapshots which
 * source rows are in the subset, holdsMembership answers from that snapshot, and
 * OnBatchWriteFinished re-filters once if a watched role changed meanwhile.
 */
#include "CDeviceSubsetFilterModel.h"

#include "CDeviceSortFilterModel.h"

CDeviceSubsetFilterModel::CDeviceSubsetFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void CDeviceSubsetFilterModel::setSourceModel(QAbstractItemModel* newSource)
{
    for (const QMetaObject::Connection& connection : m_sourceConnections)
        disconnect(connection);
    m_sourceConnections.clear();
    // Ends any hold left from the previous source, so holdsMembership stops answering from a
    // snapshot of that source's rows.
    m_holding = false;
    m_view = qobject_cast<CDeviceSortFilterModel*>(newSource);
    QSortFilterProxyModel::setSourceModel(newSource);
    // Counted after the base setSourceModel, so the next announceCountChange compares against the
    // new source's rows.
    m_announcedCount = rowCount();
    if (!newSource)
        return;
    if (auto* view = qobject_cast<CDeviceSortFilterModel*>(newSource)) {
        // The view's count changes when it re-filters or its rows change; this subset's rows may
        // have changed with it.
        m_sourceConnections << connect(
                                   view, &CDeviceSortFilterModel::countChanged, this,
                                   [this] {
                                       // The count is read when the queued call runs, and stored
                                       // so that a later announceCountChange does not repeat the
                                       // same notice.
                                       m_announcedCount = rowCount();
                                       emit countChanged();
                                   },
                                   Qt::QueuedConnection)
                            << connect(view, &CDeviceSortFilterModel::batchWriteStarted, this,
                                       &CDeviceSubsetFilterModel::OnBatchWriteStarted)
                            << connect(view, &CDeviceSortFilterModel::batchWriteFinished, this,
                                       &CDeviceSubsetFilterModel::OnBatchWriteFinished);
    }
    m_sourceConnections << connect(newSource, &QAbstractItemModel::dataChanged, this,
                                   &CDeviceSubsetFilterModel::OnSourceDataChanged);
}

void CDeviceSubsetFilterModel::announceCountChange()
{
    if (rowCount() == m_announcedCount)
        return;
    m_announcedCount = rowCount();
    emit countChanged();
}

void CDeviceSubsetFilterModel::resetFilter()
{
    invalidateFilter();
    announceCountChange();
}

void CDeviceSubsetFilterModel::OnSourceDataChanged(const QModelIndex& topLeft,
                                                   const QModelIndex& bottomRight,
                                                   const QVector<int>& roles)
{
    Q_UNUSED(topLeft)
    Q_UNUSED(bottomRight)
    // The changed rows were already re-examined by the proxy itself, which hears of the change
    // before this slot does.
    const QVector<int> watched = watchedRoles();
    // An empty roles list means any role may have changed, so it always counts as relevant.
    bool relevant = roles.isEmpty();
    for (int i = 0; !relevant && i < roles.size(); ++i)
        relevant = watched.contains(roles.at(i));
    if (!relevant)
        return;
    // During a batch only the flag is set, and OnBatchWriteFinished re-filters once instead.
    if (m_holding) {
        m_watchedRoleChanged = true;
        return;
    }
    announceCountChange();
}

bool CDeviceSubsetFilterModel::holdsMembership(int sourceRow, const QModelIndex& sourceParent,
                                               bool* accepted) const
{
    // Outside a batch the caller filters the row normally. Inside one, a row beyond the snapshot
    // counts as outside the subset.
    if (!m_holding)
        return false;
    *accepted = !sourceParent.isValid() && sourceRow >= 0 &&
                size_t(sourceRow) < m_heldMembers.size() && m_heldMembers[size_t(sourceRow)];
    return true;
}

QVariant CDeviceSubsetFilterModel::sourceValue(int sourceRow, const QModelIndex& sourceParent,
                                               int role) const
{
    // Only top-level rows of the very view this proxy filters are read through valueAt. Any other
    // source is read through index data.
    if (m_view && m_view == sourceModel() && !sourceParent.isValid())
        return m_view->valueAt(sourceRow, role);
    const QAbstractItemModel* source = sourceModel();
    return source ? source->index(sourceRow, 0, sourceParent).data(role) : QVariant();
}

void CDeviceSubsetFilterModel::OnBatchWriteStarted()
{
    // A snapshot rather than asking the mapping: the proxy may rebuild its mapping at any time,
    // and doing so calls filterAcceptsRow.
    const QAbstractItemModel* source = sourceModel();
    // Every entry starts false, and the rows now mapped into the subset are set true. For example,
    // a source of 5 rows with source rows 1 and 4 in the subset gives {false, true, false, false,
    // true}.
    m_heldMembers.assign(size_t(source ? source->rowCount() : 0), false);
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const int sourceRow = mapToSource(index(row, 0)).row();
        if (sourceRow >= 0 && size_t(sourceRow) < m_heldMembers.size())
            m_heldMembers[size_t(sourceRow)] = true;
    }
    m_holding = true;
    m_watchedRoleChanged = false;
}

void CDeviceSubsetFilterModel::OnBatchWriteFinished()
{
    // A finish without a matching start, such as one after setSourceModel dropped the hold, does
    // nothing.
    if (!m_holding)
        return;
    m_holding = false;
    m_heldMembers.clear();
    if (m_watchedRoleChanged) {
        m_watchedRoleChanged = false;
        // Re-filters only when a watched role changed during the batch. Otherwise the held
        // memberships still stand and only the count is checked.
        invalidateFilter();
    }
    announceCountChange();
}
