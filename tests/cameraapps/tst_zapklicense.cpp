// Application licences: the MAC a licence file names (inside it or in its name), matching files
// to the page's devices, and uploads against the device simulator that reach the matched device
// only, with refusals and unmatched files reported.

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CRunJournal.h"
#include "CStatusMapFilterModel.h"
#include "CZapkLicenseDeviceProxyModel.h"
#include "CZapkLicensePageCtrl.h"
#include "CZapkLicensePageModel.h"
#include "CameraAppsFixture.h"
#include "ZapkLicensePageCtrlLogic.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const int kDevices = 5;
}

// Test class for the licence page. It shares one simulated fleet and one temporary folder across
// all cases, and both are created once in initTestCase. Licences uploaded by one case stay on the
// simulated devices for the cases after it. Only faults and recorded requests are reset between
// cases.
class TestZapkLicense : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void readsTheMacOfAFile_data();
    void readsTheMacOfAFile();
    void uploadsEachFileToItsOwnDevice();
    void refusedLicenceIsAFailure();
    void licenceThatVanishesCannotBeOpened();
    void selectionWithoutMatchChangesNothing();

private:
    QString write(const QString& name, const QByteArray& content);
    // Gives the device's MAC as the simulator stores it, with the dashes removed, which is the
    // bare twelve-digit form a licence names. For example, "00-02-D1-00-00-01" becomes
    // "0002D1000001". Upper or lower case is kept as the simulator has it.
    QString digitsOf(int device)
    {
        return m_fleet.sim().device(m_fleet.ip(device)).value("mac").toString().remove('-');
    }
    QString licenseOf(int device);

    // Devices are reached by index 0 to kDevices - 1 through ip() and sim().
    CameraAppsFixture m_fleet;
    // Holds every licence file the cases write, so a name reused by a later case overwrites the
    // earlier file.
    QTemporaryDir m_files;
};

void TestZapkLicense::initTestCase()
{
    // write() depends on this folder: without it each path it returns points nowhere.
    QVERIFY(m_files.isValid());
    // On failure, the simulator's own error text is the message, so a port or address clash is
    // visible in the log.
    QVERIFY2(m_fleet.start(QStringLiteral("127.0.172.1"), kDevices),
             qPrintable(m_fleet.sim().errorString()));
}

// Runs after every case. It leaves each device with no fault and an empty request record, so
// received() in the next case sees only that case's uploads.
void TestZapkLicense::cleanup()
{
    for (int i = 0; i < kDevices; ++i) {
        // Undoes the "refuse-uploads" fault set in refusedLicenceIsAFailure.
        m_fleet.sim().setFault(m_fleet.ip(i), "none");
        m_fleet.sim().clearReceived(m_fleet.ip(i));
    }
}

// Writes content under name in the temporary folder, truncating any earlier file of that name. The
// path is returned even when opening fails, so a failed write shows up later as a missing file
// rather than here.
QString TestZapkLicense::write(const QString& name, const QByteArray& content)
{
    const QString path = m_files.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

// Reads the "license" field of the first module in the simulator's record, and only that module.
// Gives an empty string when the device has no modules, so a device with none compares like an
// unlicensed one only if the expected value is also empty.
QString TestZapkLicense::licenseOf(int device)
{
    const QJsonArray modules = m_fleet.sim().device(m_fleet.ip(device)).value("modules").toArray();
    return modules.isEmpty() ? QString() : modules.at(0).toObject().value("license").toString();
}

// Each row has a file name, its content and the dashed MAC expected from macOf, with an empty MAC
// meaning none. An empty name makes the case use a path that was never written.
void TestZapkLicense::readsTheMacOfAFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("mac");

    // The letter case of the element is kept and the digits are paired with dashes: "0002d1A1b2C3"
    // gives "00-02-d1-A1-b2-C3".
    QTest::newRow("MAC element") << "licence.lic"
                                 << QByteArray("<License><Module>VCA</Module>"
                                               "<MAC>0002d1A1b2C3</MAC></License>")
                                 << "00-02-d1-A1-b2-C3";
    QTest::newRow("element wins over the name")
        << "0A1B2C3D4E5F.xml" << QByteArray("<L><MAC>0002D1000001</MAC></L>")
        << "00-02-D1-00-00-01";
    QTest::newRow("name, no element")
        << "0a1b2c3d4e5f.txt" << QByteArray("plain text") << "0a-1b-2c-3d-4e-5f";
    // Only the part of the name before the first dot counts, so "0A1B2C3D4E5F.VCA.lic" yields
    // those twelve digits, not the whole stem.
    QTest::newRow("name up to the first dot")
        << "0A1B2C3D4E5F.VCA.lic" << QByteArray("<L/>") << "0A-1B-2C-3D-4E-5F";
    QTest::newRow("element that is no MAC falls back to the name")
        << "0A1B2C3D4E5F.lic" << QByteArray("<L><MAC>00:02:D1:00:00:01</MAC></L>")
        << "0A-1B-2C-3D-4E-5F";
    // The digits must number exactly twelve, and both eleven and thirteen give no MAC.
    QTest::newRow("eleven digits") << "0A1B2C3D4E5.lic" << QByteArray("x") << "";
    QTest::newRow("thirteen digits") << "0A1B2C3D4E5F0.lic" << QByteArray("x") << "";
    QTest::newRow("line break after the element's digits: no MAC, the name decides")
        << "licence3.lic" << QByteArray("<L><MAC>0002D1000001\n</MAC></L>") << "";
    QTest::newRow("line break after the name's digits")
        << "0A1B2C3D4E5F\n.lic" << QByteArray("x") << "";
    // A lowercase mac element is not recognised, and "licence2" has no digits to fall back on.
    QTest::newRow("element name is case-sensitive")
        << "licence2.lic" << QByteArray("<L><mac>0002D1000001</mac></L>") << "";
    // The path has a valid twelve-digit name, yet the expected result is empty: a name alone gives
    // no MAC when the file cannot be read.
    QTest::newRow("missing file") << "" << QByteArray() << "";
}

void TestZapkLicense::readsTheMacOfAFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, mac);
    const QString path =
        name.isEmpty() ? m_files.filePath("0A1B2C3D4E5F.gone") : write(name, content);
    // A fresh logic object is used, so macOf depends on nothing but the path.
    QCOMPARE(ZapkLicensePageCtrlLogic().macOf(path), mac);
}

// The page holds devices 0, 1 and 3 and is given four files. Only the two files naming listed
// devices become entries, and the case checks that each upload reaches just its own device and is
// journalled.
void TestZapkLicense::uploadsEachFileToItsOwnDevice()
{
    CMainDeviceChain chain;
    m_fleet.select(chain, {0, 1, 3});
    CZapkLicensePageCtrl page;
    QTemporaryDir journalDir;
    CRunJournal journal;
    QVERIFY(journal.open(journalDir.filePath("journal.sqlite")));
    page.SetJournal(&journal);
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    // Shows every device of the page, so the three selected devices are counted here.
    page.setDisplayAllDevices();
    QCOMPARE(page.DevicesModel()->rowCount(), 3);

    const QString inside =
        write("first.lic", "<License><MAC>" + digitsOf(0).toUtf8() + "</MAC></License>");
    // The content is not XML and the digits are lowercase, but the name alone still matches device
    // 1.
    const QString byName = write(digitsOf(1).toLower() + ".lic", "not xml at all");
    // Device 4 exists but is not on the page; the last file names nobody.
    const QString notListed = write(digitsOf(4) + ".lic", "x");
    const QString nobody = write("readme.txt", "x");
    // addFilePaths returns the row of the group it creates. Files that name no page device, here
    // notListed and nobody, are dropped and do not become entries.
    const int row =
        page.addFilePaths({QUrl::fromLocalFile(inside), QUrl::fromLocalFile(byName),
                           QUrl::fromLocalFile(notListed), QUrl::fromLocalFile(nobody)});
    QCOMPARE(row, 0);
    QCOMPARE(page.Entries().size(), 2);
    // countRole of the group counts its matched files: 2.
    QCOMPARE(page.PageModel()->index(0, 0).data(CZapkLicensePageModel::countRole).toInt(), 2);
    // Once a group is chosen the device model narrows to that group's devices, 0 and 1. Passing -1
    // afterwards still shows those two, not all three.
    page.setDisplayDevices(0);
    QCOMPARE(page.DevicesModel()->rowCount(), 2);
    page.setDisplayDevices(-1);
    QCOMPARE(page.DevicesModel()->rowCount(), 2);

    // The spy is created before start, so a completed signal emitted early is not missed.
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start(0);
    QVERIFY(completed.wait(30000));
    const QModelIndex group = page.PageModel()->index(0, 0);
    // Finished, no errors and progress 100 mean both matched devices succeeded.
    QCOMPARE(group.data(CZapkLicensePageModel::statusRole).toInt(), int(CPageCtrl::Finished));
    QCOMPARE(group.data(CZapkLicensePageModel::errorCountRole).toInt(), 0);
    QCOMPARE(group.data(CZapkLicensePageModel::progressRole).toInt(), 100);
    QCOMPARE(
        CameraAppsFixture::statusOf(page, CameraAppsFixture::pageRow(page, m_fleet.ip(0)), "1"),
        int(CCorvaneTableStatus::ZapkLicensePage_Success));
    QCOMPARE(
        CameraAppsFixture::statusOf(page, CameraAppsFixture::pageRow(page, m_fleet.ip(1)), "1"),
        int(CCorvaneTableStatus::ZapkLicensePage_Success));
    // Device 3 had no file, so it has no status at all under this key: -1.
    QCOMPARE(
        CameraAppsFixture::statusOf(page, CameraAppsFixture::pageRow(page, m_fleet.ip(3)), "1"),
        -1);
    QCOMPARE(licenseOf(0), QString("valid"));
    QCOMPARE(licenseOf(1), QString("valid"));
    QCOMPARE(licenseOf(3), QString("none"));
    // Each device saw its own file and no other.
    const QMap<int, QString> expected{{0, "first.lic"}, {1, digitsOf(1).toLower() + ".lic"}};
    // For every upload POST a device received, this collects the file name of the first form part.
    // Duplicates are removed, so the comparison is about which files arrived, not how many
    // requests were made.
    for (int device : {0, 1, 3}) {
        QStringList names;
        for (const QJsonValue& upload :
             m_fleet.received(m_fleet.ip(device), "POST", "/cgi-bin/admin/upload_zapklicense.cgi"))
            names << upload.toObject()
                         .value("parts")
                         .toArray()
                         .at(0)
                         .toObject()
                         .value("fileName")
                         .toString();
        names.removeDuplicates();
        QCOMPARE(names, expected.contains(device) ? QStringList{expected[device]} : QStringList{});
    }
    // Device 4 got no upload even though a file named its MAC, because it is not on the page.
    QVERIFY(
        m_fleet.received(m_fleet.ip(4), "POST", "/cgi-bin/admin/upload_zapklicense.cgi").isEmpty());

    // The journal has the two devices that got a licence, not the one that had no file.
    const QVector<CJournalRun> runs = journal.runsBetween(
        QDateTime::currentDateTimeUtc().addSecs(-600), QDateTime::currentDateTimeUtc().addSecs(1));
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.at(0).operation, QStringLiteral("license"));
    QCOMPARE(runs.at(0).devices.size(), 2);
    for (const CJournalDevice& line : runs.at(0).devices)
        QCOMPARE(line.statusCode, int(CCorvaneTableStatus::ZapkLicensePage_Success));
}

// Device 1 is made to refuse uploads, so one of the two matched devices fails while the other
// succeeds.
void TestZapkLicense::refusedLicenceIsAFailure()
{
    CMainDeviceChain chain;
    m_fleet.select(chain, {0, 1});
    QVERIFY(m_fleet.sim().setFault(m_fleet.ip(1), "refuse-uploads"));
    CZapkLicensePageCtrl page;
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    const QString good = write(digitsOf(0) + ".lic", "x");
    const QString refused = write(digitsOf(1) + ".lic", "x");
    // Both files name page devices, so both go into the single group at row 0.
    QCOMPARE(page.addFilePaths({QUrl::fromLocalFile(good), QUrl::fromLocalFile(refused)}), 0);
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start(0);
    QVERIFY(completed.wait(30000));
    // The device answered 200 with its refusal: no licence.
    QCOMPARE(
        CameraAppsFixture::statusOf(page, CameraAppsFixture::pageRow(page, m_fleet.ip(1)), "1"),
        int(CCorvaneTableStatus::ZapkLicensePage_Fail));
    const QModelIndex group = page.PageModel()->index(0, 0);
    QCOMPARE(group.data(CZapkLicensePageModel::errorCountRole).toInt(), 1);
    // Progress is 50 here and 100 when both succeed, so the failed device does not count toward
    // it.
    QCOMPARE(group.data(CZapkLicensePageModel::progressRole).toInt(), 50);
    // numFailedGroup counts groups that have at least one failure: here the single group.
    QCOMPARE(page.PageModel()->numFailedGroup(), 1);
    // The failed-devices role carries a QObject that must cast to CStatusMapFilterModel. It lists
    // device 1 and nothing else.
    auto* failed = qobject_cast<CStatusMapFilterModel*>(
        group.data(CZapkLicensePageModel::failedDevicesModelRole).value<QObject*>());
    QVERIFY(failed);
    QCOMPARE(failed->rowCount(), 1);
    QCOMPARE(failed->index(0, 0).data(CDeviceInfo::ipRole).toString(), m_fleet.ip(1));
}

void TestZapkLicense::licenceThatVanishesCannotBeOpened()
{
    CMainDeviceChain chain;
    m_fleet.select(chain, {0, 1});
    CZapkLicensePageCtrl page;
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    const QString kept = write(digitsOf(0) + ".lic", "x");
    const QString vanishing = write(digitsOf(1) + ".lic", "x");
    // Recorded first because the earlier case may already have licensed device 1, and the end
    // check is only that nothing changed.
    const QString licenceBefore = licenseOf(1);
    // Matched while it was there, gone when its upload is due.
    QCOMPARE(page.addFilePaths({QUrl::fromLocalFile(kept), QUrl::fromLocalFile(vanishing)}), 0);
    // The file is removed after matching and before the start, so it is the upload step that fails
    // to open it.
    QVERIFY(QFile::remove(vanishing));
    QSignalSpy completed(&page, &CPageCtrl::completed);
    page.start(0);
    QVERIFY(completed.wait(30000));
    QCOMPARE(
        CameraAppsFixture::statusOf(page, CameraAppsFixture::pageRow(page, m_fleet.ip(1)), "1"),
        int(CCorvaneTableStatus::ZapkLicensePage_CannotOpenFile));
    QCOMPARE(
        CameraAppsFixture::statusOf(page, CameraAppsFixture::pageRow(page, m_fleet.ip(0)), "1"),
        int(CCorvaneTableStatus::ZapkLicensePage_Success));
    // Only the vanished file counts as an error, and device 0's upload still succeeded.
    QCOMPARE(page.PageModel()->index(0, 0).data(CZapkLicensePageModel::errorCountRole).toInt(), 1);
    // No upload request reached device 1, since cleanup cleared the requests of earlier cases.
    QVERIFY(
        m_fleet.received(m_fleet.ip(1), "POST", "/cgi-bin/admin/upload_zapklicense.cgi").isEmpty());
    QCOMPARE(licenseOf(1), licenceBefore);
}

// The page holds only device 0 and the file names device 2. No group is made, and starting the -1
// row is refused.
void TestZapkLicense::selectionWithoutMatchChangesNothing()
{
    CMainDeviceChain chain;
    m_fleet.select(chain, {0});
    CZapkLicensePageCtrl page;
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    QSignalSpy startFailed(&page, &CPageCtrl::startFailed);
    const int row = page.addFilePaths({QUrl::fromLocalFile(write(digitsOf(2) + ".lic", "x"))});
    // -1 means no group was created, and the page model stays empty.
    QCOMPARE(row, -1);
    QCOMPARE(page.PageModel()->rowCount(), 0);
    // start with -1 emits startFailed once and creates no entries.
    page.start(row);
    QCOMPARE(startFailed.count(), 1);
    QVERIFY(page.Entries().isEmpty());
}

QTEST_GUILESS_MAIN(TestZapkLicense)
#include "tst_zapklicense.moc"
