#include "CDeviceSortFilterModel.h"

#include "AddressHelpers.h"
#include "CAppendedDataModel.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CTableRowsModel.h"
#include "ModelNames.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>

CDeviceSortFilterModel::CDeviceSortFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
    // The count of visible selected rows is kept until this view announces a change that may
    // alter it: QML asks for it several times after every change, and each count is a pass over
    // every row. Connected first, so no one who hears of a change reads the old count.
    const auto forget = [this] {
        m_numSelected = -1;
        m_sourceRowsValid = false;
    };
    connect(this, &QAbstractItemModel::layoutChanged, this, forget);
    connect(this, &QAbstractItemModel::modelReset, this, forget);
    // A layer below that changes its source resets everything above it.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_layersValid = false; });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_layersValid = false; });
    connect(this, &QAbstractItemModel::rowsInserted, this, forget);
    connect(this, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(this, &QAbstractItemModel::rowsMoved, this, forget);
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                if (roles.isEmpty() || roles.contains(CDeviceInfo::selectedRole))
                    m_numSelected = -1;
            });
}

CDeviceSortFilterModel::~CDeviceSortFilterModel() = default;

void CDeviceSortFilterModel::setSourceModel(QAbstractItemModel* newSource)
{
    for (const QMetaObject::Connection& connection : m_sourceConnections)
        disconnect(connection);
    m_sourceConnections.clear();
    m_sourceRowsValid = false;
    m_layersValid = false;
    // Rows the source inserts or removes renumber the source rows behind this view's rows even
    // when this view shows none of them and announces nothing. Connected before the base class
    // connects its own handlers, so the numbers are dropped before it updates its mapping.
    if (newSource) {
        const auto forgetRows = [this] { m_sourceRowsValid = false; };
        m_sourceConnections
            << connect(newSource, &QAbstractItemModel::rowsInserted, this, forgetRows)
            << connect(newSource, &QAbstractItemModel::rowsRemoved, this, forgetRows)
            << connect(newSource, &QAbstractItemModel::rowsMoved, this, forgetRows)
            << connect(newSource, &QAbstractItemModel::layoutChanged, this, forgetRows)
            << connect(newSource, &QAbstractItemModel::modelReset, this, forgetRows);
    }
    QSortFilterProxyModel::setSourceModel(newSource);
    m_sourceRowsValid = false;
    m_layersValid = false;
    if (!newSource)
        return;
    // Queued, so QML sees the counts after the change that caused them has finished.
    m_sourceConnections << connect(newSource, &QAbstractItemModel::dataChanged, this,
                                   [this](const QModelIndex&, const QModelIndex&,
                                          const QVector<int>& roles) {
                                       if (roles.isEmpty() ||
                                           roles.contains(CDeviceInfo::selectedRole))
                                           noteSelectionChange();
                                   })
                        << connect(
                               newSource, &QAbstractItemModel::rowsRemoved, this,
                               [this] {
                                   emit numSelectedChanged();
                                   emit countChanged();
                                   emit rawCountChanged();
                               },
                               Qt::QueuedConnection)
                        << connect(
                               newSource, &QAbstractItemModel::rowsInserted, this,
                               [this] {
                                   emit numSelectedChanged();
                                   emit countChanged();
                                   emit rawCountChanged();
                               },
                               Qt::QueuedConnection);
}

int CDeviceSortFilterModel::count() const
{
    return rowCount();
}

int CDeviceSortFilterModel::rawCount() const
{
    const QAbstractItemModel* source = sourceModel();
    return source ? source->rowCount() : 0;
}

QAbstractItemModel* CDeviceSortFilterModel::tableRows()
{
    if (!m_tableRows)
        m_tableRows = new CTableRowsModel(this, this);
    return m_tableRows;
}

int CDeviceSortFilterModel::numSelected() const
{
    if (m_numSelected >= 0)
        return m_numSelected;
    int selected = 0;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (valueAt(row, CDeviceInfo::selectedRole).toBool())
            ++selected;
    }
    m_numSelected = selected;
    return selected;
}

void CDeviceSortFilterModel::emitCountSignals()
{
    emit numSelectedChanged();
    emit countChanged();
}

void CDeviceSortFilterModel::refilter()
{
    // A filter change hides or shows rows all over the list. Passing that on as one layout change
    // costs one pass over the rows; passing it on as separate removals and insertions (what
    // invalidateFilter does) costs a pass per run of rows, which is quadratic for a filter that
    // keeps, say, every fifth row of ten thousand.
    const bool sorted = sortColumn() >= 0 && sourceModel();
    if (sorted)
        fillSortKeys(sortRole());
    invalidate();
    rowCount(); // builds the new mapping while the sort keys are at hand
    m_sortKeys.clear();
}

void CDeviceSortFilterModel::fillSortKeys(int role)
{
    const int rows = sourceModel()->rowCount();
    std::vector<SortKey> keys;
    keys.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row)
        keys.push_back(sortKeyOf(row, role));
    m_sortKeys = std::move(keys);
}

void CDeviceSortFilterModel::setFilterWords(const QString& text)
{
    m_filterWords = text.split(QLatin1Char(' '));
    refilter();
    emitCountSignals();
}

void CDeviceSortFilterModel::setModelSet(const QString& name)
{
    m_modelSet = name;
    refilter();
    emit countChanged();
}

void CDeviceSortFilterModel::setOnlySelected(bool onlySelected)
{
    m_onlySelected = onlySelected;
    refilter();
    emit countChanged();
}

void CDeviceSortFilterModel::setMinimumVersion(const QString& text)
{
    m_minimumVersion = text;
    refilter();
    emitCountSignals();
}

void CDeviceSortFilterModel::refresh()
{
    refilter();
    emitCountSignals();
}

void CDeviceSortFilterModel::sortByRole(const QString& roleName, int order)
{
    if (rowCount() == 0)
        return;
    const int role = roleFromName(roleName);
    const Qt::SortOrder sortOrder =
        order == Qt::DescendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // A new sort role re-sorts at once, in the current column and order: with the keys already
    // read, and without a second pass when that is the order asked for.
    fillSortKeys(role);
    const bool roleChanged = role != sortRole();
    setSortRole(role);
    if (!roleChanged || sortColumn() != 0 || QSortFilterProxyModel::sortOrder() != sortOrder)
        sort(0, sortOrder);
    m_sortKeys.clear();
}

void CDeviceSortFilterModel::beginBatchWrite()
{
    if (m_batchWriteDepth++ == 0)
        emit batchWriteStarted();
}

void CDeviceSortFilterModel::endBatchWrite()
{
    if (m_batchWriteDepth <= 0)
        return;
    if (--m_batchWriteDepth == 0)
        emit batchWriteFinished();
}

void CDeviceSortFilterModel::noteSelectionChange()
{
    // Selecting all rows changes every row one by one; QML needs to hear of it once, after the
    // change, not once per row (each notice makes it recount the selection).
    if (m_selectionNoticePending)
        return;
    m_selectionNoticePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_selectionNoticePending = false;
            emit numSelectedChanged();
        },
        Qt::QueuedConnection);
}

void CDeviceSortFilterModel::OnSourceDataChanged(const QModelIndex& topLeft,
                                                 const QModelIndex& bottomRight,
                                                 const QVector<int>& roles)
{
    Q_UNUSED(topLeft)
    Q_UNUSED(bottomRight)
    if (roles.isEmpty() || roles.contains(CDeviceInfo::selectedRole))
        emit numSelectedChanged();
}

bool CDeviceSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source || sourceRow < 0 || sourceRow >= source->rowCount(sourceParent))
        return false;
    const QModelIndex idx = source->index(sourceRow, 0, sourceParent);
    if (!idx.isValid() || !acceptsWords(idx) || !acceptsSelection(idx))
        return false;
    const bool nvrOnly = m_modelSet == QLatin1String("nvr");
    if (nvrOnly || m_modelSet == QLatin1String("camera")) {
        const QString info = sourceValue(sourceRow, CDeviceInfo::firmwareInfoRole).toString();
        const bool recorder = isRecorderModel(info);
        if (nvrOnly && !recorder)
            return false;
        if (!nvrOnly && (recorder || isOtherDevice(info)))
            return false;
    }
    return acceptsVersion(idx);
}

bool CDeviceSortFilterModel::acceptsWords(const QModelIndex& index) const
{
    if (m_filterWords.isEmpty())
        return true;
    const int row = index.row();
    // Every keystroke in the filter box looks at every row: the record's texts are used as
    // they are where it can be reached.
    const CDeviceInfo* record = recordAt(row);
    const QString fields[] = {
        record ? record->model : sourceValue(row, CDeviceInfo::modelRole).toString(),
        record ? record->ip : sourceValue(row, CDeviceInfo::ipRole).toString(),
        record ? record->mac : sourceValue(row, CDeviceInfo::macRole).toString(),
        record ? record->firmware : sourceValue(row, CDeviceInfo::firmwareRole).toString(),
    };
    for (const QString& word : m_filterWords) {
        bool found = false;
        for (const QString& field : fields) {
            if (field.contains(word, Qt::CaseInsensitive)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

bool CDeviceSortFilterModel::acceptsVersion(const QModelIndex& index) const
{
    if (m_minimumVersion.isEmpty())
        return true;
    const QStringList required = m_minimumVersion.split(QLatin1Char('.'));
    QStringList actual = index.data(CDeviceInfo::zapkVerRole).toString().split(QLatin1Char('.'));
    // The row's version must be at least the required one, missing pieces counting as 0.
    for (const QString& piece : required) {
        const int need = piece.toInt();
        if (!actual.isEmpty()) {
            const int have = actual.first().toInt();
            if (need < have)
                return true;
            if (need > have)
                return false;
            actual.removeFirst();
        } else if (need != 0) {
            return false;
        }
    }
    return true;
}

bool CDeviceSortFilterModel::acceptsSelection(const QModelIndex& index) const
{
    if (!m_onlySelected)
        return true;
    const QVariant selected = sourceValue(index.row(), CDeviceInfo::selectedRole);
    return selected.isValid() ? selected.toBool() : true;
}

bool CDeviceSortFilterModel::setValueAtRows(const QVector<int>& rows, int role,
                                            const QVariant& value)
{
    QVector<int> sourceRows;
    sourceRows.reserve(rows.size());
    for (const int row : rows)
        sourceRows.append(sourceRowOf(row));
    return CAppendedDataModel::setValueAtRows(sourceModel(), std::move(sourceRows), role, value);
}

void CDeviceSortFilterModel::resolveLayers() const
{
    if (m_layersValid)
        return;
    m_list = CAppendedDataModel::deviceListBelow(sourceModel());
    m_storingLayers.clear();
    m_layersValid = true;
}

const CDeviceInfo* CDeviceSortFilterModel::recordAt(int sourceRow) const
{
    resolveLayers();
    if (!m_list || sourceRow < 0 || size_t(sourceRow) >= m_list->devices().size())
        return nullptr;
    return m_list->devices()[size_t(sourceRow)].get();
}

QVariant CDeviceSortFilterModel::sourceValue(int sourceRow, int role) const
{
    resolveLayers();
    if (CDeviceInfo::isFieldRole(role)) {
        if (const CDeviceInfo* record = recordAt(sourceRow))
            return record->value(role);
    } else if (m_list) {
        auto layer = m_storingLayers.constFind(role);
        if (layer == m_storingLayers.constEnd()) {
            // The topmost layer that appends the role answers for it; a subclass may compute
            // its value rather than store it, so only a plain layer's stored value stands for it.
            const CAppendedDataModel* storing = nullptr;
            const QAbstractItemModel* model = sourceModel();
            while (const auto* appended = qobject_cast<const CAppendedDataModel*>(model)) {
                if (appended->appendedRole() == role) {
                    if (appended->metaObject() == &CAppendedDataModel::staticMetaObject)
                        storing = appended;
                    break;
                }
                model = appended->sourceModel();
            }
            layer = m_storingLayers.insert(role, storing);
        }
        if (*layer)
            return (*layer)->storedValueAt(sourceRow);
    }
    const QAbstractItemModel* source = sourceModel();
    return source ? source->index(sourceRow, 0).data(role) : QVariant();
}

QVariant CDeviceSortFilterModel::valueAt(int row, int role) const
{
    const int sourceRow = sourceRowOf(row);
    return sourceRow < 0 ? QVariant() : sourceValue(sourceRow, role);
}

int CDeviceSortFilterModel::sourceRowOf(int row) const
{
    // Mapping a row to the source builds an index in every layer down to the list; views over
    // this one look at every row after each re-filter, so the numbers are kept until the rows
    // change.
    if (!m_sourceRowsValid) {
        const int rows = rowCount();
        m_sourceRows.resize(size_t(rows));
        for (int i = 0; i < rows; ++i)
            m_sourceRows[size_t(i)] = mapToSource(index(i, 0)).row();
        m_sourceRowsValid = true;
    }
    return row >= 0 && size_t(row) < m_sourceRows.size() ? m_sourceRows[size_t(row)] : -1;
}

CDeviceSortFilterModel::SortKey CDeviceSortFilterModel::sortKeyOf(int sourceRow, int role) const
{
    SortKey key;
    key.value = sourceValue(sourceRow, role);
    quint32 address = 0;
    if (role == CDeviceInfo::ipRole && parseIPv4(key.value.toString(), &address))
        key.ip = address;
    return key;
}

bool CDeviceSortFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    SortKey leftKey;
    SortKey rightKey;
    const auto keyOf = [this](const QModelIndex& idx, SortKey& scratch) -> const SortKey& {
        if (idx.row() >= 0 && size_t(idx.row()) < m_sortKeys.size())
            return m_sortKeys[size_t(idx.row())];
        scratch = sortKeyOf(idx.row(), sortRole());
        return scratch;
    };
    const SortKey& l = keyOf(left, leftKey);
    const SortKey& r = keyOf(right, rightKey);
    if (sortRole() == CDeviceInfo::ipRole) {
        // Addresses compare by number when both are valid, otherwise as text.
        if (l.ip >= 0 && r.ip >= 0)
            return l.ip < r.ip;
        return l.value.toString().compare(r.value.toString(), sortCaseSensitivity()) < 0;
    }
    return valueLessThan(l.value, r.value);
}

bool CDeviceSortFilterModel::valueLessThan(const QVariant& left, const QVariant& right) const
{
    if (sortRole() == CDeviceInfo::ipRole) {
        quint32 l = 0;
        quint32 r = 0;
        const QString leftText = left.toString();
        const QString rightText = right.toString();
        if (parseIPv4(leftText, &l) && parseIPv4(rightText, &r))
            return l < r;
        return leftText.compare(rightText, sortCaseSensitivity()) < 0;
    }
    // The standard comparison of a sort proxy: invalid values last, numbers and dates by value,
    // everything else as text.
    if (left.userType() == QMetaType::UnknownType)
        return false;
    if (right.userType() == QMetaType::UnknownType)
        return true;
    switch (left.userType()) {
    case QMetaType::Int:
        return left.toInt() < right.toInt();
    case QMetaType::UInt:
        return left.toUInt() < right.toUInt();
    case QMetaType::LongLong:
        return left.toLongLong() < right.toLongLong();
    case QMetaType::ULongLong:
        return left.toULongLong() < right.toULongLong();
    case QMetaType::Float:
        return left.toFloat() < right.toFloat();
    case QMetaType::Double:
        return left.toDouble() < right.toDouble();
    case QMetaType::QChar:
        return left.toChar() < right.toChar();
    case QMetaType::QDate:
        return left.toDate() < right.toDate();
    case QMetaType::QTime:
        return left.toTime() < right.toTime();
    case QMetaType::QDateTime:
        return left.toDateTime() < right.toDateTime();
    default:
        if (isSortLocaleAware())
            return left.toString().localeAwareCompare(right.toString()) < 0;
        return left.toString().compare(right.toString(), sortCaseSensitivity()) < 0;
    }
}
