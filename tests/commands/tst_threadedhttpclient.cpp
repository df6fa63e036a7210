// The HTTP client on a thread of its own, against the device simulator on loopback: the results
// the ordinary client gives, one answer per context on the caller's thread whatever ends a
// batch, and no thread left behind.

#include "CDeviceSimulator.h"
#include "CFreePort.h"
#include "CThreadedHttpClient.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The simulator's first device listens here; deviceIp maps index 0 to this address.
const QString kFirstIp = QStringLiteral("127.0.21.1");
// Devices 0 to 9, one loopback address each, so all of them can share the same two ports.
const int kDevices = 10;
const QString kGetParam = QStringLiteral("/cgi-bin/admin/getparam.cgi");
const QString kUpload = QStringLiteral("/cgi-bin/admin/upload_zapk.cgi");

QString deviceIp(int i)
{
    return QStringLiteral("127.0.21.%1").arg(i + 1);
}

// On Linux, /proc/self/task has one entry per thread of this process. Comparing counts before and
// after shows whether the client's worker thread is gone.
int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

} // namespace

// The simulator, the ports and the temporary folder are shared by every test function; each test
// builds its own client.
class TestThreadedHttpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deviceBehaviour_data();
    void deviceBehaviour();
    void bodiesMoveToTheWorker();
    void cancelDuringUpload_data();
    void cancelDuringUpload();

private:
    // Builds the per-device map the client is given. The "context" value comes back as the reply's
    // tag; without a tag it is the device index, so answers can be told apart.
    QVariantMap context(int device, const QVariant& tag = QVariant()) const;
    // Fills the file with the given number of 'u' bytes. Returns an empty path when the file
    // cannot be opened, and callers check for that.
    QString writeFile(const QString& name, int bytes);

    // Started once in initTestCase; init and cleanup reset each device's records, faults and
    // state.
    CDeviceSimulator m_sim;
    // Picked once as free on the first device's address and handed to the simulator for every
    // device.
    quint16 m_httpPort = 0;
    quint16 m_httpsPort = 0;
    // Files written here stay until the test object goes away, so later tests may overwrite them.
    QTemporaryDir m_dir;
};

QVariantMap TestThreadedHttpClient::context(int device, const QVariant& tag) const
{
    return {{"ip", deviceIp(device)},   {"httpPort", m_httpPort},
            {"httpsPort", m_httpsPort}, {"username", "root"},
            {"password", "ardmere1"},   {"context", tag.isValid() ? tag : QVariant(device)}};
}

QString TestThreadedHttpClient::writeFile(const QString& name, int bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QByteArray(bytes, 'u'));
    return path;
}

// Picks the ports and starts the simulator with ten devices, then sends one GET to device 9. That
// first request must be answered within 15 s, before any test counts threads.
void TestThreadedHttpClient::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_httpPort = CFreePort::tcp(QHostAddress(kFirstIp));
    m_httpsPort = CFreePort::tcp(QHostAddress(kFirstIp));
    // On failure, the simulator's own error text is printed with the check.
    QVERIFY2(
        m_sim.start({"--count", QString::number(kDevices), "--first-ip", kFirstIp, "--http-port",
                     QString::number(m_httpPort), "--https-port", QString::number(m_httpsPort),
                     "--discovery-port", QString::number(CFreePort::udp())}),
        qPrintable(m_sim.errorString()));
    // The first access manager of the process starts threads that live as long as the process;
    // they are not a client's to take down.
    CThreadedHttpClient client;
    QSignalSpy replies(&client, &CThreadedHttpClient::cmdReply);
    client.SendGet({context(9)}, kGetParam, {QStringLiteral("system_hostname")});
    QVERIFY(replies.wait(15000));
}

// Forgets what each device received, so lastReceived in a test sees only that test's requests.
void TestThreadedHttpClient::init()
{
    for (int i = 0; i < kDevices; ++i)
        m_sim.clearReceived(deviceIp(i));
}

// Every device goes back to no fault, not in first use, and the standard password. A fault or
// firstUse state set by one row cannot reach the next.
void TestThreadedHttpClient::cleanup()
{
    for (int i = 0; i < kDevices; ++i) {
        m_sim.setFault(deviceIp(i), "none");
        m_sim.setState(deviceIp(i), {{"firstUse", false}, {"password", "ardmere1"}});
    }
}

// One request to device 0 per row. The fault name and state go to the simulator; "https" drops the
// HTTP port from the context; "result" is the ENetworkError value expected, stored as int.
void TestThreadedHttpClient::deviceBehaviour_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QJsonObject>("state");
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("https");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("result");

    // An empty state means the device's state is left as cleanup set it.
    const QJsonObject none;
    QTest::newRow("read") << "none" << none << false << "ardmere1" << false << 10000
                          << int(CHttpClient2::eSuccess);
    QTest::newRow("upload") << "none" << none << true << "ardmere1" << false << 10000
                            << int(CHttpClient2::eSuccess);
    QTest::newRow("upload over https")
        << "none" << none << true << "ardmere1" << true << 10000 << int(CHttpClient2::eSuccess);
    QTest::newRow("upload redirected once") << "redirect-once" << none << true << "ardmere1"
                                            << false << 10000 << int(CHttpClient2::eSuccess);
    // One redirect is followed to success; a device that keeps redirecting ends the request with
    // eMoved instead of an endless chain.
    QTest::newRow("upload redirected twice") << "redirect-loop" << none << true << "ardmere1"
                                             << false << 10000 << int(CHttpClient2::eMoved);
    QTest::newRow("upload to a device in first use")
        << "none" << QJsonObject{{"firstUse", true}} << true << "ardmere1" << false << 10000
        << int(CHttpClient2::eNeedToSetPassword);
    // Credentials are offered once: a wrong password ends the request instead of looping.
    QTest::newRow("upload with a wrong password")
        << "none" << none << true << "wrong" << false << 10000 << int(CHttpClient2::eAuthFail);
    QTest::newRow("upload to a device refusing every login")
        << "auth-reject" << none << true << "ardmere1" << false << 10000
        << int(CHttpClient2::eAuthFail);
    // The only row with a short time-out (800 ms), so eTimeout comes well inside the 15 s wait.
    QTest::newRow("upload to a silent device")
        << "silent" << none << true << "ardmere1" << false << 800 << int(CHttpClient2::eTimeout);
    // An unreachable device and a reset connection both end as eNetworkError.
    QTest::newRow("upload to nobody") << "offline" << none << true << "ardmere1" << false << 10000
                                      << int(CHttpClient2::eNetworkError);
    QTest::newRow("upload reset") << "reset" << none << true << "ardmere1" << false << 10000
                                  << int(CHttpClient2::eNetworkError);
}

// Sends the row's single request and expects exactly one reply, tagged "camera", with the row's
// result, with the pending count going from 1 to 0. A successful upload must have reached the
// device whole. A follow-up GET to device 1 then shows that no further answer for the first
// request turns up.
void TestThreadedHttpClient::deviceBehaviour()
{
    QFETCH(QString, fault);
    QFETCH(QJsonObject, state);
    QFETCH(bool, upload);
    QFETCH(QString, password);
    QFETCH(bool, https);
    QFETCH(int, timeoutMs);
    QFETCH(int, result);

    // 3 × 1048576 + 17 = 3145745 bytes, compared exactly with the part size the device recorded.
    const int content = 3 * 1024 * 1024 + 17;
    const QString file = writeFile(QStringLiteral("VCA_2.1.0.zapk"), content);
    QVERIFY(!file.isEmpty());
    // The fault is set even for "none", so the device starts the row in a known mode.
    QVERIFY(m_sim.setFault(deviceIp(0), fault));
    if (!state.isEmpty())
        QVERIFY(m_sim.setState(deviceIp(0), state));
    CThreadedHttpClient client;
    client.SetTimeout(timeoutMs);
    QSignalSpy replies(&client, &CThreadedHttpClient::cmdReply);
    // Records the thread on which each reply reaches this test's handler.
    QList<QThread*> threads;
    connect(&client, &CThreadedHttpClient::cmdReply, this,
            [&threads] { threads.append(QThread::currentThread()); });
    // The tag "camera" replaces the device index, to show the tag comes back unchanged.
    QVariantMap ctx = context(0, QStringLiteral("camera"));
    ctx["password"] = password;
    // With httpPort 0, only the HTTPS port is usable in the context.
    if (https)
        ctx["httpPort"] = 0;
    ctx["filePath"] = file;
    if (upload)
        client.SendUpload({ctx}, kUpload, QStringLiteral("uploadZapk"));
    else
        client.SendGet({ctx}, kGetParam, {QStringLiteral("system_hostname")});
    // The request counts as pending as soon as it is sent, before the event loop runs.
    QCOMPARE(client.PendingCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, 15000);
    QCOMPARE(replies.at(0).at(0).toString(), QStringLiteral("camera"));
    // The reply's second argument is the ENetworkError, compared as int with the row's column.
    QCOMPARE(int(replies.at(0).at(1).value<CHttpClient2::ENetworkError>()), result);
    QCOMPARE(threads, QList<QThread*>{QThread::currentThread()});
    QCOMPARE(client.PendingCount(), 0);
    // Checked only for successful uploads. The last request the device recorded is the one after
    // any redirect: it must carry a single part of exactly the file's size, named uploadZapk.
    if (upload && result == CHttpClient2::eSuccess) {
        // The whole file went out, from its start also after a redirect.
        const QJsonObject last = m_sim.lastReceived(deviceIp(0)).last().toObject();
        QCOMPARE(last.value("path").toString().endsWith(kUpload), true);
        const QJsonArray parts = last.value("parts").toArray();
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.at(0).toObject().value("size").toInt(), content);
        QCOMPARE(parts.at(0).toObject().value("name").toString(), QStringLiteral("uploadZapk"));
    }
    // A late second answer would come before the answer to a request sent only now.
    client.SendGet({context(1, QStringLiteral("closer"))}, kGetParam, {"system_hostname"});
    // The wait stops at two replies. The second must be the "closer" one, so a stray extra answer
    // to the first request would fail the tag check.
    QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 2, 15000);
    QCOMPARE(replies.at(1).at(0).toString(), QStringLiteral("closer"));
}

// Two POSTs with QBuffer bodies, to device 2, which redirects once, and to device 3. Both must
// succeed, each device must get its own body in full, and the test never deletes either buffer.
void TestThreadedHttpClient::bodiesMoveToTheWorker()
{
    QVERIFY(m_sim.setFault(deviceIp(2), "redirect-once"));
    CThreadedHttpClient client;
    QSignalSpy replies(&client, &CThreadedHttpClient::cmdReply);
    // Each buffer is opened read-only before it is handed to the client.
    auto* first = new QBuffer;
    first->setData("system_hostname=first");
    first->open(QIODevice::ReadOnly);
    // QPointer becomes null when the buffer is deleted, which is how the final check sees it
    // released.
    QPointer<QBuffer> second = new QBuffer;
    second->setData("system_hostname=second");
    second->open(QIODevice::ReadOnly);
    // Bodies added one by one do not cancel each other, and each is released with its request.
    client.SendPostDevice(context(2, "a"), "/cgi-bin/admin/setparam.cgi", first);
    client.SendPostDevice(context(3, "b"), "/cgi-bin/admin/setparam.cgi", second);
    // Both requests are still pending, so the second call did not cancel the first.
    QCOMPARE(client.PendingCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 2, 10000);
    // Both must succeed; the order in which they arrive is not checked.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(replies.at(i).at(1).value<CHttpClient2::ENetworkError>(), CHttpClient2::eSuccess);
    QCOMPARE(m_sim.lastReceived(deviceIp(2)).last().toObject().value("body").toString(),
             QStringLiteral("system_hostname=first"));
    QCOMPARE(m_sim.lastReceived(deviceIp(3)).last().toObject().value("body").toString(),
             QStringLiteral("system_hostname=second"));
    // Waited for, because the buffer may be deleted only after its reply has arrived.
    QTRY_VERIFY(second.isNull());
}

// Five ways to end a batch of uploads while they are in flight; the value after each row name
// picks the branch taken.
void TestThreadedHttpClient::cancelDuringUpload_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("abort") << "abort";
    QTest::newRow("new batch") << "new batch";
    QTest::newRow("time-out") << "time-out";
    QTest::newRow("rows aborted") << "rows";
    QTest::newRow("client destroyed") << "destroy";
}

// Uploads an 8 MiB file to devices 4 to 7. Once device 7's missing file has been answered, the
// batch is ended the row's way. Devices 4, 5 and 6 must then be answered eTimeout exactly once
// each, nothing must stay pending, a fresh GET must get only its own answer, and the thread count
// must fall back once the client is gone.
void TestThreadedHttpClient::cancelDuringUpload()
{
    QFETCH(QString, how);
    // Counted after the warm-up in initTestCase, so the process-wide threads it started are
    // already included.
    const int before = threadCount();

    // Two devices take the upload and never answer, one is slow to answer, one file is missing.
    QVERIFY(m_sim.setFault(deviceIp(4), "silent"));
    QVERIFY(m_sim.setFault(deviceIp(5), "silent"));
    // 20 s is longer than the waits below, so device 6 is still unanswered when the batch is
    // ended.
    QVERIFY(m_sim.setFault(deviceIp(6), "slow", {{"delayMs", 20000}}));
    // 8 × 1048576 = 8388608 bytes.
    const QString file = writeFile(QStringLiteral("firmware.pkg"), 8 * 1024 * 1024);
    QVERIFY(!file.isEmpty());
    QVariantList contexts;
    for (int device : {4, 5, 6, 7}) {
        QVariantMap ctx = context(device);
        // missing.pkg is never written, so device 7 cannot open its file.
        ctx["filePath"] = device == 7 ? m_dir.filePath(QStringLiteral("missing.pkg")) : file;
        contexts.append(ctx);
    }
    auto client = std::make_unique<CThreadedHttpClient>();
    // Each tag is the device index, because context(device) is called without a tag.
    QList<QPair<int, int>> answers; // (context, result) in arrival order
    connect(client.get(), &CThreadedHttpClient::cmdReply, this,
            [&answers](const QVariant& tag, CHttpClient2::ENetworkError result) {
                answers.append({tag.toInt(), int(result)});
            });
    // An idle client holds no thread, and its time-out waits for the first request.
    client->SetTimeout(how == QLatin1String("time-out") ? 3000 : 60000);
    QCOMPARE(threadCount(), before);
    client->SendUpload(contexts, kUpload, QStringLiteral("uploadZapk"));
    QCOMPARE(client->PendingCount(), 4);
    // Sending the batch makes the client start a thread.
    QVERIFY(threadCount() > before);
    // The slow device has the whole file; the missing one is answered by now.
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim.lastReceived(deviceIp(6)).isEmpty(), 15000);
    // Exactly one answer so far: only device 7's has arrived.
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10000);
    QCOMPARE(answers.at(0), qMakePair(7, int(CHttpClient2::eCannotOpenFile)));

    const QSet<int> uploads{4, 5, 6};
    if (how == QLatin1String("abort")) {
        // AbortAll answers the three open uploads before it returns: 1 + 3 = 4 with no event loop
        // run.
        client->AbortAll();
        QCOMPARE(answers.size(), 4);
    } else if (how == QLatin1String("new batch")) {
        // The new batch answers the old uploads within this call, before device 8's request is
        // even sent.
        client->SendGet({context(8)}, kGetParam, {QStringLiteral("system_hostname")});
        // The old devices are answered before the new request goes out.
        QCOMPARE(answers.size(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 5, 10000);
        QCOMPARE(answers.at(4), qMakePair(8, int(CHttpClient2::eSuccess)));
    } else if (how == QLatin1String("time-out")) {
        // Here the three uploads end only through the 3000 ms time-out.
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 4, 15000);
    } else if (how == QLatin1String("rows")) {
        // The first predicate matches devices 4, 5 and 7, but 7 is already answered, so answers
        // grows by two, to 3. The second matches only device 6 and brings it to 4.
        client->AbortRows([](const QVariant& row) { return row.toInt() != 6; });
        QCOMPARE(answers.size(), 3);
        client->AbortRows([](const QVariant& row) { return row.toInt() == 6; });
        QCOMPARE(answers.size(), 4);
    } else {
        // Destroying the client must stop its thread and send no answers for the three open
        // uploads, so answers stays at 1. The checks below need a client, hence the return.
        client.reset();
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, 15000);
        QCOMPARE(answers.size(), 1);
        return;
    }
    // Answers 1 to 3 are the cancelled uploads: each eTimeout, together devices 4, 5 and 6 in any
    // order.
    QSet<int> cancelled;
    for (int i = 1; i < 4; ++i) {
        cancelled.insert(answers.at(i).first);
        QCOMPARE(answers.at(i).second, int(CHttpClient2::eTimeout));
    }
    QCOMPARE(cancelled, uploads);
    QCOMPARE(client->PendingCount(), 0);

    // The worker's own late answers to the cancelled uploads would arrive before the answer to a
    // request sent only now.
    client->SendGet({context(9)}, kGetParam, {QStringLiteral("system_hostname")});
    // One more answer than now. After "new batch" that is 5 + 1 = 6; in the other rows, 4 + 1 = 5.
    const int closer = answers.size() + 1;
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), closer, 10000);
    QCOMPARE(answers.last(), qMakePair(9, int(CHttpClient2::eSuccess)));
    // Once the client is destroyed its thread must end, and no answer may arrive after the closing
    // one.
    client.reset();
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, 15000);
    QCOMPARE(answers.size(), closer);
}

QTEST_MAIN(TestThreadedHttpClient)
#include "tst_threadedhttpclient.moc"
