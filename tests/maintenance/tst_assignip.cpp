// IP assignment against the device simulator: allotment from a range in view order, the
// request bodies, start errors, devices really moving and being found again by discovery, and
// what goes back to the main list.

#include "CAssignIpCtrl.h"
#include "CAssignIpDhcpCtrl.h"
#include "CAssignIpFixedCtrl.h"
#include "CAssignIpPageCtrl.h"
#include "CAssignIpRangeCtrl.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSimulator.h"
#include "CDeviceSortFilterModel.h"
#include "CFreePort.h"
#include "CIpPool.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CRunJournal.h"
#include "DeviceSearchRunner.h"
#include "Settings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Devices of the simulator answer at 127.0.120.x; addresses handed out lie in 127.0.121.x.
// Nothing listens at 127.0.122.x: a request there is refused at once.
const QString kFirstIp = QStringLiteral("127.0.120.1");
// Tests work on separate simulator devices (0–7, 10, 11, 20, 21, 30), because a device that has
// moved stays at its new address for the rest of the run.
const int kDevices = 40;
// The simulated restart delay; prepare waits for twice this before searching for moved devices.
const int kRestartMs = 300;

QString simIp(int i)
{
    return QStringLiteral("127.0.120.%1").arg(i + 1);
}

// Every run the journal holds, from the start of time to a minute from now.
QVector<CJournalRun> allRuns(const CRunJournal& journal)
{
    // The upper bound lies a minute ahead, so runs written just now are included.
    return journal.runsBetween(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
                               QDateTime::currentDateTimeUtc().addSecs(60));
}

} // namespace

// All tests share one simulator and its ports, while each test builds its own main chain,
// assignment page and, where needed, journal; rows are read back from the page's view.
class TestAssignIp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void poolHandsOutLowestFree_data();
    void poolHandsOutLowestFree();
    void rangeAllotsInViewOrder_data();
    void rangeAllotsInViewOrder();
    void startErrors_data();
    void startErrors();
    void startWithoutModel_data();
    void startWithoutModel();
    void bodies_data();
    void bodies();
    void devicesMoveAndAreFoundAgain_data();
    void devicesMoveAndAreFoundAgain();
    void onlyFailedKeepsConfirmedAddresses();
    void viewFindsAndSortsNewAddresses();
    void leavingDuringARunAbortsIt();

private:
    // A main list of the given simulator devices (by index) or of plain addresses where nothing
    // answers, all selected.
    void fillMainList(CMainDeviceChain& chain, const QList<int>& devices);
    // Each row gets a MAC ending in a two-digit counter (01, 02, …) and the simulator's HTTP port,
    // so rows never collide with each other or with simulator devices.
    void fillMainList(CMainDeviceChain& chain, const QStringList& addresses);
    // Points the verify runner of each of the three method controllers at the simulator, so
    // whichever method a test starts rediscovers moved devices there.
    void prepare(CAssignIpPageCtrl& page);
    // status, newIp and ip read the page's view, so their row numbers follow that view's sort and
    // filter.
    static int status(CAssignIpPageCtrl& page, int row);
    static QString newIp(CAssignIpPageCtrl& page, int row);
    static QString ip(CAssignIpPageCtrl& page, int row);
    QString setParamBody(const QString& ip);

    // m_httpPort and m_discoveryPort are picked free in initTestCase before the simulator starts;
    // tests read them in fillMainList and prepare.
    CDeviceSimulator m_sim;
    quint16 m_httpPort = 0;
    quint16 m_discoveryPort = 0;
};

void TestAssignIp::initTestCase()
{
    // The timeouts are written and synced before any controller exists, so every page in the tests
    // is built with them.
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setValue("assignDeviceIPTimeoutMS", 3000);
    settings.setValue("restartTimeoutMs", 3000);
    settings.sync();
    // The HTTP port must be free on kFirstIp, the address the simulator serves from; the HTTPS
    // port is picked the same way in the argument list.
    m_httpPort = CFreePort::tcp(QHostAddress(kFirstIp));
    m_discoveryPort = CFreePort::udp();
    QVERIFY2(m_sim.start({"--count", QString::number(kDevices), "--first-ip", kFirstIp,
                          "--http-port", QString::number(m_httpPort), "--https-port",
                          QString::number(CFreePort::tcp(QHostAddress(kFirstIp))),
                          "--discovery-port", QString::number(m_discoveryPort), "--restart-ms",
                          QString::number(kRestartMs)}),
             qPrintable(m_sim.errorString()));
}

void TestAssignIp::cleanupTestCase()
{
    // Removes the settings file that initTestCase wrote.
    QFile::remove(settingsFilePath());
}

void TestAssignIp::fillMainList(CMainDeviceChain& chain, const QList<int>& devices)
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    for (int i : devices) {
        const QJsonObject d = m_sim.device(simIp(i));
        auto device = std::make_shared<CDeviceInfo>();
        device->ip = d.value("ip").toString();
        const QString extended = d.value("extendedModel").toString();
        // The model shown comes from extendedModel when the simulator gives one and from model
        // otherwise.
        device->model = extended.isEmpty() ? d.value("model").toString() : extended;
        device->mac = d.value("mac").toString();
        device->firmwareInfo = d.value("firmware").toString();
        // These are the credentials the simulator accepts; tests set a different password on a row
        // to provoke AuthFail.
        device->username = QStringLiteral("root");
        device->password = QStringLiteral("ardmere1");
        device->httpPort = quint16(d.value("httpPort").toInt());
        device->httpsPort = quint16(d.value("httpsPort").toInt());
        list.push_back(device);
    }
    // ResetList replaces the whole list, and selectAll then marks every row for the page to take.
    chain.listModel()->ResetList(list);
    chain.modelCtrl()->selectAll();
}

void TestAssignIp::fillMainList(CMainDeviceChain& chain, const QStringList& addresses)
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    int n = 0;
    for (const QString& address : addresses) {
        auto device = std::make_shared<CDeviceInfo>();
        device->ip = address;
        device->model = QStringLiteral("QD8182");
        device->mac = QStringLiteral("02-A5-00-00-00-%1").arg(++n, 2, 10, QLatin1Char('0'));
        device->firmwareInfo = QStringLiteral("QD8182-QXOR-0104a");
        // Nothing answers at 127.0.122.x whatever the port, so these rows fail to connect at once.
        device->httpPort = m_httpPort;
        list.push_back(device);
    }
    chain.listModel()->ResetList(list);
    chain.modelCtrl()->selectAll();
}

void TestAssignIp::prepare(CAssignIpPageCtrl& page)
{
    // All three method controllers are set up, because a test may start any of them.
    const QList<CAssignIpCtrl*> ctrls{page.DhcpCtrl(), page.FixedCtrl(), page.RangeCtrl()};
    for (CAssignIpCtrl* ctrl : ctrls) {
        DeviceSearchRunner* runner = ctrl->VerifyRunner();
        runner->setPort(m_discoveryPort);
        // Twice the restart delay gives a device time to come back up at its new address before
        // the search starts.
        runner->setWaitMs(kRestartMs * 2);
        // Devices spread their answers to a broadcast over about a second.
        runner->setSearchMs(1500);
        // Allows up to four discovery passes before a device is given up as not found.
        runner->setMaxPasses(4);
    }
}

int TestAssignIp::status(CAssignIpPageCtrl& page, int row)
{
    return page.DevicesModel()->index(row, 0).data(CDeviceInfo::statusRole).toInt();
}

QString TestAssignIp::newIp(CAssignIpPageCtrl& page, int row)
{
    return page.DevicesModel()->index(row, 0).data(CDeviceInfo::newIpRole).toString();
}

QString TestAssignIp::ip(CAssignIpPageCtrl& page, int row)
{
    return page.DevicesModel()->index(row, 0).data(CDeviceInfo::ipRole).toString();
}

QString TestAssignIp::setParamBody(const QString& address)
{
    // The first setparam a device received carries the new settings; the restart comes after.
    for (const QJsonValue& entry : m_sim.lastReceived(address)) {
        const QJsonObject object = entry.toObject();
        if (object.value("path").toString() == "/cgi-bin/admin/setparam.cgi" &&
            object.value("body").toString() != "system_reset=1")
            return object.value("body").toString();
    }
    return QString();
}

void TestAssignIp::poolHandsOutLowestFree_data()
{
    QTest::addColumn<quint32>("first");
    QTest::addColumn<quint32>("last");
    QTest::addColumn<QList<quint32>>("removed");
    QTest::addColumn<QList<quint32>>("expected");
    QTest::addColumn<quint64>("sizeAfter");
    // Inclusive bounds: 10..12 gives 10, 11, 12, and then the pool is empty.
    QTest::newRow("plain") << 10u << 12u << QList<quint32>{} << QList<quint32>{10, 11, 12}
                           << quint64(0);
    QTest::newRow("middle taken") << 10u << 13u << QList<quint32>{11} << QList<quint32>{10, 12, 13}
                                  << quint64(0);
    // Removing the same address twice removes it only once.
    QTest::newRow("first taken twice")
        << 10u << 12u << QList<quint32>{10, 10} << QList<quint32>{11, 12} << quint64(0);
    // Addresses outside the range are ignored on removal.
    QTest::newRow("outside ignored")
        << 10u << 11u << QList<quint32>{9, 12} << QList<quint32>{10, 11} << quint64(0);
    // An end below the start gives an empty pool.
    QTest::newRow("end below start")
        << 12u << 10u << QList<quint32>{} << QList<quint32>{} << quint64(0);
    // The range holds 2^32 addresses, too many for a quint32, hence quint64. Removing 0, 2 and
    // 0xffffffff and taking 1 and 3 leaves 2^32 − 5 = 0xffffffff − 4.
    QTest::newRow("whole address space") << 0u << 0xffffffffu << QList<quint32>{0, 2, 0xffffffffu}
                                         << QList<quint32>{1, 3} << quint64(0xffffffffu) - 4;
}

void TestAssignIp::poolHandsOutLowestFree()
{
    QFETCH(quint32, first);
    QFETCH(quint32, last);
    QFETCH(QList<quint32>, removed);
    QFETCH(QList<quint32>, expected);
    QFETCH(quint64, sizeAfter);
    CIpPool pool(first, last);
    for (quint32 address : removed)
        pool.remove(address);
    for (quint32 want : expected) {
        quint32 got = 0;
        // Each takeLowest hands out the lowest address still free and removes it from the pool.
        QVERIFY(pool.takeLowest(&got));
        QCOMPARE(got, want);
        QVERIFY(!pool.contains(got));
    }
    QCOMPARE(pool.size(), sizeAfter);
    // Only a drained pool must refuse; the whole-space row skips this check.
    if (sizeAfter == 0) {
        quint32 got = 0;
        QVERIFY(!pool.takeLowest(&got));
    }
}

void TestAssignIp::rangeAllotsInViewOrder_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("statuses");
    // Rows at 127.0.122.x are sent a request that is refused, so they end with ConnFail; a row
    // that keeps its own address ends with Success.
    const int refused = CAssignIpCtrl::ConnFail;
    const int kept = CAssignIpCtrl::Success;
    QTest::newRow("unrelated addresses")
        << QStringList{"127.0.122.1", "127.0.122.2", "127.0.122.3"} << "10.0.0.10"
        << "10.0.0.12" << QStringList{"10.0.0.10", "10.0.0.11", "10.0.0.12"}
        << QList<int>{refused, refused, refused};
    // Rows are allotted in view order. Row 0 takes .10, row 1 is still free at its own .11 and
    // keeps it without a request, and row 2 takes .12.
    QTest::newRow("device inside keeps its address")
        << QStringList{"127.0.122.1", "127.0.122.11", "127.0.122.2"} << "127.0.122.10"
        << "127.0.122.12" << QStringList{"127.0.122.10", "127.0.122.11", "127.0.122.12"}
        << QList<int>{refused, kept, refused};
    // Row 0 takes .10 first, so row 1 cannot keep it and takes .11; every row is sent a request
    // and refused.
    QTest::newRow("earlier row took the inside address")
        << QStringList{"127.0.122.1", "127.0.122.10", "127.0.122.2"} << "127.0.122.10"
        << "127.0.122.12" << QStringList{"127.0.122.10", "127.0.122.11", "127.0.122.12"}
        << QList<int>{refused, refused, refused};
    // The row without an address gets none and status Nothing, so a single-address range is enough
    // for the other row.
    QTest::newRow("row without an address left alone")
        << QStringList{"", "127.0.122.1"} << "10.0.0.10"
        << "10.0.0.10" << QStringList{"", "10.0.0.10"}
        << QList<int>{int(CAssignIpCtrl::Nothing), refused};
    QTest::newRow("sixteen million addresses")
        << QStringList{"127.0.122.1", "10.200.0.5", "127.0.122.2"} << "10.0.0.0"
        << "10.255.255.255" << QStringList{"10.0.0.0", "10.200.0.5", "10.0.0.1"}
        << QList<int>{refused, kept, refused};
}

void TestAssignIp::rangeAllotsInViewOrder()
{
    QFETCH(QStringList, addresses);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, statuses);
    CMainDeviceChain chain;
    fillMainList(chain, addresses);
    CAssignIpPageCtrl page;
    prepare(page);
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    QCOMPARE(page.numDevices(), addresses.size());
    QSignalSpy completed(&page, &CAssignIpPageCtrl::completed);
    QSignalSpy failed(&page, &CAssignIpPageCtrl::startFailed);
    page.assignIpRange(first, last, "255.255.0.0", "10.0.0.1", "", "", false, 0);
    QCOMPARE(failed.count(), 0);
    // The run goes on asynchronously after the call returns, and completed marks its end.
    QVERIFY(page.working());
    QVERIFY(completed.wait(15000));
    QVERIFY(!page.working());
    for (int row = 0; row < addresses.size(); ++row) {
        QCOMPARE(newIp(page, row), expected.at(row));
        QCOMPARE(status(page, row), statuses.at(row));
    }
    // numFailed counts the ConnFail rows, which are the only failures here.
    QCOMPARE(page.numFailed(), int(statuses.count(CAssignIpCtrl::ConnFail)));
}

void TestAssignIp::startErrors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<int>("error");
    QTest::newRow("end below start")
        << "range" << QStringList{"127.0.122.12", "127.0.122.10", "255.255.0.0", "10.0.0.1", "", ""}
        << int(CAssignIpPageCtrl::RangeIpRangeInvalid);
    QTest::newRow("too few addresses")
        << "range" << QStringList{"127.0.122.10", "127.0.122.11", "255.255.0.0", "10.0.0.1", "", ""}
        << int(CAssignIpPageCtrl::RangeIpRangeNotEnough);
    QTest::newRow("start not an address")
        << "range" << QStringList{"127.0.122", "127.0.122.12", "255.255.0.0", "10.0.0.1", "", ""}
        << int(CAssignIpPageCtrl::RangeIpFormatInvalid);
    QTest::newRow("range dns not an address")
        << "range"
        << QStringList{"127.0.122.10", "127.0.122.12", "255.255.0.0", "10.0.0.1", "x", ""}
        << int(CAssignIpPageCtrl::RangeIpFormatInvalid);
    // An empty router makes a fixed assignment invalid, while the empty DNS fields are accepted.
    QTest::newRow("fixed router missing")
        << "fixed" << QStringList{"127.0.122.10", "255.255.0.0", "", "", ""}
        << int(CAssignIpPageCtrl::FixedIpInvalid);
    QTest::newRow("fixed group above 255")
        << "fixed" << QStringList{"127.0.122.256", "255.255.0.0", "10.0.0.1", "", ""}
        << int(CAssignIpPageCtrl::FixedIpInvalid);
    QTest::newRow("fixed dns not an address")
        << "fixed" << QStringList{"127.0.122.10", "255.255.0.0", "10.0.0.1", "", "1.2.3"}
        << int(CAssignIpPageCtrl::FixedIpInvalid);
}

void TestAssignIp::startErrors()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, input);
    QFETCH(int, error);
    CMainDeviceChain chain;
    fillMainList(chain, QStringList{"127.0.122.1", "127.0.122.2", "127.0.122.3"});
    CAssignIpPageCtrl page;
    // prepare is not needed, because no run gets past validation here.
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy failed(&page, &CAssignIpPageCtrl::startFailed);
    if (kind == "range")
        page.assignIpRange(input[0], input[1], input[2], input[3], input[4], input[5], false, 0);
    else
        page.assignFixedIp(input[0], input[1], input[2], input[3], input[4], false, 0);
    // Refusals are reported synchronously, once, with the error code as the signal's first
    // argument.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), error);
    QVERIFY(!page.working());
    // Nothing was touched.
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(status(page, row), int(CAssignIpCtrl::Nothing));
        QVERIFY(newIp(page, row).isEmpty());
    }
}

void TestAssignIp::startWithoutModel_data()
{
    QTest::addColumn<QString>("kind");
    // Valid input throughout: only the missing model can refuse the start.
    QTest::newRow("dhcp") << "dhcp";
    QTest::newRow("fixed") << "fixed";
    QTest::newRow("range") << "range";
}

void TestAssignIp::startWithoutModel()
{
    QFETCH(QString, kind);
    CMainDeviceChain chain;
    fillMainList(chain, QStringList{"127.0.122.1", "127.0.122.2"});
    CAssignIpPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy failed(&page, &CAssignIpPageCtrl::startFailed);
    if (kind == "dhcp") {
        // The model is cleared after enterPage, right before the start, so the start finds it
        // missing.
        page.DhcpCtrl()->SetModel(nullptr);
        page.assignDhcp();
    } else if (kind == "fixed") {
        page.FixedCtrl()->SetModel(nullptr);
        page.assignFixedIp("127.0.122.10", "255.255.0.0", "10.0.0.1", "", "", false, 0);
    } else {
        page.RangeCtrl()->SetModel(nullptr);
        page.assignIpRange("127.0.122.10", "127.0.122.12", "255.255.0.0", "10.0.0.1", "", "", false,
                           0);
    }
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), int(CAssignIpPageCtrl::CtrlNotAvailable));
    QVERIFY(!page.working());
}

void TestAssignIp::bodies_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("dns1");
    QTest::addColumn<QString>("dns2");
    QTest::addColumn<QString>("body");
    QTest::newRow("dhcp") << "dhcp"
                          << ""
                          << ""
                          << "network_type=lan&network_resetip=1";
    // Both DNS addresses appear in the body, and a fixed address sends network_resetip=0.
    QTest::newRow("fixed with both dns")
        << "fixed"
        << "10.0.0.53"
        << "10.0.0.54"
        << "network_type=lan&network_ipaddress=127.0.121.200&network_subnet=255.255.0.0"
           "&network_router=10.0.0.1&network_dns1=10.0.0.53&network_dns2=10.0.0.54"
           "&network_resetip=0";
    QTest::newRow("fixed with dns 0.0.0.0 and empty")
        << "fixed"
        << "0.0.0.0"
        << ""
        << "network_type=lan&network_ipaddress=127.0.121.200&network_subnet=255.255.0.0"
           "&network_router=10.0.0.1&network_resetip=0";
    // With one device, the range hands out its first address, 127.0.121.200.
    QTest::newRow("range leaves 0.0.0.0 out")
        << "range"
        << "10.0.0.53"
        << "0.0.0.0"
        << "network_type=lan&network_ipaddress=127.0.121.200&network_subnet=255.255.0.0"
           "&network_router=10.0.0.1&network_dns1=10.0.0.53&network_resetip=0";
}

void TestAssignIp::bodies()
{
    QFETCH(QString, kind);
    QFETCH(QString, dns1);
    QFETCH(QString, dns2);
    QFETCH(QString, body);
    // The device records what it was sent and refuses it, so it stays where it is.
    const int device = 30;
    // Received requests are cleared first, so setParamBody finds this data row's request and not
    // an earlier one.
    QVERIFY(m_sim.clearReceived(simIp(device)));
    QVERIFY(m_sim.setFault(simIp(device), "status",
                           {{"status", 500}, {"path", "/cgi-bin/admin/setparam.cgi"}}));
    CMainDeviceChain chain;
    fillMainList(chain, QList<int>{device});
    CAssignIpPageCtrl page;
    prepare(page);
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CAssignIpPageCtrl::completed);
    if (kind == "dhcp")
        page.assignDhcp();
    else if (kind == "fixed")
        page.assignFixedIp("127.0.121.200", "255.255.0.0", "10.0.0.1", dns1, dns2, false, 0);
    else
        page.assignIpRange("127.0.121.200", "127.0.121.201", "255.255.0.0", "10.0.0.1", dns1, dns2,
                           false, 0);
    QVERIFY(completed.wait(15000));
    QCOMPARE(setParamBody(simIp(device)), body);
    QCOMPARE(status(page, 0), int(CAssignIpCtrl::ConnFail));
    QCOMPARE(page.numFailed(), 1);
    // Clears the fault again, so later tests can reach device 30 normally.
    QVERIFY(m_sim.setFault(simIp(device), "none"));
}

void TestAssignIp::devicesMoveAndAreFoundAgain_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("devices");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("newIps");
    QTest::addColumn<QList<int>>("statuses");
    // Where the main list points afterwards: a device that did not move keeps its address there.
    QTest::addColumn<QStringList>("mainIps");
    // The status texts the journal keeps for the rows.
    QTest::addColumn<QStringList>("texts");
    const int ok = CAssignIpCtrl::Success;
    const QString done = QStringLiteral("Assigned successfully");
    QTest::newRow("range")
        << "range" << QList<int>{0, 1, 2}
        << QStringList{"127.0.121.10", "127.0.121.19", "255.0.0.0", "127.0.0.1", "", ""}
        << QStringList{"127.0.121.10", "127.0.121.11", "127.0.121.12"} << QList<int>{ok, ok, ok}
        << QStringList{"127.0.121.10", "127.0.121.11", "127.0.121.12"}
        << QStringList{done, done, done};
    // The address the simulator gives on DHCP is set through setState before the run, so the
    // expected new address is known.
    QTest::newRow("dhcp") << "dhcp" << QList<int>{3} << QStringList{} << QStringList{"127.0.121.13"}
                          << QList<int>{ok} << QStringList{"127.0.121.13"} << QStringList{done};
    QTest::newRow("fixed, verified by range discovery")
        << "fixed" << QList<int>{4}
        << QStringList{"127.0.121.14", "255.0.0.0", "127.0.0.1", "", "", "ranged"}
        << QStringList{"127.0.121.14"} << QList<int>{ok} << QStringList{"127.0.121.14"}
        << QStringList{done};
    // Device 5 moves; device 6 gets a wrong password and device 7 goes offline. Both still receive
    // an address (.16, .17) on the page, but the main list keeps their old ones.
    QTest::newRow("refused and unreachable devices")
        << "range" << QList<int>{5, 6, 7}
        << QStringList{"127.0.121.15", "127.0.121.19", "255.0.0.0", "127.0.0.1", "", ""}
        << QStringList{"127.0.121.15", "127.0.121.16", "127.0.121.17"}
        << QList<int>{ok, int(CAssignIpCtrl::AuthFail), int(CAssignIpCtrl::ConnFail)}
        << QStringList{"127.0.121.15", simIp(6), simIp(7)}
        << QStringList{done, "Failed to verify user name/password", "Failed to apply"};
}

void TestAssignIp::devicesMoveAndAreFoundAgain()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, devices);
    QFETCH(QStringList, input);
    QFETCH(QStringList, newIps);
    QFETCH(QList<int>, statuses);
    QFETCH(QStringList, mainIps);
    QFETCH(QStringList, texts);
    // The journal lives in a temporary directory that is removed when the test ends.
    QTemporaryDir dataDir;
    CRunJournal journal;
    QVERIFY(journal.open(dataDir.filePath("journal.sqlite")));
    if (kind == "dhcp")
        QVERIFY(m_sim.setState(simIp(devices[0]), {{"dhcpAddress", newIps[0]}}));
    CMainDeviceChain chain;
    fillMainList(chain, devices);
    // Only this data row breaks row 1's password in the main list and takes row 2's device
    // offline.
    if (QTest::currentDataTag() == QLatin1String("refused and unreachable devices")) {
        chain.listModel()->setData(chain.listModel()->index(1, 0), "wrong",
                                   CDeviceInfo::passwordRole);
        QVERIFY(m_sim.setFault(simIp(devices[2]), "offline"));
    }
    CAssignIpPageCtrl page;
    prepare(page);
    page.SetJournal(&journal);
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CAssignIpPageCtrl::completed);
    QSignalSpy failed(&page, &CAssignIpPageCtrl::startFailed);
    if (kind == "range")
        page.assignIpRange(input[0], input[1], input[2], input[3], input[4], input[5], false, 0);
    else if (kind == "fixed")
        page.assignFixedIp(input[0], input[1], input[2], input[3], input[4], true, 1);
    else
        page.assignDhcp();
    QCOMPARE(failed.count(), 0);
    // 30 s covers restarts of kRestartMs and up to four discovery passes for each device.
    QVERIFY(completed.wait(30000));

    for (int row = 0; row < devices.size(); ++row) {
        QCOMPARE(status(page, row), statuses.at(row));
        QCOMPARE(newIp(page, row), newIps.at(row));
        if (statuses.at(row) == CAssignIpCtrl::Success) {
            // The device itself answers at its new address now.
            QCOMPARE(m_sim.device(simIp(devices[row])).value("ip").toString(), QString());
            QCOMPARE(m_sim.device(newIps.at(row)).value("ip").toString(), newIps.at(row));
        }
    }
    // The checks after leavePage show that the new addresses reach the main list only on leaving.
    page.leavePage();
    for (int row = 0; row < devices.size(); ++row)
        QCOMPARE(chain.listModel()->index(row, 0).data(CDeviceInfo::ipRole).toString(),
                 mainIps.at(row));

    // One record of the run, written when it completed; leaving afterwards adds none.
    const QVector<CJournalRun> runs = allRuns(journal);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.at(0).operation, QStringLiteral("assignIp"));
    QVERIFY(!runs.at(0).aborted);
    QCOMPARE(runs.at(0).settings.value("method").toString(), kind);
    if (kind == "range")
        QCOMPARE(runs.at(0).settings.value("first").toString(), input[0]);
    if (kind == "fixed")
        QCOMPARE(runs.at(0).settings.value("address").toString(), input[0]);
    QCOMPARE(runs.at(0).devices.size(), devices.size());
    for (int row = 0; row < devices.size(); ++row) {
        const CJournalDevice& line = runs.at(0).devices.at(row);
        // The device is looked up where the main list now points, and its MAC is compared in the
        // journal's normalized form.
        QCOMPARE(line.mac,
                 CRunJournal::normalizedMac(m_sim.device(mainIps.at(row)).value("mac").toString()));
        QCOMPARE(line.addressBefore, simIp(devices[row]));
        QCOMPARE(line.addressAfter, mainIps.at(row));
        QCOMPARE(line.statusCode, statuses.at(row));
        QCOMPARE(line.statusText, texts.at(row));
    }
    if (QTest::currentDataTag() == QLatin1String("refused and unreachable devices"))
        QVERIFY(m_sim.setFault(simIp(devices[2]), "none"));
}

void TestAssignIp::onlyFailedKeepsConfirmedAddresses()
{
    // Device 10 moves in the first run; device 11 refuses it (wrong password) and is retried
    // alone with the right one: it must not be given device 10's address again.
    CMainDeviceChain chain;
    // Row 1's password is broken in the main list, so device 11 refuses the first run.
    fillMainList(chain, QList<int>{10, 11});
    chain.listModel()->setData(chain.listModel()->index(1, 0), "wrong", CDeviceInfo::passwordRole);
    QTemporaryDir dataDir;
    CRunJournal journal;
    QVERIFY(journal.open(dataDir.filePath("journal.sqlite")));
    CAssignIpPageCtrl page;
    prepare(page);
    page.SetJournal(&journal);
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CAssignIpPageCtrl::completed);
    QSignalSpy failed(&page, &CAssignIpPageCtrl::startFailed);
    page.assignIpRange("127.0.121.30", "127.0.121.31", "255.0.0.0", "127.0.0.1", "", "", false, 0);
    QVERIFY(completed.wait(30000));
    QCOMPARE(status(page, 0), int(CAssignIpCtrl::Success));
    QCOMPARE(newIp(page, 0), QString("127.0.121.30"));
    QCOMPARE(status(page, 1), int(CAssignIpCtrl::AuthFail));
    // A refused row still keeps the address it was allotted on the page.
    QCOMPARE(newIp(page, 1), QString("127.0.121.31"));
    QCOMPARE(page.numFailed(), 1);

    // The password is fixed on the page's own list, which is the one the retry reads.
    page.PageList()->setData(page.PageList()->index(1, 0), "ardmere1", CDeviceInfo::passwordRole);
    page.applyOnlyToFailed(true);
    // A one-address range already given away is too small now.
    page.assignIpRange("127.0.121.30", "127.0.121.30", "255.0.0.0", "127.0.0.1", "", "", false, 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), int(CAssignIpPageCtrl::RangeIpRangeNotEnough));
    // With .30 cleared, the later check proves that the retry sent nothing to device 10.
    QVERIFY(m_sim.clearReceived("127.0.121.30"));
    // .30 stays held, so the failed row gets .31, the lowest free address left.
    page.assignIpRange("127.0.121.30", "127.0.121.32", "255.0.0.0", "127.0.0.1", "", "", false, 0);
    // The count stays at 1 from the refused start, so this start was accepted.
    QCOMPARE(failed.count(), 1);
    QVERIFY(completed.wait(30000));
    QCOMPARE(status(page, 0), int(CAssignIpCtrl::Success));
    QCOMPARE(newIp(page, 0), QString("127.0.121.30"));
    // The confirmed address was not committed by the retry, and its device was not asked again.
    QCOMPARE(ip(page, 0), simIp(10));
    QVERIFY(m_sim.lastReceived("127.0.121.30").isEmpty());
    QCOMPARE(status(page, 1), int(CAssignIpCtrl::Success));
    QCOMPARE(newIp(page, 1), QString("127.0.121.31"));
    QCOMPARE(page.numFailed(), 0);
    // The retry's record has the device it sent again, not the one that had already moved; the
    // refused start left none.
    const QVector<CJournalRun> runs = allRuns(journal);
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs.at(0).devices.size(), 2);
    QVERIFY(runs.at(1).settings.value("onlyFailed").toBool());
    QCOMPARE(runs.at(1).devices.size(), 1);
    QCOMPARE(runs.at(1).devices.at(0).addressBefore, simIp(11));
    QCOMPARE(runs.at(1).devices.at(0).addressAfter, QString("127.0.121.31"));
    QCOMPARE(runs.at(1).devices.at(0).statusCode, int(CAssignIpCtrl::Success));

    // A full run first makes the confirmed addresses the rows' own: both devices already sit in
    // the range now, so nothing is sent.
    page.applyOnlyToFailed(false);
    // Both devices already sit inside the range, so none of them should receive a request.
    QVERIFY(m_sim.clearReceived("127.0.121.31"));
    page.assignIpRange("127.0.121.30", "127.0.121.31", "255.0.0.0", "127.0.0.1", "", "", false, 0);
    QCOMPARE(failed.count(), 1);
    // A shorter wait is enough, because no device is contacted and none restarts.
    QVERIFY(completed.wait(10000));
    QCOMPARE(ip(page, 0), QString("127.0.121.30"));
    QCOMPARE(ip(page, 1), QString("127.0.121.31"));
    QCOMPARE(status(page, 0), int(CAssignIpCtrl::Success));
    QCOMPARE(status(page, 1), int(CAssignIpCtrl::Success));
    QVERIFY(m_sim.lastReceived("127.0.121.30").isEmpty());
    QVERIFY(m_sim.lastReceived("127.0.121.31").isEmpty());
    // Leaving writes the rows' addresses back to the main list.
    page.leavePage();
    QCOMPARE(chain.listModel()->index(0, 0).data(CDeviceInfo::ipRole).toString(),
             QString("127.0.121.30"));
    QCOMPARE(chain.listModel()->index(1, 0).data(CDeviceInfo::ipRole).toString(),
             QString("127.0.121.31"));
}

void TestAssignIp::viewFindsAndSortsNewAddresses()
{
    CMainDeviceChain chain;
    fillMainList(chain, QStringList{"127.0.122.1", "127.0.122.2", "127.0.122.3"});
    CAssignIpPageCtrl page;
    prepare(page);
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CAssignIpPageCtrl::completed);
    // Nothing listens at 127.0.122.x, so every row fails, but the new addresses are still
    // allotted: .1 gets .8, .2 gets .9 and .3 gets .10.
    page.assignIpRange("127.0.122.8", "127.0.122.10", "255.0.0.0", "127.0.0.1", "", "", false, 0);
    QVERIFY(completed.wait(15000));
    // The page's view controller is used as a CModelCtrl, which exposes sortByRole and setFilter.
    auto* ctrl = qobject_cast<CModelCtrl*>(page.DevicesModelCtrl());
    QVERIFY(ctrl);
    // As addresses, .10 comes after .9; as text it would come first.
    ctrl->sortByRole("newIpRole", Qt::DescendingOrder);
    QCOMPARE(newIp(page, 0), QString("127.0.122.10"));
    QCOMPARE(newIp(page, 1), QString("127.0.122.9"));
    QCOMPARE(newIp(page, 2), QString("127.0.122.8"));
    // Only the new address holds "122.9".
    ctrl->setFilter("122.9");
    QCOMPARE(page.DevicesModel()->rowCount(), 1);
    // The row left is the one at .2, whose new address is .9.
    QCOMPARE(ip(page, 0), QString("127.0.122.2"));
}

void TestAssignIp::leavingDuringARunAbortsIt()
{
    // Device 20 never answers; device 21 moves while the run is still waiting for 20.
    const int silent = 20;
    // A silent device 20 keeps the run waiting long enough to leave while device 21 is still being
    // verified.
    QVERIFY(m_sim.setFault(simIp(silent), "silent"));
    CMainDeviceChain chain;
    fillMainList(chain, QList<int>{silent, 21});
    QTemporaryDir dataDir;
    CRunJournal journal;
    QVERIFY(journal.open(dataDir.filePath("journal.sqlite")));
    CAssignIpPageCtrl page;
    prepare(page);
    page.SetJournal(&journal);
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CAssignIpPageCtrl::completed);
    QSignalSpy working(&page, &CAssignIpPageCtrl::workingChanged);
    page.assignIpRange("127.0.121.40", "127.0.121.41", "255.0.0.0", "127.0.0.1", "", "", false, 0);
    QVERIFY(page.working());
    // Verifying on row 1 means device 21 has accepted the change and the run is waiting to find it
    // again.
    QTRY_COMPARE_WITH_TIMEOUT(status(page, 1), int(CAssignIpCtrl::Verifying), 5000);
    // Leaving aborts the run synchronously: working goes false at once, and workingChanged was
    // emitted once on start and once on stop.
    page.leavePage();
    QVERIFY(!page.working());
    QCOMPARE(working.count(), 2);
    // Neither row is left looking busy, and neither address was confirmed.
    QCOMPARE(status(page, 0), int(CAssignIpCtrl::Timeout));
    QCOMPARE(status(page, 1), int(CAssignIpCtrl::Timeout));
    // The aborted run writes nothing back to the main list, not even device 21's move.
    QCOMPARE(chain.listModel()->index(0, 0).data(CDeviceInfo::ipRole).toString(), simIp(silent));
    QCOMPARE(chain.listModel()->index(1, 0).data(CDeviceInfo::ipRole).toString(), simIp(21));
    // No completed signal follows an abort.
    QVERIFY(!completed.wait(500));
    // The aborted run is on record, each device with the status it was left with.
    const QVector<CJournalRun> runs = allRuns(journal);
    QCOMPARE(runs.size(), 1);
    QVERIFY(runs.at(0).aborted);
    QCOMPARE(runs.at(0).devices.size(), 2);
    for (const CJournalDevice& line : runs.at(0).devices) {
        QCOMPARE(line.statusCode, int(CAssignIpCtrl::Timeout));
        QCOMPARE(line.statusText, QStringLiteral("Session expired. Try again later"));
    }
    // Device 21's journal line keeps its old address as addressAfter.
    QCOMPARE(runs.at(0).devices.at(1).addressAfter, simIp(21));
    // The page can start again straight away.
    QSignalSpy failed(&page, &CAssignIpPageCtrl::startFailed);
    // The range controller may still be winding down its verification; the page is started again
    // only after that ends.
    QTRY_VERIFY_WITH_TIMEOUT(!page.RangeCtrl()->IsVerifying(), 2000);
    page.enterPage();
    // These addresses only need to be valid; the run is left right after it starts.
    page.assignIpRange("127.0.122.40", "127.0.122.41", "255.0.0.0", "127.0.0.1", "", "", false, 0);
    QCOMPARE(failed.count(), 0);
    page.leavePage();
    // Clears the silent fault on device 20.
    QVERIFY(m_sim.setFault(simIp(silent), "none"));
}

// No GUI objects are needed here, so a core application is enough for the event loop.
QTEST_GUILESS_MAIN(TestAssignIp)
#include "tst_assignip.moc"
