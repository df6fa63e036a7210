// Ardmere's entry point: refuse a second copy, prepare the device pack, create every controller
// once in a fixed order, publish them to QML, load the main window, and tear all of it down in the
// reverse order. Objects live on main's stack, so the reverse order is the order of destruction.

#include "CAliasIpCtrl.h"
#include "CCommandLine.h"
#include "CCorvaneTableStatus.h"
#include "CExitSignalHandler.h"
#include "CSingleInstance.h"
#include "CSystemCtrl.h"
#include "Settings.h"

#include "CAssignIpPageCtrl.h"
#include "CBatchSetupPageCtrl.h"
#include "CCgiGetPageCtrl.h"
#include "CChangePasswordDevicesCtrl.h"
#include "CChangePasswordPageCtrl.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDevicePackInstaller.h"
#include "CDeviceSearcherCtrl.h"
#include "CDeviceSortFilterModel.h"
#include "CExportDebugPageCtrl.h"
#include "CExportDevicesPageCtrl.h"
#include "CFirmwarePageCtrl.h"
#include "CFirmwarePageModel.h"
#include "CMainDeviceChain.h"
#include "CMainPageCtrl.h"
#include "CMemoryTrimmer.h"
#include "CModelCtrl.h"
#include "CNeedPasswordFilterModel.h"
#include "CPageCtrl.h"
#include "CPasswordPolicyCheck.h"
#include "CRebootPageCtrl.h"
#include "CRestorePageCtrl.h"
#include "CRunJournal.h"
#include "CSiteReportPageCtrl.h"
#include "CUnauthorizedFilterModel.h"
#include "CZAPKLeftModel.h"
#include "CZAPKPageCtrl.h"
#include "CZAPKPageModel.h"
#include "CZapkLicensePageCtrl.h"
#include "CZapkLicensePageModel.h"
#include "CZapkPackagePageCtrl.h"
#include "CZapkPackagePageModel.h"
#include "MemoryPolicy.h"
#include "UIRemoteControl.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QResource>
#include <QUrl>
#include <QtDebug>
#include <memory>

int main(int argc, char* argv[])
{
    // Answered before QApplication, which would need a display for nothing.
    const CCommandLine commandLine(argc, argv);
    if (commandLine.action() != CCommandLine::Action::Run)
        return commandLine.answer(ARDMERE_VERSION);

    applyMemoryPolicy();
    QApplication app(argc, argv);

    CSingleInstance singleInstance(QStringLiteral("Ardmere_SINGLE_APP_CHECKER"));
    if (!singleInstance.acquire()) {
        qDebug("Please close the Corvane before starting.");
        return 1;
    }
    const CMemoryTrimmer memoryTrimmer;

    QCoreApplication::setOrganizationName(QStringLiteral("Ardmere"));
    // "This session" of the site report begins here.
    const QDateTime sessionStart = QDateTime::currentDateTime();
    QCoreApplication::setOrganizationDomain(QStringLiteral("ardmere.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    {
        // Every rendered size of the icon, so that the window manager never scales one up; the
        // desktop file name lets a Wayland compositor match the window to its menu entry.
        QIcon icon;
        const QDir icons(QStringLiteral(":/icons/" ARDMERE_DESKTOP_ID));
        for (const QString& name : icons.entryList(QDir::Files))
            icon.addFile(icons.filePath(name));
        QGuiApplication::setWindowIcon(icon);
        QGuiApplication::setDesktopFileName(QStringLiteral(ARDMERE_DESKTOP_ID));
    }

    // Device pack: a newer ".vdp" beside the program is unpacked before anything reads the pack.
    // [seam: device pack preparation]
    const CDevicePackInstaller devicePackInstaller = CDevicePackInstaller::forApplication();
    const QString devicePackVersion = devicePackInstaller.prepareDevicePack();

    registerDeviceMetaTypes();

    // The journal of operation runs, declared before the pages that write to it so that it
    // outlives them. A journal that cannot be opened records nothing; the program starts anyway.
    CRunJournal runJournal;
    runJournal.open(CRunJournal::defaultPath());

    // Controllers, in their fixed creation order: alias address, main page, batch setup, IP
    // assignment, application packages and licences, restore, debug export, CGI, system,
    // application modules, firmware, reboot, device export.
    // [seam: alias address controller]
    // SIGTERM and SIGINT end the event loop instead of the process, so that everything below is
    // destroyed in order and the alias addresses are removed.
    CExitSignalHandler exitSignalHandler;
    CAliasIpCtrl aliasIpCtrl;
    CMainPageCtrl mainPageCtrl;
    CMainDeviceChain& mainDeviceChain = *mainPageCtrl.chain();
    CBatchSetupPageCtrl batchSetupPageCtrl(devicePackInstaller.workDirectory());
    // [seam: page controllers before the system controller]
    CAssignIpPageCtrl assignIpPageCtrl;
    CZapkPackagePageCtrl zapkPackagePageCtrl;
    CZapkLicensePageCtrl zapkLicensePageCtrl;
    CRestorePageCtrl restorePageCtrl;
    CExportDebugPageCtrl exportDebugPageCtrl;
    CCgiGetPageCtrl cgiGetPageCtrl;
    CSystemCtrl systemCtrl;
    // The password dialogs judge typed passwords with it.
    CPasswordPolicyCheck passwordPolicyCheck;
    // [seam: page controllers after the system controller]
    CZAPKPageCtrl zapkPageCtrl;
    CFirmwarePageCtrl firmwarePageCtrl;
    CRebootPageCtrl rebootPageCtrl;
    CExportDevicesPageCtrl exportDevicesPageCtrl;
    CChangePasswordPageCtrl changePasswordPageCtrl;
    // The page refuses to send a password that a device's own policy would not accept.
    changePasswordPageCtrl.DevicesCtrl()->SetPolicyJudge(
        [&passwordPolicyCheck](const QString& password, const QVariantMap& rule) {
            return passwordPolicyCheck.isValid(password, rule);
        });
    // Every operation page records its runs in the journal.
    const std::initializer_list<CPageCtrl*> journalledPages{
        &batchSetupPageCtrl,  &zapkPackagePageCtrl,   &zapkLicensePageCtrl,   &restorePageCtrl,
        &exportDebugPageCtrl, &cgiGetPageCtrl,        &zapkPageCtrl,          &firmwarePageCtrl,
        &rebootPageCtrl,      &exportDevicesPageCtrl, &changePasswordPageCtrl};
    for (CPageCtrl* page : journalledPages)
        page->SetJournal(&runJournal);
    assignIpPageCtrl.SetJournal(&runJournal);
    mainPageCtrl.setJournal(&runJournal);
    // The site report reads the journal and the devices listed on the main page.
    CSiteReportPageCtrl siteReportPageCtrl(&runJournal, mainDeviceChain.listModel(), sessionStart,
                                           QStringLiteral(ARDMERE_VERSION));

    QQmlApplicationEngine engine;
    QQuickWindow::setDefaultAlphaBuffer(
        readSettingsValue(QStringLiteral("transparentWindow"), true).toBool());

    CCorvaneTableStatus::registerQmlTypes();
    CDeviceSearcherCtrl::registerQmlTypes();
    qmlRegisterType<CMainPageCtrl>("CMainPageCtrl", 1, 0, "CMainPageCtrl");
    // [seam: QML types of page controllers]
    qmlRegisterType<CPageCtrl>("CPageCtrl", 1, 0, "CPageCtrl");
    qmlRegisterType<CFirmwarePageCtrl>("CFirmwarePageCtrl", 1, 0, "CFirmwarePageCtrl");
    qmlRegisterType<CAssignIpPageCtrl>("CAssignIpPageCtrl", 1, 0, "CAssignIpPageCtrl");
    qmlRegisterType<CZAPKPageCtrl>("CZAPKPageCtrl", 1, 0, "CZAPKPageCtrl");
    CSiteReportPageCtrl::registerQmlTypes();

    QQmlContext* context = engine.rootContext();
    // [seam: aliasIpCtrl]
    context->setContextProperty(QStringLiteral("aliasIpCtrl"), &aliasIpCtrl);
    context->setContextProperty(QStringLiteral("deviceListModel"),
                                mainDeviceChain.sortFilterModel());
    context->setContextProperty(QStringLiteral("deviceListSortFilterCtrl"),
                                mainDeviceChain.sortFilterModel());
    context->setContextProperty(QStringLiteral("mainPageDeviceListCtrl"),
                                mainDeviceChain.modelCtrl());
    context->setContextProperty(QStringLiteral("unauthorizedFilterModel"),
                                mainDeviceChain.unauthorizedFilterModel());
    context->setContextProperty(QStringLiteral("needPasswordFilterModel"),
                                mainDeviceChain.needPasswordFilterModel());
    mainPageCtrl.setEngine(&engine);
    context->setContextProperty(QStringLiteral("mainPageCtrl"), &mainPageCtrl);
    batchSetupPageCtrl.SetMainModelCtrl(mainDeviceChain.modelCtrl());
    context->setContextProperty(QStringLiteral("batchSetupPageCtrl"), &batchSetupPageCtrl);
    context->setContextProperty(QStringLiteral("batchSetupDevicesModel"),
                                batchSetupPageCtrl.DevicesModel());
    context->setContextProperty(QStringLiteral("batchSetupDevicesModelCtrl"),
                                batchSetupPageCtrl.DevicesModelCtrl());
    context->setContextProperty(QStringLiteral("batchSetupFailedModel"),
                                batchSetupPageCtrl.FailedModel());
    context->setContextProperty(QStringLiteral("batchSetupTemplateDevicesModel"),
                                batchSetupPageCtrl.TemplateDevicesModel());
    context->setContextProperty(QStringLiteral("batchSetupTemplateDevicesModelCtrl"),
                                batchSetupPageCtrl.TemplateDevicesModelCtrl());
    // [seam: the page controllers' context properties]
    {
        // Each page takes the user's selection from the main page's list controller.
        const auto publish = [context, &mainDeviceChain](CPageCtrl& page, const QString& prefix,
                                                         bool withFailedModel) {
            page.SetMainModelCtrl(mainDeviceChain.modelCtrl());
            context->setContextProperty(prefix + QStringLiteral("PageCtrl"), &page);
            context->setContextProperty(prefix + QStringLiteral("DevicesModel"),
                                        page.DevicesModel());
            context->setContextProperty(prefix + QStringLiteral("DevicesModelCtrl"),
                                        page.DevicesModelCtrl());
            if (withFailedModel)
                context->setContextProperty(prefix + QStringLiteral("FailedModel"),
                                            page.FailedModel());
        };
        // The application page finds its devices in the main list itself.
        zapkPageCtrl.SetMainDeviceList(mainDeviceChain.sortFilterModel());
        context->setContextProperty(QStringLiteral("zapkPageCtrl"), &zapkPageCtrl);
        context->setContextProperty(QStringLiteral("zapkPageModel"), zapkPageCtrl.PageModel());
        context->setContextProperty(QStringLiteral("zapkSelectedDevicesModel"),
                                    zapkPageCtrl.SelectedDevicesModel());
        context->setContextProperty(QStringLiteral("zapkButtonModel"), zapkPageCtrl.ButtonModel());
        context->setContextProperty(QStringLiteral("zapkStereoExportModel"),
                                    zapkPageCtrl.StereoExportModel());
        context->setContextProperty(QStringLiteral("zapkModelCtrl"), zapkPageCtrl.PageModelCtrl());
        context->setContextProperty(QStringLiteral("zapkSelectedModelCtrl"),
                                    zapkPageCtrl.SelectedModelCtrl());
        context->setContextProperty(QStringLiteral("zapkStereoExportCtrl"),
                                    zapkPageCtrl.StereoExportCtrl());
        firmwarePageCtrl.SetMainModelCtrl(mainDeviceChain.modelCtrl());
        context->setContextProperty(QStringLiteral("firmwarePageCtrl"), &firmwarePageCtrl);
        context->setContextProperty(QStringLiteral("firmwarePageModel"),
                                    firmwarePageCtrl.PageModel());
        context->setContextProperty(QStringLiteral("firmwareDevicesModel"),
                                    firmwarePageCtrl.DevicesModel());
        context->setContextProperty(QStringLiteral("firmwareDevicesModelCtrl"),
                                    firmwarePageCtrl.DevicesModelCtrl());
        publish(zapkPackagePageCtrl, QStringLiteral("zapkPackage"), false);
        context->setContextProperty(QStringLiteral("zapkPackagePageModel"),
                                    zapkPackagePageCtrl.PageModel());
        publish(zapkLicensePageCtrl, QStringLiteral("zapkLicense"), false);
        context->setContextProperty(QStringLiteral("zapkLicensePageModel"),
                                    zapkLicensePageCtrl.PageModel());
        publish(rebootPageCtrl, QStringLiteral("reboot"), true);
        publish(restorePageCtrl, QStringLiteral("restore"), true);
        publish(cgiGetPageCtrl, QStringLiteral("cgiGet"), false);
        publish(exportDevicesPageCtrl, QStringLiteral("exportDevices"), true);
        publish(exportDebugPageCtrl, QStringLiteral("exportDebug"), true);
        publish(changePasswordPageCtrl, QStringLiteral("changePassword"), true);
        context->setContextProperty(QStringLiteral("siteReportPageCtrl"), &siteReportPageCtrl);
        // Not a framework page: the same names, by hand.
        assignIpPageCtrl.SetMainModelCtrl(mainDeviceChain.modelCtrl());
        context->setContextProperty(QStringLiteral("assignIpPageCtrl"), &assignIpPageCtrl);
        context->setContextProperty(QStringLiteral("assignIpDevicesModel"),
                                    assignIpPageCtrl.DevicesModel());
        context->setContextProperty(QStringLiteral("assignIpDevicesModelCtrl"),
                                    assignIpPageCtrl.DevicesModelCtrl());
    }
    context->setContextProperty(QStringLiteral("systemCtrl"), &systemCtrl);
    context->setContextProperty(QStringLiteral("passwordPolicyCheck"), &passwordPolicyCheck);
    context->setContextProperty(QStringLiteral("strDevicePackVersion"), devicePackVersion);

    // [seam: DevicePack.rcc registration]
    devicePackInstaller.registerResource();

    QUrl mainUrl(QStringLiteral("qrc:/src/qml/main.qml"));
    if (argc > 1)
        // A plain file path works as well as a URL ("file:///...", "qrc:/...").
        mainUrl = QUrl::fromUserInput(QString::fromLatin1(argv[1]), QDir::currentPath(),
                                      QUrl::AssumeLocalFile);
    engine.load(mainUrl);
    if (engine.rootObjects().isEmpty()) {
        // Nothing to show: staying alive without a window would only leave a stray process.
        qDebug() << "Cannot load" << mainUrl.toString();
        return 1;
    }

    // [seam: remote-control server]
    // Declared after the engine, so it is destroyed first: no command can reach a QML object
    // while the scene is being torn down.
    std::shared_ptr<UIRemoteControl> remoteControl;
    if (readSettingsValue(QStringLiteral("uiRemoteControl"), false).toBool()) {
        UIRemoteControl::ListenConfig config;
        config.port =
            readSettingsValue(QStringLiteral("uiRemoteControlPort"), UIRemoteControl::kDefaultPort)
                .toInt();
        config.address =
            readSettingsValue(QStringLiteral("uiRemoteControlAddress"), QString()).toString();
        config.token =
            readSettingsValue(QStringLiteral("uiRemoteControlToken"), QString()).toString();
        remoteControl = std::make_shared<UIRemoteControl>(engine.rootObjects().first(),
                                                          engine.rootContext(), config);
    }

    return app.exec();
}
