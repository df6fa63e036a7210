// The server beyond loopback, inside a network namespace of the test's own (run-in-netns.sh)
// whose only other interface carries 10.200.0.1/24: nothing leaves the namespace, and its port
// space is private, so the real default port is free.
#include "CNetnsFixture.h"
#include "CRemoteTestClient.h"
#include "UIRemoteControl.h"

#include <QElapsedTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

class TestUIRemoteControlNetns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void defaultIsLoopbackOnly();
    void otherAddress_data();
    void otherAddress();
    void floodOfGarbageStarvesNobody();
};

namespace {

const QString kInterface = QStringLiteral("ardrc0");
const QHostAddress kOther(QStringLiteral("10.200.0.1"));
const QString kToken = QStringLiteral("Rc-token-51");
const QByteArray kTokenMessage = R"({"token": "Rc-token-51"})";
const QByteArray kGetName = R"({"getpro": {"objname": "probe", "property": "objectName"}})";

std::atomic<int> g_refusals{0};
std::atomic<bool> g_tokenPrinted{false};

void collectMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains(QLatin1String("refused")))
        ++g_refusals;
    if (text.contains(QLatin1String("Rc-token")))
        g_tokenPrinted = true;
}

// A blocking connection for the threads that play clients while the server runs on the test's
// thread. Every call gives up after a few seconds, so no thread can hang.
class BlockingClient
{
public:
    explicit BlockingClient(quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return;
        timeval limit{5, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        ::inet_pton(AF_INET, "10.200.0.1", &address.sin_addr);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~BlockingClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Leaves with a reset instead of a FIN, so the connection leaves no TIME_WAIT behind: a
    // client that connects tens of thousands of times in a minute to an address that is not
    // loopback (where the kernel would reuse such ports) would otherwise run out of local ports.
    void resetOnClose()
    {
        const linger now{1, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    }
    BlockingClient(const BlockingClient&) = delete;
    BlockingClient& operator=(const BlockingClient&) = delete;

    bool connected() const { return m_connected; }
    bool send(const QByteArray& bytes)
    {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) ==
               ssize_t(bytes.size());
    }
    // Reads until the bytes end a JSON reply object ("}\n" at the top level).
    QByteArray reply()
    {
        QByteArray received;
        char buffer[512];
        while (!received.endsWith("}\n")) {
            const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                return QByteArray();
            received.append(buffer, int(got));
        }
        return received;
    }
    // Waits for the server to close; true when it closed without sending anything.
    bool closedSilently()
    {
        char byte;
        return ::recv(m_fd, &byte, 1, 0) <= 0;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

} // namespace

void TestUIRemoteControlNetns::initTestCase()
{
    if (!CNetnsFixture::insideTestNamespace())
        QSKIP("runs only inside the namespace of run-in-netns.sh");
    QVERIFY(CNetnsFixture::addVeth(kInterface));
    QVERIFY(CNetnsFixture::ip(QStringLiteral("addr add 10.200.0.1/24 dev ") + kInterface));
}

void TestUIRemoteControlNetns::cleanupTestCase()
{
    CNetnsFixture::removeLink(kInterface);
}

void TestUIRemoteControlNetns::init()
{
    g_refusals = 0;
    g_tokenPrinted = false;
    qInstallMessageHandler(collectMessage);
}

void TestUIRemoteControlNetns::cleanup()
{
    qInstallMessageHandler(nullptr);
}

void TestUIRemoteControlNetns::defaultIsLoopbackOnly()
{
    QObject root;
    QObject probe(&root);
    probe.setObjectName(QStringLiteral("probe"));
    // Only the switch is set, as in a settings.ini that names nothing else.
    UIRemoteControl server(&root, nullptr, UIRemoteControl::ListenConfig());
    QVERIFY(server.isListening());
    QCOMPARE(int(server.serverPort()), 34541);

    CRemoteTestClient local;
    QVERIFY(local.connectTo(QHostAddress::LocalHost, 34541));
    local.send(kGetName);
    QCOMPARE(local.reply(), QJsonObject({{"result", true}, {"value", "probe"}}));

    CRemoteTestClient remote;
    QVERIFY(!remote.connectTo(kOther, 34541));
    QCOMPARE(remote.error(), QAbstractSocket::ConnectionRefusedError);
}

void TestUIRemoteControlNetns::otherAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("first");
    // 0: refused (closed, no reply), 1: served, 2: not listening at all.
    QTest::addColumn<int>("outcome");

    for (const char* address : {"10.200.0.1", "any", "0.0.0.0"}) {
        const QByteArray name(address);
        QTest::newRow(name + ", the token") << address << kToken << kTokenMessage << 1;
        QTest::newRow(name + ", no token") << address << kToken << kGetName << 0;
        QTest::newRow(name + ", a wrong token")
            << address << kToken << QByteArray(R"({"token": "Rc-token-52"})") << 0;
        QTest::newRow(name + ", none configured") << address << QString() << kGetName << 2;
    }
}

void TestUIRemoteControlNetns::otherAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, token);
    QFETCH(QByteArray, first);
    QFETCH(int, outcome);
    QObject root;
    QObject probe(&root);
    probe.setObjectName(QStringLiteral("probe"));
    UIRemoteControl::ListenConfig config;
    config.port = 34542;
    config.address = address;
    config.token = token;
    UIRemoteControl server(&root, nullptr, config);
    QCOMPARE(server.isListening(), outcome != 2);

    CRemoteTestClient client;
    const bool connected = client.connectTo(kOther, 34542);
    QCOMPARE(connected, outcome != 2);
    if (!connected)
        return;
    client.send(first);
    if (outcome == 0) {
        QVERIFY(client.closedWithoutReply());
        QCOMPARE(g_refusals.load(), 1);
        QVERIFY(!g_tokenPrinted);
        return;
    }
    QCOMPARE(client.reply(), QJsonObject({{"result", true}}));
    client.send(kGetName);
    QCOMPARE(client.reply(), QJsonObject({{"result", true}, {"value", "probe"}}));
}

void TestUIRemoteControlNetns::floodOfGarbageStarvesNobody()
{
    QObject root;
    QObject probe(&root);
    probe.setObjectName(QStringLiteral("probe"));
    UIRemoteControl::ListenConfig config;
    config.port = 34543;
    config.address = kOther.toString();
    config.token = kToken;
    UIRemoteControl server(&root, nullptr, config);
    QVERIFY(server.isListening());

    constexpr int kFlood = 10000;
    std::atomic<bool> flooding{true};
    std::atomic<int> floodConnected{0};
    std::atomic<int> closedSilently{0};
    std::thread flood([&] {
        const QByteArray garbage[] = {QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc", 9),
                                      QByteArray(R"({"token": "Rc-token-50"})"),
                                      QByteArray(R"({"click": {"objname": "probe"}})"),
                                      QByteArray("}{}{\"token\"")};
        for (int i = 0; i < kFlood; ++i) {
            BlockingClient client(config.port);
            if (!client.connected())
                continue;
            ++floodConnected;
            // Every fifth one leaves without a word; the others wait to be thrown out, so that
            // the flood never outruns the server into a full accept queue.
            if (i % 5 == 4)
                continue;
            if (client.send(garbage[i % 4]) && client.closedSilently())
                ++closedSilently;
        }
        flooding = false;
    });

    std::atomic<qint64> slowestMs{0};
    std::atomic<int> rounds{0};
    std::atomic<int> failures{0};
    // The first failed step with its errno, written by the good thread only.
    QString firstFailure;
    std::thread good([&] {
        while (flooding) {
            QElapsedTimer clock;
            clock.start();
            BlockingClient client(config.port);
            client.resetOnClose();
            const char* failed = nullptr;
            QByteArray answer;
            errno = 0;
            if (!client.connected())
                failed = "connect";
            else if (!client.send(kTokenMessage))
                failed = "send the token";
            else if (client.reply().isEmpty())
                failed = "the token's reply";
            else if (!client.send(kGetName))
                failed = "send the request";
            else if (!(answer = client.reply()).contains("\"probe\""))
                failed = "the request's reply";
            const int error = errno;
            const qint64 took = clock.elapsed();
            if (failed && failures++ == 0)
                firstFailure = QStringLiteral("%1 failed in round %2 after %3 ms: %4 (%5)")
                                   .arg(QLatin1String(failed))
                                   .arg(rounds.load())
                                   .arg(clock.elapsed())
                                   .arg(error ? QString::fromLocal8Bit(strerror(error))
                                              : QStringLiteral("no error"))
                                   .arg(QString::fromUtf8(answer.left(200)));
            if (took > slowestMs)
                slowestMs = took;
            ++rounds;
        }
    });

    // The server runs in an event loop of its own, as in the program: a wait that polls (as
    // QTRY does, sleeping between its looks) serves a client only at its next look.
    QEventLoop serving;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &serving, [&] {
        if (!flooding)
            serving.quit();
    });
    look.start(20);
    QTimer::singleShot(240000, &serving, &QEventLoop::quit);
    serving.exec();
    QVERIFY2(!flooding, "the flood did not end in four minutes");
    flood.join();
    good.join();

    QVERIFY(server.isListening());
    QCOMPARE(floodConnected.load(), kFlood);
    QCOMPARE(closedSilently.load(), kFlood - kFlood / 5);
    QVERIFY(!g_tokenPrinted);
    QVERIFY2(failures.load() == 0, qPrintable(QStringLiteral("%1 failed rounds; the first: %2")
                                                  .arg(failures.load())
                                                  .arg(firstFailure)));
    QVERIFY2(rounds > 0, "the good client never got its turn");
    // Generous: a served round trip takes milliseconds; a starved one waits behind the flood.
    QVERIFY2(slowestMs < 1000, qPrintable(QStringLiteral("slowest round trip %1 ms, %2 rounds")
                                              .arg(slowestMs.load())
                                              .arg(rounds.load())));
}

QTEST_GUILESS_MAIN(TestUIRemoteControlNetns)
#include "tst_uiremotecontrol_netns.moc"
