// The sort/filter view of a device chain, the status-map views of the operation pages and the
// unauthorized / need-password subsets.
#include "CAppendedDataModel.h"
#include "CDeviceListModel.h"
#include "CDeviceSortFilterModel.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CNeedPasswordFilterModel.h"
#include "CSelectableRoleModel.h"
#include "CStatusMapFilterModel.h"
#include "CUnauthorizedFilterModel.h"
#include "DeviceTestUtil.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

using namespace devicetest;

namespace {

// Plain text for one device of the test fleet; fleet() turns each field into the matching
// CDeviceInfo string.
struct Row
{
    const char* model;
    const char* ip;
    const char* mac;
    const char* firmware;
    // filterWords expects this text never to match a search word (the "QXOR" case), while the
    // shorter firmware field does match.
    const char* firmwareInfo;
};

// The fleet most cases look at.
const Row kFleet[] = {
    {"QD8182", "192.168.1.10", "00-1A-2B-00-00-01", "0104a", "QD8182-QXOR-0104a"},
    {"QD9000", "192.168.1.9", "00-1A-2B-00-00-02", "0200", "QD9000-QXOR-0200"},
    {"NV9311", "10.0.0.5", "00-1A-2B-00-00-03", "2.1", "NV9311-QXOR-2.1"},
    {"SW1008", "10.0.0.6", "00-1A-2B-00-00-04", "1.2", "SW1008-QXOR-1.2"},
    {"camera X1", "172.16.0.1", "00-1A-2B-00-00-05", "0300", "QX1-QXOR-0300"},
};

// Builds new shared records on every call, in kFleet order, so source rows 0 to 4 are the five
// entries above. Tests rely on these row numbers: for example, source row 1 is QD9000 at
// 192.168.1.9. Because the records are new, a ResetList(fleet()) replaces the rows with objects
// that carry no earlier selection.
std::deque<std::shared_ptr<CDeviceInfo>> fleet()
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    for (const Row& row : kFleet) {
        auto d = std::make_shared<CDeviceInfo>();
        d->model = QString::fromUtf8(row.model);
        d->ip = QString::fromUtf8(row.ip);
        d->mac = QString::fromUtf8(row.mac);
        d->firmware = QString::fromUtf8(row.firmware);
        d->firmwareInfo = QString::fromUtf8(row.firmwareInfo);
        list.push_back(d);
    }
    return list;
}

// Reads one role of column 0 for each row, top to bottom, so it shows the view's sorted and
// filtered order. Values come out as strings: a status of -1 becomes "-1" and a selected flag
// becomes "true" or "false".
QStringList viewColumn(const QAbstractItemModel& model, int role)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data(role).toString();
    return out;
}

} // namespace

// Each test gets a new chain loaded with the five-device fleet. Three QAbstractItemModelTester
// objects watch the view and both subsets for the whole test, so any break of the model contract
// during a change fails that test.
class TestDeviceSortFilter : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainDeviceChain> m_chain;
    // In QtTest reporting mode a contract violation is recorded as a failure of the running test,
    // not as an assertion.
    std::unique_ptr<QAbstractItemModelTester> m_viewTester;
    std::unique_ptr<QAbstractItemModelTester> m_unauthorizedTester;
    std::unique_ptr<QAbstractItemModelTester> m_needPasswordTester;

    // Delivers the queued count notifications (and those they queue in turn).
    static void flushQueued()
    {
        // Three rounds bound how deep that chain of posted events can go; a notice posted in a
        // fourth round would stay pending until the next event loop run.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }

    // The top of the chain, and the same model the controller drives (see chainShape), so writes
    // here and calls on modelCtrl meet in one place.
    CDeviceSortFilterModel* view() const { return m_chain->sortFilterModel(); }

    // Selects a view row through the chain (a plain write of selectedRole).
    void selectViewRow(int row)
    {
        // QVERIFY inside a helper returns only from the helper: a refused write is recorded as a
        // failure, but the calling test keeps running.
        QVERIFY(view()->setData(view()->index(row, 0), true, CDeviceInfo::selectedRole));
    }

private slots:
    // Runs once before the first init, so every test sees the device metatypes registered.
    void initTestCase() { registerDeviceMetaTypes(); }

    // The testers are attached before the fleet is loaded, so the insert notifications are checked
    // too. flushQueued then drains the queued count notices of that load, so spies created inside
    // a test see only that test's changes.
    void init()
    {
        m_chain = std::make_unique<CMainDeviceChain>();
        m_viewTester = std::make_unique<QAbstractItemModelTester>(
            view(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_unauthorizedTester = std::make_unique<QAbstractItemModelTester>(
            m_chain->unauthorizedFilterModel(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_needPasswordTester = std::make_unique<QAbstractItemModelTester>(
            m_chain->needPasswordFilterModel(),
            QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_chain->listModel()->PushBackRemoveExist(fleet());
        flushQueued();
    }

    // The testers are dropped first, while the models they watch still exist; the chain owns those
    // models and goes last.
    void cleanup()
    {
        m_needPasswordTester.reset();
        m_unauthorizedTester.reset();
        m_viewTester.reset();
        m_chain.reset();
    }

    // Pins the layer order from the bottom up: list, selected, status, newItem, selectable, then
    // the sort/filter view. Role maps are read from the selectable layer, which sits just below
    // the view.
    void chainShape()
    {
        QCOMPARE(view()->sourceModel(), m_chain->selectableModel());
        QCOMPARE(m_chain->selectableModel()->sourceModel(), m_chain->newItemModel());
        QCOMPARE(m_chain->newItemModel()->sourceModel(), m_chain->statusModel());
        QCOMPARE(m_chain->statusModel()->sourceModel(), m_chain->selectedModel());
        QCOMPARE(m_chain->selectedModel()->sourceModel(), m_chain->listModel());
        QCOMPARE(m_chain->sourceModelForRoleMaps(), m_chain->selectableModel());
        QCOMPARE(m_chain->modelCtrl()->model(), view());
        const QModelIndex idx = view()->index(0, 0);
        // Defaults that the appended layers give an untouched row: status -1, not selected, not
        // new.
        QCOMPARE(idx.data(CDeviceInfo::statusRole), QVariant(-1));
        QCOMPARE(idx.data(CDeviceInfo::selectedRole), QVariant(false));
        QCOMPARE(idx.data(CDeviceInfo::newItemRole), QVariant(false));
        const QHash<int, QByteArray> names = view()->roleNames();
        // The view exposes 19 role names in total, and these four numeric roles must be among
        // them.
        QCOMPARE(names.size(), 19);
        for (int role : {306, 307, 310, 311})
            QVERIFY(names.contains(role));
    }

    // The text is split into words at single spaces. A row stays only if every word is found,
    // case-insensitively, in its model, address, MAC or firmware; different words may match
    // different fields.
    void filterWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ips");
        const QStringList all{"192.168.1.10", "192.168.1.9", "10.0.0.5", "10.0.0.6", "172.16.0.1"};
        QTest::newRow("both words somewhere") << "192 qd9" << QStringList{"192.168.1.9"};
        QTest::newRow("word and model") << "192 camera" << QStringList{};
        QTest::newRow("model with a space needs both words")
            << "camera x1" << QStringList{"172.16.0.1"};
        QTest::newRow("case-insensitive") << "nv93" << QStringList{"10.0.0.5"};
        QTest::newRow("mac") << "00-04" << QStringList{"10.0.0.6"};
        QTest::newRow("firmware") << "0104" << QStringList{"192.168.1.10"};
        QTest::newRow("identification string is not searched") << "QXOR" << QStringList{};
        QTest::newRow("empty text keeps all") << "" << all;
        QTest::newRow("double space keeps an empty word") << "10.0  0.5" << QStringList{"10.0.0.5"};
    }

    // count() follows the visible rows, while rawCount() stays at the 5 source rows whatever the
    // filter.
    void filterWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, ips);
        m_chain->modelCtrl()->setFilter(text);
        QCOMPARE(viewColumn(*view(), CDeviceInfo::ipRole), ips);
        QCOMPARE(view()->count(), ips.size());
        QCOMPARE(view()->rawCount(), 5);
    }

    // Only "nvr" and "camera" narrow the list; the empty and unknown values show every row.
    void modelSet_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QStringList>("models");
        const QStringList all{"QD8182", "QD9000", "NV9311", "SW1008", "camera X1"};
        QTest::newRow("all") << "all" << all;
        QTest::newRow("initial empty value") << "" << all;
        QTest::newRow("unknown value") << "switches" << all;
        QTest::newRow("recorders") << "nvr" << QStringList{"NV9311"};
        QTest::newRow("cameras") << "camera" << QStringList{"QD8182", "QD9000", "camera X1"};
    }

    // countChanged is checked right after acceptModelSet, with no flush. It fires exactly once per
    // call, even for sets that leave all five rows visible.
    void modelSet()
    {
        QFETCH(QString, set);
        QFETCH(QStringList, models);
        QSignalSpy count(view(), &CDeviceSortFilterModel::countChanged);
        m_chain->modelCtrl()->acceptModelSet(set);
        QCOMPARE(viewColumn(*view(), CDeviceInfo::modelRole), models);
        QCOMPARE(count.count(), 1);
    }

    // Versions are compared piece by piece between dots, as numbers, with a missing piece counting
    // as zero. For example, "1" against a minimum of "1.0.1" reads as 1.0.0 < 1.0.1 and is
    // rejected. "1.10" passes a minimum of "1.2" because 10 > 2. An empty version fails a real
    // minimum but passes a minimum of "" or "0".
    void minimumVersion_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("equal") << "1.2"
                               << "1.2" << true;
        QTest::newRow("extra zero piece") << "1.2"
                                          << "1.2.0" << true;
        QTest::newRow("numeric, not text") << "1.2"
                                           << "1.10" << true;
        QTest::newRow("higher major") << "1.2"
                                      << "2.0" << true;
        QTest::newRow("lower minor") << "1.2"
                                     << "1.1.9" << false;
        QTest::newRow("missing piece is zero") << "1.2"
                                               << "1" << false;
        QTest::newRow("required zero piece") << "1.0"
                                             << "1" << true;
        QTest::newRow("required zeros") << "1.0.0"
                                        << "1" << true;
        QTest::newRow("required non-zero after end") << "1.0.1"
                                                     << "1" << false;
        QTest::newRow("no version at all") << "1.0"
                                           << "" << false;
        QTest::newRow("no minimum") << ""
                                    << "" << true;
        QTest::newRow("zero minimum on empty") << "0"
                                               << "" << true;
    }

    // Builds a bare list, version layer and view without the main chain. A change of the minimum
    // must announce both countChanged and numSelectedChanged once, before setMinimumVersion
    // returns, whether or not the row survives.
    void minimumVersion()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, version);
        QFETCH(bool, accepted);
        // The application version lives in an appended layer of its own.
        CDeviceListModel list;
        // The appended layer adds one stored role, zapkVerRole, with an empty string default, on
        // top of the list's rows.
        CAppendedDataModel versions("zapkVerRole", CDeviceInfo::zapkVerRole, QString());
        versions.setSourceModel(&list);
        CDeviceSortFilterModel sorted;
        sorted.setSourceModel(&versions);
        QAbstractItemModelTester tester(&sorted,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.PushFrontToList(devices({"10.0.0.1"}));
        // The version is written into the appended layer, which stores this role, and not into the
        // device record.
        QVERIFY(versions.setData(versions.index(0, 0), version, CDeviceInfo::zapkVerRole));
        QSignalSpy count(&sorted, &CDeviceSortFilterModel::countChanged);
        QSignalSpy selected(&sorted, &CDeviceSortFilterModel::numSelectedChanged);
        sorted.setMinimumVersion(minimum);
        QCOMPARE(sorted.rowCount(), accepted ? 1 : 0);
        QCOMPARE(count.count(), 1);
        QCOMPARE(selected.count(), 1);
    }

    // Well-formed addresses are compared piece by piece as numbers. Any pair involving an empty or
    // malformed address is compared as plain text.
    void sortByIp_data()
    {
        QTest::addColumn<QStringList>("ips");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("sorted");
        // Numerically 9 < 10 < 192, and 1.9 < 1.10, the opposite of text order for both pairs.
        QTest::newRow("numeric") << QStringList{"192.168.1.10", "192.168.1.9", "10.0.0.5",
                                                "9.255.255.255"}
                                 << int(Qt::AscendingOrder)
                                 << QStringList{"9.255.255.255", "10.0.0.5", "192.168.1.9",
                                                "192.168.1.10"};
        QTest::newRow("descending")
            << QStringList{"192.168.1.9", "192.168.1.10", "10.0.0.5"} << int(Qt::DescendingOrder)
            << QStringList{"192.168.1.10", "192.168.1.9", "10.0.0.5"};
        // "" sorts before any text. The two real addresses still compare numerically, so .9
        // precedes .10.
        QTest::newRow("empty ip compares as text")
            << QStringList{"192.168.1.10", "", "192.168.1.9"} << int(Qt::AscendingOrder)
            << QStringList{"", "192.168.1.9", "192.168.1.10"};
        QTest::newRow("malformed ip compares as text")
            << QStringList{"9.0.0.1", "10.0.0", "10.0.0.1"} << int(Qt::AscendingOrder)
            << QStringList{"10.0.0", "9.0.0.1", "10.0.0.1"};
    }

    // ResetList replaces the fleet with these addresses only. The sort role is chosen by name, and
    // modelSorted must fire exactly once per sortByRole.
    void sortByIp()
    {
        QFETCH(QStringList, ips);
        QFETCH(int, order);
        QFETCH(QStringList, sorted);
        m_chain->listModel()->ResetList(devices(ips));
        QSignalSpy sortedSpy(m_chain->modelCtrl(), &CModelCtrl::modelSorted);
        m_chain->modelCtrl()->sortByRole(QStringLiteral("ipRole"), order);
        QCOMPARE(sortedSpy.count(), 1);
        QCOMPARE(viewColumn(*view(), CDeviceInfo::ipRole), sorted);
    }

    void sortByOtherRoles_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("models");
        // The comparison is case-sensitive: the upper-case models sort first, and "camera X1" with
        // a lower-case initial comes last.
        QTest::newRow("model as text")
            << "modelRole" << QStringList{"NV9311", "QD8182", "QD9000", "SW1008", "camera X1"};
        // The MACs ascend in fleet order, so the view matches the source order.
        QTest::newRow("mac") << "macRole"
                             << QStringList{"QD8182", "QD9000", "NV9311", "SW1008", "camera X1"};
    }

    void sortByOtherRoles()
    {
        QFETCH(QString, role);
        QFETCH(QStringList, models);
        // Called without an order, so the expected lists are ascending.
        m_chain->modelCtrl()->sortByRole(role);
        QCOMPARE(viewColumn(*view(), CDeviceInfo::modelRole), models);
    }

    // A new sort role re-sorts by itself in the order the view had; whichever order is asked
    // for next, the view ends sorted by the last role in the last order.
    void sortSequences_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("models");
        const QStringList byModel{"NV9311", "QD8182", "QD9000", "SW1008", "camera X1"};
        const QStringList byModelDown{"camera X1", "SW1008", "QD9000", "QD8182", "NV9311"};
        QTest::newRow("another role, same order")
            << QStringList{"ipRole +", "modelRole +"} << byModel;
        QTest::newRow("another role, ascending after descending")
            << QStringList{"ipRole -", "modelRole +"} << byModel;
        QTest::newRow("another role, descending after ascending")
            << QStringList{"ipRole +", "modelRole -"} << byModelDown;
        QTest::newRow("another role, descending after descending")
            << QStringList{"ipRole -", "modelRole -"} << byModelDown;
        // Address order ascending is NV9311, SW1008, camera X1, QD9000, QD8182; flipping only the
        // order reverses it.
        QTest::newRow("same role, order flipped")
            << QStringList{"ipRole +", "ipRole -"}
            << QStringList{"QD8182", "QD9000", "camera X1", "SW1008", "NV9311"};
        QTest::newRow("same role and order again")
            << QStringList{"modelRole -", "modelRole -"} << byModelDown;
        QTest::newRow("same role and order after an address changed")
            << QStringList{"ipRole +", "edit 4 1.0.0.1", "ipRole +"}
            << QStringList{"QD8182", "NV9311", "SW1008", "camera X1", "QD9000"};
        // Ends in plain ascending address order, whatever sorts came before.
        QTest::newRow("back to the first role")
            << QStringList{"ipRole -", "modelRole +", "ipRole +"}
            << QStringList{"NV9311", "SW1008", "camera X1", "QD9000", "QD8182"};
    }

    // Each step is either "<role name> +" or "<role name> -" for a sort, or "edit <view row>
    // <address>". The final checks read the last step, which is always a sort, and require the
    // view to report its role and order.
    void sortSequences()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, models);
        for (const QString& step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            if (words.at(0) == QLatin1String("edit")) {
                QVERIFY(view()->setData(view()->index(words.at(1).toInt(), 0), words.at(2),
                                        CDeviceInfo::ipRole));
                continue;
            }
            m_chain->modelCtrl()->sortByRole(words.at(0), words.at(1) == QLatin1String("-")
                                                              ? Qt::DescendingOrder
                                                              : Qt::AscendingOrder);
        }
        QCOMPARE(viewColumn(*view(), CDeviceInfo::modelRole), models);
        QCOMPARE(view()->sortRole(), roleFromName(steps.last().split(QLatin1Char(' ')).at(0)));
        QCOMPARE(view()->sortOrder(), steps.last().endsWith(QLatin1Char('-')) ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder);
    }

    // Statuses sort as numbers: 2 < 30 < 104 < 108. As text, "104" would come before "2".
    void sortByStatusNumbers()
    {
        const int statuses[] = {104, 2, -1, 108, 30};
        for (int row = 0; row < 5; ++row)
            QVERIFY(view()->setData(view()->index(row, 0), statuses[row], CDeviceInfo::statusRole));
        view()->sortByRole(QStringLiteral("statusRole"));
        QCOMPARE(viewColumn(*view(), CDeviceInfo::statusRole),
                 (QStringList{"-1", "2", "30", "104", "108"}));
    }

    // A sort of an empty view changes nothing, not even the sort role.
    void sortOfEmptyView()
    {
        m_chain->listModel()->ResetList({});
        view()->sortByRole(QStringLiteral("ipRole"));
        // Qt::DisplayRole is QSortFilterProxyModel's initial sortRole, so this shows that
        // sortByRole left the role untouched.
        QCOMPARE(view()->sortRole(), int(Qt::DisplayRole));
    }

    // Re-filtering keeps the order of the last sort, and rows shown again take their sorted places.
    void filterKeepsSortOrder()
    {
        m_chain->modelCtrl()->sortByRole(QStringLiteral("ipRole"));
        m_chain->modelCtrl()->setFilter(QStringLiteral("192"));
        QCOMPARE(viewColumn(*view(), CDeviceInfo::ipRole),
                 (QStringList{"192.168.1.9", "192.168.1.10"}));
        // Clearing the filter brings back the three hidden rows at their address-sorted places,
        // not appended at the end.
        m_chain->modelCtrl()->setFilter(QString());
        QCOMPARE(
            viewColumn(*view(), CDeviceInfo::ipRole),
            (QStringList{"10.0.0.5", "10.0.0.6", "172.16.0.1", "192.168.1.9", "192.168.1.10"}));
    }

    void persistentIndexAcrossFilters()
    {
        // Unsorted, view row 2 is the third fleet row, 10.0.0.5.
        const QPersistentModelIndex kept(view()->index(2, 0));
        QCOMPARE(kept.data(CDeviceInfo::ipRole).toString(), QStringLiteral("10.0.0.5"));
        m_chain->modelCtrl()->setFilter(QStringLiteral("10.0"));
        QVERIFY(kept.isValid());
        QCOMPARE(kept.row(), 0);
        QCOMPARE(kept.data(CDeviceInfo::ipRole).toString(), QStringLiteral("10.0.0.5"));
        m_chain->modelCtrl()->setFilter(QStringLiteral("172"));
        QVERIFY(!kept.isValid());
    }

    // The view keeps its count of selected rows between changes; every kind of change that can
    // alter it must be seen. Rows 0 and 1 are selected and counted before each change.
    void numSelectedFollowsChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("selected");
        QTest::newRow("row selected") << "select 4" << 3;
        QTest::newRow("row deselected") << "deselect 0" << 1;
        // selectAll ends at 3, not 5: two of the fleet rows stay unselected.
        QTest::newRow("select all") << "all" << 3;
        QTest::newRow("clear") << "none" << 0;
        // A write straight into the selected layer by source row, bypassing the view, must still
        // reach the view's count.
        QTest::newRow("written in the layer below") << "below 4" << 3;
        // Only QD8182 stays visible, so only its selection counts.
        QTest::newRow("filter hides a selected row") << "filter QD8182" << 1;
        QTest::newRow("selected row removed from the list") << "remove 0" << 1;
        // fleet() makes new records, and the new rows start unselected.
        QTest::newRow("list replaced") << "reset" << 0;
        // Sorting moves rows but keeps both selections.
        QTest::newRow("sorted") << "sort" << 2;
    }

    // One-word changes leave row at -1, which they do not use. setValues returns how many rows it
    // changed, here 1.
    void numSelectedFollowsChanges()
    {
        QFETCH(QString, change);
        QFETCH(int, selected);
        selectViewRow(0);
        selectViewRow(1);
        QCOMPARE(view()->numSelected(), 2);
        const QStringList words = change.split(QLatin1Char(' '));
        const int row = words.size() > 1 ? words.at(1).toInt() : -1;
        CModelCtrl* ctrl = m_chain->modelCtrl();
        if (words.at(0) == "select")
            selectViewRow(row);
        else if (words.at(0) == "deselect")
            QVERIFY(view()->setData(view()->index(row, 0), false, CDeviceInfo::selectedRole));
        else if (words.at(0) == "all")
            ctrl->selectAll();
        else if (words.at(0) == "none")
            ctrl->setSelectionToAll(false);
        else if (words.at(0) == "below")
            QCOMPARE(m_chain->selectedModel()->setValues({row}, true), 1);
        else if (words.at(0) == "filter")
            ctrl->setFilter(words.at(1));
        else if (words.at(0) == "remove")
            QVERIFY(m_chain->listModel()->removeRows(row, 1));
        else if (words.at(0) == "reset")
            m_chain->listModel()->ResetList(fleet());
        else if (words.at(0) == "sort")
            ctrl->sortByRole(QStringLiteral("ipRole"));
        QCOMPARE(view()->numSelected(), selected);
    }

    // Views over this one read a row's values through the source row behind it, which the view
    // keeps between changes. A change of the list's rows that the filter hides entirely is not
    // announced by the view, yet renumbers the rows behind it.
    void valuesAfterHiddenChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << "none";
        QTest::newRow("hidden row pushed to the front") << "push front";
        QTest::newRow("hidden row before it removed") << "remove";
        QTest::newRow("empty rows inserted at the front") << "insert";
        QTest::newRow("list replaced") << "reset";
    }

    void valuesAfterHiddenChanges()
    {
        QFETCH(QString, change);
        // Only QD9000 stays visible; the selection is set on it so the test can see whether its
        // stored values follow it.
        m_chain->modelCtrl()->setFilter(QStringLiteral("QD9000"));
        selectViewRow(0);
        QCOMPARE(view()->valueAt(0, CDeviceInfo::ipRole).toString(), QStringLiteral("192.168.1.9"));
        CDeviceListModel* list = m_chain->listModel();
        if (change == "push front")
            list->PushFrontToList(devices({"10.9.9.9"}));
        else if (change == "remove")
            QVERIFY(list->removeRows(0, 1));
        else if (change == "insert")
            QVERIFY(list->insertRows(0, 2));
        else if (change == "reset")
            list->ResetList(fleet());
        // The view still shows just QD9000 after each hidden change.
        QCOMPARE(view()->rowCount(), 1);
        QCOMPARE(view()->valueAt(0, CDeviceInfo::ipRole).toString(), QStringLiteral("192.168.1.9"));
        // A reset brings new records, so the selection made on the old one is gone.
        QCOMPARE(view()->valueAt(0, CDeviceInfo::selectedRole).toBool(), change != "reset");
        // QD9000 starts at source row 1. A push to the front moves it to 2, removing row 0 moves
        // it to 0, and two inserted rows move it to 3. The reset fleet puts it back at 1.
        QCOMPARE(view()->sourceRowOf(0), change == "push front" ? 2
                                         : change == "remove"   ? 0
                                         : change == "insert"   ? 3
                                                                : 1);
        // valueAt past the last view row returns an invalid QVariant instead of reading a source
        // row.
        QVERIFY(!view()->valueAt(1, CDeviceInfo::ipRole).isValid());
    }

    // The view reads records and stored values through the chain below it as it found it; a
    // layer that changes its source resets the view, which must then read the new chain.
    void layerChangingItsSource()
    {
        CDeviceListModel first;
        CDeviceListModel second;
        first.ResetList(devices({"10.0.0.1"}));
        second.ResetList(devices({"10.0.0.2", "10.0.0.3"}));
        CAppendedDataModel layer("statusRole", CDeviceInfo::statusRole, -1);
        layer.setSourceModel(&first);
        CDeviceSortFilterModel sorted;
        sorted.setSourceModel(&layer);
        // The filter is set so that the later filter change makes the view read through the new
        // chain.
        sorted.setFilterWords(QStringLiteral("10.0.0"));
        QCOMPARE(sorted.valueAt(0, CDeviceInfo::ipRole).toString(), QStringLiteral("10.0.0.1"));
        layer.setSourceModel(&second);
        sorted.setFilterWords(QStringLiteral("10.0.0.2"));
        QCOMPARE(sorted.rowCount(), 1);
        QCOMPARE(sorted.valueAt(0, CDeviceInfo::ipRole).toString(), QStringLiteral("10.0.0.2"));
    }

    // Selecting many rows is announced once, after the change, not once per row.
    void selectionNoticeIsCoalesced()
    {
        QSignalSpy selectedChanged(view(), &CDeviceSortFilterModel::numSelectedChanged);
        m_chain->modelCtrl()->selectAll();
        // Nothing arrives while selectAll runs; the single notice is delivered only by the flush.
        QCOMPARE(selectedChanged.count(), 0);
        flushQueued();
        QCOMPARE(selectedChanged.count(), 1);
        QCOMPARE(view()->numSelected(), 3);
    }

    // A source that is not a stack of appended layers over a device list is read through data().
    void genericSource()
    {
        // Model texts are "QD" plus the last two characters of the address: "QD10", "QD.9", "QD"
        // and "QD00".
        QStandardItemModel source;
        const char* const ips[] = {"10.0.0.10", "10.0.0.9", "", "10.0.0.100"};
        for (const char* ip : ips) {
            auto* item = new QStandardItem;
            item->setData(QString::fromLatin1(ip), CDeviceInfo::ipRole);
            item->setData(QStringLiteral("QD") + QString::fromLatin1(ip).right(2),
                          CDeviceInfo::modelRole);
            source.appendRow(item);
        }
        CDeviceSortFilterModel sorted;
        sorted.setSourceModel(&source);
        QAbstractItemModelTester tester(&sorted,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The empty address compares as text and goes first; the rest sort numerically, so 9 < 10
        // < 100.
        sorted.sortByRole(QStringLiteral("ipRole"));
        QCOMPARE(viewColumn(sorted, CDeviceInfo::ipRole),
                 (QStringList{"", "10.0.0.9", "10.0.0.10", "10.0.0.100"}));
        sorted.setFilterWords(QStringLiteral("qd 10.0.0.1"));
        QCOMPARE(viewColumn(sorted, CDeviceInfo::ipRole), (QStringList{"10.0.0.10", "10.0.0.100"}));
    }

    // One write of a role to many view rows lands where setData row by row would put it, and
    // is announced once per run of adjacent source rows by the model that stores it. The view is
    // sorted by address: 10.0.0.5 (source row 2), 10.0.0.6 (3, a switch: never selectable),
    // 172.16.0.1 (4), 192.168.1.9 (1), 192.168.1.10 (0).
    void valuesToManyRows_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVector<int>>("rows");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QStringList>("column");
        QTest::addColumn<int>("announced");

        // View rows 0, 1 and 3 are source rows 2, 3 and 1, which form one adjacent run, so the
        // list announces one change.
        QTest::newRow("a record's field, one run below")
            << int(CDeviceInfo::usernameRole) << QVariant("admin") << QVector<int>{0, 1, 3}
            << "list" << QStringList{"admin", "admin", "", "admin", ""} << 1;
        // View rows 4 and 0 are source rows 0 and 2. They are not adjacent, so the status layer
        // announces two changes.
        QTest::newRow("a stored role, two runs below")
            << int(CDeviceInfo::statusRole) << QVariant(104) << QVector<int>{4, 0} << "status"
            << QStringList{"104", "-1", "-1", "-1", "104"} << 2;
        // View row 1 is the switch at source row 3, and the selectable layer between refuses it.
        // Only view row 2 (source row 4) changes, so one run is announced.
        QTest::newRow("a row a layer between refuses")
            << int(CDeviceInfo::selectedRole) << QVariant(true) << QVector<int>{1, 2} << "selected"
            << QStringList{"false", "false", "true", "false", "false"} << 1;
        // Rows 7 and -1 are outside the view and are skipped; view row 4 is source row 0. The call
        // still reports success.
        QTest::newRow("rows outside the view")
            << int(CDeviceInfo::passwordRole) << QVariant("pw") << QVector<int>{7, -1, 4} << "list"
            << QStringList{"", "", "", "", "pw"} << 1;
    }

    void valuesToManyRows()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(QVector<int>, rows);
        QFETCH(QString, store);
        QFETCH(QStringList, column);
        QFETCH(int, announced);

        // Sorting first makes view rows differ from source rows, so the test checks that the rows
        // are mapped back.
        view()->sortByRole(QStringLiteral("ipRole"));
        const QHash<QString, QAbstractItemModel*> stores{{"list", m_chain->listModel()},
                                                         {"status", m_chain->statusModel()},
                                                         {"selected", m_chain->selectedModel()}};
        // The spy watches the model that stores the role, so it counts the runs of source rows it
        // was asked to write.
        QSignalSpy changed(stores.value(store), &QAbstractItemModel::dataChanged);
        QVERIFY(view()->setValueAtRows(rows, role, value));
        QCOMPARE(viewColumn(*view(), role), column);
        QCOMPARE(changed.count(), announced);
    }

    // Without appended layers over a device list, setValueAtRows refuses, and nothing is written
    // through data roles either.
    void valuesToManyRowsNeedLayers()
    {
        QStandardItemModel source;
        source.appendRow(new QStandardItem);
        CDeviceSortFilterModel view;
        view.setSourceModel(&source);
        QVERIFY(!view.setValueAtRows({0}, CDeviceInfo::usernameRole, QStringLiteral("admin")));
        QCOMPARE(view.index(0, 0).data(CDeviceInfo::usernameRole), QVariant());
    }

    void numSelectedCountsVisibleRows()
    {
        QSignalSpy selectedChanged(view(), &CDeviceSortFilterModel::numSelectedChanged);
        selectViewRow(0);
        selectViewRow(1);
        QCOMPARE(view()->numSelected(), 2);
        // The notification is queued: it arrives after the change has finished.
        QCOMPARE(selectedChanged.count(), 0);
        // QTRY_VERIFY runs the event loop until the queued notice arrives or QtTest's default
        // timeout ends.
        QTRY_VERIFY(selectedChanged.count() >= 1);

        m_chain->modelCtrl()->setFilter(QStringLiteral("192.168.1.9"));
        QCOMPARE(view()->numSelected(), 1);
        m_chain->modelCtrl()->setFilter(QString());
        QCOMPARE(view()->numSelected(), 2);
    }

    void onlySelected()
    {
        selectViewRow(1);
        selectViewRow(4);
        m_chain->modelCtrl()->acceptOnlySelected(true);
        QCOMPARE(viewColumn(*view(), CDeviceInfo::ipRole),
                 (QStringList{"192.168.1.9", "172.16.0.1"}));
        // Deselecting does not re-filter by itself; the next refresh does.
        QVERIFY(view()->setData(view()->index(0, 0), false, CDeviceInfo::selectedRole));
        // The deselected row stays visible until refresh, and count() still says 2.
        QCOMPARE(view()->count(), 2);
        view()->refresh();
        QCOMPARE(viewColumn(*view(), CDeviceInfo::ipRole), QStringList{"172.16.0.1"});
        m_chain->modelCtrl()->acceptOnlySelected(false);
        QCOMPARE(view()->count(), 5);
    }

    // Rows present before a layer was attached have no selected value; they count as selected
    // for the only-selected filter.
    void onlySelectedWithoutStoredValue()
    {
        CDeviceListModel list;
        list.ResetList(devices({"10.0.0.1", "10.0.0.2"}));
        CAppendedDataModel selected("selectedRole", CDeviceInfo::selectedRole, false);
        selected.setSourceModel(&list);
        CDeviceSortFilterModel sorted;
        sorted.setSourceModel(&selected);
        list.PushBackRemoveExist(devices({"10.0.0.3"}));
        sorted.setOnlySelected(true);
        QCOMPARE(viewColumn(sorted, CDeviceInfo::ipRole), (QStringList{"10.0.0.1", "10.0.0.2"}));
    }

    void countSignalsAreQueued()
    {
        QSignalSpy count(view(), &CDeviceSortFilterModel::countChanged);
        QSignalSpy raw(view(), &CDeviceSortFilterModel::rawCountChanged);
        QSignalSpy selected(view(), &CDeviceSortFilterModel::numSelectedChanged);
        m_chain->listModel()->PushFrontToList(devices({"10.9.9.9"}));
        // The notices are queued, so none has arrived when the push returns.
        QCOMPARE(raw.count(), 0);
        QTRY_COMPARE(raw.count(), 1);
        // By the time the raw count arrives, countChanged and numSelectedChanged have each fired
        // once too.
        QCOMPARE(count.count(), 1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(view()->rawCount(), 6);
        QCOMPARE(view()->count(), 6);
        // Removing two rows, the pushed one and QD8182, leaves 4 of 6.
        m_chain->listModel()->removeRows(0, 2);
        QTRY_COMPARE(raw.count(), 2);
        QCOMPARE(view()->count(), 4);
        // A change of any other role says nothing about the selection.
        view()->setData(view()->index(0, 0), "x", CDeviceInfo::modelRole);
        flushQueued();
        // After the flush, numSelectedChanged is still at the 2 notices of the earlier list
        // changes.
        QCOMPARE(selected.count(), 2);
    }

    void newRowsAreFilteredToo()
    {
        // Only QD8182 and QD9000 match "QD"; the camera's "QX1" is in the field that is not
        // searched.
        m_chain->modelCtrl()->setFilter(QStringLiteral("QD"));
        QCOMPARE(view()->count(), 2);
        auto camera = device("10.1.1.1");
        camera->model = QStringLiteral("QD1");
        // Only the added QD1 matches, so count goes from 2 to 3 while the raw count goes from 5 to
        // 7.
        m_chain->listModel()->PushBackRemoveExist({camera, device("10.1.1.2")});
        QCOMPARE(view()->count(), 3);
        QCOMPARE(view()->rawCount(), 7);
    }

    // Two rows [first, second]: the sort swaps them exactly when second sorts before first.
    void statusMapSort_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("codes under the key") << QVariant(QVariantMap{{"firmware", 5}})
                                             << QVariant(QVariantMap{{"firmware", 1}}) << true;
        QTest::newRow("already in order")
            << QVariant(QVariantMap{{"firmware", 1}, {"restart", 9}})
            << QVariant(QVariantMap{{"firmware", 5}, {"restart", 0}}) << false;
        // "10" and "9" are compared as numbers, so 9 sorts first and the rows swap.
        QTest::newRow("codes compare as numbers")
            << QVariant(QVariantMap{{"firmware", "10"}}) << QVariant(QVariantMap{{"firmware", "9"}})
            << true;
        // A row without the key is never less than the other, in either direction, so neither of
        // these two pairs swaps.
        QTest::newRow("second without the key never less")
            << QVariant(QVariantMap{{"firmware", 5}}) << QVariant(QVariantMap{{"restart", 1}})
            << false;
        QTest::newRow("first without the key") << QVariant(QVariantMap{{"restart", 1}})
                                               << QVariant(QVariantMap{{"firmware", 0}}) << false;
        // Plain values that are not maps fall back to the ordinary comparison: 1 < 5 swaps them.
        QTest::newRow("plain codes use the base comparison") << QVariant(5) << QVariant(1) << true;
    }

    void statusMapSort()
    {
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(bool, swapped);
        CDeviceListModel list;
        CAppendedDataModel status("statusRole", CDeviceInfo::statusRole, QVariantMap());
        status.setSourceModel(&list);
        CStatusMapSortModel sorted;
        sorted.setSourceModel(&status);
        QAbstractItemModelTester tester(&sorted,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy keyChanged(&sorted, &CStatusMapSortModel::statusKeyChanged);
        sorted.setStatusKey(QStringLiteral("firmware"));
        // Setting the same key again emits nothing, so keyChanged counts 1.
        sorted.setStatusKey(QStringLiteral("firmware"));
        QCOMPARE(keyChanged.count(), 1);

        // The rows are loaded after the key is set, and the status layer gives them empty maps
        // until the writes below.
        list.ResetList(devices({"10.0.0.1", "10.0.0.2"}));
        QVERIFY(status.setData(status.index(0, 0), first, CDeviceInfo::statusRole));
        QVERIFY(status.setData(status.index(1, 0), second, CDeviceInfo::statusRole));
        sorted.sortByRole(QStringLiteral("statusRole"));
        const QStringList expected =
            swapped ? QStringList{"10.0.0.2", "10.0.0.1"} : QStringList{"10.0.0.1", "10.0.0.2"};
        QCOMPARE(viewColumn(sorted, CDeviceInfo::ipRole), expected);
    }

    // Setting the key neither re-sorts nor re-filters.
    void statusKeyChangeKeepsOrder()
    {
        CDeviceListModel list;
        CAppendedDataModel status("statusRole", CDeviceInfo::statusRole, QVariantMap());
        status.setSourceModel(&list);
        CStatusMapSortModel sorted;
        sorted.setSourceModel(&status);
        sorted.setStatusKey(QStringLiteral("a"));
        list.ResetList(devices({"10.0.0.1", "10.0.0.2"}));
        status.setData(status.index(0, 0), QVariantMap{{"a", 2}, {"b", 1}},
                       CDeviceInfo::statusRole);
        status.setData(status.index(1, 0), QVariantMap{{"a", 1}, {"b", 2}},
                       CDeviceInfo::statusRole);
        sorted.sortByRole(QStringLiteral("statusRole"));
        QCOMPARE(viewColumn(sorted, CDeviceInfo::ipRole), (QStringList{"10.0.0.2", "10.0.0.1"}));
        sorted.setStatusKey(QStringLiteral("b"));
        QCOMPARE(viewColumn(sorted, CDeviceInfo::ipRole), (QStringList{"10.0.0.2", "10.0.0.1"}));
    }

    void statusMapFilter_data()
    {
        QTest::addColumn<QList<int>>("accepted");
        QTest::addColumn<bool>("any");
        QTest::addColumn<QStringList>("models");
        // Row b has 401 and row d has the string "404", which matches 404 as a number. Row c holds
        // 401 only under another key, and row e holds a plain 401 that is not a map, so neither is
        // accepted.
        QTest::newRow("accepted codes") << QList<int>{401, 404} << false << QStringList{"b", "d"};
        // Any row whose map has the key passes, whatever the code is: a, b and d.
        QTest::newRow("any code under the key")
            << QList<int>{} << true << QStringList{"a", "b", "d"};
        QTest::newRow("nothing accepted") << QList<int>{} << false << QStringList{};
    }

    void statusMapFilter()
    {
        QFETCH(QList<int>, accepted);
        QFETCH(bool, any);
        QFETCH(QStringList, models);
        CDeviceListModel list;
        CAppendedDataModel selected("selectedRole", CDeviceInfo::selectedRole, false);
        CAppendedDataModel status("statusRole", CDeviceInfo::statusRole, QVariantMap());
        selected.setSourceModel(&list);
        status.setSourceModel(&selected);
        CStatusMapFilterModel failed;
        failed.setSourceModel(&status);
        QAbstractItemModelTester tester(&failed,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        failed.setStatusKey(QStringLiteral("firmware"));
        // Word and selection filters of the base view must not apply here.
        failed.setFilterWords(QStringLiteral("no-such-word"));
        failed.setOnlySelected(true);
        std::deque<std::shared_ptr<CDeviceInfo>> rows;
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            auto d = device("10.0.0.1");
            d->model = QString::fromLatin1(name);
            rows.push_back(d);
        }
        list.ResetList(rows);
        const QVariant values[] = {QVariantMap{{"firmware", 403}}, QVariantMap{{"firmware", 401}},
                                   QVariantMap{{"restart", 401}}, QVariantMap{{"firmware", "404"}},
                                   QVariant(401)};
        for (int row = 0; row < 5; ++row)
            status.setData(status.index(row, 0), values[row], CDeviceInfo::statusRole);
        // These settings are followed by refresh, which filters with them and announces the count
        // exactly once.
        failed.setAcceptedStatuses(accepted);
        failed.setAcceptAny(any);
        QSignalSpy count(&failed, &CDeviceSortFilterModel::countChanged);
        failed.refresh();
        QCOMPARE(count.count(), 1);
        QCOMPARE(viewColumn(failed, CDeviceInfo::modelRole), models);
    }

    void unauthorizedSubset()
    {
        CUnauthorizedFilterModel* unauthorized = m_chain->unauthorizedFilterModel();
        QSignalSpy count(unauthorized, &CUnauthorizedFilterModel::countChanged);
        // The subset starts empty with no rows selected; each selection adds a row and one
        // countChanged.
        QCOMPARE(unauthorized->count(), 0);
        selectViewRow(0);
        selectViewRow(1);
        QCOMPARE(unauthorized->count(), 2);
        QCOMPARE(count.count(), 2);
        QVERIFY(view()->setData(view()->index(0, 0), 104, CDeviceInfo::statusRole));
        QCOMPARE(viewColumn(*unauthorized, CDeviceInfo::ipRole), QStringList{"192.168.1.9"});
        QVERIFY(view()->setData(view()->index(1, 0), 3, CDeviceInfo::statusRole));
        QCOMPARE(unauthorized->count(), 1);
        QCOMPARE(count.count(), 3);
        // Other roles do not re-filter; resetFilter announces only a change.
        unauthorized->resetFilter();
        QCOMPARE(count.count(), 3);
    }

    void needPasswordSubset()
    {
        CNeedPasswordFilterModel* needPassword = m_chain->needPasswordFilterModel();
        QSignalSpy count(needPassword, &CNeedPasswordFilterModel::countChanged);
        QVERIFY(view()->setData(view()->index(2, 0), 108, CDeviceInfo::statusRole));
        QVERIFY(view()->setData(view()->index(4, 0), 108, CDeviceInfo::statusRole));
        QCOMPARE(viewColumn(*needPassword, CDeviceInfo::ipRole),
                 (QStringList{"10.0.0.5", "172.16.0.1"}));
        QCOMPARE(count.count(), 2);
        // Selection does not matter here.
        selectViewRow(0);
        QCOMPARE(needPassword->count(), 2);
        QVERIFY(view()->setData(view()->index(2, 0), 104, CDeviceInfo::statusRole));
        QCOMPARE(needPassword->count(), 1);
    }

    // The subsets follow their source view: rows the view hides leave the subsets too.
    void subsetsFollowTheView()
    {
        QVERIFY(view()->setData(view()->index(0, 0), 108, CDeviceInfo::statusRole));
        QCOMPARE(m_chain->needPasswordFilterModel()->count(), 1);
        QSignalSpy count(m_chain->needPasswordFilterModel(),
                         &CNeedPasswordFilterModel::countChanged);
        m_chain->modelCtrl()->setFilter(QStringLiteral("172.16"));
        QCOMPARE(m_chain->needPasswordFilterModel()->count(), 0);
        QTRY_VERIFY(count.count() >= 1);
        // A status change inside the filtered view brings the count back to the value announced
        // before the filter hid the first row; it must still be announced.
        flushQueued();
        // After the flush, only notices from the next change are counted.
        count.clear();
        // Now view row 0 is 172.16.0.1. Marking it brings the count back to 1, the same value
        // announced before the filter, and this must still produce one notice.
        QVERIFY(view()->setData(view()->index(0, 0), 108, CDeviceInfo::statusRole));
        QCOMPARE(m_chain->needPasswordFilterModel()->count(), 1);
        QCOMPARE(count.count(), 1);
    }
};

// Builds the application object and runs the private slots in order, with init and cleanup around
// each test.
QTEST_MAIN(TestDeviceSortFilter)
#include "tst_devicesortfilter.moc"
