// The device list model: row data, insertion and de-duplication rules, discovery's identity rule,
// and the role-map editor acting on it.
#include "CAppendedDataModel.h"
#include "CDeviceListModel.h"
#include "CRoleMapEditor.h"
#include "CSelectableRoleModel.h"
#include "DeviceTestUtil.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace devicetest;
using RoleMapList = QList<RoleMap>;

// Test fixture for CDeviceListModel. init() gives each test function a fresh model, watched by a
// QAbstractItemModelTester, and cleanup() tears both down. Tests change the model through its
// slots, the QAbstractItemModel API or a CRoleMapEditor, then read the results back through roles
// or signal spies.
class TestDeviceListModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<CDeviceListModel> m_model;
    // Checks every model signal against the item-model contract. It observes m_model, so cleanup()
    // resets it before the model it watches.
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    // Replaces the whole list with records built by the shared devices() helper. Every row's text
    // depends only on the given specs.
    void fill(const QStringList& specs) { m_model->ResetList(devices(specs)); }

    // Discovered records from "mac|ip" texts separated by spaces.
    static std::deque<std::shared_ptr<CDeviceInfo>> answers(const QString& text)
    {
        std::deque<std::shared_ptr<CDeviceInfo>> list;
        for (const QString& answer : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = answer.split(QLatin1Char('|'));
            list.push_back(device(parts.at(1), 80, parts.at(0), true));
        }
        return list;
    }

    QStringList rows() const
    {
        QStringList result;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex idx = m_model->index(row, 0);
            result << idx.data(CDeviceInfo::macRole).toString() + QLatin1Char('|') +
                          idx.data(CDeviceInfo::ipRole).toString() + QLatin1Char('|') +
                          idx.data(CDeviceInfo::aliasIpRole).toString();
        }
        return result;
    }

private slots:
    // Runs once, before the first init(), so the device types are registered before any test or
    // spy uses them.
    void initTestCase() { registerDeviceMetaTypes(); }

    void init()
    {
        // A new model per test, so no rows, signals or lookups carry over between test functions
        // or data rows.
        m_model = std::make_unique<CDeviceListModel>();
        // QtTest reporting makes any contract breach fail the current test instead of aborting the
        // run.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        // The tester goes first because it holds onto the model it watches.
        m_tester.reset();
        m_model.reset();
    }

    // Each role with the value a row made by insertRows must carry. The test also compares
    // userType, so an equal value of another type fails.
    void insertedRowsHaveDefaults_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("http port") << int(CDeviceInfo::httpPortRole) << QVariant(80);
        QTest::newRow("https port") << int(CDeviceInfo::httpsPortRole) << QVariant(443);
        QTest::newRow("cms port") << int(CDeviceInfo::cmsPortRole) << QVariant(3454);
        QTest::newRow("drm searched") << int(CDeviceInfo::drmSearchedRole) << QVariant(false);
        QTest::newRow("ip") << int(CDeviceInfo::ipRole) << QVariant(QString());
        QTest::newRow("sd use") << int(CDeviceInfo::sdCardUseRole) << QVariant(QString());
    }

    void insertedRowsHaveDefaults()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        fill({"10.0.0.1", "10.0.0.2"});
        QVERIFY(m_model->insertRows(1, 2));
        QCOMPARE(m_model->rowCount(), 4);
        QCOMPARE(addresses(*m_model).first(), QStringLiteral("10.0.0.1:80"));
        QCOMPARE(addresses(*m_model).last(), QStringLiteral("10.0.0.2:80"));
        for (int row : {1, 2}) {
            const QVariant actual = m_model->index(row, 0).data(role);
            QCOMPARE(actual, value);
            QCOMPARE(actual.userType(), value.userType());
        }
    }

    // insertRows accepts a row from 0 to rowCount inclusive; row 3 of 3 appends. It also requires
    // a positive count. Anything else is refused, and the row count stays as it was.
    void insertRowsArguments_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("result");
        QTest::newRow("front") << 0 << 1 << true;
        QTest::newRow("end") << 3 << 2 << true;
        QTest::newRow("past end") << 4 << 1 << false;
        QTest::newRow("negative row") << -1 << 1 << false;
        QTest::newRow("zero count") << 1 << 0 << false;
        QTest::newRow("negative count") << 1 << -2 << false;
    }

    void insertRowsArguments()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, result);
        fill({"10.0.0.1", "10.0.0.2", "10.0.0.3"});
        QCOMPARE(m_model->insertRows(row, count), result);
        // A successful insert adds exactly count rows. For example, "end" gives 3 + 2 = 5.
        QCOMPARE(m_model->rowCount(), result ? 3 + count : 3);
    }

    // removeRows refuses any range that does not lie fully inside the list and removes nothing
    // then, never part of it. For example, "range past end" asks for rows 3..5 of 0..4 and keeps
    // all five.
    void removeRowsArguments_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("remaining");
        const QStringList all{"1.0.0.0:80", "2.0.0.0:80", "3.0.0.0:80", "4.0.0.0:80", "5.0.0.0:80"};
        QTest::newRow("count zero") << 2 << 0 << all;
        QTest::newRow("row at end") << 5 << 1 << all;
        QTest::newRow("range past end") << 3 << 3 << all;
        QTest::newRow("negative row") << -1 << 2 << all;
        QTest::newRow("last row") << 4 << 1 << QStringList(all.mid(0, 4));
        QTest::newRow("middle") << 1 << 2 << QStringList{"1.0.0.0:80", "4.0.0.0:80", "5.0.0.0:80"};
        QTest::newRow("all") << 0 << 5 << QStringList();
    }

    void removeRowsArguments()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(QStringList, remaining);
        fill({"1.0.0.0", "2.0.0.0", "3.0.0.0", "4.0.0.0", "5.0.0.0"});
        // Every refused case keeps all five rows, so the expected return value is simply whether
        // the list shrinks.
        const bool removes = remaining.size() != 5;
        QCOMPARE(m_model->removeRows(row, count), removes);
        QCOMPARE(addresses(*m_model), remaining);
    }

    // The model answers only the record's own roles. A role added by a proxy layer, DisplayRole,
    // and a row past the end all give an invalid QVariant.
    void dataOutsideTheRecord_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::newRow("appended role") << 0 << int(CDeviceInfo::statusRole);
        QTest::newRow("display role") << 0 << int(Qt::DisplayRole);
        QTest::newRow("row past end") << 1 << int(CDeviceInfo::ipRole);
    }

    void dataOutsideTheRecord()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        fill({"10.0.0.1"});
        const QModelIndex idx = m_model->index(0, 0);
        // With one row, index(1, 0) is already invalid, so the last data row asks data() with an
        // invalid index.
        QVERIFY(!m_model->data(row == 0 ? idx : m_model->index(row, 0), role).isValid());
    }

    // setData reports success and emits dataChanged even when the written value equals the stored
    // one. Each notice spans just the one cell and lists only the written role.
    void setDataAlwaysEmits()
    {
        fill({"10.0.0.1"});
        QSignalSpy spy(m_model.get(), &QAbstractItemModel::dataChanged);
        const QModelIndex idx = m_model->index(0, 0);
        QVERIFY(m_model->setData(idx, "10.0.0.1", CDeviceInfo::ipRole));
        QVERIFY(m_model->setData(idx, "10.0.0.1", CDeviceInfo::ipRole));
        QCOMPARE(spy.count(), 2);
        // A dataChanged argument list holds topLeft, bottomRight and the roles vector, in that
        // order.
        for (const QList<QVariant>& args : spy) {
            QCOMPARE(args.at(0).toModelIndex(), idx);
            QCOMPARE(args.at(1).toModelIndex(), idx);
            QCOMPARE(args.at(2).value<QVector<int>>(), QVector<int>{CDeviceInfo::ipRole});
        }
    }

    // setData must refuse roles that only proxy layers carry, unknownRole, DisplayRole and an
    // invalid index.
    void setDataRefused_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("validIndex");
        QTest::newRow("status lives in a proxy") << int(CDeviceInfo::statusRole) << true;
        QTest::newRow("selected lives in a proxy") << int(CDeviceInfo::selectedRole) << true;
        QTest::newRow("unknown role") << int(CDeviceInfo::unknownRole) << true;
        QTest::newRow("display role") << int(Qt::DisplayRole) << true;
        QTest::newRow("invalid index") << int(CDeviceInfo::ipRole) << false;
    }

    void setDataRefused()
    {
        QFETCH(int, role);
        QFETCH(bool, validIndex);
        fill({"10.0.0.1"});
        QSignalSpy spy(m_model.get(), &QAbstractItemModel::dataChanged);
        const QModelIndex idx = validIndex ? m_model->index(0, 0) : QModelIndex();
        // The refusal must leave no dataChanged notice and the stored IP unchanged.
        QVERIFY(!m_model->setData(idx, 5, role));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_model->index(0, 0).data(CDeviceInfo::ipRole).toString(),
                 QStringLiteral("10.0.0.1"));
    }

    // itemData must hold every role from 257 to 271, which is 15 values, matching the 15 role
    // names. Names are the role enumerators' own text, and statusRole has none. Rows are enabled
    // and editable but not selectable.
    void itemDataAndRoleNames()
    {
        fill({"10.0.0.1"});
        const QMap<int, QVariant> item = m_model->itemData(m_model->index(0, 0));
        for (int role = 257; role <= 271; ++role)
            QVERIFY2(item.contains(role), qPrintable(QString::number(role)));
        QCOMPARE(item.value(CDeviceInfo::ipRole).toString(), QStringLiteral("10.0.0.1"));
        QCOMPARE(item.value(CDeviceInfo::cmsPortRole).toInt(), 3454);
        const QHash<int, QByteArray> names = m_model->roleNames();
        QCOMPARE(names.size(), 15);
        QCOMPARE(names.value(CDeviceInfo::sdCardUseRole), QByteArray("sdCardUseRole"));
        QVERIFY(!names.contains(CDeviceInfo::statusRole));
        QCOMPARE(m_model->flags(m_model->index(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    }

    // ResetList replaces the rows with one removal notice over all old rows and one insertion
    // notice over all new ones. An empty side emits nothing.
    void resetListNotifiesOnce()
    {
        fill({"10.0.0.1", "10.0.0.2"});
        QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
        m_model->ResetList(devices({"10.0.0.7", "10.0.0.8", "10.0.0.9"}));
        QCOMPARE(removed.count(), 1);
        // Argument 2 is the last row of the range, so two old rows give 1 and three new rows give
        // 2.
        QCOMPARE(removed.first().at(2).toInt(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(2).toInt(), 2);
        QCOMPARE(addresses(*m_model), (QStringList{"10.0.0.7:80", "10.0.0.8:80", "10.0.0.9:80"}));

        m_model->ResetList({});
        QCOMPARE(m_model->rowCount(), 0);
        // The list is already empty and the new list is empty, so this call adds no notice.
        // removed stays at 2 and inserted at 1.
        m_model->ResetList({});
        QCOMPARE(removed.count(), 2);
        QCOMPARE(inserted.count(), 1);
    }

    // PushFrontToList puts the incoming records in front in their own order, with no duplicate
    // check. PushFrontIfNotExist drops an incoming record whose IP text and port equal an existing
    // row's, but does not de-duplicate the incoming list itself. PushBackRemoveExist removes the
    // first existing row with the same IP and port, then appends the record.
    void insertionSlots_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("incoming");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("push front keeps order, no duplicate check")
            << "PushFrontToList" << QStringList{"10.0.0.1"} << QStringList{"10.0.0.1", "10.0.0.2"}
            << QStringList{"10.0.0.1:80", "10.0.0.2:80", "10.0.0.1:80"};
        // Existing [.1, .2] with incoming [.3, .2]: .2 is already there and dropped, and .3 goes
        // in front, giving [.3, .1, .2].
        QTest::newRow("if not exist: same ip and port dropped")
            << "PushFrontIfNotExist" << QStringList{"10.0.0.1", "10.0.0.2"}
            << QStringList{"10.0.0.3", "10.0.0.2"}
            << QStringList{"10.0.0.3:80", "10.0.0.1:80", "10.0.0.2:80"};
        QTest::newRow("if not exist: other port inserted")
            << "PushFrontIfNotExist" << QStringList{"10.0.0.1"} << QStringList{"10.0.0.1:8080"}
            << QStringList{"10.0.0.1:8080", "10.0.0.1:80"};
        QTest::newRow("if not exist: incoming duplicates both inserted")
            << "PushFrontIfNotExist" << QStringList{"10.0.0.1"}
            << QStringList{"10.0.0.5", "10.0.0.5"}
            << QStringList{"10.0.0.5:80", "10.0.0.5:80", "10.0.0.1:80"};
        QTest::newRow("if not exist: ip comparison is exact text")
            << "PushFrontIfNotExist" << QStringList{"10.0.0.1"} << QStringList{"10.0.0.01"}
            << QStringList{"10.0.0.01:80", "10.0.0.1:80"};
        // Existing [.1, .2, .3] with incoming [.1, .9]: the .1 row is removed, giving [.2, .3],
        // then .1 and .9 are appended.
        QTest::newRow("back: existing row removed, new appended")
            << "PushBackRemoveExist" << QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.3"}
            << QStringList{"10.0.0.1", "10.0.0.9"}
            << QStringList{"10.0.0.2:80", "10.0.0.3:80", "10.0.0.1:80", "10.0.0.9:80"};
        // Existing [.1, .2, .1] with incoming [.1]: only row 0 goes, giving [.2, .1], then .1 is
        // appended after it.
        QTest::newRow("back: only the first existing duplicate removed")
            << "PushBackRemoveExist" << QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.1"}
            << QStringList{"10.0.0.1"} << QStringList{"10.0.0.2:80", "10.0.0.1:80", "10.0.0.1:80"};
        QTest::newRow("back: other port kept")
            << "PushBackRemoveExist" << QStringList{"10.0.0.1"} << QStringList{"10.0.0.1:81"}
            << QStringList{"10.0.0.1:80", "10.0.0.1:81"};
        QTest::newRow("back: nothing given") << "PushBackRemoveExist" << QStringList{"10.0.0.1"}
                                             << QStringList{} << QStringList{"10.0.0.1:80"};
    }

    // The slot is called by name, so one table covers all three slots. invokeMethod returns false
    // when no invokable method takes that argument type, which fails the QVERIFY.
    void insertionSlots()
    {
        QFETCH(QString, slot);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, incoming);
        QFETCH(QStringList, expected);
        fill(existing);
        // The bytes are kept in a named QByteArray so constData stays valid for the whole call.
        const QByteArray method = slot.toLatin1();
        QVERIFY(QMetaObject::invokeMethod(
            m_model.get(), method.constData(),
            Q_ARG(std::deque<std::shared_ptr<CDeviceInfo>>, devices(incoming))));
        QCOMPARE(addresses(*m_model), expected);
    }

    // Records are shared, not copied: a change through the model is visible to the holder.
    void recordsAreShared()
    {
        // deviceAt hands back the very pointer given to the model, and returns null for rows 1 and
        // -1 outside the one-row list.
        auto d = device("10.0.0.1");
        m_model->PushFrontToList({d});
        QVERIFY(m_model->setData(m_model->index(0, 0), "cam", CDeviceInfo::modelRole));
        QCOMPARE(d->model, QStringLiteral("cam"));
        QCOMPARE(m_model->deviceAt(0).get(), d.get());
        QVERIFY(!m_model->deviceAt(1));
        QVERIFY(!m_model->deviceAt(-1));
    }

    void nullRecordsIgnored()
    {
        m_model->ResetList({nullptr, device("10.0.0.1"), nullptr});
        m_model->PushFrontToList({nullptr});
        m_model->PushFrontIfNotExist({nullptr, device("10.0.0.2")});
        m_model->PushBackRemoveExist({nullptr});
        m_model->appendDevice(nullptr);
        QCOMPARE(addresses(*m_model), (QStringList{"10.0.0.2:80", "10.0.0.1:80"}));
    }

    // Discovery answers: (mac, ip) in arrival order; expected rows as "ip|aliasIp".
    void appendDevice_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("expected");
        // Answers with the same MAC text merge into one row. An address starting with 169.254 goes
        // to aliasIp and any other address to ip, whatever the arrival order.
        QTest::newRow("link-local first")
            << QStringList{"AA-01|169.254.10.20", "AA-01|192.168.1.20"}
            << QStringList{"192.168.1.20|169.254.10.20"};
        QTest::newRow("normal first") << QStringList{"AA-01|192.168.1.20", "AA-01|169.254.10.20"}
                                      << QStringList{"192.168.1.20|169.254.10.20"};
        QTest::newRow("same address twice")
            << QStringList{"AA-01|192.168.1.20", "AA-01|192.168.1.20"}
            << QStringList{"192.168.1.20|"};
        // A second normal address replaces the ip and leaves the alias empty.
        QTest::newRow("new normal address replaces ip")
            << QStringList{"AA-01|192.168.1.20", "AA-01|192.168.1.30"}
            << QStringList{"192.168.1.30|"};
        QTest::newRow("different macs") << QStringList{"AA-01|192.168.1.20", "AA-02|192.168.1.20"}
                                        << QStringList{"192.168.1.20|", "192.168.1.20|"};
        // MAC matching is case-sensitive, so "aa-01" starts a second row.
        QTest::newRow("mac comparison is exact text")
            << QStringList{"AA-01|192.168.1.20", "aa-01|169.254.1.1"}
            << QStringList{"192.168.1.20|", "169.254.1.1|"};
        // The third answer must merge into row 1, so the look-up has to find a MAC among several
        // rows, not just check the newest one.
        QTest::newRow("second device matched among several")
            << QStringList{"AA-01|10.0.0.1", "AA-02|10.0.0.2", "AA-02|169.254.0.2"}
            << QStringList{"10.0.0.1|", "10.0.0.2|169.254.0.2"};
    }

    void appendDevice()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, expected);
        for (const QString& answer : answers) {
            const QStringList parts = answer.split(QLatin1Char('|'));
            auto d = device(parts.at(1), 80, parts.at(0), true);
            // Each record's model text names the answer it came from, so the final check can tell
            // which record survived in row 0.
            d->model = QStringLiteral("from ") + parts.at(1);
            m_model->appendDevice(d);
        }
        QStringList rows;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex idx = m_model->index(row, 0);
            rows << idx.data(CDeviceInfo::ipRole).toString() + QLatin1Char('|') +
                        idx.data(CDeviceInfo::aliasIpRole).toString();
        }
        QCOMPARE(rows, expected);
        // The first answer's record stays; later answers only move its addresses.
        const QString firstIp = answers.first().section(QLatin1Char('|'), 1);
        QCOMPARE(m_model->index(0, 0).data(CDeviceInfo::modelRole).toString(),
                 QStringLiteral("from ") + firstIp);
    }

    // Discovery answers in batches: each batch is one text of "mac|ip" answers separated by
    // spaces, handed to appendDevices in order. Expected rows as "mac|ip|aliasIp", the insertion
    // notices and the rows' change notices over all batches.
    void appendDevices_data()
    {
        // insertions counts rowsInserted notices across all batches. changes counts dataChanged
        // notices on rows that already existed before a batch. Answers merged within one batch
        // count as neither.
        QTest::addColumn<QStringList>("batches");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("insertions");
        QTest::addColumn<int>("changes");
        // The second AA-01 answer becomes the alias, and the fourth repeats a known address. Both
        // merge into row 0 before the batch's single insertion, so there is no change notice.
        QTest::newRow("duplicates inside one batch")
            << QStringList{"AA-01|10.0.0.1 AA-02|10.0.0.2 AA-01|169.254.0.1 AA-01|10.0.0.1"}
            << QStringList{"AA-01|10.0.0.1|169.254.0.1", "AA-02|10.0.0.2|"} << 1 << 0;
        QTest::newRow("link-local first inside one batch")
            << QStringList{"AA-01|169.254.0.1 AA-01|10.0.0.1"}
            << QStringList{"AA-01|10.0.0.1|169.254.0.1"} << 1 << 0;
        // Batch 1 inserts AA-01 and AA-02 as one notice. In batch 2, AA-02 is unchanged, AA-03 is
        // a second insertion, and AA-01's new alias is the one change.
        QTest::newRow("duplicates across batches")
            << QStringList{"AA-01|10.0.0.1 AA-02|10.0.0.2",
                           "AA-02|10.0.0.2 AA-03|10.0.0.3 AA-01|169.254.0.1"}
            << QStringList{"AA-01|10.0.0.1|169.254.0.1", "AA-02|10.0.0.2|", "AA-03|10.0.0.3|"} << 2
            << 1;
        QTest::newRow("new address in a later batch")
            << QStringList{"AA-01|10.0.0.1 AA-02|10.0.0.2", "AA-01|10.0.0.7"}
            << QStringList{"AA-01|10.0.0.7|", "AA-02|10.0.0.2|"} << 1 << 1;
        QTest::newRow("new address inside one batch")
            << QStringList{"AA-01|10.0.0.1 AA-01|10.0.0.7"} << QStringList{"AA-01|10.0.0.7|"} << 1
            << 0;
        // Within batch 2, AA-01 moves to .7 and back to .1, so its net address is unchanged and no
        // change is announced.
        QTest::newRow("address there and back in a later batch")
            << QStringList{"AA-01|10.0.0.1", "AA-01|10.0.0.7 AA-01|10.0.0.1"}
            << QStringList{"AA-01|10.0.0.1|"} << 1 << 0;
        QTest::newRow("a repeated round changes nothing")
            << QStringList{"AA-01|10.0.0.1 AA-02|10.0.0.2", "AA-02|10.0.0.2 AA-01|10.0.0.1"}
            << QStringList{"AA-01|10.0.0.1|", "AA-02|10.0.0.2|"} << 1 << 0;
        QTest::newRow("mac comparison is exact text")
            << QStringList{"AA-01|10.0.0.1", "aa-01|10.0.0.2"}
            << QStringList{"AA-01|10.0.0.1|", "aa-01|10.0.0.2|"} << 2 << 0;
    }

    // The spies are attached before the first batch, so their counts span every batch.
    void appendDevices()
    {
        QFETCH(QStringList, batches);
        QFETCH(QStringList, expected);
        QFETCH(int, insertions);
        QFETCH(int, changes);
        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
        for (const QString& batch : batches)
            m_model->appendDevices(answers(batch));
        QCOMPARE(rows(), expected);
        QCOMPARE(inserted.count(), insertions);
        QCOMPARE(changed.count(), changes);
    }

    // The list finds a MAC's row through an index of its own; every way the rows or their MACs
    // change between two batches must leave the second batch finding the right row.
    void appendDevicesAfterChanges_data()
    {
        // Start with [AA-01 .1, AA-02 .2] and then apply the change. The next batch moves AA-02 to
        // .9 and AA-01 to .8, or appends whichever of them is absent, and updates or appends CC-01
        // at .6. New rows are appended in answer order.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        // After removal only AA-02 is left at row 0. CC-01 and then AA-01 are appended behind it.
        QTest::newRow("first row removed")
            << "remove" << QStringList{"AA-02|10.0.0.9|", "CC-01|10.0.0.6|", "AA-01|10.0.0.8|"};
        QTest::newRow("row pushed to the front")
            << "push front" << QStringList{"CC-01|10.0.0.6|", "AA-01|10.0.0.8|", "AA-02|10.0.0.9|"};
        QTest::newRow("row pushed to the back")
            << "push back" << QStringList{"AA-01|10.0.0.8|", "AA-02|10.0.0.9|", "CC-01|10.0.0.6|"};
        QTest::newRow("empty row inserted at the front")
            << "insert"
            << QStringList{"||", "AA-01|10.0.0.8|", "AA-02|10.0.0.9|", "CC-01|10.0.0.6|"};
        // Row 0's MAC becomes CC-01, so CC-01 now updates row 0, while AA-01, no longer present,
        // is appended as a new row.
        QTest::newRow("mac written through the model")
            << "set mac" << QStringList{"CC-01|10.0.0.6|", "AA-02|10.0.0.9|", "AA-01|10.0.0.8|"};
        QTest::newRow("list replaced")
            << "reset" << QStringList{"AA-02|10.0.0.9|", "CC-01|10.0.0.6|", "AA-01|10.0.0.8|"};
        QTest::newRow("single answer appended")
            << "append one" << QStringList{"AA-01|10.0.0.8|", "AA-02|10.0.0.9|", "CC-01|10.0.0.6|"};
    }

    void appendDevicesAfterChanges()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, expected);
        // The first batch fills the list, and with it the MAC look-up that the second batch must
        // still find correct after the change.
        m_model->appendDevices(answers("AA-01|10.0.0.1 AA-02|10.0.0.2"));
        if (change == "remove")
            QVERIFY(m_model->removeRows(0, 1));
        else if (change == "push front")
            m_model->PushFrontToList(answers("CC-01|10.0.0.5"));
        else if (change == "push back")
            m_model->PushBackRemoveExist(answers("CC-01|10.0.0.5"));
        else if (change == "insert")
            QVERIFY(m_model->insertRows(0, 1));
        else if (change == "set mac")
            QVERIFY(m_model->setData(m_model->index(0, 0), "CC-01", CDeviceInfo::macRole));
        else if (change == "reset")
            m_model->ResetList(answers("AA-02|10.0.0.2"));
        else if (change == "append one")
            m_model->appendDevice(answers("CC-01|10.0.0.5").front());
        // The MAC a change may have brought in comes first, before anything else could make the
        // list look its rows up afresh.
        m_model->appendDevices(answers("CC-01|10.0.0.6 AA-02|10.0.0.9 AA-01|10.0.0.8"));
        QCOMPARE(rows(), expected);
    }

    void setAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("aliasIp");
        QTest::newRow("normal") << "10.0.0.9"
                                << "10.0.0.9"
                                << "";
        QTest::newRow("link-local") << "169.254.3.4"
                                    << "10.0.0.1"
                                    << "169.254.3.4";
        QTest::newRow("prefix only as text") << "169.2541.0.1"
                                             << "10.0.0.1"
                                             << "169.2541.0.1";
        QTest::newRow("not link-local") << "169.25.0.1"
                                        << "169.25.0.1"
                                        << "";
    }

    // setAddress on row 1 of a one-row list is ignored and adds no row.
    void setAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, ip);
        QFETCH(QString, aliasIp);
        fill({"10.0.0.1"});
        m_model->setAddress(0, text);
        m_model->setAddress(1, QStringLiteral("10.9.9.9"));
        QCOMPARE(m_model->index(0, 0).data(CDeviceInfo::ipRole).toString(), ip);
        QCOMPARE(m_model->index(0, 0).data(CDeviceInfo::aliasIpRole).toString(), aliasIp);
        QCOMPARE(m_model->rowCount(), 1);
    }

    // Boolean roles match by equality. Text roles match when the row's text starts with the value,
    // ignoring case. For example, "aa" removes AA-1, aA-3 and Aa-5. An empty value matches every
    // row, since every text starts with it.
    void removeMatching_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("remaining");
        // Rows: 1 discovered, 2 discovered, 3 by hand, 4 discovered, 5 discovered, 6 by hand.
        QTest::newRow("discovered devices") << int(CDeviceInfo::drmSearchedRole) << QVariant(true)
                                            << QStringList{"10.0.0.3:80", "192.168.0.6:80"};
        QTest::newRow("hand-added devices")
            << int(CDeviceInfo::drmSearchedRole) << QVariant(false)
            << QStringList{"10.0.0.1:80", "10.0.0.2:80", "10.0.0.4:80", "10.0.0.5:80"};
        QTest::newRow("starts with, case-insensitive")
            << int(CDeviceInfo::macRole) << QVariant("aa")
            << QStringList{"10.0.0.2:80", "10.0.0.4:80", "192.168.0.6:80"};
        QTest::newRow("no hit") << int(CDeviceInfo::ipRole) << QVariant("172.")
                                << QStringList{"10.0.0.1:80", "10.0.0.2:80", "10.0.0.3:80",
                                               "10.0.0.4:80", "10.0.0.5:80", "192.168.0.6:80"};
        QTest::newRow("every row") << int(CDeviceInfo::ipRole) << QVariant("") << QStringList{};
    }

    void removeMatching()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(QStringList, remaining);
        // Six records with mixed-case MACs. Only index 5 gets a 192.168 address, and drm marks
        // which ones count as discovered.
        const QStringList macs{"AA-1", "BB-2", "aA-3", "CC-4", "Aa-5", "DD-6"};
        const bool drm[] = {true, true, false, true, true, false};
        std::deque<std::shared_ptr<CDeviceInfo>> list;
        for (int i = 0; i < 6; ++i) {
            const QString ip =
                i == 5 ? QStringLiteral("192.168.0.6") : QStringLiteral("10.0.0.%1").arg(i + 1);
            list.push_back(device(ip, 80, macs.at(i), drm[i]));
        }
        m_model->ResetList(list);
        m_model->removeMatching(role, value);
        QCOMPARE(addresses(*m_model), remaining);
    }

    // Rows 0..6 with the flag false only at rows 2 and 3 give two matching runs, 0..1 and 4..6.
    // Each run is removed with one notice, the last run first, so the earlier run's row numbers
    // are still valid when its turn comes.
    void removeMatchingRemovesRunsFromTheEnd()
    {
        std::deque<std::shared_ptr<CDeviceInfo>> list;
        for (int i = 0; i < 7; ++i)
            list.push_back(device(QStringLiteral("10.0.0.%1").arg(i), 80, {}, i != 2 && i != 3));
        m_model->ResetList(list);
        QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
        m_model->removeMatching(CDeviceInfo::drmSearchedRole, true);
        QCOMPARE(removed.count(), 2);
        QCOMPARE(removed.at(0).at(1).toInt(), 4);
        QCOMPARE(removed.at(0).at(2).toInt(), 6);
        QCOMPARE(removed.at(1).at(1).toInt(), 0);
        QCOMPARE(removed.at(1).at(2).toInt(), 1);
        QCOMPARE(addresses(*m_model), (QStringList{"10.0.0.2:80", "10.0.0.3:80"}));
    }

    // ModifyModelRow writes every value for which the row has a role. statusRole is not a record
    // role, so it stays invalid. FillModelRow writes a text only where the row's text is empty,
    // always writes the camera model name, and leaves httpsPort at its 443 default.
    void modifyAndFillRow_data()
    {
        QTest::addColumn<bool>("fill");
        QTest::addColumn<RoleMap>("values");
        QTest::addColumn<RoleMap>("expected");
        const RoleMap values{{CDeviceInfo::usernameRole, "root"},
                             {CDeviceInfo::passwordRole, "pw"},
                             {CDeviceInfo::cameraModelNameRole, "QD9"},
                             {CDeviceInfo::httpsPortRole, 8443},
                             {CDeviceInfo::statusRole, 104}};
        QTest::newRow("modify writes everything it can")
            << false << values
            << RoleMap{{CDeviceInfo::usernameRole, "root"},
                       {CDeviceInfo::passwordRole, "pw"},
                       {CDeviceInfo::cameraModelNameRole, "QD9"},
                       {CDeviceInfo::httpsPortRole, 8443},
                       {CDeviceInfo::statusRole, QVariant()}};
        QTest::newRow("fill only empty texts, model name always")
            << true << values
            << RoleMap{{CDeviceInfo::usernameRole, "admin"},
                       {CDeviceInfo::passwordRole, "pw"},
                       {CDeviceInfo::cameraModelNameRole, "QD9"},
                       {CDeviceInfo::httpsPortRole, 443},
                       {CDeviceInfo::statusRole, QVariant()}};
    }

    // Rows 2 and -1 lie outside the two-row list and must be ignored. Row 1 starts with username
    // "admin" and camera model "old".
    void modifyAndFillRow()
    {
        QFETCH(bool, fill);
        QFETCH(RoleMap, values);
        QFETCH(RoleMap, expected);
        auto d = device("10.0.0.1");
        d->username = QStringLiteral("admin");
        d->cameraModelName = QStringLiteral("old");
        m_model->ResetList({device("10.0.0.0"), d});
        CRoleMapEditor editor(m_model.get());
        if (fill) {
            editor.FillModelRow(1, values);
            editor.FillModelRow(2, values);
            editor.FillModelRow(-1, values);
        } else {
            editor.ModifyModelRow(1, values);
            editor.ModifyModelRow(2, values);
            editor.ModifyModelRow(-1, values);
        }
        const QModelIndex idx = m_model->index(1, 0);
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
            QCOMPARE(idx.data(it.key()), it.value());
        // Row 0 is untouched.
        QCOMPARE(m_model->index(0, 0).data(CDeviceInfo::usernameRole).toString(), QString());
    }

    // A match map selects every row where each of its roles equals the given value exactly. An
    // empty map matches all rows. A role the row lacks, or a mere prefix, matches nothing.
    void modelEntryMatching_data()
    {
        QTest::addColumn<RoleMap>("match");
        QTest::addColumn<QStringList>("updated");
        QTest::newRow("empty map matches every row")
            << RoleMap{} << QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.1"};
        QTest::newRow("all matching rows, not only the first")
            << RoleMap{{CDeviceInfo::ipRole, "10.0.0.1"}} << QStringList{"10.0.0.1", "10.0.0.1"};
        QTest::newRow("every entry must match")
            << RoleMap{{CDeviceInfo::ipRole, "10.0.0.1"}, {CDeviceInfo::httpPortRole, 81}}
            << QStringList{"10.0.0.1"};
        QTest::newRow("role the row does not have matches nothing")
            << RoleMap{{CDeviceInfo::unknownRole, "x"}} << QStringList{};
        QTest::newRow("exact equality, no prefix")
            << RoleMap{{CDeviceInfo::ipRole, "10.0.0."}} << QStringList{};
    }

    // Both the fill and the modify variant are checked against the same expectations. A fresh
    // row's SD card status is empty, so filling writes it too. The list is reset on each pass, so
    // the first pass's writes do not carry over.
    void modelEntryMatching()
    {
        QFETCH(RoleMap, match);
        QFETCH(QStringList, updated);
        for (bool fill : {false, true}) {
            m_model->ResetList(
                {device("10.0.0.1", 80), device("10.0.0.2"), device("10.0.0.1", 81)});
            CRoleMapEditor editor(m_model.get());
            const RoleMap values{{CDeviceInfo::sdCardStatusRole, "ok"}};
            if (fill)
                editor.FillModelEntry(match, values);
            else
                editor.ModifyModelEntry(match, values);
            QStringList touched;
            for (int row = 0; row < m_model->rowCount(); ++row) {
                const QModelIndex idx = m_model->index(row, 0);
                if (idx.data(CDeviceInfo::sdCardStatusRole).toString() == QLatin1String("ok"))
                    touched << idx.data(CDeviceInfo::ipRole).toString();
            }
            QCOMPARE(touched, updated);
        }
    }

    // Many match maps at once, as a cancelled batch reports its devices: each value reaches all
    // the matched rows, announced once per run of adjacent rows rather than row by row.
    void modifyManyEntries_data()
    {
        // Rows are [.1:80, .2, .3, .1:81]. The status layer defaults to -1, and an unmatched row
        // reads "-1/". notices counts dataChanged on the top model.
        QTest::addColumn<RoleMapList>("matches");
        QTest::addColumn<RoleMap>("values");
        QTest::addColumn<QStringList>("rows"); // status/SD card of each row afterwards
        QTest::addColumn<int>("notices");
        const int ip = CDeviceInfo::ipRole;
        const int port = CDeviceInfo::httpPortRole;
        const RoleMap status{{CDeviceInfo::statusRole, 107}};
        // The first map needs port 80, so it hits row 0 but not row 3. Rows 0, 1 and 2 are
        // adjacent, which gives one notice.
        QTest::newRow("adjacent rows in one notice")
            << RoleMapList{{{ip, "10.0.0.1"}, {port, 80}}, {{ip, "10.0.0.2"}}, {{ip, "10.0.0.3"}}}
            << status << QStringList{"107/", "107/", "107/", "-1/"} << 1;
        // Both maps match rows 0 and 3. They are not adjacent, so there are two notices, and
        // listing the map twice adds none.
        QTest::newRow("a row matched twice, rows apart")
            << RoleMapList{{{ip, "10.0.0.1"}}, {{ip, "10.0.0.1"}}} << status
            << QStringList{"107/", "-1/", "-1/", "107/"} << 2;
        QTest::newRow("a field into the records")
            << RoleMapList{{{ip, "10.0.0.2"}}, {{ip, "10.0.0.3"}}}
            << RoleMap{{CDeviceInfo::sdCardStatusRole, "ok"}}
            << QStringList{"-1/", "-1/ok", "-1/ok", "-1/"} << 1;
        // statusRole lives only in the status layer and holds -1 for every row. Row 1 matches with
        // -1, while row 2 asks for 5 and is skipped.
        QTest::newRow("a layer's role in the match")
            << RoleMapList{{{ip, "10.0.0.2"}, {CDeviceInfo::statusRole, -1}},
                           {{ip, "10.0.0.3"}, {CDeviceInfo::statusRole, 5}}}
            << status << QStringList{"-1/", "107/", "-1/", "-1/"} << 1;
        QTest::newRow("nothing matched") << RoleMapList{{{ip, "10.0.0.9"}}} << status
                                         << QStringList{"-1/", "-1/", "-1/", "-1/"} << 0;
    }

    void modifyManyEntries()
    {
        QFETCH(RoleMapList, matches);
        QFETCH(RoleMap, values);
        QFETCH(QStringList, rows);
        QFETCH(int, notices);
        // Layering: device list, then the selected layer defaulting to false, then the status
        // layer defaulting to -1, then CSelectableRoleModel on top. The editor works on the top
        // model, so writes pass down through every layer.
        CAppendedDataModel selected("selectedRole", CDeviceInfo::selectedRole, false);
        CAppendedDataModel status("statusRole", CDeviceInfo::statusRole, -1);
        CSelectableRoleModel top;
        selected.setSourceModel(m_model.get());
        status.setSourceModel(&selected);
        top.setSourceModel(&status);
        m_model->ResetList({device("10.0.0.1", 80), device("10.0.0.2"), device("10.0.0.3"),
                            device("10.0.0.1", 81)});
        QSignalSpy changed(&top, &QAbstractItemModel::dataChanged);
        CRoleMapEditor editor(&top);
        editor.ModifyModelEntries(matches, values);
        QStringList seen;
        for (int row = 0; row < top.rowCount(); ++row) {
            const QModelIndex idx = top.index(row, 0);
            seen << idx.data(CDeviceInfo::statusRole).toString() + "/" +
                        idx.data(CDeviceInfo::sdCardStatusRole).toString();
        }
        QCOMPARE(seen, rows);
        QCOMPARE(changed.count(), notices);
    }

    // A value map that changes the very role it was matched by still updates every matched row.
    void modifyEntryChangingMatchedRole()
    {
        m_model->ResetList(devices({"10.0.0.1", "10.0.0.1", "10.0.0.2"}));
        CRoleMapEditor editor(m_model.get());
        editor.ModifyModelEntry({{CDeviceInfo::ipRole, "10.0.0.1"}},
                                {{CDeviceInfo::ipRole, "10.0.0.7"}});
        QCOMPARE(addresses(*m_model), (QStringList{"10.0.0.7:80", "10.0.0.7:80", "10.0.0.2:80"}));
    }

    // Over a device list the editor finds a match map's rows through the list's index of
    // addresses; every way the rows or their addresses change must leave the next look-up
    // finding the rows a walk over all rows finds. The editor acts on a status layer, so a
    // match map may also name a role that only the layer carries.
    void modelEntryAfterChanges_data()
    {
        // Rows start as [.1 AA-01, .2 AA-02, .3 AA-03], each with status -1. The match map adds
        // statusRole -1, and updated lists the rows whose SD status becomes "ok".
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("matchRole");
        QTest::addColumn<QString>("matchText");
        QTest::addColumn<QList<int>>("updated");
        const int ip = CDeviceInfo::ipRole;
        const int alias = CDeviceInfo::aliasIpRole;
        QTest::newRow("nothing changed") << "none" << ip << "10.0.0.3" << QList<int>{2};
        QTest::newRow("address written to") << "set ip" << ip << "10.0.0.1" << QList<int>{0, 1};
        QTest::newRow("address written away") << "set ip away" << ip << "10.0.0.1" << QList<int>{};
        QTest::newRow("alias written") << "set alias" << alias << "169.254.0.3" << QList<int>{2};
        QTest::newRow("first row removed") << "remove" << ip << "10.0.0.3" << QList<int>{1};
        QTest::newRow("empty row inserted at the front")
            << "insert" << ip << "10.0.0.3" << QList<int>{3};
        QTest::newRow("row pushed to the front")
            << "push front" << ip << "10.0.0.3" << QList<int>{0, 3};
        // PushBackRemoveExist removes the .1:80 row and appends the new record, giving [.2, .3,
        // .1], so .1 sits at row 2.
        QTest::newRow("row replaced at the back")
            << "push back" << ip << "10.0.0.1" << QList<int>{2};
        QTest::newRow("list replaced") << "reset" << ip << "10.0.0.3" << QList<int>{0};
        QTest::newRow("single answer appended")
            << "append one" << ip << "10.0.0.3" << QList<int>{2, 3};
        QTest::newRow("answers appended") << "append" << ip << "10.0.0.3" << QList<int>{2, 3};
        // AA-02 answering at .3 moves row 1's ip to .3, so rows 1 and 2 both carry it.
        QTest::newRow("known device answering at a new address")
            << "known mac" << ip << "10.0.0.3" << QList<int>{1, 2};
        // Row 2's status becomes 104, so the status -1 entry of the match map fails on every row.
        QTest::newRow("status no longer matches")
            << "set status" << ip << "10.0.0.3" << QList<int>{};
    }

    void modelEntryAfterChanges()
    {
        QFETCH(QString, change);
        QFETCH(int, matchRole);
        QFETCH(QString, matchText);
        QFETCH(QList<int>, updated);
        // The editor sits on the status layer, so match maps may name statusRole, which the device
        // list itself does not carry.
        CAppendedDataModel status("statusRole", CDeviceInfo::statusRole, -1);
        status.setSourceModel(m_model.get());
        m_model->ResetList({device("10.0.0.1", 80, "AA-01"), device("10.0.0.2", 80, "AA-02"),
                            device("10.0.0.3", 80, "AA-03")});
        CRoleMapEditor editor(&status);
        // Both address indexes are built before the change.
        QCOMPARE(editor.matchingRows({{CDeviceInfo::ipRole, "10.0.0.3"}}), QList<int>{2});
        // No row has an alias yet, so matching an empty alias returns all three rows and builds
        // the alias look-up as well.
        QCOMPARE(editor.matchingRows({{CDeviceInfo::aliasIpRole, ""}}), (QList<int>{0, 1, 2}));

        if (change == "set ip")
            QVERIFY(m_model->setData(m_model->index(1, 0), "10.0.0.1", CDeviceInfo::ipRole));
        else if (change == "set ip away")
            QVERIFY(m_model->setData(m_model->index(0, 0), "10.0.0.9", CDeviceInfo::ipRole));
        else if (change == "set alias")
            m_model->setAddress(2, QStringLiteral("169.254.0.3"));
        else if (change == "remove")
            QVERIFY(m_model->removeRows(0, 1));
        else if (change == "insert")
            QVERIFY(m_model->insertRows(0, 1));
        else if (change == "push front")
            m_model->PushFrontToList({device("10.0.0.3", 80, "BB-01")});
        else if (change == "push back")
            m_model->PushBackRemoveExist({device("10.0.0.1", 80, "BB-01")});
        else if (change == "reset")
            m_model->ResetList({device("10.0.0.3", 80, "BB-01")});
        else if (change == "append one")
            m_model->appendDevice(device("10.0.0.3", 80, "BB-01"));
        else if (change == "append")
            m_model->appendDevices({device("10.0.0.3", 80, "BB-01")});
        else if (change == "known mac")
            m_model->appendDevice(device("10.0.0.3", 80, "AA-02"));
        else if (change == "set status")
            QVERIFY(status.setData(status.index(2, 0), 104, CDeviceInfo::statusRole));

        // Matching on statusRole -1 alongside the address makes the look-up combine the list's
        // address index with a role only the layer has.
        editor.ModifyModelEntry({{matchRole, matchText}, {CDeviceInfo::statusRole, -1}},
                                {{CDeviceInfo::sdCardStatusRole, "ok"}});
        QList<int> touched;
        // The SD card status is a record field, so it is read straight from the device list.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->index(row, 0).data(CDeviceInfo::sdCardStatusRole).toString() == "ok")
                touched << row;
        }
        QCOMPARE(touched, updated);
    }

    // An editor with no model must do nothing: no write, and no rows from matchingRows.
    void editorWithoutModel()
    {
        CRoleMapEditor editor;
        editor.ModifyModelEntry({}, {{CDeviceInfo::ipRole, "x"}});
        editor.FillModelRow(0, {{CDeviceInfo::ipRole, "x"}});
        QVERIFY(editor.matchingRows({}).isEmpty());
    }
};

// Builds main() around a QCoreApplication, with no GUI. The moc output is included because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestDeviceListModel)
#include "tst_devicelistmodel.moc"
