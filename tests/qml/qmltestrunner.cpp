// Runs one Qt Quick Test file (given with -input) against the program's compiled-in QML, with the
// QML types the program registers and every context property it publishes.
#include "CCorvaneTableStatus.h"
#include "CDeviceSearcherCtrl.h"
#include "CSiteReportPageCtrl.h"
#include "CTestTranslation.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Qt Quick Test calls these slots by name: applicationAvailable before any QML engine exists, and
// qmlEngineAvailable once for each engine it creates.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    // The QML types are registered before any test file is loaded, so the imports in the program's
    // QML resolve.
    void applicationAvailable()
    {
        CCorvaneTableStatus::registerQmlTypes();
        CDeviceSearcherCtrl::registerQmlTypes();
        CSiteReportPageCtrl::registerQmlTypes();
    }

    // The program publishes these controllers and models (app/main.cpp), so the QML reads them
    // without asking whether they exist. Here they are empty: a test that drives a page hands
    // its own stand-ins to the page's properties.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // Each name is published as a null QObject. A binding then reads null instead of hitting
        // an undefined name, and a test can assign its own object to the page's property.
        static const char* const names[] = {"aliasIpCtrl",
                                            "deviceListModel",
                                            "deviceListSortFilterCtrl",
                                            "mainPageDeviceListCtrl",
                                            "unauthorizedFilterModel",
                                            "needPasswordFilterModel",
                                            "mainPageCtrl",
                                            "batchSetupPageCtrl",
                                            "batchSetupDevicesModel",
                                            "batchSetupDevicesModelCtrl",
                                            "batchSetupFailedModel",
                                            "batchSetupTemplateDevicesModel",
                                            "batchSetupTemplateDevicesModelCtrl",
                                            "zapkPageCtrl",
                                            "zapkPageModel",
                                            "zapkSelectedDevicesModel",
                                            "zapkButtonModel",
                                            "zapkStereoExportModel",
                                            "zapkModelCtrl",
                                            "zapkSelectedModelCtrl",
                                            "zapkStereoExportCtrl",
                                            "firmwarePageCtrl",
                                            "firmwarePageModel",
                                            "firmwareDevicesModel",
                                            "firmwareDevicesModelCtrl",
                                            "zapkPackagePageModel",
                                            "zapkLicensePageModel",
                                            "assignIpPageCtrl",
                                            "assignIpDevicesModel",
                                            "assignIpDevicesModelCtrl",
                                            "systemCtrl",
                                            "passwordPolicyCheck",
                                            "siteReportPageCtrl"};
        // Context properties go on the root context, so every component the test creates can see
        // them.
        QQmlContext* context = engine->rootContext();
        // QVariant::fromValue<QObject*>(nullptr) gives an object-typed null, not an empty
        // QVariant, so QML sees null rather than undefined.
        for (const char* name : names)
            context->setContextProperty(QString::fromLatin1(name),
                                        QVariant::fromValue<QObject*>(nullptr));
        // The framework pages: <prefix>PageCtrl, DevicesModel, DevicesModelCtrl, FailedModel.
        for (const char* prefix : {"zapkPackage", "zapkLicense", "reboot", "restore", "cgiGet",
                                   "exportDevices", "exportDebug"}) {
            // Each prefix is combined with each suffix, seven prefixes times four suffixes, for
            // example rebootPageCtrl and exportDebugFailedModel.
            for (const char* suffix :
                 {"PageCtrl", "DevicesModel", "DevicesModelCtrl", "FailedModel"})
                context->setContextProperty(QString::fromLatin1(prefix) +
                                                QString::fromLatin1(suffix),
                                            QVariant::fromValue<QObject*>(nullptr));
        }
        // This is published as an empty string, not as null, since QML reads it as text.
        context->setContextProperty(QStringLiteral("strDevicePackVersion"), QString());
        // The engine is the parent, so the translator object lives as long as the engine, and its
        // destructor then takes any installed translation off the application.
        context->setContextProperty(QStringLiteral("testTranslation"),
                                    new CTestTranslation(engine));
    }
};

// Builds main() for the test name ardmere_qml with Setup as its setup object. The moc include
// below is needed because Setup declares Q_OBJECT inside this .cpp file.
QUICK_TEST_MAIN_WITH_SETUP(ardmere_qml, Setup)
#include "qmltestrunner.moc"
