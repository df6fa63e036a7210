// The rows a QML table shows of a device view: a new filter or sort must reach the table as
// removals, insertions and changed rows (never as a reset or a new layout), and what the table
// builds from those notices must be the view, row for row.
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSortFilterModel.h"
#include "CMainDeviceChain.h"

#include <QAbstractItemModelTester>
#include <QtTest>
#include <memory>

namespace {

// model, address, MAC
const char* const kFleet[][3] = {
    {"QD8182", "192.168.1.10", "00-1A-2B-00-00-01"}, {"QD9000", "192.168.1.9", "00-1A-2B-00-00-02"},
    {"NV9311", "10.0.0.5", "00-1A-2B-00-00-03"},     {"SW1008", "10.0.0.6", "00-1A-2B-00-00-04"},
    {"QD8182", "172.16.0.1", "00-1A-2B-00-00-05"},
};

// Builds a device with only model, address and MAC set. Every other field keeps what a
// default-constructed CDeviceInfo holds.
std::shared_ptr<CDeviceInfo> device(const char* model, const char* ip, const char* mac)
{
    auto d = std::make_shared<CDeviceInfo>();
    d->model = QString::fromUtf8(model);
    d->ip = QString::fromUtf8(ip);
    d->mac = QString::fromUtf8(mac);
    return d;
}

// Returns the five devices of kFleet in table order, each as a new object. A step that resets the
// list therefore starts from objects no earlier step has edited.
std::deque<std::shared_ptr<CDeviceInfo>> fleet()
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    for (const auto& row : kFleet)
        list.push_back(device(row[0], row[1], row[2]));
    return list;
}

// What a table builds from the notices alone: it reads a row when the row is inserted or said to
// have changed, and everything only at a reset.
class TableMirror : public QObject
{
public:
    // Reads every row once at construction, so the mirror starts equal to the table. After that,
    // only the signals connected below change it.
    explicit TableMirror(QAbstractItemModel* model) : m_model(model)
    {
        reread();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    // The rows are read after the model has inserted them, so read(row) sees the
                    // new data. Inserting in ascending order keeps each later index correct.
                    for (int row = first; row <= last; ++row)
                        rows.insert(row, read(row));
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) {
                    // Qt's range is inclusive, hence last + 1: a notice for rows 2 to 3 erases two
                    // entries.
                    rows.erase(rows.begin() + first, rows.begin() + last + 1);
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to) {
                    // Only rows from..to are reread. A row that changes without a notice stays
                    // stale here, and the per-step comparison then catches it.
                    for (int row = from.row(); row <= to.row(); ++row)
                        rows[row] = read(row);
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            // Resets and layout changes still reread everything, so the rows stay right. The
            // counters are the only trace, which is why the test demands zero of each.
            ++resets;
            reread();
        });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] {
            ++layouts;
            reread();
        });
    }

    QStringList rows;
    int resets = 0;
    int layouts = 0;

private:
    QString read(int row) const
    {
        // Each fleet device has its own MAC. Comparing MAC lists therefore checks both which
        // devices are shown and their order.
        return m_model->index(row, 0).data(CDeviceInfo::macRole).toString();
    }
    void reread()
    {
        rows.clear();
        for (int row = 0; row < m_model->rowCount(); ++row)
            rows << read(row);
    }

    QAbstractItemModel* m_model;
};

// Maps 1-based fleet numbers to MACs in the order given: macs({4, 3}) gives the MACs ending 04 and
// then 03.
QStringList macs(std::initializer_list<int> devices)
{
    QStringList out;
    for (int i : devices)
        out << QString::fromUtf8(kFleet[i - 1][2]);
    return out;
}

} // namespace

class TestTableRowsModel : public QObject
{
    Q_OBJECT

private slots:
    void followsTheView_data();
    void followsTheView();
};

void TestTableRowsModel::followsTheView_data()
{
    // Steps: "f:<words>" filter, "s:<role>" / "d:<role>" sort up / down, "a:<mac suffix>:<ip>"
    // a device found, "r:<ip>" devices removed by address, "l" the list reset to the fleet,
    // "i:<ip>:<new ip>" a device given a new address through the view.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("narrowed") << QStringList{"f:192.168"} << macs({1, 2});
    QTest::newRow("narrowed and widened")
        << QStringList{"f:192.168", "f:"} << macs({1, 2, 3, 4, 5});
    QTest::newRow("as many rows, other devices")
        << QStringList{"f:NV9311", "f:SW1008"} << macs({4});
    QTest::newRow("to nothing and back")
        << QStringList{"f:nothing-matches", "f:QD8182"} << macs({1, 5});
    // Descending order expects devices 1, 2, 5, 4, 3. That puts the address ending 1.10 before
    // 1.9, so addresses must compare as numbers, not as text.
    QTest::newRow("sorted both ways")
        << QStringList{"s:ipRole", "d:ipRole"} << macs({1, 2, 5, 4, 3});
    // The filter 10.0 matches only devices 3 and 4. Descending MAC order then shows 04 before 03.
    QTest::newRow("sorted, then filtered") << QStringList{"d:macRole", "f:10.0"} << macs({4, 3});
    // Devices 1 and 5 share a model and keep their fleet order between themselves when the filter
    // widens again.
    QTest::newRow("filtered, then widened while sorted")
        << QStringList{"s:modelRole", "f:QD", "f:"} << macs({3, 1, 5, 2, 4});
    // The device ending 06 matches the filter and appears. The one ending 07 is added but stays
    // hidden.
    QTest::newRow("found while filtered")
        << QStringList{"f:10.0", "a:06:10.0.0.7", "a:07:192.168.1.11"}
        << (macs({3, 4}) << "00-1A-2B-00-00-06");
    QTest::newRow("removed while sorted")
        << QStringList{"d:ipRole", "r:192.168.1.9"} << macs({1, 5, 4, 3});
    // Device 3's address is edited through the view, which moves it from first to last under
    // ascending order. The final filter leaves devices 2, 1, 3.
    QTest::newRow("moved while sorted")
        << QStringList{"s:ipRole", "i:10.0.0.5:192.168.1.20", "f:10.0", "f:", "f:192.168"}
        << macs({2, 1, 3});
    // The list is replaced while filtered, yet the table must still follow it without a reset.
    QTest::newRow("the list replaced") << QStringList{"f:10.0", "l"} << macs({3, 4});
}

void TestTableRowsModel::followsTheView()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    // A new chain for each row, so no filter, sort or edit carries over into the next row.
    CMainDeviceChain chain;
    chain.listModel()->ResetList(fleet());
    CDeviceSortFilterModel* view = chain.sortFilterModel();
    QAbstractItemModel* table = view->tableRows();
    // The tester checks the table's signals and structure against QAbstractItemModel's rules. In
    // QtTest mode a breach fails this test function.
    QAbstractItemModelTester tester(table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Built after ResetList, so the mirror's first read already holds the whole fleet.
    TableMirror mirror(table);

    for (const QString& step : steps) {
        // mid(2) drops the step letter and its colon. For "l" it is empty, and the empty filter of
        // "f:" lets every device through, as the expected rows show.
        const QString arg = step.mid(2);
        switch (step.at(0).toLatin1()) {
        case 'f':
            view->setFilterWords(arg);
            break;
        case 's':
        case 'd':
            view->sortByRole(arg, step.at(0) == 'd' ? Qt::DescendingOrder : Qt::AscendingOrder);
            break;
        case 'a': {
            const QString mac = QStringLiteral("00-1A-2B-00-00-") + arg.section(':', 0, 0);
            // qPrintable's pointer lives until the end of this full expression, which covers
            // device() copying it into a QString.
            chain.listModel()->appendDevice(
                device("QD8182", qPrintable(arg.section(':', 1)), qPrintable(mac)));
            break;
        }
        case 'r':
            chain.listModel()->removeMatching(CDeviceInfo::ipRole, arg);
            break;
        case 'l':
            chain.listModel()->ResetList(fleet());
            break;
        case 'i': {
            // A hit count of -1 returns every match. On an empty view, index(0, 0) is invalid and
            // nothing matches.
            const QModelIndexList rows = view->match(view->index(0, 0), CDeviceInfo::ipRole,
                                                     arg.section(':', 0, 0), -1, Qt::MatchExactly);
            // Persistent indexes follow their rows. This matters because a new address can move a
            // row under the sort before the next match is written.
            for (const QPersistentModelIndex row : rows)
                view->setData(row, arg.section(':', 1), CDeviceInfo::ipRole);
            break;
        }
        }
        // Checked after every step, so a wrong intermediate state fails even when the final rows
        // agree.
        QCOMPARE(table->rowCount(), view->rowCount());
        QStringList shown;
        for (int row = 0; row < view->rowCount(); ++row)
            shown << view->index(row, 0).data(CDeviceInfo::macRole).toString();
        QCOMPARE(mirror.rows, shown);
    }
    // The final rows are pinned on their own, so a view that is itself wrong cannot pass just by
    // agreeing with the mirror.
    QCOMPARE(mirror.rows, expected);
    // Zero resets even for "l": replacing the whole list must reach the table as removals and
    // insertions.
    QCOMPARE(mirror.resets, 0);
    QCOMPARE(mirror.layouts, 0);
}

QTEST_GUILESS_MAIN(TestTableRowsModel)
#include "tst_tablerowsmodel.moc"
