// Discovery answers in the project's wire protocol: broadcast and unicast probes, answers from
// each device's own address, silence while a device is away and for anything but a probe.
#include "CCurl.h"
#include "CDeviceSimulator.h"
#include "CFreePort.h"

#include "pyxera_wire.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

namespace {
// The five started devices answer from this address upward, .1 to .5 in the rows below.
const QString kFirst = QStringLiteral("127.0.16.1");

// One decoded answer together with the address it came from, so a test can check that the answer
// names its own sender.
struct SAnswer
{
    QString source;
    pxw_answer answer;
};
} // namespace

class tst_DeviceSimDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void probes_data();
    void probes();
    void answerCarriesTheDevice();
    void silentWhileAway_data();
    void silentWhileAway();
    void ignoresWhatIsNotAProbe();

private:
    QList<SAnswer> probe(const QString& destination, uint32_t probeId, int listenMs,
                         const QByteArray& datagram = QByteArray(), uint16_t flags = 0,
                         const QStringList& known = {});

    CDeviceSimulator m_sim;
    // Set once in initTestCase and used as the destination port of every probe.
    quint16 m_port = 0;
};

void tst_DeviceSimDiscovery::initTestCase()
{
    // A free UDP port, so only this simulator answers the probes.
    m_port = CFreePort::udp();
    QVERIFY2(m_sim.start({"--count", "5", "--recorders", "1", "--first-ip", kFirst, "--http-port",
                          "18080", "--https-port", "18443", "--discovery-port",
                          QString::number(m_port), "--restart-ms", "3000"}),
             qPrintable(m_sim.errorString()));
    // An address that looks like a broadcast address can still be one device's own.
    QVERIFY(!m_sim.addDevice({{"ip", "127.0.16.255"}}).isEmpty());
}

// Sends one datagram and collects every decodable answer carrying probeId that arrives within
// listenMs. An empty datagram means a probe is encoded here with the given flags and known filter.
QList<SAnswer> tst_DeviceSimDiscovery::probe(const QString& destination, uint32_t probeId,
                                             int listenMs, const QByteArray& datagram,
                                             uint16_t flags, const QStringList& known)
{
    QUdpSocket socket;
    // Port 0 lets the system pick a free port, and the answers come back to it.
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    QByteArray out = datagram;
    if (out.isEmpty()) {
        pxw_probe p{};
        p.probe_id = probeId;
        p.flags = flags;
        p.spread_ms = 200;
        // The known filter covers 127.0.16.0-127.0.16.255.
        uint8_t map[32] = {};
        for (const QString& ip : known)
            map[ip.section('.', 3).toInt() / 8] |= uint8_t(1u << (ip.section('.', 3).toInt() % 8));
        const pxw_known filter{0x7F001000u, 256, map};
        out.resize(PXW_PROBE_MAX_SIZE);
        size_t length = 0;
        // The filter is passed only when some device is listed; otherwise the probe carries none.
        pxw_encode_probe_known(&p, known.isEmpty() ? nullptr : &filter, out.data(),
                               static_cast<size_t>(out.size()), &length);
        // Trimmed to the encoded length, so the datagram carries no unused tail.
        out.resize(static_cast<int>(length));
    }
    socket.writeDatagram(out, QHostAddress(destination), m_port);
    QList<SAnswer> answers;
    QElapsedTimer clock;
    clock.start();
    // Listens for the whole window in 50 ms waits instead of stopping at the first answer, since a
    // broadcast draws several.
    while (clock.elapsed() < listenMs) {
        socket.waitForReadyRead(50);
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram d = socket.receiveDatagram();
            SAnswer a;
            a.source = d.senderAddress().toString();
            // Undecodable datagrams and answers to other ids are dropped, so late answers to an
            // earlier probe are not counted here.
            if (pxw_decode_answer(d.data().constData(), static_cast<size_t>(d.data().size()),
                                  &a.answer) == PXW_OK &&
                a.answer.probe_id == probeId)
                answers << a;
        }
    }
    return answers;
}

void tst_DeviceSimDiscovery::probes_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("answering");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("known"); // listed already: the probe's known filter

    // The expected lists are in QStringList::sort order, which compares text, so .255 falls
    // between .2 and .3.
    QTest::newRow("loopback broadcast")
        << "127.255.255.255" << QStringList{"127.0.16.1", "127.0.16.2", "127.0.16.255",
                                            "127.0.16.3", "127.0.16.4", "127.0.16.5"}
        << 0 << QStringList{};
    QTest::newRow("unicast to a device")
        << "127.0.16.3" << QStringList{"127.0.16.3"} << 0 << QStringList{};
    QTest::newRow("unicast to a .255 device")
        << "127.0.16.255" << QStringList{"127.0.16.255"} << 0 << QStringList{};
    QTest::newRow("unicast to no device") << "127.0.16.77" << QStringList{} << 0 << QStringList{};
    // A range walks through every x.y.z.255: such a probe is for one device, never for all.
    QTest::newRow("range probe to a .255 device") << "127.0.16.255" << QStringList{"127.0.16.255"}
                                                  << int(PXW_PROBE_FLAG_RANGE) << QStringList{};
    QTest::newRow("range probe to a .255 without a device")
        << "127.0.15.255" << QStringList{} << int(PXW_PROBE_FLAG_RANGE) << QStringList{};
    // The three listed devices keep silent, and only the other three of the six answer.
    QTest::newRow("broadcast naming listed devices")
        << "127.255.255.255" << QStringList{"127.0.16.2", "127.0.16.4", "127.0.16.5"} << 0
        << QStringList{"127.0.16.1", "127.0.16.3", "127.0.16.255"};
    // A listed device stays silent even to a probe addressed to it alone.
    QTest::newRow("unicast to a listed device")
        << "127.0.16.3" << QStringList{} << 0 << QStringList{"127.0.16.3"};
}

void tst_DeviceSimDiscovery::probes()
{
    QFETCH(QString, destination);
    QFETCH(QStringList, answering);
    QFETCH(int, flags);
    QFETCH(QStringList, known);
    const QList<SAnswer> answers =
        probe(destination, 0x1234u, 700, QByteArray(), uint16_t(flags), known);
    QStringList sources;
    for (const SAnswer& a : answers) {
        // Each answer leaves from the device's own address and names it.
        QCOMPARE(QString::fromLatin1(a.answer.ipv4), a.source);
        sources << a.source;
    }
    // Sorted because answers arrive in no fixed order.
    sources.sort();
    QCOMPARE(sources, answering);
}

void tst_DeviceSimDiscovery::answerCarriesTheDevice()
{
    const QList<SAnswer> answers = probe("127.0.16.5", 77, 600);
    QCOMPARE(answers.size(), 1);
    const pxw_answer& a = answers.first().answer;
    const QJsonObject device = m_sim.device("127.0.16.5");
    // The info field must carry the firmware the simulator reports for that device, which here is
    // also the literal below.
    QCOMPARE(QString::fromLatin1(a.info), device["firmware"].toString());
    QCOMPARE(QString::fromLatin1(a.info), QStringLiteral("NR9782-QXOR-0104a"));
    QCOMPARE(QString::fromLatin1(a.model), QStringLiteral("NR9782"));
    const QByteArray mac(reinterpret_cast<const char*>(a.mac), 6);
    // The six raw MAC bytes, written as uppercase hex joined by dashes, must equal the simulator's
    // MAC text.
    QCOMPARE(QString::fromLatin1(mac.toHex('-').toUpper()), device["mac"].toString());
    // The advertised ports must be the ones the simulator was started with.
    QCOMPARE(int(a.http_port), 18080);
    QCOMPARE(int(a.https_port), 18443);
}

void tst_DeviceSimDiscovery::silentWhileAway_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("restarting") << "restart";
    QTest::newRow("offline") << "offline";
}

void tst_DeviceSimDiscovery::silentWhileAway()
{
    QFETCH(QString, how);
    const QString ip = "127.0.16.2";
    if (how == "restart") {
        // Asks the device over HTTP to reset, then waits up to 3 s for the simulator to report it
        // restarting.
        QCOMPARE(CCurl::run({"--digest", "-u", "root:ardmere1", "--data", "system_reset=1",
                             "http://" + ip + ":18080/cgi-bin/admin/setparam.cgi"})
                     .status,
                 200);
        QVERIFY(m_sim.waitForState(ip, "restarting", 3000));
    } else {
        QVERIFY(m_sim.setFault(ip, "offline"));
    }
    // While the device is away, a unicast probe draws nothing and a broadcast draws the other five
    // of the six devices. The ids 5, 6 and 7 keep each window's answers apart.
    QVERIFY(probe(ip, 5, 500).isEmpty());
    QCOMPARE(probe("127.255.255.255", 6, 600).size(), 5);
    // The device comes back either by waiting out the restart or by clearing the fault, and must
    // then answer once.
    if (how == "restart")
        QVERIFY(m_sim.waitForState(ip, "online", 8000));
    else
        QVERIFY(m_sim.setFault(ip, "none"));
    QCOMPARE(probe(ip, 7, 500).size(), 1);
}

void tst_DeviceSimDiscovery::ignoresWhatIsNotAProbe()
{
    // A well-formed answer, sent as though it were a probe. Since it is not a probe, it must draw
    // nothing.
    pxw_answer a{};
    // 9 is also the id probe() listens for, so any reply to these datagrams would be counted.
    a.probe_id = 9;
    std::snprintf(a.info, sizeof a.info, "QD8182-QXOR-0104a");
    std::snprintf(a.ipv4, sizeof a.ipv4, "127.0.16.1");
    QByteArray answer(PXW_ANSWER_MAX_SIZE, '\0');
    size_t length = 0;
    QCOMPARE(pxw_encode_answer(&a, answer.data(), answer.size(), &length), PXW_OK);
    answer.resize(static_cast<int>(length));
    // The length is given explicitly because the literal holds zero bytes that would otherwise end
    // it early.
    const QByteArray wrongVersion = QByteArray("PYXR\x02\x01\0\0\x09\0\0\0\0\0\0\0", 16);
    // Each datagram goes to the broadcast address, so no device at all may answer any of them.
    for (const QByteArray& datagram :
         {answer, wrongVersion, QByteArray("PYXR"), QByteArray("hello devices")})
        QVERIFY(probe("127.255.255.255", 9, 400, datagram).isEmpty());
}

QTEST_GUILESS_MAIN(tst_DeviceSimDiscovery)
#include "tst_DeviceSimDiscovery.moc"
