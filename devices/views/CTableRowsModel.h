#pragma once

#include <QAbstractListModel>
#include <QPointer>

// The rows of a flat view as a QML table shows them. A filter or a sort changes the view's whole
// layout, which the table's delegate model can only take as a reset: it throws every row item
// away and builds new ones, the largest part of a keystroke in the filter box over a big list.
// Here such a change reaches the table as rows removed or added at the end and every remaining
// row changed, so the row items stay and only read their values again. Insertions, removals and
// changes of single rows pass as they come.
class CTableRowsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit CTableRowsModel(QAbstractItemModel* source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QModelIndex sourceIndex(const QModelIndex& index) const;
    void onLayoutChanged();
    void onReset();

    QPointer<QAbstractItemModel> m_source;
    // The row count the table has been told; the source may be ahead of it inside a change.
    int m_count = 0;
};
