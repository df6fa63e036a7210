// Every maintenance page's run reaches the journal through the page framework: one record per run
// with the operation, its settings and one line per device, also when the user leaves the page
// mid-run, and never with the devices' password.

#include "CCgiGetPageCtrl.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSimulator.h"
#include "CDeviceSortFilterModel.h"
#include "CExportDebugPageCtrl.h"
#include "CExportDevicesPageCtrl.h"
#include "CFreePort.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CRebootPageCtrl.h"
#include "CRestorePageCtrl.h"
#include "CRunJournal.h"
#include "FileContents.h"
#include "Settings.h"

#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Checks that each maintenance page controller, given a run journal, records one run per start
// with the operation, its settings and one line per selected device. A device simulator started
// once in initTestCase answers at consecutive loopback addresses. Each test puts its own device
// indexes into a fresh CMainDeviceChain, runs a page until completed(), and reads the result back
// with runsBetween or historyOf. Faults set on the simulator produce the failing lines. cleanup
// waits for the devices to come back online and resets their fault and state, so a restart in one
// case does not spill into the next.
const QString kFirstIp = QStringLiteral("127.0.133.1");
// Each case has devices of its own, so that no run meets a device another run restarted.
const int kDevices = 14;
// Recognisable in any file: every device's password, and part of the CGI command.
const QString kPassword = QStringLiteral("Osprey-Lantern-9182");

// Index 0 gives kFirstIp and index 13 gives the fourteenth simulated device, so indexes 0 to
// kDevices-1 cover the simulator's whole range.
QString deviceIp(int i)
{
    return QStringLiteral("127.0.133.%1").arg(i + 1);
}

// The last field is i+1 written in base 10 and padded to two digits: index 9 ends in "10" and
// index 0 ends in "01".
QString deviceMac(int i)
{
    return QStringLiteral("00-02-D1-33-00-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

// QtTest runs the slots in declaration order, with cleanup after each test function. The
// simulator, its HTTP port and the working directory are set up once and shared by every case.
class TestJournalPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void eachRunIsRecorded_data();
    void eachRunIsRecorded();
    void leavingMidRunRecordsAnAbortedRun();
    void pageWithoutJournalRecordsNothing();
    void retryRecordsOnlyTheDevicesSentAgain();

private:
    // Replaces the chain's device list with the given indexes, in the given order, and selects all
    // of them. The journal's device lines are expected in that same order.
    void selectDevices(CMainDeviceChain& chain, const QList<int>& devices);
    // Makes the page for operation, starts its run and waits for completed().
    std::unique_ptr<CPageCtrl> runPage(const QString& operation, CMainDeviceChain& chain,
                                       CRunJournal* journal);

    CDeviceSimulator m_sim;
    // The free port chosen in initTestCase. It is passed to the simulator and stored on every
    // CDeviceInfo, so the pages reach the simulated devices.
    quint16 m_httpPort = 0;
    QTemporaryDir m_workDir;
    QString m_previousDir;
};

void TestJournalPages::selectDevices(CMainDeviceChain& chain, const QList<int>& devices)
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    for (int i : devices) {
        auto device = std::make_shared<CDeviceInfo>();
        device->ip = deviceIp(i);
        device->mac = deviceMac(i);
        device->model = QStringLiteral("QD8182");
        device->firmwareInfo = QStringLiteral("QD8182-QXOR-0104a");
        device->username = QStringLiteral("root");
        device->password = kPassword;
        // Without the simulator's port, the page would not reach the simulated device at this
        // address.
        device->httpPort = m_httpPort;
        list.push_back(device);
    }
    // The list is replaced rather than extended, so a chain holds only the devices of the current
    // case.
    chain.listModel()->ResetList(list);
    chain.modelCtrl()->selectAll();
}

std::unique_ptr<CPageCtrl> TestJournalPages::runPage(const QString& operation,
                                                     CMainDeviceChain& chain, CRunJournal* journal)
{
    std::unique_ptr<CPageCtrl> page;
    // Any operation not named here falls through to the debug-report export page, which the
    // "exportDebug" row relies on.
    if (operation == "restart")
        page = std::make_unique<CRebootPageCtrl>();
    else if (operation == "restore")
        page = std::make_unique<CRestorePageCtrl>();
    else if (operation == "cgiget")
        page = std::make_unique<CCgiGetPageCtrl>();
    else if (operation == "exportDevices")
        page = std::make_unique<CExportDevicesPageCtrl>();
    else
        page = std::make_unique<CExportDebugPageCtrl>();
    // The no-journal case passes nullptr here.
    page->SetJournal(journal);
    page->SetMainModelCtrl(chain.modelCtrl());
    page->enterPage();
    // The spy exists before start(), so it also catches a completed() emitted while start() is
    // still running.
    QSignalSpy completed(page.get(), &CPageCtrl::completed);
    // Each page needs its own input before it starts. The restore page's exclude group 5 comes
    // back in the journal as keepMask "5". The CGI command carries the password, so the test can
    // check that the journal masks it. The device-list path ends in "list.csv", which is the file
    // setting the test expects.
    if (auto* restore = qobject_cast<CRestorePageCtrl*>(page.get())) {
        restore->setExcludeGroup(5);
        restore->start();
    } else if (auto* cgi = qobject_cast<CCgiGetPageCtrl*>(page.get())) {
        cgi->setCgiCmd("/cgi-bin/admin/getparam.cgi?system_hostname&security_user_root_pass=" +
                       kPassword);
        cgi->start();
    } else if (auto* list = qobject_cast<CExportDevicesPageCtrl*>(page.get())) {
        list->start(QUrl::fromLocalFile(m_workDir.filePath("list.csv")));
    } else if (auto* debug = qobject_cast<CExportDebugPageCtrl*>(page.get())) {
        debug->setExportRootDirToUrl(QUrl::fromLocalFile(m_workDir.path()));
        debug->start();
    } else {
        page->start();
    }
    // After 30 s without completed(), the page is destroyed and nullptr is returned, which fails
    // the caller's QVERIFY(page).
    if (!completed.wait(30000))
        return nullptr;
    return page;
}

void TestJournalPages::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    m_previousDir = QDir::currentPath();
    // The CGI page writes its answer file to the working directory.
    QDir::setCurrent(m_workDir.path());
    // Short restart and verify timings are written before any page runs, so reboot runs finish
    // within the waits below. The simulator's own restart also takes 300.
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setValue("restartTimeoutMs", 3000);
    settings.setValue("verifyRestartSleepMs", 300);
    settings.setValue("verifyRestartTimeoutMS", 1000);
    settings.setValue("verifyRestartRetryTimes", 10);
    settings.sync();

    // The HTTP and HTTPS ports are both free TCP ports on the first simulated address. Discovery
    // uses a free UDP port.
    m_httpPort = CFreePort::tcp(QHostAddress(kFirstIp));
    QVERIFY2(
        m_sim.start({"--count", QString::number(kDevices), "--first-ip", kFirstIp, "--http-port",
                     QString::number(m_httpPort), "--https-port",
                     QString::number(CFreePort::tcp(QHostAddress(kFirstIp))), "--discovery-port",
                     QString::number(CFreePort::udp()), "--restart-ms", "300"}),
        qPrintable(m_sim.errorString()));
    // Every device gets the shared password and one module entry. The return value is checked so
    // that a simulator that rejects the state fails the setup.
    for (int i = 0; i < kDevices; ++i) {
        QVERIFY(
            m_sim.setState(deviceIp(i), {{"password", kPassword},
                                         {"modules", QJsonArray{QJsonObject{{"name", "VCA"}}}}}));
    }
}

void TestJournalPages::cleanup()
{
    // A reboot case can leave a device restarting, so each device gets up to 5 s to be online
    // before its fault is cleared and its password and firstUse state are reset. The return values
    // are not checked here.
    for (int i = 0; i < kDevices; ++i) {
        m_sim.waitForState(deviceIp(i), "online", 5000);
        m_sim.setFault(deviceIp(i), "none");
        m_sim.setState(deviceIp(i), {{"firstUse", false}, {"password", kPassword}});
    }
}

void TestJournalPages::eachRunIsRecorded_data()
{
    // first is the index of the first of two devices. The device at first+1 is set to reject
    // authentication, so each row expects one success code and one auth-failure code with its
    // text.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("success");
    QTest::addColumn<int>("authFail");
    QTest::addColumn<QString>("authFailText");
    QTest::addColumn<QString>("settingName");
    QTest::addColumn<QString>("settingValue");

    // The rows use first = 0, 2, 4, 6, 8, so pairs 0-1 through 8-9 are each used once. This leaves
    // 10 for the aborted run, 11 for the run without a journal and 12-13 for the retry. An empty
    // settingName means no setting is checked.
    QTest::newRow("reboot") << "restart" << 0 << 802 << 805 << "Failed to verify user name/password"
                            << QString() << QString();
    QTest::newRow("restore") << "restore" << 2 << 701 << 704
                             << "Failed to verify user name/password"
                             << "keepMask"
                             << "5";
    // The password inside the command must appear as asterisks in the recorded setting.
    QTest::newRow("CGI command") << "cgiget" << 4 << 1101 << 1104
                                 << "Failed to verify user name/password"
                                 << "command"
                                 << "/cgi-bin/admin/getparam.cgi?system_hostname&"
                                    "security_user_root_pass=********";
    QTest::newRow("device list") << "exportDevices" << 6 << 901 << 904
                                 << "Failed to verify user name/password"
                                 << "file"
                                 << "list.csv";
    QTest::newRow("debug reports")
        << "exportDebug" << 8 << 1001 << 1005 << "Failed to verify user name/password" << QString()
        << QString();
}

void TestJournalPages::eachRunIsRecorded()
{
    QFETCH(QString, operation);
    QFETCH(int, first);
    QFETCH(int, success);
    QFETCH(int, authFail);
    QFETCH(QString, authFailText);
    QFETCH(QString, settingName);
    QFETCH(QString, settingValue);

    QTemporaryDir dataDir;
    const QString path = dataDir.filePath("Ardmere/journal.sqlite");
    CRunJournal journal;
    QVERIFY(journal.open(path));
    QVERIFY(m_sim.setFault(deviceIp(first + 1), "auth-reject"));
    CMainDeviceChain chain;
    selectDevices(chain, {first, first + 1});
    // before and after bracket the run. The query window widens them by 1 s on each side, while
    // the run's own timestamps may fall only 1 ms outside them.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const std::unique_ptr<CPageCtrl> page = runPage(operation, chain, &journal);
    QVERIFY(page);
    const QDateTime after = QDateTime::currentDateTimeUtc();

    const QVector<CJournalRun> runs = journal.runsBetween(before.addSecs(-1), after.addSecs(1));
    // Exactly one run: one start makes one record, and this case's journal file is new.
    QCOMPARE(runs.size(), 1);
    const CJournalRun& run = runs.at(0);
    QCOMPARE(run.operation, operation);
    QVERIFY(!run.aborted);
    QVERIFY(run.started <= run.ended);
    QVERIFY(run.started >= before.addMSecs(-1) && run.ended <= after.addMSecs(1));
    if (!settingName.isEmpty())
        QCOMPARE(run.settings.value(settingName).toString(), settingValue);
    QCOMPARE(run.devices.size(), 2);
    QCOMPARE(run.devices.at(0).mac, deviceMac(first));
    QCOMPARE(run.devices.at(0).model, QStringLiteral("QD8182"));
    // The operations here are expected to leave the device's address unchanged.
    QCOMPARE(run.devices.at(0).addressBefore, deviceIp(first));
    QCOMPARE(run.devices.at(0).addressAfter, deviceIp(first));
    QCOMPARE(run.devices.at(0).statusCode, success);
    QVERIFY(!run.devices.at(0).statusText.isEmpty());
    QCOMPARE(run.devices.at(1).mac, deviceMac(first + 1));
    QCOMPARE(run.devices.at(1).statusCode, authFail);
    QCOMPARE(run.devices.at(1).statusText, authFailText);
    // The same run is one device's history too.
    const QVector<CJournalRun> history = journal.historyOf(deviceMac(first + 1));
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.at(0).devices.size(), 1);
    QCOMPARE(history.at(0).devices.at(0).statusCode, authFail);

    // The raw database file is searched after the journal is closed. The password must not appear
    // in any form that encodes it as UTF-8 bytes.
    journal.close();
    QVERIFY(!databaseBytes(path).contains(kPassword.toUtf8()));
}

void TestJournalPages::leavingMidRunRecordsAnAbortedRun()
{
    // A silent device keeps the reboot run busy, so the page is still Working when it is left.
    QVERIFY(m_sim.setFault(deviceIp(10), "silent"));
    QTemporaryDir dataDir;
    CRunJournal journal;
    QVERIFY(journal.open(dataDir.filePath("journal.sqlite")));
    CMainDeviceChain chain;
    selectDevices(chain, {10});
    CRebootPageCtrl page;
    page.SetJournal(&journal);
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CPageCtrl::completed);
    const QDateTime before = QDateTime::currentDateTimeUtc();
    page.start();
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Working));
    // Nothing is recorded while the run goes on.
    QVERIFY(journal.historyOf(deviceMac(10)).isEmpty());
    // Leaving the page ends the run. completed() still arrives, and the run is recorded as aborted
    // with the device's line marked 806 and its text.
    page.leavePage();
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 10000);

    const QVector<CJournalRun> runs =
        journal.runsBetween(before.addSecs(-1), QDateTime::currentDateTimeUtc().addSecs(1));
    QCOMPARE(runs.size(), 1);
    QVERIFY(runs.at(0).aborted);
    QCOMPARE(runs.at(0).devices.size(), 1);
    QCOMPARE(runs.at(0).devices.at(0).statusCode, 806);
    QCOMPARE(runs.at(0).devices.at(0).statusText,
             QStringLiteral("Session expired. Try again later"));
}

void TestJournalPages::pageWithoutJournalRecordsNothing()
{
    QTemporaryDir dataDir;
    // An unrelated journal is opened. The page gets nullptr, and the test checks that this
    // journal's history of device 11 stays empty after the run.
    CRunJournal other;
    QVERIFY(other.open(dataDir.filePath("journal.sqlite")));
    CMainDeviceChain chain;
    selectDevices(chain, {11});
    const std::unique_ptr<CPageCtrl> page = runPage("cgiget", chain, nullptr);
    QVERIFY(page);
    QVERIFY(other.historyOf(deviceMac(11)).isEmpty());
}

void TestJournalPages::retryRecordsOnlyTheDevicesSentAgain()
{
    // Device 13 fails the first run with the CGI auth-failure code 1104 and is cleared of its
    // fault before the retry.
    QVERIFY(m_sim.setFault(deviceIp(13), "auth-reject"));
    QTemporaryDir dataDir;
    CRunJournal journal;
    QVERIFY(journal.open(dataDir.filePath("journal.sqlite")));
    CMainDeviceChain chain;
    selectDevices(chain, {12, 13});
    CCgiGetPageCtrl page;
    page.SetJournal(&journal);
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    page.setCgiCmd("/cgi-bin/admin/getparam.cgi?system_hostname");
    QSignalSpy completed(&page, &CPageCtrl::completed);
    const QDateTime before = QDateTime::currentDateTimeUtc();
    page.start();
    QVERIFY(completed.wait(10000));
    QVERIFY(m_sim.setFault(deviceIp(13), "none"));
    // Only the devices that failed are sent again, so the second run holds one line: device 13
    // with the CGI success code 1101.
    page.startOnFailed();
    QVERIFY(completed.wait(10000));

    const QVector<CJournalRun> runs =
        journal.runsBetween(before.addSecs(-1), QDateTime::currentDateTimeUtc().addSecs(1));
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs.at(0).devices.size(), 2);
    QCOMPARE(runs.at(0).devices.at(1).statusCode, 1104);
    // The device that had succeeded was not sent again, so it is not in the retry.
    QCOMPARE(runs.at(1).devices.size(), 1);
    QCOMPARE(runs.at(1).devices.at(0).mac, deviceMac(13));
    QCOMPARE(runs.at(1).devices.at(0).statusCode, 1101);
    // Device 12 succeeded in the first run and was not sent again, so it has one run in its
    // history.
    const QVector<CJournalRun> history = journal.historyOf(deviceMac(12));
    QCOMPARE(history.size(), 1);
}

QTEST_MAIN(TestJournalPages)
#include "tst_journalpages.moc"
