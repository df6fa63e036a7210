/*
 * Applies role maps to the rows of the model it is given. matchingRows selects rows, the Modify
 * calls write every entry, and the Fill calls write only where the row's text is empty. The model
 * is held through a QPointer, so once the model is destroyed the pointer is null, isRow fails and
 * every call does nothing. Over a device list below appended layers, matching uses the list's
 * address index and records, and ModifyModelEntries first tries a single write of many rows
 * through CAppendedDataModel.
 */
#include "CRoleMapEditor.h"

#include "CAppendedDataModel.h"
#include "CDeviceListModel.h"

CRoleMapEditor::CRoleMapEditor(QAbstractItemModel* model) : m_model(model) {}

bool CRoleMapEditor::isRow(int row) const
{
    // Counts rows under the model's root.
    return m_model && row >= 0 && row < m_model->rowCount();
}

void CRoleMapEditor::ModifyModelRow(int iSourceRow, const RoleMap& newData)
{
    if (!isRow(iSourceRow))
        return;
    const QModelIndex idx = m_model->index(iSourceRow, 0);
    // QMap iterates in ascending role order. Each setData is independent, and its result is
    // ignored.
    for (auto it = newData.constBegin(); it != newData.constEnd(); ++it)
        m_model->setData(idx, it.value(), it.key());
}

void CRoleMapEditor::FillModelRow(int iSourceRow, const RoleMap& to)
{
    if (!isRow(iSourceRow))
        return;
    const QModelIndex idx = m_model->index(iSourceRow, 0);
    for (auto it = to.constBegin(); it != to.constEnd(); ++it) {
        const QVariant current = idx.data(it.key());
        // An invalid variant, such as a role the row lacks, does not convert to QString, so it is
        // skipped.
        if (!current.canConvert<QString>())
            continue;
        if (it.key() == CDeviceInfo::cameraModelNameRole || current.toString().isEmpty())
            m_model->setData(idx, it.value(), it.key());
    }
}

QList<int> CRoleMapEditor::matchingRows(const RoleMap& from) const
{
    QList<int> rows;
    if (!m_model)
        return rows;
    // Every answer of an authorization looks for its rows here, by address: a site's worth of
    // answers, each reading every row through every layer, froze the user interface for
    // seconds at a time. Over a device list the rows with the address come from the list's index,
    // field entries are compared on the records, and only rows that pass them are read through the
    // model for the other entries.
    const CDeviceListModel* list = CAppendedDataModel::deviceListBelow(m_model);
    RoleMap fields;
    RoleMap others;
    for (auto it = from.constBegin(); it != from.constEnd(); ++it)
        (list && CDeviceInfo::isFieldRole(it.key()) ? fields : others).insert(it.key(), it.value());
    QVector<int> candidates;
    bool indexed = false;
    // ipRole is tried first, and aliasIpRole only when there is no usable ip entry. Only QString
    // values use the index, because it is keyed on exact text.
    for (int role : {int(CDeviceInfo::ipRole), int(CDeviceInfo::aliasIpRole)}) {
        const auto entry = fields.constFind(role);
        if (!indexed && entry != fields.constEnd() &&
            entry.value().userType() == QMetaType::QString) {
            candidates = list->rowsWithAddress(role, entry.value().toString());
            indexed = true;
        }
    }
    const int count = m_model->rowCount();
    const auto test = [&](int row) {
        if (!fields.isEmpty()) {
            const CDeviceInfo* record =
                size_t(row) < list->devices().size() ? list->devices()[size_t(row)].get() : nullptr;
            for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
                if ((record ? record->value(it.key()) : QVariant()) != it.value())
                    return false;
            }
        }
        if (!others.isEmpty()) {
            const QModelIndex idx = m_model->index(row, 0);
            for (auto it = others.constBegin(); it != others.constEnd(); ++it) {
                if (idx.data(it.key()) != it.value())
                    return false;
            }
        }
        return true;
    };
    if (indexed) {
        for (int row : qAsConst(candidates)) {
            // Index candidates are limited to the model's current row count.
            if (row < count && test(row))
                rows.append(row);
        }
        return rows;
    }
    for (int row = 0; row < count; ++row) {
        if (test(row))
            rows.append(row);
    }
    return rows;
}

void CRoleMapEditor::ModifyModelEntry(const RoleMap& from, const RoleMap& to)
{
    for (int row : matchingRows(from))
        ModifyModelRow(row, to);
}

void CRoleMapEditor::ModifyModelEntries(const QList<RoleMap>& from, const RoleMap& to)
{
    QVector<int> rows;
    // A row selected by two match maps appears twice.
    for (const RoleMap& match : from) {
        for (int row : matchingRows(match))
            rows.append(row);
    }
    for (auto it = to.constBegin(); it != to.constEnd(); ++it) {
        // When setValueAtRows reports the write as done, the next role is taken. Otherwise each
        // row is written through setData, and duplicate rows are then written twice.
        if (CAppendedDataModel::setValueAtRows(m_model, rows, it.key(), it.value()))
            continue;
        for (int row : qAsConst(rows))
            ModifyModelRow(row, RoleMap{{it.key(), it.value()}});
    }
}

void CRoleMapEditor::FillModelEntry(const RoleMap& from, const RoleMap& to)
{
    for (int row : matchingRows(from))
        FillModelRow(row, to);
}
