/*
 * Checks the status table as QML reads it, and the status cell that displays it. initTestCase
 * builds a probe QtObject once, whose JavaScript functions wrap the StatusTable calls. call()
 * invokes those functions by name through the meta-object, so each test reaches the table the same
 * way QML code does. Table-driven rows fix the icon, text and tooltip for each code, and a sweep
 * over the enumeration requires an icon for every enumerator except three. A marking translator
 * shows which context the texts are translated in, and the last test builds StatusCell from
 * resources to check its image and busy indicator.
 */
#include "CCorvaneTableStatus.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {
// Marks every text of one context, so a test sees which context a text is looked up in.
class MarkingTranslator : public QTranslator
{
public:
    // Only the pointer is kept, so the context string must outlive the translator; a string
    // literal does.
    explicit MarkingTranslator(const char* context) : m_context(context) {}
    // Returning false keeps the translator from counting as empty, even though it has loaded no
    // translation file.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null QString means no translation here, so texts of any other context fall back to
        // their source text.
        if (qstrcmp(context, m_context) != 0)
            return QString();
        // The source text is wrapped in angle brackets, so "Failed" becomes "<Failed>". A test can
        // then tell a translated string from a plain one.
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }

private:
    const char* m_context;
};
} // namespace

// The status table of the enumeration as QML reads it (the singleton StatusTable), and the status
// cell that shows it.
class TestStatusTable : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    // This is the probe object built in initTestCase. Every call() targets it, so it must exist
    // before any other test runs.
    std::unique_ptr<QObject> m_table;

    // QML functions take and return QVariant, so both the argument and the return are declared as
    // QVariant. On failure this only warns and returns an invalid QVariant, whose toString() is
    // empty. A comparison against a non-empty expectation then still fails.
    QVariant call(const char* function, const QVariant& argument)
    {
        QVariant result;
        const bool ok = QMetaObject::invokeMethod(
            m_table.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        if (!ok)
            qWarning("cannot call %s", function);
        return result;
    }

    // The URL gives the component a base for resolving imports. On failure this prints the
    // component errors and returns null, and the caller owns whatever is returned.
    std::unique_ptr<QObject> create(const QByteArray& qml)
    {
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl("qrc:/test/Probe.qml"));
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return object;
    }

private slots:
    void initTestCase()
    {
        // Registration must come before the probe is compiled, because the probe imports the
        // CCorvaneTableStatus module and reads the StatusTable singleton.
        CCorvaneTableStatus::registerQmlTypes();
        // underKey takes one map with value and key entries, because call() passes a single
        // argument. named ignores its argument and returns an enumerator read by name.
        m_table =
            create("import QtQuick 2.15\n"
                   "import CCorvaneTableStatus 1.0\n"
                   "QtObject {\n"
                   "  function text(c) { return StatusTable.statusText(c) }\n"
                   "  function tooltip(c) { return StatusTable.statusTooltip(c) }\n"
                   "  function icon(c) { return StatusTable.statusIcon(c) }\n"
                   "  function underKey(v) { return StatusTable.codeUnderKey(v.value, v.key) }\n"
                   "  function named(x) { return CCorvaneTableStatus.RebootPage_Timeout }\n"
                   "}\n");
        QVERIFY(m_table);
    }

    void entries_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tooltip");

        // -1 shows nothing at all: no icon, no text, no tooltip.
        QTest::newRow("no status") << -1 << ""
                                   << ""
                                   << "";
        QTest::newRow("unknown failure") << 0 << "WARNING"
                                         << "Failed"
                                         << "Failed";
        // Code 100 is one of the three codes everyCodeShowsAnIcon lets go without an icon.
        QTest::newRow("pre-test failed has nothing") << 100 << ""
                                                     << ""
                                                     << "";
        QTest::newRow("authorized") << 104 << "LOGIN_SUCCESS"
                                    << "Authorized successfully"
                                    << "Authorized successfully";
        QTest::newRow("server not found") << 106 << "WARNING"
                                          << "Disconnected"
                                          << "Disconnected";
        // Codes 106 and 107 give the same icon and text, so the table maps both to one appearance.
        QTest::newRow("timeout reads the same") << 107 << "WARNING"
                                                << "Disconnected"
                                                << "Disconnected";
        // An icon with empty text and tooltip is a valid entry, as for 108, 801 and 1003.
        QTest::newRow("needs password") << 108 << "NEEDPASSWORD"
                                        << ""
                                        << "";
        QTest::newRow("import auth failure is plain") << 202 << "WARNING"
                                                      << "Failed"
                                                      << "Failed";
        QTest::newRow("setup auth failure names credentials")
            << 209 << "WARNING"
            << "Failed to verify user name/password"
            << "Failed to verify user name/password";
        QTest::newRow("loading") << 801 << "LOADING"
                                 << ""
                                 << "";
        QTest::newRow("unsupported debug export looks successful") << 1003 << "SUCCESS"
                                                                   << ""
                                                                   << "";
        // This is the only row here whose tooltip differs from its text.
        QTest::newRow("module failure has its own tooltip") << 1202 << "WARNING"
                                                            << "Failed"
                                                            << "Failed to change package status";
        // Code 1205 is an enumerator but has no entry, so all three lookups are empty.
        QTest::newRow("unsupported module version has no entry") << 1205 << ""
                                                                 << ""
                                                                 << "";
        QTest::newRow("password changed and proven") << 1303 << "SUCCESS"
                                                     << "Changed"
                                                     << "Changed";
        QTest::newRow("password change not proven") << 1304 << "WARNING"
                                                    << "Not verified: the old password still works"
                                                    << "Not verified: the old password still works";
        QTest::newRow("current password refused") << 1308 << "LOGIN_FAIL"
                                                  << "Skipped: the current password is refused"
                                                  << "Skipped: the current password is refused";
        // A number that is no enumerator gives empty strings rather than an error.
        QTest::newRow("outside the table") << 4242 << ""
                                           << ""
                                           << "";
    }

    void entries()
    {
        QFETCH(int, code);
        QFETCH(QString, icon);
        QFETCH(QString, text);
        QFETCH(QString, tooltip);
        // All three lookups read the same code, so each row checks one entry completely.
        QCOMPARE(call("icon", code).toString(), icon);
        QCOMPARE(call("text", code).toString(), text);
        QCOMPARE(call("tooltip", code).toString(), tooltip);
    }

    // An unset value and a numeric string both count as no code: the table does not convert text
    // to a number.
    void notANumberHasNoEntry()
    {
        QCOMPARE(call("icon", QVariant()).toString(), QString());
        QCOMPARE(call("text", QString("104")).toString(), QString());
    }

    // A new code of the enumeration needs an entry of its own, or it shows nothing: every code
    // has an icon except the three that deliberately show none.
    void everyCodeShowsAnIcon()
    {
        const QSet<int> without{CCorvaneTableStatus::Empty,
                                CCorvaneTableStatus::MainPage_AuthorizePreTestFailed,
                                CCorvaneTableStatus::ZAPKPage_UnsupportedVersion};
        const QMetaEnum meta = QMetaEnum::fromType<CCorvaneTableStatus::E_Status_Table>();
        // The count is pinned, so adding an enumerator fails here until the number is raised and
        // the new code has a table entry.
        QCOMPARE(meta.keyCount(), 106);
        for (int i = 0; i < meta.keyCount(); ++i) {
            const int code = meta.value(i);
            // Both directions are checked: the listed codes must have no icon, and every other
            // code must have one.
            QCOMPARE(call("icon", code).toString().isEmpty(), without.contains(code));
        }
    }

    // named() returns CCorvaneTableStatus.RebootPage_Timeout, so 806 is its value, the same code
    // statusCell expects a warning icon for.
    void enumerationNamesReachQml() { QCOMPARE(call("named", 0).toInt(), 806); }

    void codeUnderKey_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("code");

        // Here reboot holds a number, restore a numeric string, and export a string that is no
        // number.
        const QVariantMap perPage{
            {"reboot", 802}, {"restore", QString("703")}, {"export", QString("none")}};
        QTest::newRow("a number is the code") << QVariant(104) << "" << 104;
        QTest::newRow("a number ignores the key") << QVariant(0) << "reboot" << 0;
        QTest::newRow("the entry under the key") << QVariant(perPage) << "reboot" << 802;
        QTest::newRow("an entry as text") << QVariant(perPage) << "restore" << 703;
        QTest::newRow("an entry that is no number") << QVariant(perPage) << "export" << -1;
        QTest::newRow("a key without entry") << QVariant(perPage) << "firmware" << -1;
        QTest::newRow("a map without key") << QVariant(perPage) << "" << -1;
        // A bare text value is not parsed, so "104" gives -1. A numeric string stored under a key
        // is converted, as "703" gives 703.
        QTest::newRow("a text is no code") << QVariant(QString("104")) << "" << -1;
        QTest::newRow("an unset role") << QVariant() << "reboot" << -1;
    }

    void codeUnderKey()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, key);
        QFETCH(int, code);
        // The value and key are packed into one map because the probe's underKey reads v.value and
        // v.key.
        const QVariantMap argument{{"value", value}, {"key", key}};
        QCOMPARE(call("underKey", argument).toInt(), code);
    }

    // The texts are translated in the context the translation files name them in.
    void textsAreTranslatedInTheTableContext()
    {
        MarkingTranslator translator("CCorvaneTableStatus");
        QCoreApplication::installTranslator(&translator);
        const QString text = call("text", 1202).toString();
        const QString tooltip = call("tooltip", 1202).toString();
        // The translator is removed before any comparison, because a failing QCOMPARE returns at
        // once. It would then leave this stack object installed after it is destroyed.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(text, QString("<Failed>"));
        QCOMPARE(tooltip, QString("<Failed to change package status>"));
        // After removal the same call gives the plain text again, so the marks came from the
        // translator alone.
        QCOMPARE(call("text", 1202).toString(), QString("Failed"));
    }

    void statusCell_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("busy");

        QTest::newRow("empty") << QVariant(-1) << "" << false;
        QTest::newRow("unset role") << QVariant() << "" << false;
        QTest::newRow("text is not a code") << QVariant(QString("802")) << "" << false;
        QTest::newRow("success") << QVariant(802) << "Item_success_Icon.png" << false;
        QTest::newRow("login success")
            << QVariant(104) << "Item_success_mainpage_Icon.png" << false;
        QTest::newRow("login failure") << QVariant(101) << "Common_login_fail.png" << false;
        QTest::newRow("warning") << QVariant(806) << "Common_warning_Icon.png" << false;
        QTest::newRow("needs password")
            << QVariant(108) << "Item_addpassword_mainpage_Icon.png" << false;
        QTest::newRow("loading animates") << QVariant(102) << "" << true;
        QTest::newRow("unsupported debug export")
            << QVariant(1003) << "Item_success_Icon.png" << false;
        QTest::newRow("no entry") << QVariant(1205) << "" << false;
    }

    void statusCell()
    {
        QFETCH(QVariant, status);
        QFETCH(QString, image);
        QFETCH(bool, busy);

        // A fresh cell is built for each row, so no status carries over from an earlier row.
        std::unique_ptr<QObject> cell = create("import QtQuick 2.15\n"
                                               "import \"qrc:/src/qml/Common\"\n"
                                               "StatusCell {}\n");
        QVERIFY(cell);
        // The write fails if the cell has no writable status property.
        QVERIFY(QQmlProperty::write(cell.get(), "status", status));
        // The children are found by objectName, so renaming statusIcon or statusBusy in the QML
        // breaks this test.
        QObject* icon = cell->findChild<QObject*>("statusIcon");
        QObject* indicator = cell->findChild<QObject*>("statusBusy");
        QVERIFY(icon && indicator);
        const QUrl source = icon->property("source").toUrl();
        // With no expected image, the source must be empty and the icon hidden. Otherwise only the
        // file name is compared, so the folder the image lives in may change.
        if (image.isEmpty()) {
            QVERIFY2(source.isEmpty(), qPrintable(source.toString()));
            QVERIFY(!icon->property("visible").toBool());
        } else {
            QCOMPARE(source.fileName(), image);
            QVERIFY(icon->property("visible").toBool());
        }
        // Only the loading row, code 102 here, expects the indicator to run.
        QCOMPARE(indicator->property("running").toBool(), busy);
    }
};

QTEST_MAIN(TestStatusTable)
#include "tst_statustable.moc"
