// The device-list and debug-report exports against the device simulator: the CSV as a standard
// CSV reader sees it, retries, empty and failed runs, the folders and files of a debug export,
// and downloads whose names try to leave their folder.

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSimulator.h"
#include "CDeviceSortFilterModel.h"
#include "CExportDebugCtrl.h"
#include "CExportDebugPageCtrl.h"
#include "CExportDevicesCtrl.h"
#include "CExportDevicesPageCtrl.h"
#include "CExportFileCtrl.h"
#include "CFreePort.h"
#include "CGetParamCtrl.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CSelectableRoleModel.h"
#include "ExportNames.h"

#include <QDateTime>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Simulator devices are numbered from this address upward, and simIp must agree with it: device 0
// answers at this address.
const QString kFirstIp = QStringLiteral("127.0.123.1");
// The simulator is started with this many devices, and cleanup resets each of them after every
// test.
const int kDevices = 24;
// The last two devices are recorders.
const int kRecorder = kDevices - 2;
// The size of the server report the simulator serves. debugFoldersAndFiles compares the written
// report against it byte for byte, so a report cut short fails that test.
const int kReportBytes = 300 * 1000;

// Maps a device index to its simulator address by adding one to the last octet, e.g. index 5 gives
// 127.0.123.6. Indexes therefore stay below 255.
QString simIp(int i)
{
    return QStringLiteral("127.0.123.%1").arg(i + 1);
}

using Rows = QList<QStringList>;

} // namespace

// Each private slot is one test against a single simulator that initTestCase starts and cleanup
// resets. cleanup restores faults, reply overrides, export file names and request logs, but not
// params or modules, so tests that set those use devices no other test touches or undo the change
// themselves. Rows of the main list follow the order of the indexes given to fillMainList, and
// statusOf reads a page's rows in that order.
class TestExports : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. It needs the temporary folder and a running simulator, and any
    // test after it relies on both.
    void initTestCase();
    // QtTest calls this after every test function and after every data row, so one row's fault or
    // file name never reaches the next.
    void cleanup();

    void deviceListColumns_data();
    void deviceListColumns();
    void recorderLeavesNetworkTypeOut();
    void retryRewritesWithBothRuns();
    void deviceListRunsThatSendNothing_data();
    void deviceListRunsThatSendNothing();

    void safeNames_data();
    void safeNames();
    void debugFoldersAndFiles();
    void debugResults_data();
    void debugResults();
    void recorderGetsOnlyTheBackup();
    void hostileNamesStayInside_data();
    void hostileNamesStayInside();
    void runsInOneMinuteShareTheFolder();
    void debugRunsThatSendNothing();
    void leavingEndsADebugRun();
    void silentDeviceHoldsOnePlace();

private:
    // Replaces the chain's list with the given simulator devices and selects them all. An empty
    // list leaves nothing selected.
    void fillMainList(CMainDeviceChain& chain, const QList<int>& devices);
    // The file as Python's csv module reads it.
    static Rows readCsv(const QString& path);
    // Lists the request paths the simulator logged for one address, deduplicated and sorted.
    static QStringList pathsReceived(CDeviceSimulator& sim, const QString& ip);
    // Reads the status map stored on a row of the page's status layer and returns the entry under
    // the page's own status key. It returns -2 when that entry is absent.
    template <class Page> static int statusOf(Page& page, int row)
    {
        return page.StatusLayer()
            ->index(row, 0)
            .data(CDeviceInfo::statusRole)
            .toMap()
            .value(page.statusKey(), -2)
            .toInt();
    }
    // Files below root, relative to it.
    static QStringList filesBelow(const QString& root);

    // One simulator process serves the whole run. It is started in initTestCase.
    CDeviceSimulator m_sim;
    // Shared folder for the CSV files of the device-list tests. The debug tests each make their
    // own folder.
    QTemporaryDir m_dir;
};

// Fails the whole run when the folder is invalid or the simulator does not start, and then prints
// the simulator's error text. The two recorders are the last two devices, kRecorder and kRecorder
// + 1.
void TestExports::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Both web ports are asked of CFreePort on the first device's address, so the values vary
    // between runs. This is why tests read the ports back from the simulator and never hard-code
    // them.
    QVERIFY2(m_sim.start(
                 {"--count", QString::number(kDevices), "--recorders", "2", "--first-ip", kFirstIp,
                  "--http-port", QString::number(CFreePort::tcp(QHostAddress(kFirstIp))),
                  "--https-port", QString::number(CFreePort::tcp(QHostAddress(kFirstIp))),
                  "--discovery-port", "0", "--report-bytes", QString::number(kReportBytes)}),
             qPrintable(m_sim.errorString()));
}

// Resets every device, not only those the last test used. This costs little and spares each test
// from tracking what it changed.
void TestExports::cleanup()
{
    for (int i = 0; i < kDevices; ++i) {
        m_sim.setFault(simIp(i), "none");
        m_sim.setState(
            simIp(i),
            {{"replyOverrides", QJsonObject()}, {"exportFileName", ""}, {"clearReceived", true}});
    }
}

// Builds one CDeviceInfo per index from the simulator's record of that device: address, model,
// MAC, firmware and ports. It adds the fixed credentials the healthy tests rely on. Tests then
// edit individual rows through the list model to inject wrong passwords or empty fields.
void TestExports::fillMainList(CMainDeviceChain& chain, const QList<int>& devices)
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    for (int i : devices) {
        const QJsonObject d = m_sim.device(simIp(i));
        auto device = std::make_shared<CDeviceInfo>();
        device->ip = d.value("ip").toString();
        device->model = d.value("model").toString();
        device->mac = d.value("mac").toString();
        device->firmwareInfo = d.value("firmware").toString();
        device->username = QStringLiteral("root");
        device->password = QStringLiteral("ardmere1");
        device->httpPort = quint16(d.value("httpPort").toInt());
        device->httpsPort = quint16(d.value("httpsPort").toInt());
        list.push_back(device);
    }
    // ResetList replaces the whole list, so calling fillMainList twice on one chain starts over
    // instead of appending.
    chain.listModel()->ResetList(list);
    // This is done before selectAll, so the selection taken next can include recorder rows.
    chain.selectableModel()->setNVRSelectable(true);
    chain.modelCtrl()->selectAll();
}

// Runs python3 with csv.reader in strict mode and has it print the rows as JSON. A quoting error
// therefore makes Python fail instead of guessing. Opening with newline='' lets quoted line breaks
// stay inside a field.
Rows TestExports::readCsv(const QString& path)
{
    QProcess python;
    python.start("python3", {"-c",
                             "import csv, json, sys\n"
                             "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                             "    print(json.dumps(list(csv.reader(f, strict=True))))\n",
                             path});
    // A time-out, a missing interpreter or a parse error all give an empty list, after a warning.
    // The caller's row-count check then fails.
    if (!python.waitForFinished(10000) || python.exitCode() != 0) {
        qWarning() << "python3:" << python.readAllStandardError();
        return {};
    }
    Rows rows;
    // Output that is not a JSON array also yields no rows.
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

// Because of deduplication and sorting, a device that was asked the same path twice, or several
// paths in any order, compares equal to a fixed sorted list.
QStringList TestExports::pathsReceived(CDeviceSimulator& sim, const QString& ip)
{
    QStringList paths;
    for (const QJsonValue& entry : sim.lastReceived(ip))
        paths << entry.toObject().value("path").toString();
    paths.removeDuplicates();
    paths.sort();
    return paths;
}

// Walks every subfolder and includes hidden and system files, so a name beginning with a dot is
// still counted. Folders themselves are not listed, so empty folders leave no trace. Paths are
// relative to root and sorted.
QStringList TestExports::filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Each row changes device 0 in one way and names the CSV columns that must show the effect. It can
// override the device's replies, set device params, or replace the firmware string held in the
// list row.
void TestExports::deviceListColumns_data()
{
    QTest::addColumn<QJsonObject>("overrides");
    QTest::addColumn<QJsonObject>("params");
    QTest::addColumn<QString>("firmwareInfo");
    // Column name to expected value; columns not named are not checked.
    QTest::addColumn<QVariantMap>("expected");
    const int device = 0;
    const QString ip = simIp(device);
    QTest::newRow("plain camera") << QJsonObject() << QJsonObject() << QString()
                                  << QVariantMap{{"Brand", "QXOR"},
                                                 {"Host name", "QD8182-7B01"},
                                                 {"IP", ip},
                                                 {"Network type", "Fixed"},
                                                 {"Model name", "QD8182"},
                                                 {"MAC", "02-A5-7F-00-7B-01"},
                                                 {"Firmware version", "QD8182-QXOR-0104a"}};
    // Null overrides stand for keys the device leaves out of its reply. IP and model must then
    // come from the list row.
    QTest::newRow("missing keys filled from the row")
        << QJsonObject{{"network_ipaddress", QJsonValue()},
                       {"network_http_port", QJsonValue()},
                       {"network_https_port", QJsonValue()},
                       {"system_info_extendedmodelname", QJsonValue()}}
        << QJsonObject() << QString() << QVariantMap{{"IP", ip}, {"Model name", "QD8182"}};
    // With both model keys null, the model column falls back to the list row's model.
    QTest::newRow("model from the row when the device names none")
        << QJsonObject{{"system_info_extendedmodelname", QJsonValue()},
                       {"system_info_modelname", QJsonValue()}}
        << QJsonObject() << QString() << QVariantMap{{"Model name", "QD8182"}};
    // This is set through params, which cleanup does not reset, so deviceListColumns clears it
    // again at its end.
    QTest::newRow("server name as host name")
        << QJsonObject() << QJsonObject{{"system_servername", "lobby-01"}} << QString()
        << QVariantMap{{"Host name", "lobby-01"}};
    // A colon-separated serial and a plain 12-digit one both come out in pairs joined by dashes,
    // e.g. 0002D1A1B2C3 gives 00-02-D1-A1-B2-C3.
    QTest::newRow("colon serial number")
        << QJsonObject{{"system_info_serialnumber", "00:02:D1:A1:B2:C3"}} << QJsonObject()
        << QString() << QVariantMap{{"MAC", "00-02-D1-A1-B2-C3"}};
    QTest::newRow("plain serial number")
        << QJsonObject{{"system_info_serialnumber", "0002D1A1B2C3"}} << QJsonObject() << QString()
        << QVariantMap{{"MAC", "00-02-D1-A1-B2-C3"}};
    // "1" is shown as DHCP, while a value the export does not know, such as "2", is written as it
    // came.
    QTest::newRow("DHCP") << QJsonObject{{"network_resetip", "1"}} << QJsonObject() << QString()
                          << QVariantMap{{"Network type", "DHCP"}};
    QTest::newRow("unknown network type unchanged")
        << QJsonObject{{"network_resetip", "2"}} << QJsonObject() << QString()
        << QVariantMap{{"Network type", "2"}};
    // The brand is taken from the firmware string in the list row. A firmware string with a
    // different middle segment gives an empty brand, and one with no segment at all gives the same
    // brand as the plain row.
    QTest::newRow("other brand") << QJsonObject() << QJsonObject() << "QD8182-ACME-0104a"
                                 << QVariantMap{{"Brand", ""}};
    QTest::newRow("identification without brand")
        << QJsonObject() << QJsonObject() << "QD8182" << QVariantMap{{"Brand", "QXOR"}};
    // Only passes if the writer quotes the field and doubles the inner quotes, since the strict
    // reader must get back exactly the original string.
    QTest::newRow("quotes and commas in a value")
        << QJsonObject{{"system_hostname", "cam \"lobby\", east"}} << QJsonObject() << QString()
        << QVariantMap{{"Host name", "cam \"lobby\", east"}};
}

// Sets up one device, exports it, and checks the run's result before checking the file. The run
// must show Working right after start, finish within 10 s with a success status, 100 % progress
// and no errors. The file must then hold a header and one row of the same width.
void TestExports::deviceListColumns()
{
    QFETCH(QJsonObject, overrides);
    QFETCH(QJsonObject, params);
    QFETCH(QString, firmwareInfo);
    QFETCH(QVariantMap, expected);
    const int device = 0;
    QVERIFY(m_sim.setState(simIp(device), {{"replyOverrides", overrides}, {"params", params}}));
    CMainDeviceChain chain;
    fillMainList(chain, {device});
    // An empty string in the data means the simulator's firmware is kept.
    if (!firmwareInfo.isEmpty())
        chain.listModel()->setData(chain.listModel()->index(0, 0), firmwareInfo,
                                   CDeviceInfo::firmwareInfoRole);
    CExportDevicesPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CPageCtrl::completed);
    const QString file = m_dir.filePath("columns.csv");
    page.start(QUrl::fromLocalFile(file));
    // start only begins the export, and the status stays Working until completed is emitted.
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Working));
    QVERIFY(completed.wait(10000));
    QCOMPARE(statusOf(page, 0), int(CCorvaneTableStatus::ExportDevicesPage_Success));
    QCOMPARE(page.progress(), 100);
    QCOMPARE(page.errorCount(), 0);

    const Rows rows = readCsv(file);
    QCOMPARE(rows.size(), 2);
    // Every field is followed by a comma, the last one too: the reader sees an empty last field.
    const QStringList header{"Brand",        "Host name",  "IP",  "HTTP port",        "HTTPS port",
                             "Network type", "Model name", "MAC", "Firmware version", ""};
    QCOMPARE(rows.at(0), header);
    // Every data row also ends with the empty field that the trailing comma creates.
    QCOMPARE(rows.at(1).size(), header.size());
    const QJsonObject sim = m_sim.device(simIp(device));
    // The ports are checked against the simulator, because the free ports chosen at start differ
    // on every run.
    QCOMPARE(rows.at(1).at(3), QString::number(sim.value("httpPort").toInt()));
    QCOMPARE(rows.at(1).at(4), QString::number(sim.value("httpsPort").toInt()));
    // Only the columns named in the data row are checked. Each key must be a header name, since
    // its position is found with indexOf.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(rows.at(1).at(header.indexOf(it.key())), it.value().toString());
    // Clears the server name again so later rows on device 0 see their default host name, e.g. the
    // plain row's QD8182-7B01.
    if (params.contains("system_servername"))
        QVERIFY(m_sim.setState(simIp(device),
                               {{"params", QJsonObject{{"system_servername", QJsonValue()}}}}));
}

// Exports one camera and one recorder together. The header then has no network type column at all,
// and both rows follow that narrower header.
void TestExports::recorderLeavesNetworkTypeOut()
{
    CMainDeviceChain chain;
    fillMainList(chain, {1, kRecorder});
    CExportDevicesPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CPageCtrl::completed);
    const QString file = m_dir.filePath("recorder.csv");
    page.start(QUrl::fromLocalFile(file));
    QVERIFY(completed.wait(10000));
    const Rows rows = readCsv(file);
    // A header plus one row for each of the two devices.
    QCOMPARE(rows.size(), 3);
    const QStringList header{"Brand",     "Host name",        "IP",
                             "HTTP port", "HTTPS port",       "Model name",
                             "MAC",       "Firmware version", ""};
    QCOMPARE(rows.at(0), header);
    for (int row = 1; row < 3; ++row)
        QCOMPARE(rows.at(row).size(), header.size());
    // The recorder's own server name is its host name.
    QStringList hostNames{rows.at(1).at(1), rows.at(2).at(1)};
    // The row order of the two devices is not asserted, so the host names are sorted before they
    // are compared.
    hostNames.sort();
    QCOMPARE(hostNames, (QStringList{"QB9365-7B02", "QXOR-NVR"}));
}

// The first run gives one success and two different failures. The retry must fix both failures
// without asking the successful device again. It must also rewrite the file with the first run's
// row on top and the retried rows after it.
void TestExports::retryRewritesWithBothRuns()
{
    CMainDeviceChain chain;
    fillMainList(chain, {2, 3, 4});
    // Device 3 is given the wrong password, device 4 does not answer in time.
    chain.listModel()->setData(chain.listModel()->index(1, 0), "wrong", CDeviceInfo::passwordRole);
    QVERIFY(m_sim.setFault(simIp(4), "silent"));
    CExportDevicesPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    // A short time-out lets the silent device 4 fail well inside the 10 s wait.
    page.DevicesCtrl()->Runner()->SetTimeout(1500);
    QSignalSpy completed(&page, &CPageCtrl::completed);
    const QString file = m_dir.filePath("retry.csv");
    page.start(QUrl::fromLocalFile(file));
    QVERIFY(completed.wait(10000));
    QCOMPARE(statusOf(page, 0), int(CCorvaneTableStatus::ExportDevicesPage_Success));
    QCOMPARE(statusOf(page, 1), int(CCorvaneTableStatus::ExportDevicesPage_AuthFail));
    QCOMPARE(statusOf(page, 2), int(CCorvaneTableStatus::ExportDevicesPage_Timeout));
    QCOMPARE(page.errorCount(), 2);
    // One success out of three rows gives 100 * 1 / 3, truncated to 33.
    QCOMPARE(page.progress(), 33);
    QCOMPARE(page.FailedModel()->rowCount(), 2);
    // The chosen URL is kept split into a file name and a folder URL.
    QCOMPARE(page.lastFilename(), QString("retry.csv"));
    QCOMPARE(page.lastDirPath(), QUrl::fromLocalFile(m_dir.path()));
    Rows rows = readCsv(file);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).at(2), simIp(2));

    // The password is corrected in the page's own list. The retry then succeeds for device 3,
    // which shows the retry takes credentials from there.
    page.PageList()->setData(page.PageList()->index(1, 0), "ardmere1", CDeviceInfo::passwordRole);
    QVERIFY(m_sim.setFault(simIp(4), "none"));
    // The log is emptied so that any request to device 2 during the retry would show up.
    QVERIFY(m_sim.clearReceived(simIp(2)));
    page.startOnFailed();
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Working));
    QVERIFY(completed.wait(10000));
    QCOMPARE(page.errorCount(), 0);
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Finished));
    // The device that answered the first time was not asked again.
    QVERIFY(m_sim.lastReceived(simIp(2)).isEmpty());
    rows = readCsv(file);
    // A header, the first run's device, and the two retried devices.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(1).at(2), simIp(2));
    // The two retried rows may come in either order.
    QStringList later{rows.at(2).at(2), rows.at(3).at(2)};
    later.sort();
    QCOMPARE(later, (QStringList{simIp(3), simIp(4)}));
}

// Four ways a device-list run may end without any request or any new row.
void TestExports::deviceListRunsThatSendNothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("empty page") << "empty";
    QTest::newRow("url without a file name") << "noname";
    QTest::newRow("file that cannot be written") << "unwritable";
    QTest::newRow("retry after every device answered") << "retry";
}

// An empty selection or a URL with no file name must fail inside start itself, with no completion
// and no request. An unwritable path must still run and finish, but report one write failure. A
// retry after a fully successful run must complete without asking any device.
void TestExports::deviceListRunsThatSendNothing()
{
    QFETCH(QString, what);
    CMainDeviceChain chain;
    fillMainList(chain, what == "empty" ? QList<int>{} : QList<int>{5});
    CExportDevicesPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CPageCtrl::completed);
    QSignalSpy failed(&page, &CPageCtrl::startFailed);
    QSignalSpy writeFailed(&page, &CExportDevicesPageCtrl::writeFileFailed);
    if (what == "empty" || what == "noname") {
        page.start(what == "empty" ? QUrl::fromLocalFile(m_dir.filePath("empty.csv"))
                                   : QUrl::fromLocalFile(m_dir.path() + "/"));
        QCOMPARE(failed.count(), 1);
        // The count is checked with no wait, so startFailed must be emitted before start returns.
        QCOMPARE(failed.at(0).at(0).toInt(), 0);
        // The short wait only shows that no completion follows the failed start.
        QVERIFY(!completed.wait(300));
        QVERIFY(!page.DevicesCtrl()->IsWorking());
        QVERIFY(m_sim.lastReceived(simIp(5)).isEmpty());
        return;
    }
    if (what == "unwritable") {
        // The parent folders do not exist, so the file cannot be created. Devices are still
        // queried, and the failure is only reported when writing.
        page.start(QUrl::fromLocalFile(m_dir.filePath("no/such/folder/list.csv")));
        QVERIFY(completed.wait(10000));
        QCOMPARE(writeFailed.count(), 1);
        QCOMPARE(page.pageStatus(), int(CPageCtrl::Finished));
        QVERIFY(!page.DevicesCtrl()->IsWorking());
        return;
    }
    const QString file = m_dir.filePath("again.csv");
    page.start(QUrl::fromLocalFile(file));
    QVERIFY(completed.wait(10000));
    // The file is removed before the retry, so the two rows read at the end can only come from the
    // retry writing it again.
    QFile::remove(file);
    QVERIFY(m_sim.clearReceived(simIp(5)));
    page.startOnFailed();
    QVERIFY(completed.wait(5000));
    // One completion for each run.
    QCOMPARE(completed.count(), 2);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Finished));
    QCOMPARE(page.errorCount(), 0);
    QVERIFY(m_sim.lastReceived(simIp(5)).isEmpty());
    // The file still lists the device that answered before.
    QCOMPARE(readCsv(file).size(), 2);
}

// Each row gives a raw name and what safeFileName and safeFolderName make of it. The file form
// keeps only the part after the last / or \, drops control characters and surrounding quotes, and
// may end up empty. The folder form keeps the whole name, turns separators and control characters
// into "_", and turns an empty or dot-only result into "_". For example, "../../escape.txt" gives
// escape.txt and .._.._escape.txt.
void TestExports::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "report.txt"
                           << "report.txt"
                           << "report.txt";
    QTest::newRow("parent folders") << "../../escape.txt"
                                    << "escape.txt"
                                    << ".._.._escape.txt";
    QTest::newRow("absolute") << "/etc/passwd"
                              << "passwd"
                              << "_etc_passwd";
    QTest::newRow("backslashes") << "..\\..\\win.txt"
                                 << "win.txt"
                                 << ".._.._win.txt";
    // Three control characters are dropped in the file form but each becomes "_" in the folder
    // form, hence ab.txt against a_b__.txt.
    QTest::newRow("control characters") << QString("a\x01"
                                                   "b\x7f\n.txt")
                                        << "ab.txt"
                                        << "a_b__.txt";
    QTest::newRow("quoted") << "\"quoted name.txt\""
                            << "quoted name.txt"
                            << "\"quoted name.txt\"";
    // "." and ".." name no file. The folder form gives "_" for them, and so do "/" and "".
    QTest::newRow("dot dot") << ".."
                             << ""
                             << "_";
    QTest::newRow("dot") << "."
                         << ""
                         << "_";
    QTest::newRow("separator only") << "/"
                                    << ""
                                    << "_";
    // Nothing follows the last separator, so no file name is left, while the folder form keeps
    // "logs" followed by "_".
    QTest::newRow("ends in a separator") << "logs/"
                                         << ""
                                         << "logs_";
    QTest::newRow("empty") << ""
                           << ""
                           << "_";
}

void TestExports::safeNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QCOMPARE(safeFileName(name), file);
    QCOMPARE(safeFolderName(name), folder);
}

// Runs a debug export of three devices, two at a time. It checks that the root cannot change while
// the run is working and that the working directory stays the same. It then checks the run
// folder's name, one folder per device named after the list row's MAC and model, and the file
// names and counts inside each folder.
void TestExports::debugFoldersAndFiles()
{
    // Device 6 runs VCA; device 7 runs nothing, so it answers 404 to both application exports.
    QVERIFY(m_sim.setState(simIp(6), {{"modules", QJsonArray{QJsonObject{{"name", "VCA"}}}}}));
    QVERIFY(m_sim.setState(simIp(7), {{"modules", QJsonArray()}}));
    CMainDeviceChain chain;
    fillMainList(chain, {6, 7, 8});
    // A row without MAC and model still gets a folder of its own.
    chain.listModel()->setData(chain.listModel()->index(2, 0), "", CDeviceInfo::macRole);
    chain.listModel()->setData(chain.listModel()->index(2, 0), "", CDeviceInfo::modelRole);
    QTemporaryDir root;
    CExportDebugPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QVERIFY(page.setExportRootDirToUrl(QUrl::fromLocalFile(root.path())));
    // Groups of two devices: the third goes in a second group.
    page.DevicesCtrl()->SetDevicesInFlight(2);
    QSignalSpy completed(&page, &CPageCtrl::completed);
    QSignalSpy writeFailed(&page, &CExportDebugPageCtrl::writeFileFailed);
    const QString cwd = QDir::currentPath();
    page.start();
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Working));
    // While a run is working the root folder cannot be changed. leavingEndsADebugRun shows the
    // opposite once a run has ended.
    QVERIFY(!page.setExportRootDirToUrl(QUrl::fromLocalFile(m_dir.path())));
    QVERIFY(completed.wait(15000));
    // The run must not change the process's current folder.
    QCOMPARE(QDir::currentPath(), cwd);
    QCOMPARE(writeFailed.count(), 0);
    QCOMPARE(page.errorCount(), 0);
    QCOMPARE(page.progress(), 100);
    QCOMPARE(statusOf(page, 0), int(CCorvaneTableStatus::ExportDebugPage_Success));
    // Device 7 has no application to export, so its row may end as either status.
    QVERIFY(QList<int>({CCorvaneTableStatus::ExportDebugPage_Success,
                        CCorvaneTableStatus::ExportDebugPage_Unsupported})
                .contains(statusOf(page, 1)));

    const QString runName = page.getLastExportDir();
    // The run folder is named after the start time to the minute: eight date digits, an
    // underscore, then four time digits.
    QVERIFY2(QRegularExpression("^Debug_report_\\d{8}_\\d{4}$").match(runName).hasMatch(),
             qPrintable(runName));
    QCOMPARE(page.getLastExportDirUrl(), QUrl::fromLocalFile(QDir(root.path()).filePath(runName)));
    const QString mac6 = m_sim.device(simIp(6)).value("mac").toString();
    const QString mac7 = m_sim.device(simIp(7)).value("mac").toString();
    // The serial in a file name is the MAC with its dashes removed.
    const QString serial6 = QString(mac6).remove('-');
    const QString serial7 = QString(mac7).remove('-');
    const QString serial8 = m_sim.device(simIp(8)).value("mac").toString().remove('-');
    const QString model6 = m_sim.device(simIp(6)).value("model").toString();
    const QString model7 = m_sim.device(simIp(7)).value("model").toString();
    const QString model8 = m_sim.device(simIp(8)).value("model").toString();
    const QString dir6 = runName + "/" + mac6 + "_" + model6;
    const QString dir7 = runName + "/" + mac7 + "_" + model7;
    // Row 8's list MAC and model were emptied, so its folder uses placeholders. Its expected files
    // still carry the simulator's model and serial, so the file names come from the device, not
    // from the list row.
    const QString dir8 = runName + "/unknownMAC_unknownModel";
    QStringList expected{dir6 + "/backup_" + model6 + "_" + serial6 + ".tar",
                         dir6 + "/serverreport_" + model6 + "_" + serial6 + ".txt",
                         dir7 + "/backup_" + model7 + "_" + serial7 + ".tar",
                         dir7 + "/serverreport_" + model7 + "_" + serial7 + ".txt",
                         dir8 + "/backup_" + model8 + "_" + serial8 + ".tar",
                         dir8 + "/serverreport_" + model8 + "_" + serial8 + ".txt"};
    const QStringList files = filesBelow(root.path());
    for (const QString& file : expected)
        QVERIFY2(files.contains(file), qPrintable(file + " not in " + files.join(' ')));
    // Device 6 also gave its two application files; device 7 had none to give.
    QCOMPARE(files.filter(dir6 + "/").size(), 4);
    QCOMPARE(files.filter(dir7 + "/").size(), 2);
    // A full-size report shows it was written whole.
    QCOMPARE(
        QFileInfo(root.path() + "/" + dir6 + "/serverreport_" + model6 + "_" + serial6 + ".txt")
            .size(),
        qint64(kReportBytes));
}

// One faulty device per row and the status its row must end with. A ".." download name is expected
// to give WriteFailed, since such a name leaves no file name to write.
void TestExports::debugResults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QJsonObject>("params");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("status");
    QTest::newRow("wrong password") << "none" << QJsonObject() << "wrong"
                                    << "" << int(CCorvaneTableStatus::ExportDebugPage_AuthFail);
    QTest::newRow("server error on the report")
        << "status" << QJsonObject{{"status", 500}, {"path", "/cgi-bin/admin/export_report.cgi"}}
        << "ardmere1"
        << "" << int(CCorvaneTableStatus::ExportDebugPage_UnknownFail);
    QTest::newRow("silent") << "silent" << QJsonObject() << "ardmere1"
                            << "" << int(CCorvaneTableStatus::ExportDebugPage_Timeout);
    QTest::newRow("name that names no file")
        << "none" << QJsonObject() << "ardmere1"
        << ".." << int(CCorvaneTableStatus::ExportDebugPage_WriteFailed);
}

// Device 9 carries the row's fault and device 10 stays healthy. With one of two rows failing,
// every row must show one error, progress at 50, one row in the failed list, and a write-failure
// signal only in the write row.
void TestExports::debugResults()
{
    QFETCH(QString, fault);
    QFETCH(QJsonObject, params);
    QFETCH(QString, password);
    QFETCH(QString, fileName);
    QFETCH(int, status);
    const int device = 9;
    QVERIFY(m_sim.setFault(simIp(device), fault, params));
    QVERIFY(m_sim.setState(simIp(device), {{"exportFileName", fileName}}));
    CMainDeviceChain chain;
    fillMainList(chain, {device, 10});
    // Only device 9's password changes, and the healthy rows set the correct one.
    chain.listModel()->setData(chain.listModel()->index(0, 0), password, CDeviceInfo::passwordRole);
    QTemporaryDir root;
    CExportDebugPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    // Unlike debugFoldersAndFiles, the result of setting the root is not checked here.
    page.setExportRootDirToUrl(QUrl::fromLocalFile(root.path()));
    QSignalSpy completed(&page, &CPageCtrl::completed);
    QSignalSpy writeFailed(&page, &CExportDebugPageCtrl::writeFileFailed);
    page.start();
    // The runner's own time-out (30 s) ends the silent device.
    QVERIFY(completed.wait(45000));
    QCOMPARE(statusOf(page, 0), status);
    QVERIFY(QList<int>({CCorvaneTableStatus::ExportDebugPage_Success,
                        CCorvaneTableStatus::ExportDebugPage_Unsupported})
                .contains(statusOf(page, 1)));
    QCOMPARE(page.errorCount(), 1);
    QCOMPARE(page.progress(), 50);
    QCOMPARE(page.FailedModel()->rowCount(), 1);
    QCOMPARE(writeFailed.count(),
             status == CCorvaneTableStatus::ExportDebugPage_WriteFailed ? 1 : 0);
}

// Exports a camera and a recorder. Each must have been asked for the backup path and nothing else,
// and only two files may be written in all.
void TestExports::recorderGetsOnlyTheBackup()
{
    CMainDeviceChain chain;
    fillMainList(chain, {11, kRecorder + 1});
    QTemporaryDir root;
    CExportDebugPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    page.setExportRootDirToUrl(QUrl::fromLocalFile(root.path()));
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start();
    QVERIFY(completed.wait(15000));
    QCOMPARE(page.errorCount(), 0);
    for (int device : {11, kRecorder + 1})
        QCOMPARE(pathsReceived(m_sim, simIp(device)),
                 QStringList{"/cgi-bin/admin/export_backup.cgi"});
    QCOMPARE(filesBelow(root.path()).size(), 2);
}

// Each row gives the device's download name and the list row's MAC and model, plus where the
// single file must land below the run folder. Names are cut down to their last part, e.g.
// "../../../escape.txt" gives M_X/escape.txt. A leading ":", which Qt reads as a resource path,
// stays part of the name.
void TestExports::hostileNamesStayInside_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("expected"); // below the run folder; empty: nothing written
    QTest::newRow("parent folders") << "../../../escape.txt"
                                    << "M"
                                    << "X"
                                    << "M_X/escape.txt";
    QTest::newRow("absolute path") << "/tmp/ardmere-export-escape.txt"
                                   << "M"
                                   << "X"
                                   << "M_X/ardmere-export-escape.txt";
    QTest::newRow("windows path") << "..\\..\\win.txt"
                                  << "M"
                                  << "X"
                                  << "M_X/win.txt";
    QTest::newRow("control characters") << QString("re\x01port\x1b.txt") << "M"
                                        << "X"
                                        << "M_X/report.txt";
    // A name that is only a separator leaves no file name, so nothing may be written.
    QTest::newRow("empty remainder") << "/"
                                     << "M"
                                     << "X"
                                     << "";
    QTest::newRow("name like a resource path") << ":report.txt"
                                               << "M"
                                               << "X"
                                               << "M_X/:report.txt";
    QTest::newRow("folder like a resource path") << "ok.txt"
                                                 << ":M"
                                                 << "X"
                                                 << ":M_X/ok.txt";
    // The folder name is the MAC and model joined by "_", with every separator turned into "_".
    // Here that is "../.._../../../tmp", which becomes .._.._.._.._.._tmp.
    QTest::newRow("folder from hostile MAC and model") << "ok.txt"
                                                       << "../.."
                                                       << "../../../tmp"
                                                       << ".._.._.._.._.._tmp/ok.txt";
}

// Downloads one device's files into a root folder nested deep inside an outer temporary folder. It
// then checks that every file below the outer folder lies inside the run folder and that nothing
// reached /tmp.
void TestExports::hostileNamesStayInside()
{
    QFETCH(QString, fileName);
    QFETCH(QString, mac);
    QFETCH(QString, model);
    QFETCH(QString, expected);
    const int device = 12;
    QVERIFY(m_sim.setState(simIp(device), {{"exportFileName", fileName}}));
    CMainDeviceChain chain;
    fillMainList(chain, {device});
    chain.listModel()->setData(chain.listModel()->index(0, 0), mac, CDeviceInfo::macRole);
    chain.listModel()->setData(chain.listModel()->index(0, 0), model, CDeviceInfo::modelRole);
    QTemporaryDir outer;
    // With four levels above root inside the outer folder, a name that climbed out through ".."
    // would still land where filesBelow(outer) can find it.
    const QString rootPath = outer.filePath("a/b/c/root");
    QVERIFY(QDir().mkpath(rootPath));
    // Removed first, so a file left by an earlier run cannot make the check below pass or fail.
    QFile::remove("/tmp/ardmere-export-escape.txt");
    CExportDebugPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    page.setExportRootDirToUrl(QUrl::fromLocalFile(rootPath));
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start();
    QVERIFY(completed.wait(15000));
    const QString run = page.getLastExportDir();
    // Nothing anywhere outside the run folder, not even further up.
    QStringList files = filesBelow(outer.path());
    const QString prefix = "a/b/c/root/" + run + "/";
    for (const QString& file : files)
        QVERIFY2(file.startsWith(prefix), qPrintable(file));
    QVERIFY(!QFile::exists("/tmp/ardmere-export-escape.txt"));
    if (expected.isEmpty()) {
        // A name that leaves no file name must write nothing and mark the row WriteFailed.
        QVERIFY(files.isEmpty());
        QCOMPARE(statusOf(page, 0), int(CCorvaneTableStatus::ExportDebugPage_WriteFailed));
    } else {
        // Every download bore the same name here.
        QCOMPARE(files, QStringList{prefix + expected});
        // The device has no camera applications: its last reply may be a 404.
        QVERIFY(QList<int>({CCorvaneTableStatus::ExportDebugPage_Success,
                            CCorvaneTableStatus::ExportDebugPage_Unsupported})
                    .contains(statusOf(page, 0)));
    }
}

// Two runs started in the same minute must reuse one run folder, so the root then holds just one
// folder.
void TestExports::runsInOneMinuteShareTheFolder()
{
    CMainDeviceChain chain;
    fillMainList(chain, {13});
    QTemporaryDir root;
    CExportDebugPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    page.setExportRootDirToUrl(QUrl::fromLocalFile(root.path()));
    QSignalSpy completed(&page, &CPageCtrl::completed);
    // Two attempts at most: the minute can turn during one pair of runs, not during two.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString before = QDateTime::currentDateTime().toString("yyyyMMdd_hhmm");
        page.start();
        QVERIFY(completed.wait(15000));
        const QString first = page.getLastExportDir();
        page.start();
        QVERIFY(completed.wait(15000));
        const QString second = page.getLastExportDir();
        // The minute is read before the first run and after the second. If it turned in between,
        // e.g. from _1059 to _1100, the two runs may rightly differ and the pair is run again.
        if (QDateTime::currentDateTime().toString("yyyyMMdd_hhmm") != before)
            continue;
        QCOMPARE(second, first);
        // Only one folder exists under the root.
        QCOMPARE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{first});
        return;
    }
    QFAIL("the minute turned during both attempts");
}

// An empty selection must fail inside start. After the list is filled and a run succeeds, a retry
// with nothing failed must still go through Working to Finished but send no request.
void TestExports::debugRunsThatSendNothing()
{
    CMainDeviceChain chain;
    fillMainList(chain, QList<int>{});
    QTemporaryDir root;
    CExportDebugPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    page.setExportRootDirToUrl(QUrl::fromLocalFile(root.path()));
    QSignalSpy completed(&page, &CPageCtrl::completed);
    QSignalSpy failed(&page, &CPageCtrl::startFailed);
    page.start();
    QCOMPARE(failed.count(), 1);
    // As in the device-list test, the failure is reported with 0 and before start returns.
    QCOMPARE(failed.at(0).at(0).toInt(), 0);

    // A retry when every device has succeeded ends at once without a request.
    fillMainList(chain, {14});
    page.enterPage();
    page.setExportRootDirToUrl(QUrl::fromLocalFile(root.path()));
    page.start();
    QVERIFY(completed.wait(15000));
    QVERIFY(m_sim.clearReceived(simIp(14)));
    page.startOnFailed();
    // Even with nothing to retry, the page shows Working first, and completion only follows later.
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Working));
    QVERIFY(completed.wait(5000));
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Finished));
    QCOMPARE(page.errorCount(), 0);
    QVERIFY(m_sim.lastReceived(simIp(14)).isEmpty());
}

// Three slow devices are handled one at a time. Leaving the page while the first one is being
// asked must end the run within 3 s, mark every row Timeout, leave the queued devices unasked, and
// free the root folder for change again.
void TestExports::leavingEndsADebugRun()
{
    for (int device : {15, 16, 17})
        QVERIFY(m_sim.setFault(simIp(device), "slow", {{"delayMs", 20000}}));
    CMainDeviceChain chain;
    fillMainList(chain, {15, 16, 17});
    QTemporaryDir root;
    CExportDebugPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    page.setExportRootDirToUrl(QUrl::fromLocalFile(root.path()));
    // One device at a time keeps 16 and 17 queued behind 15.
    page.DevicesCtrl()->SetDevicesInFlight(1);
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start();
    // The page is left only once device 15 has been asked, so leaving interrupts a request in
    // progress.
    QTRY_VERIFY_WITH_TIMEOUT(!m_sim.lastReceived(simIp(15)).isEmpty(), 5000);
    page.leavePage();
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 3000);
    QVERIFY(!page.DevicesCtrl()->IsWorking());
    // Leaving returns the page to Nothing rather than Finished.
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Nothing));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(statusOf(page, row), int(CCorvaneTableStatus::ExportDebugPage_Timeout));
    // The later groups were never sent.
    QVERIFY(m_sim.lastReceived(simIp(16)).isEmpty());
    QVERIFY(m_sim.lastReceived(simIp(17)).isEmpty());
    // Now that the run has ended, the root can be changed again.
    QVERIFY(page.setExportRootDirToUrl(QUrl::fromLocalFile(root.path())));
}

void TestExports::silentDeviceHoldsOnePlace()
{
    // Two places, three devices: the first is silent. The other two go through the second place
    // one after the other while the first still waits for its answer.
    QVERIFY(m_sim.setFault(simIp(18), "silent"));
    // With an application to export, every download of the other two succeeds.
    for (int device : {19, 20})
        QVERIFY(
            m_sim.setState(simIp(device), {{"modules", QJsonArray{QJsonObject{{"name", "VCA"}}}}}));
    CMainDeviceChain chain;
    fillMainList(chain, {18, 19, 20});
    QTemporaryDir root;
    CExportDebugPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QVERIFY(page.setExportRootDirToUrl(QUrl::fromLocalFile(root.path())));
    page.DevicesCtrl()->SetDevicesInFlight(2);
    // The long time-out keeps the runner's own limit out of reach, so only Abort ends device 18.
    page.DevicesCtrl()->Runner()->SetTimeout(120000);
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start();
    // Row 2 succeeding means device 20 has already passed through the second place after device
    // 19.
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(page, 2), int(CCorvaneTableStatus::ExportDebugPage_Success),
                              20000);
    QCOMPARE(statusOf(page, 1), int(CCorvaneTableStatus::ExportDebugPage_Success));
    // The silent device still counts as loading, and the run has not completed.
    QCOMPARE(statusOf(page, 0), int(CCorvaneTableStatus::ExportDebugPage_Loading));
    QCOMPARE(completed.count(), 0);
    page.DevicesCtrl()->Abort();
    // Checked right after Abort with no wait, so Abort marks the waiting row at once. Completion
    // comes later, within 3 s.
    QCOMPARE(statusOf(page, 0), int(CCorvaneTableStatus::ExportDebugPage_Timeout));
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 3000);
    // Only the silent device counts as an error.
    QCOMPARE(page.errorCount(), 1);
}

// Creates the application and runs every private slot in turn. The generated moc file is included
// because the class is declared in this source file.
QTEST_MAIN(TestExports)
#include "tst_exports.moc"
