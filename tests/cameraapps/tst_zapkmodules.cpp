// The application page against the device simulator: module discovery and its grouping, start,
// stop and uninstall changing the devices, the Trend Micro signature, mode and upload, the
// configuration uploads, exports into folders on disk, and discovery over a large fleet with a
// bounded number of threads.

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSortFilterModel.h"
#include "CFileSizeLimit.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CRunJournal.h"
#include "CSetDevicesCtrl.h"
#include "CZAPKDevicesCtrl.h"
#include "CZAPKLeftModel.h"
#include "CZAPKPageCtrl.h"
#include "CZAPKPageModel.h"
#include "CameraAppsFixture.h"
#include "FileContents.h"
#include "Worker.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

namespace {

// Devices 0-4 carry the simulator's fixed mix: VCA; Trend Micro; nothing; Rureru Revevaz (off)
// and VCA at index 2; ANPR 3.2.6.5. Device 5 is offline.
const int kDevices = 6;

// Returns the process's current thread count, read from the "Threads:" line of /proc/self/status.
// mid(8) skips the eight characters of that label. Gives -1 when the file cannot be opened or has
// no such line.
int threadCount()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    }
    return -1;
}

} // namespace

// Test class for the applications page. It shares one fleet of six simulated devices and one
// temporary folder across all cases. Cases that change a device's modules put them back at their
// end, because later cases rely on the fixed mix.
class TestZapkModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void parsesModuleReplies_data();
    void parsesModuleReplies();
    void discoveryGroupsModules();
    void startStopAndUninstallChangeTheDevices();
    void trendMicroSignatureModeAndUpload();
    void configurationUpload_data();
    void configurationUpload();
    void exportWritesTheDevicesFiles_data();
    void exportWritesTheDevicesFiles();
    void exportToAPlaceThatCannotTakeIt_data();
    void exportToAPlaceThatCannotTakeIt();
    void trendMicroLogExport();
    void discoveryOfAFleetUsesBoundedThreads();

private:
    // Enters the page over the given devices and waits for discovery.
    bool enter(CMainDeviceChain& chain, CZAPKPageCtrl& page, const QList<int>& devices,
               CameraAppsFixture* fleet = nullptr);
    // Shows module and selects all of its rows.
    void showAndSelect(CZAPKPageCtrl& page, const QString& module);
    int rowOf(CZAPKPageCtrl& page, const QString& ip, const QString& module) const;
    int codeAt(CZAPKPageCtrl& page, int row) const;
    QString moduleStatus(const QString& ip, const QString& module);

    CameraAppsFixture m_fleet;
    QTemporaryDir m_files;
};

void TestZapkModules::initTestCase()
{
    QVERIFY(m_files.isValid());
    QVERIFY2(m_fleet.start(QStringLiteral("127.0.171.1"), kDevices),
             qPrintable(m_fleet.sim().errorString()));
    // Device 5 stays offline for the whole run, since cleanup never touches it.
    QVERIFY(m_fleet.sim().setFault(m_fleet.ip(5), "offline"));
}

// Runs after every case. It resets the fault and the export file name override on devices 0 to 4
// only, so device 5 keeps its offline fault.
void TestZapkModules::cleanup()
{
    for (int i = 0; i < kDevices - 1; ++i) {
        m_fleet.sim().setFault(m_fleet.ip(i), "none");
        m_fleet.sim().setState(m_fleet.ip(i), {{"exportFileName", ""}});
    }
}

// Uses m_fleet unless another fleet is given. The spy exists before enterPage, so a searchEnd
// emitted during it still counts. Returns false if discovery does not end within 40 s.
bool TestZapkModules::enter(CMainDeviceChain& chain, CZAPKPageCtrl& page, const QList<int>& devices,
                            CameraAppsFixture* fleet)
{
    (fleet ? fleet : &m_fleet)->select(chain, devices);
    page.SetMainDeviceList(chain.sortFilterModel());
    QSignalSpy searchEnd(&page, &CZAPKPageCtrl::searchEnd);
    page.enterPage();
    return searchEnd.wait(40000);
}

// Picks the module through the left model's row for its name, selects every row of the page model,
// then calls setup so the operations that follow act on those rows.
void TestZapkModules::showAndSelect(CZAPKPageCtrl& page, const QString& module)
{
    page.itemClicked(page.ButtonModel()->RowOf(module));
    page.PageModelCtrl()->selectAll();
    page.setup();
}

// Linear search of the operation model for the row with this address and module name. Returns -1
// if there is none, for example after an uninstall.
int TestZapkModules::rowOf(CZAPKPageCtrl& page, const QString& ip, const QString& module) const
{
    QAbstractItemModel* top = page.OperationModel();
    for (int row = 0; row < top->rowCount(); ++row) {
        const QModelIndex index = top->index(row, 0);
        if (index.data(CDeviceInfo::ipRole).toString() == ip &&
            index.data(CDeviceInfo::zapkNameRole).toString() == module)
            return row;
    }
    return -1;
}

// Reads a row's status under the page's own status key, so the code is the one the latest
// operation wrote.
int TestZapkModules::codeAt(CZAPKPageCtrl& page, int row) const
{
    return CSetDevicesCtrl::StatusOf(page.OperationModel()->index(row, 0), page.statusKey());
}

// Looks the module up in the simulator's record by name. "absent" means no module of that name is
// left, which is what an uninstall is checked against.
QString TestZapkModules::moduleStatus(const QString& ip, const QString& module)
{
    for (const QJsonValue& value : m_fleet.sim().device(ip).value("modules").toArray()) {
        if (value.toObject().value("name").toString() == module)
            return value.toObject().value("status").toString();
    }
    return QStringLiteral("absent");
}

// Each expected record is five strings in a row: address, name, version, status and slot index. A
// body with two modules therefore gives ten strings.
void TestZapkModules::parsesModuleReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("records");

    // The count is 2 and the slots found are 3 and 7. Slot 12 comes after them and is not
    // returned. Slot 7 has no version, so its version field is empty.
    QTest::newRow("slots found by scanning, not by number")
        << QByteArray("zapk_module_number='2'\r\nzapk_module_i3_name='VCA'\r\n"
                      "zapk_module_i3_version='2.1'\r\nzapk_module_i3_status='on'\r\n"
                      "zapk_module_i7_name='ANPR'\r\nzapk_module_i7_status='off'\r\n"
                      "zapk_module_i12_name='Cloud'\r\n")
        << QStringList{"1.2.3.4", "VCA", "2.1", "on", "3", "1.2.3.4", "ANPR", "", "off", "7"};
    // In slot 0 the extended name replaces the name. Slot 1's extended name is empty, so its plain
    // name is used. Slot 2 has only a version and gives no record.
    QTest::newRow("extended name first, plain name otherwise, neither skipped")
        << QByteArray("zapk_module_number='3'\r\nzapk_module_i0_name='VCA'\r\n"
                      "zapk_module_i0_extendedname='Zovu Rorevazu ZAV'\r\n"
                      "zapk_module_i1_extendedname=''\r\nzapk_module_i1_name='ANPR'\r\n"
                      "zapk_module_i2_version='1.0'\r\n")
        << QStringList{"1.2.3.4", "Zovu Rorevazu ZAV", "", "", "0", "1.2.3.4", "ANPR", "", "", "1"};
    // "'V'C'A'" becomes "VCA" because every quote is dropped. "1.0=beta" is cut at the second '='
    // to "1.0". The repeated status line leaves "off".
    QTest::newRow("a second = cuts the value, quotes go, later lines win")
        << QByteArray("zapk_module_number='1'\r\nzapk_module_i0_name='V'C'A'\r\n"
                      "zapk_module_i0_version='1.0=beta'\r\nzapk_module_i0_status='on'\r\n"
                      "zapk_module_i0_status='off'\r\n")
        << QStringList{"1.2.3.4", "VCA", "1.0", "off", "0"};
    // A count of 0 gives no records even though a slot 0 name follows.
    QTest::newRow("no modules") << QByteArray("zapk_module_number='0'\r\nzapk_module_i0_name='VCA'")
                                << QStringList{};
    QTest::newRow("not a reply") << QByteArray("\x01\x02garbage") << QStringList{};
}

void TestZapkModules::parsesModuleReplies()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, records);
    QCOMPARE(Worker::ParseModules("1.2.3.4", body), records);
}

// Discovery over all six devices, including the offline one. The test checks the left model's
// names and device counts, the operation rows and their fields, and the per-module table with its
// filter.
void TestZapkModules::discoveryGroupsModules()
{
    CMainDeviceChain chain;
    CZAPKPageCtrl page;
    QVERIFY(enter(chain, page, {0, 1, 2, 3, 4, 5}));
    // The offline device still counts among the page's devices.
    QCOMPARE(page.numDevices(), 6);
    CZAPKLeftModel* left = page.ButtonModel();
    QStringList names;
    QList<int> counts;
    for (int row = 0; row < left->rowCount(); ++row) {
        names << left->NameAt(row);
        counts << left->index(row, 0).data(CZAPKLeftModel::devicecount).toInt();
    }
    // The offline device and the one without applications contribute nothing.
    QCOMPARE(names, (QStringList{"ANPR", "Rureru Revevaz", "Trend Micro IoT Security", "VCA"}));
    // VCA counts 2, for devices 0 and 3. Every other name counts 1, and the names are expected in
    // alphabetical order.
    QCOMPARE(counts, (QList<int>{1, 1, 1, 2}));
    // There is one operation row per device and module pair: 1 + 1 + 2 + 1 = 5.
    QCOMPARE(page.OperationModel()->rowCount(), 5);
    const int rureru = rowOf(page, m_fleet.ip(3), "Rureru Revevaz");
    QVERIFY(rureru >= 0);
    const QModelIndex index = page.OperationModel()->index(rureru, 0);
    QCOMPARE(index.data(CDeviceInfo::zapkStatusRole).toString(), QString("off"));
    QCOMPARE(index.data(CDeviceInfo::zapkVerRole).toString(), QString("1.0.8"));
    // A module keeps the slot index the device reported, here "0". Device 3's VCA below keeps "2",
    // not a renumbered 1.
    QCOMPARE(index.data(CDeviceInfo::zapkIdxRole).toString(), QString("0"));
    // "N/A" is expected for a module that reports no signature.
    QCOMPARE(index.data(CDeviceInfo::zapkSignatureRole).toString(), QString("N/A"));
    QCOMPARE(index.data(CDeviceInfo::macRole).toString(),
             chain.listModel()->index(3, 0).data(CDeviceInfo::macRole).toString());
    QCOMPARE(page.OperationModel()
                 ->index(rowOf(page, m_fleet.ip(3), "VCA"), 0)
                 .data(CDeviceInfo::zapkIdxRole)
                 .toString(),
             QString("2"));
    // The table shows one module at a time.
    page.itemClicked(left->RowOf("VCA"));
    QCOMPARE(page.currModule(), QString("VCA"));
    QCOMPARE(page.PageModel()->rowCount(), 2);
    // The filter words narrow the table to the rows for device 3's address.
    page.PageModel()->setFilterWords(m_fleet.ip(3));
    QCOMPARE(page.PageModel()->rowCount(), 1);
}

// Devices 0, 3 and 5 are selected. The offline device 5 has no VCA row, so every run acts on the
// two VCA devices. The order off, on, on with a fault, uninstall matters, and the final state is
// restored by hand.
void TestZapkModules::startStopAndUninstallChangeTheDevices()
{
    CMainDeviceChain chain;
    CZAPKPageCtrl page;
    QTemporaryDir journalDir;
    CRunJournal journal;
    QVERIFY(journal.open(journalDir.filePath("journal.sqlite")));
    page.SetJournal(&journal);
    QVERIFY(enter(chain, page, {0, 3, 5}));
    showAndSelect(page, "VCA");
    // onoff is true while every selected VCA row is on.
    QVERIFY(page.onoff());
    QSignalSpy completed(&page, &CPageCtrl::completed);

    page.turnOnOff(false);
    // turnOnOff sets Working at once; Finished follows only with completed.
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Working));
    QVERIFY(completed.wait(20000));
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Finished));
    QCOMPARE(page.errorCount(), 0);
    QVERIFY(!page.onoff());
    QCOMPARE(moduleStatus(m_fleet.ip(0), "VCA"), QString("off"));
    QCOMPARE(moduleStatus(m_fleet.ip(3), "VCA"), QString("off"));
    // The other module of that device was left alone.
    QCOMPARE(moduleStatus(m_fleet.ip(3), "Rureru Revevaz"), QString("off"));
    QCOMPARE(page.OperationModel()
                 ->index(rowOf(page, m_fleet.ip(0), "VCA"), 0)
                 .data(CDeviceInfo::zapkStatusRole)
                 .toString(),
             QString("off"));

    page.turnOnOff(true);
    QVERIFY(completed.wait(20000));
    QVERIFY(page.onoff());
    QCOMPARE(moduleStatus(m_fleet.ip(0), "VCA"), QString("on"));
    QCOMPARE(moduleStatus(m_fleet.ip(3), "VCA"), QString("on"));

    // One device refuses: it counts as failed and is not taken for "on".
    QVERIFY(m_fleet.sim().setFault(m_fleet.ip(3), "status", {{"status", 500}}));
    page.turnOnOff(true);
    QVERIFY(completed.wait(20000));
    QCOMPARE(page.errorCount(), 1);
    QVERIFY(page.onoff());
    QVERIFY(m_fleet.sim().setFault(m_fleet.ip(3), "none"));

    page.remove();
    QVERIFY(completed.wait(20000));
    QCOMPARE(page.errorCount(), 0);
    QCOMPARE(moduleStatus(m_fleet.ip(0), "VCA"), QString("absent"));
    QCOMPARE(moduleStatus(m_fleet.ip(3), "VCA"), QString("absent"));
    QCOMPARE(moduleStatus(m_fleet.ip(3), "Rureru Revevaz"), QString("off"));
    // Only device 3's other module is left. Device 0 had only VCA, and device 5 had nothing
    // discovered.
    QCOMPARE(page.OperationModel()->rowCount(), 1);
    // The VCA button goes away with its last device, leaving one button.
    QCOMPARE(page.ButtonModel()->RowOf("VCA"), -1);
    QCOMPARE(page.ButtonModel()->count(), 1);

    // Each operation is a run of its own in the journal, with the two devices that run VCA.
    const QVector<CJournalRun> runs = journal.runsBetween(
        QDateTime::currentDateTimeUtc().addSecs(-600), QDateTime::currentDateTimeUtc().addSecs(1));
    QStringList operations;
    for (const CJournalRun& run : runs)
        operations << run.operation;
    QCOMPARE(operations, (QStringList{"zapkOnOff", "zapkOnOff", "zapkOnOff", "zapkUninstall"}));
    for (const CJournalRun& run : runs)
        QCOMPARE(run.devices.size(), 2);
    // In the run where one device refused, that device ended at another code than the other.
    QMap<QString, int> codes;
    // runs.at(2) is the run with the faulted device. Its lines are keyed by the address after the
    // operation.
    for (const CJournalDevice& line : runs.at(2).devices)
        codes.insert(line.addressAfter, line.statusCode);
    QCOMPARE(codes.keys(), (QStringList{m_fleet.ip(0), m_fleet.ip(3)}));
    QVERIFY(codes.value(m_fleet.ip(0)) != codes.value(m_fleet.ip(3)));

    // Put the devices back the way the other cases expect them.
    m_fleet.sim().setState(
        m_fleet.ip(0),
        {{"modules", QJsonArray{QJsonObject{
                         {"index", 0}, {"name", "VCA"}, {"version", "2.1.0"}, {"status", "on"}}}}});
    m_fleet.sim().setState(
        m_fleet.ip(3),
        {{"modules",
          QJsonArray{QJsonObject{{"index", 0},
                                 {"name", "Rureru Revevaz"},
                                 {"version", "1.0.8"},
                                 {"status", "off"}},
                     QJsonObject{
                         {"index", 2}, {"name", "VCA"}, {"version", "2.1.0"}, {"status", "on"}}}}});
}

// Device 1 carries the kTrendMicro module. Its signature query, its update-mode switch and its
// signature upload are each checked against the simulator.
void TestZapkModules::trendMicroSignatureModeAndUpload()
{
    CMainDeviceChain chain;
    CZAPKPageCtrl page;
    QVERIFY(enter(chain, page, {0, 1}));
    showAndSelect(page, CZAPKDevicesCtrl::kTrendMicro);
    const int row = rowOf(page, m_fleet.ip(1), CZAPKDevicesCtrl::kTrendMicro);
    const QModelIndex index = page.OperationModel()->index(row, 0);

    // The signature arrives asynchronously, so the role is polled for up to 10 s.
    page.getSignature(true);
    QTRY_COMPARE_WITH_TIMEOUT(index.data(CDeviceInfo::zapkSignatureRole).toString(),
                              QString("1.0.0"), 10000);

    QSignalSpy mode(&page, &CZAPKPageCtrl::setModeResult);
    page.setAutoUpdate(true);
    QVERIFY(mode.wait(10000));
    // setModeResult's first argument reports whether the mode change succeeded.
    QCOMPARE(mode.last().at(0).toBool(), true);
    QCOMPARE(m_fleet.sim()
                 .device(m_fleet.ip(1))
                 .value("modules")
                 .toArray()
                 .at(0)
                 .toObject()
                 .value("updateMode"),
             QJsonValue("Auto"));
    // Anything but "ok" is a failure of the mode change.
    m_fleet.sim().setFault(m_fleet.ip(1), "garbage");
    page.setAutoUpdate(false);
    QVERIFY(mode.wait(10000));
    QCOMPARE(mode.last().at(0).toBool(), false);
    m_fleet.sim().setFault(m_fleet.ip(1), "none");

    const QString sig = m_files.filePath("sig_1.2.4.bin");
    {
        QFile file(sig);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("signature payload");
    }
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.uploadTrendMicroConfig(QUrl::fromLocalFile(sig).toString());
    QVERIFY(completed.wait(20000));
    QCOMPARE(page.errorCount(), 0);
    QCOMPARE(codeAt(page, row), int(CCorvaneTableStatus::ZAPKPage_Success));
    // The signature query after the upload shows what the device now runs.
    QCOMPARE(index.data(CDeviceInfo::zapkSignatureRole).toString(), QString("1.2.4"));
}

// Each row gives the module and device, an ANPR version to install (empty leaves the device as it
// is), the file content, the expected status code, and whether a POST should reach the device.
void TestZapkModules::configurationUpload_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("sent");

    QTest::newRow("VCA accepts") << "VCA" << 0 << "" << QByteArray("{\"zones\":3}")
                                 << int(CCorvaneTableStatus::ZAPKPage_Success) << true;
    // Answered with 200 and the failure text.
    QTest::newRow("VCA refuses an empty file")
        << "VCA" << 0 << "" << QByteArray() << int(CCorvaneTableStatus::ZAPKPage_UnknownFail)
        << true;
    QTest::newRow("counting refuses an empty file")
        << "Rureru Revevaz" << 3 << "" << QByteArray()
        << int(CCorvaneTableStatus::ZAPKPage_UnknownFail) << true;
    QTest::newRow("ANPR at 3.2.6.5") << "ANPR" << 4 << "3.2.6.5" << QByteArray("cfg")
                                     << int(CCorvaneTableStatus::ZAPKPage_Success) << true;
    QTest::newRow("ANPR at 3.10") << "ANPR" << 4 << "3.10" << QByteArray("cfg")
                                  << int(CCorvaneTableStatus::ZAPKPage_Success) << true;
    QTest::newRow("ANPR at 3.2.6.4 is too old")
        << "ANPR" << 4 << "3.2.6.4" << QByteArray("cfg")
        << int(CCorvaneTableStatus::ZAPKPage_UnsupportedVersion) << false;
}

void TestZapkModules::configurationUpload()
{
    QFETCH(QString, module);
    QFETCH(int, device);
    QFETCH(QString, version);
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(bool, sent);

    const QString ip = m_fleet.ip(device);
    if (!version.isEmpty())
        m_fleet.sim().setState(
            ip, {{"modules",
                  QJsonArray{QJsonObject{
                      {"index", 1}, {"name", "ANPR"}, {"version", version}, {"status", "on"}}}}});
    CMainDeviceChain chain;
    CZAPKPageCtrl page;
    QVERIFY(enter(chain, page, {device}));
    showAndSelect(page, module);
    const QString path = m_files.filePath(QString("config_%1.json").arg(QTest::currentDataTag()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Clearing first means the requests checked below belong to this upload alone.
    m_fleet.sim().clearReceived(ip);
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.uploadStereoConfig(QUrl::fromLocalFile(path).toString(), module);
    QVERIFY(completed.wait(20000));
    const int row = rowOf(page, ip, module);
    QCOMPARE(codeAt(page, row), code);
    // One failed row means exactly one error, and a success means none.
    QCOMPARE(page.errorCount(), code == int(CCorvaneTableStatus::ZAPKPage_Success) ? 0 : 1);
    bool posted = false;
    for (const QJsonValue& entry : m_fleet.sim().lastReceived(ip))
        posted = posted || entry.toObject().value("method").toString() == "POST";
    QCOMPARE(posted, sent);
    if (sent) {
        // Every module's file goes in the form part "uploadConfig"; ANPR names the file "blob"
        // and tells its real name in the metadata part.
        const QString script = module == "ANPR"  ? "/NEVRA/cgi-bin/nevrcgi.cgi"
                               : module == "VCA" ? "/VCA/cgi-bin/upload_file.cgi"
                                                 : "/Stereo-Counting/cgi-bin/upload_file.cgi";
        const QJsonObject file = m_fleet.received(ip, "POST", script)
                                     .last()
                                     .toObject()
                                     .value("parts")
                                     .toArray()
                                     .at(0)
                                     .toObject();
        QCOMPARE(file.value("name").toString(), QString("uploadConfig"));
        QCOMPARE(file.value("fileName").toString(),
                 module == "ANPR" ? QString("blob") : QFileInfo(path).fileName());
    }
    if (module == "ANPR" && sent) {
        const QJsonObject upload =
            m_fleet.received(ip, "POST", "/NEVRA/cgi-bin/nevrcgi.cgi").last().toObject();
        QCOMPARE(upload.value("query").toString(),
                 QString("computerid=1&oper=importgeneralconfig"));
        const QJsonArray parts = upload.value("parts").toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(1).toObject().value("name").toString(), QString("chunkMetadata"));
        // The metadata part carries the real file name with Index 0 of TotalCount 1, since the
        // file goes in a single chunk.
        QCOMPARE(parts.at(1).toObject().value("text").toString(),
                 QString("{\"FileName\":\"config_ANPR at %1.json\",\"Index\":0,\"TotalCount\":1,"
                         "\"FileType\":\"application/vnd.ms-excel\"}")
                     .arg(version));
    }
    // After a successful non-ANPR upload the simulator stores the byte count of module 0's
    // configuration. That is 11 for the "{\"zones\":3}" of the accepting row.
    if (code == int(CCorvaneTableStatus::ZAPKPage_Success) && module != "ANPR") {
        const QJsonArray modules = m_fleet.sim().device(ip).value("modules").toArray();
        QCOMPARE(modules.at(0).toObject().value("configSize").toInt(), content.size());
    }
    if (!version.isEmpty())
        m_fleet.sim().setState(
            ip, {{"modules",
                  QJsonArray{QJsonObject{
                      {"index", 1}, {"name", "ANPR"}, {"version", "3.2.6.5"}, {"status", "on"}}}}});
}

// deviceName is what the device offers as the export file name, and empty keeps its defaults.
// savedAs is the name expected inside the device folder. "-" means nothing may be written.
void TestZapkModules::exportWritesTheDevicesFiles_data()
{
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("savedAs");

    QTest::newRow("the device's own names") << ""
                                            << "";
    QTest::newRow("climbing out") << "../../escape.txt"
                                  << "escape.txt";
    // An absolute name keeps only its last part, and the check below makes sure nothing landed at
    // the absolute location.
    QTest::newRow("absolute path") << "/tmp/ardmere-zapk-abs.txt"
                                   << "ardmere-zapk-abs.txt";
    QTest::newRow("backslashes") << "..\\..\\win.txt"
                                 << "win.txt";
    QTest::newRow("like a resource path") << ":zapk.txt"
                                          << ":zapk.txt";
    // A name of only dots leaves nothing to save under.
    QTest::newRow("only dots") << ".."
                               << "-";
}

void TestZapkModules::exportWritesTheDevicesFiles()
{
    QFETCH(QString, deviceName);
    QFETCH(QString, savedAs);

    const QString ip = m_fleet.ip(0);
    if (!deviceName.isEmpty())
        QVERIFY(m_fleet.sim().setState(ip, {{"exportFileName", deviceName}}));
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // Recorded so the test can check that the export never changes the process's current
    // directory.
    const QString cwd = QDir::currentPath();
    CMainDeviceChain chain;
    CZAPKPageCtrl page;
    QVERIFY(enter(chain, page, {0}));
    showAndSelect(page, "VCA");
    page.exportClicked();
    page.setZAPKExportDir(QUrl::fromLocalFile(base.path()));
    QSignalSpy completed(&page, &CPageCtrl::completed);
    QSignalSpy result(&page, &CZAPKPageCtrl::exportResult);
    page.exportStereo("VCA", 0, ip);
    QVERIFY(completed.wait(20000));
    QCOMPARE(QDir::currentPath(), cwd);

    QStringList files;
    // Collects every file under the chosen folder at any depth, as paths relative to it.
    QDirIterator it(base.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(base.path()).relativeFilePath(it.next());
    const QString mac = chain.listModel()->index(0, 0).data(CDeviceInfo::macRole).toString();
    const QString model = chain.listModel()->index(0, 0).data(CDeviceInfo::modelRole).toString();
    // Exports of this device are expected in a folder named "VCA_" + model + "_" + MAC.
    const QString deviceFolder = "VCA_" + model + "_" + mac;
    if (savedAs == "-") {
        // Nothing usable is left of the name: nothing is written, and the device counts as failed.
        QVERIFY2(files.isEmpty(), qPrintable(files.join(',')));
        QCOMPARE(result.last().at(0).toString(), QString("unknown fail"));
        return;
    }
    QCOMPARE(result.last().at(0).toString(), QString("success"));
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Nothing));
    // Each file sits exactly two folders down: a "ZAPK-Config_" run folder, then the device
    // folder, then the file.
    for (const QString& file : files) {
        QVERIFY2(file.startsWith("ZAPK-Config_"), qPrintable(file));
        QCOMPARE(file.section('/', 1, 1), deviceFolder);
        QCOMPARE(file.count('/'), 2);
    }
    if (savedAs.isEmpty()) {
        QCOMPARE(files.size(), 2);
        const QString config = files.filter("VCA_config_").value(0);
        QVERIFY2(!config.isEmpty(), qPrintable(files.join(',')));
        QFile saved(QDir(base.path()).filePath(config));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("{\"zones\":3}"));
        // stereoExportPath is a file URL of the folder that was actually created.
        QVERIFY(page.stereoExportPath().startsWith("file:///"));
        QVERIFY(QDir(QUrl(page.stereoExportPath()).toLocalFile()).exists());
    } else {
        // Both downloads carry the same hostile name: one file, inside the device's folder.
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.first().section('/', 2), savedAs);
        QVERIFY(!QFile::exists("/tmp/ardmere-zapk-abs.txt") || savedAs != "ardmere-zapk-abs.txt");
    }
}

// The chosen place is one of three: a regular file where a folder should be, a path on sysfs, or a
// real folder where the disk fills during a second export.
void TestZapkModules::exportToAPlaceThatCannotTakeIt_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("folder is a regular file") << "file";
    // sysfs refuses new folders even to root.
    QTest::newRow("read-only file system") << "/sys/ardmere-test-zapk";
    QTest::newRow("disk fills up over an earlier export") << "full";
}

void TestZapkModules::exportToAPlaceThatCannotTakeIt()
{
    QFETCH(QString, place);
    const QString ip = m_fleet.ip(0);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QString chosen = base.filePath("chosen");
    if (place == "file") {
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    } else if (place == "full") {
        QVERIFY(QDir().mkpath(chosen));
    } else {
        chosen = place;
        QVERIFY(!QFileInfo::exists(chosen));
    }
    CMainDeviceChain chain;
    CZAPKPageCtrl page;
    QVERIFY(enter(chain, page, {0}));
    showAndSelect(page, "VCA");
    page.exportClicked();
    page.setZAPKExportDir(QUrl::fromLocalFile(chosen));
    QSignalSpy completed(&page, &CPageCtrl::completed);
    QSignalSpy result(&page, &CZAPKPageCtrl::exportResult);

    // A snapshot of everything under the temporary folder, including the regular file in the first
    // row. It is compared whole at the end.
    QMap<QString, QByteArray> earlier = contentsBelow(base.path());
    if (place == "full") {
        // Two attempts at most: the minute (the run folder's name) can turn during one pair of
        // exports, not during two.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QString minute = QDateTime::currentDateTime().toString("yyyyMMdd_hhmm");
            page.exportStereo("VCA", 0, ip);
            QVERIFY(completed.wait(20000));
            QCOMPARE(result.last().at(0).toString(), QString("success"));
            earlier = contentsBelow(base.path());
            QCOMPARE(earlier.size(), 2);
            // Cleared so that result.last() below is the limited export's outcome, not the earlier
            // success.
            result.clear();
            {
                // Less than either file: each is cut off after its first bytes.
                CFileSizeLimit full(5);
                QVERIFY(full.isActive());
                page.exportStereo("VCA", 0, ip);
                QVERIFY(completed.wait(20000));
            }
            if (QDateTime::currentDateTime().toString("yyyyMMdd_hhmm") == minute)
                break;
            QVERIFY(QDir(chosen).removeRecursively());
            QVERIFY(QDir().mkpath(chosen));
        }
    } else {
        page.exportStereo("VCA", 0, ip);
        QVERIFY(completed.wait(20000));
    }
    QVERIFY(!result.isEmpty());
    QCOMPARE(result.last().at(0).toString(), QString("unknown fail"));
    QCOMPARE(codeAt(page, rowOf(page, ip, "VCA")), int(CCorvaneTableStatus::ZAPKPage_UnknownFail));
    // The earlier export byte for byte, and nothing half-written beside it.
    QCOMPARE(contentsBelow(base.path()), earlier);
    QVERIFY(!QFileInfo::exists("/sys/ardmere-test-zapk"));
}

// Log export of the kTrendMicro device, first with no folder chosen and then into a temporary
// folder.
void TestZapkModules::trendMicroLogExport()
{
    CMainDeviceChain chain;
    CZAPKPageCtrl page;
    QVERIFY(enter(chain, page, {1}));
    showAndSelect(page, CZAPKDevicesCtrl::kTrendMicro);
    QSignalSpy completed(&page, &CPageCtrl::completed);
    // Without a chosen folder nothing is written anywhere, and the device fails.
    page.exportTrendMicroLog();
    QVERIFY(completed.wait(10000));
    QCOMPARE(page.errorCount(), 1);

    QTemporaryDir base;
    page.setZAPKExportDir(QUrl::fromLocalFile(base.path()));
    page.exportTrendMicroLog();
    QVERIFY(completed.wait(20000));
    QCOMPARE(page.errorCount(), 0);
    // The log goes under a "Log-Report_" folder inside the chosen one, in a device folder named
    // MAC + "_" + model. That is the reverse of the configuration export's model-then-MAC order.
    QVERIFY2(page.trendExportPath().startsWith(base.path() + "/Log-Report_"),
             qPrintable(page.trendExportPath()));
    const QString mac = chain.listModel()->index(0, 0).data(CDeviceInfo::macRole).toString();
    const QString model = chain.listModel()->index(0, 0).data(CDeviceInfo::modelRole).toString();
    const QDir folder(page.trendExportPath() + "/" + mac + "_" + model);
    const QStringList files = folder.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile log(folder.filePath(files.first()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().startsWith("Trend Micro IoT Security log"));
}

void TestZapkModules::discoveryOfAFleetUsesBoundedThreads()
{
    // Discovery runs over a separate fleet of 300 devices, none of them offline.
    const int fleet = 300;
    CameraAppsFixture big;
    QVERIFY2(big.start(QStringLiteral("127.0.184.1"), fleet), qPrintable(big.sim().errorString()));
    QList<int> all;
    for (int i = 0; i < fleet; ++i)
        all << i;
    // The baseline is taken before discovery. The sampler reads the count every 2 ms, and both
    // flags are atomic because the sampler thread writes peak while this thread reads it after
    // join.
    const int before = threadCount();
    std::atomic<bool> sampling{true};
    std::atomic<int> peak{before};
    std::thread sampler([&] {
        while (sampling) {
            const int now = threadCount();
            if (now > peak)
                peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    CMainDeviceChain chain;
    CZAPKPageCtrl page;
    const bool ended = enter(chain, page, all, &big);
    // Sampling stops only after discovery has ended or timed out, and join makes sure peak is
    // final before it is read.
    sampling = false;
    sampler.join();
    QVERIFY(ended);
    QCOMPARE(page.numDevices(), fleet);
    // The fixed mix: 4 of every 5 cameras carry applications, one of them two.
    QCOMPARE(page.OperationModel()->rowCount(), fleet / 5 * 5);
    int devices = 0;
    // Summing each button's device count gives the device and module pairs, also 300.
    for (int row = 0; row < page.ButtonModel()->rowCount(); ++row)
        devices += page.ButtonModel()->index(row, 0).data(CZAPKLeftModel::devicecount).toInt();
    QCOMPARE(devices, fleet / 5 * 5);
    // Each pool thread with the network thread of its client and that of the client before it,
    // which has been joined but may not have left the task list yet; the sampler, and a few of
    // Qt's. A thread per device would be ten times as many.
    const int allowed = before + 3 * CZAPKPageCtrl::kMaxDiscoveryThreads + 1 + 4;
    QVERIFY2(peak <= allowed,
             qPrintable(QString("peak %1 threads, %2 before").arg(peak).arg(before)));
}

QTEST_GUILESS_MAIN(TestZapkModules)
#include "tst_zapkmodules.moc"
