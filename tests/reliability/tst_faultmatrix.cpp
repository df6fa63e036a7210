// Every multi-device operation of the program over one simulated fleet in which one device plays
// each fault of the simulator and two devices are healthy. Each operation runs once (on the
// first row that needs it); every row then checks the status one device ended with. The table
// and the reasons behind its less obvious entries are in docs/fault-matrix.md.

#include "CAppendedDataModel.h"
#include "CAssignIpCtrl.h"
#include "CAssignIpDhcpCtrl.h"
#include "CAssignIpFixedCtrl.h"
#include "CAssignIpPageCtrl.h"
#include "CAssignIpRangeCtrl.h"
#include "CAuthorizeCtrl.h"
#include "CBatchSetupPageCtrl.h"
#include "CCgiGetPageCtrl.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDevicePackInstaller.h"
#include "CDeviceSimulator.h"
#include "CDeviceSortFilterModel.h"
#include "CExportDebugCtrl.h"
#include "CExportDebugPageCtrl.h"
#include "CExportDevicesPageCtrl.h"
#include "CFirmwarePageCtrl.h"
#include "CFirmwarePageModel.h"
#include "CFreePort.h"
#include "CHttpTimeoutLimit.h"
#include "CImportDeviceCtrl.h"
#include "CMainDeviceChain.h"
#include "CMainPageCtrl.h"
#include "CMemoryTrimmer.h"
#include "CModelCtrl.h"
#include "COptionList.h"
#include "CRebootPageCtrl.h"
#include "CRestorePageCtrl.h"
#include "CSelectableRoleModel.h"
#include "CSetDevicesCtrl.h"
#include "CZAPKDevicesCtrl.h"
#include "CZAPKLeftModel.h"
#include "CZAPKPageCtrl.h"
#include "CZAPKPageModel.h"
#include "CZapkLicensePageCtrl.h"
#include "CZapkPackagePageCtrl.h"
#include "DeviceSearchRunner.h"
#include "MemoryPolicy.h"
#include "Settings.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using Status = CCorvaneTableStatus;

// Every request of every operation gives up after this long (the fixed time-outs of several
// operations included), and the slow device holds its answers back longer still. Under the
// sanitizers the program runs several times slower: the endless device's four bodies then took
// more than 3 s to reach the client's cap, and it ended as a time-out instead of a failure.
#if defined(ARDMERE_SANITIZED)
const int kTimeLimitMs = 6000;
// The slow device waits longer than every request's limit, so its answers always arrive after the
// program has given up.
const int kSlowMs = 15000;
#else
// Same arrangement on a normal build: requests give up at 3 s, and the slow device answers only
// after 8 s.
const int kTimeLimitMs = 3000;
const int kSlowMs = 8000;
#endif
// Passed to the simulator as --restart-ms. runAssign also waits twice this long (600 ms) before
// each discovery pass that checks a device's new address.
const int kRestartMs = 300;
// A generous bound on one operation, well above its time-outs, retries and waits together.
const int kOperationBoundMs = 60000;
// The client drops a reply above 64 MiB. An endless body read without that cap would grow by
// hundreds of MB a second until the time-out, on each of several replies at once. With the
// program's memory policy and trimmer the peak has grown by 181-323 MB (docs/fault-matrix.md),
// nearly all of it in the debug export, whose four downloads from the endless device may each
// reach the cap at once. The sanitizers bring an allocator of their own, which keeps freed
// blocks in quarantine and trims nothing: there the bound only catches a lost cap.
#if defined(ARDMERE_SANITIZED)
const qint64 kMemoryGrowthBytes = 1024ll * 1024 * 1024;
#else
// memoryStaysBounded compares the process's peak resident size against its resident size taken
// just before the first operation.
const qint64 kMemoryGrowthBytes = 400ll * 1024 * 1024;
#endif

// resetFleet sets this password on every device unless it is giving first passwords. The device
// records and the authorize calls use the same password.
const QString kPassword = QStringLiteral("ardmere1");
// Sent only by the first-password authorize run, after the program asks for a new password.
const QString kNewPassword = QStringLiteral("Fresh1pass");
// Every simulated device reports this model. A single firmware row and a firmware file name built
// from it both depend on that.
const QString kModel = QStringLiteral("QD8182");

// The fleet: one device per fault, then two healthy ones.
const QStringList kFaults{"offline",       "silent",        "slow",        "status",
                          "redirect-once", "redirect-loop", "reset",       "garbage",
                          "truncated",     "endless",       "auth-reject", "refuse-uploads"};
// healthy-1 is the batch setup template, and healthy-2 is left out of the fixed-address run. Their
// positions after kFaults also fix their home addresses.
const QStringList kHealthy{"healthy-1", "healthy-2"};
// The fixed-address run leaves these devices off its list. matrix_data skips healthy-2's row for
// that operation, and its table line has no entries for the other two.
const QStringList kFixedLeftOut{"redirect-once", "refuse-uploads", "healthy-2"};

QString homeIp(int i)
{
    return QStringLiteral("127.0.200.%1").arg(i + 1);
}

// A value the enum does not name comes out as its decimal number, so an unexpected code still
// shows up readably in a failed row.
QString nameOf(int value, const QMetaEnum& meta)
{
    const char* key = meta.valueToKey(value);
    return key ? QString::fromLatin1(key) : QString::number(value);
}

// Row outcomes are compared as key names of the program's status table, not as numbers.
QString statusName(int code)
{
    return nameOf(code, QMetaEnum::fromType<Status::E_Status_Table>());
}

// Reads a size line from the Linux /proc/self/status file and converts kB to bytes. For example,
// "VmRSS:  2048 kB" gives 2048 * 1024 = 2097152. It returns -1 if the file can't be opened or no
// line starts with the field.
qint64 procStatusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

} // namespace

// Qt Test runs the private slots in declaration order: initTestCase, every matrix row,
// memoryStaysBounded, then cleanupTestCase. So the memory check sees the peak left by every
// operation.
class TestFaultMatrix : public QObject
{
    Q_OBJECT

public:
    // What one run of an operation left: each device's outcome by name, whether the operation
    // reported its end, and anything worth printing when a row fails.
    struct Run
    {
        // Set before the operation starts, so an operation that aborts partway through is still
        // never run a second time.
        bool done = false;
        // True only when the operation's end arrived within kOperationBoundMs. In the
        // first-password run, both rounds must end.
        bool completed = false;
        // Holds a status key name, or one of the test's own words such as Added, Listed, Missing
        // or Removed. A device with no entry had no row.
        QHash<QString, QString> outcome;
        // Collects the elapsed times logged by waitFor, so that a row failing for lack of an end
        // shows how long each wait took.
        QString note;
    };

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Each row is one operation paired with one device, plus the outcome that device must end
    // with.
    void matrix_data();
    // Runs the operation the first time any of its rows comes up, then only looks up that device's
    // outcome.
    void matrix();
    void memoryStaysBounded();

private:
    // fault is the simulator's fault name, or "none" for a healthy device. The MAC is read from
    // the simulator after it starts and stays the same when the address moves.
    struct Device
    {
        QString name;
        QString fault;
        QString mac;
        quint16 httpPort = 0;
        quint16 httpsPort = 0;
    };

    // Names in fleet order, used to print every run's outcomes in a stable order.
    QStringList deviceNames() const;
    // For an unknown name it returns a shared empty Device, whose MAC and ports are empty or zero.
    const Device& device(const QString& name) const;
    // Where a device answers now (IP assignment moves devices), found by its MAC.
    QString currentIp(const QString& name);
    // Goes from an address to the simulator device there, and from its MAC to the test's name. It
    // returns an empty string if either step finds nothing.
    QString nameAt(const QString& ip);
    // Puts every device back online with its account and its fault; firstUse for the runs that
    // give first passwords.
    void resetFleet(bool firstUse = false, bool withFaults = true);
    // The devices named in leftOut are not added to the list, so the operation never touches them.
    void fillMainList(CMainDeviceChain& chain, const QStringList& leftOut = {});
    std::shared_ptr<CDeviceInfo> recordOf(const QString& name);
    // Writes into the temporary files directory and returns the path, even if the file could not
    // be opened.
    QString write(const QString& name, const QByteArray& content);

    // Returns the cached run for the operation, running it first if no row has run it yet.
    Run& runOf(const QString& operation);
    void runOperation(const QString& operation, Run& run);
    // Reads every row of a page's status layer and stores each device's status under the page's
    // own status key.
    template <class Page> void collectPage(Page& page, Run& run);
    // Waits for a signal that may already have fired: the spy must exist before the operation
    // starts.
    bool waitFor(QSignalSpy& spy, Run& run);

    // Each run* method resets the fleet, builds its own controllers, starts one operation over the
    // whole fleet, waits for its end and fills the run's outcomes.
    void runAuthorize(Run& run, bool firstPassword);
    void runAdd(Run& run);
    void runImport(Run& run);
    template <class Page> void runSimplePage(Run& run, const std::function<void(Page&)>& start);
    void runAssign(Run& run, const QString& kind);
    void runBatchSetup(Run& run);
    void runFirmware(Run& run);
    void runPackage(Run& run);
    void runLicence(Run& run);
    void runModuleDiscovery(Run& run);
    void runModuleOperation(Run& run, const QString& operation);

    // The simulator process that serves every device: faults, accounts and addresses are set on it
    // by the device's current address.
    CDeviceSimulator m_sim;
    // Fault devices come first, then the healthy ones, so a device's index gives its home address
    // through homeIp.
    QList<Device> m_devices;
    // The UDP discovery port is given both to the simulator and to the address-assignment pages'
    // verify runners.
    quint16 m_discoveryPort = 0;
    // This directory is the working directory during the tests. It holds the fleet file, the CSV
    // and uploaded files, and whatever the operations export or save.
    QTemporaryDir m_files;
    // Holds a copy of the sample device pack for the installer. The installer unpacks it into
    // m_packTemp.
    QTemporaryDir m_appDir;
    QTemporaryDir m_packTemp;
    // The installer's work directory, given to the batch setup page.
    QString m_packDir;
    QString m_previousDir;
    // One cached run per operation name, filled the first time a row of that operation comes up.
    QHash<QString, Run> m_runs;
    // Resident size in bytes, taken after setup and the trimmer's creation. This is the baseline
    // for the memory check.
    qint64 m_residentBefore = 0;
    // Kept for the whole test case, so freed memory is handed back throughout every operation.
    std::unique_ptr<CMemoryTrimmer> m_trimmer;
};

// Registers Run with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(TestFaultMatrix::Run)

void TestFaultMatrix::initTestCase()
{
    // Without a valid temporary directory, the working directory and every file written below
    // would be wrong.
    QVERIFY(m_files.isValid());
    m_previousDir = QDir::currentPath();
    // CGI answers and exports land in the working directory.
    QDir::setCurrent(m_files.path());
    registerDeviceMetaTypes();

    // Writes to the settings file the program reads. cleanupTestCase deletes it again, so later
    // runs do not inherit these short time-outs.
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    // Every operation's own request time-out is set to the same limit as the client-wide cap
    // below.
    for (const char* key : {"authorizeTimeoutMs", "getSDCardStatusTimeoutMs", "ImportDeviceTimeout",
                            "assignDeviceIPTimeoutMS", "restartTimeoutMs",
                            "batchSetDevicesTimeoutMS", "uploadFirmwareTimeoutMs"})
        settings.setValue(key, kTimeLimitMs);
    // Checking a restart allows up to 8 tries, each with 1000 ms to answer and 400 ms between
    // tries: 8 * 1400 = 11.2 s if every try uses its full time.
    settings.setValue("verifyRestartTimeoutMS", 1000);
    settings.setValue("verifyRestartSleepMs", 400);
    settings.setValue("verifyRestartRetryTimes", 8);
    // Checking firmware allows up to 4 tries of the same length, 5.6 s at most on the same
    // reckoning.
    settings.setValue("verifyFirmwareTimeoutMS", 1000);
    settings.setValue("verifyFirmwareSleepMs", 400);
    settings.setValue("verifyFirmwareRetryTimes", 4);
    settings.setValue("cgiGetUATTest", true);
    // Flushes the values to the file before any controller reads it.
    settings.sync();
    // Caps every request the client makes. cleanupTestCase sets it back to 0.
    CHttpTimeoutLimit::Set(kTimeLimitMs);

    // The sample device pack for the batch setup.
    const QDir source(QStringLiteral(ARDMERE_SAMPLE_PACK_DIR));
    // Exactly one sample pack must be present, since the file name is taken from the first match.
    const QStringList packs = source.entryList({"DevicePack-*.vdp"}, QDir::Files);
    QCOMPARE(packs.size(), 1);
    QVERIFY(
        QFile::copy(source.filePath(packs.first()), QDir(m_appDir.path()).filePath(packs.first())));
    const CDevicePackInstaller installer(m_appDir.path(), m_packTemp.path());
    // An empty result from prepareDevicePack means the pack could not be unpacked.
    QVERIFY(!installer.prepareDevicePack().isEmpty());
    m_packDir = installer.workDirectory();

    // Each device has ports of its own, so that a fixed address given to several of them at once
    // leaves them all reachable.
    QJsonArray fleet;
    // Fault devices come first and healthy ones last, and the index i chosen here gives each
    // device its home address.
    const QStringList names = kFaults + kHealthy;
    for (int i = 0; i < names.size(); ++i) {
        Device d;
        d.name = names.at(i);
        // A healthy device's fault is "none", which resetFleet skips when applying faults.
        d.fault = kFaults.contains(d.name) ? d.name : QStringLiteral("none");
        // Both ports are taken on the device's own loopback address, so that two devices can share
        // a port number without clashing.
        d.httpPort = CFreePort::tcp(QHostAddress(homeIp(i)));
        d.httpsPort = CFreePort::tcp(QHostAddress(homeIp(i)));
        m_devices.append(d);
        // The simulator builds one device per entry, with the same model for all of them.
        fleet.append(QJsonObject{{"ip", homeIp(i)},
                                 {"model", kModel},
                                 {"httpPort", d.httpPort},
                                 {"httpsPort", d.httpsPort}});
    }
    const QString fleetFile = write("fleet.json", QJsonDocument(fleet).toJson());
    // A free UDP port for discovery, passed to the simulator here and to the verify runners in
    // runAssign.
    m_discoveryPort = CFreePort::udp();
    // Starting the simulator may take up to 60 s. If it fails, the simulator's own error text is
    // shown.
    QVERIFY2(
        m_sim.start({"--fleet", fleetFile, "--discovery-port", QString::number(m_discoveryPort),
                     "--restart-ms", QString::number(kRestartMs)},
                    60000),
        qPrintable(m_sim.errorString()));
    // MACs are looked up by home address while every device is still there.
    for (int i = 0; i < m_devices.size(); ++i)
        m_devices[i].mac = m_sim.device(homeIp(i)).value("mac").toString();
    resetFleet();
    // As the program does at start-up: its memory policy, and the trimmer that hands freed
    // memory back every few seconds.
    applyMemoryPolicy();
    m_trimmer = std::make_unique<CMemoryTrimmer>();
    // Measured after setup and after the trimmer exists, so that the growth counted later belongs
    // to the operations alone.
    m_residentBefore = procStatusBytes("VmRSS:");
    // Shifting right by 20 turns bytes into whole MiB: 104857600 >> 20 = 100.
    qInfo().noquote() << "resident before the first operation" << (m_residentBefore >> 20) << "MB";
}

void TestFaultMatrix::cleanupTestCase()
{
    // Lifts the request cap set in initTestCase before the simulator goes away.
    CHttpTimeoutLimit::Set(0);
    m_sim.stop();
    // The settings file is removed first, then the old working directory comes back, since the
    // temporary directories are deleted with the object.
    QFile::remove(settingsFilePath());
    QDir::setCurrent(m_previousDir);
}

// Follows m_devices order, so the log line of every run lists the fleet the same way.
QStringList TestFaultMatrix::deviceNames() const
{
    QStringList names;
    for (const Device& d : m_devices)
        names.append(d.name);
    return names;
}

// A linear search is fine: the fleet has only a dozen or so entries.
const TestFaultMatrix::Device& TestFaultMatrix::device(const QString& name) const
{
    for (const Device& d : m_devices) {
        if (d.name == name)
            return d;
    }
    // A function-local static, so the returned reference stays valid for an unknown name.
    static const Device none;
    return none;
}

// Looks the device up by MAC in the simulator's current list, because an address assignment may
// have moved it off its home address.
QString TestFaultMatrix::currentIp(const QString& name)
{
    const QString mac = device(name).mac;
    for (const QJsonValue& value : m_sim.devices()) {
        if (value.toObject().value("mac").toString() == mac)
            return value.toObject().value("ip").toString();
    }
    return QString();
}

// The result keys each outcome, so a row whose address matches no device is stored under an empty
// name.
QString TestFaultMatrix::nameAt(const QString& ip)
{
    for (const QJsonValue& value : m_sim.devices()) {
        const QJsonObject object = value.toObject();
        if (object.value("ip").toString() != ip)
            continue;
        for (const Device& d : qAsConst(m_devices)) {
            if (d.mac == object.value("mac").toString())
                return d.name;
        }
    }
    return QString();
}

// For each device: lift the fault, wait until it is online, set its account and modules, clear
// what it received, then apply its fault again. The fault is lifted first so that a device the
// previous run left offline or restarting comes back before its state is set.
void TestFaultMatrix::resetFleet(bool firstUse, bool withFaults)
{
    // Every device gets the same two running modules: VCA at index 0, and at index 1 the module
    // named by the constant in CZAPKDevicesCtrl. runModuleOperation picks one of them by name.
    const QJsonArray modules{
        QJsonObject{{"index", 0}, {"name", "VCA"}, {"version", "2.1.0"}, {"status", "on"}},
        QJsonObject{{"index", 1},
                    {"name", CZAPKDevicesCtrl::kTrendMicro},
                    {"version", "1.0.0"},
                    {"status", "on"}}};
    for (const Device& d : qAsConst(m_devices)) {
        // The current address is used, not the home address, because an earlier address assignment
        // may have moved the device.
        const QString ip = currentIp(d.name);
        m_sim.setFault(ip, "none");
        // Waits up to 5 s. Its result is not checked; a device that is still down shows up in the
        // setState check below.
        m_sim.waitForState(ip, "online", 5000);
        QJsonObject state{{"firstUse", firstUse},
                          {"password", firstUse ? QString() : kPassword},
                          {"modules", modules},
                          {"upgradeGoDownMs", 100}};
        // On a first-use reset the password is empty, which the first-password authorize run
        // depends on.
        QVERIFY(m_sim.setState(ip, state));
        // Clears the device's record of what it received, so nothing the previous operation sent
        // carries over.
        m_sim.clearReceived(ip);
        // With withFaults false every device stays healthy. runModuleOperation uses this to find
        // modules before any fault starts.
        if (!withFaults || d.fault == "none")
            continue;
        QJsonObject params;
        // Only the slow fault takes a parameter: a delay above every request's limit.
        if (d.fault == "slow")
            params.insert("delayMs", kSlowMs);
        QVERIFY(m_sim.setFault(ip, d.fault, params));
    }
}

// Builds the record the program would list for a device found by search, using its current
// address, firmware from the simulator, the root account and the shared password.
std::shared_ptr<CDeviceInfo> TestFaultMatrix::recordOf(const QString& name)
{
    const QJsonObject listed = m_sim.device(currentIp(name));
    auto record = std::make_shared<CDeviceInfo>();
    record->ip = listed.value("ip").toString();
    record->model = kModel;
    record->cameraModelName = kModel;
    record->mac = device(name).mac;
    // The firmware fields come from the simulator's listing, so any firmware check sees the
    // version the device really reports.
    record->firmwareInfo = listed.value("firmware").toString();
    record->firmware = listed.value("firmwareVersion").toString();
    record->username = QStringLiteral("root");
    record->password = kPassword;
    record->httpPort = device(name).httpPort;
    record->httpsPort = device(name).httpsPort;
    return record;
}

// Replaces the main list with the fleet, minus leftOut, and selects every row, so the page opened
// next takes every listed device as a target.
void TestFaultMatrix::fillMainList(CMainDeviceChain& chain, const QStringList& leftOut)
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    for (const Device& d : qAsConst(m_devices)) {
        if (!leftOut.contains(d.name))
            list.push_back(recordOf(d.name));
    }
    chain.listModel()->ResetList(list);
    chain.modelCtrl()->selectAll();
}

// Truncate makes a rewrite of the same name start empty, not leave the old tail in place.
QString TestFaultMatrix::write(const QString& name, const QByteArray& content)
{
    const QString path = m_files.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

// Returns true if the signal came, either already or within kOperationBoundMs, and logs the
// elapsed time in the note either way.
bool TestFaultMatrix::waitFor(QSignalSpy& spy, Run& run)
{
    QElapsedTimer clock;
    clock.start();
    // A spy that already holds a signal returns at once. Calling wait on it would wait for a
    // second emission that may never come.
    const bool got = !spy.isEmpty() || spy.wait(kOperationBoundMs);
    run.note += QStringLiteral(" ended after %1 ms;").arg(clock.elapsed());
    return got;
}

// Each row's address is turned back into a device name, so the outcome does not depend on the row
// order.
template <class Page> void TestFaultMatrix::collectPage(Page& page, Run& run)
{
    for (int row = 0; row < page.StatusLayer()->rowCount(); ++row) {
        const QModelIndex index = page.StatusLayer()->index(row, 0);
        // The address is read from the row after the operation, so a row showing a moved address
        // is still found through the simulator.
        const QString name = nameAt(index.data(CDeviceInfo::ipRole).toString());
        run.outcome.insert(name, statusName(CSetDevicesCtrl::StatusOf(index, page.statusKey())));
    }
}

// The order is fixed: reset, fill the list, attach the page to the list, enter it, spy, then
// start. The spy exists before start so an end emitted at once is not missed.
template <class Page>
void TestFaultMatrix::runSimplePage(Run& run, const std::function<void(Page&)>& start)
{
    resetFleet();
    CMainDeviceChain chain;
    fillMainList(chain);
    Page page;
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    // The spy uses the CPageCtrl base signal, so every simple page shares one waiting path.
    QSignalSpy completed(&page, &CPageCtrl::completed);
    start(page);
    run.completed = waitFor(completed, run);
    collectPage(page, run);
}

// The records carry no account, so the account comes only from the authorize call. The
// first-password run starts from devices without a password and then gives them kNewPassword.
void TestFaultMatrix::runAuthorize(Run& run, bool firstPassword)
{
    // resetFleet(true) sets first use and an empty password on every device.
    resetFleet(firstPassword);
    CMainPageCtrl ctrl;
    DeviceList list;
    for (const Device& d : qAsConst(m_devices)) {
        auto record = recordOf(d.name);
        record->username.clear();
        record->password.clear();
        list.push_back(record);
    }
    // The list is filled directly, without selecting any rows: authorize works on the listed
    // devices.
    ctrl.chain()->listModel()->ResetList(list);
    // Both spies exist before authorize, since the stop and the password request may follow
    // quickly.
    QSignalSpy stopped(&ctrl, &CMainPageCtrl::authorizeStopped);
    QSignalSpy needPassword(&ctrl, &CMainPageCtrl::needToSetPassword);
    ctrl.authorize("root", kPassword);
    run.completed = waitFor(stopped, run);
    // The first round only stops. The new password then starts a second round, which must report
    // its start and its own stop.
    if (firstPassword && run.completed) {
        run.completed = waitFor(needPassword, run);
        // Without this clear, the wait for the second stop would return at once on the first
        // round's signal.
        stopped.clear();
        // Spies on the authorize controller itself, since that is where the second round's start
        // is signalled.
        QSignalSpy second(ctrl.authorizeCtrl(), &CAuthorizeCtrl::newPasswordAuthorizeStart);
        ctrl.setNewFWPassword(kNewPassword);
        run.completed = run.completed && waitFor(second, run);
        run.completed = run.completed && waitFor(stopped, run);
    }
    CDeviceSortFilterModel* view = ctrl.chain()->sortFilterModel();
    // The rows' statuses follow the end of the batch through the event loop.
    auto testing = [view] {
        for (int row = 0; row < view->rowCount(); ++row) {
            if (view->index(row, 0).data(CDeviceInfo::statusRole).toInt() ==
                CAuthorizeCtrl::Testing)
                return true;
        }
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms for up to 5 s. Rows still in Testing after that keep that status in the
    // outcome.
    while (testing() && clock.elapsed() < 5000)
        QTest::qWait(20);
    // Reads the sorted and filtered view, whose rows can be in any order, so each one is matched
    // back to a device by its address.
    for (int row = 0; row < view->rowCount(); ++row) {
        const QModelIndex index = view->index(row, 0);
        run.outcome.insert(nameAt(index.data(CDeviceInfo::ipRole).toString()),
                           statusName(index.data(CDeviceInfo::statusRole).toInt()));
    }
}

// Adds one device at a time, with fresh spies for each, so every signal belongs to that device.
// The authorize controller is given the shared account before any add.
void TestFaultMatrix::runAdd(Run& run)
{
    resetFleet();
    CMainPageCtrl ctrl;
    ctrl.authorizeCtrl()->authorize("root", kPassword, true);
    run.completed = true;
    const QMetaEnum errors = QMetaEnum::fromType<CMainPageCtrl::E_Add_Device_Error>();
    // completed becomes false if any single add never reported its end, but the remaining devices
    // are still tried.
    for (const Device& d : qAsConst(m_devices)) {
        QSignalSpy finished(&ctrl, &CMainPageCtrl::addDeviceFinished);
        QSignalSpy succeeded(&ctrl, &CMainPageCtrl::addDeviceSucceeded);
        QSignalSpy failed(&ctrl, &CMainPageCtrl::addDeviceFailed);
        // Refusal at the call itself is recorded as "refused", and no end is waited for.
        if (!ctrl.addDevice(currentIp(d.name), QString::number(d.httpPort))) {
            run.outcome.insert(d.name, QStringLiteral("refused"));
            continue;
        }
        if (!waitFor(finished, run))
            run.completed = false;
        // Added means exactly one success and no failure. One failure gives the error enum's key
        // name. Anything else, such as two failures or a success with a failure, is "no report".
        if (succeeded.count() == 1 && failed.isEmpty())
            run.outcome.insert(d.name, QStringLiteral("Added"));
        else if (failed.count() == 1)
            run.outcome.insert(d.name, nameOf(failed.first().first().toInt(), errors));
        else
            run.outcome.insert(d.name, QStringLiteral("no report"));
    }
}

// Imports a CSV with one line per device, then reads each import job's status code.
void TestFaultMatrix::runImport(Run& run)
{
    resetFleet();
    CMainPageCtrl ctrl;
    ctrl.authorizeCtrl()->authorize("root", kPassword, true);
    QByteArray csv;
    // Each CSV line is: a name, an unused column, the current address, the HTTP port and the HTTPS
    // port.
    for (const Device& d : qAsConst(m_devices))
        csv += "cam,x," + currentIp(d.name).toUtf8() + ',' + QByteArray::number(d.httpPort) + ',' +
               QByteArray::number(d.httpsPort) + '\n';
    QSignalSpy finished(&ctrl, &CMainPageCtrl::importDevicesFinished);
    QVERIFY(ctrl.importDevices(write("import.csv", csv)));
    run.completed = waitFor(finished, run);
    // The import codes are mapped to names here. A code not in the map becomes "?", which no table
    // entry expects.
    const QHash<int, QString> codes{
        {CImportDeviceCtrl::Other, "Other"},
        {CImportDeviceCtrl::Identified, "Identified"},
        {CImportDeviceCtrl::AddedWithoutIdentity, "AddedWithoutIdentity"},
        {CImportDeviceCtrl::AlreadyListed, "AlreadyListed"},
        {CImportDeviceCtrl::NoAnswer, "NoAnswer"},
        {CImportDeviceCtrl::RequestFailed, "RequestFailed"}};
    // Each job is a map carrying the address it was imported from and its status code.
    for (const QVariant& job : ctrl.importCtrl()->jobs()) {
        const QVariantMap map = job.toMap();
        run.outcome.insert(nameAt(map.value("ip").toString()),
                           codes.value(map.value("statusRole").toInt(), "?"));
    }
}

// The verify runners of all three kinds are set up the same way, so whichever kind runs looks for
// moved devices on the simulator's discovery port.
void TestFaultMatrix::runAssign(Run& run, const QString& kind)
{
    resetFleet();
    CMainDeviceChain chain;
    // One fixed address can be confirmed for one device only: the discovery that confirms it
    // tells devices apart by address. The devices that would take the change besides the first
    // healthy one stay out of that run.
    fillMainList(chain, kind == "fixed" ? kFixedLeftOut : QStringList());
    CAssignIpPageCtrl page;
    // Each kind has its own controller with its own runner, so all three need the setting.
    for (CAssignIpCtrl* ctrl :
         QList<CAssignIpCtrl*>{page.DhcpCtrl(), page.FixedCtrl(), page.RangeCtrl()}) {
        DeviceSearchRunner* runner = ctrl->VerifyRunner();
        runner->setPort(m_discoveryPort);
        // Each discovery pass starts after waiting twice the simulator's restart time (600 ms),
        // searches for 1500 ms, and runs at most three times.
        runner->setWaitMs(kRestartMs * 2);
        runner->setSearchMs(1500);
        runner->setMaxPasses(3);
    }
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CAssignIpPageCtrl::completed);
    QSignalSpy failed(&page, &CAssignIpPageCtrl::startFailed);
    // The range gives 60 addresses, more than enough for the whole fleet. The fixed kind gives one
    // address to every listed device, which is why kFixedLeftOut exists.
    if (kind == "dhcp")
        page.assignDhcp();
    else if (kind == "range")
        page.assignIpRange("127.0.201.1", "127.0.201.60", "255.0.0.0", "127.0.0.1", "", "", false,
                           0);
    else
        page.assignFixedIp("127.0.202.1", "255.0.0.0", "127.0.0.1", "", "", false, 0);
    // If the start is refused, the run stops here with completed still false, so every row of the
    // operation fails on the missing end.
    QCOMPARE(failed.count(), 0);
    run.completed = waitFor(completed, run);
    // A device that moved answers at its new address by now: rows are matched by MAC.
    QAbstractItemModel* rows = page.DevicesModel();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        // The MAC is the only field that stays the same when a device moves, so each row is
        // matched on it.
        const QString mac = index.data(CDeviceInfo::macRole).toString();
        for (const Device& d : qAsConst(m_devices)) {
            if (d.mac == mac)
                run.outcome.insert(d.name, statusName(index.data(CDeviceInfo::statusRole).toInt()));
        }
    }
}

// Reads the current options from the template device, changes one option, and applies it to every
// listed device.
void TestFaultMatrix::runBatchSetup(Run& run)
{
    resetFleet();
    CMainDeviceChain chain;
    fillMainList(chain);
    CBatchSetupPageCtrl page(m_packDir);
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    // The template is the first healthy camera.
    auto* layer = page.TemplateSelectionLayer();
    // Selects only healthy-1's row, and explicitly deselects every other row, as the template.
    for (int r = 0; r < layer->rowCount(); ++r)
        layer->setData(layer->index(r, 0),
                       nameAt(layer->index(r, 0).data(CDeviceInfo::ipRole).toString()) ==
                           kHealthy.first(),
                       CDeviceInfo::selectedRole);
    // The spy exists before the read starts. The read may take up to 20 s and must report an
    // import success.
    QSignalSpy read(&page, &CBatchSetupPageCtrl::readCurrentOptionFromCameraCompleted);
    QVERIFY(page.readCurrentOptionFromCamera());
    QVERIFY(read.wait(20000));
    QCOMPARE(read.first().first().toInt(), int(Status::BatchSetupPage_ImportSuccess));
    // A null result means the option is missing or is not a COptionList, and the test stops.
    auto* set = qobject_cast<COptionList*>(page.GetUISet(0, "uid_color"));
    QVERIFY(set);
    // The new value is set on the option list, and the uid list below limits the setup to that one
    // option on channel 0.
    set->setCurrentOpt("B/W");
    page.setUidList({QVariantMap{{"uid", "uid_color"}, {"channel", 0}}});
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start();
    run.completed = waitFor(completed, run);
    collectPage(page, run);
}

// Every device has the same model, so the page has one firmware row, and the whole fleet is
// upgraded from row 0.
void TestFaultMatrix::runFirmware(Run& run)
{
    resetFleet();
    CMainDeviceChain chain;
    fillMainList(chain);
    CFirmwarePageCtrl page;
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    // A second row would mean the devices were grouped by something other than the shared model,
    // and row 0 would no longer cover them all.
    QCOMPARE(page.PageModel()->rowCount(), 1);
    // The file name and the first line both name the model and version. 64 KiB of padding makes
    // the upload take more than one small write.
    const QString file =
        write(kModel + "-QXOR-0205a.pkg", "ARDMERE-FIRMWARE model=" + kModel.toUtf8() +
                                              " version=0205a\n" + QByteArray(64 * 1024, 'z'));
    page.setFirmwarePath(0, QUrl::fromLocalFile(file));
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start(0);
    run.completed = waitFor(completed, run);
    collectPage(page, run);
}

// Uploads one 4096-byte package to every device. Statuses are read under key "1" rather than the
// page's status key.
void TestFaultMatrix::runPackage(Run& run)
{
    resetFleet();
    CMainDeviceChain chain;
    fillMainList(chain);
    CZapkPackagePageCtrl page;
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    // addFilePath returns 0 when it accepts the file.
    QCOMPARE(page.addFilePath(QUrl::fromLocalFile(write("VCA_2.3.1.zapk", QByteArray(4096, 'p')))),
             0);
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start(0);
    run.completed = waitFor(completed, run);
    // Unlike collectPage, this loop reads the status stored under key "1".
    for (int row = 0; row < page.StatusLayer()->rowCount(); ++row) {
        const QModelIndex index = page.StatusLayer()->index(row, 0);
        run.outcome.insert(nameAt(index.data(CDeviceInfo::ipRole).toString()),
                           statusName(CSetDevicesCtrl::StatusOf(index, "1")));
    }
}

// Shows every device, then gives each one a licence file whose name and content carry its MAC
// digits.
void TestFaultMatrix::runLicence(Run& run)
{
    resetFleet();
    CMainDeviceChain chain;
    fillMainList(chain);
    CZapkLicensePageCtrl page;
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    page.setDisplayAllDevices();
    QVariantList files;
    for (const Device& d : qAsConst(m_devices)) {
        // Dashes are removed from the MAC, so "00-11-22-33-44-55" becomes the file name
        // "001122334455.lic".
        const QString digits = QString(d.mac).remove('-');
        files.append(QUrl::fromLocalFile(
            write(digits + ".lic", "<License><MAC>" + digits.toUtf8() + "</MAC></License>")));
    }
    // addFilePaths returns 0 when it accepts every file.
    QCOMPARE(page.addFilePaths(files), 0);
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start(0);
    run.completed = waitFor(completed, run);
    for (int row = 0; row < page.StatusLayer()->rowCount(); ++row) {
        const QModelIndex index = page.StatusLayer()->index(row, 0);
        run.outcome.insert(nameAt(index.data(CDeviceInfo::ipRole).toString()),
                           statusName(CSetDevicesCtrl::StatusOf(index, "1")));
    }
}

// Every device starts as Missing, and each row in the operation model then marks its device
// Listed, so the outcome shows only whether the search found a device.
void TestFaultMatrix::runModuleDiscovery(Run& run)
{
    resetFleet();
    CMainDeviceChain chain;
    fillMainList(chain);
    CZAPKPageCtrl page;
    page.SetMainDeviceList(chain.sortFilterModel());
    // The search starts when the page is entered, so the spy must exist before enterPage.
    QSignalSpy searchEnd(&page, &CZAPKPageCtrl::searchEnd);
    page.enterPage();
    run.completed = waitFor(searchEnd, run);
    for (const Device& d : qAsConst(m_devices))
        run.outcome.insert(d.name, QStringLiteral("Missing"));
    // A device with several module rows is simply marked Listed more than once.
    QAbstractItemModel* top = page.OperationModel();
    for (int row = 0; row < top->rowCount(); ++row) {
        const QString name = nameAt(top->index(row, 0).data(CDeviceInfo::ipRole).toString());
        run.outcome.insert(name, QStringLiteral("Listed"));
    }
}

void TestFaultMatrix::runModuleOperation(Run& run, const QString& operation)
{
    // The modules are found while every device is well; the faults start afterwards, as when a
    // device breaks between opening the page and acting on it.
    resetFleet(false, false);
    CMainDeviceChain chain;
    fillMainList(chain);
    CZAPKPageCtrl page;
    page.SetMainDeviceList(chain.sortFilterModel());
    QSignalSpy searchEnd(&page, &CZAPKPageCtrl::searchEnd);
    page.enterPage();
    // The module search must end with every device healthy. Otherwise the faulty devices would
    // have no rows to act on.
    QVERIFY(searchEnd.wait(kOperationBoundMs));
    // The second reset turns every fault on while the page keeps the rows it has already found.
    resetFleet();

    // The signature query and the operations whose names start with "module trend" work on the
    // module at index 1. Every other operation works on VCA.
    const bool trend = operation.startsWith("module trend") || operation == "module signature";
    const QString module = trend ? CZAPKDevicesCtrl::kTrendMicro : QStringLiteral("VCA");
    // Selects the chosen module's button row and then every device listed under it.
    page.itemClicked(page.ButtonModel()->RowOf(module));
    page.PageModelCtrl()->selectAll();
    page.setup();
    // Every device must have its own row for the chosen module before the operation starts.
    QCOMPARE(page.PageModel()->rowCount(), m_devices.size());

    QSignalSpy completed(&page, &CPageCtrl::completed);
    // The trend mode change reports through setModeResult instead of completed, so end is
    // redirected to that spy for that one operation.
    QSignalSpy mode(&page, &CZAPKPageCtrl::setModeResult);
    QSignalSpy* end = &completed;
    if (operation == "module start") {
        page.turnOnOff(true);
    } else if (operation == "module stop") {
        page.turnOnOff(false);
    } else if (operation == "module uninstall") {
        page.remove();
    } else if (operation == "module signature") {
        page.getSignature(true);
    } else if (operation == "module trend mode") {
        page.setAutoUpdate(true);
        end = &mode;
    } else if (operation == "module trend upload") {
        page.uploadTrendMicroConfig(
            QUrl::fromLocalFile(write("sig_1.2.4.bin", "signature")).toString());
    } else if (operation == "module config upload") {
        page.uploadStereoConfig(QUrl::fromLocalFile(write("vca.conf", "config")).toString(), "VCA");
    } else if (operation == "module trend export") {
        // The export folder must exist before it is chosen. It is created inside the temporary
        // files directory.
        QDir(m_files.path()).mkpath("trend-export");
        page.exportClicked();
        page.setZAPKExportDir(QUrl::fromLocalFile(m_files.filePath("trend-export")));
        page.exportTrendMicroLog();
    }
    // The key is read after the operation starts, because the row statuses are stored under it.
    const QString key = page.statusKey();
    QAbstractItemModel* top = page.OperationModel();
    if (operation == "module signature") {
        // The query has no completion of its own and marks no row before it answers: it is
        // over when every row of the module has its answer.
        auto unanswered = [&] {
            for (int row = 0; row < top->rowCount(); ++row) {
                const QModelIndex index = top->index(row, 0);
                if (index.data(CDeviceInfo::zapkNameRole).toString() == module &&
                    CSetDevicesCtrl::StatusOf(index, key) == Status::Empty)
                    return true;
            }
            return false;
        };
        QElapsedTimer clock;
        clock.start();
        // Polls every 50 ms for up to kOperationBoundMs. Any row still Empty at the end leaves
        // completed false.
        while (unanswered() && clock.elapsed() < kOperationBoundMs)
            QTest::qWait(50);
        run.completed = !unanswered();
        run.note += QStringLiteral(" answered after %1 ms;").arg(clock.elapsed());
    } else {
        run.completed = waitFor(*end, run);
    }
    // An uninstall takes the rows of the devices that removed the module off the page.
    if (operation == "module uninstall") {
        for (const Device& d : qAsConst(m_devices))
            run.outcome.insert(d.name, QStringLiteral("Removed"));
    }
    // Rows of the other module are skipped. A device whose row is gone after an uninstall keeps
    // the Removed set above.
    for (int row = 0; row < top->rowCount(); ++row) {
        const QModelIndex index = top->index(row, 0);
        if (index.data(CDeviceInfo::zapkNameRole).toString() != module)
            continue;
        run.outcome.insert(nameAt(index.data(CDeviceInfo::ipRole).toString()),
                           statusName(CSetDevicesCtrl::StatusOf(index, key)));
    }
}

// Operation names must match the table's strings exactly. Any name not listed here goes to
// runModuleOperation, where an unknown name starts nothing and waits out the full bound.
void TestFaultMatrix::runOperation(const QString& operation, Run& run)
{
    if (operation == "authorize")
        runAuthorize(run, false);
    else if (operation == "authorize first password")
        runAuthorize(run, true);
    else if (operation == "add by address")
        runAdd(run);
    else if (operation == "import")
        runImport(run);
    else if (operation == "reboot")
        runSimplePage<CRebootPageCtrl>(run, [](CRebootPageCtrl& page) { page.start(); });
    else if (operation == "restore")
        runSimplePage<CRestorePageCtrl>(run, [](CRestorePageCtrl& page) { page.start(); });
    else if (operation == "cgi command")
        runSimplePage<CCgiGetPageCtrl>(run, [](CCgiGetPageCtrl& page) {
            page.setCgiCmd("/cgi-bin/admin/getparam.cgi?system_hostname");
            page.setToFile(true);
            page.start();
        });
    else if (operation == "ip dhcp")
        runAssign(run, "dhcp");
    else if (operation == "ip range")
        runAssign(run, "range");
    else if (operation == "ip fixed")
        runAssign(run, "fixed");
    else if (operation == "device-list export")
        runSimplePage<CExportDevicesPageCtrl>(run, [this](CExportDevicesPageCtrl& page) {
            page.start(QUrl::fromLocalFile(m_files.filePath("devices.csv")));
        });
    else if (operation == "debug export")
        runSimplePage<CExportDebugPageCtrl>(run, [this](CExportDebugPageCtrl& page) {
            QDir(m_files.path()).mkpath("debug");
            page.setExportRootDirToUrl(QUrl::fromLocalFile(m_files.filePath("debug")));
            page.start();
        });
    else if (operation == "batch setup")
        runBatchSetup(run);
    else if (operation == "firmware")
        runFirmware(run);
    else if (operation == "package")
        runPackage(run);
    else if (operation == "licence")
        runLicence(run);
    else if (operation == "module discovery")
        runModuleDiscovery(run);
    else
        runModuleOperation(run, operation);
}

// Returns the cached run of an operation, running it only on the first request.
TestFaultMatrix::Run& TestFaultMatrix::runOf(const QString& operation)
{
    // operator[] inserts an empty Run for a new name, so the run is stored in place and later rows
    // see what it filled.
    Run& run = m_runs[operation];
    // done is set before the run, so even if a QVERIFY aborts the run partway through, later rows
    // reuse what was recorded and never run it again.
    if (!run.done) {
        run.done = true;
        QElapsedTimer clock;
        clock.start();
        runOperation(operation, run);
        QStringList lines;
        // Every device is listed in fleet order, and "(no row)" marks one the operation left
        // without a row.
        for (const QString& name : deviceNames())
            lines.append(name + "=" + run.outcome.value(name, "(no row)"));
        // VmHWM is the process's peak so far, so the value printed after each operation can only
        // grow.
        qInfo().noquote() << operation << "took" << clock.elapsed() << "ms, peak resident"
                          << (procStatusBytes("VmHWM:") >> 20) << "MB:" << lines.join(", ");
    }
    return run;
}

// Builds one row per device and operation from the table. Each row's name is "operation / device",
// for example "reboot / slow".
void TestFaultMatrix::matrix_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("expected");

    // One line per operation: the healthy devices' outcome, then each faulty device's; a device
    // without an entry is left out of that operation. docs/fault-matrix.md explains the
    // entries.
    struct Line
    {
        // Must match a name that runOperation dispatches.
        const char* operation;
        const char* healthy;
        QList<QPair<QString, QString>> faults; // fault, expected outcome
    };
    // clang-format off
    const QList<Line> table{
        {"authorize", "MainPage_AuthorizeSuccess", {
            {"offline", "MainPage_AuthorizeServerNotFound"},
            {"silent", "MainPage_AuthorizeTimeout"}, {"slow", "MainPage_AuthorizeTimeout"},
            {"status", "MainPage_AuthorizeServerNotFound"},
            {"redirect-once", "MainPage_AuthorizeSuccess"},
            {"redirect-loop", "MainPage_AuthorizeServerNotFound"},
            {"reset", "MainPage_AuthorizeServerNotFound"},
            {"garbage", "MainPage_AuthorizeServerNotFound"},
            {"truncated", "MainPage_AuthorizeServerNotFound"},
            {"endless", "MainPage_AuthorizeServerNotFound"},
            {"auth-reject", "MainPage_AuthorizeAuthFail"},
            {"refuse-uploads", "MainPage_AuthorizeSuccess"}}},
        {"authorize first password", "MainPage_AuthorizeSuccess", {
            {"offline", "MainPage_AuthorizeServerNotFound"},
            {"silent", "MainPage_AuthorizeTimeout"}, {"slow", "MainPage_AuthorizeTimeout"},
            {"status", "MainPage_AuthorizeServerNotFound"},
            {"redirect-once", "MainPage_AuthorizeSuccess"},
            {"redirect-loop", "MainPage_AuthorizeServerNotFound"},
            {"reset", "MainPage_AuthorizeServerNotFound"},
            {"garbage", "MainPage_AuthorizeServerNotFound"},
            {"truncated", "MainPage_AuthorizeServerNotFound"},
            {"endless", "MainPage_AuthorizeServerNotFound"},
            {"auth-reject", "MainPage_AuthorizeAuthFail"},
            {"refuse-uploads", "MainPage_AuthorizeSuccess"}}},
        {"add by address", "Added", {
            {"offline", "UnknownFail"}, {"silent", "Timeout"}, {"slow", "Timeout"},
            {"status", "UnknownFail"}, {"redirect-once", "Added"},
            {"redirect-loop", "UnknownFail"}, {"reset", "UnknownFail"}, {"garbage", "UnknownFail"},
            {"truncated", "UnknownFail"}, {"endless", "UnknownFail"}, {"auth-reject", "Added"},
            {"refuse-uploads", "Added"}}},
        {"import", "Identified", {
            {"offline", "RequestFailed"}, {"silent", "NoAnswer"}, {"slow", "NoAnswer"},
            {"status", "RequestFailed"}, {"redirect-once", "Identified"},
            {"redirect-loop", "RequestFailed"}, {"reset", "RequestFailed"},
            {"garbage", "RequestFailed"}, {"truncated", "RequestFailed"},
            {"endless", "RequestFailed"}, {"auth-reject", "AddedWithoutIdentity"},
            {"refuse-uploads", "Identified"}}},
        {"reboot", "RebootPage_Success", {
            {"offline", "RebootPage_UnknownFail"}, {"silent", "RebootPage_Timeout"},
            {"slow", "RebootPage_Timeout"}, {"status", "RebootPage_UnknownFail"},
            {"redirect-once", "RebootPage_Success"}, {"redirect-loop", "RebootPage_UnknownFail"},
            {"reset", "RebootPage_UnknownFail"}, {"garbage", "RebootPage_UnknownFail"},
            {"truncated", "RebootPage_UnknownFail"}, {"endless", "RebootPage_UnknownFail"},
            {"auth-reject", "RebootPage_AuthFail"}, {"refuse-uploads", "RebootPage_Success"}}},
        {"restore", "RestorePage_Success", {
            {"offline", "RestorePage_UnknownFail"}, {"silent", "RestorePage_Timeout"},
            {"slow", "RestorePage_Timeout"}, {"status", "RestorePage_UnknownFail"},
            {"redirect-once", "RestorePage_Success"}, {"redirect-loop", "RestorePage_UnknownFail"},
            {"reset", "RestorePage_UnknownFail"}, {"garbage", "RestorePage_UnknownFail"},
            {"truncated", "RestorePage_UnknownFail"}, {"endless", "RestorePage_UnknownFail"},
            {"auth-reject", "RestorePage_AuthFail"}, {"refuse-uploads", "RestorePage_Success"}}},
        {"cgi command", "CgiGetPage_Success", {
            {"offline", "CgiGetPage_UnknownFail"}, {"silent", "CgiGetPage_Timeout"},
            {"slow", "CgiGetPage_Timeout"}, {"status", "CgiGetPage_UnknownFail"},
            {"redirect-once", "CgiGetPage_Success"}, {"redirect-loop", "CgiGetPage_UnknownFail"},
            {"reset", "CgiGetPage_UnknownFail"}, {"garbage", "CgiGetPage_UnknownFail"},
            {"truncated", "CgiGetPage_UnknownFail"}, {"endless", "CgiGetPage_UnknownFail"},
            {"auth-reject", "CgiGetPage_AuthFail"}, {"refuse-uploads", "CgiGetPage_Success"}}},
        {"device-list export", "ExportDevicesPage_Success", {
            {"offline", "ExportDevicesPage_UnknownFail"}, {"silent", "ExportDevicesPage_Timeout"},
            {"slow", "ExportDevicesPage_Timeout"}, {"status", "ExportDevicesPage_UnknownFail"},
            {"redirect-once", "ExportDevicesPage_Success"},
            {"redirect-loop", "ExportDevicesPage_UnknownFail"},
            {"reset", "ExportDevicesPage_UnknownFail"},
            {"garbage", "ExportDevicesPage_UnknownFail"},
            {"truncated", "ExportDevicesPage_UnknownFail"},
            {"endless", "ExportDevicesPage_UnknownFail"},
            {"auth-reject", "ExportDevicesPage_AuthFail"},
            {"refuse-uploads", "ExportDevicesPage_Success"}}},
        {"debug export", "ExportDebugPage_Success", {
            {"offline", "ExportDebugPage_UnknownFail"}, {"silent", "ExportDebugPage_Timeout"},
            {"slow", "ExportDebugPage_Timeout"}, {"status", "ExportDebugPage_UnknownFail"},
            {"redirect-once", "ExportDebugPage_Success"},
            {"redirect-loop", "ExportDebugPage_UnknownFail"},
            {"reset", "ExportDebugPage_UnknownFail"}, {"garbage", "ExportDebugPage_WriteFailed"},
            {"truncated", "ExportDebugPage_UnknownFail"},
            {"endless", "ExportDebugPage_UnknownFail"},
            {"auth-reject", "ExportDebugPage_AuthFail"},
            {"refuse-uploads", "ExportDebugPage_Success"}}},
        {"batch setup", "BatchSetupPage_SetupSuccess", {
            {"offline", "BatchSetupPage_SetupNetworkError"},
            {"silent", "BatchSetupPage_SetupTimeout"}, {"slow", "BatchSetupPage_SetupTimeout"},
            {"status", "BatchSetupPage_SetupNetworkError"},
            {"redirect-once", "BatchSetupPage_SetupSuccess"},
            {"redirect-loop", "BatchSetupPage_SetupNetworkError"},
            {"reset", "BatchSetupPage_SetupNetworkError"},
            {"garbage", "BatchSetupPage_SetupNetworkError"},
            {"truncated", "BatchSetupPage_SetupNetworkError"},
            {"endless", "BatchSetupPage_SetupNetworkError"},
            {"auth-reject", "BatchSetupPage_SetupAuthFail"},
            {"refuse-uploads", "BatchSetupPage_SetupSuccess"}}},
        {"firmware", "FirmwarePage_Success", {
            {"offline", "FirmwarePage_Fail"}, {"silent", "FirmwarePage_Timeout"},
            {"slow", "FirmwarePage_Timeout"}, {"status", "FirmwarePage_Fail"},
            {"redirect-once", "FirmwarePage_Success"}, {"redirect-loop", "FirmwarePage_Fail"},
            {"reset", "FirmwarePage_Fail"}, {"garbage", "FirmwarePage_Timeout"},
            {"truncated", "FirmwarePage_Fail"}, {"endless", "FirmwarePage_Fail"},
            {"auth-reject", "FirmwarePage_AuthFail"}, {"refuse-uploads", "FirmwarePage_Fail"}}},
        {"package", "ZapkPackagePage_Success", {
            {"offline", "ZapkPackagePage_NetworkError"}, {"silent", "ZapkPackagePage_Timeout"},
            {"slow", "ZapkPackagePage_Timeout"}, {"status", "ZapkPackagePage_NetworkError"},
            {"redirect-once", "ZapkPackagePage_Success"},
            {"redirect-loop", "ZapkPackagePage_NetworkError"},
            {"reset", "ZapkPackagePage_NetworkError"}, {"garbage", "ZapkPackagePage_Success"},
            {"truncated", "ZapkPackagePage_NetworkError"},
            {"endless", "ZapkPackagePage_NetworkError"},
            {"auth-reject", "ZapkPackagePage_AuthFail"}, {"refuse-uploads", "ZapkPackagePage_Fail"}}},
        {"licence", "ZapkLicensePage_Success", {
            {"offline", "ZapkLicensePage_NetworkError"}, {"silent", "ZapkLicensePage_Timeout"},
            {"slow", "ZapkLicensePage_Timeout"}, {"status", "ZapkLicensePage_NetworkError"},
            {"redirect-once", "ZapkLicensePage_Success"},
            {"redirect-loop", "ZapkLicensePage_NetworkError"},
            {"reset", "ZapkLicensePage_NetworkError"}, {"garbage", "ZapkLicensePage_Success"},
            {"truncated", "ZapkLicensePage_NetworkError"},
            {"endless", "ZapkLicensePage_NetworkError"},
            {"auth-reject", "ZapkLicensePage_AuthFail"}, {"refuse-uploads", "ZapkLicensePage_Fail"}}},
        {"module discovery", "Listed", {
            {"offline", "Missing"}, {"silent", "Missing"}, {"slow", "Missing"},
            {"status", "Missing"}, {"redirect-once", "Missing"}, {"redirect-loop", "Missing"},
            {"reset", "Missing"}, {"garbage", "Missing"}, {"truncated", "Missing"},
            {"endless", "Missing"}, {"auth-reject", "Missing"}, {"refuse-uploads", "Listed"}}},
        {"module start", "ZAPKPage_Success", {
            {"offline", "ZAPKPage_UnknownFail"}, {"silent", "ZAPKPage_Timeout"},
            {"slow", "ZAPKPage_Timeout"}, {"status", "ZAPKPage_UnknownFail"},
            {"redirect-once", "ZAPKPage_Success"}, {"redirect-loop", "ZAPKPage_UnknownFail"},
            {"reset", "ZAPKPage_UnknownFail"}, {"garbage", "ZAPKPage_UnknownFail"},
            {"truncated", "ZAPKPage_UnknownFail"}, {"endless", "ZAPKPage_UnknownFail"},
            {"auth-reject", "ZAPKPage_AuthFail"}, {"refuse-uploads", "ZAPKPage_Success"}}},
        {"module stop", "ZAPKPage_Success", {
            {"offline", "ZAPKPage_UnknownFail"}, {"silent", "ZAPKPage_Timeout"},
            {"slow", "ZAPKPage_Timeout"}, {"status", "ZAPKPage_UnknownFail"},
            {"redirect-once", "ZAPKPage_Success"}, {"redirect-loop", "ZAPKPage_UnknownFail"},
            {"reset", "ZAPKPage_UnknownFail"}, {"garbage", "ZAPKPage_UnknownFail"},
            {"truncated", "ZAPKPage_UnknownFail"}, {"endless", "ZAPKPage_UnknownFail"},
            {"auth-reject", "ZAPKPage_AuthFail"}, {"refuse-uploads", "ZAPKPage_Success"}}},
        {"module signature", "ZAPKPage_Success", {
            {"offline", "ZAPKPage_UnknownFail"}, {"silent", "ZAPKPage_Timeout"},
            {"slow", "ZAPKPage_Timeout"}, {"status", "ZAPKPage_UnknownFail"},
            {"redirect-once", "ZAPKPage_Success"}, {"redirect-loop", "ZAPKPage_UnknownFail"},
            {"reset", "ZAPKPage_UnknownFail"}, {"garbage", "ZAPKPage_Success"},
            {"truncated", "ZAPKPage_UnknownFail"}, {"endless", "ZAPKPage_UnknownFail"},
            {"auth-reject", "ZAPKPage_AuthFail"}, {"refuse-uploads", "ZAPKPage_Success"}}},
        {"module trend mode", "ZAPKPage_Success", {
            {"offline", "ZAPKPage_UnknownFail"}, {"silent", "ZAPKPage_Timeout"},
            {"slow", "ZAPKPage_Timeout"}, {"status", "ZAPKPage_UnknownFail"},
            {"redirect-once", "ZAPKPage_Success"}, {"redirect-loop", "ZAPKPage_UnknownFail"},
            {"reset", "ZAPKPage_UnknownFail"}, {"garbage", "ZAPKPage_UnknownFail"},
            {"truncated", "ZAPKPage_UnknownFail"}, {"endless", "ZAPKPage_UnknownFail"},
            {"auth-reject", "ZAPKPage_AuthFail"}, {"refuse-uploads", "ZAPKPage_Success"}}},
        {"module trend upload", "ZAPKPage_Success", {
            {"offline", "ZAPKPage_UnknownFail"}, {"silent", "ZAPKPage_Timeout"},
            {"slow", "ZAPKPage_Timeout"}, {"status", "ZAPKPage_UnknownFail"},
            {"redirect-once", "ZAPKPage_Success"}, {"redirect-loop", "ZAPKPage_UnknownFail"},
            {"reset", "ZAPKPage_UnknownFail"}, {"garbage", "ZAPKPage_Success"},
            {"truncated", "ZAPKPage_UnknownFail"}, {"endless", "ZAPKPage_UnknownFail"},
            {"auth-reject", "ZAPKPage_AuthFail"}, {"refuse-uploads", "ZAPKPage_UnknownFail"}}},
        {"module config upload", "ZAPKPage_Success", {
            {"offline", "ZAPKPage_UnknownFail"}, {"silent", "ZAPKPage_Timeout"},
            {"slow", "ZAPKPage_Timeout"}, {"status", "ZAPKPage_UnknownFail"},
            {"redirect-once", "ZAPKPage_Success"}, {"redirect-loop", "ZAPKPage_UnknownFail"},
            {"reset", "ZAPKPage_UnknownFail"}, {"garbage", "ZAPKPage_Success"},
            {"truncated", "ZAPKPage_UnknownFail"}, {"endless", "ZAPKPage_UnknownFail"},
            {"auth-reject", "ZAPKPage_AuthFail"}, {"refuse-uploads", "ZAPKPage_UnknownFail"}}},
        {"module trend export", "ZAPKPage_Success", {
            {"offline", "ZAPKPage_UnknownFail"}, {"silent", "ZAPKPage_Timeout"},
            {"slow", "ZAPKPage_Timeout"}, {"status", "ZAPKPage_UnknownFail"},
            {"redirect-once", "ZAPKPage_Success"}, {"redirect-loop", "ZAPKPage_UnknownFail"},
            {"reset", "ZAPKPage_UnknownFail"}, {"garbage", "ZAPKPage_UnknownFail"},
            {"truncated", "ZAPKPage_UnknownFail"}, {"endless", "ZAPKPage_UnknownFail"},
            {"auth-reject", "ZAPKPage_AuthFail"}, {"refuse-uploads", "ZAPKPage_Success"}}},
        {"module uninstall", "Removed", {
            {"offline", "ZAPKPage_UnknownFail"}, {"silent", "ZAPKPage_Timeout"},
            {"slow", "ZAPKPage_Timeout"}, {"status", "ZAPKPage_UnknownFail"},
            {"redirect-once", "Removed"}, {"redirect-loop", "ZAPKPage_UnknownFail"},
            {"reset", "ZAPKPage_UnknownFail"}, {"garbage", "Removed"},
            {"truncated", "ZAPKPage_UnknownFail"}, {"endless", "ZAPKPage_UnknownFail"},
            {"auth-reject", "ZAPKPage_AuthFail"}, {"refuse-uploads", "Removed"}}},
        {"ip dhcp", "AssignIpPage_Success", {
            {"offline", "AssignIpPage_ConnFail"}, {"silent", "AssignIpPage_Timeout"},
            {"slow", "AssignIpPage_Timeout"}, {"status", "AssignIpPage_ConnFail"},
            {"redirect-once", "AssignIpPage_Success"}, {"redirect-loop", "AssignIpPage_ConnFail"},
            {"reset", "AssignIpPage_ConnFail"}, {"garbage", "AssignIpPage_ConnFail"},
            {"truncated", "AssignIpPage_ConnFail"}, {"endless", "AssignIpPage_ConnFail"},
            {"auth-reject", "AssignIpPage_AuthFail"}, {"refuse-uploads", "AssignIpPage_Success"}}},
        {"ip range", "AssignIpPage_Success", {
            {"offline", "AssignIpPage_ConnFail"}, {"silent", "AssignIpPage_Timeout"},
            {"slow", "AssignIpPage_Timeout"}, {"status", "AssignIpPage_ConnFail"},
            {"redirect-once", "AssignIpPage_Success"}, {"redirect-loop", "AssignIpPage_ConnFail"},
            {"reset", "AssignIpPage_ConnFail"}, {"garbage", "AssignIpPage_ConnFail"},
            {"truncated", "AssignIpPage_ConnFail"}, {"endless", "AssignIpPage_ConnFail"},
            {"auth-reject", "AssignIpPage_AuthFail"}, {"refuse-uploads", "AssignIpPage_Success"}}},
        {"ip fixed", "AssignIpPage_Success", {
            {"offline", "AssignIpPage_ConnFail"}, {"silent", "AssignIpPage_Timeout"},
            {"slow", "AssignIpPage_Timeout"}, {"status", "AssignIpPage_ConnFail"},
            {"redirect-loop", "AssignIpPage_ConnFail"}, {"reset", "AssignIpPage_ConnFail"},
            {"garbage", "AssignIpPage_ConnFail"}, {"truncated", "AssignIpPage_ConnFail"},
            {"endless", "AssignIpPage_ConnFail"}, {"auth-reject", "AssignIpPage_AuthFail"}}},
    };
    // clang-format on
    for (const Line& line : table) {
        // Fault rows come first, then healthy rows. A fault with no entry in a line gets no row.
        for (const auto& [fault, expected] : line.faults)
            QTest::addRow("%s / %s", line.operation, qPrintable(fault))
                << QString(line.operation) << fault << expected;
        for (const QString& healthy : kHealthy) {
            // In the fixed-address run, healthy-2 is left out, so only healthy-1 gets a row. That
            // operation has 10 fault rows and 1 healthy row.
            if (QLatin1String(line.operation) == QLatin1String("ip fixed") &&
                kFixedLeftOut.contains(healthy))
                continue;
            QTest::addRow("%s / %s", line.operation, qPrintable(healthy))
                << QString(line.operation) << healthy << QString(line.healthy);
        }
    }
}

// The first row of an operation runs it. Every later row of that operation only looks up its own
// device.
void TestFaultMatrix::matrix()
{
    QFETCH(QString, operation);
    QFETCH(QString, device);
    QFETCH(QString, expected);
    const Run& run = runOf(operation);
    // The end is checked before the outcome, so an operation that never ended fails every one of
    // its rows with its timings.
    QVERIFY2(run.completed, qPrintable(operation + ": no end reported;" + run.note));
    // "(no row)" matches the word runOf prints, so a failure message agrees with the log.
    const QString got = run.outcome.value(device, QStringLiteral("(no row)"));
    QVERIFY2(
        got == expected,
        qPrintable(
            QStringLiteral("%1 / %2: got %3, expected %4").arg(operation, device, got, expected)));
}

// Runs after every matrix row, so the peak includes every operation, each with the endless device
// among its targets.
void TestFaultMatrix::memoryStaysBounded()
{
    // Every operation has run by now, each with the endless device among its targets.
    const qint64 peak = procStatusBytes("VmHWM:");
    // A result of -1 or 0 would mean the size could not be read, and the comparison below would
    // prove nothing.
    QVERIFY(peak > 0);
    qInfo().noquote() << "peak resident" << (peak >> 20) << "MB, grown by"
                      << ((peak - m_residentBefore) >> 20) << "MB";
    // The growth is the peak minus the baseline. For example, 150 MB before and a 450 MB peak is
    // 300 MB of growth, which is inside the 400 MB bound of a normal build.
    QVERIFY2(peak - m_residentBefore < kMemoryGrowthBytes,
             qPrintable(QStringLiteral("resident %1 MB before, peak %2 MB")
                            .arg(m_residentBefore >> 20)
                            .arg(peak >> 20)));
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
