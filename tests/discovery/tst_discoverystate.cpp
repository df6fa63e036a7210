// The discovery controller's state as the main page binds to it, against the real library and a
// scripted responder on loopback (127.0.49.x), and the limit of a range discovery.
#include "CDeviceSearcherCtrl.h"
#include "TestResponder.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using State = CDeviceSearcherCtrl::State;
// Lets QList<State> be a test-data column and be read with QFETCH in transitions; the Qt test
// framework requires column types to be known to the meta type system.
Q_DECLARE_METATYPE(QList<State>)

class tst_DiscoveryState : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all rows: the environment variable is set before any controller exists, so
    // every search below sees it, and the device meta types are registered once for the whole run.
    void initTestCase()
    {
        qputenv("PYXERA_LOOPBACK_ONLY", "1");
        registerDeviceMetaTypes();
    }

    // Each row is a space-separated script of steps that transitions() runs in order. plain and
    // range start a search that must be accepted, and a leading "!" means the start must be
    // refused. waitListing and waitStopped poll for up to 5 s, and stop, background and abort call
    // the controller. states lists the state after each stateChanged, stops is the number of
    // searchStopped signals when the script ends, and ranged is isRanged() at that point.
    void transitions_data()
    {
        QTest::addColumn<bool>("answering");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<State>>("states");
        QTest::addColumn<int>("stops");
        QTest::addColumn<bool>("ranged");

        // No responder listens on the port, so nothing answers and the 800 ms search time set in
        // transitions() ends the search by itself, with one searchStopped.
        QTest::newRow("plain search without answers ends at its time")
            << false << "plain waitStopped" << QList<State>{State::Searching, State::Idle} << 1
            << false;
        QTest::newRow("the first answer lists, the user's stop ends")
            << true << "plain waitListing stop"
            << QList<State>{State::Searching, State::Listing, State::Idle} << 1 << false;
        QTest::newRow("range stopped in the background after an answer")
            << true << "range waitListing background waitStopped"
            << QList<State>{State::Searching, State::Listing, State::Stopping, State::Idle} << 1
            << true;
        QTest::newRow("range stopped before any answer")
            << false << "range background waitStopped"
            << QList<State>{State::Searching, State::Stopping, State::Idle} << 1 << true;
        // abort takes the state back to Idle without emitting searchStopped, so stops is 0.
        QTest::newRow("abort ends silently")
            << false << "plain abort" << QList<State>{State::Searching, State::Idle} << 0 << false;
        // The script ends right after the refused starts, well inside the 800 ms search time, so
        // the search is still Searching and still ranged with no stop yet; the final abort in
        // transitions() ends it silently.
        QTest::newRow("a second start is refused and changes nothing")
            << false << "range !plain !range" << QList<State>{State::Searching} << 0 << true;
        QTest::newRow("no start while the library stops")
            << false << "range background !plain !range waitStopped"
            << QList<State>{State::Searching, State::Stopping, State::Idle} << 1 << true;
        // The background stop is aborted to Idle and a plain search starts. The library's stop
        // still arrives later and emits searchStopped once, yet the state stays Searching with no
        // Idle after it, and isRanged() is false because the running search is the plain one.
        QTest::newRow("after an abort of the stop, the late stop leaves the new search")
            << false << "range background abort plain waitStopped"
            << QList<State>{State::Searching, State::Stopping, State::Idle, State::Searching} << 1
            << false;
    }

    void transitions()
    {
        QFETCH(bool, answering);
        QFETCH(QString, steps);
        QFETCH(QList<State>, states);
        QFETCH(int, stops);
        QFETCH(bool, ranged);

        // The port is chosen before the responder exists, so that a responder, when the row wants
        // answers, listens on the same port the controller searches; with answering false the port
        // has no listener at all.
        const quint16 port = TestResponder::freePort();
        std::unique_ptr<TestResponder> responder;
        if (answering)
            responder = std::make_unique<TestResponder>(
                port, std::vector<TestDevice>{
                          {"127.0.49.5", TestResponder::makeAnswer("127.0.49.5", 5)}});
        CDeviceSearcherCtrl ctrl;
        ctrl.setPort(port);
        ctrl.setSearchTime(800);
        QList<State> seen;
        // The lambda reads state() when the signal arrives, so seen holds the state after each
        // change, in order, starting with the first change away from Idle.
        connect(&ctrl, &CDeviceSearcherCtrl::stateChanged, this, [&] { seen << ctrl.state(); });
        QSignalSpy stopped(&ctrl, &CDeviceSearcherCtrl::searchStopped);
        QCOMPARE(ctrl.state(), State::Idle);

        // A failing QVERIFY, QTRY or QFAIL returns from transitions() at that step, so the later
        // steps of a failed row never run.
        for (const QString& step : steps.split(' ')) {
            if (step == "plain")
                QVERIFY(ctrl.start());
            else if (step == "!plain")
                QVERIFY(!ctrl.start());
            else if (step == "range")
                QVERIFY(ctrl.startRange("127.0.49.1", "127.0.49.9", 30));
            else if (step == "!range")
                QVERIFY(!ctrl.startRange("127.0.49.1", "127.0.49.9", 30));
            else if (step == "waitListing")
                QTRY_COMPARE_WITH_TIMEOUT(ctrl.state(), State::Listing, 5000);
            else if (step == "waitStopped")
                QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 5000);
            else if (step == "stop")
                ctrl.StopSearchDevices();
            else if (step == "background")
                ctrl.stopInBackground();
            else if (step == "abort")
                ctrl.abort();
            else
                QFAIL(qPrintable("unknown step " + step));
        }
        // Checked right after the last step: in rows that end without a wait, a stop due after the
        // 800 ms search time has not happened yet and is not counted.
        QCOMPARE(seen, states);
        QCOMPARE(stopped.count(), stops);
        QCOMPARE(ctrl.isRanged(), ranged);
        // Ends whatever search the row left running, so no search carries over into the next row.
        ctrl.abort();
    }

    void rangeLimit_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("999,999 apart") << "127.0.0.0"
                                       << "127.15.66.63" << true;
        QTest::newRow("1,000,000 apart") << "127.0.0.0"
                                         << "127.15.66.64" << false;
        QTest::newRow("the whole space") << "0.0.0.0"
                                         << "255.255.255.255" << false;
        QTest::newRow("one address") << "127.0.49.7"
                                     << "127.0.49.7" << true;
        QTest::newRow("last below first") << "127.0.49.9"
                                          << "127.0.49.1" << false;
        QTest::newRow("not an address") << "camera"
                                        << "127.0.49.1" << false;
    }

    // startRange itself refuses what the range box would refuse; a refusal changes nothing.
    void rangeLimit()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, accepted);

        CDeviceSearcherCtrl ctrl;
        ctrl.setPort(TestResponder::freePort());
        QSignalSpy changed(&ctrl, &CDeviceSearcherCtrl::stateChanged);
        QSignalSpy stopped(&ctrl, &CDeviceSearcherCtrl::searchStopped);
        // accepted drives every check below: an accepted range is Searching at once and its
        // searcher is discovering, while a refused one leaves the state Idle and the searcher
        // idle.
        QCOMPARE(ctrl.startRange(first, last, 5), accepted);
        QCOMPARE(ctrl.state(), accepted ? State::Searching : State::Idle);
        QCOMPARE(ctrl.isSearching(), accepted);
        QCOMPARE(ctrl.searcher()->isDiscovering(), accepted);
        if (!accepted) {
            QCOMPARE(changed.count(), 0);
            QVERIFY(!stopped.wait(200)); // nothing started, nothing ends
        }
        // Ends an accepted range before the controller goes out of scope; after a refusal there is
        // nothing to end.
        ctrl.abort();
    }

    // QML reads the limit from the controller once.
    void limitIsAConstantProperty()
    {
        CDeviceSearcherCtrl ctrl;
        const QMetaObject* meta = ctrl.metaObject();
        // indexOfProperty gives -1 for an unknown name, and property(-1) is an invalid
        // QMetaProperty, so isValid fails when the property is missing.
        const QMetaProperty property = meta->property(meta->indexOfProperty("maxRangeAddresses"));
        QVERIFY(property.isValid());
        QVERIFY(property.isConstant());
        // The same 1,000,000 that the first two rangeLimit rows sit on either side of.
        QCOMPARE(property.read(&ctrl).toInt(), 1000000);
    }
};

// Runs the tests under a core application without a GUI, so the controller's timers and sockets
// are driven by the test's event loop.
QTEST_GUILESS_MAIN(tst_DiscoveryState)
#include "tst_discoverystate.moc"
