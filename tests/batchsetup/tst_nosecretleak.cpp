// A recognisable password goes through authorization, the first password of factory-new
// devices and a batch setup that changes the root password, against simulated devices, with the
// HTTP response log on. Neither the debug output nor any file the program wrote holds it.
#include "CAppendedDataModel.h"
#include "CAuthorizeCtrl.h"
#include "CBatchSetupPageCtrl.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSimulator.h"
#include "CDeviceSortFilterModel.h"
#include "CFreePort.h"
#include "CMainDeviceChain.h"
#include "CMainPageCtrl.h"
#include "CModelCtrl.h"
#include "COptionList.h"
#include "PackFixture.h"
#include "Settings.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The password the test searches for at the end. It must be distinctive enough that any occurrence
// in the debug output or in a file can only come from the program passing it through.
const QString kSecret = QStringLiteral("Zq7-secret-PW");
const QString kFirstIp = QStringLiteral("127.0.62.1");
const QStringList kModels{"QD8182", "QB9365", "QF8360"};

QMutex g_lock;
QStringList g_output;

// Kept installed for the whole test. It stores every message text of every type so the test can
// search all debug output afterwards, and it does not pass messages on to the default handler.
void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    QMutexLocker locker(&g_lock);
    g_output << text;
}

QString ipOf(int i)
{
    return QStringLiteral("127.0.62.%1").arg(i + 1);
}

} // namespace

class TestNoSecretLeak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void passwordLeavesNoTrace();

private:
    // Returns true once the device's row shows the given status, and false if that does not happen
    // within 20 seconds.
    bool waitForStatus(CMainPageCtrl& ctrl, int device, int status);

    QTemporaryDir m_appDir;
    QTemporaryDir m_tempDir;
    // Serves as the working directory during the test, so files the program writes relative to it
    // land in a folder the test searches.
    QTemporaryDir m_cwd;
    QString m_previousCwd;
    QString m_workDir;
    CDeviceSimulator m_sim;
    // Chosen once in initTestCase and given both to the simulator and to every device in the list,
    // so all devices share one pair of ports.
    quint16 m_httpPort = 0;
    quint16 m_httpsPort = 0;
};

void TestNoSecretLeak::initTestCase()
{
    // An empty return fails setup; on success m_workDir receives the pack's working folder, which
    // the batch page and the final search use.
    QVERIFY(
        !PackFixture::installSamplePack(m_appDir.path(), m_tempDir.path(), &m_workDir).isEmpty());

    QFile settings(settingsFilePath());
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The short timeouts keep the run fast. logHTTPResponse=true turns on the response log, which
    // is the file most likely to capture the password.
    settings.write("[General]\nauthorizeTimeoutMs=2500\nbatchSetDevicesTimeoutMS=3000\n"
                   "verifyRestartSleepMs=200\nlogHTTPResponse=true\n");
    settings.close();
    registerDeviceMetaTypes();

    m_httpPort = CFreePort::tcp(QHostAddress(kFirstIp));
    m_httpsPort = CFreePort::tcp(QHostAddress(kFirstIp));
    // The first two wait for their first password; the third already has the secret.
    QVERIFY2(m_sim.start({"--count", QString::number(kModels.size()), "--first-ip", kFirstIp,
                          "--http-port", QString::number(m_httpPort), "--https-port",
                          QString::number(m_httpsPort), "--models", kModels.join(','),
                          "--factory-new", "2", "--discovery-port",
                          QString::number(CFreePort::udp()), "--restart-ms", "300"}),
             qPrintable(m_sim.errorString()));
    // Puts the secret straight into the third device's simulated state, so authorizing with
    // kSecret succeeds there without a first-password step.
    QVERIFY(m_sim.setState(ipOf(2), {{"password", kSecret}}));

    // The response log goes to the working directory: this test's own.
    m_previousCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_cwd.path()));
    // Only messages logged from here on are captured; earlier setup messages are not searched.
    qInstallMessageHandler(collect);
}

void TestNoSecretLeak::cleanupTestCase()
{
    // Restores the default handler before teardown, so g_output stops growing.
    qInstallMessageHandler(nullptr);
    QDir::setCurrent(m_previousCwd);
    m_sim.stop();
    // Deletes the settings written in initTestCase so the short timeouts and response logging do
    // not outlive this test.
    QFile::remove(settingsFilePath());
}

bool TestNoSecretLeak::waitForStatus(CMainPageCtrl& ctrl, int device, int status)
{
    // The status lives in the view's layer above the list.
    CDeviceSortFilterModel* view = ctrl.chain()->sortFilterModel();
    // The lambda stops at the first row with the device's address and judges only that row. A
    // missing row counts as not yet reached.
    return QTest::qWaitFor(
        [&] {
            for (int row = 0; row < view->rowCount(); ++row) {
                const QModelIndex index = view->index(row, 0);
                if (index.data(CDeviceInfo::ipRole).toString() == ipOf(device))
                    return index.data(CDeviceInfo::statusRole).toInt() == status;
            }
            return false;
        },
        20000);
}

void TestNoSecretLeak::passwordLeavesNoTrace()
{
    CMainPageCtrl ctrl;
    DeviceList devices;
    for (int i = 0; i < kModels.size(); ++i) {
        auto device = std::make_shared<CDeviceInfo>();
        device->ip = ipOf(i);
        device->httpPort = m_httpPort;
        device->httpsPort = m_httpsPort;
        devices.push_back(device);
    }
    ctrl.chain()->listModel()->ResetList(devices);

    // Authorization, then the first password of the factory-new ones.
    QSignalSpy needPassword(&ctrl, &CMainPageCtrl::needToSetPassword);
    ctrl.authorize(QStringLiteral("root"), kSecret);
    // Waits up to 15 seconds for the controller to ask for a first password for the factory-new
    // devices.
    QVERIFY(needPassword.wait(15000));
    ctrl.setNewFWPassword(kSecret);
    for (int row = 0; row < kModels.size(); ++row)
        QVERIFY2(waitForStatus(ctrl, row, CAuthorizeCtrl::Success), qPrintable(ipOf(row)));
    // Confirms through the simulator's own state, not the UI, that every device now holds kSecret.
    for (int i = 0; i < kModels.size(); ++i)
        QCOMPARE(m_sim.device(ipOf(i)).value("password").toString(), kSecret);

    // A batch setup that sets the same root password again, read from the first camera.
    CBatchSetupPageCtrl page(m_workDir);
    ctrl.chain()->modelCtrl()->selectAll();
    QVERIFY(page.SetMainModelCtrl(ctrl.chain()->modelCtrl()));
    page.enterPage();
    auto* layer = page.TemplateSelectionLayer();
    // Marks only row 0 as selected in the template layer, so the current options are read from the
    // first camera alone.
    for (int r = 0; r < layer->rowCount(); ++r)
        layer->setData(layer->index(r, 0), r == 0, CDeviceInfo::selectedRole);
    QSignalSpy read(&page, &CBatchSetupPageCtrl::readCurrentOptionFromCameraCompleted);
    QVERIFY(page.readCurrentOptionFromCamera());
    QVERIFY(read.wait(15000));
    // qobject_cast gives null if channel 0's option is not a COptionList; the QVERIFY below
    // catches that.
    auto* rootPassword = qobject_cast<COptionList*>(page.GetUISet(0, "uid_root_password"));
    QVERIFY(rootPassword);
    rootPassword->setCurrentOpt(kSecret);
    // Limits the run to the root password on channel 0, so only that option is applied.
    page.setUidList({QVariantMap{{"uid", "uid_root_password"}, {"channel", 0}}});
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start();
    QVERIFY(completed.wait(30000));
    QCOMPARE(page.errorCount(), 0);
    page.leavePage();
    // The run did send the password to the devices.
    bool sent = false;
    for (const QJsonValue& request : m_sim.lastReceived(ipOf(1))) {
        const QJsonObject r = request.toObject();
        // Joins body, path and query so the field is found wherever the request carried it.
        sent = sent || (r.value("body").toString() + r.value("path").toString() +
                        r.value("query").toString())
                           .contains("security_user_i0_pass");
    }
    QVERIFY(sent);

    // The record of responses was written, and so had the chance to hold it.
    QVERIFY(QFileInfo(m_cwd.filePath("HTTPResponse.txt")).size() > 0);

    QStringList found;
    {
        // Holds the lock while reading, because the handler may still be called from another
        // thread.
        QMutexLocker locker(&g_lock);
        for (const QString& line : qAsConst(g_output)) {
            if (line.contains(kSecret))
                found << QStringLiteral("debug output: ") + line;
        }
    }
    // Covers the working directory, the settings folder, the pack work folder and the temporary
    // folder. Each is searched recursively, hidden files included.
    const QStringList folders{m_cwd.path(), QFileInfo(settingsFilePath()).path(), m_workDir,
                              m_tempDir.path()};
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // Compares UTF-8 bytes; a file that cannot be opened is skipped rather than failing
            // the test.
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(kSecret.toUtf8()))
                found << file.fileName();
        }
    }
    // On failure, the message lists every debug line and every file that held the secret.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// Uses a main without a GUI, so only a QCoreApplication is created.
QTEST_GUILESS_MAIN(TestNoSecretLeak)
#include "tst_nosecretleak.moc"
