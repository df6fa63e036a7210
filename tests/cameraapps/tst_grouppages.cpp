// The three group pages (firmware, packages, licences) as their QML sees them: the roles of their
// group models, by number and name, and the views handed out through two of those roles (a
// group's devices and its failed devices), which stay the page's own when QML asks for them
// itself: a script that calls the group model's data() and lets go of the answer must not leave
// the views to the JavaScript collector, which would delete them while the page still refreshes
// and deletes them.

#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CFirmwarePageCtrl.h"
#include "CFirmwarePageModel.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CStatusMapFilterModel.h"
#include "CZapkLicensePageCtrl.h"
#include "CZapkLicensePageModel.h"
#include "CZapkPackagePageCtrl.h"
#include "CZapkPackagePageModel.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <memory>

class TestGroupPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rolesAsQmlReadsThem_data();
    void rolesAsQmlReadsThem();
    void viewsOutliveTheCollector_data();
    void viewsOutliveTheCollector();

private:
    std::unique_ptr<CPageCtrl> pageWithOneGroup(const QString& page, CMainDeviceChain& chain);

    QTemporaryDir m_files;
};

namespace {

// Role number to role name.
using RoleNames = QMap<int, QString>;

// One selected camera on a loopback address that is never contacted.
void fillMain(CMainDeviceChain& chain)
{
    auto device = std::make_shared<CDeviceInfo>();
    device->ip = QStringLiteral("127.0.161.1");
    device->mac = QStringLiteral("00-02-D1-00-00-01");
    device->model = QStringLiteral("QD8182");
    device->firmware = QStringLiteral("0104a");
    device->firmwareInfo = QStringLiteral("QD8182-QXOR-0104a");
    device->username = QStringLiteral("root");
    device->httpPort = 1;
    chain.listModel()->ResetList({device});
    chain.modelCtrl()->selectAll();
}

QAbstractItemModel* groupsOf(CPageCtrl& page)
{
    if (auto* firmware = qobject_cast<CFirmwarePageCtrl*>(&page))
        return firmware->PageModel();
    if (auto* package = qobject_cast<CZapkPackagePageCtrl*>(&page))
        return package->PageModel();
    if (auto* licence = qobject_cast<CZapkLicensePageCtrl*>(&page))
        return licence->PageModel();
    return nullptr;
}

} // namespace

void TestGroupPages::initTestCase()
{
    QVERIFY(m_files.isValid());
    QFile licence(m_files.filePath(QStringLiteral("0002D1000001.lic")));
    QVERIFY(licence.open(QIODevice::WriteOnly));
    licence.write("licence");
}

std::unique_ptr<CPageCtrl> TestGroupPages::pageWithOneGroup(const QString& page,
                                                            CMainDeviceChain& chain)
{
    fillMain(chain);
    std::unique_ptr<CPageCtrl> out;
    if (page == QLatin1String("firmware")) {
        auto firmware = std::make_unique<CFirmwarePageCtrl>();
        firmware->SetMainModelCtrl(chain.modelCtrl());
        firmware->enterPage();
        // As the firmware page runs its groups.
        firmware->setNeedRemoveAfter(true);
        out = std::move(firmware);
    } else if (page == QLatin1String("package")) {
        auto package = std::make_unique<CZapkPackagePageCtrl>();
        package->SetMainModelCtrl(chain.modelCtrl());
        package->enterPage();
        package->addFilePath(QUrl::fromLocalFile(m_files.filePath(QStringLiteral("app.zapk"))));
        out = std::move(package);
    } else {
        auto licence = std::make_unique<CZapkLicensePageCtrl>();
        licence->SetMainModelCtrl(chain.modelCtrl());
        licence->enterPage();
        licence->addFilePaths(
            {QUrl::fromLocalFile(m_files.filePath(QStringLiteral("0002D1000001.lic")))});
        out = std::move(licence);
    }
    return out;
}

void TestGroupPages::rolesAsQmlReadsThem_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<RoleNames>("roles");

    QTest::newRow("firmware") << "firmware"
                              << RoleNames{
                                     {257, "modelRole"},        {258, "firmwarePathRole"},
                                     {259, "countRole"},        {260, "statusRole"},
                                     {261, "errorCountRole"},   {262, "statusIndexRole"},
                                     {263, "progressRole"},     {264, "rowNumListRole"},
                                     {265, "devicesModelRole"}, {266, "failedDevicesModelRole"},
                                     {267, "groupNameRole"},    {268, "firmwareModelRole"},
                                     {269, "filenameRole"}};
    QTest::newRow("package") << "package" << RoleNames{{257, "firmwarePathRole"},
                                                       {258, "fileDescriptionRole"},
                                                       {259, "countRole"},
                                                       {260, "statusRole"},
                                                       {261, "errorCountRole"},
                                                       {262, "statusIndexRole"},
                                                       {263, "progressRole"},
                                                       {264, "devicesModelRole"},
                                                       {265, "failedDevicesModelRole"}};
    QTest::newRow("licence") << "licence"
                             << RoleNames{
                                    {257, "fileDescriptionRole"}, {258, "countRole"},
                                    {259, "statusRole"},          {260, "errorCountRole"},
                                    {261, "statusIndexRole"},     {262, "fileStartIndexRole"},
                                    {263, "fileEndIndexRole"},    {264, "progressRole"},
                                    {265, "devicesModelRole"},    {266, "failedDevicesModelRole"}};
}

void TestGroupPages::rolesAsQmlReadsThem()
{
    QFETCH(QString, page);
    QFETCH(RoleNames, roles);

    CMainDeviceChain chain;
    std::unique_ptr<CPageCtrl> ctrl = pageWithOneGroup(page, chain);
    QAbstractItemModel* groups = groupsOf(*ctrl);
    QVERIFY(groups);
    RoleNames names;
    const QHash<int, QByteArray> roleNames = groups->roleNames();
    for (auto it = roleNames.begin(); it != roleNames.end(); ++it)
        names.insert(it.key(), QString::fromLatin1(it.value()));
    QCOMPARE(names, roles);
    // The group's status index: the firmware page's is its status key, the others' a number.
    const QString statusIndex = page == QLatin1String("firmware") ? "firmware" : "1";
    QCOMPARE(groups->index(0, 0).data(roles.key("statusIndexRole")).toString(), statusIndex);
}

void TestGroupPages::viewsOutliveTheCollector_data()
{
    QTest::addColumn<QString>("page");
    // The role numbers the window's QML reads.
    QTest::addColumn<int>("devicesRole");
    QTest::addColumn<int>("failedRole");

    QTest::newRow("firmware") << "firmware" << 265 << 266;
    QTest::newRow("package") << "package" << 264 << 265;
    QTest::newRow("licence") << "licence" << 265 << 266;
}

void TestGroupPages::viewsOutliveTheCollector()
{
    QFETCH(QString, page);
    QFETCH(int, devicesRole);
    QFETCH(int, failedRole);

    CMainDeviceChain chain;
    std::unique_ptr<CPageCtrl> ctrl = pageWithOneGroup(page, chain);
    QAbstractItemModel* groups = groupsOf(*ctrl);
    QVERIFY(groups);
    QCOMPARE(groups->rowCount(), 1);
    const QModelIndex group = groups->index(0, 0);
    const QPointer<QObject> devices = group.data(devicesRole).value<QObject*>();
    const QPointer<CStatusMapFilterModel> failed =
        qobject_cast<CStatusMapFilterModel*>(group.data(failedRole).value<QObject*>());
    QVERIFY(devices);
    QVERIFY(failed);

    {
        QQmlEngine engine;
        engine.globalObject().setProperty(QStringLiteral("groups"), engine.newQObject(groups));
        const QJSValue seen = engine.evaluate(
            QStringLiteral("[%1, %2].filter(function(role) {"
                           "    return groups.data(groups.index(0, 0), role) !== null; }).length")
                .arg(devicesRole)
                .arg(failedRole));
        QCOMPARE(seen.toInt(), 2);
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The engine is gone as well, and with its last sweep whatever it believed it owned.
    if (!devices || !failed) {
        // The group still holds the collected views; deleting the page would free them twice.
        static_cast<void>(ctrl.release());
        QFAIL("the collector deleted a view of the group");
    }

    // The page goes on using the views, and they go with their group.
    failed->refresh();
    QCOMPARE(failed->rowCount(), 0);
    ctrl->enterPage();
    QVERIFY(!devices);
    QVERIFY(!failed);
}

QTEST_MAIN(TestGroupPages)
#include "tst_grouppages.moc"
