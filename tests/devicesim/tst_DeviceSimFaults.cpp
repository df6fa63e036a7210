// Faults on request: each one seen from curl, over HTTP and HTTPS, from a device with listeners of
// its own and from one behind the fleet's wildcard listeners, and a device that recovers when its
// fault is cleared.
#include "CCurl.h"
#include "CDeviceSimulator.h"
#include "CFreePort.h"

#include <QtTest>

namespace {
// The device of m_sim, with listeners of its own on the fixed ports 18080 and 18443 that url()
// builds on.
const QString kDevice = QStringLiteral("127.0.15.1");
// The first of the three devices behind m_wildcardSim's shared listeners; requests reach it by its
// own address but on the free ports picked in initTestCase.
const QString kWildcardDevice = QStringLiteral("127.0.15.2");
const QString kPath = QStringLiteral("/cgi-bin/admin/getparam.cgi?system_info_modelname");
// Zero until initTestCase picks free TCP ports, so wildcardUrl only gives usable addresses after
// initTestCase has run.
quint16 g_wildcardHttp = 0;
quint16 g_wildcardHttps = 0;

QString url(bool https, const QString& path = kPath)
{
    return https ? QStringLiteral("https://%1:18443%2").arg(kDevice, path)
                 : QStringLiteral("http://%1:18080%2").arg(kDevice, path);
}

QString wildcardUrl(bool https)
{
    // The two-string arg fills %1 and %2 at once; each later arg fills the lowest marker left: the
    // port goes into %3 and the path into %4.
    return QStringLiteral("%1://%2:%3%4")
        .arg(https ? "https" : "http", kWildcardDevice)
        .arg(https ? g_wildcardHttps : g_wildcardHttp)
        .arg(kPath);
}

// curl's exit codes (man curl).
enum ECurlExit
{
    Ok = 0,
    CouldNotConnect = 7,
    PartialFile = 18,
    TimedOut = 28,
    TooManyRedirects = 47,
    EmptyReply = 52,
    RecvError = 56,
};
} // namespace

// Every fault is set through the simulator and then seen from curl, whose exit code, status and
// body start are compared with the data row.
class tst_DeviceSimFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void faults_data();
    void faults();
    void pathLimitsTheFault();
    void deviceRecoversWhenFaultIsCleared();

private:
    CDeviceSimulator m_sim;
    CDeviceSimulator m_wildcardSim; // one listener per port on 0.0.0.0 for the whole fleet
};

void tst_DeviceSimFaults::initTestCase()
{
    // The discovery port is a free UDP port, so that the two simulators running at once do not
    // share one.
    QVERIFY2(
        m_sim.start({"--count", "1", "--first-ip", kDevice, "--http-port", "18080", "--https-port",
                     "18443", "--discovery-port", QString::number(CFreePort::udp())}),
        qPrintable(m_sim.errorString()));
    // The ports are picked before the start so that wildcardUrl can reach the listeners the three
    // devices share.
    g_wildcardHttp = CFreePort::tcp();
    g_wildcardHttps = CFreePort::tcp();
    QVERIFY2(m_wildcardSim.start({"--count", "3", "--first-ip", kWildcardDevice, "--listen",
                                  "wildcard", "--http-port", QString::number(g_wildcardHttp),
                                  "--https-port", QString::number(g_wildcardHttps),
                                  "--discovery-port", QString::number(CFreePort::udp())}),
             qPrintable(m_wildcardSim.errorString()));
}

// Runs before each test, so a fault left by an earlier row, or by a test that failed before
// clearing it, does not carry over.
void tst_DeviceSimFaults::init()
{
    QVERIFY(m_sim.setFault(kDevice, "none"));
    QVERIFY(m_wildcardSim.setFault(kWildcardDevice, "none"));
}

void tst_DeviceSimFaults::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QJsonObject>("params");
    QTest::addColumn<bool>("wildcard");
    QTest::addColumn<bool>("https");
    QTest::addColumn<QStringList>("curlArgs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("bodyStart");

    const QStringList plain;
    const QStringList follow{"-L", "--max-redirs", "5"};
    const QStringList shortWait{"--max-time", "1"};
    // The variant is read as two bits: 0 is HTTP on own listeners, 1 HTTPS, 2 HTTP wildcard, 3
    // HTTPS wildcard; variant 3 names its rows with the suffix " https wildcard".
    for (int variant = 0; variant < 4; ++variant) {
        const bool https = variant % 2 == 1;
        const bool wildcard = variant >= 2;
        const QString suffix = QString(https ? " https" : "") + (wildcard ? " wildcard" : "");
        // The Latin-1 bytes live in name until the end of the iteration, so s stays valid for each
        // addRow in it.
        const QByteArray name = suffix.toLatin1();
        const char* s = name.constData();
        QTest::addRow("none%s", s)
            << "none" << QJsonObject() << wildcard << https << plain << int(Ok) << 200
            << QByteArray("system_info_modelname='QD8182'");
        // Behind a wildcard listener the kernel accepts the connection; the device resets it.
        QTest::addRow("offline%s", s)
            << "offline" << QJsonObject() << wildcard << https << plain
            << int(wildcard ? RecvError : CouldNotConnect) << 0 << QByteArray();
        // No reply ever comes, so curl gives up after one second with no status at all.
        QTest::addRow("silent%s", s) << "silent" << QJsonObject() << wildcard << https << shortWait
                                     << int(TimedOut) << 0 << QByteArray();
        // The 1500 ms delay fits in the 10 s limit and the reply arrives; with 3000 ms against the
        // one-second limit of the next row, curl times out first.
        QTest::addRow("slow, patient client%s", s)
            << "slow" << QJsonObject{{"delayMs", 1500}} << wildcard << https
            << QStringList{"--max-time", "10"} << int(Ok) << 200
            << QByteArray("system_info_modelname=");
        QTest::addRow("slow, hasty client%s", s)
            << "slow" << QJsonObject{{"delayMs", 3000}} << wildcard << https << shortWait
            << int(TimedOut) << 0 << QByteArray();
        QTest::addRow("status 503%s", s)
            << "status" << QJsonObject{{"status", 503}} << wildcard << https << plain << int(Ok)
            << 503 << QByteArray("Error 503");
        // Without -L curl stops at the 302 and still exits with 0; with -L the next request is
        // answered normally, because the redirect is given only once.
        QTest::addRow("redirect once, not followed%s", s)
            << "redirect-once" << QJsonObject() << wildcard << https << plain << int(Ok) << 302
            << QByteArray();
        QTest::addRow("redirect once, followed%s", s)
            << "redirect-once" << QJsonObject() << wildcard << https << follow << int(Ok) << 200
            << QByteArray("system_info_modelname='QD8182'");
        // Curl follows five redirects and then quits with exit 47; the last status it saw is still
        // 302.
        QTest::addRow("redirect loop%s", s)
            << "redirect-loop" << QJsonObject() << wildcard << https << follow
            << int(TooManyRedirects) << 302 << QByteArray();
        QTest::addRow("reset%s", s) << "reset" << QJsonObject() << wildcard << https << plain
                                    << int(RecvError) << 0 << QByteArray();
        // The status is 200, but the body starts with those four raw bytes instead of parameter
        // text.
        QTest::addRow("garbage%s", s) << "garbage" << QJsonObject() << wildcard << https << plain
                                      << int(Ok) << 200 << QByteArray("\x00\x01\xff\xfe", 4);
        // Status and body start look normal, but the body ends early, so curl exits with 18.
        QTest::addRow("truncated%s", s)
            << "truncated" << QJsonObject() << wildcard << https << plain << int(PartialFile) << 200
            << QByteArray("system_info_firmwareversion='");
        // Status 200 and a body that never ends; the one-second limit ends it with exit 28.
        QTest::addRow("endless%s", s)
            << "endless" << QJsonObject() << wildcard << https << shortWait << int(TimedOut) << 200
            << QByteArray("xxxxxxxx");
        // The credentials sent with every request are refused here with 401.
        QTest::addRow("auth reject%s", s) << "auth-reject" << QJsonObject() << wildcard << https
                                          << plain << int(Ok) << 401 << QByteArray("401");
    }
}

void tst_DeviceSimFaults::faults()
{
    QFETCH(QString, fault);
    QFETCH(QJsonObject, params);
    QFETCH(bool, wildcard);
    QFETCH(bool, https);
    QFETCH(QStringList, curlArgs);
    QFETCH(int, exitCode);
    QFETCH(int, status);
    QFETCH(QByteArray, bodyStart);
    // The wildcard column chooses both the simulator and its device, so the fault lands where the
    // request goes.
    CDeviceSimulator& sim = wildcard ? m_wildcardSim : m_sim;
    const QString device = wildcard ? kWildcardDevice : kDevice;
    QVERIFY2(sim.setFault(device, fault, params), qPrintable(sim.errorString()));
    // The row's options come first; digest credentials and the address follow them for every row.
    const CCurl::SResult r =
        CCurl::run(curlArgs + QStringList{"--digest", "-u", "root:ardmere1",
                                          wildcard ? wildcardUrl(https) : url(https)});
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.status, status);
    // On failure the first 64 bytes are shown in hex, since some bodies are binary.
    QVERIFY2(r.body.startsWith(bodyStart), r.body.left(64).toHex().constData());
    if (fault == "endless")
        QVERIFY(r.body.size() > 64 * 1024); // it kept coming until the client gave up
    if (fault == "garbage")
        QVERIFY(!r.body.contains("='"));
    // The Location header is checked only when curl did not follow it, so that the response read
    // is the redirect itself.
    if (fault.startsWith("redirect") && !curlArgs.contains("-L"))
        QVERIFY(r.header("Location").contains("/redirected/cgi-bin/admin/getparam.cgi?"));
}

// The fault is limited to one path: the default getparam request still gets 200, while a POST to
// that path gets 500.
void tst_DeviceSimFaults::pathLimitsTheFault()
{
    QVERIFY(m_sim.setFault(kDevice, "status",
                           {{"status", 500}, {"path", "/cgi-bin/admin/setparam.cgi"}}));
    QCOMPARE(CCurl::get(url(false), "root", "ardmere1").status, 200);
    QCOMPARE(CCurl::run({"--digest", "-u", "root:ardmere1", "--data", "a=1",
                         url(false, "/cgi-bin/admin/setparam.cgi")})
                 .status,
             500);
}

// Each fault is set on HTTP and met by a curl run capped at one second, whose result is ignored.
// After the fault is cleared, an HTTPS request must get 200 again, and the device's state must
// read "online" at the end.
void tst_DeviceSimFaults::deviceRecoversWhenFaultIsCleared()
{
    for (const char* fault : {"silent", "offline", "reset", "endless"}) {
        QVERIFY(m_sim.setFault(kDevice, fault));
        CCurl::run({"--max-time", "1", url(false)});
        QVERIFY(m_sim.setFault(kDevice, "none"));
        const CCurl::SResult r = CCurl::get(url(true), "root", "ardmere1");
        QCOMPARE(r.status, 200);
    }
    QCOMPARE(m_sim.device(kDevice)["state"].toString(), QStringLiteral("online"));
}

QTEST_GUILESS_MAIN(tst_DeviceSimFaults)
#include "tst_DeviceSimFaults.moc"
