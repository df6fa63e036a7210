// The batch-setup run against simulated cameras: a template read from a camera or a file, applied
// through the page controller to cameras of several models, with failures, retries, restarts,
// long bodies and the model aliases.
#include "CAppendedDataModel.h"
#include "CBatchSetupCtrl.h"
#include "CBatchSetupPageCtrl.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDevicePack.h"
#include "CDeviceSimulator.h"
#include "CDeviceSortFilterModel.h"
#include "CFreePort.h"
#include "CGetParamValueCtrl.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "COptionList.h"
#include "CRebootPageCtrl.h"
#include "CRunJournal.h"
#include "CSetDevicesParamsCtrl.h"
#include "CSetupContentManager.h"
#include "PackFixture.h"
#include "Settings.h"
#include "SetupContentUids.h"

#include <QAuthenticator>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

namespace {

// This area's own loopback range.
const QString kFirstIp = QStringLiteral("127.0.61.1");
// Cameras 0-5; the template is camera 0.
const QStringList kModels{"QD8182", "QB9365", "QF8360", "QZ9185", "QD8182", "QB9365"};
// The restart time handed to the simulator through --restart-ms. cleanup and the restart tests
// wait for cameras to come back online after it.
const int kRestartMs = 2500;
// Long enough that an answering camera never times out on a loaded machine (3 s did, beside a
// sanitized build); only the silent rows wait it out.
const int kRunTimeoutMs = 10000;

// Camera i sits at 127.0.61.(i+1): camera 0 is kFirstIp and camera 5 is 127.0.61.6. This matches
// the --first-ip and --count the simulator starts with, and the order of kModels.
QString ipOf(int i)
{
    return QStringLiteral("127.0.61.%1").arg(i + 1);
}

using Status = CCorvaneTableStatus;

} // namespace

// Each test builds its own page and main chain, but all of them talk to one simulator with six
// cameras. Any state a test sets on a camera lasts until cleanup resets it after that test or data
// row.
class TestBatchSetupRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void readTemplateFromCamera_data();
    void readTemplateFromCamera();
    void everyOfferedSettingReadsBack_data();
    void everyOfferedSettingReadsBack();
    void runChangesEveryModel();
    void oneCameraFails_data();
    void oneCameraFails();
    void restartUidRestartsCameras();
    void longBodiesAreSplit();
    void restartAfterSplitBodiesKeepsEverySetting();
    void templateFileRoundTrip();
    void exportPaths_data();
    void exportPaths();
    void modelAliasesPickTheirTable();
    void sameModel_data();
    void sameModel();
    void leavingAbortsTheRun();
    void rootPasswordReachesTheRowsOfCamerasThatTookIt();

private:
    // Fills a fresh main list with the given cameras, selects them all and enters the page.
    void enter(CBatchSetupPageCtrl& page, CMainDeviceChain& chain, const QList<int>& cameras,
               const QString& password = QStringLiteral("ardmere1"));
    // Chooses camera row as template and waits for the read's result.
    int readTemplate(CBatchSetupPageCtrl& page, int row, int waitMs = 15000);
    // Starts (or retries) a run and waits for completed().
    bool run(CBatchSetupPageCtrl& page, bool onFailed = false, int waitMs = 20000);
    // Reads the status this page stored for a row of its status layer.
    static int statusOf(CPageCtrl& page, int row);
    // Sets the current choice of the channel-0 option list for uid.
    static void setOption(CBatchSetupPageCtrl& page, const QString& uid, const QString& value);
    // Builds the list form that setUidList takes.
    static QVariantList uidList(const QStringList& uids);
    // Reads the named parameters back from a camera over HTTP.
    QMap<QString, QString> getParams(const QString& ip, const QStringList& names);
    // The distinct bodies POSTed to path, oldest first.
    QStringList postsTo(const QString& ip, const QString& path);

    // m_appDir and m_tempDir hold the unpacked sample pack for the whole run; m_workDir points
    // into it, and every page is built on it.
    QTemporaryDir m_appDir;
    QTemporaryDir m_tempDir;
    QString m_workDir;
    // One simulator process serves every test; initTestCase starts it and cleanupTestCase stops
    // it.
    CDeviceSimulator m_sim;
    // Both ports are picked free on kFirstIp before the simulator starts. Every camera uses the
    // same pair, since each listens on its own loopback address.
    quint16 m_httpPort = 0;
    quint16 m_httpsPort = 0;
    // Used only by getParams. It answers authentication challenges with root and ardmere1, the
    // password cleanup restores on every camera.
    QNetworkAccessManager m_network;
};

// Unpacks the sample pack, writes the run time-out to the settings file and starts the simulator.
// Every later step depends on this succeeding.
void TestBatchSetupRun::initTestCase()
{
    QVERIFY(
        !PackFixture::installSamplePack(m_appDir.path(), m_tempDir.path(), &m_workDir).isEmpty());

    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setValue("batchSetDevicesTimeoutMS", kRunTimeoutMs);
    // sync writes the file now, so anything that reads settingsFilePath() after this point sees
    // kRunTimeoutMs.
    settings.sync();

    connect(&m_network, &QNetworkAccessManager::authenticationRequired,
            [](QNetworkReply*, QAuthenticator* auth) {
                auth->setUser("root");
                auth->setPassword("ardmere1");
            });
    m_httpPort = CFreePort::tcp(QHostAddress(kFirstIp));
    m_httpsPort = CFreePort::tcp(QHostAddress(kFirstIp));
    // --models pairs the cameras in order with kModels, so camera i is kModels.at(i). The
    // discovery port is a free UDP port, and the error string explains a failed start.
    QVERIFY2(m_sim.start({"--count", QString::number(kModels.size()), "--first-ip", kFirstIp,
                          "--http-port", QString::number(m_httpPort), "--https-port",
                          QString::number(m_httpsPort), "--models", kModels.join(','),
                          "--discovery-port", QString::number(CFreePort::udp()), "--restart-ms",
                          QString::number(kRestartMs)}),
             qPrintable(m_sim.errorString()));
}

void TestBatchSetupRun::cleanupTestCase()
{
    m_sim.stop();
    // Removes the settings file written in initTestCase.
    QFile::remove(settingsFilePath());
}

void TestBatchSetupRun::cleanup()
{
    // Runs after every test function and data row. It waits out pending restarts, then clears
    // faults, first-use state, password and the request log, so postsTo in the next test sees only
    // that test's requests.
    for (int i = 0; i < kModels.size(); ++i) {
        // A camera the test's run told to restart is still online until it goes down: the next
        // test would meet it going down in the middle of its own run.
        QTRY_VERIFY_WITH_TIMEOUT(!m_sim.device(ipOf(i)).value("restartPending").toBool(), 10000);
        // The result is not checked here; a camera that stays down shows up in the next test
        // instead.
        m_sim.waitForState(ipOf(i), "online", 10000);
        m_sim.setFault(ipOf(i), "none");
        // This puts back the password a test such as the root-password one changed, and ends the
        // first-use state oneCameraFails can set.
        m_sim.setState(ipOf(i), {{"firstUse", false}, {"password", "ardmere1"}});
        m_sim.clearReceived(ipOf(i));
    }
}

void TestBatchSetupRun::enter(CBatchSetupPageCtrl& page, CMainDeviceChain& chain,
                              const QList<int>& cameras, const QString& password)
{
    // Each row gets the model as both model and camera model name, a firmware string built from
    // the model, and the shared ports.
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    for (int i : cameras) {
        auto device = std::make_shared<CDeviceInfo>();
        device->ip = ipOf(i);
        device->model = kModels.at(i);
        device->cameraModelName = kModels.at(i);
        device->firmwareInfo = kModels.at(i) + "-QXOR-0104a";
        device->username = QStringLiteral("root");
        device->password = password;
        device->httpPort = m_httpPort;
        device->httpsPort = m_httpsPort;
        list.push_back(device);
    }
    chain.listModel()->ResetList(list);
    // Every row is selected before the page takes the controller and enters, as the header comment
    // of enter describes.
    chain.modelCtrl()->selectAll();
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
}

// Returns the status code of the first completion signal. It returns -100 when the read refuses to
// start and -101 when no signal arrives within waitMs.
int TestBatchSetupRun::readTemplate(CBatchSetupPageCtrl& page, int row, int waitMs)
{
    auto* layer = page.TemplateSelectionLayer();
    // Exactly one row ends up selected: every other row of the template layer is cleared.
    for (int r = 0; r < layer->rowCount(); ++r)
        layer->setData(layer->index(r, 0), r == row, CDeviceInfo::selectedRole);
    // The spy exists before the call, so a signal emitted while readCurrentOptionFromCamera runs
    // is still counted.
    QSignalSpy done(&page, &CBatchSetupPageCtrl::readCurrentOptionFromCameraCompleted);
    if (!page.readCurrentOptionFromCamera())
        return -100;
    if (!done.wait(waitMs))
        return -101;
    return done.first().first().toInt();
}

bool TestBatchSetupRun::run(CBatchSetupPageCtrl& page, bool onFailed, int waitMs)
{
    QSignalSpy completed(&page, &CPageCtrl::completed);
    QSignalSpy failed(&page, &CPageCtrl::startFailed);
    if (onFailed)
        page.startOnFailed();
    else
        page.start();
    // A start that is refused at once shows up in the startFailed spy, and run returns false
    // without waiting.
    if (!failed.isEmpty())
        return false;
    return completed.wait(waitMs);
}

int TestBatchSetupRun::statusOf(CPageCtrl& page, int row)
{
    const QModelIndex index = page.StatusLayer()->index(row, 0);
    // The status role holds a map keyed by the page's statusKey(). A row with no entry for that
    // key, or a row that does not exist, reads as -2.
    return index.data(CDeviceInfo::statusRole).toMap().value(page.statusKey(), -2).toInt();
}

void TestBatchSetupRun::setOption(CBatchSetupPageCtrl& page, const QString& uid,
                                  const QString& value)
{
    auto* set = qobject_cast<COptionList*>(page.GetUISet(0, uid));
    // A failed QVERIFY2 ends only this helper. The failure is recorded, but the calling test goes
    // on.
    QVERIFY2(set, qPrintable(uid));
    set->setCurrentOpt(value);
}

QVariantList TestBatchSetupRun::uidList(const QStringList& uids)
{
    QVariantList list;
    for (const QString& uid : uids)
        list.append(QVariantMap{{"uid", uid}, {"channel", 0}});
    return list;
}

QMap<QString, QString> TestBatchSetupRun::getParams(const QString& ip, const QStringList& names)
{
    QUrl url(QStringLiteral("http://%1:%2/cgi-bin/admin/getparam.cgi").arg(ip).arg(m_httpPort));
    // The query is the bare names joined by '&'. For {"system_hostname", "videoin_c0_color"} it
    // reads ?system_hostname&videoin_c0_color.
    url.setQuery(names.join('&'));
    QNetworkReply* reply = m_network.get(QNetworkRequest(url));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The wait result is ignored. A reply that never finishes leaves readAll with nothing, and the
    // map comes back empty.
    finished.wait(10000);
    QMap<QString, QString> values;
    for (const QByteArray& line : reply->readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        const int eq = trimmed.indexOf('=');
        // Lines without '=' or with nothing before it are skipped.
        if (eq <= 0)
            continue;
        QByteArray value = trimmed.mid(eq + 1);
        // A quoted answer such as videoin_c0_color='0' becomes "0". A lone quote is kept as it is.
        if (value.size() >= 2 && value.startsWith('\'') && value.endsWith('\''))
            value = value.mid(1, value.size() - 2);
        values.insert(QString::fromUtf8(trimmed.left(eq)), QString::fromUtf8(value));
    }
    reply->deleteLater();
    return values;
}

QStringList TestBatchSetupRun::postsTo(const QString& ip, const QString& path)
{
    // Digest turns away a first attempt, which is then sent again as it was: each body once.
    QStringList bodies;
    for (const QJsonValue& value : m_sim.lastReceived(ip)) {
        const QJsonObject request = value.toObject();
        const QString body = request.value("body").toString();
        // Two identical bodies sent on purpose would also count once, so tests compare the number
        // of distinct bodies.
        if (request.value("method").toString() == "POST" &&
            request.value("path").toString() == path && !bodies.contains(body))
            bodies.append(body);
    }
    return bodies;
}

void TestBatchSetupRun::readTemplateFromCamera_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("expected");

    // Each row pairs a simulator fault and the password the rows carry with the status the read
    // must end in.
    QTest::newRow("success") << "none"
                             << "ardmere1" << int(Status::BatchSetupPage_ImportSuccess);
    QTest::newRow("connection refused") << "offline"
                                        << "ardmere1" << int(Status::BatchSetupPage_ImportConnFail);
    QTest::newRow("wrong password") << "none"
                                    << "wrong" << int(Status::BatchSetupPage_ImportAuthFail);
    // The reader waits its full minute for a camera that never answers.
    QTest::newRow("time-out") << "silent"
                              << "ardmere1" << int(Status::BatchSetupPage_ImportTimeout);
}

// The capabilities are set before the page exists. The failure rows then show that none of them
// reaches the page.
void TestBatchSetupRun::readTemplateFromCamera()
{
    QFETCH(QString, fault);
    QFETCH(QString, password);
    QFETCH(int, expected);

    // The template camera (a QB9365) brings one DI, two DOs and the second smart stream.
    QVERIFY(m_sim.setState(ipOf(1),
                           {{"params", QJsonObject{{"capability_ndi", "1"},
                                                   {"capability_ndo", "2"},
                                                   {"capability_smartstream_support", "1"}}}}));
    QVERIFY(m_sim.setFault(ipOf(1), fault));
    CBatchSetupPageCtrl page(m_workDir);
    CMainDeviceChain chain;
    enter(page, chain, {0, 1}, password);
    QSignalSpy infoChanged(&page, &CBatchSetupPageCtrl::currentTemplateInfoChanged);

    // Nothing chosen: no read, no signal.
    QSignalSpy done(&page, &CBatchSetupPageCtrl::readCurrentOptionFromCameraCompleted);
    // No template row is selected yet, so the read must refuse and emit nothing.
    QVERIFY(!page.readCurrentOptionFromCamera());
    QVERIFY(done.isEmpty());

    // 75 s leaves room for the time-out row's full-minute wait.
    QCOMPARE(readTemplate(page, 1, 75000), expected);
    // The model, two spaces and the IP are shown, and the JS file is chosen from the model,
    // whether or not the read succeeded.
    QCOMPARE(page.currentTemplateInfo(), QString("QB9365  ") + ipOf(1));
    QCOMPARE(infoChanged.count(), 1);
    QCOMPARE(page.getDevicePackDynamicJSFilename(), QString("qrc:///js/DevicePack/QB9365.js"));
    if (expected != Status::BatchSetupPage_ImportSuccess) {
        // After a failed read the page reports no DI and no second smart stream, though the camera
        // was given one DI and the stream.
        QCOMPARE(page.digitalInputCounts(), 0);
        QCOMPARE(page.supportSmartStream2(), false);
        return;
    }
    QCOMPARE(page.numChannel(), 1);
    QCOMPARE(page.digitalInputCounts(), 1);
    QCOMPARE(page.digitalOutputCounts(), 2);
    QCOMPARE(page.supportSmartStream2(), true);
    QVERIFY(!page.isOptionListDirty());
    auto* color = qobject_cast<COptionList*>(page.GetUISet(0, "uid_color"));
    QVERIFY(color);
    QCOMPARE(color->currentOpt(), QString("Color"));
    // Changing a choice sets the dirty flag, and resetOptionListDirtyBit clears it.
    color->setCurrentOpt("B/W");
    QVERIFY(page.isOptionListDirty());
    page.resetOptionListDirtyBit();
    QVERIFY(!page.isOptionListDirty());
    // The password policy came with the read.
    QVERIFY(!page.getPasswordPolcyRule().isEmpty());
}

void TestBatchSetupRun::everyOfferedSettingReadsBack_data()
{
    QTest::addColumn<int>("camera");
    // Cameras 0-3 cover the four distinct models once; each row is named after its model.
    for (int i = 0; i < 4; ++i)
        QTest::newRow(qPrintable(kModels.at(i))) << i;
}

void TestBatchSetupRun::everyOfferedSettingReadsBack()
{
    // Every setting the pages offer for a simulated model is answered by the camera with a value
    // the table knows, so a template read from it shows a choice for each.
    QFETCH(int, camera);
    CBatchSetupPageCtrl page(m_workDir);
    CMainDeviceChain chain;
    enter(page, chain, {camera});
    QCOMPARE(readTemplate(page, 0), int(Status::BatchSetupPage_ImportSuccess));
    CDevicePack pack;
    QVERIFY(pack.Load(m_workDir + "/csv"));
    QVERIFY(pack.LoadModel(kModels.at(camera)));
    QStringList unanswered;
    int checked = 0;
    for (const QString& uid : AllUids()) {
        // The DI/DO settings follow the camera's counts; write-only settings have nothing to show.
        if (uid.startsWith("uid_di") || uid.startsWith("uid_do") || !pack.ContainsUid(uid) ||
            pack.GetReadPath(uid).isEmpty())
            continue;
        auto* set = qobject_cast<COptionList*>(page.GetUISet(0, uid));
        // A list the page does not build, or one with no choices, has nothing to check.
        if (!set || set->opts().isEmpty())
            continue;
        ++checked;
        const QVector<UidOption> options = pack.GetOptions(uid);
        // A free text may well be empty; it must be answered all the same.
        const bool freeText = options.size() == 1 && options.first().first == "%s";
        const QString name = options.value(0).second.section('=', 0, 0);
        if (freeText ? !page.Reader()->values().contains(name) : set->currentOpt().isEmpty())
            unanswered.append(uid);
    }
    // More than 50 checked settings shows that the filters above did not skip almost everything.
    QVERIFY(checked > 50);
    QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(' ')));
}

void TestBatchSetupRun::runChangesEveryModel()
{
    CBatchSetupPageCtrl page(m_workDir);
    QTemporaryDir journalDir;
    CRunJournal journal;
    QVERIFY(journal.open(journalDir.filePath("journal.sqlite")));
    page.SetJournal(&journal);
    CMainDeviceChain chain;
    // All six cameras span four models, so the page must not treat them as the same model.
    enter(page, chain, {0, 1, 2, 3, 4, 5});
    QVERIFY(!page.isSameModel());
    QCOMPARE(readTemplate(page, 0), int(Status::BatchSetupPage_ImportSuccess));

    // The '&' and '=' must survive the form encoding of the POST body; the camera must read them
    // back exactly.
    setOption(page, "uid_system_hostname", "Lobby & gate=2");
    setOption(page, "uid_color", "B/W");
    setOption(page, "uid_s0_h264_max_frame_rate", "15");
    setOption(page, "uid_freq", "50");
    setOption(page, "uid_di0_normal_state", "low");
    page.setUidList(uidList({"uid_system_hostname", "uid_color", "uid_s0_h264_max_frame_rate",
                             "uid_freq", "uid_di0_normal_state"}));
    QSignalSpy restarting(&page, &CBatchSetupPageCtrl::devicesRestartingAfterApplied);
    QVERIFY(run(page));

    QCOMPARE(page.errorCount(), 0);
    QCOMPARE(page.progress(), 100);
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Finished));
    QCOMPARE(page.FailedModel()->rowCount(), 0);
    QCOMPARE(restarting.count(), 1);
    // One signal, carrying false, because none of the five settings is a restart setting.
    QCOMPARE(restarting.first().first().toBool(), false);
    for (int i = 0; i < kModels.size(); ++i) {
        QCOMPARE(statusOf(page, i), int(Status::BatchSetupPage_SetupSuccess));
        const auto after = getParams(ipOf(i), {"system_hostname", "videoin_c0_color",
                                               "videoin_c0_s0_h264_maxframe", "videoin_c0_freq",
                                               "videoin_c0_maxexposure", "di_i0_normalstate"});
        QCOMPARE(after.value("system_hostname"), QString("Lobby & gate=2"));
        // B/W is written as 0.
        QCOMPARE(after.value("videoin_c0_color"), QString("0"));
        QCOMPARE(after.value("videoin_c0_s0_h264_maxframe"), QString("15"));
        QCOMPARE(after.value("videoin_c0_freq"), QString("50"));
        // A choice that writes more than one parameter writes all of them.
        QCOMPARE(after.value("videoin_c0_maxexposure"), QString("25"));
        QCOMPARE(after.value("di_i0_normalstate"), QString("low"));
        const QStringList posts = postsTo(ipOf(i), CSetDevicesParamsCtrl::kSetParamPath);
        // The five settings fit in one body per camera, and with no restart setting the body
        // carries no system_reset.
        QCOMPARE(posts.size(), 1);
        QVERIFY(!posts.first().contains("system_reset"));
    }

    // The run is in the journal with every camera and the names of the settings it applied.
    const QVector<CJournalRun> runs = journal.runsBetween(
        QDateTime::currentDateTimeUtc().addSecs(-600), QDateTime::currentDateTimeUtc().addSecs(1));
    QVERIFY(!runs.isEmpty());
    const CJournalRun& last = runs.last();
    QCOMPARE(last.operation, QStringLiteral("batchSetup"));
    QCOMPARE(last.devices.size(), kModels.size());
    for (const CJournalDevice& line : last.devices)
        QCOMPARE(line.statusCode, int(Status::BatchSetupPage_SetupSuccess));
    // The journal keeps the settings in the order setUidList received them.
    QCOMPARE(last.settings.value("settings").toStringList(),
             (QStringList{"uid_system_hostname", "uid_color", "uid_s0_h264_max_frame_rate",
                          "uid_freq", "uid_di0_normal_state"}));
}

void TestBatchSetupRun::oneCameraFails_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("firstUse");
    QTest::addColumn<int>("expected");

    // Each row pairs a fault for camera 2 with the status its row must end in. The first-use row
    // uses no fault: the camera waits for its first password.
    QTest::newRow("refused") << "offline" << false << int(Status::BatchSetupPage_SetupNetworkError);
    QTest::newRow("credentials refused")
        << "auth-reject" << false << int(Status::BatchSetupPage_SetupAuthFail);
    QTest::newRow("no answer") << "silent" << false << int(Status::BatchSetupPage_SetupTimeout);
    QTest::newRow("waits for its first password")
        << "none" << true << int(Status::BatchSetupPage_SetupFail);
}

void TestBatchSetupRun::oneCameraFails()
{
    QFETCH(QString, fault);
    QFETCH(bool, firstUse);
    QFETCH(int, expected);

    CBatchSetupPageCtrl page(m_workDir);
    CMainDeviceChain chain;
    // Page rows 0, 1 and 2 are cameras 0, 2 and 3, so row 1 is the failing camera 2.
    enter(page, chain, {0, 2, 3});
    QCOMPARE(readTemplate(page, 0), int(Status::BatchSetupPage_ImportSuccess));
    setOption(page, "uid_color", "B/W");
    page.setUidList(uidList({"uid_color"}));

    QVERIFY(m_sim.setFault(ipOf(2), fault));
    if (firstUse)
        QVERIFY(m_sim.setState(ipOf(2), {{"firstUse", true}}));
    QSignalSpy restarting(&page, &CBatchSetupPageCtrl::devicesRestartingAfterApplied);
    QVERIFY(run(page));
    QCOMPARE(statusOf(page, 0), int(Status::BatchSetupPage_SetupSuccess));
    QCOMPARE(statusOf(page, 1), expected);
    QCOMPARE(statusOf(page, 2), int(Status::BatchSetupPage_SetupSuccess));
    QCOMPARE(page.errorCount(), 1);
    // 66 matches two of three cameras done, with integer division: 200 / 3 = 66.
    QCOMPARE(page.progress(), 66);
    // No restart signal while a row has failed; the same spy counts one once the retry succeeds.
    QCOMPARE(restarting.count(), 0);
    QCOMPARE(page.FailedModel()->rowCount(), 1);
    QCOMPARE(page.FailedModel()->index(0, 0).data(CDeviceInfo::ipRole).toString(), ipOf(2));

    // The retry goes to the failed camera alone.
    QVERIFY(m_sim.setFault(ipOf(2), "none"));
    QVERIFY(m_sim.setState(ipOf(2), {{"firstUse", false}, {"password", "ardmere1"}}));
    // The request logs are cleared so the POST counts below cover the retry alone.
    for (int i : {0, 2, 3})
        QVERIFY(m_sim.clearReceived(ipOf(i)));
    QVERIFY(run(page, true));
    QCOMPARE(page.errorCount(), 0);
    QCOMPARE(restarting.count(), 1);
    QCOMPARE(statusOf(page, 1), int(Status::BatchSetupPage_SetupSuccess));
    // Cameras 0 and 3 already succeeded, so the retry sends them nothing.
    QCOMPARE(postsTo(ipOf(0), CSetDevicesParamsCtrl::kSetParamPath).size(), 0);
    QCOMPARE(postsTo(ipOf(3), CSetDevicesParamsCtrl::kSetParamPath).size(), 0);
    QCOMPARE(postsTo(ipOf(2), CSetDevicesParamsCtrl::kSetParamPath).size(), 1);
    QCOMPARE(getParams(ipOf(2), {"videoin_c0_color"}).value("videoin_c0_color"), QString("0"));

    // With every camera done a retry has nothing to send and still ends.
    QVERIFY(run(page, true));
    QCOMPARE(page.errorCount(), 0);
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Finished));
}

void TestBatchSetupRun::restartUidRestartsCameras()
{
    CBatchSetupPageCtrl page(m_workDir);
    CMainDeviceChain chain;
    enter(page, chain, {0, 1, 2});
    QCOMPARE(readTemplate(page, 0), int(Status::BatchSetupPage_ImportSuccess));
    // The HTTP port is a restart setting: applying it puts system_reset=1 in the body.
    QVERIFY(page.Manager()->IsRestartUid("uid_network_http_port"));
    // The template's own port: the cameras restart and stay where they are.
    auto* port = qobject_cast<COptionList*>(page.GetUISet(0, "uid_network_http_port"));
    QVERIFY(port);
    // The port stays at the template's value, which is the simulator's own port, so the cameras
    // answer on the same port after restarting.
    QCOMPARE(port->currentOpt(), QString::number(m_httpPort));
    setOption(page, "uid_color", "B/W");
    page.setUidList(uidList({"uid_network_http_port", "uid_color"}));

    // Each camera's restart counter is read before the run; below, each must rise by exactly one.
    QMap<int, int> restartsBefore;
    for (int i : {0, 1, 2})
        restartsBefore[i] = m_sim.device(ipOf(i)).value("restarts").toInt();
    QSignalSpy restarting(&page, &CBatchSetupPageCtrl::devicesRestartingAfterApplied);
    QVERIFY(run(page));
    QCOMPARE(page.errorCount(), 0);
    QCOMPARE(restarting.count(), 1);
    QCOMPARE(restarting.first().first().toBool(), true);
    for (int i : {0, 1, 2}) {
        const QStringList posts = postsTo(ipOf(i), CSetDevicesParamsCtrl::kSetParamPath);
        QCOMPARE(posts.size(), 1);
        const QUrlQuery body(posts.first());
        QCOMPARE(body.queryItemValue("system_reset"), QString("1"));
        QCOMPARE(body.queryItemValue("network_http_port"), QString::number(m_httpPort));
    }
    for (int i : {0, 1, 2}) {
        QTRY_VERIFY_WITH_TIMEOUT(
            m_sim.device(ipOf(i)).value("restarts").toInt() == restartsBefore.value(i) + 1, 10000);
        // Color is read back only once the camera is online again after its restart.
        QVERIFY(m_sim.waitForState(ipOf(i), "online", 10000));
        QCOMPARE(getParams(ipOf(i), {"videoin_c0_color"}).value("videoin_c0_color"), QString("0"));
    }
}

void TestBatchSetupRun::longBodiesAreSplit()
{
    CBatchSetupPageCtrl page(m_workDir);
    CMainDeviceChain chain;
    // Page row 0 is camera 1, a QB9365, which serves as template for itself and camera 3.
    enter(page, chain, {1, 3});
    QCOMPARE(readTemplate(page, 0), int(Status::BatchSetupPage_ImportSuccess));
    // A 3000-character host name and a 2998-character NTP server together make one body too long,
    // so each camera gets two.
    const QString hostname(3000, QLatin1Char('h'));
    const QString ntp = QString(2990, QLatin1Char('n')) + ".example";
    setOption(page, "uid_system_hostname", hostname);
    setOption(page, "uid_ntp_server", ntp);
    setOption(page, "uid_color", "B/W");
    setOption(page, "uid_freq", "50");
    page.setUidList(uidList({"uid_system_hostname", "uid_ntp_server", "uid_color", "uid_freq"}));
    QVERIFY(run(page));
    QCOMPARE(page.errorCount(), 0);

    for (int i : {1, 3}) {
        const QStringList posts = postsTo(ipOf(i), CSetDevicesParamsCtrl::kSetParamPath);
        QCOMPARE(posts.size(), 2);
        // The first body closes after the parameter that passes the limit; each body is whole.
        QSet<QString> names;
        for (const QString& post : posts) {
            const QUrlQuery body(post);
            for (const auto& item : body.queryItems()) {
                // No name or value is empty, so the split never cuts a parameter in two.
                QVERIFY2(!item.first.isEmpty() && !item.second.isEmpty(), qPrintable(item.first));
                names.insert(item.first);
            }
        }
        QVERIFY(names.contains("system_hostname"));
        QVERIFY(names.contains("ntp_server"));
        QVERIFY(names.contains("videoin_c0_color"));
        const auto after = getParams(
            ipOf(i), {"system_hostname", "ntp_server", "videoin_c0_color", "videoin_c0_freq"});
        QCOMPARE(after.value("system_hostname"), hostname);
        QCOMPARE(after.value("ntp_server"), ntp);
        QCOMPARE(after.value("videoin_c0_color"), QString("0"));
        QCOMPARE(after.value("videoin_c0_freq"), QString("50"));
    }
}

// The restart setting is listed but not changed, so the template's own port goes out and the
// cameras stay reachable.
void TestBatchSetupRun::restartAfterSplitBodiesKeepsEverySetting()
{
    // The restart rides in the last body, which may reach the camera first: the other body must
    // still land.
    CBatchSetupPageCtrl page(m_workDir);
    CMainDeviceChain chain;
    enter(page, chain, {2, 3});
    QCOMPARE(readTemplate(page, 0), int(Status::BatchSetupPage_ImportSuccess));
    const QString hostname(3000, QLatin1Char('r'));
    const QString ntp = QString(2990, QLatin1Char('t')) + ".example";
    setOption(page, "uid_system_hostname", hostname);
    setOption(page, "uid_ntp_server", ntp);
    setOption(page, "uid_color", "B/W");
    page.setUidList(
        uidList({"uid_system_hostname", "uid_ntp_server", "uid_network_http_port", "uid_color"}));
    QSignalSpy restarting(&page, &CBatchSetupPageCtrl::devicesRestartingAfterApplied);
    QVERIFY(run(page));
    QCOMPARE(page.errorCount(), 0);
    QCOMPARE(restarting.count(), 1);
    QVERIFY(restarting.first().first().toBool());
    for (int i : {2, 3}) {
        const QStringList posts = postsTo(ipOf(i), CSetDevicesParamsCtrl::kSetParamPath);
        QCOMPARE(posts.size(), 2);
        // Both bodies go out at once; the restart is in one of them only.
        QCOMPARE(posts.filter("system_reset=1").size(), 1);
        // Each value is read back only after the restart, to show the body without the restart
        // also landed.
        QVERIFY(m_sim.waitForState(ipOf(i), "online", 10000));
        const auto after =
            getParams(ipOf(i), {"system_hostname", "ntp_server", "videoin_c0_color"});
        QCOMPARE(after.value("system_hostname"), hostname);
        QCOMPARE(after.value("ntp_server"), ntp);
        QCOMPARE(after.value("videoin_c0_color"), QString("0"));
    }
}

void TestBatchSetupRun::templateFileRoundTrip()
{
    QTemporaryDir dir;
    {
        CBatchSetupPageCtrl page(m_workDir);
        CMainDeviceChain chain;
        // A template camera without the second smart stream.
        QVERIFY(m_sim.setState(ipOf(0),
                               {{"params", QJsonObject{{"capability_smartstream_support", "0"}}}}));
        enter(page, chain, {0});
        QCOMPARE(readTemplate(page, 0), int(Status::BatchSetupPage_ImportSuccess));
        QVERIFY(!page.supportSmartStream2());
        setOption(page, "uid_system_hostname", "From a file");
        setOption(page, "uid_color", "B/W");
        // The file name has a space; the last file name and folder are reported without URL
        // encoding.
        QVERIFY(page.exportCurrentOptionsToUrl(QUrl::fromLocalFile(dir.filePath("t 1.csv"))));
        QCOMPARE(page.lastExportOptionFilename(), QString("t 1.csv"));
        QCOMPARE(page.lastExportOptionPath(), QUrl::fromLocalFile(QDir(dir.path()).absolutePath()));
    }
    CBatchSetupPageCtrl page(m_workDir);
    CMainDeviceChain chain;
    enter(page, chain, {2, 3, 5});
    QSignalSpy fileRead(&page, &CBatchSetupPageCtrl::readCurrentOptionFromFileCompleted);
    // A missing file emits one completion with 0. takeFirst empties the spy, so the empty path
    // below is shown to emit nothing at all.
    QVERIFY(!page.importCurrentOptions(dir.filePath("missing.csv")));
    QCOMPARE(fileRead.count(), 1);
    QCOMPARE(fileRead.takeFirst().first().toInt(), 0);
    QVERIFY(!page.importCurrentOptions(QString()));
    QCOMPARE(fileRead.count(), 0);

    QSignalSpy info(&page, &CBatchSetupPageCtrl::currentTemplateInfoChanged);
    QVERIFY(page.importCurrentOptionsFromUrl(QUrl::fromLocalFile(dir.filePath("t 1.csv"))));
    QCOMPARE(fileRead.count(), 1);
    QCOMPARE(fileRead.first().first().toInt(), int(Status::BatchSetupPage_ImportSuccess));
    // The model is shown while the signal goes out, then cleared.
    QCOMPARE(info.count(), 2);
    QCOMPARE(page.currentTemplateInfo(), QString());
    // The second smart stream is on after the file load, though the camera the template came from
    // lacked it.
    QVERIFY(page.supportSmartStream2());
    QVERIFY(!page.isOptionListDirty());
    QCOMPARE(qobject_cast<COptionList*>(page.GetUISet(0, "uid_color"))->currentOpt(),
             QString("B/W"));

    page.setUidList(uidList({"uid_system_hostname", "uid_color"}));
    QVERIFY(run(page));
    QCOMPARE(page.errorCount(), 0);
    for (int i : {2, 3, 5}) {
        const auto after = getParams(ipOf(i), {"system_hostname", "videoin_c0_color"});
        QCOMPARE(after.value("system_hostname"), QString("From a file"));
        QCOMPARE(after.value("videoin_c0_color"), QString("0"));
    }
}

void TestBatchSetupRun::exportPaths_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("written");

    // Each row gives a folder and file name and the file expected relative to the temporary base;
    // an empty result means nothing may be written.
    QTest::newRow("dir and file") << "sub"
                                  << "a.csv"
                                  << "sub/a.csv";
    QTest::newRow("dir ending in a slash") << "sub/"
                                           << "a.csv"
                                           << "sub/a.csv";
    QTest::newRow("no dir") << ""
                            << "a.csv"
                            << "a.csv";
    // An empty file column uses the overload without a file name, which writes the default name.
    QTest::newRow("default name") << "sub"
                                  << ""
                                  << "sub/ArdmereBatchSetupExport.csv";
    // "-" passes an explicit empty name, which must fail and write nothing.
    QTest::newRow("no file name") << "sub"
                                  << "-"
                                  << "";
}

void TestBatchSetupRun::exportPaths()
{
    QFETCH(QString, dir);
    QFETCH(QString, file);
    QFETCH(QString, written);

    QTemporaryDir base;
    QVERIFY(QDir(base.path()).mkdir("sub"));
    // The current folder is moved to base because the "no dir" row writes relative to it.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(base.path());
    CBatchSetupPageCtrl page(m_workDir);
    bool ok = false;
    if (file == "-")
        ok = page.exportCurrentOptions(dir, QString());
    else if (file.isEmpty())
        ok = page.exportCurrentOptions(dir);
    else
        ok = page.exportCurrentOptions(dir, file);
    // This is restored before any QCOMPARE, which would otherwise return early and leave the
    // folder changed for later tests.
    QDir::setCurrent(previous);
    QCOMPARE(ok, !written.isEmpty());
    QDir all(base.path());
    // Only base and sub are listed; exactly one file may exist in them.
    const QStringList files =
        all.entryList(QDir::Files) + QDir(all.filePath("sub")).entryList(QDir::Files);
    if (written.isEmpty()) {
        QVERIFY(files.isEmpty());
        return;
    }
    QVERIFY(QFileInfo::exists(all.filePath(written)));
    QCOMPARE(files.size(), 1);
}

void TestBatchSetupRun::modelAliasesPickTheirTable()
{
    // A pack of our own: each full-name table, the family table and the base table write a
    // parameter of their own for the same choice.
    QTemporaryDir pack;
    QVERIFY(QDir(pack.path()).mkpath("csv"));
    // Each row has two Option/Parameters pairs. table("base", "videoin_c0_color") writes
    // "uid_color,...,Color,videoin_c0_color=1,B/W,videoin_c0_color=0".
    const QByteArray head = "Version=1.0.0,test\nUID,Read path,Write path,Option,Parameters,"
                            "Option,Parameters\n";
    const auto table = [&](const QString& name, const QByteArray& param) {
        return PackFixture::writeFile(pack.filePath("csv/" + name + ".csv"),
                                      head +
                                          "uid_color,/cgi-bin/admin/getparam.cgi,"
                                          "/cgi-bin/admin/setparam.cgi,Color," +
                                          param + "=1,B/W," + param + "=0\n");
    };
    QVERIFY(table("base", "videoin_c0_color"));
    QVERIFY(table("KX5120", "family_c0_color"));
    QVERIFY(table("KX5120-HQ-RC(Yard)", "yard_c0_color"));
    QVERIFY(table("KX5120-HQ-RC(Lane)", "lane_c0_color"));

    // The page is built on this pack, not the sample pack.
    CBatchSetupPageCtrl page(pack.path());
    CMainDeviceChain chain;
    enter(page, chain, {0, 1, 2});
    // Cameras 0 and 1 report the short names; camera 2 another model of the family.
    auto* list = page.PageList();
    // The reported names are set on the page's rows after enter. The short names must resolve to
    // the full-name tables, and KX5120-LP to the family table.
    QVERIFY(list->setData(list->index(0, 0), "KX5120-RC(Yard)", CDeviceInfo::cameraModelNameRole));
    QVERIFY(list->setData(list->index(1, 0), "KX5120-RC(Lane)", CDeviceInfo::cameraModelNameRole));
    QVERIFY(list->setData(list->index(2, 0), "KX5120-LP", CDeviceInfo::cameraModelNameRole));
    // The template camera answers 1 on its table's parameter, so the read shows Color.
    QVERIFY(m_sim.setState(ipOf(0), {{"params", QJsonObject{{"yard_c0_color", "1"}}}}));

    QCOMPARE(readTemplate(page, 0), int(Status::BatchSetupPage_ImportSuccess));
    QCOMPARE(page.Manager()->CurrentModel(), QString("KX5120-HQ-RC(Yard)"));
    QCOMPARE(page.getDevicePackDynamicJSFilename(),
             QString("qrc:///js/DevicePack/KX5120-HQ-RC(Yard).js"));
    QCOMPARE(qobject_cast<COptionList*>(page.GetUISet(0, "uid_color"))->currentOpt(),
             QString("Color"));
    setOption(page, "uid_color", "B/W");
    page.setUidList(uidList({"uid_color"}));
    QVERIFY(run(page));
    QCOMPARE(page.errorCount(), 0);
    // Each camera's single POST carries only its own table's parameter, with B/W written as 0.
    QCOMPARE(postsTo(ipOf(0), CSetDevicesParamsCtrl::kSetParamPath),
             QStringList{"yard_c0_color=0"});
    QCOMPARE(postsTo(ipOf(1), CSetDevicesParamsCtrl::kSetParamPath),
             QStringList{"lane_c0_color=0"});
    QCOMPARE(postsTo(ipOf(2), CSetDevicesParamsCtrl::kSetParamPath),
             QStringList{"family_c0_color=0"});
}

void TestBatchSetupRun::sameModel_data()
{
    QTest::addColumn<QList<int>>("cameras");
    QTest::addColumn<bool>("same");

    QTest::newRow("one camera") << QList<int>{1} << true;
    // Cameras 0 and 4 are both QD8182.
    QTest::newRow("two of one model") << QList<int>{0, 4} << true;
    QTest::newRow("models differ") << QList<int>{0, 4, 1} << false;
}

void TestBatchSetupRun::sameModel()
{
    QFETCH(QList<int>, cameras);
    QFETCH(bool, same);
    CBatchSetupPageCtrl page(m_workDir);
    CMainDeviceChain chain;
    enter(page, chain, cameras);
    QCOMPARE(page.isSameModel(), same);
    // The template list has one row per camera, even when two cameras share a model.
    QCOMPARE(page.TemplateDevicesModel()->rowCount(), cameras.size());
}

void TestBatchSetupRun::leavingAbortsTheRun()
{
    CBatchSetupPageCtrl page(m_workDir);
    CMainDeviceChain chain;
    enter(page, chain, {0, 1});
    QCOMPARE(readTemplate(page, 0), int(Status::BatchSetupPage_ImportSuccess));
    page.setUidList(uidList({"uid_color"}));
    // The silent camera keeps the run Working long enough to try a second start and to leave.
    QVERIFY(m_sim.setFault(ipOf(1), "silent"));
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start();
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Working));
    QSignalSpy failed(&page, &CPageCtrl::startFailed);
    page.start();
    // A start while the run is working is refused through startFailed.
    QCOMPARE(failed.count(), 1);
    page.leavePage();
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Nothing));
    // Half the run time-out is 5 s, shorter than the silent camera's own time-out. Leaving must
    // therefore end the run itself rather than wait it out.
    QVERIFY(completed.wait(kRunTimeoutMs / 2));
    QVERIFY(!page.SetCtrl()->IsWorking());
    // The silent camera's row no longer shows loading once the run has ended.
    QVERIFY(statusOf(page, 1) != Status::BatchSetupPage_SetupLoading);
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Nothing));
}

void TestBatchSetupRun::rootPasswordReachesTheRowsOfCamerasThatTookIt()
{
    const QString newPassword = QStringLiteral("Gate-7pass");
    CBatchSetupPageCtrl page(m_workDir);
    CMainDeviceChain chain;
    enter(page, chain, {0, 1, 2});
    QCOMPARE(readTemplate(page, 0), int(Status::BatchSetupPage_ImportSuccess));
    setOption(page, "uid_root_password", newPassword);
    page.setUidList(uidList({"uid_root_password"}));
    // Camera 1 cannot be reached: it keeps its password, and so must its rows.
    QVERIFY(m_sim.setFault(ipOf(1), "offline"));
    // The main view is sorted the other way round while the run goes on: the new password must
    // still reach the row of the camera that took it.
    chain.modelCtrl()->sortByRole("ipRole", Qt::DescendingOrder);
    QMap<int, int> restartsBefore;
    for (int i : {0, 2})
        restartsBefore[i] = m_sim.device(ipOf(i)).value("restarts").toInt();
    QVERIFY(run(page));
    QCOMPARE(statusOf(page, 0), int(Status::BatchSetupPage_SetupSuccess));
    QCOMPARE(statusOf(page, 1), int(Status::BatchSetupPage_SetupNetworkError));
    QCOMPARE(statusOf(page, 2), int(Status::BatchSetupPage_SetupSuccess));
    // The simulator itself took the new password.
    QCOMPARE(m_sim.device(ipOf(0)).value("password").toString(), newPassword);

    const QMap<QString, QString> expected{
        {ipOf(0), newPassword}, {ipOf(1), "ardmere1"}, {ipOf(2), newPassword}};
    const CDeviceListModel* mainList = chain.listModel();
    for (int row = 0; row < mainList->rowCount(); ++row) {
        const QModelIndex index = mainList->index(row, 0);
        const QString ip = index.data(CDeviceInfo::ipRole).toString();
        QCOMPARE(index.data(CDeviceInfo::passwordRole).toString(), expected.value(ip));
    }
    for (int row = 0; row < page.PageList()->rowCount(); ++row) {
        const QModelIndex index = page.PageList()->index(row, 0);
        const QString ip = index.data(CDeviceInfo::ipRole).toString();
        QCOMPARE(index.data(CDeviceInfo::passwordRole).toString(), expected.value(ip));
    }
    page.leavePage();

    // The next operation works with what the rows carry, without a new authorization. The
    // password is a setting the cameras restart for; the restart is over first.
    QVERIFY(m_sim.setFault(ipOf(1), "none"));
    // Cameras 0 and 2 restart for the password; the reboot would otherwise meet them going down.
    for (int i : {0, 2})
        QTRY_VERIFY_WITH_TIMEOUT(
            m_sim.device(ipOf(i)).value("restarts").toInt() == restartsBefore.value(i) + 1, 10000);
    for (int i : {0, 1, 2})
        QVERIFY(m_sim.waitForState(ipOf(i), "online", 10000));
    CRebootPageCtrl reboot;
    QVERIFY(reboot.SetMainModelCtrl(chain.modelCtrl()));
    reboot.enterPage();
    QCOMPARE(reboot.PageList()->rowCount(), 3);
    QSignalSpy completed(&reboot, &CPageCtrl::completed);
    // The reboot page authenticates with each row's password. Three successes show that every row
    // carries the password its camera now has.
    reboot.start();
    QVERIFY(completed.wait(30000));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(statusOf(reboot, row), int(Status::RebootPage_Success));
    QCOMPARE(reboot.errorCount(), 0);
}

QTEST_GUILESS_MAIN(TestBatchSetupRun)
#include "tst_batchsetuprun.moc"
