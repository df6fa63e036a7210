// Where the server listens, who it lets in, and the timer that runs delayed messages. The
// protocol itself is exercised against the real program in the end-to-end tests; listening
// beyond loopback in tst_uiremotecontrol_netns.
#include "CFreePort.h"
#include "CRemoteTestClient.h"
#include "MyTimer.h"
#include "UIRemoteControl.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTcpServer>
#include <QtTest>

class TestUIRemoteControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listenPort_data();
    void listenPort();
    void busyPortLeavesServerIdle();
    void listenAddress_data();
    void listenAddress();
    void firstMessage_data();
    void firstMessage();
    void timerRunsEachActionOnce();
    void collectsGarbage_data();
    void collectsGarbage();
};

namespace {

// Holds the text of every Qt message logged during a test. This lets a test check that the server
// stayed silent or logged exactly one line.
QStringList g_messages;

void collectMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages << text;
}

const QByteArray kGetName = R"({"getpro": {"objname": "probe", "property": "objectName"}})";

} // namespace

// QtTest calls this before each data row, so every row starts with no messages and with this
// handler installed.
void TestUIRemoteControl::init()
{
    g_messages.clear();
    qInstallMessageHandler(collectMessage);
}

void TestUIRemoteControl::cleanup()
{
    // Restores Qt's default handler, so messages outside a test print as usual.
    qInstallMessageHandler(nullptr);
}

void TestUIRemoteControl::listenPort_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("fallback");
    // Only a port in 1..65535 is expected to be used as given. The rest, 0 included, are expected
    // to make the server take fallbackPort; for example, 65536 must end up on fallbackPort.
    QTest::newRow("in range") << int(CFreePort::tcp()) << false;
    QTest::newRow("zero") << 0 << true;
    QTest::newRow("negative") << -1 << true;
    QTest::newRow("above range") << 65536 << true;
}

void TestUIRemoteControl::listenPort()
{
    QFETCH(int, port);
    QFETCH(bool, fallback);
    // The fallback is a port of this test's own: the real default may be taken on this machine
    // (tst_uiremotecontrol_netns uses it where nothing else can).
    UIRemoteControl::ListenConfig config;
    config.port = port;
    config.fallbackPort = CFreePort::tcp();
    QVERIFY(config.fallbackPort != 0);
    UIRemoteControl server(nullptr, nullptr, config);
    QVERIFY(server.isListening());
    QCOMPARE(int(server.serverPort()), fallback ? int(config.fallbackPort) : port);
}

void TestUIRemoteControl::busyPortLeavesServerIdle()
{
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::Any, 0));
    // The port is already held by another listener, so the server is expected not to listen at
    // all.
    UIRemoteControl server(nullptr, nullptr, occupant.serverPort());
    QVERIFY(!server.isListening());
}

void TestUIRemoteControl::listenAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("token");
    // Empty: not listening.
    QTest::addColumn<QString>("listensOn");

    const auto row = [](const char* name, const char* address, const char* token,
                        const char* listensOn) {
        QTest::newRow(name) << QString(address) << QString(token) << QString(listensOn);
    };
    row("default is loopback", "", "", "127.0.0.1");
    row("localhost", "localhost", "", "127.0.0.1");
    row("another loopback address", "127.0.0.2", "", "127.0.0.2");
    // Addresses beyond loopback are expected to listen only when a token is set. Without one the
    // server stays idle and logs why.
    row("any without token", "any", "", "");
    row("IPv4 wildcard without token", "0.0.0.0", "", "");
    row("IPv6 wildcard without token", "::", "", "");
    row("any with token", "any", "Tk-1", "any");
    row("IPv4 wildcard with token", "0.0.0.0", "Tk-1", "0.0.0.0");
    row("loopback with token", "127.0.0.1", "Tk-1", "127.0.0.1");
    // An interface name is not an address, and 300 is outside an IPv4 octet's range. Both rows are
    // expected to leave the server idle even with a token.
    row("not an address", "eth0", "Tk-1", "");
    row("address out of range", "10.200.0.300", "Tk-1", "");
}

void TestUIRemoteControl::listenAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, token);
    QFETCH(QString, listensOn);
    UIRemoteControl::ListenConfig config;
    config.port = CFreePort::tcp();
    config.address = address;
    config.token = token;
    UIRemoteControl server(nullptr, nullptr, config);
    QCOMPARE(server.isListening(), !listensOn.isEmpty());
    if (server.isListening()) {
        // A "any" string would make a null QHostAddress, so the wildcard is compared against
        // QHostAddress::Any directly.
        if (listensOn == QLatin1String("any"))
            QVERIFY(server.serverAddress() == QHostAddress::Any);
        else
            QCOMPARE(server.serverAddress(), QHostAddress(listensOn));
        QVERIFY(g_messages.isEmpty());
    } else {
        // Why it stays idle is told, but never with the token.
        QCOMPARE(g_messages.size(), 1);
        QVERIFY(g_messages.first().contains("not listening"));
        if (!token.isEmpty())
            QVERIFY(!g_messages.first().contains(token));
    }
}

void TestUIRemoteControl::firstMessage_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<bool>("served");

    // The token holds quotes and a space, so a match has to come from the decoded JSON string; its
    // raw bytes carry backslashes.
    const QString token = QStringLiteral("Tk-\"7\" key");
    QTest::newRow("no token set: a command is served") << QString() << kGetName << true;
    QTest::newRow("the token") << token << QByteArray(R"({"token": "Tk-\"7\" key"})") << true;
    // The command follows the token in the same write, so the bytes after the first object must be
    // kept and served once the token is accepted.
    QTest::newRow("the token, a command in the same write")
        << token << QByteArray(R"({"token":"Tk-\"7\" key"} )") + kGetName << true;
    QTest::newRow("a command first") << token << kGetName << false;
    QTest::newRow("a wrong token") << token << QByteArray(R"({"token": "Tk-\"8\" key"})") << false;
    // The prefix, the extra trailing space, the empty string and the number are all expected to be
    // refused, so the token must match exactly and be a string.
    QTest::newRow("a prefix of the token")
        << token << QByteArray(R"({"token": "Tk-\"7\""})") << false;
    QTest::newRow("the token and more")
        << token << QByteArray(R"({"token": "Tk-\"7\" key "})") << false;
    QTest::newRow("an empty token") << token << QByteArray(R"({"token": ""})") << false;
    QTest::newRow("a token that is no string") << token << QByteArray(R"({"token": 7})") << false;
    QTest::newRow("not JSON") << token << QByteArray("GET / HTTP/1.0\r\n\r\n") << false;
    // The token counts only as the very first message; the command that precedes it already gets
    // the connection refused.
    QTest::newRow("the token after a command")
        << token << kGetName + QByteArray(R"({"token": "Tk-\"7\" key"})") << false;
}

void TestUIRemoteControl::firstMessage()
{
    QFETCH(QString, token);
    QFETCH(QByteArray, first);
    QFETCH(bool, served);
    QObject root;
    QObject probe(&root);
    probe.setObjectName(QStringLiteral("probe"));
    UIRemoteControl::ListenConfig config;
    config.port = CFreePort::tcp();
    config.address = QStringLiteral("127.0.0.1");
    config.token = token;
    UIRemoteControl server(&root, nullptr, config);
    QVERIFY(server.isListening());

    CRemoteTestClient client;
    QVERIFY(client.connectTo(QHostAddress::LocalHost, server.serverPort()));
    client.send(first);
    if (!served) {
        QVERIFY(client.closedWithoutReply());
        QCOMPARE(g_messages.size(), 1);
        QVERIFY(g_messages.first().contains("refused"));
        // Whatever was given is never printed.
        QVERIFY(!g_messages.first().contains("Tk-"));
        return;
    }
    if (!token.isEmpty()) {
        // An accepted token is answered on its own with {"result": true} before any command is
        // served.
        QCOMPARE(client.reply(), QJsonObject({{"result", true}}));
        // When the command came in the same write as the token, its reply is already on the way,
        // so it is not sent a second time.
        if (!first.contains("getpro"))
            client.send(kGetName);
    }
    QCOMPARE(client.reply(), QJsonObject({{"result", true}, {"value", "probe"}}));
    QVERIFY(g_messages.isEmpty());
}

void TestUIRemoteControl::timerRunsEachActionOnce()
{
    MyTimer timer;
    QStringList ran;
    // With delays of 30 ms and 1 ms, "early" fires first and queues "chained" from inside its own
    // action.
    QVERIFY(timer.start(30, [&] { ran << "late"; }));
    QVERIFY(timer.start(1, [&] {
        ran << "early";
        // An action may start the next one, as a delayed message leads to the next message.
        timer.start(1, [&] { ran << "chained"; });
    }));
    // QTRY spins the event loop while it waits, which is what lets the timer fire.
    QTRY_COMPARE(ran.size(), 3);
    // Only "chained" is bound to follow "early". Sorting afterwards checks that each action ran
    // exactly once, whatever place "late" took.
    QVERIFY(ran.indexOf("early") < ran.indexOf("chained"));
    ran.sort();
    QCOMPARE(ran, (QStringList{"chained", "early", "late"}));
    // No action is left waiting once all three have run.
    QCOMPARE(timer.pendingCount(), 0);
}

void TestUIRemoteControl::collectsGarbage_data()
{
    QTest::addColumn<bool>("qmlRoot");
    QTest::newRow("a scene made by QML") << true;
    QTest::newRow("a root outside any engine") << false;
}

void TestUIRemoteControl::collectsGarbage()
{
    QFETCH(bool, qmlRoot);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.0\nQtObject { objectName: \"probe\" }", QUrl());
    // The component is created only for the QML row; the other row uses a plain QObject that no
    // engine knows.
    std::unique_ptr<QObject> root(qmlRoot ? component.create() : new QObject);
    QVERIFY(root);
    // A parentless object that JavaScript saw once and no longer holds: the collector's to free.
    QPointer<QObject> orphan = new QObject;
    // Wrapping a parentless object for JavaScript, with no reference kept, leaves it to the
    // engine's collector.
    engine.newQObject(orphan);

    UIRemoteControl::ListenConfig config;
    config.port = CFreePort::tcp();
    config.address = QStringLiteral("127.0.0.1");
    UIRemoteControl server(root.get(), nullptr, config);
    CRemoteTestClient client;
    QVERIFY(client.connectTo(QHostAddress::LocalHost, server.serverPort()));
    client.send(R"({"gc": {}})");
    // The reply's result is expected to be true only for the QML-made root, and only then is the
    // orphan expected to be gone.
    QCOMPARE(client.reply(), QJsonObject({{"result", qmlRoot}}));
    // Freed before the answer, not at some later turn of the event loop.
    QCOMPARE(orphan.isNull(), qmlRoot);
    // Frees the orphan when the collector did not; in the QML row the QPointer is null and the
    // delete does nothing.
    delete orphan;
}

QTEST_GUILESS_MAIN(TestUIRemoteControl)
#include "tst_uiremotecontrol.moc"
