// The appended-role proxy (one stored value per source row, kept aligned with the source) and the
// selectable layer built on it.
#include "CAppendedDataModel.h"
#include "CDeviceListModel.h"
#include "CSelectableRoleModel.h"
#include "DeviceTestUtil.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>
#include <memory>

using namespace devicetest;

namespace {

// The stored values of the appended role, row by row; "-" for a row without a value.
QStringList storedValues(const QAbstractItemModel& model, int role)
{
    // An invalid QVariant marks a row the layer stores no value for. Valid values print through
    // toString(), so booleans read "true" or "false".
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariant v = model.index(row, 0).data(role);
        out << (v.isValid() ? v.toString() : QStringLiteral("-"));
    }
    return out;
}

} // namespace

class TestAppendedDataModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<CDeviceListModel> m_list;
    // This layer holds statusRole values for the rows of m_list, with -1 as the default for new
    // rows.
    std::unique_ptr<CAppendedDataModel> m_status;
    // The tester checks model invariants on every signal of m_status and fails the running test on
    // a breach.
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    // A status layer over an empty list, then the given rows inserted with statuses 0, 1, 2, ...
    void build(int rows)
    {
        // The layer is attached while the list is still empty. The rows that arrive later
        // therefore get the default and can be written; rows already present at attach would hold
        // no value.
        m_list = std::make_unique<CDeviceListModel>();
        m_status = std::make_unique<CAppendedDataModel>("statusRole", CDeviceInfo::statusRole, -1);
        m_status->setSourceModel(m_list.get());
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_status.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::deque<std::shared_ptr<CDeviceInfo>> list;
        for (int i = 0; i < rows; ++i)
            list.push_back(device(QStringLiteral("10.0.0.%1").arg(i)));
        // ResetList after attach gives each row the default -1 before the writes below.
        m_list->ResetList(list);
        // Row i stores i as its status, so five rows hold 0 to 4. setValuesAnnouncesRuns counts
        // changes against exactly these numbers.
        for (int i = 0; i < rows; ++i)
            QVERIFY(m_status->setData(m_status->index(i, 0), i, CDeviceInfo::statusRole));
    }

private slots:
    void initTestCase() { registerDeviceMetaTypes(); }

    // The tester is reset first because it watches the proxy, and the proxy before the list it is
    // attached to.
    void cleanup()
    {
        m_tester.reset();
        m_status.reset();
        m_list.reset();
    }

    void rowsPresentAtAttachHaveNoValue()
    {
        CDeviceListModel list;
        list.ResetList(devices({"10.0.0.1", "10.0.0.2", "10.0.0.3"}));
        CAppendedDataModel selected("selectedRole", CDeviceInfo::selectedRole, false);
        selected.setSourceModel(&list);
        QAbstractItemModelTester tester(&selected,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The three rows were in the list before setSourceModel, so none holds a value.
        QCOMPARE(storedValues(selected, CDeviceInfo::selectedRole), (QStringList{"-", "-", "-"}));
        // A row without a stored value refuses the write rather than starting to store one.
        QVERIFY(!selected.setData(selected.index(0, 0), true, CDeviceInfo::selectedRole));

        // Only a row added after attach receives the default, here false.
        list.PushBackRemoveExist(devices({"10.0.0.4"}));
        QCOMPARE(storedValues(selected, CDeviceInfo::selectedRole),
                 (QStringList{"-", "-", "-", "false"}));
        QVERIFY(selected.setData(selected.index(3, 0), true, CDeviceInfo::selectedRole));
        QCOMPARE(selected.index(3, 0).data(CDeviceInfo::selectedRole), QVariant(true));
        // A batch write skips the rows without a value as well.
        QCOMPARE(selected.setValues({0, 1, 2, 3}, false), 1);
        QCOMPARE(storedValues(selected, CDeviceInfo::selectedRole),
                 (QStringList{"-", "-", "-", "false"}));
        // The other roles still come from the source.
        QCOMPARE(selected.index(3, 0).data(CDeviceInfo::ipRole).toString(),
                 QStringLiteral("10.0.0.4"));
    }

    void sourceChangesKeepValuesAligned_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        // insert 2 2 keeps rows 0 and 1, adds two rows holding -1, and shifts the old rows 2 to 4
        // down to 4 to 6.
        QTest::newRow("insert in the middle")
            << "insert 2 2" << QStringList{"0", "1", "-1", "-1", "2", "3", "4"};
        QTest::newRow("insert at the end")
            << "insert 5 1" << QStringList{"0", "1", "2", "3", "4", "-1"};
        QTest::newRow("push front") << "front" << QStringList{"-1", "0", "1", "2", "3", "4"};
        // remove 1 3 drops rows 1 to 3 together with their values, leaving rows 0 and 4.
        QTest::newRow("remove a run") << "remove 1 3" << QStringList{"0", "4"};
        QTest::newRow("remove all") << "remove 0 5" << QStringList{};
        // Rows 1 and 3 are marked drmSearched before the change, so removing matching rows leaves
        // 0, 2 and 4.
        QTest::newRow("remove discovered") << "removeMatching" << QStringList{"0", "2", "4"};
        // After a reset every new row holds the default, not the values of the old rows.
        QTest::newRow("reset list") << "reset" << QStringList{"-1", "-1"};
    }

    void sourceChangesKeepValuesAligned()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, expected);
        build(5);
        // Writing drmSearchedRole on the list leaves the stored statuses untouched; only the
        // removeMatching case relies on it.
        for (int row : {1, 3})
            m_list->setData(m_list->index(row, 0), true, CDeviceInfo::drmSearchedRole);
        // change is a verb with an optional start row and count, for example "remove 1 3".
        const QStringList words = change.split(QLatin1Char(' '));
        if (words.first() == QLatin1String("insert"))
            QVERIFY(m_list->insertRows(words.at(1).toInt(), words.at(2).toInt()));
        else if (words.first() == QLatin1String("remove"))
            QVERIFY(m_list->removeRows(words.at(1).toInt(), words.at(2).toInt()));
        else if (words.first() == QLatin1String("front"))
            m_list->PushFrontToList(devices({"10.9.9.9"}));
        else if (words.first() == QLatin1String("removeMatching"))
            m_list->removeMatching(CDeviceInfo::drmSearchedRole, true);
        else
            m_list->ResetList(devices({"10.9.9.8", "10.9.9.9"}));
        QCOMPARE(storedValues(*m_status, CDeviceInfo::statusRole), expected);
    }

    // A source that moves rows: the stored values travel with their rows.
    void movedRowsCarryTheirValues_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QStringList>("expected");
        // destination counts in the old numbering, as moveRows does. Moving rows 0 and 1 before
        // row 4 puts a and b at the end.
        QTest::newRow("down") << 0 << 2 << 4 << QStringList{"c", "d", "a", "b"};
        QTest::newRow("up") << 3 << 1 << 0 << QStringList{"d", "a", "b", "c"};
        QTest::newRow("to the end") << 1 << 1 << 4 << QStringList{"a", "c", "d", "b"};
        // Destination 2 lies inside the moved range 1 to 2, which moveRows refuses, so the order
        // stays the same.
        QTest::newRow("into its own range") << 1 << 2 << 2 << QStringList{"a", "b", "c", "d"};
    }

    void movedRowsCarryTheirValues()
    {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, destination);
        QFETCH(QStringList, expected);
        QStringListModel source;
        // An empty QString is the default. The role is appended even though the string list model
        // has no such role.
        CAppendedDataModel tag("tag", CDeviceInfo::zapkNameRole, QString());
        tag.setSourceModel(&source);
        QAbstractItemModelTester tester(&tag,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // setStringList resets the model after attach, so each row gets the default and the writes
        // below succeed.
        source.setStringList({"a", "b", "c", "d"});
        for (int row = 0; row < 4; ++row)
            QVERIFY(tag.setData(tag.index(row, 0), source.stringList().at(row),
                                CDeviceInfo::zapkNameRole));
        source.moveRows(QModelIndex(), start, count, QModelIndex(), destination);
        QCOMPARE(storedValues(tag, CDeviceInfo::zapkNameRole), expected);
        // The display text comes from the source, so matching it against the stored values shows
        // that values and source rows moved together.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(tag.index(row, 0).data(Qt::DisplayRole).toString(), expected.at(row));
    }

    void setDataEmitsOnlyOnChange()
    {
        build(2);
        QSignalSpy spy(m_status.get(), &QAbstractItemModel::dataChanged);
        const QModelIndex idx = m_status->index(1, 0);
        QVERIFY(m_status->setData(idx, 104, CDeviceInfo::statusRole));
        // Writing the same 104 again still succeeds but sends no second dataChanged.
        QVERIFY(m_status->setData(idx, 104, CDeviceInfo::statusRole));
        QCOMPARE(spy.count(), 1);
        // The third signal argument lists only the appended role.
        QCOMPARE(spy.first().at(2).value<QVector<int>>(), QVector<int>{CDeviceInfo::statusRole});
        // Row 2 lies past the two rows, so the write fails, and so does a write to an invalid
        // index.
        QVERIFY(!m_status->setData(m_status->index(2, 0), 1, CDeviceInfo::statusRole));
        QVERIFY(!m_status->setData(QModelIndex(), 1, CDeviceInfo::statusRole));
    }

    // A batch write stores the value in the listed rows and announces each run of list entries
    // that step through the rows by one in the same direction once; rows left alone split runs.
    void setValuesAnnouncesRuns_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("ascending run")
            << QList<int>{1, 2, 3} << 9 << QStringList{"0", "9", "9", "9", "4", "5"}
            << QStringList{"1-3"};
        QTest::newRow("descending run")
            << QList<int>{4, 3, 2} << 9 << QStringList{"0", "1", "9", "9", "9", "5"}
            << QStringList{"2-4"};
        // 3 and 4 ascend, then 2 breaks the direction; 2 and 1 descend and form the run 1-2.
        QTest::newRow("change of direction splits")
            << QList<int>{3, 4, 2, 1} << 9 << QStringList{"0", "9", "9", "9", "9", "5"}
            << QStringList{"3-4", "1-2"};
        // Rows 0 and 2 are not adjacent, so each gets its own notice.
        QTest::newRow("gap splits")
            << QList<int>{0, 2} << 9 << QStringList{"9", "1", "9", "3", "4", "5"}
            << QStringList{"0-0", "2-2"};
        // Row 2 already holds 2 from build, so it is skipped and splits 1 to 3 into 1-1 and 3-3.
        QTest::newRow("row already holding the value splits")
            << QList<int>{1, 2, 3} << 2 << QStringList{"0", "2", "2", "2", "4", "5"}
            << QStringList{"1-1", "3-3"};
        // -1 and 6 lie outside the six rows and are dropped; only row 5 changes.
        QTest::newRow("rows outside are ignored")
            << QList<int>{-1, 5, 6} << 9 << QStringList{"0", "1", "2", "3", "4", "9"}
            << QStringList{"5-5"};
        QTest::newRow("nothing to write")
            << QList<int>{} << 9 << QStringList{"0", "1", "2", "3", "4", "5"} << QStringList{};
    }

    void setValuesAnnouncesRuns()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, value);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, announced);
        build(6);
        QStringList seen;
        // Every run is stored before the first is announced.
        QStringList storedAtFirstNotice;
        connect(m_status.get(), &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles) {
                    QCOMPARE(roles, QVector<int>{CDeviceInfo::statusRole});
                    seen << QStringLiteral("%1-%2").arg(first.row()).arg(last.row());
                    // This captures the stored values at the first notice, so the test can check
                    // they are already complete when the first run is announced.
                    if (storedAtFirstNotice.isEmpty())
                        storedAtFirstNotice = storedValues(*m_status, CDeviceInfo::statusRole);
                });
        // The row list is copied into a QVector because setValues takes one.
        const int changed = m_status->setValues(QVector<int>(rows.begin(), rows.end()), value);
        QCOMPARE(storedValues(*m_status, CDeviceInfo::statusRole), stored);
        QCOMPARE(seen, announced);
        if (!announced.isEmpty())
            QCOMPARE(storedAtFirstNotice, stored);
        // This counts rows whose stored value differs from their build value, for example 3 for
        // the ascending run. setValues must return that number.
        int expectedChanged = 0;
        for (int row = 0; row < stored.size(); ++row)
            expectedChanged += stored.at(row) != QString::number(row) ? 1 : 0;
        QCOMPARE(changed, expectedChanged);
    }

    void otherRolesReachTheSource()
    {
        build(1);
        QSignalSpy spy(m_status.get(), &QAbstractItemModel::dataChanged);
        // modelRole is not the appended role, so the write goes to the device in the list. The
        // change still reaches the proxy as one dataChanged.
        QVERIFY(m_status->setData(m_status->index(0, 0), "cam", CDeviceInfo::modelRole));
        QCOMPARE(m_list->deviceAt(0)->model, QStringLiteral("cam"));
        QCOMPARE(spy.count(), 1);
        // With no layer storing selectedRole, the write falls to the list, which refuses it.
        QVERIFY(!m_status->setData(m_status->index(0, 0), 1, CDeviceInfo::selectedRole));
    }

    void flagsAndRoleNames()
    {
        build(1);
        QVERIFY(m_status->flags(m_status->index(0, 0)) & Qt::ItemIsEditable);
        const QHash<int, QByteArray> names = m_status->roleNames();
        // The count pins the whole role set, so a role added to the device list changes this
        // number.
        QCOMPARE(names.size(), 16);
        QCOMPARE(names.value(CDeviceInfo::statusRole), QByteArray("statusRole"));
        QCOMPARE(names.value(CDeviceInfo::ipRole), QByteArray("ipRole"));
    }

    void match_data()
    {
        QTest::addColumn<int>("startRow");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("hits");
        QTest::addColumn<QList<int>>("rows");
        // Statuses of the five rows: 7, 3, 7, 7, 3.
        QTest::newRow("all hits") << 0 << QVariant(7) << -1 << QList<int>{0, 2, 3};
        // Starting at row 3 finds only row 3, although rows 0 and 2 also hold 7 and MatchWrap is
        // set.
        QTest::newRow("no wrap-around") << 3 << QVariant(7) << -1 << QList<int>{3};
        // A limit of two stops after rows 0 and 2.
        QTest::newRow("limited hits") << 0 << QVariant(7) << 2 << QList<int>{0, 2};
        QTest::newRow("equality, not prefix") << 0 << QVariant(70) << -1 << QList<int>{};
        QTest::newRow("other value") << 0 << QVariant(3) << -1 << QList<int>{1, 4};
    }

    void match()
    {
        QFETCH(int, startRow);
        QFETCH(QVariant, value);
        QFETCH(int, hits);
        QFETCH(QList<int>, rows);
        build(5);
        const int statuses[] = {7, 3, 7, 7, 3};
        for (int row = 0; row < 5; ++row)
            m_status->setData(m_status->index(row, 0), statuses[row], CDeviceInfo::statusRole);
        const QModelIndexList found =
            m_status->match(m_status->index(startRow, 0), CDeviceInfo::statusRole, value, hits,
                            Qt::MatchStartsWith | Qt::MatchWrap);
        QList<int> actual;
        for (const QModelIndex& idx : found) {
            // Every hit must be an index of the proxy, not of the source.
            QCOMPARE(idx.model(), m_status.get());
            actual << idx.row();
        }
        QCOMPARE(actual, rows);
    }

    void matchOfSourceRolesIsMappedBack()
    {
        build(3);
        // ipRole comes from the source, so the search runs there and its hits are mapped back to
        // proxy rows.
        const QModelIndexList found = m_status->match(m_status->index(0, 0), CDeviceInfo::ipRole,
                                                      "10.0.0.2", -1, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().model(), m_status.get());
        QCOMPARE(found.first().row(), 2);
    }

    void changingTheSource()
    {
        build(2);
        CDeviceListModel other;
        other.ResetList(devices({"10.1.1.1", "10.1.1.2", "10.1.1.3"}));
        // Switching the source drops all stored values, so the three new rows hold none, like rows
        // present at attach.
        m_status->setSourceModel(&other);
        QCOMPARE(storedValues(*m_status, CDeviceInfo::statusRole), (QStringList{"-", "-", "-"}));
        // The old source no longer reaches the proxy.
        m_list->insertRows(0, 1);
        QCOMPARE(m_status->rowCount(), 3);
        // A row inserted into the new source after the switch gets the default -1.
        other.insertRows(3, 1);
        QCOMPARE(storedValues(*m_status, CDeviceInfo::statusRole),
                 (QStringList{"-", "-", "-", "-1"}));
        // Without a source the proxy has no rows.
        m_status->setSourceModel(nullptr);
        QCOMPARE(m_status->rowCount(), 0);
    }

    // Stacked layers, as on the main page: a change of the bottom list reaches every layer, and
    // each layer's value is correct already when the layer above hears of the change.
    void stackedLayers()
    {
        CDeviceListModel list;
        CAppendedDataModel selected("selectedRole", CDeviceInfo::selectedRole, false);
        CAppendedDataModel status("statusRole", CDeviceInfo::statusRole, -1);
        selected.setSourceModel(&list);
        status.setSourceModel(&selected);
        QAbstractItemModelTester tester(&status,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList seenOnInsert;
        // Both roles are read inside rowsInserted, so the test checks that the lower layer has
        // stored its default before the upper one passes the insertion on.
        connect(&status, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex&, int first, int last) {
                    for (int row = first; row <= last; ++row) {
                        const QModelIndex idx = status.index(row, 0);
                        seenOnInsert << idx.data(CDeviceInfo::selectedRole).toString() + "/" +
                                            idx.data(CDeviceInfo::statusRole).toString();
                    }
                });
        list.PushFrontToList(devices({"10.0.0.1", "10.0.0.2"}));
        QCOMPARE(seenOnInsert, (QStringList{"false/-1", "false/-1"}));
        // Writes through the top layer reach whichever layer stores the role: selectedRole goes
        // down to selected.
        QVERIFY(status.setData(status.index(1, 0), true, CDeviceInfo::selectedRole));
        QVERIFY(status.setData(status.index(1, 0), 104, CDeviceInfo::statusRole));
        // Removing row 0 shifts row 1 up in both layers, carrying its true and 104 with it.
        list.removeRows(0, 1);
        QCOMPARE(status.index(0, 0).data(CDeviceInfo::selectedRole), QVariant(true));
        QCOMPARE(status.index(0, 0).data(CDeviceInfo::statusRole), QVariant(104));
    }

    // A stack over the device list makes its indexes itself; one over another kind of model
    // leaves it to the source. Either way an index exists only for a row the list has now.
    void indexesOfAStack_data()
    {
        QTest::addColumn<bool>("overDeviceList");
        QTest::newRow("over the device list") << true;
        QTest::newRow("over a string list") << false;
    }

    void indexesOfAStack()
    {
        QFETCH(bool, overDeviceList);
        CDeviceListModel list;
        QStringListModel strings;
        CAppendedDataModel selected("selectedRole", CDeviceInfo::selectedRole, false);
        CAppendedDataModel status("statusRole", CDeviceInfo::statusRole, -1);
        if (overDeviceList)
            selected.setSourceModel(&list);
        else
            selected.setSourceModel(&strings);
        status.setSourceModel(&selected);
        if (overDeviceList)
            list.PushFrontToList(devices({"10.0.0.1", "10.0.0.2", "10.0.0.3"}));
        else
            strings.setStringList({"10.0.0.1", "10.0.0.2", "10.0.0.3"});
        // The string list holds its text in DisplayRole, and the device list in ipRole.
        const int textRole = overDeviceList ? int(CDeviceInfo::ipRole) : int(Qt::DisplayRole);

        QCOMPARE(status.index(2, 0).data(textRole), QVariant(QStringLiteral("10.0.0.3")));
        QCOMPARE(status.mapToSource(status.index(1, 0)), selected.index(1, 0));
        // A row past the end, a negative row, a second column and a negative column are all
        // invalid, because the proxy is a flat single-column list.
        for (const auto& [row, column] : {std::pair{3, 0}, {-1, 0}, {0, 1}, {0, -1}})
            QVERIFY2(!status.index(row, column).isValid(),
                     qPrintable(QStringLiteral("%1,%2").arg(row).arg(column)));
        // In a flat list, an index asked for under a parent is invalid.
        QVERIFY(!status.index(0, 0, status.index(1, 0)).isValid());

        if (overDeviceList)
            list.removeRows(0, 1);
        else
            strings.removeRows(0, 1);
        // After a row is removed, the old last row has no index any more.
        QVERIFY(!status.index(2, 0).isValid());
        QCOMPARE(status.index(1, 0).data(textRole), QVariant(QStringLiteral("10.0.0.3")));
    }

    // Firmware identification strings and whether the row may be selected, with recorders off
    // and on.
    void selectable_data()
    {
        QTest::addColumn<QString>("firmwareInfo");
        QTest::addColumn<bool>("withoutRecorders");
        QTest::addColumn<bool>("withRecorders");
        QTest::newRow("camera") << "QD8182-QXOR-0104a" << true << true;
        QTest::newRow("empty identification") << "" << true << true;
        QTest::newRow("recorder") << "NV9311-QXOR-2.1" << false << true;
        QTest::newRow("recorder of one letter") << "W2000-QXOR-1" << false << true;
        QTest::newRow("switch") << "SW1008-QXOR-1.2" << false << false;
        QTest::newRow("recorder of another line") << "XVR8-QXOR-1" << false << false;
        // Lower case sw counts as a camera, unlike SW in the switch row, so the check is
        // case-sensitive.
        QTest::newRow("lower case is a camera") << "sw1008-QXOR-1" << true << true;
    }

    void selectable()
    {
        QFETCH(QString, firmwareInfo);
        QFETCH(bool, withoutRecorders);
        QFETCH(bool, withRecorders);
        CDeviceListModel list;
        CAppendedDataModel selected("selectedRole", CDeviceInfo::selectedRole, false);
        CSelectableRoleModel selectable;
        selected.setSourceModel(&list);
        selectable.setSourceModel(&selected);
        QAbstractItemModelTester tester(&selectable,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto d = device("10.0.0.1");
        d->firmwareInfo = firmwareInfo;
        list.PushFrontToList({d});
        const QModelIndex idx = selectable.index(0, 0);

        QCOMPARE(idx.data(CDeviceInfo::selectableRole).toBool(), withoutRecorders);
        // A row that is not selectable refuses selection, and its selectedRole stays false.
        QCOMPARE(selectable.setData(idx, true, CDeviceInfo::selectedRole), withoutRecorders);
        QCOMPARE(idx.data(CDeviceInfo::selectedRole).toBool(), withoutRecorders);
        // This deselects again, so the second half starts from false. It passes trivially when
        // selection was refused.
        QVERIFY(selectable.setData(idx, false, CDeviceInfo::selectedRole) || !withoutRecorders);

        QSignalSpy changed(&selectable, &QAbstractItemModel::dataChanged);
        selectable.setNVRSelectable(true);
        // Setting the same flag a second time sends no further dataChanged.
        selectable.setNVRSelectable(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(changed.first().at(2).value<QVector<int>>().contains(CDeviceInfo::selectableRole));
        QCOMPARE(idx.data(CDeviceInfo::selectableRole).toBool(), withRecorders);
        // Once recorders are allowed, the answer to setData follows the new selectable value.
        QCOMPARE(selectable.setData(idx, true, CDeviceInfo::selectedRole), withRecorders);
        QCOMPARE(idx.data(CDeviceInfo::selectedRole).toBool(), withRecorders);

        // selectableRole itself is never written.
        QVERIFY(!selectable.setData(idx, true, CDeviceInfo::selectableRole));
        // selectableRole is offered by name to views even though it is never writable.
        QVERIFY(selectable.roleNames().contains(CDeviceInfo::selectableRole));
    }
};

QTEST_GUILESS_MAIN(TestAppendedDataModel)
#include "tst_appendeddatamodel.moc"
