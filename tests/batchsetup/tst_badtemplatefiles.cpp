// Template files the user points the batch-setup page at that cannot serve: saving where nothing
// can be written or where the disk fills up half-way, loading a file that has gone, is empty, is a
// folder, is cut short or belongs to a model the device pack does not know. Every one is reported
// as a failure, a good template at the chosen place survives a failed save byte for byte, and a
// failed load leaves the settings on the page as they were.

#include "CBatchSetupPageCtrl.h"
#include "CCorvaneTableStatus.h"
#include "CFileSizeLimit.h"
#include "COptionList.h"
#include "CSetupContentManager.h"
#include "FileContents.h"
#include "PackFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kHostUid = QStringLiteral("uid_system_hostname");
const QString kReadOnlyFolder = QStringLiteral("/sys/ardmere-test-template");
// A template of the sample pack runs to tens of kilobytes; this is its first line or two.
const rlim_t kFullDiskBytes = 100;

enum class Target
{
    FolderIsAFile,
    ReadOnlyFileSystem,
    FolderVanishes,
    DiskFillsUp
};

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

Q_DECLARE_METATYPE(Target)

class TestBadTemplateFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void saveFails_data();
    void saveFails();
    void loadFails_data();
    void loadFails();

private:
    // A page whose settings come from a QD8182 template with the host name "Kept".
    void prepare(CBatchSetupPageCtrl& page);
    static QString hostName(CBatchSetupPageCtrl& page);

    QTemporaryDir m_appDir;
    QTemporaryDir m_tempDir;
    QTemporaryDir m_files;
    QString m_workDir;
    QByteArray m_template;
};

void TestBadTemplateFiles::initTestCase()
{
    QVERIFY(!QFileInfo::exists(kReadOnlyFolder));
    QVERIFY(
        !PackFixture::installSamplePack(m_appDir.path(), m_tempDir.path(), &m_workDir).isEmpty());

    CBatchSetupPageCtrl page(m_workDir);
    QVERIFY(page.Manager()->LoadModel("QD8182"));
    auto* host = qobject_cast<COptionList*>(page.GetUISet(0, kHostUid));
    QVERIFY(host);
    host->setCurrentOpt("Kept");
    const QString path = m_files.filePath("good.csv");
    QVERIFY(page.exportCurrentOptions(m_files.path(), "good.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_template = file.readAll();
    QVERIFY(m_template.size() > 1000);
}

void TestBadTemplateFiles::prepare(CBatchSetupPageCtrl& page)
{
    const QString path = m_files.filePath("prepare.csv");
    QVERIFY(writeFile(path, m_template));
    QVERIFY(page.importCurrentOptions(path));
    QCOMPARE(page.Manager()->CurrentModel(), QString("QD8182"));
    QCOMPARE(hostName(page), QString("Kept"));
    QVERIFY(!page.isOptionListDirty());
}

QString TestBadTemplateFiles::hostName(CBatchSetupPageCtrl& page)
{
    auto* host = qobject_cast<COptionList*>(page.GetUISet(0, kHostUid));
    return host ? host->currentOpt() : QStringLiteral("<no list>");
}

void TestBadTemplateFiles::saveFails_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("folder is a regular file") << Target::FolderIsAFile;
    QTest::newRow("read-only file system") << Target::ReadOnlyFileSystem;
    QTest::newRow("folder vanishes after the choice") << Target::FolderVanishes;
    QTest::newRow("disk fills up over an earlier template") << Target::DiskFillsUp;
}

void TestBadTemplateFiles::saveFails()
{
    QFETCH(Target, target);
    CBatchSetupPageCtrl page(m_workDir);
    prepare(page);
    auto* host = qobject_cast<COptionList*>(page.GetUISet(0, kHostUid));
    host->setCurrentOpt("Changed since");
    QVERIFY(page.isOptionListDirty());

    QTemporaryDir base;
    QString folder = base.filePath("chosen");
    switch (target) {
    case Target::FolderIsAFile:
        QVERIFY(writeFile(folder, m_template));
        break;
    case Target::ReadOnlyFileSystem:
        folder = kReadOnlyFolder;
        break;
    case Target::FolderVanishes:
        // The dialog showed the folder; it is gone when the page writes.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir(folder).removeRecursively());
        break;
    case Target::DiskFillsUp:
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(QDir(folder).filePath("template.csv"), m_template));
        break;
    }
    const QMap<QString, QByteArray> before = contentsBelow(base.path());
    const QUrl url = QUrl::fromLocalFile(QDir(folder).filePath("template.csv"));
    bool saved = true;
    {
        CFileSizeLimit full(target == Target::DiskFillsUp ? kFullDiskBytes : RLIM_INFINITY);
        QVERIFY(full.isActive());
        saved = page.exportCurrentOptionsToUrl(url);
    }
    QVERIFY(!saved);
    QCOMPARE(contentsBelow(base.path()), before);
    QVERIFY(!QFileInfo::exists(kReadOnlyFolder));
    // The user's changes are still there to be saved elsewhere.
    QVERIFY(page.isOptionListDirty());
    QCOMPARE(hostName(page), QString("Changed since"));
}

void TestBadTemplateFiles::loadFails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loads");
    QTest::newRow("file vanishes after the choice") << "vanished" << false;
    QTest::newRow("file of size zero") << "empty" << false;
    QTest::newRow("folder chosen as the file") << "folder" << false;
    QTest::newRow("cut short after the first line") << "first line only" << false;
    QTest::newRow("another file that is not a template") << "other" << false;
    QTest::newRow("model the device pack does not know") << "unknown model" << false;
    // The pack knows that model: the template switches the page to it.
    QTest::newRow("another model the device pack knows") << "QB9365" << true;
}

void TestBadTemplateFiles::loadFails()
{
    QFETCH(QString, kind);
    QFETCH(bool, loads);
    CBatchSetupPageCtrl page(m_workDir);
    prepare(page);

    QTemporaryDir dir;
    const QString path = dir.filePath("chosen.csv");
    QByteArray otherModel = m_template;
    const int modelLine = otherModel.indexOf('\n') + 1;
    const int modelEnd = otherModel.indexOf('\n', modelLine);
    if (kind == "vanished") {
        QVERIFY(writeFile(path, m_template));
        QVERIFY(QFile::remove(path));
    } else if (kind == "empty") {
        QVERIFY(writeFile(path, QByteArray()));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "first line only") {
        QVERIFY(writeFile(path, m_template.left(modelLine)));
    } else if (kind == "other") {
        QVERIFY(writeFile(path, "\"Brand\",\"Host name\",\n\"QXOR\",\"cam\",\n"));
    } else {
        otherModel.replace(modelLine, modelEnd - modelLine,
                           kind == "unknown model" ? "QX0000" : kind.toUtf8());
        otherModel.replace("\"Kept\"", "\"From the other model\"");
        QVERIFY(writeFile(path, otherModel));
    }

    QSignalSpy fileRead(&page, &CBatchSetupPageCtrl::readCurrentOptionFromFileCompleted);
    QCOMPARE(page.importCurrentOptionsFromUrl(QUrl::fromLocalFile(path)), loads);
    QCOMPARE(fileRead.count(), 1);
    if (loads) {
        QCOMPARE(fileRead.first().first().toInt(),
                 int(CCorvaneTableStatus::BatchSetupPage_ImportSuccess));
        QCOMPARE(page.Manager()->CurrentModel(), kind);
        QCOMPARE(hostName(page), QString("From the other model"));
        return;
    }
    // The page shows "The file cannot be opened" and keeps the template it had.
    QCOMPARE(fileRead.first().first().toInt(), 0);
    QCOMPARE(page.Manager()->CurrentModel(), QString("QD8182"));
    QCOMPARE(hostName(page), QString("Kept"));
    QVERIFY(!page.isOptionListDirty());
}

QTEST_GUILESS_MAIN(TestBadTemplateFiles)
#include "tst_badtemplatefiles.moc"
