// The site report from a journal of a small day's work and a short device list: what its JSON
// says, that the HTML and the PDF (read back with pdftotext) carry every device, each failure with
// its status text and the firmware that differs from the baseline, the Arabic report's direction,
// how the files are named and replaced, and the page controller that keeps site and operator.

#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CFirmwareBaseline.h"
#include "CRunJournal.h"
#include "CSiteReport.h"
#include "CSiteReportHtmlWriter.h"
#include "CSiteReportJsonWriter.h"
#include "CSiteReportPageCtrl.h"
#include "CSiteReportWriter.h"
#include "ExportNames.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Builds a site report from a fixed journal, device list and firmware baseline set up in
// initTestCase, and checks what comes out. The checks cover the JSON writer's keys, types and
// counts, the HTML and PDF outputs, the right-to-left output under a loaded translation, baseline
// CSV parsing, file naming, all-or-nothing replacement, and the page controller's period and
// validation rules. report() fills a CSiteReport for one day and calls build with that day's
// journal runs, the list model and the baseline, and most tests start from it. PDF output is read
// back as text by an external process.
const QString kA = QStringLiteral("00-02-D1-00-00-0A");
const QString kB = QStringLiteral("00-02-D1-00-00-0B");
const QString kC = QStringLiteral("00-02-D1-00-00-0C");
const QString kD = QStringLiteral("00-02-D1-00-00-0D");
const QString kE = QStringLiteral("00-02-D1-00-00-0E");

// The strings carry no offset, so the result is in local time. The JSON test expects the period
// converted to UTC.
QDateTime at(const QString& localTime)
{
    return QDateTime::fromString(localTime, Qt::ISODate);
}

// The address comes from the MAC's last two characters read as hex: "0A" gives last part 10 and
// "0B" gives 11. This is the address the JSON test expects for kB. addressAfter equals
// addressBefore.
CJournalDevice line(const QString& mac, const QString& model, int code, const QString& text)
{
    CJournalDevice device;
    device.mac = mac;
    device.model = model;
    device.addressBefore =
        QStringLiteral("127.0.0.") + QString::number(mac.right(2).toInt(nullptr, 16));
    device.addressAfter = device.addressBefore;
    device.statusCode = code;
    device.statusText = text;
    return device;
}

// Every run ends 60 s after it starts. This gives the failures their order by end time.
CJournalRun run(const QString& operation, const QString& started,
                const QVector<CJournalDevice>& devices)
{
    CJournalRun r;
    r.operation = operation;
    r.started = at(started);
    r.ended = r.started.addSecs(60);
    r.devices = devices;
    return r;
}

// The address uses the same rule as line(), so a listed device and its journal lines agree.
std::shared_ptr<CDeviceInfo> device(const QString& mac, const QString& model,
                                    const QString& firmware, const QString& sdCard)
{
    auto info = std::make_shared<CDeviceInfo>();
    info->mac = mac;
    info->model = model;
    info->firmware = firmware;
    info->sdCardStatus = sdCard;
    info->ip = QStringLiteral("127.0.0.") + QString::number(mac.right(2).toInt(nullptr, 16));
    return info;
}

// On a timeout, a start failure or a nonzero exit, this returns an error text. The text then fails
// the caller's contains checks and is shown in their message.
QString pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + pdftotext.errorString() +
               QString::fromUtf8(pdftotext.readAllStandardError());
    // Ligatures (the "fi" of "firmware") come back as one character each.
    return QString::fromUtf8(pdftotext.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

// Shorthand for taking a JSON value as an object; a non-object gives an empty object.
QJsonObject object(const QJsonValue& value)
{
    return value.toObject();
}

} // namespace

// Holds the journal, device list and baseline that initTestCase fills once. The temporary folder
// holds the journal file, the baseline CSV and every written report.
class TestSiteReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void json();
    void jsonKeysAndTypes();
    void operationsOfTheMainPageAndAddresses();
    void htmlAndPdfCarryDevicesFailuresAndMismatches_data();
    void htmlAndPdfCarryDevicesFailuresAndMismatches();
    void arabicReadsRightToLeft();
    void baselineFile_data();
    void baselineFile();
    void fileNames_data();
    void fileNames();
    void writesAtomically();
    void periodBounds_data();
    void periodBounds();
    void pageRefuses_data();
    void pageRefuses();
    void pageWritesAndKeepsNames();
    void cleanupTestCase();

private:
    // Builds the standard report for the one-day period from the shared members.
    CSiteReport report() const;

    QTemporaryDir m_dir;
    CRunJournal m_journal;
    CDeviceListModel m_devices;
    CFirmwareBaseline m_baseline;
};

void TestSiteReport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_journal.open(m_dir.filePath(QStringLiteral("journal.sqlite"))));
    // The period's runs settle the expected counts. Restart: A succeeds, B fails, and C succeeds
    // at 09:00 but fails at 11:00, so 1 succeeded and 2 failed. Firmware: A is counted as
    // succeeded, B and D fail. The run the day before is outside the period.
    const QString expired = QStringLiteral("Session expired. Try again later");
    // The day before: left out of the period.
    QVERIFY(m_journal.record(run(QStringLiteral("restart"), QStringLiteral("2026-03-09T17:00:00"),
                                 {line(kA, QStringLiteral("QD8182"), 806, expired)})));
    QVERIFY(m_journal.record(run(QStringLiteral("restart"), QStringLiteral("2026-03-10T09:00:00"),
                                 {line(kA, QStringLiteral("QD8182"), 802, QStringLiteral("")),
                                  line(kB, QStringLiteral("QD8182"), 806, expired),
                                  line(kC, QStringLiteral("QF9001"), 802, QStringLiteral(""))})));
    QVERIFY(m_journal.record(
        run(QStringLiteral("firmware"), QStringLiteral("2026-03-10T10:00:00"),
            {line(kA, QStringLiteral("QD8182"), 403, QStringLiteral("")),
             line(kB, QStringLiteral("QD8182"), 404, QStringLiteral("Failed to update")),
             line(kD, QStringLiteral("QF9001"), 405, QStringLiteral("Failed to update"))})));
    // A later restart of C fails: its last result decides.
    QVERIFY(m_journal.record(run(QStringLiteral("restart"), QStringLiteral("2026-03-10T11:00:00"),
                                 {line(kC, QStringLiteral("QF9001"), 806, expired)})));

    // The list holds A, B, C and E. D appears only in the journal, and E in no run. Against the
    // baseline, B (1.0.1), C (2.0.0) and E (2.0.0) differ and A matches, which gives 3 mismatches.
    m_devices.ResetList(
        {device(kA, QStringLiteral("QD8182"), QStringLiteral("1.0.0"), QStringLiteral("ready")),
         device(kB, QStringLiteral("QD8182"), QStringLiteral("1.0.1"), QStringLiteral("ready")),
         device(kC, QStringLiteral("QF9001"), QStringLiteral("2.0.0"), QStringLiteral("detached")),
         device(kE, QStringLiteral("QF9001"), QStringLiteral("2.0.0"), QString())});

    QFile csv(m_dir.filePath(QStringLiteral("baseline.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // One firmware version per model.
    csv.write("model,firmware\nQD8182,1.0.0\nQF9001,2.1.0\n");
    csv.close();
    QVERIFY(m_baseline.load(csv.fileName()));
}

CSiteReport TestSiteReport::report() const
{
    CSiteReport r;
    r.site = QStringLiteral("Harbour Depot");
    r.operatorName = QStringLiteral("Ines Varga");
    r.programVersion = QStringLiteral("0.1.0");
    r.from = at(QStringLiteral("2026-03-10T00:00:00"));
    r.to = at(QStringLiteral("2026-03-11T00:00:00"));
    // A fixed generation time keeps the file names predictable. rightToLeft is read from the
    // installed translation when the report is built, so only the Arabic case sees true.
    r.generated = at(QStringLiteral("2026-03-10T18:00:00"));
    r.rightToLeft = CSiteReport::languageIsRightToLeft();
    r.baselineFile = QStringLiteral("baseline.csv");
    // Only runs inside from..to reach build, which is why the earlier failed restart of A is not
    // counted.
    r.build(m_journal.runsBetween(r.from, r.to), &m_devices, m_baseline);
    return r;
}

void TestSiteReport::json()
{
    const QJsonObject root =
        QJsonDocument::fromJson(CSiteReportJsonWriter::write(report())).object();
    QCOMPARE(root.value("format").toString(), QStringLiteral("ardmere-site-report"));
    QCOMPARE(root.value("formatVersion").toInt(), 1);
    QCOMPARE(root.value("site").toString(), QStringLiteral("Harbour Depot"));
    QCOMPARE(root.value("operator").toString(), QStringLiteral("Ines Varga"));
    // No translator is installed yet, because the Arabic case runs later and removes its
    // translator.
    QCOMPARE(root.value("direction").toString(), QStringLiteral("ltr"));
    QCOMPARE(root.value("baselineFile").toString(), QStringLiteral("baseline.csv"));

    const QJsonObject summary = object(root.value("summary"));
    QCOMPARE(summary.value("runs").toInt(), 3);
    // devices counts the listed devices A, B, C and E; D is not counted. models and firmware group
    // those four: two of each model, with QD8182 split between 1.0.0 and 1.0.1.
    QCOMPARE(summary.value("devices").toInt(), 4);
    QCOMPARE(summary.value("baselineMismatches").toInt(), 3);
    QCOMPARE(summary.value("models").toArray(),
             QJsonArray({QJsonObject{{"model", "QD8182"}, {"devices", 2}},
                         QJsonObject{{"model", "QF9001"}, {"devices", 2}}}));
    QCOMPARE(summary.value("firmware").toArray(),
             QJsonArray({QJsonObject{{"model", "QD8182"}, {"firmware", "1.0.0"}, {"devices", 1}},
                         QJsonObject{{"model", "QD8182"}, {"firmware", "1.0.1"}, {"devices", 1}},
                         QJsonObject{{"model", "QF9001"}, {"firmware", "2.0.0"}, {"devices", 2}}}));
    QCOMPARE(summary.value("operations").toArray(),
             QJsonArray({QJsonObject{{"operation", "restart"},
                                     {"name", "Restart"},
                                     {"succeeded", 1},
                                     {"failed", 2},
                                     {"unfinished", 0}},
                         QJsonObject{{"operation", "firmware"},
                                     {"name", "Firmware upgrade"},
                                     {"succeeded", 1},
                                     {"failed", 2},
                                     {"unfinished", 0}}}));

    const QJsonArray devices = root.value("devices").toArray();
    QCOMPARE(devices.size(), 4);
    // Devices follow the list's order, so index 1 is B with address last part 11.
    const QJsonObject b = object(devices.at(1));
    QCOMPARE(b.value("mac").toString(), kB);
    QCOMPARE(b.value("address").toString(), QStringLiteral("127.0.0.11"));
    QCOMPARE(b.value("sdCard").toString(), QStringLiteral("ready"));
    QCOMPARE(b.value("baselineFirmware").toString(), QStringLiteral("1.0.0"));
    QCOMPARE(b.value("firmwareDiffers").toBool(), true);
    const QJsonArray bResults = b.value("results").toArray();
    QCOMPARE(bResults.size(), 2);
    QCOMPARE(object(bResults.at(0)).value("operation").toString(), QStringLiteral("restart"));
    QCOMPARE(object(bResults.at(0)).value("outcome").toString(), QStringLiteral("failed"));
    QCOMPARE(object(bResults.at(0)).value("statusCode").toInt(), 806);
    QCOMPARE(object(bResults.at(0)).value("statusText").toString(),
             QStringLiteral("Session expired. Try again later"));
    QCOMPARE(object(bResults.at(1)).value("statusText").toString(),
             QStringLiteral("Failed to update"));
    // A's restart the day before failed; in the period it succeeded.
    const QJsonObject a = object(devices.at(0));
    QCOMPARE(a.value("firmwareDiffers").toBool(), false);
    QCOMPARE(object(a.value("results").toArray().at(0)).value("outcome").toString(),
             QStringLiteral("succeeded"));
    // A's journal line has an empty text, and the report supplies "Succeeded" for it.
    QCOMPARE(object(a.value("results").toArray().at(0)).value("statusText").toString(),
             QStringLiteral("Succeeded"));
    // E was in no run.
    QCOMPARE(object(devices.at(3)).value("results").toArray().size(), 0);
    QCOMPARE(object(devices.at(3)).value("firmwareDiffers").toBool(), true);

    // By the end of their runs; D is no longer listed but its failure is reported.
    QStringList failures;
    // Failures are ordered by when their runs ended: B's restart ended first, then both firmware
    // failures, then C's later restart. D is no longer in the list, but its failure is still
    // reported.
    for (const QJsonValue& failure : root.value("failures").toArray())
        failures << object(failure).value("operation").toString() + QLatin1Char(' ') +
                        object(failure).value("mac").toString() + QLatin1Char(' ') +
                        object(failure).value("statusText").toString();
    QCOMPARE(failures, QStringList({"restart 00-02-D1-00-00-0B Session expired. Try again later",
                                    "firmware 00-02-D1-00-00-0B Failed to update",
                                    "firmware 00-02-D1-00-00-0D Failed to update",
                                    "restart 00-02-D1-00-00-0C Session expired. Try again later"}));
}

// Authorization, first passwords and IP assignment are named like the pages' operations, and a
// device left waiting for its first password says so instead of a code's name.
void TestSiteReport::operationsOfTheMainPageAndAddresses()
{
    // A separate journal is used, with an empty baseline, so only the operation names and failure
    // texts are tested here.
    QTemporaryDir dir;
    CRunJournal journal;
    QVERIFY(journal.open(dir.filePath(QStringLiteral("journal.sqlite"))));
    // B's line carries a translation key as its text. The report shows it as a device waiting for
    // its first password and counts it as a failure, which gives Authorization 1/1.
    QVERIFY(journal.record(
        run(QStringLiteral("authorize"), QStringLiteral("2026-03-10T08:00:00"),
            {line(kA, QStringLiteral("QD8182"), 104, QStringLiteral("Authorized successfully")),
             line(kB, QStringLiteral("QD8182"), 108,
                  QStringLiteral("MainPage_AuthorizeNeedToSetPassword"))})));
    QVERIFY(
        journal.record(run(QStringLiteral("firstPassword"), QStringLiteral("2026-03-10T08:05:00"),
                           {line(kC, QStringLiteral("QF9001"), 101,
                                 QStringLiteral("Failed to verify user name/password"))})));
    QVERIFY(journal.record(
        run(QStringLiteral("assignIp"), QStringLiteral("2026-03-10T08:10:00"),
            {line(kA, QStringLiteral("QD8182"), 302, QStringLiteral("Assigned successfully"))})));
    CSiteReport r;
    r.from = at(QStringLiteral("2026-03-10T00:00:00"));
    r.to = at(QStringLiteral("2026-03-11T00:00:00"));
    r.build(journal.runsBetween(r.from, r.to), &m_devices, CFirmwareBaseline());
    const QJsonObject root = QJsonDocument::fromJson(CSiteReportJsonWriter::write(r)).object();

    QStringList operations;
    // Each entry is reduced to name succeeded/failed: first password 0/1 for C's failure, and IP
    // assignment 1/0.
    for (const QJsonValue& operation : object(root.value("summary")).value("operations").toArray())
        operations << object(operation).value("name").toString() + QLatin1Char(' ') +
                          QString::number(object(operation).value("succeeded").toInt()) +
                          QLatin1Char('/') +
                          QString::number(object(operation).value("failed").toInt());
    QCOMPARE(operations,
             QStringList({"Authorization 1/1", "First password 0/1", "IP assignment 1/0"}));
    QStringList failures;
    for (const QJsonValue& failure : root.value("failures").toArray())
        failures << object(failure).value("mac").toString() + QLatin1Char(' ') +
                        object(failure).value("statusText").toString();
    QCOMPARE(failures, QStringList({"00-02-D1-00-00-0B Needs its first password",
                                    "00-02-D1-00-00-0C Failed to verify user name/password"}));
}

// Every key docs/site-report.md lists, with its type, at every level.
void TestSiteReport::jsonKeysAndTypes()
{
    const QJsonObject root =
        QJsonDocument::fromJson(CSiteReportJsonWriter::write(report())).object();
    using T = QJsonValue::Type;
    // Numbers are checked as Double because that is the only numeric type QJsonValue has.
    const QList<QPair<const char*, T>> rootKeys{
        {"format", T::String},   {"formatVersion", T::Double},  {"site", T::String},
        {"operator", T::String}, {"programVersion", T::String}, {"generated", T::String},
        {"period", T::Object},   {"direction", T::String},      {"baselineFile", T::String},
        {"summary", T::Object},  {"devices", T::Array},         {"failures", T::Array}};
    // Comparing sizes first makes an extra key fail as well as a missing or mistyped one.
    auto check = [](const QJsonObject& object, const QList<QPair<const char*, T>>& keys) {
        QCOMPARE(object.size(), keys.size());
        for (const auto& key : keys)
            QVERIFY2(object.value(key.first).type() == key.second, key.first);
    };
    check(root, rootKeys);
    check(object(root.value("period")), {{"from", T::String}, {"to", T::String}});
    // The period is written in UTC with milliseconds.
    QCOMPARE(object(root.value("period")).value("from").toString(),
             at(QStringLiteral("2026-03-10T00:00:00")).toUTC().toString(Qt::ISODateWithMs));
    check(object(root.value("summary")), {{"runs", T::Double},
                                          {"devices", T::Double},
                                          {"models", T::Array},
                                          {"firmware", T::Array},
                                          {"operations", T::Array},
                                          {"baselineMismatches", T::Double}});
    check(object(root.value("devices").toArray().at(0)), {{"model", T::String},
                                                          {"mac", T::String},
                                                          {"address", T::String},
                                                          {"firmware", T::String},
                                                          {"sdCard", T::String},
                                                          {"baselineFirmware", T::String},
                                                          {"firmwareDiffers", T::Bool},
                                                          {"results", T::Array}});
    // A's first result is used because A ran in the period. E's results array would be empty.
    check(object(root.value("devices").toArray().at(0).toObject().value("results").toArray().at(0)),
          {{"operation", T::String},
           {"outcome", T::String},
           {"statusCode", T::Double},
           {"statusText", T::String},
           {"ended", T::String}});
    check(object(root.value("failures").toArray().at(0)), {{"operation", T::String},
                                                           {"mac", T::String},
                                                           {"model", T::String},
                                                           {"address", T::String},
                                                           {"statusCode", T::Double},
                                                           {"statusText", T::String},
                                                           {"ended", T::String}});
}

void TestSiteReport::htmlAndPdfCarryDevicesFailuresAndMismatches_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("html") << QStringLiteral("html");
    QTest::newRow("pdf") << QStringLiteral("pdf");
}

void TestSiteReport::htmlAndPdfCarryDevicesFailuresAndMismatches()
{
    QFETCH(QString, format);
    // Both rows write into the same folder, so the second row replaces the first row's files.
    const QString folder = m_dir.filePath(QStringLiteral("both"));
    QVERIFY(QDir().mkpath(folder));
    // The written paths come in the order PDF, HTML, JSON. The tests index them by that order.
    const QStringList written = CSiteReportWriter::write(report(), folder);
    QCOMPARE(written.size(), 3);
    QString text;
    if (format == QLatin1String("pdf")) {
        QVERIFY(written.at(0).endsWith(QLatin1String(".pdf")));
        text = pdfText(written.at(0));
    } else {
        QFile html(written.at(1));
        QVERIFY(html.open(QIODevice::ReadOnly));
        text = QString::fromUtf8(html.readAll());
        QVERIFY(text.contains(QLatin1String("<html dir=\"ltr\">")));
        // Self-contained: nothing is fetched.
        QVERIFY(!text.contains(QLatin1String("src=")));
        QVERIFY(!text.contains(QLatin1String("href=")));
    }
    for (const QString& mac : {kA, kB, kC, kE})
        QVERIFY2(text.contains(mac), qPrintable(mac + QStringLiteral(" missing:\n") + text));
    // The failures, each with its status text on its line.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // True when a single text line holds both strings. With layout kept, a failure's MAC and its
    // status text come out on one line of the PDF text.
    auto lineWith = [&lines](const QString& a, const QString& b) {
        for (const QString& l : lines)
            if (l.contains(a) && l.contains(b))
                return true;
        return false;
    };
    if (format == QLatin1String("pdf")) {
        QVERIFY2(lineWith(kB, QStringLiteral("Session expired")), qPrintable(text));
        QVERIFY2(lineWith(kD, QStringLiteral("Failed to update")), qPrintable(text));
        QVERIFY2(lineWith(kC, QStringLiteral("Session expired")), qPrintable(text));
    } else {
        // In the HTML, D's MAC closes a table cell. D is not in the device list, so that cell can
        // only come from the failures table.
        QVERIFY(text.contains(QLatin1Char('>') + kD + QStringLiteral("</div></td>")));
        QVERIFY(text.contains(QLatin1String("Session expired. Try again later")));
    }
    // The mismatch count and each model's baseline version appear as text in both formats.
    QVERIFY(text.contains(QLatin1String("Devices whose firmware differs from the baseline: 3")));
    QVERIFY(text.contains(QLatin1String("baseline 1.0.0")));
    QVERIFY(text.contains(QLatin1String("baseline 2.1.0")));
    QVERIFY(text.contains(QLatin1String("Harbour Depot")));
    QVERIFY(text.contains(QLatin1String("Ines Varga")));
}

void TestSiteReport::arabicReadsRightToLeft()
{
    QTranslator arabic;
    // The translation is loaded from the language folder beside the test program. It is installed
    // only while the report is built and written, so later cases get English again.
    QVERIFY(arabic.load(QStringLiteral("Arabic"),
                        QCoreApplication::applicationDirPath() + QStringLiteral("/language")));
    QCoreApplication::installTranslator(&arabic);
    const CSiteReport r = report();
    const QString folder = m_dir.filePath(QStringLiteral("arabic"));
    QVERIFY(QDir().mkpath(folder));
    const QStringList written = CSiteReportWriter::write(r, folder);
    QCoreApplication::removeTranslator(&arabic);
    // rightToLeft was captured when report() ran, so it stays true after the translator is
    // removed.
    QVERIFY(r.rightToLeft);
    QCOMPARE(written.size(), 3);
    const QString pdf = pdfText(written.at(0));
    for (const QString& mac : {kA, kB, kC, kE})
        QVERIFY2(pdf.contains(mac), qPrintable(mac + QStringLiteral(" missing:\n") + pdf));
    QFile html(written.at(1));
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    QVERIFY(page.contains(QLatin1String("<html dir=\"rtl\">")));
    QVERIFY(page.contains(QStringLiteral("تقرير الموقع")));
    QFile json(written.at(2));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(json.readAll()).object().value("direction").toString(),
             QStringLiteral("rtl"));
}

void TestSiteReport::baselineFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("expectedQD8182");
    // The header row is skipped, quotes are removed and the blank line is ignored. The lower-case
    // model matches QD8182, and being later, its version replaces the earlier one.
    QTest::newRow("header, quotes, blank line, later line wins")
        << QByteArray("Model,Firmware version\n\"QD8182\",\"1.0.0\"\n\nqd8182,1.0.2\n") << true
        << QStringLiteral("1.0.2");
    QTest::newRow("no header") << QByteArray("QD8182,1.0.0\r\n") << true << QStringLiteral("1.0.0");
    // A file without a firmware column, or with no rows, does not load, and the model then has no
    // expected version.
    QTest::newRow("one column only") << QByteArray("QD8182\nQF9001\n") << false << QString();
    QTest::newRow("empty") << QByteArray() << false << QString();
}

void TestSiteReport::baselineFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, loads);
    QFETCH(QString, expectedQD8182);
    QFile csv(m_dir.filePath(QStringLiteral("other-baseline.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
    csv.write(contents);
    csv.close();
    CFirmwareBaseline baseline;
    QCOMPARE(baseline.load(csv.fileName()), loads);
    QCOMPARE(baseline.expected(QStringLiteral("QD8182")), expectedQD8182);
    // QF9001 has a baseline in none of these files, so no version counts as differing from it.
    QCOMPARE(baseline.differs(QStringLiteral("QF9001"), QStringLiteral("9.9")), false);
}

void TestSiteReport::fileNames_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("stem");
    // The stem is the site with refused characters replaced, followed by the generation date. Each
    // of the three files shares that stem and differs only in extension.
    QTest::newRow("plain") << QStringLiteral("Harbour Depot") << QStringLiteral("Harbour Depot");
    // Slash, colon, quote, asterisk and question mark each become an underscore, and spaces stay.
    // So "A" followed by *? turns into _A___.
    QTest::newRow("separators and refused characters")
        << QStringLiteral("Pier 4/East: \"A\"*?") << QStringLiteral("Pier 4_East_ _A___");
    // Spaces and dots are trimmed from both ends. A name left empty becomes a single underscore.
    QTest::newRow("dots and spaces at the ends")
        << QStringLiteral(" ..Depot.. ") << QStringLiteral("Depot");
    QTest::newRow("nothing left") << QStringLiteral("..") << QStringLiteral("_");
    QTest::newRow("not Latin") << QStringLiteral("مستودع الميناء")
                               << QStringLiteral("مستودع الميناء");
}

void TestSiteReport::fileNames()
{
    QFETCH(QString, site);
    QFETCH(QString, stem);
    CSiteReport r;
    r.site = site;
    r.generated = at(QStringLiteral("2026-03-10T18:00:00"));
    // pathsFor only builds names, so the folder does not have to exist.
    QCOMPARE(CSiteReportWriter::pathsFor(r, QStringLiteral("/out")),
             QStringList({"/out/" + stem + "_2026-03-10.pdf", "/out/" + stem + "_2026-03-10.html",
                          "/out/" + stem + "_2026-03-10.json"}));
}

void TestSiteReport::writesAtomically()
{
    const QString folder = m_dir.filePath(QStringLiteral("again"));
    QVERIFY(QDir().mkpath(folder));
    CSiteReport r = report();
    const QStringList first = CSiteReportWriter::write(r, folder);
    QCOMPARE(first.size(), 3);
    r.operatorName = QStringLiteral("Second Writer");
    // Writing again gives the same three paths, and each file is replaced with the new content.
    QCOMPARE(CSiteReportWriter::write(r, folder), first);
    QFile json(first.at(2));
    QVERIFY(json.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(json.readAll()).object().value("operator").toString(),
             QStringLiteral("Second Writer"));
    json.close();
    // Nothing but the three files is left behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);

    // When one of the three cannot be written (a folder stands where the JSON would go), none
    // is replaced: the report stays the earlier one.
    QVERIFY(QFile::remove(first.at(2)));
    // A folder now stands at the JSON path, so the whole write fails and returns no paths. The
    // HTML still holds the second writer's content. The folder is not a file, which leaves 2.
    QVERIFY(QDir().mkdir(first.at(2)));
    r.operatorName = QStringLiteral("Third Writer");
    QVERIFY(CSiteReportWriter::write(r, folder).isEmpty());
    QFile html(first.at(1));
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QByteArray page = html.readAll();
    QVERIFY(page.contains("Second Writer"));
    QVERIFY(!page.contains("Third Writer"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestSiteReport::periodBounds_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("end");
    // The program started at 07:45 and it is 16:20:05.5 now.
    QTest::newRow("this session") << int(CSiteReportPageCtrl::Session) << QString() << QString()
                                  << "2026-03-10T07:45:00.000"
                                  << "2026-03-10T16:20:05.501";
    QTest::newRow("today") << int(CSiteReportPageCtrl::Today) << QString() << QString()
                           << "2026-03-10T00:00:00.000"
                           << "2026-03-10T16:20:05.501";
    // A range covers whole days, so its end is midnight after the to date. A range from the 1st to
    // the 3rd ends at the start of the 4th.
    QTest::newRow("from-to, both days whole") << int(CSiteReportPageCtrl::Range) << "2026-03-01"
                                              << "2026-03-03"
                                              << "2026-03-01T00:00:00.000"
                                              << "2026-03-04T00:00:00.000";
    // Spaces around a date are ignored.
    QTest::newRow("from-to, one day") << int(CSiteReportPageCtrl::Range) << " 2026-03-09 "
                                      << "2026-03-09"
                                      << "2026-03-09T00:00:00.000"
                                      << "2026-03-10T00:00:00.000";
}

void TestSiteReport::periodBounds()
{
    QFETCH(int, period);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, first);
    QFETCH(QString, end);
    // The page is given the program's start time, which the Session period begins at.
    CSiteReportPageCtrl page(&m_journal, &m_devices, at(QStringLiteral("2026-03-10T07:45:00")),
                             "0.1.0");
    page.setPeriod(period);
    if (!from.isEmpty()) {
        page.setFromDate(from);
        page.setToDate(to);
    }
    // Dates are set only for Range rows. The other rows are valid without them.
    QVERIFY(page.periodValid());
    const auto bounds = page.periodBounds(at(QStringLiteral("2026-03-10T16:20:05.500")));
    QCOMPARE(bounds.first.toString(Qt::ISODateWithMs), first);
    QCOMPARE(bounds.second.toString(Qt::ISODateWithMs), end);
}

void TestSiteReport::pageRefuses_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<int>("reason");
    // A site of spaces only counts as no site. A to date earlier than the from date, or a date not
    // in year-month-day form, is a bad period.
    QTest::newRow("no site") << QStringLiteral("  ") << QStringLiteral("2026-03-10")
                             << QStringLiteral("2026-03-10") << true
                             << int(CSiteReportPageCtrl::NoSite);
    QTest::newRow("from after to")
        << QStringLiteral("Depot") << QStringLiteral("2026-03-11") << QStringLiteral("2026-03-10")
        << true << int(CSiteReportPageCtrl::BadPeriod);
    QTest::newRow("not a date") << QStringLiteral("Depot") << QStringLiteral("10.03.2026")
                                << QStringLiteral("2026-03-10") << true
                                << int(CSiteReportPageCtrl::BadPeriod);
    QTest::newRow("no folder") << QStringLiteral("Depot") << QStringLiteral("2026-03-10")
                               << QStringLiteral("2026-03-10") << false
                               << int(CSiteReportPageCtrl::NoFolder);
}

void TestSiteReport::pageRefuses()
{
    QFETCH(QString, site);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, folderExists);
    QFETCH(int, reason);
    CSiteReportPageCtrl page(&m_journal, &m_devices, QDateTime::currentDateTime(), "0.1.0");
    page.setSite(site);
    page.setPeriod(CSiteReportPageCtrl::Range);
    page.setFromDate(from);
    page.setToDate(to);
    QSignalSpy failed(&page, &CSiteReportPageCtrl::writeFailed);
    // "." names the shared temporary folder itself, so folderExists decides whether the folder is
    // there.
    const QString folder =
        m_dir.filePath(folderExists ? QStringLiteral(".") : QStringLiteral("none"));
    // A refused start returns false, emits one writeFailed carrying the reason and leaves the
    // status Idle.
    QVERIFY(!page.start(QUrl::fromLocalFile(folder)));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), reason);
    QCOMPARE(page.reportStatus(), int(CSiteReportPageCtrl::Idle));
}

void TestSiteReport::pageWritesAndKeepsNames()
{
    const QString folder = m_dir.filePath(QStringLiteral("page"));
    QVERIFY(QDir().mkpath(folder));
    {
        CSiteReportPageCtrl page(&m_journal, &m_devices, QDateTime::currentDateTime(), "0.1.0");
        page.setSite(QStringLiteral("North Yard"));
        page.setOperatorName(QStringLiteral("Ines Varga"));
        page.setPeriod(CSiteReportPageCtrl::Range);
        page.setFromDate(QStringLiteral("2026-03-10"));
        page.setToDate(QStringLiteral("2026-03-10"));
        // Only the baseline's file name is kept, without its folder.
        QVERIFY(page.setBaselineUrl(QUrl::fromLocalFile(m_dir.filePath("baseline.csv"))));
        QCOMPARE(page.baselineFile(), QStringLiteral("baseline.csv"));
        QSignalSpy completed(&page, &CSiteReportPageCtrl::completed);
        // The write runs after start() returns: the status is Writing at once and Written after
        // completed().
        QVERIFY(page.start(QUrl::fromLocalFile(folder)));
        QCOMPARE(page.reportStatus(), int(CSiteReportPageCtrl::Writing));
        QVERIFY(completed.wait(30000));
        QCOMPARE(page.reportStatus(), int(CSiteReportPageCtrl::Written));
        // The page stamps the report with the current time, so the file names carry today's date.
        const QString stem = folder + QStringLiteral("/North Yard_") +
                             QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(page.writtenFiles(), QStringList({stem + ".pdf", stem + ".html", stem + ".json"}));
        QFile json(page.writtenFiles().at(2));
        QVERIFY(json.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(json.readAll()).object();
        // The one-day range matches report()'s period, so it has the same 3 runs and 3 mismatches.
        QCOMPARE(object(root.value("summary")).value("runs").toInt(), 3);
        QCOMPARE(object(root.value("summary")).value("baselineMismatches").toInt(), 3);
    }
    // The next page (the next start of the program) offers the same names.
    CSiteReportPageCtrl next(&m_journal, &m_devices, QDateTime::currentDateTime(), "0.1.0");
    QCOMPARE(next.site(), QStringLiteral("North Yard"));
    QCOMPARE(next.operatorName(), QStringLiteral("Ines Varga"));
    QCOMPARE(readSettingsValue(QStringLiteral("siteReportSite"), QString()).toString(),
             QStringLiteral("North Yard"));
}

void TestSiteReport::cleanupTestCase()
{
    // Removes the settings the page saved, so the remembered site and operator name do not reach a
    // later run of the tests.
    QFile::remove(settingsFilePath());
}

QTEST_MAIN(TestSiteReport)
#include "tst_sitereport.moc"
