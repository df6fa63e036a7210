// Discovery of a city-sized fleet: 2,048 simulated devices spread evenly over 127.78.0.0/16
// (127.78.0.0 and 127.78.255.255 included), found through the controller and the real library.
// A search lists every device and nothing else; one lost answer fails the test.
#include "CDeviceListModel.h"
#include "CDeviceSearcherCtrl.h"
#include "CDeviceSimulator.h"
#include "CFreePort.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const int kDevices = 2048;
} // namespace

class tst_DiscoveryCity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void searchListsExactlyTheDevicesInReach_data();
    void searchListsExactlyTheDevicesInReach();

private:
    CDeviceSimulator m_sim;
    quint16 m_port = 0;
};

void tst_DiscoveryCity::initTestCase()
{
    qputenv("PYXERA_LOOPBACK_ONLY", "1");
    registerDeviceMetaTypes();
    m_port = CFreePort::udp();
    QVERIFY2(
        m_sim.start({"--count", QString::number(kDevices), "--first-ip", "127.78.0.0", "--last-ip",
                     "127.78.255.255", "--http-port", QString::number(CFreePort::tcp()),
                     "--https-port", QString::number(CFreePort::tcp()), "--discovery-port",
                     QString::number(m_port)},
                    60000),
        qPrintable(m_sim.errorString()));
    QCOMPARE(m_sim.deviceCount(), kDevices);
}

void tst_DiscoveryCity::searchListsExactlyTheDevicesInReach_data()
{
    QTest::addColumn<QString>("first"); // empty: plain discovery of the default length
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("notListed");

    // Device i sits at 127.78.0.0 + floor(65535 * i / 2047): 127.78.127.239 is device 1023, the
    // last of the lower half; device 1024 is 127.78.128.15.
    QTest::newRow("plain") << QString() << QString() << 0 << kDevices
                           << QStringList{"127.78.0.0", "127.78.127.239", "127.78.255.255"}
                           << QStringList{};
    QTest::newRow("range over the /16")
        << "127.78.0.0"
        << "127.78.255.255" << 20 << kDevices
        << QStringList{"127.78.0.0", "127.78.128.15", "127.78.255.255"} << QStringList{};
    // Every x.y.z.255 of the half is probed: none of them may make the whole fleet answer.
    QTest::newRow("range over the lower half")
        << "127.78.0.0"
        << "127.78.127.255" << 10 << 1024 << QStringList{"127.78.0.0", "127.78.127.239"}
        << QStringList{"127.78.128.15", "127.78.255.255"};
}

void tst_DiscoveryCity::searchListsExactlyTheDevicesInReach()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, seconds);
    QFETCH(int, expected);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, notListed);

    CDeviceSearcherCtrl ctrl;
    ctrl.setPort(m_port);
    CDeviceListModel list;
    connect(&ctrl, &CDeviceSearcherCtrl::deviceFound, &list, &CDeviceListModel::appendDevice,
            Qt::QueuedConnection);
    int rowsAtStop = -1;
    connect(&ctrl, &CDeviceSearcherCtrl::searchStopped, this,
            [&] { rowsAtStop = list.rowCount(); });
    QSignalSpy stopped(&ctrl, &CDeviceSearcherCtrl::searchStopped);
    if (first.isEmpty()) {
        QCOMPARE(ctrl.searchTime(), 5000); // the default length
        QVERIFY(ctrl.start());
    } else {
        QVERIFY(ctrl.startRange(first, last, seconds));
    }
    QVERIFY(stopped.wait(60000));
    QCoreApplication::processEvents(); // answers queued before the stop
    QCOMPARE(rowsAtStop, expected);
    QCOMPARE(list.rowCount(), expected);

    QSet<QString> ips;
    for (int row = 0; row < list.rowCount(); ++row)
        ips << list.data(list.index(row), CDeviceInfo::ipRole).toString();
    QCOMPARE(ips.size(), expected);
    for (const QString& ip : listed)
        QVERIFY2(ips.contains(ip), qPrintable(ip));
    for (const QString& ip : notListed)
        QVERIFY2(!ips.contains(ip), qPrintable(ip));
}

QTEST_GUILESS_MAIN(tst_DiscoveryCity)
#include "tst_discovery_city.moc"
