/*
 * Checks readSettingsValue and writeSettingsValue against the INI file at settingsFilePath(). On
 * reading: the default when the file or key is absent, key names matched regardless of case, only
 * the [General] section counted, quotes stripped, comment lines ignored, and "false" read as
 * false. On writing: values land in [General], are replaced rather than repeated, keep the
 * spelling the file already uses, and leave other keys and sections alone. Every read goes back to
 * the file, so an edit shows up at the next call. cleanup deletes the file after each test.
 */
#include "Settings.h"

#include <QFile>
#include <QTest>

// The settings file lives beside the test executable, as it does beside the program.
class TestSettings : public QObject
{
    Q_OBJECT

private:
    // Truncate, so a second call in the same test replaces the whole file instead of extending it.
    void writeFile(const QByteArray& content)
    {
        QFile file(settingsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private slots:
    void cleanup() { QFile::remove(settingsFilePath()); }

    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("expected");

        // One file with a single key, shared by the rows below that look up other keys.
        const QByteArray onlySearchTime = "[General]\nsearchTimeMs=3000\n";
        QTest::newRow("no file gives the default")
            << QByteArray() << "searchTimeMs" << QVariant(5000) << QVariant(5000);
        QTest::newRow("set key") << onlySearchTime << "searchTimeMs" << QVariant(5000)
                                 << QVariant(3000);
        QTest::newRow("other keys stay at their defaults")
            << onlySearchTime << "authorizeTimeoutMs" << QVariant(30000) << QVariant(30000);
        QTest::newRow("bool default survives")
            << onlySearchTime << "transparentWindow" << QVariant(true) << QVariant(true);
        // The key is found although the file spells it all in capitals.
        QTest::newRow("key in another case") << QByteArray("[General]\nSEARCHTIMEMS=1234\n")
                                             << "searchTimeMs" << QVariant(5000) << QVariant(1234);
        const QByteArray upperLog = "[General]\nLOGHTTPRESPONSE=true\n";
        // Both spellings of the log key find the same upper-case entry, so either reads true.
        QTest::newRow("log key, first client's spelling")
            << upperLog << "logHTTPResponse" << QVariant(false) << QVariant(true);
        QTest::newRow("log key, second client's spelling")
            << upperLog << "LogHTTPResponse" << QVariant(false) << QVariant(true);
        // The value 1 sits under [Other] and is ignored, so the default 5000 comes back, even
        // though [General] exists and holds another key.
        QTest::newRow("other sections are not general")
            << QByteArray("[Other]\nsearchTimeMs=1\n[General]\nverifyRestartSleepMs=2\n")
            << "searchTimeMs" << QVariant(5000) << QVariant(5000);
        // The quotes are stripped, so the value reads as the number 42.
        QTest::newRow("quoted value") << QByteArray("[General]\nsearchTimeMs=\"42\"\n")
                                      << "searchTimeMs" << QVariant(5000) << QVariant(42);
        QTest::newRow("comment is no entry") << QByteArray("[General]\n;searchTimeMs=1\n")
                                             << "searchTimeMs" << QVariant(5000) << QVariant(5000);
        QTest::newRow("false text reads false")
            << QByteArray("[General]\nuiRemoteControl=false\n") << "uiRemoteControl"
            << QVariant(true) << QVariant(false);
    }

    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, expected);
        // An empty content means no file at all, since cleanup removed the last one.
        if (!content.isEmpty())
            writeFile(content);
        const QVariant value = readSettingsValue(key, defaultValue);
        // Bool rows compare as bool and all others as int, so a stored "3000" text matches 3000.
        if (expected.type() == QVariant::Bool)
            QCOMPARE(value.toBool(), expected.toBool());
        else
            QCOMPARE(value.toInt(), expected.toInt());
    }

    // Rewriting the file between reads shows that nothing is cached: the second read sees 2000,
    // and a key added only in the second file is found.
    void editTakesEffectAtNextRead()
    {
        writeFile("[General]\nsearchTimeMs=1000\n");
        QCOMPARE(readSettingsValue("searchTimeMs", 5000).toInt(), 1000);
        writeFile("[General]\nsearchTimeMs=2000\nverifyRestartRetryTimes=3\n");
        QCOMPARE(readSettingsValue("searchTimeMs", 5000).toInt(), 2000);
        QCOMPARE(readSettingsValue("verifyRestartRetryTimes", 20).toInt(), 3);
    }

    void writeAddsToTheGeneralSection_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("general before another section")
            << QByteArray("[General]\nsearchTimeMs=700\n\n[Other]\nlanguage=Klingon\n");
        QTest::newRow("only another section") << QByteArray("[Other]\nlanguage=Klingon\n");
    }

    // The second write must replace the first: the file ends with exactly one "Polish". An
    // existing [General] keeps its other keys (700), and an [Other] section keeps its own
    // "language" entry unchanged.
    void writeAddsToTheGeneralSection()
    {
        QFETCH(QByteArray, content);
        if (!content.isEmpty())
            writeFile(content);
        writeSettingsValue("language", "Czech");
        QCOMPARE(readSettingsValue("language", "English").toString(), QString("Czech"));
        writeSettingsValue("language", "Polish");
        QCOMPARE(readSettingsValue("language", "English").toString(), QString("Polish"));
        if (content.contains("searchTimeMs"))
            QCOMPARE(readSettingsValue("searchTimeMs", 5000).toInt(), 700);
        QFile file(settingsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QCOMPARE(written.count("Polish"), 1);
        if (content.contains("Klingon"))
            QVERIFY(written.contains("[Other]\nlanguage=Klingon"));
    }

    // The file spells the key "LANGUAGE", so the write changes that line in place rather than
    // adding a lower-case "language=" line next to it.
    void writeKeepsTheFileSpellingAndOtherKeys()
    {
        writeFile("[General]\nLANGUAGE=French\nsearchTimeMs=700\n");
        writeSettingsValue("language", "German");
        QCOMPARE(readSettingsValue("language", "English").toString(), QString("German"));
        QCOMPARE(readSettingsValue("searchTimeMs", 5000).toInt(), 700);
        QFile file(settingsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(!content.contains("\nlanguage="), content.constData());
        QVERIFY2(content.contains("LANGUAGE=German"), content.constData());
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
