// The job runners' counting, ordering and result rules against the device simulator.

#include "CBatchSetupCtrl.h"
#include "CDeviceSimulator.h"
#include "CExportFileCtrl.h"
#include "CFreePort.h"
#include "CGetParamCtrl.h"
#include "CSetParamCtrl.h"
#include "CUploadFileCtrl.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Devices sit at consecutive addresses from here: deviceIp(0) equals this address and deviceIp(7)
// is 127.0.21.8.
const QString kFirstIp = QStringLiteral("127.0.21.1");
const int kDevices = 8;
const QString kSetParam = QStringLiteral("/cgi-bin/admin/setparam.cgi");
const QString kGetParam = QStringLiteral("/cgi-bin/admin/getparam.cgi");
// Used as the failing command; in exportLastReplyDecides a reply to it makes the export report
// eUnsupported.
const QString kMissing = QStringLiteral("/cgi-bin/admin/nosuch.cgi");

QString deviceIp(int i)
{
    return QStringLiteral("127.0.21.%1").arg(i + 1);
}

// The buffer has no Qt parent and is already open for reading, ready to serve as a command's
// request body.
QBuffer* body(const QByteArray& text)
{
    auto* buffer = new QBuffer();
    buffer->setData(text);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// Per device of a table row: its fault ("kind" or "kind:path:delay") and its commands.
struct DeviceSetup
{
    // applyFault splits this at colons, so a path given here cannot itself contain one; "firstuse"
    // is not a fault, and batchSetup handles it separately.
    QString fault;
    // One command per path, in order; an empty list gives the device no commands.
    QStringList paths;
};

} // namespace

// Lets QTest carry a QList<DeviceSetup> in a data column.
Q_DECLARE_METATYPE(QList<DeviceSetup>)

class TestRunners : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after every test and resets faults, first-use state and received logs on all eight
    // devices, because the simulator lives for the whole test case.
    void cleanup();

    void setParamReportsEveryDeviceThenFinishes();
    void newRunSettlesTheOldRunFirst();
    void batchSetup_data();
    void batchSetup();
    void exportLastReplyDecides_data();
    void exportLastReplyDecides();
    void exportDevicesSharingAKeyStillFinish();
    void uploadAfterProbe_data();
    void uploadAfterProbe();
    void emptyUploadFinishesAtOnce();

private:
    QVariantMap context(int device, const QVariant& tag) const;
    void applyFault(int device, const QString& fault);

    CDeviceSimulator m_sim;
    // Chosen once in initTestCase and used by every context and connection.
    quint16 m_httpPort = 0;
    QTemporaryDir m_dir;
};

// The tag goes under "context" and comes back as the first argument of changeStatus; the tests use
// it to tell the devices apart.
QVariantMap TestRunners::context(int device, const QVariant& tag) const
{
    return {{"ip", deviceIp(device)}, {"httpPort", m_httpPort}, {"httpsPort", 443},
            {"username", "root"},     {"password", "ardmere1"}, {"context", tag}};
}

// E.g. "slow:/cgi-bin/admin/setparam.cgi:400" sends kind "slow" with a path and delayMs 400;
// "none" sends the kind alone.
void TestRunners::applyFault(int device, const QString& fault)
{
    const QStringList pieces = fault.split(':');
    QJsonObject params;
    if (pieces.size() > 1)
        params["path"] = pieces.at(1);
    if (pieces.size() > 2)
        params["delayMs"] = pieces.at(2).toInt();
    QVERIFY(m_sim.setFault(deviceIp(device), pieces.at(0), params));
}

void TestRunners::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Free ports are requested on the first device's address so the simulator can bind there; the
    // https and discovery ports are found the same way.
    m_httpPort = CFreePort::tcp(QHostAddress(kFirstIp));
    QVERIFY2(m_sim.start({"--count", QString::number(kDevices), "--first-ip", kFirstIp,
                          "--http-port", QString::number(m_httpPort), "--https-port",
                          QString::number(CFreePort::tcp(QHostAddress(kFirstIp))),
                          "--discovery-port", QString::number(CFreePort::udp())}),
             qPrintable(m_sim.errorString()));
}

void TestRunners::cleanup()
{
    for (int i = 0; i < kDevices; ++i) {
        m_sim.setFault(deviceIp(i), "none");
        m_sim.setState(deviceIp(i), {{"firstUse", false}});
        m_sim.clearReceived(deviceIp(i));
    }
}

// Device 0 answers, device 1 never answers, and device 2 has the status fault. Each must report
// once, and finished must come after all three.
void TestRunners::setParamReportsEveryDeviceThenFinishes()
{
    applyFault(1, "silent");
    applyFault(2, "status");
    CSetParamCtrl runner;
    // A one-second limit keeps the silent device's time-out well inside the ten-second wait.
    runner.SetTimeout(1000);
    QList<int> order; // 100 marks finished()
    QHash<int, int> results;
    connect(&runner, &CSetParamCtrl::changeStatus, this,
            [&](const QVariant& tag, CHttpClient2::ENetworkError result, const QVariant&) {
                order.append(tag.toInt());
                results.insert(tag.toInt(), result);
            });
    connect(&runner, &CSetParamCtrl::finished, this, [&]() { order.append(100); });
    QVariantList contexts;
    for (int i = 0; i < 3; ++i) {
        QVariantMap ctx = context(i, i);
        ctx["data"] = QByteArray("system_hostname=run");
        contexts.append(ctx);
    }
    runner.Start(contexts);
    // Four entries: three device results, then finished.
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 4, 10000);
    QCOMPARE(order.last(), 100);
    QCOMPARE(results.value(0), int(CHttpClient2::eSuccess));
    QCOMPARE(results.value(1), int(CHttpClient2::eTimeout));
    QCOMPARE(results.value(2), int(CHttpClient2::eNetworkError));
    // The form body reached device 0 exactly as given in data.
    QCOMPARE(m_sim.lastReceived(deviceIp(0)).last().toObject().value("body").toString(),
             QStringLiteral("system_hostname=run"));
}

// Device 0 is silent, so the first run is still waiting when Start is called again.
void TestRunners::newRunSettlesTheOldRunFirst()
{
    applyFault(0, "silent");
    CGetParamCtrl runner;
    runner.SetParameters({"system_hostname"});
    QList<QPair<QString, int>> events;
    connect(&runner, &CGetParamCtrl::changeStatus, this,
            [&](const QVariant& tag, CHttpClient2::ENetworkError result, const QVariant&) {
                events.append({tag.toString(), int(result)});
            });
    connect(&runner, &CGetParamCtrl::finished, this, [&]() { events.append({"finished", 0}); });
    runner.Start({context(0, "old")});
    runner.Start({context(1, "new")});
    // The old device reports its time-out and the old run ends before the new one starts counting.
    QCOMPARE(events.size(), 2);
    // Checked without waiting: the second Start settled the old run within its own call, reporting
    // the time-out and emitting finished.
    QCOMPARE(events.at(0), qMakePair(QStringLiteral("old"), int(CHttpClient2::eTimeout)));
    QCOMPARE(events.at(1).first, QStringLiteral("finished"));
    // Only after that does the new run's device answer and its run finish.
    QTRY_COMPARE_WITH_TIMEOUT(events.size(), 4, 10000);
    QCOMPARE(events.at(2), qMakePair(QStringLiteral("new"), int(CHttpClient2::eSuccess)));
    QCOMPARE(events.at(3).first, QStringLiteral("finished"));
}

void TestRunners::batchSetup_data()
{
    QTest::addColumn<QList<DeviceSetup>>("devices");
    // One status code per device, by position in the row; the numbers are compared as given.
    QTest::addColumn<QList<int>>("expected");
    // 800 ms for the silent row, so its time-out lands well before the ten-second waits.
    QTest::addColumn<int>("timeoutMs");

    QTest::newRow("all accepted") << QList<DeviceSetup>{{"none", {kSetParam, kSetParam, kSetParam}}}
                                  << QList<int>{6} << 10000;
    QTest::newRow("second of three fails")
        << QList<DeviceSetup>{{"none", {kSetParam, kMissing, kSetParam}}} << QList<int>{1} << 10000;
    // A device with no commands gets the same code as a device whose single command succeeds.
    QTest::newRow("no commands counts as complete")
        << QList<DeviceSetup>{{"none", {}}, {"none", {kSetParam}}} << QList<int>{6, 6} << 10000;
    QTest::newRow("wrong credentials")
        << QList<DeviceSetup>{{"auth-reject", {kSetParam, kSetParam}}} << QList<int>{3} << 10000;
    QTest::newRow("silent device times out")
        << QList<DeviceSetup>{{"silent", {kSetParam, kSetParam}}, {"none", {kSetParam}}}
        << QList<int>{4, 6} << 800;
    QTest::newRow("first use") << QList<DeviceSetup>{{"firstuse", {kSetParam}}} << QList<int>{5}
                               << 10000;
    // setparam replies are delayed by 400 ms; the expected code equals that of the "second of
    // three fails" row, so a slow success does not change a failing device's outcome.
    QTest::newRow("late failure after a slow success")
        << QList<DeviceSetup>{{"slow:/cgi-bin/admin/setparam.cgi:400", {kSetParam, kMissing}}}
        << QList<int>{1} << 10000;
}

void TestRunners::batchSetup()
{
    QFETCH(QList<DeviceSetup>, devices);
    QFETCH(QList<int>, expected);
    QFETCH(int, timeoutMs);

    QList<CBatchSetParamConnInfo> list;
    for (int i = 0; i < devices.size(); ++i) {
        // First use is a device state, not a fault, so the fault that cleanup left stays in place.
        if (devices.at(i).fault == QLatin1String("firstuse"))
            QVERIFY(m_sim.setState(deviceIp(i), {{"firstUse", true}}));
        else
            applyFault(i, devices.at(i).fault);
        QList<CBatchSetParamConnInfo::Command> commands;
        for (int j = 0; j < devices.at(i).paths.size(); ++j)
            commands.append({devices.at(i).paths.at(j),
                             body(QStringLiteral("system_hostname=batch%1").arg(j).toUtf8())});
        list.append(CBatchSetParamConnInfo(
            CDeviceConnInfo(deviceIp(i), "root", "ardmere1", m_httpPort, 443), commands));
    }
    CBatchSetupCtrl runner;
    runner.SetTimeout(timeoutMs);
    QSignalSpy status(&runner, &CBatchSetupCtrl::changeStatus);
    QSignalSpy finished(&runner, &CBatchSetupCtrl::finished);
    // Connected after the runner: a reply counted here has been handled by the runner.
    QSignalSpy replies(runner.Client().get(), &CThreadedHttpClient::cmdReply);
    // The number of replies to wait for: e.g. 3 in "second of three fails" and 0 + 1 in "no
    // commands counts as complete".
    int commands = 0;
    for (const DeviceSetup& device : qAsConst(devices))
        commands += device.paths.size();
    runner.Start(list);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    // Every other reply of a settled device is ignored: wait until each command has had its.
    QTRY_COMPARE_WITH_TIMEOUT(replies.count(), commands, 10000);
    // No request is still queued once every reply has arrived.
    QCOMPARE(runner.Client()->PendingCount(), 0);
    // Replies that arrived after the run finished did not make it finish again.
    QCOMPARE(finished.count(), 1);
    // One status per device, however many commands the device had.
    QCOMPARE(status.count(), devices.size());
    QHash<int, int> got;
    // The first argument is read as the device's position in list; a device reported twice fails
    // here.
    for (const QList<QVariant>& args : qAsConst(status)) {
        QVERIFY(!got.contains(args.at(0).toInt()));
        got.insert(args.at(0).toInt(), args.at(1).toInt());
    }
    // The default of -1 makes a device without a status fail the comparison.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(got.value(i, -1), expected.at(i));
}

// The fault slows one of device 0's two commands by 500 ms, so that reply arrives last; the status
// must follow that last reply, whether it is a failure or a success.
void TestRunners::exportLastReplyDecides_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");
    QTest::newRow("slow failure finishes last")
        << "slow:/cgi-bin/admin/nosuch.cgi:500" << int(CHttpClient2::eUnsupported);
    QTest::newRow("slow success finishes last")
        << "slow:/cgi-bin/admin/getparam.cgi:500" << int(CHttpClient2::eSuccess);
}

void TestRunners::exportLastReplyDecides()
{
    QFETCH(QString, fault);
    QFETCH(int, result);
    applyFault(0, fault);
    CExportFileCtrl runner;
    QSignalSpy saved(&runner, &CExportFileCtrl::saveFile);
    QSignalSpy status(&runner, &CExportFileCtrl::changeStatus);
    QSignalSpy finished(&runner, &CExportFileCtrl::finished);
    const QVariantList commands{
        QVariantMap{{"getPath", kGetParam}, {"parameters", QStringList{"system_hostname"}}},
        QVariantMap{{"getPath", kMissing}, {"parameters", QStringList()}}};
    runner.Start({context(0, QVariantMap{{"export_key", "a"}}),
                  context(1, QVariantMap{{"export_key", "b"}})},
                 commands);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    // saveFile is emitted per device per command: 2 × 2 = 4.
    QCOMPARE(saved.count(), 4);
    // One status per export key, not per command.
    QCOMPARE(status.count(), 2);
    for (const QList<QVariant>& args : qAsConst(status)) {
        // Only device a has a fault; b's result is not checked.
        if (args.at(0).toMap().value("export_key") == "a")
            QCOMPARE(args.at(1).toInt(), result);
    }
}

// Both devices share the key "same": all four saves still happen and finished still comes, with
// one status for the shared key.
void TestRunners::exportDevicesSharingAKeyStillFinish()
{
    CExportFileCtrl runner;
    QSignalSpy saved(&runner, &CExportFileCtrl::saveFile);
    QSignalSpy status(&runner, &CExportFileCtrl::changeStatus);
    QSignalSpy finished(&runner, &CExportFileCtrl::finished);
    const QVariantList commands{
        QVariantMap{{"getPath", kGetParam}, {"parameters", QStringList{"system_hostname"}}},
        QVariantMap{{"getPath", kGetParam}, {"parameters", QStringList{"system_info_modelname"}}}};
    runner.Start({context(0, QVariantMap{{"export_key", "same"}}),
                  context(1, QVariantMap{{"export_key", "same"}})},
                 commands);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(saved.count(), 4);
    QCOMPARE(status.count(), 1);
}

// Each upload is preceded by a getparam probe; the rows vary the upload path, the form part name
// and the device's fault.
void TestRunners::uploadAfterProbe_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");
    // The probe's failure neither stops the upload nor spoils its result.
    QTest::newRow("probe fails, upload still sent")
        << "/cgi-bin/admin/upload_zapk.cgi"
        << "uploadZapk"
        << "status:/cgi-bin/admin/getparam.cgi" << int(CHttpClient2::eSuccess);
    // The device answers, but its reply body refuses the upload, which must give eFail.
    QTest::newRow("configuration refused in the body")
        << "/VCA/cgi-bin/upload_file.cgi"
        << "uploadConfig"
        << "refuse-uploads" << int(CHttpClient2::eFail);
    QTest::newRow("configuration accepted") << "/VCA/cgi-bin/upload_file.cgi"
                                            << "uploadConfig"
                                            << "none" << int(CHttpClient2::eSuccess);
}

// Each row writes the same file and sends it as the single device's upload.
void TestRunners::uploadAfterProbe()
{
    QFETCH(QString, path);
    QFETCH(QString, part);
    QFETCH(QString, fault);
    QFETCH(int, result);
    applyFault(0, fault);
    const QString file = m_dir.filePath(QStringLiteral("VCA_2.0.0.zapk"));
    {
        // Closed at the end of its scope, so the content is on disk before the runner reads it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("{\"config\":1}");
    }
    CUploadFileCtrl runner;
    runner.SetPath(path);
    runner.SetPartName(part);
    QSignalSpy status(&runner, &CUploadFileCtrl::changeStatus);
    QSignalSpy finished(&runner, &CUploadFileCtrl::finished);
    QVariantMap ctx = context(0, 0);
    ctx["filePath"] = file;
    ctx["fileName"] = QStringLiteral("VCA_2.0.0.zapk");
    runner.Start({ctx});
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    // One device gives one status, whose second argument is the result.
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(1).toInt(), result);
    const QJsonArray received = m_sim.lastReceived(deviceIp(0));
    // The probe went first (with its authentication round trip), the upload last.
    QVERIFY(received.size() >= 2);
    // The first recorded request is the probe and the last is the upload, whose first multipart
    // part must carry the configured name.
    QCOMPARE(received.first().toObject().value("path").toString(), kGetParam);
    QCOMPARE(received.last().toObject().value("path").toString(), path);
    QCOMPARE(received.last()
                 .toObject()
                 .value("parts")
                 .toArray()
                 .at(0)
                 .toObject()
                 .value("name")
                 .toString(),
             part);
}

// With no devices, finished is emitted within Start itself, so the count is checked without
// waiting.
void TestRunners::emptyUploadFinishesAtOnce()
{
    CUploadFileCtrl runner;
    QSignalSpy finished(&runner, &CUploadFileCtrl::finished);
    runner.Start({});
    QCOMPARE(finished.count(), 1);
}

// Creates the application object and runs every private slot, which gives the QTRY macros an event
// loop.
QTEST_MAIN(TestRunners)
#include "tst_runners.moc"
