// Files and folders the program writes that can hold credentials or device data are its
// owner's only (0600, 0700), even under a umask that would let everyone read them.
#include "CDeviceInfo.h"
#include "CExportDebugCtrl.h"
#include "CExportDevicesCtrl.h"
#include "CHttpResponseLog.h"
#include "CNetworkControl.h"
#include "CSetupContentManager.h"
#include "Settings.h"

#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Each data row runs one writer in a fresh temporary directory, then compares the permission bits
// of every path it recorded against the mode that path should have.
class TestPrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void writtenOwnerOnly_data();
    void writtenOwnerOnly();

private:
    // Holds the mask that was in force before initTestCase cleared it, so that cleanupTestCase can
    // put it back for the rest of the process.
    mode_t m_umask = 0;
};

namespace {

// Selects one branch of the switch in writtenOwnerOnly; it is stored as an int in the data table.
enum Writer
{
    WriterTemplateFile,
    WriterDeviceList,
    WriterDebugRunFolder,
    WriterDebugDeviceFile,
    WriterResponseLog,
    WriterAliasRecord
};

// Reaches the handler that stores one download, as a finished request would.
class DebugExport : public CExportDebugCtrl
{
public:
    using CExportDebugCtrl::saveFileHandler;
};

// Returns the permission bits, including setuid, setgid and sticky, so a regular file whose
// st_mode is 0100600 gives 0600. When stat fails it returns -1, which never equals an expected
// mode, so a missing path fails the check.
int modeOf(const QString& path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// Whether there is a file to replace, readable by everyone.
void leaveReadableFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old\n");
    file.close();
    // Leaves the file at 0644: a writer that only sets a mode when it creates a file would leave
    // this one readable, and the row would fail.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));
}

} // namespace

// The umask is process-wide, so clearing it once here covers every row.
void TestPrivateFiles::initTestCase()
{
    // Nothing is taken away by the umask: whatever is private, the writer made it so.
    m_umask = ::umask(0);
}

void TestPrivateFiles::cleanupTestCase()
{
    ::umask(m_umask);
}

// Only rows whose writer can find an earlier file set replacing; the debug-report rows always
// start from nothing.
void TestPrivateFiles::writtenOwnerOnly_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<bool>("replacing");

    QTest::newRow("template file, new") << int(WriterTemplateFile) << false;
    QTest::newRow("template file, replacing a readable one") << int(WriterTemplateFile) << true;
    QTest::newRow("device list, new") << int(WriterDeviceList) << false;
    QTest::newRow("device list, replacing a readable one") << int(WriterDeviceList) << true;
    QTest::newRow("debug report run folder") << int(WriterDebugRunFolder) << false;
    QTest::newRow("debug report device folder and file") << int(WriterDebugDeviceFile) << false;
    QTest::newRow("response log, new") << int(WriterResponseLog) << false;
    QTest::newRow("response log, appending to a readable one") << int(WriterResponseLog) << true;
    QTest::newRow("alias record, new") << int(WriterAliasRecord) << false;
    QTest::newRow("alias record, rewriting a readable one") << int(WriterAliasRecord) << true;
}

void TestPrivateFiles::writtenOwnerOnly()
{
    QFETCH(int, writer);
    QFETCH(bool, replacing);
    // The directory is removed when it goes out of scope, so no row sees files left by another.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // Path to expected mode.
    QMap<QString, int> expected;

    switch (writer) {
    case WriterTemplateFile: {
        const QString path = work.filePath("template.csv");
        if (replacing)
            leaveReadableFile(path);
        CSetupContentManager manager(nullptr);
        QVERIFY(manager.WriteToFile(path));
        expected.insert(path, 0600);
        break;
    }
    case WriterDeviceList: {
        const QString path = work.filePath("devices.csv");
        if (replacing)
            leaveReadableFile(path);
        QStandardItemModel empty;
        CExportDevicesCtrl exporter;
        exporter.SetModel(&empty);
        exporter.Start(work.path(), QStringLiteral("devices.csv"));
        // One exported row is enough: only the mode of the written file is checked, not its
        // contents.
        QVERIFY(exporter.WriteExportFile({QVariantMap{{"ip", "10.0.0.5"}}}));
        expected.insert(path, 0600);
        break;
    }
    case WriterDebugRunFolder:
    case WriterDebugDeviceFile: {
        QStandardItemModel devices;
        DebugExport exporter;
        exporter.SetModel(&devices);
        // The root does not exist yet: every folder on the way is made private too.
        exporter.SetExportRootDir(work.filePath("reports"));
        exporter.Start();
        // The run folder and the root above it are expected to exist after Start and Abort, before
        // any file is saved.
        exporter.Abort();
        const QString runFolder = exporter.RunFolder();
        QVERIFY(runFolder.startsWith(work.filePath("reports/")));
        expected.insert(work.filePath("reports"), 0700);
        expected.insert(runFolder, 0700);
        if (writer == WriterDebugRunFolder)
            break;
        auto* row = new QStandardItem;
        row->setData(QStringLiteral("00-02-D1-11-22-33"), CDeviceInfo::macRole);
        row->setData(QStringLiteral("IB9387"), CDeviceInfo::modelRole);
        devices.appendRow(row);
        const QVariantMap context{
            {"modelIndex", QVariant::fromValue(QPersistentModelIndex(devices.index(0, 0)))}};
        // Calls the handler directly with a success status, as a finished download would. The file
        // should be named from the filename in content_disposition and placed in a folder named
        // mac_model, here "00-02-D1-11-22-33_IB9387".
        exporter.saveFileHandler(
            context, CHttpClient2::eSuccess,
            QVariantMap{{"message", QByteArray("backup bytes")},
                        {"content_disposition", "attachment; filename=backup_IB9387.tar"}});
        const QString deviceFolder = runFolder + "/00-02-D1-11-22-33_IB9387";
        expected.insert(deviceFolder, 0700);
        expected.insert(deviceFolder + "/backup_IB9387.tar", 0600);
        break;
    }
    case WriterResponseLog: {
        const QString previous = QDir::currentPath();
        // The log is expected in the current directory, so the run moves there and moves back
        // afterwards.
        QVERIFY(QDir::setCurrent(work.path()));
        const QString path = work.filePath(CHttpResponseLog::FileName());
        if (replacing)
            leaveReadableFile(path);
        // Logging is switched on only around the one Append call and switched off again, so the
        // setting does not carry over to other rows.
        writeSettingsValue(QStringLiteral("logHTTPResponse"), true);
        CHttpResponseLog::Append(QStringLiteral("logHTTPResponse"), QUrl("http://10.0.0.5/"),
                                 "system_hostname='cam1'\r\n");
        writeSettingsValue(QStringLiteral("logHTTPResponse"), false);
        QVERIFY(QDir::setCurrent(previous));
        expected.insert(path, 0600);
        break;
    }
    case WriterAliasRecord: {
        // The record lives in the user's configuration folder: this test's own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.filePath("config")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, work.filePath("config"));
        const QString path = work.filePath("config/Ardmere/Ardmere.conf");
        if (replacing) {
            QVERIFY(QDir().mkpath(work.filePath("config/Ardmere")));
            leaveReadableFile(path);
            // A key that names no address is emptied, which rewrites the file.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[aliasip]\n7=not-an-address\n");
        } else {
            // Only a folder the writer made itself is checked. In the replacing case the test made
            // it with mkpath, so its mode is the test's own.
            expected.insert(work.filePath("config/Ardmere"), 0700);
        }
        CNetworkControl::removeRecordedAliases();
        if (replacing) {
            QSettings check(path, QSettings::IniFormat);
            // An empty value proves that the file really was rewritten, not just left in place
            // with its old mode.
            QCOMPARE(check.value("aliasip/7").toString(), QString());
        }
        expected.insert(path, 0600);
        break;
    }
    }

    // On failure the message gives both modes in octal, for example "… has mode 644, not 600".
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(modeOf(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1 has mode %2, not %3")
                                .arg(it.key(), QString::number(modeOf(it.key()), 8),
                                     QString::number(it.value(), 8))));
}

// Runs with a core application only; none of the writers needs a display.
QTEST_GUILESS_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"
