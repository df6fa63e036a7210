#pragma once

#include <QHash>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <vector>

class CAppendedDataModel;
class CDeviceInfo;
class CDeviceListModel;
class CTableRowsModel;

// The view a device table binds to. It sorts and filters only when asked (by filter words, model
// set, selection and a minimum application version) and publishes the row count of the view and
// of its source and the number of visible selected rows.
class CDeviceSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int rawCount READ rawCount NOTIFY rawCountChanged)
    Q_PROPERTY(int numSelected READ numSelected NOTIFY numSelectedChanged)
    // The rows for a QML table to show: this view, with a new filter or sort told as changed rows
    // rather than as a reset.
    Q_PROPERTY(QAbstractItemModel* tableRows READ tableRows CONSTANT)

public:
    explicit CDeviceSortFilterModel(QObject* parent = nullptr);
    ~CDeviceSortFilterModel() override;

    void setSourceModel(QAbstractItemModel* sourceModel) override;

    int count() const;
    int rawCount() const;
    int numSelected() const;
    QAbstractItemModel* tableRows();

    QStringList filterWords() const { return m_filterWords; }
    QString minimumVersion() const { return m_minimumVersion; }
    bool onlySelected() const { return m_onlySelected; }
    QString modelSet() const { return m_modelSet; }

    Q_INVOKABLE void setFilterWords(const QString& text);
    Q_INVOKABLE void setModelSet(const QString& name);
    Q_INVOKABLE void setOnlySelected(bool onlySelected);
    Q_INVOKABLE void setMinimumVersion(const QString& text);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void sortByRole(const QString& roleName, int order = Qt::AscendingOrder);

    // The record behind a source row when the source is a stack of appended layers over a device
    // list (field roles pass those layers unchanged, so the record holds what the view shows);
    // null for any other source or a row outside it.
    const CDeviceInfo* recordAt(int sourceRow) const;

    // The value of role in a row of this view, as index(row, 0).data(role) gives it, read
    // straight from the record or the layer that stores it where the source allows (see
    // sourceValue). Views over this one that look at every row use it.
    QVariant valueAt(int row, int role) const;
    // The source row behind a row of this view; -1 outside the view.
    int sourceRowOf(int row) const;

    // setData of value under role to many rows of this view, announced once per run of adjacent
    // source rows instead of row by row through every layer: into the appended layer that stores
    // the role (rows a layer between refuses through acceptsWrite are left alone), or for a field
    // role into the device list's records. False, with nothing written, where the source is not a
    // stack of appended layers over a device list: write row by row then.
    bool setValueAtRows(const QVector<int>& rows, int role, const QVariant& value);

    // Bracket a write of one role to many rows (selecting all of them, say). The rows are still
    // announced as they change; views over this one that would re-examine every changed row on
    // its own may instead wait for the end and re-filter once. Pairs may nest.
    void beginBatchWrite();
    void endBatchWrite();

signals:
    void countChanged();
    void rawCountChanged();
    void numSelectedChanged();
    void batchWriteStarted();
    void batchWriteFinished();

public slots:
    void OnSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QVector<int>& roles);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

    virtual bool acceptsWords(const QModelIndex& index) const;
    virtual bool acceptsVersion(const QModelIndex& index) const;
    virtual bool acceptsSelection(const QModelIndex& index) const;

    // Re-filters (and keeps the sort order) as one layout change.
    void refilter();

    // The comparison behind lessThan, on values already read from the source.
    virtual bool valueLessThan(const QVariant& left, const QVariant& right) const;

    // The value of role for a source row. When the source is a stack of appended layers over a
    // device list, field roles are read straight from the record (they pass those layers
    // unchanged) and a role a plain appended layer stores from that layer; everything else goes
    // through the source.
    QVariant sourceValue(int sourceRow, int role) const;

private:
    struct SortKey
    {
        QVariant value;
        qint64 ip = -1; // numeric address when sorting by ipRole and the text is valid
    };

    void emitCountSignals();
    void fillSortKeys(int role);
    void noteSelectionChange();
    SortKey sortKeyOf(int sourceRow, int role) const;

    QStringList m_filterWords;
    QString m_minimumVersion;
    bool m_onlySelected = false;
    QString m_modelSet;

    // The sort keys of the source rows while sortByRole runs, so each row is read once rather
    // than once per comparison.
    std::vector<SortKey> m_sortKeys;
    bool m_selectionNoticePending = false;
    // numSelected as last counted; -1 when a change may have altered it.
    mutable int m_numSelected = -1;
    // The source row of each row of this view, while valid.
    mutable std::vector<int> m_sourceRows;
    mutable bool m_sourceRowsValid = false;
    // The device list below the source and, per appended role, the plain layer that stores it
    // (null: read through the source), while the chain below stays as it is.
    void resolveLayers() const;
    mutable bool m_layersValid = false;
    mutable const CDeviceListModel* m_list = nullptr;
    mutable QHash<int, const CAppendedDataModel*> m_storingLayers;
    int m_batchWriteDepth = 0;
    CTableRowsModel* m_tableRows = nullptr;
    QList<QMetaObject::Connection> m_sourceConnections;
};
