// The two exports when the place the user chose cannot take the files: a "folder" that is a
// regular file, a folder on a file system that refuses new files even to root, a folder that
// disappears between the choice and the write, and a disk that fills up in the middle of a file.
// Each must end in the page's write failure, and an earlier export at the same place must
// survive untouched (nothing half-written, nothing lost).

#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSimulator.h"
#include "CDeviceSortFilterModel.h"
#include "CExportDebugCtrl.h"
#include "CExportDebugPageCtrl.h"
#include "CExportDevicesPageCtrl.h"
#include "CFileSizeLimit.h"
#include "FileContents.h"
#include "CFreePort.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CSelectableRoleModel.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kFirstIp = QStringLiteral("127.0.205.1");
const int kDevices = 3;
const int kReportBytes = 40 * 1000;
// Room for the start of a file but not for the whole of it.
const rlim_t kFullDiskBytes = 150;
// A folder below sysfs: it cannot be created, not even by root.
const QString kReadOnlyFolder = QStringLiteral("/sys/ardmere-test-export");

QString simIp(int i)
{
    return QStringLiteral("127.0.205.%1").arg(i + 1);
}

// Where the user's choice points and what is already there.
enum class Target
{
    FolderIsAFile,
    ReadOnlyFileSystem,
    FolderVanishes,
    DiskFillsUp
};

} // namespace

Q_DECLARE_METATYPE(Target)

class TestBadUserInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void deviceListCannotBeWritten_data();
    void deviceListCannotBeWritten();
    void debugReportsCannotBeWritten_data();
    void debugReportsCannotBeWritten();

private:
    void fillMainList(CMainDeviceChain& chain);
    static void addTargets();
    // Every file below root with its content, paths relative to root.
    template <class Page> static int statusOf(Page& page, int row)
    {
        return page.StatusLayer()
            ->index(row, 0)
            .data(CDeviceInfo::statusRole)
            .toMap()
            .value(page.statusKey(), -2)
            .toInt();
    }

    CDeviceSimulator m_sim;
};

void TestBadUserInput::initTestCase()
{
    QVERIFY(!QFileInfo::exists(kReadOnlyFolder));
    QVERIFY2(
        m_sim.start({"--count", QString::number(kDevices), "--first-ip", kFirstIp, "--http-port",
                     QString::number(CFreePort::tcp(QHostAddress(kFirstIp))), "--https-port",
                     QString::number(CFreePort::tcp(QHostAddress(kFirstIp))), "--discovery-port",
                     "0", "--report-bytes", QString::number(kReportBytes), "--no-modules"}),
        qPrintable(m_sim.errorString()));
}

void TestBadUserInput::fillMainList(CMainDeviceChain& chain)
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    for (int i = 0; i < kDevices; ++i) {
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
    chain.listModel()->ResetList(list);
    chain.selectableModel()->setNVRSelectable(true);
    chain.modelCtrl()->selectAll();
}

void TestBadUserInput::addTargets()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("folder is a regular file") << Target::FolderIsAFile;
    QTest::newRow("read-only file system") << Target::ReadOnlyFileSystem;
    QTest::newRow("folder vanishes after the choice") << Target::FolderVanishes;
    QTest::newRow("disk fills up over an earlier export") << Target::DiskFillsUp;
}

void TestBadUserInput::deviceListCannotBeWritten_data()
{
    addTargets();
}

void TestBadUserInput::deviceListCannotBeWritten()
{
    QFETCH(Target, target);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QByteArray earlier = "\"Brand\",\"Host name\",\n\"QXOR\",\"an earlier export\",\n";
    QString folder = base.filePath("chosen");
    switch (target) {
    case Target::FolderIsAFile: {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        break;
    }
    case Target::ReadOnlyFileSystem:
        folder = kReadOnlyFolder;
        break;
    case Target::FolderVanishes:
        QVERIFY(QDir().mkpath(folder));
        break;
    case Target::DiskFillsUp: {
        QVERIFY(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath("list.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        break;
    }
    }
    const QMap<QString, QByteArray> before = contentsBelow(base.path());

    CMainDeviceChain chain;
    fillMainList(chain);
    CExportDevicesPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CPageCtrl::completed);
    QSignalSpy writeFailed(&page, &CExportDevicesPageCtrl::writeFileFailed);
    page.start(QUrl::fromLocalFile(QDir(folder).filePath("list.csv")));
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Working));
    // The file is written only once every device has answered, well after this.
    if (target == Target::FolderVanishes)
        QVERIFY(QDir(folder).removeRecursively());
    {
        CFileSizeLimit full(target == Target::DiskFillsUp ? kFullDiskBytes : RLIM_INFINITY);
        QVERIFY(full.isActive());
        QVERIFY(writeFailed.wait(15000));
    }
    QVERIFY(completed.count() <= 1);
    QVERIFY(completed.count() == 1 || completed.wait(5000));
    QCOMPARE(writeFailed.count(), 1);
    QCOMPARE(page.pageStatus(), int(CPageCtrl::Finished));
    // The devices answered; only the disk failed.
    for (int row = 0; row < kDevices; ++row)
        QCOMPARE(statusOf(page, row), int(CCorvaneTableStatus::ExportDevicesPage_Success));
    // Nothing half-written beside the earlier file, and that file as it was.
    QCOMPARE(contentsBelow(base.path()), before);
    QVERIFY(!QFileInfo::exists(kReadOnlyFolder));
}

void TestBadUserInput::debugReportsCannotBeWritten_data()
{
    addTargets();
}

void TestBadUserInput::debugReportsCannotBeWritten()
{
    QFETCH(Target, target);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QString root = base.filePath("chosen");
    CMainDeviceChain chain;
    fillMainList(chain);
    CExportDebugPageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy completed(&page, &CPageCtrl::completed);
    QSignalSpy writeFailed(&page, &CExportDebugPageCtrl::writeFileFailed);

    switch (target) {
    case Target::FolderIsAFile: {
        QFile file(root);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
        break;
    }
    case Target::ReadOnlyFileSystem:
        root = kReadOnlyFolder;
        break;
    case Target::FolderVanishes:
    case Target::DiskFillsUp:
        QVERIFY(QDir().mkpath(root));
        break;
    }
    QVERIFY(page.setExportRootDirToUrl(QUrl::fromLocalFile(root)));

    if (target == Target::FolderVanishes) {
        // The run folder is made again from the chosen path, so the reports still land where the
        // user asked for them.
        QVERIFY(QDir(root).removeRecursively());
        page.start();
        QVERIFY(completed.wait(15000));
        QCOMPARE(writeFailed.count(), 0);
        QCOMPARE(page.errorCount(), 0);
        const QMap<QString, QByteArray> files = contentsBelow(root);
        QVERIFY(!files.isEmpty());
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY2(it.key().startsWith(page.getLastExportDir() + "/"), qPrintable(it.key()));
        return;
    }

    QMap<QString, QByteArray> earlier;
    if (target == Target::DiskFillsUp) {
        // Two attempts at most: the minute can turn during one pair of runs, not during two.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QString minute = QDateTime::currentDateTime().toString("yyyyMMdd_hhmm");
            page.start();
            QVERIFY(completed.wait(15000));
            QCOMPARE(page.errorCount(), 0);
            earlier = contentsBelow(root);
            // A backup and a report per device, each longer than the disk has room for.
            QCOMPARE(earlier.size(), 2 * kDevices);
            for (const QByteArray& content : qAsConst(earlier))
                QVERIFY(content.size() > int(kFullDiskBytes));
            writeFailed.clear();
            {
                CFileSizeLimit full(kFullDiskBytes);
                QVERIFY(full.isActive());
                page.start();
                QVERIFY(completed.wait(15000));
            }
            if (QDateTime::currentDateTime().toString("yyyyMMdd_hhmm") == minute)
                break;
            QVERIFY(QDir(root).removeRecursively());
            QVERIFY(QDir().mkpath(root));
        }
    } else {
        earlier = contentsBelow(base.path());
        page.start();
        QVERIFY(completed.wait(15000));
    }

    QCOMPARE(writeFailed.count(), 1);
    QCOMPARE(page.errorCount(), kDevices);
    for (int row = 0; row < kDevices; ++row)
        QCOMPARE(statusOf(page, row), int(CCorvaneTableStatus::ExportDebugPage_WriteFailed));
    // The reports of the earlier run, byte for byte, and no half-written file beside them.
    QCOMPARE(contentsBelow(target == Target::DiskFillsUp ? root : base.path()), earlier);
    QVERIFY(!QFileInfo::exists(kReadOnlyFolder));
}

QTEST_GUILESS_MAIN(TestBadUserInput)
#include "tst_baduserinput.moc"
