// Selection, sorting and filtering through the model controller, as QML drives them, and the
// operations other subsystems use to read the selection.
#include "CDeviceListModel.h"
#include "CDeviceSortFilterModel.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CSelectableRoleModel.h"
#include "CSimpleModel.h"
#include "CUnauthorizedFilterModel.h"
#include "DeviceTestUtil.h"

#include <QAbstractItemModelTester>
#include <QIdentityProxyModel>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace devicetest;

namespace {

// Twelve devices whose addresses are out of order, so sorting moves them about; rows 3 and 8 are
// recorders and row 5 a switch. Row i has the address 10.0.(i % 2).(50 - 3 * i).
std::deque<std::shared_ptr<CDeviceInfo>> mixedFleet()
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    for (int i = 0; i < 12; ++i) {
        auto d = device(QStringLiteral("10.0.%1.%2").arg(i % 2).arg(50 - 3 * i));
        d->model = i == 3 || i == 8 ? QStringLiteral("NV9311")
                   : i == 5         ? QStringLiteral("SW1008")
                                    : QStringLiteral("QD8182");
        // firmwareInfo begins with the model string, so firmwareInfo carries the same distinction
        // between recorder, switch and the rest.
        d->firmwareInfo = d->model + QStringLiteral("-QXOR-1.0");
        list.push_back(d);
    }
    return list;
}

// The same kind of chain as the main page's, except that a plain identity layer sits between the
// selection and the selectable layer: the controller cannot look through it and writes the
// selection row by row, the way every write went before batch writes existed.
struct RowByRowChain
{
    // The members are declared bottom-up, so each layer is constructed before the layers above it
    // and destroyed after them.
    CDeviceListModel list;
    CAppendedDataModel selected{"selectedRole", CDeviceInfo::selectedRole, false};
    // Because the controller cannot see past this layer, it must reach the selection through the
    // view one row at a time.
    QIdentityProxyModel opaque;
    CSelectableRoleModel selectable;
    CDeviceSortFilterModel view;
    // ctrl takes the view's address during member initialization, before the constructor body has
    // linked the layers; view already exists here because it is declared earlier.
    CModelCtrl ctrl{&view};

    RowByRowChain()
    {
        // The links run from the list upwards, one source per layer, matching the declaration
        // order.
        selected.setSourceModel(&list);
        opaque.setSourceModel(&selected);
        selectable.setSourceModel(&opaque);
        view.setSourceModel(&selectable);
    }
};

// Runs "verb [argument]" steps on a controller and returns the last step's result.
bool runSteps(CModelCtrl* ctrl, CSelectableRoleModel* selectable, CDeviceSortFilterModel* view,
              const QStringList& steps)
{
    // Only the selection verbs assign result. Filter, sort and recorder steps leave it as it was,
    // so a step list with no selection verb returns false.
    bool result = false;
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString verb = words.first();
        // With no second word, the row is -1. QString::toInt also parses "-1", so "toggle -1"
        // reaches the controller as a negative row.
        const int row = words.size() > 1 ? words.at(1).toInt() : -1;
        // "all" calls selectAll(), while "everything" and "none" call setSelectionToAll with true
        // or false. The expected results for the two paths are kept apart in the data below.
        if (verb == QLatin1String("select"))
            result = ctrl->select(row);
        else if (verb == QLatin1String("shift"))
            result = ctrl->shiftSelect(row);
        else if (verb == QLatin1String("toggle"))
            result = ctrl->toggleSelection(row);
        else if (verb == QLatin1String("ctrl"))
            result = ctrl->ctrlSelect(row);
        else if (verb == QLatin1String("all"))
            result = ctrl->selectAll();
        else if (verb == QLatin1String("none"))
            result = ctrl->setSelectionToAll(false);
        else if (verb == QLatin1String("everything"))
            result = ctrl->setSelectionToAll(true);
        else if (verb == QLatin1String("filter"))
            ctrl->setFilter(words.mid(1).join(QLatin1Char(' ')));
        else if (verb == QLatin1String("viewfilter"))
            view->setFilterWords(words.mid(1).join(QLatin1Char(' ')));
        else if (verb == QLatin1String("sort"))
            ctrl->sortByRole(QStringLiteral("ipRole"), Qt::AscendingOrder);
        else if (verb == QLatin1String("sortdesc"))
            ctrl->sortByRole(QStringLiteral("ipRole"), Qt::DescendingOrder);
        else if (verb == QLatin1String("nvr"))
            selectable->setNVRSelectable(true);
        else if (verb == QLatin1String("nvroff"))
            selectable->setNVRSelectable(false);
        else
            qFatal("unknown step %s", qPrintable(step));
    }
    return result;
}

// The addresses of every selected device, hidden ones included, read from the bottom list's
// selection layer.
QStringList selectedAddresses(const CAppendedDataModel& selected)
{
    // The rows are read below any sorting or filtering, in list order. Two chains sorted or
    // filtered differently therefore still give comparable lists, and rows hidden by a filter
    // still count.
    QStringList out;
    for (int row = 0; row < selected.rowCount(); ++row) {
        const QModelIndex idx = selected.index(row, 0);
        if (idx.data(CDeviceInfo::selectedRole).toBool())
            out << idx.data(CDeviceInfo::ipRole).toString();
    }
    return out;
}

// selectedRole of every view row.
QVector<bool> viewSelection(const QAbstractItemModel& view)
{
    // Entries are indexed by view row, the same numbering the view's dataChanged signals use.
    QVector<bool> out;
    for (int row = 0; row < view.rowCount(); ++row)
        out << view.index(row, 0).data(CDeviceInfo::selectedRole).toBool();
    return out;
}

} // namespace

// Each test slot gets a fresh main chain from init(), holding the eight devices from fill(). Tests
// that need the twelve-device fleet replace the list at their start.
class TestModelCtrl : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainDeviceChain> m_chain;
    // The tester watches the main chain's view for the whole test and reports any broken model
    // contract as a QtTest failure.
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    CModelCtrl* ctrl() const { return m_chain->modelCtrl(); }

    // Eight devices; rows 6 and 7 are a recorder and a switch.
    void fill()
    {
        // The controller has no sort or filter yet, so view row i holds address 10.0.0.i. The
        // expected rows in selection_data rely on this, with recorder row 6 and switch row 7.
        std::deque<std::shared_ptr<CDeviceInfo>> list;
        for (int i = 0; i < 8; ++i) {
            auto d = device(QStringLiteral("10.0.0.%1").arg(i));
            d->firmwareInfo = i == 6   ? QStringLiteral("NV9311-QXOR-2.1")
                              : i == 7 ? QStringLiteral("SW1008-QXOR-1.2")
                                       : QStringLiteral("QD8182-QXOR-0104a");
            list.push_back(d);
        }
        m_chain->listModel()->PushBackRemoveExist(list);
    }

    // The steps run against the main chain's controller, selectable layer and view.
    bool run(const QStringList& steps)
    {
        return runSteps(ctrl(), m_chain->selectableModel(), m_chain->sortFilterModel(), steps);
    }

private slots:
    void initTestCase() { registerDeviceMetaTypes(); }

    void init()
    {
        // The tester is attached before fill(), so the insertion of the eight devices is also
        // checked.
        m_chain = std::make_unique<CMainDeviceChain>();
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_chain->sortFilterModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill();
    }

    void cleanup()
    {
        // The tester is released first, while the view it was created over still exists.
        m_tester.reset();
        m_chain.reset();
    }

    void selection_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("anchor");
        // Each row lists the steps, the result of the last selection step, the view rows selected
        // afterwards and the anchor that shift-selection starts from.
        QTest::newRow("select one") << QStringList{"select 2"} << true << QList<int>{2} << 2;
        QTest::newRow("select the only selected row deselects it")
            << QStringList{"select 2", "select 2"} << true << QList<int>{} << 2;
        QTest::newRow("select another row moves the selection")
            << QStringList{"select 2", "select 4"} << true << QList<int>{4} << 4;
        QTest::newRow("select among several keeps only it")
            << QStringList{"toggle 1", "toggle 2", "select 2"} << true << QList<int>{2} << 2;
        QTest::newRow("shift after select")
            << QStringList{"select 2", "shift 5"} << true << QList<int>{2, 3, 4, 5} << 2;
        QTest::newRow("shift backwards")
            << QStringList{"select 5", "shift 2"} << true << QList<int>{2, 3, 4, 5} << 5;
        // selectAll leaves the anchor at 0, so the shift range is 0 to 5. This is the same as
        // selecting all six selectable rows.
        QTest::newRow("shift after select all starts at 0")
            << QStringList{"all", "shift 5"} << true << QList<int>{0, 1, 2, 3, 4, 5} << 0;
        // The second toggle moves the anchor to 4, so "shift 3" replaces both earlier rows with
        // the range 3 to 4.
        QTest::newRow("shift replaces earlier selection")
            << QStringList{"toggle 0", "toggle 4", "shift 3"} << true << QList<int>{3, 4} << 4;
        QTest::newRow("toggle twice")
            << QStringList{"toggle 3", "toggle 3"} << true << QList<int>{} << 3;
        QTest::newRow("ctrl adds")
            << QStringList{"select 1", "ctrl 3"} << true << QList<int>{1, 3} << 3;
        QTest::newRow("select all skips recorder and switch")
            << QStringList{"all"} << true << QList<int>{0, 1, 2, 3, 4, 5} << 0;
        // Even with recorders allowed, setting every row leaves out row 7, the switch.
        QTest::newRow("recorder selectable once allowed")
            << QStringList{"nvr", "everything"} << true << QList<int>{0, 1, 2, 3, 4, 5, 6} << 0;
        // The refused toggle returns false, yet the anchor still moves to row 6.
        QTest::newRow("recorder refused") << QStringList{"toggle 6"} << false << QList<int>{} << 6;
        QTest::newRow("switch refused even with recorders")
            << QStringList{"nvr", "select 7"} << false << QList<int>{} << 7;
        QTest::newRow("deselect all") << QStringList{"all", "none"} << true << QList<int>{} << 0;
        // A recorder selected while recorders were allowed can be cleared once they are not.
        QTest::newRow("recorder cleared after recorders are refused")
            << QStringList{"nvr", "everything", "nvroff", "none"} << true << QList<int>{} << 0;
        QTest::newRow("recorder toggled off after recorders are refused")
            << QStringList{"nvr", "toggle 6", "nvroff", "toggle 6"} << true << QList<int>{} << 6;
        QTest::newRow("recorder dropped by select after recorders are refused")
            << QStringList{"nvr", "everything", "nvroff", "select 2"} << true << QList<int>{2} << 2;
        // Row 8 lies past the eight-row view, so the call fails and leaves both the selection and
        // the anchor alone.
        QTest::newRow("row outside the view")
            << QStringList{"select 1", "select 8"} << false << QList<int>{1} << 1;
        QTest::newRow("negative row")
            << QStringList{"select 1", "toggle -1"} << false << QList<int>{1} << 1;
        QTest::newRow("shift outside the view")
            << QStringList{"select 1", "shift 9"} << false << QList<int>{1} << 1;
        // Every address starts with 10.0.0, so the filter hides nothing. Changing the filter still
        // resets the anchor to 0, and the shift replaces row 3 with rows 0 and 1.
        QTest::newRow("filter resets the anchor")
            << QStringList{"select 3", "filter 10.0.0", "shift 1"} << true << QList<int>{0, 1} << 0;
        QTest::newRow("select all touches visible rows only")
            << QStringList{"filter 10.0.0.1", "all", "filter "} << true << QList<int>{1} << 0;
        // Filtering the view directly bypasses the controller, so the anchor stays at 5 in a
        // one-row view. The shift still succeeds and selects only the row that exists.
        QTest::newRow("anchor past a shrunken view")
            << QStringList{"select 5", "viewfilter 10.0.0.1", "shift 0"} << true << QList<int>{0}
            << 5;
    }

    void selection()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, result);
        QFETCH(QList<int>, selected);
        QFETCH(int, anchor);
        // The controller is compared on result, selected view rows and anchor after the last step.
        QCOMPARE(run(steps), result);
        QCOMPARE(ctrl()->selectedRows(), selected);
        QCOMPARE(ctrl()->anchor(), anchor);
    }

    void selectionSignals_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("emitted");
        QTest::newRow("select") << "select 1" << 1;
        // A toggle on the recorder returns false but still emits selectionChanged once.
        QTest::newRow("refused write still announced") << "toggle 6" << 1;
        // A row outside the view emits nothing, and so does changing the filter.
        QTest::newRow("outside the view") << "select 20" << 0;
        QTest::newRow("select all") << "all" << 1;
        QTest::newRow("filter") << "filter 10" << 0;
    }

    void selectionSignals()
    {
        QFETCH(QString, step);
        QFETCH(int, emitted);
        // The spy is attached after init(), so only the signals of this one step are counted.
        QSignalSpy spy(ctrl(), &CModelCtrl::selectionChanged);
        run({step});
        QCOMPARE(spy.count(), emitted);
    }

    // Selection steps on the main page's chain, which writes the selection in batches, and on a
    // chain the controller cannot look through, which writes it row by row: both must end with
    // the same rows selected (hidden ones included), the same anchor and the same result.
    void batchMatchesRowByRow_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("select all, sorted") << QStringList{"sort", "all"};
        QTest::newRow("select all, filtered and sorted")
            << QStringList{"sortdesc", "filter 10.0.1", "all"};
        QTest::newRow("clear all, sorted") << QStringList{"sortdesc", "all", "none"};
        QTest::newRow("select everything with recorders")
            << QStringList{"nvr", "sort", "everything"};
        QTest::newRow("clearing keeps hidden rows")
            << QStringList{"all", "filter 10.0.1", "none", "filter "};
        QTest::newRow("select after select all") << QStringList{"sort", "all", "select 4"};
        QTest::newRow("select among several")
            << QStringList{"sortdesc", "toggle 2", "toggle 5", "select 5"};
        QTest::newRow("select a recorder is refused but clears")
            << QStringList{"sort", "all", "select 9"};
        QTest::newRow("shift forwards") << QStringList{"sort", "select 3", "shift 7"};
        QTest::newRow("shift backwards") << QStringList{"sortdesc", "select 10", "shift 1"};
        QTest::newRow("shift over a filtered view")
            << QStringList{"sort", "filter 10.0.0", "select 1", "shift 4"};
        QTest::newRow("shift replaces a selection")
            << QStringList{"sort", "toggle 0", "toggle 11", "select 6", "shift 8"};
        QTest::newRow("recorder selected while allowed is cleared once refused")
            << QStringList{"nvr", "sort", "everything", "nvroff", "none"};
    }

    void batchMatchesRowByRow()
    {
        QFETCH(QStringList, steps);
        // The main chain gets the twelve-device fleet. The reference chain gets a fresh fleet of
        // its own, so the two never share records.
        m_chain->listModel()->ResetList(mixedFleet());
        RowByRowChain reference;
        QAbstractItemModelTester tester(&reference.view,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        reference.list.ResetList(mixedFleet());

        QSignalSpy batchSignals(ctrl(), &CModelCtrl::selectionChanged);
        QSignalSpy referenceSignals(&reference.ctrl, &CModelCtrl::selectionChanged);
        const bool result = run(steps);
        // The main chain runs first and the reference second. Because the chains are independent,
        // the order does not affect either result.
        QCOMPARE(result, runSteps(&reference.ctrl, &reference.selectable, &reference.view, steps));
        QCOMPARE(ctrl()->selectedRows(), reference.ctrl.selectedRows());
        // Comparing in list order covers rows a filter hides from both views.
        QCOMPARE(selectedAddresses(*m_chain->selectedModel()),
                 selectedAddresses(reference.selected));
        QCOMPARE(ctrl()->anchor(), reference.ctrl.anchor());
        // The batch path must emit as many selectionChanged signals as the row-by-row path.
        QCOMPARE(batchSignals.count(), referenceSignals.count());
        // Switches are never selected, whatever the path.
        for (int row : ctrl()->selectedRows()) {
            // Switch rows are found by modelRole on view rows, which mixedFleet sets explicitly.
            QVERIFY(m_chain->sortFilterModel()->index(row, 0).data(CDeviceInfo::modelRole) !=
                    QStringLiteral("SW1008"));
        }
    }

    // The view announces exactly the rows whose selection changed: every changed row is inside
    // some dataChanged of selectedRole, and no unchanged row is. Where the view keeps the order
    // of the list, adjacent rows arrive together.
    void batchAnnouncesChangedRows_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("step");
        // The notices column gives the exact number of dataChanged signals, checked only where the
        // view is in list order.
        QTest::addColumn<int>("notices"); // -1: not checked
        // Unsorted, the selectable rows are 0 to 2, 4, 6 to 7 and 9 to 11. Rows 3, 5 and 8 split
        // them into four runs, so four notices.
        QTest::newRow("select all, list order") << QStringList{} << "all" << 4;
        QTest::newRow("select all again changes nothing") << QStringList{"all"} << "all" << 0;
        // Rows 1 and 10 are already selected, which leaves 0, 2, 4, 6 to 7, 9 and 11 to change.
        // That is six separate runs.
        QTest::newRow("select all over a partial selection")
            << QStringList{"toggle 1", "toggle 10"} << "all" << 6;
        QTest::newRow("clear all, list order") << QStringList{"all"} << "none" << 4;
        // Once sorted or filtered, adjacent view rows need not be adjacent in the list, so only
        // the announced rows are checked.
        QTest::newRow("select all, sorted") << QStringList{"sort"} << "all" << -1;
        QTest::newRow("select all, filtered and sorted descending")
            << QStringList{"sortdesc", "filter 10.0.0"} << "all" << -1;
        QTest::newRow("clear, filtered and sorted")
            << QStringList{"all", "sort", "filter 10.0.1"} << "none" << -1;
        QTest::newRow("select moves the selection, sorted")
            << QStringList{"sort", "all"} << "select 6" << -1;
        QTest::newRow("shift, sorted") << QStringList{"sort", "select 2"} << "shift 9" << -1;
        // Shifting from 1 to 10 selects 1, 2, 4, 6, 7, 9 and 10. Shrinking to 1 to 4 clears 6 to 7
        // and 9 to 10, which is two runs.
        QTest::newRow("shift shrinks the range")
            << QStringList{"select 1", "shift 10"} << "shift 4" << 2;
    }

    void batchAnnouncesChangedRows()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, step);
        QFETCH(int, notices);
        m_chain->listModel()->ResetList(mixedFleet());
        CDeviceSortFilterModel* view = m_chain->sortFilterModel();
        run(setup);
        // The selection is recorded per view row before and after the step. Rows whose flag
        // differs are the ones that must be announced.
        const QVector<bool> before = viewSelection(*view);

        // The spy starts after the setup steps, so only the notices of the tested step are
        // counted.
        QSignalSpy changed(view, &QAbstractItemModel::dataChanged);
        run({step});
        const QVector<bool> after = viewSelection(*view);

        QSet<int> changedRows;
        for (int row = 0; row < before.size(); ++row) {
            if (before.at(row) != after.at(row))
                changedRows.insert(row);
        }
        QSet<int> announced;
        for (const QList<QVariant>& args : changed) {
            // Every notice must name selectedRole in its roles. An empty role list would not
            // contain it and fails here.
            QVERIFY(args.at(2).value<QVector<int>>().contains(CDeviceInfo::selectedRole));
            const int first = args.at(0).toModelIndex().row();
            const int last = args.at(1).toModelIndex().row();
            // Announced rows are the union of every range. Overlapping notices collapse here, but
            // extra unchanged rows would not match.
            for (int row = first; row <= last; ++row)
                announced.insert(row);
        }
        QCOMPARE(announced, changedRows);
        if (notices >= 0)
            QCOMPARE(changed.count(), notices);
    }

    // A view over the chain that re-filters on selection changes (the unauthorized devices) sees
    // a batch write as one change of its rows and its count.
    void subsetFollowsBatchWrites()
    {
        // After sorting, selectAll selects the nine devices that are neither recorders nor the
        // switch. The counts below match the selected rows whose status is not 104.
        m_chain->listModel()->ResetList(mixedFleet());
        CUnauthorizedFilterModel* unauthorized = m_chain->unauthorizedFilterModel();
        QAbstractItemModelTester tester(unauthorized,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(unauthorized, &CUnauthorizedFilterModel::countChanged);
        ctrl()->sortByRole(QStringLiteral("ipRole"));
        ctrl()->selectAll();
        // The whole batch changes the count once, from 0 to 9.
        QCOMPARE(unauthorized->count(), 9);
        QCOMPARE(count.count(), 1);
        // Single writes after a batch are followed row by row again.
        QVERIFY(ctrl()->setProperty(0, QStringLiteral("statusRole"), 104));
        QCOMPARE(unauthorized->count(), 8);
        // View rows 0 to 3 hold the authorized row, a recorder and two cameras.
        QVERIFY(ctrl()->shiftSelect(3));
        QCOMPARE(unauthorized->count(), 2);
        // Three changes in all: the batch, the status write and the shift.
        QCOMPARE(count.count(), 3);
        ctrl()->setSelectionToAll(false);
        QCOMPARE(unauthorized->count(), 0);
    }

    void setPropertyByRoleName_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("result");
        // Each row writes one role by name on a view row and expects setProperty's result.
        // Successful writes are read back through the view.
        QTest::newRow("field") << 0 << "usernameRole" << QVariant("root") << true;
        QTest::newRow("appended") << 1 << "statusRole" << QVariant(104) << true;
        // selectableRole is computed, so writing it fails.
        QTest::newRow("selectable is computed")
            << 1 << "selectableRole" << QVariant(false) << false;
        QTest::newRow("unknown name") << 0 << "nosuchRole" << QVariant(1) << false;
        // Row 8 lies past the eight-row view, so the write fails.
        QTest::newRow("row outside") << 8 << "usernameRole" << QVariant("root") << false;
    }

    void setPropertyByRoleName()
    {
        QFETCH(int, row);
        QFETCH(QString, role);
        QFETCH(QVariant, value);
        QFETCH(bool, result);
        QCOMPARE(ctrl()->setProperty(row, role, value), result);
        if (result)
            QCOMPARE(m_chain->sortFilterModel()->index(row, 0).data(roleFromName(role)), value);
    }

    void sortingResetsAnchor()
    {
        // The anchor becomes 4 before sorting.
        run({"select 4"});
        QSignalSpy sorted(ctrl(), &CModelCtrl::modelSorted);
        ctrl()->sortByRole(QStringLiteral("ipRole"), Qt::DescendingOrder);
        QCOMPARE(sorted.count(), 1);
        QCOMPARE(ctrl()->anchor(), 0);
        QCOMPARE(m_chain->sortFilterModel()->index(0, 0).data(CDeviceInfo::ipRole).toString(),
                 QStringLiteral("10.0.0.7"));
        // The selection follows the row, not the position.
        QCOMPARE(ctrl()->selectedRows(), QList<int>{3});
    }

    void modelSetWithoutView()
    {
        // With no view, acceptModelSet emits the debug message "!m_pModel". QTest::ignoreMessage
        // fails the test if that message does not appear.
        CModelCtrl lonely(nullptr);
        QTest::ignoreMessage(QtDebugMsg, "!m_pModel");
        lonely.acceptModelSet(QStringLiteral("nvr"));
        QVERIFY(!lonely.select(0));
        // selectAll reports success with no view, yet selects nothing.
        QVERIFY(lonely.selectAll());
        QVERIFY(lonely.selectedRows().isEmpty());
    }

    void rowsMatching_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QList<int>>("rows");
        // Each row checks the view rows whose value for the role starts with the given text. All
        // eight addresses share the prefix 10.0.0.
        QTest::newRow("prefix") << int(CDeviceInfo::ipRole) << QVariant("10.0.0.")
                                << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
        // Only row 6's firmwareInfo begins with NV in any case.
        QTest::newRow("case-insensitive prefix")
            << int(CDeviceInfo::firmwareInfoRole) << QVariant("nv") << QList<int>{6};
        // The full address matches as a prefix of itself, and only at row 3.
        QTest::newRow("exact") << int(CDeviceInfo::ipRole) << QVariant("10.0.0.3") << QList<int>{3};
        QTest::newRow("none") << int(CDeviceInfo::ipRole) << QVariant("11.") << QList<int>{};
    }

    void rowsMatching()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(QList<int>, rows);
        QCOMPARE(ctrl()->rowsMatching(role, value), rows);
    }

    // Operation pages copy the selection into a list of their own.
    void copySelectedTo()
    {
        // The password is written through the view before selecting, so the copy must carry a
        // value that the device list did not start with.
        m_chain->sortFilterModel()->setData(m_chain->sortFilterModel()->index(5, 0), "pw",
                                            CDeviceInfo::passwordRole);
        run({"toggle 5", "toggle 1"});
        ctrl()->sortByRole(QStringLiteral("ipRole"), Qt::DescendingOrder);
        CDeviceListModel page;
        // The page starts with three rows. The copy replaces them rather than appending, which
        // leaves two.
        page.ResetList(devices({"1.1.1.1", "2.2.2.2", "3.3.3.3"}));
        QAbstractItemModelTester tester(&page,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(ctrl()->copySelectedTo(&page, {CDeviceInfo::ipRole, CDeviceInfo::passwordRole}));
        QCOMPARE(addresses(page), (QStringList{"10.0.0.5:80", "10.0.0.1:80"}));
        QCOMPARE(page.index(0, 0).data(CDeviceInfo::passwordRole).toString(), QStringLiteral("pw"));
        // Roles not copied keep the defaults; the records are new, not shared.
        QCOMPARE(page.index(0, 0).data(CDeviceInfo::firmwareInfoRole).toString(), QString());
        // The page's first record is compared by pointer with the source record at list row 5.
        QVERIFY(page.deviceAt(0) != m_chain->listModel()->deviceAt(5));

        run({"none"});
        // With nothing selected, the copy still succeeds and empties the page.
        QVERIFY(ctrl()->copySelectedTo(&page, {CDeviceInfo::ipRole}));
        QCOMPARE(page.rowCount(), 0);
        // A null page is refused.
        QVERIFY(!ctrl()->copySelectedTo(nullptr, {}));
    }

    // A chain the controller can look through copies records it fills beforehand; one it cannot
    // copies value by value. Both give the page the same rows: the given roles copied, every
    // other field at the record's default.
    void copiesAgreeAcrossChains_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("roles");
        QTest::addColumn<QStringList>("copied");
        // These roles leave out cmsPortRole, so copied rows keep the record default of 3454
        // instead of the fleet's 1234.
        const QList<int> pageRoles{CDeviceInfo::modelRole,
                                   CDeviceInfo::ipRole,
                                   CDeviceInfo::macRole,
                                   CDeviceInfo::firmwareInfoRole,
                                   CDeviceInfo::firmwareRole,
                                   CDeviceInfo::usernameRole,
                                   CDeviceInfo::passwordRole,
                                   CDeviceInfo::httpPortRole,
                                   CDeviceInfo::httpsPortRole,
                                   CDeviceInfo::aliasIpRole,
                                   CDeviceInfo::cameraModelNameRole,
                                   CDeviceInfo::sdCardStatusRole};
        // Rows 3 and 8 are recorders and row 5 a switch: select all leaves them out.
        QTest::newRow("all, sorted by address")
            << QStringList{"sort", "all"} << pageRoles
            << QStringList{"10.0.0.20:3454", "10.0.0.32:3454", "10.0.0.38:3454",
                           "10.0.0.44:3454", "10.0.0.50:3454", "10.0.1.17:3454",
                           "10.0.1.23:3454", "10.0.1.29:3454", "10.0.1.47:3454"};
        QTest::newRow("a few, descending, filtered")
            << QStringList{"toggle 0", "toggle 4", "toggle 11", "sortdesc", "filter 10.0.0"}
            << QList<int>{CDeviceInfo::ipRole, CDeviceInfo::cmsPortRole}
            << QStringList{"10.0.0.50:1234", "10.0.0.38:1234"};
        QTest::newRow("nothing selected") << QStringList{} << pageRoles << QStringList{};
    }

    void copiesAgreeAcrossChains()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, roles);
        QFETCH(QStringList, copied);
        // Each call builds new records, so the two chains get separate copies with the same
        // values.
        auto fleet = [] {
            auto list = mixedFleet();
            for (const auto& d : list) {
                d->mac = QStringLiteral("00-1A-2B-00-00-") + d->ip.right(2);
                d->username = QStringLiteral("root");
                d->password = QStringLiteral("pw");
                d->httpsPort = 8443;
                d->cmsPort = 1234;
                d->drmSearched = true;
                d->sdCardUse = QStringLiteral("12.50");
            }
            return list;
        };
        m_chain->listModel()->ResetList(fleet());
        RowByRowChain opaque;
        opaque.list.ResetList(fleet());
        run(steps);
        runSteps(&opaque.ctrl, &opaque.selectable, &opaque.view, steps);

        CDeviceListModel direct;
        CDeviceListModel byValue;
        // The direct page starts with one row, and the spies attach after that. They therefore see
        // only what the copy does.
        direct.ResetList(devices({"1.1.1.1"}));
        QSignalSpy inserted(&direct, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&direct, &QAbstractItemModel::dataChanged);
        QVERIFY(ctrl()->copySelectedTo(&direct, roles));
        // The opaque chain's controller cannot see past its identity layer.
        QVERIFY(opaque.ctrl.copySelectedTo(&byValue, roles));

        QStringList addressesAndCms;
        for (int row = 0; row < direct.rowCount(); ++row) {
            const QModelIndex idx = direct.index(row, 0);
            // Each direct row is reduced to its address and cmsPort, which are compared with the
            // expected list.
            addressesAndCms << idx.data(CDeviceInfo::ipRole).toString() + QLatin1Char(':') +
                                   idx.data(CDeviceInfo::cmsPortRole).toString();
        }
        QCOMPARE(addressesAndCms, copied);
        // Beyond the expected addresses, the two pages must agree row for row on every role that
        // itemData returns.
        QCOMPARE(direct.rowCount(), byValue.rowCount());
        for (int row = 0; row < direct.rowCount(); ++row)
            QCOMPARE(direct.itemData(direct.index(row, 0)),
                     byValue.itemData(byValue.index(row, 0)));
        // The rows arrive filled: one insertion, no value written afterwards.
        QCOMPARE(inserted.count(), copied.isEmpty() ? 0 : 1);
        QCOMPARE(changed.count(), 0);
    }

    void simpleModel()
    {
        // The model is given a model name and starts with ten rows. Row 9 has the address
        // 172.1.1.9.
        CSimpleModel model(QStringLiteral("QD8182"));
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.index(9, 0).data(CDeviceInfo::ipRole).toString(),
                 QStringLiteral("172.1.1.9"));
        QCOMPARE(model.index(0, 0).data(CDeviceInfo::modelRole).toString(),
                 QStringLiteral("QD8182"));
        QCOMPARE(model.index(0, 0).data(CDeviceInfo::macRole).toString(), QStringLiteral("MAC"));
        QCOMPARE(model.index(0, 0).data(CDeviceInfo::firmwareRole).toString(),
                 QStringLiteral("100f"));
        QCOMPARE(model.index(0, 0).data(CDeviceInfo::cmsPortRole).toInt(), 3454);
        // sdCardStatusRole has no value in the rows this model creates.
        QVERIFY(!model.index(0, 0).data(CDeviceInfo::sdCardStatusRole).isValid());
        QCOMPARE(model.roleNames().size(), 13);
        // resetList replaces every row, and an empty list leaves none.
        model.resetList(devices({"10.0.0.1"}));
        QCOMPARE(addresses(model), QStringList{"10.0.0.1:80"});
        model.resetList({});
        QCOMPARE(model.rowCount(), 0);
    }
};

// QTEST_MAIN supplies main(). Each private slot runs between init() and cleanup(), once per row of
// its _data function.
QTEST_MAIN(TestModelCtrl)
#include "tst_modelctrl.moc"
