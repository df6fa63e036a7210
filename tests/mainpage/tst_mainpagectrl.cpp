/*
 * Tests the main page controller's device discovery and selection, both against a simulator of
 * five devices and against discovery answers that the tests emit themselves. initTestCase writes
 * the settings and starts the simulator once. Each test then builds its own CMainPageCtrl and
 * checks the chain's list model, sort/filter model, selection controller and new-item model.
 * startQuietDiscovery keeps a search running with no real answers, so that answer() alone decides
 * what arrives and in which batches.
 */
#include "CDeviceSearcherCtrl.h"
#include "CModelCtrl.h"
#include "MainPageFixture.h"

#include <QSignalSpy>

using namespace mainpagetest;

// Discovery and selection through the main page controller, against a simulated fleet on
// 127.0.52.x answering discovery on a port of its own.
class TestMainPageCtrl : public QObject
{
    Q_OBJECT

    static constexpr int kDiscoveryPort = 25752;
    // Nothing answers discovery here: the tests below play the answers themselves.
    static constexpr int kQuietPort = 25753;
    CDeviceSimulator m_sim;

    static void startQuietDiscovery(CMainPageCtrl& ctrl)
    {
        // The port and the 60 s search time are set before the start, so the search stays open for
        // the whole test and listens where no device answers.
        ctrl.searcher()->setPort(kQuietPort);
        ctrl.searcher()->setSearchTime(60000);
        QVERIFY(ctrl.startSearchDevices());
    }

    // Plays discovery answers from "mac|ip" texts separated by spaces, all at once, as the
    // library's thread would hand them over.
    static void answer(CMainPageCtrl& ctrl, const QString& answers)
    {
        // SkipEmptyParts keeps doubled or trailing spaces from turning into records with no
        // address.
        for (const QString& text : answers.split(' ', Qt::SkipEmptyParts)) {
            auto device = record(text.section('|', 1), true);
            // section('|', 0, 0) takes only the text before the first '|', "AA-01" in the example
            // above.
            device->mac = text.section('|', 0, 0);
            // Every emit in one call happens without a turn of the event loop, so the controller
            // receives them together as one batch.
            emit ctrl.searcher()->deviceFound(device);
        }
    }

    // Reads the unsorted list model in its own row order and formats each row as "mac|ip", the
    // same form answer() takes, so data rows compare directly.
    static QStringList listed(CMainPageCtrl& ctrl)
    {
        CDeviceListModel* list = ctrl.chain()->listModel();
        QStringList rows;
        for (int row = 0; row < list->rowCount(); ++row)
            rows << list->index(row, 0).data(CDeviceInfo::macRole).toString() + '|' +
                        list->index(row, 0).data(CDeviceInfo::ipRole).toString();
        return rows;
    }

private slots:
    void initTestCase()
    {
        // The discovery port written here is the one the controller's searcher uses and the one
        // settingsThroughTheController reads back.
        writeSettings("drmPort=" + QByteArray::number(kDiscoveryPort) + "\nshowAllBrand=false\n");
        registerDeviceMetaTypes();
        QVERIFY2(m_sim.start({"--count", "5", "--first-ip", "127.0.52.1", "--http-port", "8080",
                              "--https-port", "8443", "--recorders", "1", "--discovery-port",
                              QString::number(kDiscoveryPort)}),
                 qPrintable(m_sim.errorString()));
    }

    // A new discovery drops what the last one found and keeps devices added by hand.
    void discoveryReplacesDiscoveredRows()
    {
        CMainPageCtrl ctrl;
        // The row flagged true stands for an earlier discovery result and the row flagged false
        // for one added by hand.
        ctrl.chain()->listModel()->ResetList(
            {record("127.0.52.200", true), record("127.0.52.201", false)});
        QSignalSpy stopped(&ctrl, &CMainPageCtrl::searchStopped);
        QSignalSpy authorizeStopped(&ctrl, &CMainPageCtrl::authorizeStopped);
        // The start itself emits authorizeStopped and drops the old discovered row before any
        // answer can arrive.
        QVERIFY(ctrl.startSearchDevices());
        QVERIFY(authorizeStopped.count() >= 1);
        QCOMPARE(rowOf(ctrl, "127.0.52.200"), -1);
        QVERIFY(rowOf(ctrl, "127.0.52.201") >= 0);

        // searchStopped ends the search; 10 s leaves room for the simulator's answers.
        QVERIFY(stopped.wait(10000));
        for (int i = 1; i <= 5; ++i)
            QVERIFY2(rowOf(ctrl, QString("127.0.52.%1").arg(i)) >= 0,
                     qPrintable(QString::number(i)));
        QCOMPARE(valueOf(ctrl, "127.0.52.1", CDeviceInfo::macRole).toString(),
                 QString("02-A5-7F-00-34-01"));
        QVERIFY(valueOf(ctrl, "127.0.52.1", CDeviceInfo::drmSearchedRole).toBool());
        QCOMPARE(valueOf(ctrl, "127.0.52.1", CDeviceInfo::httpPortRole).toInt(), 8080);

        // The second run replaces the first run's rows instead of adding to them.
        const int rows = ctrl.chain()->listModel()->rowCount();
        QVERIFY(ctrl.startSearchDevices());
        QVERIFY(stopped.wait(10000));
        QCOMPARE(ctrl.chain()->listModel()->rowCount(), rows);
    }

    // Answers that arrive together enter the list together: one insertion, one devicesFound and
    // one change of the view's count per batch.
    void answersReachTheListInBatches_data()
    {
        QTest::addColumn<QStringList>("batches");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("insertions");
        // Three answers with AA-01 twice give two rows and a single insertion.
        QTest::newRow("one batch with a duplicate")
            << QStringList{"AA-01|127.0.53.1 AA-02|127.0.53.2 AA-01|127.0.53.1"}
            << QStringList{"AA-01|127.0.53.1", "AA-02|127.0.53.2"} << 1;
        // AA-02 is updated in place with its new address and keeps its position; only AA-03 is
        // appended, so each batch makes one insertion.
        QTest::newRow("a device moves in the second batch")
            << QStringList{"AA-01|127.0.53.1 AA-02|127.0.53.2", "AA-02|127.0.53.9 AA-03|127.0.53.3"}
            << QStringList{"AA-01|127.0.53.1", "AA-02|127.0.53.9", "AA-03|127.0.53.3"} << 2;
        // The second batch only repeats known devices with unchanged addresses, so it inserts
        // nothing but still counts as a batch for devicesFound.
        QTest::newRow("second batch of known devices only")
            << QStringList{"AA-01|127.0.53.1 AA-02|127.0.53.2", "AA-02|127.0.53.2 AA-01|127.0.53.1"}
            << QStringList{"AA-01|127.0.53.1", "AA-02|127.0.53.2"} << 1;
    }

    void answersReachTheListInBatches()
    {
        QFETCH(QStringList, batches);
        QFETCH(QStringList, expected);
        QFETCH(int, insertions);
        CMainPageCtrl ctrl;
        startQuietDiscovery(ctrl);
        QSignalSpy found(&ctrl, &CMainPageCtrl::devicesFound);
        QSignalSpy inserted(ctrl.chain()->listModel(), &QAbstractItemModel::rowsInserted);
        QSignalSpy counts(ctrl.chain()->sortFilterModel(), &CDeviceSortFilterModel::countChanged);
        for (int i = 0; i < batches.size(); ++i) {
            answer(ctrl, batches.at(i));
            // Waiting for each devicesFound before playing the next batch keeps two batches from
            // reaching the controller as one.
            QTRY_COMPARE(found.count(), i + 1);
        }
        QCOMPARE(listed(ctrl), expected);
        QCOMPARE(inserted.count(), insertions);
        // Polled, so the view's count change may arrive after the insertion; counts equal to
        // insertions mean a batch that adds no row does not change the count.
        QTRY_COMPARE(counts.count(), insertions);
        // Ends the 60 s search before the controller goes out of scope.
        ctrl.stopSearchDevices();
    }

    // A stop lists what arrived before it, announced once with the stop, and nothing after it.
    void stopDuringABatch_data()
    {
        QTest::addColumn<bool>("fromUser");
        QTest::newRow("stop") << false;
        QTest::newRow("user stop in the background") << true;
    }

    void stopDuringABatch()
    {
        QFETCH(bool, fromUser);
        CMainPageCtrl ctrl;
        startQuietDiscovery(ctrl);
        QSignalSpy found(&ctrl, &CMainPageCtrl::devicesFound);
        QSignalSpy stopped(&ctrl, &CMainPageCtrl::searchStopped);
        QSignalSpy inserted(ctrl.chain()->listModel(), &QAbstractItemModel::rowsInserted);
        // The stop follows at once, with no event loop turn, so these three answers are still
        // pending as a batch when it comes.
        answer(ctrl, "AA-01|127.0.53.1 AA-02|127.0.53.2 AA-03|127.0.53.3");
        if (fromUser)
            ctrl.userStops();
        else
            ctrl.stopSearchDevices();
        QVERIFY(stopped.wait(10000));
        const QStringList before{"AA-01|127.0.53.1", "AA-02|127.0.53.2", "AA-03|127.0.53.3"};
        QCOMPARE(listed(ctrl), before);
        // The pending batch was flushed exactly once, together with the stop.
        QCOMPARE(found.count(), 1);
        QCOMPARE(inserted.count(), 1);

        // A new device and a moved AA-01 arrive after the stop.
        answer(ctrl, "AA-04|127.0.53.4 AA-01|127.0.53.8");
        // Longer than a batch waits: a late answer would have been listed by then.
        QVERIFY(!inserted.wait(1000));
        QCOMPARE(listed(ctrl), before);
        QCOMPARE(found.count(), 1);
    }

    void recorderSelectableOnlyWhenAllowed()
    {
        CMainPageCtrl ctrl;
        auto camera = record("127.0.52.1");
        camera->firmwareInfo = "QD8182-QXOR-0104a";
        auto recorder = record("127.0.52.5");
        recorder->firmwareInfo = "NR9782-QXOR-0104a";
        ctrl.chain()->listModel()->ResetList({camera, recorder});
        CModelCtrl* selection = ctrl.chain()->modelCtrl();
        // Before setNVRSelectable(true), selectAll selects only the row named camera.
        QVERIFY(selection->selectAll());
        QCOMPARE(ctrl.chain()->sortFilterModel()->numSelected(), 1);
        ctrl.setNVRSelectable(true);
        QVERIFY(selection->selectAll());
        QCOMPARE(ctrl.chain()->sortFilterModel()->numSelected(), 2);
        // Clears both selections through the controller while recorders are still selectable.
        ctrl.clearAllSelected();
        QCOMPARE(ctrl.chain()->sortFilterModel()->numSelected(), 0);
    }

    void selectingClearsTheNewMark()
    {
        CMainPageCtrl ctrl;
        ctrl.chain()->listModel()->ResetList({record("127.0.52.1"), record("127.0.52.2")});
        CAppendedDataModel* marks = ctrl.chain()->newItemModel();
        // Rows present when the chain was built carry no mark; these were inserted later.
        QVERIFY(marks->setData(marks->index(0, 0), true, CDeviceInfo::newItemRole));
        QVERIFY(marks->setData(marks->index(1, 0), true, CDeviceInfo::newItemRole));
        // rowOf gives the row to select, and only that row loses its mark.
        QVERIFY(ctrl.chain()->modelCtrl()->select(rowOf(ctrl, "127.0.52.2")));
        QTRY_VERIFY(!valueOf(ctrl, "127.0.52.2", CDeviceInfo::newItemRole).toBool());
        QVERIFY(valueOf(ctrl, "127.0.52.1", CDeviceInfo::newItemRole).toBool());
        // Leaving the page clears the marks that selection left.
        ctrl.leavePage();
        QVERIFY(!valueOf(ctrl, "127.0.52.1", CDeviceInfo::newItemRole).toBool());
    }

    void settingsThroughTheController()
    {
        CMainPageCtrl ctrl;
        // The key is read in a different case from the one written, and the stored port wins over
        // the default 1.
        QCOMPARE(ctrl.getSettingsValue("DRMPORT", 1).toInt(), kDiscoveryPort);
        // An absent key gives the default passed in, or an invalid QVariant when no default is
        // passed.
        QCOMPARE(ctrl.getSettingsValue("absentKey", 7).toInt(), 7);
        QVERIFY(!ctrl.getSettingsValue("absentKey").isValid());
        QCOMPARE(ctrl.currentLanguage(), QString("English"));
        QSignalSpy changed(&ctrl, &CMainPageCtrl::currentLanguageChanged);
        // Setting the current language again and setting an unknown one both leave English in
        // place and emit nothing.
        ctrl.setTranslation("English");
        ctrl.setTranslation("NoSuchLanguage");
        QCOMPARE(changed.count(), 0);
        QCOMPARE(ctrl.currentLanguage(), QString("English"));
    }
};

// QTEST_MAIN supplies the application object and event loop that QSignalSpy::wait and the QTRY
// macros depend on.
QTEST_MAIN(TestMainPageCtrl)
#include "tst_mainpagectrl.moc"
