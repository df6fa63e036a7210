// The password page against simulated devices that take, keep, refuse or swallow a new password,
// lock after failed logins or turn the current password away: each device's status, the rows
// that carry the new password, and no device seeing a second failed login in a run.

#include "CAppendedDataModel.h"
#include "CChangePasswordDevicesCtrl.h"
#include "CChangePasswordPageCtrl.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSimulator.h"
#include "CDeviceSortFilterModel.h"
#include "CFreePort.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "Settings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kFirstIp = QStringLiteral("127.0.35.1");
// Must equal the size of the behaviour table; everyBehaviourEndsInItsOwnStatus checks this before
// it uses the table.
const int kDevices = 8;
const QString kOld = QStringLiteral("ardmere1");
// Twelve characters: within the default 8~64 rule but short of the 20~64 rule that device 6 is
// given.
const QString kNew = QStringLiteral("Fresh-pass42");
// A silent device is waited for this long at each step.
const int kStepTimeoutMs = 3000;

QString deviceIp(int i)
{
    return QStringLiteral("127.0.35.%1").arg(i + 1);
}

using S = CCorvaneTableStatus;

// The test's own reading of a rule map: the length limits only, enough to tell a device whose
// policy the new password misses.
bool lengthWithinRule(const QString& password, const QVariantMap& rule)
{
    // For kNew under a 20~64 rule, 12 >= 20 fails. A missing key reads as 0, so a rule without a
    // maximum rejects any non-empty password.
    return password.size() >= rule.value("minPasswordLength").toInt() &&
           password.size() <= rule.value("maxPasswordLength").toInt();
}

} // namespace

class TestChangePassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void everyBehaviourEndsInItsOwnStatus();
    void devicesGoInBoundedGroups();
    void exportHoldsNoPassword();

private:
    void fillMainList(CMainDeviceChain& chain, const QList<int>& devices);
    void enter(CChangePasswordPageCtrl& page, CMainDeviceChain& chain);
    static int statusOf(CPageCtrl& page, int row);
    int failedLogins(int device);

    CDeviceSimulator m_sim;
    // All devices share this one HTTP port, and every row built by fillMainList carries it.
    quint16 m_httpPort = 0;
    // Holds the exported CSV files and is removed together with the test object.
    QTemporaryDir m_workDir;
};

void TestChangePassword::initTestCase()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setValue("changePasswordTimeoutMs", kStepTimeoutMs);
    // Dropping the group size here and in cleanup lets the page use its own default, unless a test
    // sets one.
    settings.remove("changePasswordDevicesInFlight");
    settings.sync();
    // Read before the simulator starts because the rows must later carry the same port.
    m_httpPort = CFreePort::tcp(QHostAddress(kFirstIp));
    QVERIFY2(m_sim.start({"--count", QString::number(kDevices), "--first-ip", kFirstIp,
                          "--http-port", QString::number(m_httpPort), "--https-port",
                          QString::number(CFreePort::tcp(QHostAddress(kFirstIp))),
                          "--discovery-port", QString::number(CFreePort::udp())}),
             qPrintable(m_sim.errorString()));
}

void TestChangePassword::cleanupTestCase()
{
    // Keeps the test's timeout out of the settings file once the tests are done.
    QFile::remove(settingsFilePath());
}

void TestChangePassword::cleanup()
{
    // Undoes devicesGoInBoundedGroups, which sets a group size of 2 and a 60 s timeout.
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.remove("changePasswordDevicesInFlight");
    settings.setValue("changePasswordTimeoutMs", kStepTimeoutMs);
    settings.sync();
    for (int i = 0; i < kDevices; ++i) {
        m_sim.setFault(deviceIp(i), "none");
        m_sim.setState(deviceIp(i),
                       {{"password", kOld},
                        {"passwordChange", "accept"},
                        {"locked", false},
                        {"failedLogins", 0},
                        {"lockAfterFailedLogins", 0},
                        {"params", QJsonObject{{"layout_defaultpassword_length", "8~64"}}}});
        // Without this, lastReceived in a later test would also see the requests of an earlier
        // one.
        m_sim.clearReceived(deviceIp(i));
    }
}

void TestChangePassword::fillMainList(CMainDeviceChain& chain, const QList<int>& devices)
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    for (int i : devices) {
        auto device = std::make_shared<CDeviceInfo>();
        device->ip = deviceIp(i);
        device->model = QStringLiteral("QD8182");
        // The last MAC byte is the index plus one, zero-padded: device 1 gives 02-A5-7F-00-23-02,
        // as the export test expects.
        device->mac = QStringLiteral("02-A5-7F-00-23-%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        device->username = QStringLiteral("root");
        device->password = kOld;
        device->httpPort = m_httpPort;
        list.push_back(device);
    }
    chain.listModel()->ResetList(list);
    // The page only takes the rows selected in the main list.
    chain.modelCtrl()->selectAll();
}

void TestChangePassword::enter(CChangePasswordPageCtrl& page, CMainDeviceChain& chain)
{
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    // The page judges policies with the test's length-only reading, so PolicyNotMet depends only
    // on the length limits.
    page.DevicesCtrl()->SetPolicyJudge(lengthWithinRule);
    QSignalSpy policies(&page, &CChangePasswordPageCtrl::policiesChanged);
    page.enterPage();
    // The policy check makes the page Loading at once. Nothing means every device has answered or
    // timed out, hence the wait of three steps.
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Loading));
    QTRY_COMPARE_WITH_TIMEOUT(page.pageStatus(), int(CPageCtrl::Nothing), 3 * kStepTimeoutMs);
}

int TestChangePassword::statusOf(CPageCtrl& page, int row)
{
    // -2 is returned when the row has no entry under the page's key, which keeps "no status yet"
    // apart from every real status.
    return page.StatusLayer()
        ->index(row, 0)
        .data(CDeviceInfo::statusRole)
        .toMap()
        .value(page.statusKey(), -2)
        .toInt();
}

int TestChangePassword::failedLogins(int device)
{
    return m_sim.device(deviceIp(device)).value("failedLogins").toInt();
}

void TestChangePassword::everyBehaviourEndsInItsOwnStatus()
{
    // One case per device index: the state and fault the simulator is given, and what the row must
    // show afterwards.
    struct Device
    {
        const char* what;
        QJsonObject state;
        QString fault;
        QString rowPassword; // what the main list holds before the run
        int status;
        bool proven;      // the rows carry the new password afterwards
        int failedLogins; // what the device counted in the run
    };
    // Table index equals device index. The devices that take the password and the device given
    // wrong-pw1 each expect exactly one failed login. Devices 4 and 5 lock at two failures, so a
    // second failed login in the run would show as locked.
    const QList<Device> table{
        {"takes it", {}, "none", kOld, S::ChangePasswordPage_Success, true, 1},
        {"keeps the old one too",
         {{"passwordChange", "keep-old"}},
         "none",
         kOld,
         S::ChangePasswordPage_NotVerified,
         false,
         0},
        {"refuses it",
         {{"passwordChange", "refuse"}},
         "none",
         kOld,
         S::ChangePasswordPage_Refused,
         false,
         0},
        {"falls silent after it",
         {{"passwordChange", "silent-after"}},
         "none",
         kOld,
         S::ChangePasswordPage_Timeout,
         false,
         0},
        {"turns the current password away",
         {{"lockAfterFailedLogins", 2}},
         "none",
         "wrong-pw1",
         S::ChangePasswordPage_CurrentAuthFail,
         false,
         1},
        {"locks at the second failure",
         {{"lockAfterFailedLogins", 2}},
         "none",
         kOld,
         S::ChangePasswordPage_Success,
         true,
         1},
        {"asks for a longer password",
         {{"params", QJsonObject{{"layout_defaultpassword_length", "20~64"}}}},
         "none",
         kOld,
         S::ChangePasswordPage_PolicyNotMet,
         false,
         0},
        {"cannot be reached", {}, "offline", kOld, S::ChangePasswordPage_ConnFail, false, 0},
    };
    QCOMPARE(table.size(), kDevices);

    CMainDeviceChain chain;
    fillMainList(chain, {0, 1, 2, 3, 4, 5, 6, 7});
    for (int i = 0; i < kDevices; ++i) {
        // An empty state keeps the defaults set by cleanup.
        if (!table[i].state.isEmpty())
            QVERIFY(m_sim.setState(deviceIp(i), table[i].state));
        QVERIFY(m_sim.setFault(deviceIp(i), table[i].fault));
        // The row password is written into the main list before the page copies the rows.
        chain.listModel()->setData(chain.listModel()->index(i, 0), table[i].rowPassword,
                                   CDeviceInfo::passwordRole);
    }
    // The main view sorted the other way round: each proven password must still find its row.
    chain.modelCtrl()->sortByRole("ipRole", Qt::DescendingOrder);

    CChangePasswordPageCtrl page;
    enter(page, chain);
    // The policies were read on entering: one rule for the devices asking 20 characters.
    bool sawLongRule = false;
    for (const QVariant& policy : page.policies())
        sawLongRule = sawLongRule ||
                      policy.toMap().value("rule").toMap().value("minPasswordLength").toInt() == 20;
    QVERIFY(sawLongRule);

    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.changePassword("root", kNew);
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Working));
    QVERIFY(completed.wait(6 * kStepTimeoutMs));

    const CDeviceListModel* pageList = page.PageList();
    for (int row = 0; row < pageList->rowCount(); ++row) {
        const QString ip = pageList->index(row, 0).data(CDeviceInfo::ipRole).toString();
        // After the descending sort, page rows do not follow device order, so the device index
        // comes from the IP.
        const int i = ip.section('.', 3).toInt() - 1;
        const Device& d = table[i];
        QVERIFY2(statusOf(page, row) == d.status,
                 qPrintable(QStringLiteral("%1: %2").arg(d.what).arg(statusOf(page, row))));
        const QString expected = d.proven ? kNew : d.rowPassword;
        QCOMPARE(pageList->index(row, 0).data(CDeviceInfo::passwordRole).toString(), expected);
        QCOMPARE(chain.listModel()->index(i, 0).data(CDeviceInfo::passwordRole).toString(),
                 expected);
        QVERIFY2(
            failedLogins(i) == d.failedLogins,
            qPrintable(QStringLiteral("%1: %2 failed logins").arg(d.what).arg(failedLogins(i))));
        QVERIFY2(!m_sim.device(deviceIp(i)).value("locked").toBool(), d.what);
    }
    // Six errors: every case except the Success rows of devices 0 and 5.
    QCOMPARE(page.errorCount(), 6);
    QCOMPARE(page.FailedModel()->rowCount(), 6);
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Finished));
    // The device whose policy the password missed never saw it.
    QCOMPARE(m_sim.device(deviceIp(6)).value("password").toString(), kOld);

    // A retry asks again only what may be asked again: not the proven devices, and not the
    // device that turned the current password away, which would then lock.
    for (int i = 0; i < kDevices; ++i)
        QVERIFY(m_sim.clearReceived(deviceIp(i)));
    // Devices 0 and 5 are proven and device 4 would reach its second failed login, so none of them
    // may get a request.
    page.startOnFailed();
    QVERIFY(completed.wait(6 * kStepTimeoutMs));
    for (int i : {0, 4, 5})
        QVERIFY2(m_sim.lastReceived(deviceIp(i)).isEmpty(), table[i].what);
    QCOMPARE(failedLogins(4), 1);
    QVERIFY(!m_sim.device(deviceIp(4)).value("locked").toBool());
}

void TestChangePassword::devicesGoInBoundedGroups()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    // Two in flight puts devices 0 and 1 in the first group and devices 2 and 3 in the second.
    settings.setValue("changePasswordDevicesInFlight", 2);
    // Long enough that the first group is still waiting for its silent device when it is left.
    settings.setValue("changePasswordTimeoutMs", 60000);
    settings.sync();
    // A silent device 0 keeps the first group waiting until the 60 s timeout.
    QVERIFY(m_sim.setFault(deviceIp(0), "silent"));

    CMainDeviceChain chain;
    fillMainList(chain, {0, 1, 2, 3});
    CChangePasswordPageCtrl page;
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    QSignalSpy checked(page.DevicesCtrl(), &CChangePasswordDevicesCtrl::checkFinished);
    page.enterPage();
    QCOMPARE(page.DevicesCtrl()->DevicesInFlight(), 2);
    // Device 1 answers its check; its group still waits for device 0.
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(page, 1), int(S::Empty), 10000);
    QCOMPARE(statusOf(page, 0), int(S::ChangePasswordPage_Checking));
    // Leaving the page ends the check well before the 60 s timeout: device 0 becomes Timeout
    // within 10 s, and the second group is never sent anything.
    page.leavePage();
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 10000);
    QCOMPARE(statusOf(page, 0), int(S::ChangePasswordPage_Timeout));
    // The second group never began.
    for (int row : {2, 3}) {
        QCOMPARE(statusOf(page, row), int(S::Empty));
        QVERIFY(m_sim.lastReceived(deviceIp(row)).isEmpty());
    }
}

void TestChangePassword::exportHoldsNoPassword()
{
    // Device 0 keeps the accepting default, which gives one Changed line and one Refused line in
    // the export.
    QVERIFY(m_sim.setState(deviceIp(1), {{"passwordChange", "refuse"}}));
    CMainDeviceChain chain;
    fillMainList(chain, {0, 1});
    CChangePasswordPageCtrl page;
    enter(page, chain);
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.changePassword("root", kNew);
    QVERIFY(completed.wait(6 * kStepTimeoutMs));

    const QString path = m_workDir.filePath("passwords.csv");
    QVERIFY(page.exportResults(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const QList<QByteArray> lines = text.split('\n');
    // The header has no password column; each line ends with a comma.
    QCOMPARE(lines.value(0), QByteArray("\"MAC\",\"Model\",\"IP\",\"Status\",\"Time\","));
    QVERIFY2(
        lines.value(1).startsWith("\"02-A5-7F-00-23-01\",\"QD8182\",\"127.0.35.1\",\"Changed\",\""),
        lines.value(1).constData());
    QVERIFY2(lines.value(2).startsWith(
                 "\"02-A5-7F-00-23-02\",\"QD8182\",\"127.0.35.2\",\"Refused by the device\",\""),
             lines.value(2).constData());
    QVERIFY(!text.contains(kNew.toUtf8()));
    QVERIFY(!text.contains(kOld.toUtf8()));
    // The export must be readable by its owner only.
    QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    // A file that cannot be written is reported.
    QVERIFY(!page.exportResults(m_workDir.filePath("missing/folder/passwords.csv")));
}

QTEST_GUILESS_MAIN(TestChangePassword)
#include "tst_changepassword.moc"
