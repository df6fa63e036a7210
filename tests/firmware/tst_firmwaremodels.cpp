// The firmware page without devices on the network: how the selection is cut into model groups,
// the start checks and the queue, and which device answers count as a refused upload.

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSortFilterModel.h"
#include "CFirmwareDevicesProxyModel.h"
#include "CFirmwarePageCtrl.h"
#include "CFirmwarePageModel.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CSetDevicesCtrl.h"
#include "CUpgradeFirmwareCtrl.h"
#include "UploadRefusal.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// Each test builds its own main device chain and firmware page, so nothing carries over between
// tests or rows; each _data function supplies the rows of the test with the same name.
class TestFirmwareModels : public QObject
{
    Q_OBJECT

private slots:
    void groupsByModel_data();
    void groupsByModel();
    void shownDevicesKeepTheGroupOrder_data();
    void shownDevicesKeepTheGroupOrder();
    void startChecks();
    void queueOrderAndCancel();
    void uploadPathByModel_data();
    void uploadPathByModel();
    void refusalTexts_data();
    void refusalTexts();
};

namespace {

// A main list of devices "model/firmware", all selected, on 127.0.159.x (never contacted: the
// ports are 1, so any request fails at once).
void fillMain(CMainDeviceChain& chain, const QStringList& devices)
{
    std::deque<std::shared_ptr<CDeviceInfo>> list;
    int i = 0;
    for (const QString& text : devices) {
        const QStringList parts = text.split('/');
        auto device = std::make_shared<CDeviceInfo>();
        // Addresses count up from .1 in list order, so the first string given becomes 127.0.159.1.
        device->ip = QStringLiteral("127.0.159.%1").arg(++i);
        device->model = parts.value(0);
        device->firmware = parts.value(1);
        // Firmware info joins model and firmware with the same separator the firmware file names
        // use in the upgrade tests.
        device->firmwareInfo = parts.value(0) + "-QXOR-" + parts.value(1);
        device->username = QStringLiteral("root");
        device->password = QStringLiteral("x");
        device->httpPort = 1;
        list.push_back(device);
    }
    // The reset replaces the whole list, and selecting all afterwards marks exactly these devices,
    // which is the selection the firmware page groups.
    chain.listModel()->ResetList(list);
    chain.modelCtrl()->selectAll();
}

// Writes one "model:count:group name:firmware model" entry per group row, separated by spaces.
// With no groups the result is empty, and QString compares that equal to the null QString of the
// "nothing selected" row.
QString groupsText(CFirmwarePageModel* model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(index.data(CFirmwarePageModel::modelRole).toString())
                   .arg(index.data(CFirmwarePageModel::countRole).toInt())
                   .arg(index.data(CFirmwarePageModel::groupNameRole).toString())
                   .arg(index.data(CFirmwarePageModel::firmwareModelRole).toString());
    }
    return out.join(' ');
}

} // namespace

void TestFirmwareModels::groupsByModel_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QString>("groups"); // model:count:group name:firmware model

    QTest::newRow("nothing selected") << QStringList() << QString();
    QTest::newRow("one model") << QStringList{"QD8182/0104a"} << "QD8182:1:1:QD8182";
    // The selection B, A, A is sorted to A, A, B before it is cut, so A gets 2 devices and B gets
    // 1, even though B came first.
    QTest::newRow("sorted before cutting") << QStringList{"B/1", "A/1", "A/1"} << "A:2:2:A B:1:3:B";
    // Group names are the running end position in the sorted selection: A, A, B, B, B gives A
    // ending at device 2 and B at device 5.
    QTest::newRow("names are the end of each group")
        << QStringList{"A/1", "B/1", "A/1", "B/1", "B/1"} << "A:2:2:A B:3:5:B";
    // Model names compare with their case: "qd8182" is a model of its own.
    QTest::newRow("case-sensitive")
        << QStringList{"QD8182/1", "qd8182/1"} << "QD8182:1:1:QD8182 qd8182:1:2:qd8182";
}

void TestFirmwareModels::groupsByModel()
{
    QFETCH(QStringList, devices);
    QFETCH(QString, groups);
    CMainDeviceChain chain;
    fillMain(chain, devices);
    CFirmwarePageCtrl page;
    // The tester is attached before the page is connected and entered, so it checks every change
    // the page model reports while the groups are built and later rebuilt.
    QAbstractItemModelTester tester(page.PageModel());
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    QCOMPARE(groupsText(page.PageModel()), groups);
    // Every device belongs to exactly one group, and a group's view shows its devices only.
    int total = 0;
    // Each group's devicesModelRole holds its own proxy view. Its count must equal the group's
    // count, and every row in it must carry the group's model.
    for (int row = 0; row < page.PageModel()->rowCount(); ++row) {
        const QModelIndex index = page.PageModel()->index(row, 0);
        auto* view = qobject_cast<CFirmwareDevicesProxyModel*>(
            index.data(CFirmwarePageModel::devicesModelRole).value<QObject*>());
        QVERIFY(view);
        QCOMPARE(view->count(), index.data(CFirmwarePageModel::countRole).toInt());
        for (int i = 0; i < view->count(); ++i)
            QCOMPARE(view->index(i, 0).data(CDeviceInfo::modelRole).toString(),
                     index.data(CFirmwarePageModel::modelRole).toString());
        total += view->count();
    }
    // The views' counts add up to the size of the selection, so no device is lost or counted
    // twice.
    QCOMPARE(total, devices.size());
    // Entering again rebuilds the groups from scratch.
    page.enterPage();
    QCOMPARE(groupsText(page.PageModel()), groups);
}

void TestFirmwareModels::shownDevicesKeepTheGroupOrder_data()
{
    QTest::addColumn<QList<int>>("shown"); // groups shown one after another; -1: all devices
    QTest::addColumn<QString>("devices");  // model/firmware of the table's rows at the end

    QTest::newRow("all devices") << QList<int>{-1} << "A/0 A/1 B/1 B/2";
    QTest::newRow("first group") << QList<int>{0} << "A/0 A/1";
    QTest::newRow("second group") << QList<int>{1} << "B/1 B/2";
    QTest::newRow("a group, then all") << QList<int>{1, -1} << "A/0 A/1 B/1 B/2";
    // Only the last call decides the table: after all devices, then group 0, then group 1, the
    // table shows group 1.
    QTest::newRow("all, then a group") << QList<int>{-1, 0, 1} << "B/1 B/2";
}

void TestFirmwareModels::shownDevicesKeepTheGroupOrder()
{
    QFETCH(QList<int>, shown);
    QFETCH(QString, devices);
    CMainDeviceChain chain;
    // Neither the models nor each model's firmware are in order on the main page.
    fillMain(chain, {"B/2", "A/1", "B/1", "A/0"});
    CFirmwarePageCtrl page;
    QVERIFY(page.SetMainModelCtrl(chain.modelCtrl()));
    page.enterPage();
    // Sorting gives A, A, B, B, so the groups end at positions 2 and 4.
    QCOMPARE(groupsText(page.PageModel()), QString("A:2:2:A B:2:4:B"));
    for (int group : shown) {
        if (group < 0)
            page.setDisplayAllDevices();
        else
            page.setDisplayDevices(group);
    }
    // Read after every call in shown has run. Rows come out sorted by model and then by firmware,
    // so A/0 comes before A/1 even though the main list has A/1 first.
    QAbstractItemModel* table = page.DevicesModel();
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QModelIndex index = table->index(row, 0);
        rows << index.data(CDeviceInfo::modelRole).toString() + '/' +
                    index.data(CDeviceInfo::firmwareRole).toString();
    }
    QCOMPARE(rows.join(' '), devices);
}

void TestFirmwareModels::startChecks()
{
    CMainDeviceChain chain;
    fillMain(chain, {"QD8182/0104a", "QB9365/0104a"});
    CFirmwarePageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    QSignalSpy failed(&page, &CPageCtrl::startFailed);
    QSignalSpy openFailed(&page, &CFirmwarePageCtrl::openFileFailed);
    QSignalSpy started(&page, &CFirmwarePageCtrl::started);
    QSignalSpy apply(&page, &CFirmwarePageCtrl::isApplyButtonAvailableChanged);

    // No file yet.
    page.start(0);
    // Group 0 exists but has no file yet, and group 7 does not exist; both starts emit
    // startFailed.
    QCOMPARE(failed.count(), 1);
    page.start(7);
    QCOMPARE(failed.count(), 2);
    // Only two groups exist, so index 5 is refused with InvalidGroupIndex through openFileFailed,
    // not through startFailed.
    page.setFirmwarePath(5, QUrl::fromLocalFile("/tmp/x.pkg"));
    QCOMPARE(openFailed.count(), 1);
    QCOMPARE(openFailed.last().at(0).value<CFirmwarePageCtrl::E_Open_File_Error>(),
             CFirmwarePageCtrl::InvalidGroupIndex);

    // The group shows only the last path component, with its space kept. A group with a file
    // chosen but not yet run is in Loading.
    page.setFirmwarePath(0, QUrl::fromLocalFile("/tmp/some dir/QB9365 fw.pkg"));
    QCOMPARE(page.PageModel()->index(0, 0).data(CFirmwarePageModel::filenameRole).toString(),
             QStringLiteral("QB9365 fw.pkg"));
    QCOMPARE(page.PageModel()->index(0, 0).data(CFirmwarePageModel::statusRole).toInt(),
             int(CPageCtrl::Loading));
    QVERIFY(page.isApplyButtonAvailable());
    // One group with a file is enough to make the apply button available, and it became available
    // exactly once.
    QCOMPARE(apply.count(), 1);

    // The group without a file is skipped silently by startAll.
    page.startAll();
    // Only group 0 started; group 1, which has no file, added no startFailed.
    QCOMPARE(started.count(), 1);
    QCOMPARE(failed.count(), 2);
    const int status = page.PageModel()->index(0, 0).data(CFirmwarePageModel::statusRole).toInt();
    // The devices listen on port 1, so the upload may already have failed and finished the group
    // by now; the refusals below are checked only while it still works.
    QVERIFY(status == CPageCtrl::Working || status == CPageCtrl::Finished);
    if (status == CPageCtrl::Working) {
        // A second start of the running group is refused, and so is a new file for it.
        page.start(0);
        QCOMPARE(failed.count(), 3);
        page.setFirmwarePath(0, QUrl::fromLocalFile("/tmp/other.pkg"));
        QCOMPARE(openFailed.last().at(0).value<CFirmwarePageCtrl::E_Open_File_Error>(),
                 CFirmwarePageCtrl::GroupCurrentlyWorking);
        QCOMPARE(page.PageModel()->index(0, 0).data(CFirmwarePageModel::filenameRole).toString(),
                 QStringLiteral("QB9365 fw.pkg"));
    }
    page.leavePage();
}

void TestFirmwareModels::queueOrderAndCancel()
{
    CMainDeviceChain chain;
    fillMain(chain, {"A/1", "B/1", "C/1"});
    CFirmwarePageCtrl page;
    page.SetMainModelCtrl(chain.modelCtrl());
    page.setNeedRemoveAfter(false);
    page.enterPage();
    // A file nobody can open: the run ends as soon as the upload runner tries it.
    for (int row = 0; row < 3; ++row)
        page.setFirmwarePath(row, QUrl::fromLocalFile("/nonexistent/fw.pkg"));
    // Hold the queue: the first group runs (its upload fails at the next turn of the loop), the
    // others wait behind it in the order they were started.
    page.start(2);
    page.start(0);
    page.start(1);
    // With one device per group the names are 1, 2 and 3. The queue lists them in start order, and
    // the running group 3 stays at its head.
    QCOMPARE(page.WaitingQueue(), (QStringList{"3", "1", "2"}));
    QCOMPARE(page.PageModel()->index(0, 0).data(CFirmwarePageModel::statusRole).toInt(),
             int(CPageCtrl::Waiting));
    // Devices of a queued group wait; cancelling it takes it out and clears them.
    QCOMPARE(CSetDevicesCtrl::StatusOf(page.StatusLayer()->index(0, 0), "firmware"),
             int(CCorvaneTableStatus::FirmwarePage_WaitToWork));
    page.cancelWaiting(0);
    QCOMPARE(page.WaitingQueue(), (QStringList{"3", "2"}));
    QCOMPARE(page.PageModel()->index(0, 0).data(CFirmwarePageModel::statusRole).toInt(),
             int(CPageCtrl::Nothing));
    // After the cancel the row carries no firmware status, which StatusOf reports as -1.
    QCOMPARE(CSetDevicesCtrl::StatusOf(page.StatusLayer()->index(0, 0), "firmware"), -1);
    // The running group cannot be cancelled.
    page.cancelWaiting(2);
    QCOMPARE(page.WaitingQueue(), (QStringList{"3", "2"}));

    QSignalSpy completed(&page, &CPageCtrl::completed);
    // QTRY_COMPARE polls for up to 5 s by default; the page finishes once groups 3 and 2 have both
    // failed to open their file.
    QTRY_COMPARE(page.pageStatus(), int(CPageCtrl::Finished));
    QCOMPARE(completed.count(), 1);
    QVERIFY(page.WaitingQueue().isEmpty());
    // Groups 1 and 2 ran and each failed its single device; group 0 was cancelled and never ran.
    for (int row : {1, 2}) {
        const QModelIndex index = page.PageModel()->index(row, 0);
        QCOMPARE(index.data(CFirmwarePageModel::statusRole).toInt(), int(CPageCtrl::Finished));
        QCOMPARE(index.data(CFirmwarePageModel::errorCountRole).toInt(), 1);
        auto* failedView = qobject_cast<QAbstractItemModel*>(
            index.data(CFirmwarePageModel::failedDevicesModelRole).value<QObject*>());
        QCOMPARE(failedView->rowCount(), 1);
    }
    // Only the two groups that finished with an error count as failed.
    QCOMPARE(page.PageModel()->numFailedGroup(), 2);
    QCOMPARE(CSetDevicesCtrl::StatusOf(page.StatusLayer()->index(1, 0), "firmware"),
             int(CCorvaneTableStatus::FirmwarePage_CannotOpenFile));
    // Only the finished groups with failures start again.
    QSignalSpy started(&page, &CFirmwarePageCtrl::started);
    // Group 0, cancelled and never run, is not restarted. The two failed groups start again and
    // fail the same way, which gives a second completed.
    page.startAllFailed();
    QCOMPARE(started.count(), 2);
    QTRY_COMPARE(completed.count(), 2);
}

void TestFirmwareModels::uploadPathByModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("script");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("part");
    // For the camera model the script flag chooses between the upgrade path and the event-script
    // path and part; the recorder rows get the same path and part either way.
    QTest::newRow("camera") << "QD8182" << false << "/cgi-bin/admin/upgrade.cgi"
                            << "fimage";
    QTest::newRow("camera script") << "QD8182" << true << "/cgi-bin/admin/eventscript.cgi"
                                   << "UploadEventScriptFile";
    QTest::newRow("recorder") << "NR9782" << false << "/cgi-bin/admin/system.upgrade"
                              << "file";
    QTest::newRow("recorder ignores script") << "ND9541" << true << "/cgi-bin/admin/system.upgrade"
                                             << "file";
}

void TestFirmwareModels::uploadPathByModel()
{
    QFETCH(QString, model);
    QFETCH(bool, script);
    QFETCH(QString, path);
    QFETCH(QString, part);
    // Both functions are static, so the path and part mapping is checked without any page or
    // device.
    QCOMPARE(CUpgradeFirmwareCtrl::UploadPath(model, script), path);
    QCOMPARE(CUpgradeFirmwareCtrl::UploadPartName(model, script), part);
}

void TestFirmwareModels::refusalTexts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("refused");
    // Per these rows, a body counts as a refusal when its first text after blanks starts with
    // "error" in any letter case, or when it says an upgrade or upload failed. An empty body, a
    // page without such a sentence, and "error" appearing only later inside a key are not
    // refusals.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("ok") << QByteArray("OK: firmware accepted, the device restarts\r\n") << false;
    QTest::newRow("html page") << QByteArray("<html><body>Upgrading...</body></html>") << false;
    QTest::newRow("error line")
        << QByteArray("ERROR: Upgrade firmware failed: the file is for model QB9365\r\n") << true;
    QTest::newRow("leading blanks") << QByteArray("\r\n  error: bad image") << true;
    QTest::newRow("inside a page")
        << QByteArray("<html><body>Upgrade firmware failed.</body></html>") << true;
    QTest::newRow("event script") << QByteArray("ERROR: Upload event script failed\r\n") << true;
    QTest::newRow("mentions errors later")
        << QByteArray("OK\r\nsystem_info_errorcount='0'\r\n") << false;
}

void TestFirmwareModels::refusalTexts()
{
    QFETCH(QByteArray, body);
    // QTEST reads the "refused" column itself and compares it with the result.
    QTEST(isUploadRefusal(body), "refused");
}

QTEST_MAIN(TestFirmwareModels)
#include "tst_firmwaremodels.moc"
