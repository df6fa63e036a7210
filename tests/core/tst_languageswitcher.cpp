/*
 * Checks what CLanguageSwitcher does when asked for the current language, for a language whose
 * translation file exists, and for one whose file is missing. Each case checks the return value,
 * the currentLanguageChanged signal, the stored current language and what
 * QCoreApplication::translate gives for the probe string "Devices". Two further tests check that
 * asking for the loaded language again changes nothing, and that a failed load after a good one
 * leaves the program untranslated. The settings file is removed before and after every test, so
 * each starts from English.
 */
#include "CLanguageSwitcher.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

// The "language" folder beside this test holds French.qm only.
class TestLanguageSwitcher : public QObject
{
    Q_OBJECT

private slots:
    // Removing the settings file makes currentLanguage read back its default, which the rows
    // expect to be English.
    void init() { QFile::remove(settingsFilePath()); }
    void cleanup() { QFile::remove(settingsFilePath()); }

    void switching_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QString>("languageAfter");
        QTest::addColumn<QString>("devicesText");

        // Asking for the language already in use returns false and emits nothing.
        QTest::newRow("current language does nothing") << "English" << false << "English"
                                                       << "Devices";
        QTest::newRow("existing file switches") << "French" << true << "French"
                                                << "Appareils";
        // A language with no file returns false and leaves both the stored setting and the
        // translations untouched.
        QTest::newRow("missing file leaves the setting") << "Klingon" << false << "English"
                                                         << "Devices";
    }

    void switching()
    {
        QFETCH(QString, name);
        QFETCH(bool, switched);
        QFETCH(QString, languageAfter);
        QFETCH(QString, devicesText);

        QQmlEngine engine;
        CLanguageSwitcher switcher;
        QSignalSpy changed(&switcher, &CLanguageSwitcher::currentLanguageChanged);
        QCOMPARE(switcher.setTranslation(name, &engine), switched);
        QCOMPARE(changed.count(), switched ? 1 : 0);
        QCOMPARE(CLanguageSwitcher::currentLanguage(), languageAfter);
        // French.qm supplies "Appareils" for this probe; any other outcome leaves the source text
        // "Devices".
        QCOMPARE(QCoreApplication::translate("Probe", "Devices"), devicesText);
    }

    void loadingTheSameLanguageAgainIsQuiet()
    {
        CLanguageSwitcher switcher;
        // A null engine is accepted here.
        QVERIFY(switcher.setTranslation("French", nullptr));
        QSignalSpy changed(&switcher, &CLanguageSwitcher::currentLanguageChanged);
        QVERIFY(!switcher.setTranslation("French", nullptr));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(QCoreApplication::translate("Probe", "Devices"), QString("Appareils"));
    }

    // After French loads, a failed load of another language leaves no translation in place: the
    // probe reads "Devices", not "Appareils".
    void failedLoadRunsUntranslated()
    {
        CLanguageSwitcher switcher;
        QVERIFY(switcher.load("French"));
        QVERIFY(!switcher.load("Klingon"));
        QCOMPARE(QCoreApplication::translate("Probe", "Devices"), QString("Devices"));
    }
};

QTEST_GUILESS_MAIN(TestLanguageSwitcher)
#include "tst_languageswitcher.moc"
