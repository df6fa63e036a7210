// The run journal on its own: what a record keeps and how it is found again, what happens to a
// damaged file, that no password reaches the file, and that a writer killed mid-run loses only
// the run it was writing.

#include "CRunJournal.h"
#include "FileContents.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

// Searched for as UTF-8 bytes in the database at the end of noPasswordReachesTheFile; each
// settings row there embeds it in a different place.
const QString kPassword = QStringLiteral("Zebra-Quartz-4471");
// Lines per run in the child; crashKeepsEarlierRuns demands exactly this many in every surviving
// run, so a half-written run would fail it.
const int kWriterDevices = 300;

// Parses ISO 8601; the trailing Z makes every value UTC, so window bounds are exact instants.
QDateTime at(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

// Only mac, code and text vary; model and addresses are fixed, so a line read back can be compared
// whole.
CJournalDevice device(const QString& mac, int code, const QString& text)
{
    CJournalDevice line;
    line.mac = mac;
    line.model = QStringLiteral("QD8182");
    line.addressBefore = QStringLiteral("127.0.0.9");
    line.addressAfter = QStringLiteral("127.0.0.10");
    line.statusCode = code;
    line.statusText = text;
    return line;
}

// Each run lasts 30 seconds: a start of 2026-03-01T09:00:00Z gives an end of 09:00:30Z, which the
// first test checks.
CJournalRun run(const QString& operation, const QString& started,
                const QVector<CJournalDevice>& devices)
{
    CJournalRun r;
    r.operation = operation;
    r.started = at(started);
    r.ended = r.started.addSecs(30);
    r.devices = devices;
    return r;
}

// The child of crashKeepsEarlierRuns: writes runs until it is killed, saying after each commit
// how many it has written.
int writeRunsUntilKilled(const QString& path)
{
    // Exits with 2 if the journal cannot be opened and 3 if a record fails; either way the parent
    // sees the child no longer running and fails.
    CRunJournal journal;
    if (!journal.open(path))
        return 2;
    // Qt::endl flushes, so the parent can read each line as soon as the commit it reports is done.
    QTextStream out(stdout);
    for (int n = 1;; ++n) {
        CJournalRun r;
        r.operation = QStringLiteral("restart");
        r.started = QDateTime::currentDateTimeUtc();
        r.ended = r.started;
        // MACs are built from the run number and the device index, two hex digits each, e.g. run
        // 3, device 17 gives 00-02-D1-00-03-11.
        for (int i = 0; i < kWriterDevices; ++i)
            r.devices.push_back(device(QStringLiteral("00-02-D1-00-%1-%2")
                                           .arg(n % 256, 2, 16, QLatin1Char('0'))
                                           .arg(i % 256, 2, 16, QLatin1Char('0')),
                                       802, QStringLiteral("Success")));
        if (!journal.record(r))
            return 3;
        // Printed only after record returned true, so the parent's count never exceeds the runs
        // actually committed.
        out << "committed " << n << Qt::endl;
    }
}

} // namespace

class TestRunJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void runsAreFoundByPeriodAndByDevice();
    void journalAndFolderAreOwnerOnly();
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void noPasswordReachesTheFile_data();
    void noPasswordReachesTheFile();
    void crashKeepsEarlierRuns();

private:
    // The data/Ardmere folders do not exist in the fresh directory; the tests expect open to
    // create them, with owner-only rights.
    QString journalPath() const
    {
        return m_dir->path() + QStringLiteral("/data/Ardmere/journal.sqlite");
    }
    // Replaced before each test; the old QTemporaryDir removes its folder, journal included, when
    // it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRunJournal::init()
{
    // A fresh folder per test slot, so no journal carries over from one test to the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRunJournal::runsAreFoundByPeriodAndByDevice()
{
    CRunJournal journal;
    QVERIFY(journal.open(journalPath()));
    // Day one gets two runs; the third run starts exactly at midnight of day two and tests the
    // window bound.
    QVERIFY(journal.record(run("restart", "2026-03-01T09:00:00Z",
                               {device("00-02-D1-00-00-01", 802, "Success"),
                                device("00-02-D1-00-00-02", 806, "Timeout")})));
    // Starts one second before the day-one window ends, so it still belongs to that day.
    CJournalRun aborted = run("firmware", "2026-03-01T23:59:59Z",
                              {device("00-02-D1-00-00-02", 1107, "Upgrade failed")});
    aborted.aborted = true;
    aborted.settings = {{"files", QStringList{"QD8182-0105.pkg"}}};
    QVERIFY(journal.record(aborted));
    QVERIFY(journal.record(
        run("cgiGet", "2026-03-02T00:00:00Z",
            // A device added by address has no MAC or model yet: its line is kept all the same.
            {device("00-02-D1-00-00-01", 1301, "Success"), CJournalDevice()})));

    const QVector<CJournalRun> day =
        journal.runsBetween(at("2026-03-01T00:00:00Z"), at("2026-03-02T00:00:00Z"));
    // Two, not three: the cgiGet run at 2026-03-02T00:00:00Z sits on the end bound and is left
    // out, yet the next window, which starts at that instant, finds it. A window includes its
    // start and excludes its end.
    QCOMPARE(day.size(), 2);
    QCOMPARE(day.at(0).operation, QStringLiteral("restart"));
    QCOMPARE(day.at(0).started, at("2026-03-01T09:00:00Z"));
    QCOMPARE(day.at(0).ended, at("2026-03-01T09:00:30Z"));
    QCOMPARE(day.at(0).devices.size(), 2);
    // The whole line comes back unchanged, model and both addresses included.
    QCOMPARE(day.at(0).devices.at(1), device("00-02-D1-00-00-02", 806, "Timeout"));
    QCOMPARE(day.at(1).operation, QStringLiteral("firmware"));
    QVERIFY(day.at(1).aborted);
    QCOMPARE(day.at(1).settings.value("files").toStringList(), QStringList{"QD8182-0105.pkg"});

    // Written with colons and in lower case, the MAC still names the same device.
    const QVector<CJournalRun> history = journal.historyOf("00:02:d1:00:00:02");
    // Device 00-02 appears only in the restart and firmware runs, and they come back oldest first.
    QCOMPARE(history.size(), 2);
    QCOMPARE(history.at(0).operation, QStringLiteral("restart"));
    // Each run in a history keeps only the requested device's line: the restart run had two lines,
    // here it has one, the 806 time-out.
    QCOMPARE(history.at(0).devices.size(), 1);
    QCOMPARE(history.at(0).devices.at(0).statusCode, 806);
    QCOMPARE(history.at(1).operation, QStringLiteral("firmware"));

    // Records survive closing and opening again.
    journal.close();
    QVERIFY(journal.open(journalPath()));
    // An empty set-aside path means the reopened file was accepted as it stood.
    QVERIFY(journal.setAsidePath().isEmpty());
    QCOMPARE(journal.historyOf("00-02-D1-00-00-01").size(), 2);
    const QVector<CJournalRun> next =
        journal.runsBetween(at("2026-03-02T00:00:00Z"), at("2026-03-03T00:00:00Z"));
    QCOMPARE(next.size(), 1);
    QCOMPARE(next.at(0).devices.size(), 2);
    // The empty device line kept its place as the second line, and its MAC is still empty.
    QCOMPARE(next.at(0).devices.at(1).mac, QString());
}

// Owner-only rights on the folder, the database and the SQLite write-ahead file.
void TestRunJournal::journalAndFolderAreOwnerOnly()
{
    CRunJournal journal;
    QVERIFY(journal.open(journalPath()));
    QVERIFY(journal.record(run("restart", "2026-03-01T09:00:00Z", {})));
    const QFileDevice::Permissions file = QFile::ReadOwner | QFile::WriteOwner;
    const QFileDevice::Permissions folder = file | QFile::ExeOwner;
    // The owner's, group's and others' bits (the "user" bits repeat the owner's).
    const QFileDevice::Permissions any = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                                         folder;
    // Masked to the bits in any, the folder must be exactly 0700 and the files exactly 0600; any
    // group or other bit makes the comparison fail.
    QCOMPARE(QFileInfo(QFileInfo(journalPath()).absolutePath()).permissions() & any, folder);
    QCOMPARE(QFile::permissions(journalPath()) & any, file);
    // The -wal file exists while the journal is open, which shows the database runs in SQLite's
    // write-ahead mode; that second file needs the same rights.
    QVERIFY(QFile::exists(journalPath() + "-wal"));
    QCOMPARE(QFile::permissions(journalPath() + "-wal") & any, file);
}

void TestRunJournal::damagedFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<int>("offset");

    // Offset -1: the file is only the damage.
    QTest::newRow("not a database") << QByteArray("device list\n00-02-D1-00-00-01\n") << -1;
    // 100 bytes, the size of SQLite's file header, so the whole header is replaced while the pages
    // after it stay.
    QTest::newRow("header overwritten") << QByteArray(100, '\x5a') << 0;
    // Layout version (user_version, at byte 60) of a later program.
    QTest::newRow("unknown layout") << QByteArray("\x00\x00\x00\x63", 4) << 60;
}

// Writes one good run, damages the file from outside, and then reopens it. The damaged bytes must
// be moved aside unchanged, and a new, empty journal must take the original path.
void TestRunJournal::damagedFileIsSetAside()
{
    QFETCH(QByteArray, damage);
    QFETCH(int, offset);
    {
        // Kept in its own scope so the journal is closed before the file is touched.
        CRunJournal journal;
        QVERIFY(journal.open(journalPath()));
        QVERIFY(journal.record(
            run("restart", "2026-03-01T09:00:00Z", {device("00-02-D1-00-00-01", 802, "Success")})));
    }
    {
        QFile file(journalPath());
        // With offset -1 the file is truncated and then holds only the damage; otherwise it is
        // opened for reading and writing, so the bytes around the damage stay.
        QVERIFY(file.open(offset < 0 ? QIODevice::WriteOnly | QIODevice::Truncate
                                     : QIODevice::ReadWrite));
        if (offset >= 0)
            QVERIFY(file.seek(offset));
        QCOMPARE(file.write(damage), qint64(damage.size()));
    }
    const QByteArray damagedBytes = databaseBytes(journalPath());

    // QTest fails the test if this debug message is never emitted, so setting the file aside must
    // also be logged.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("^CRunJournal::open set aside damaged journal"));
    CRunJournal journal;
    QVERIFY(journal.open(journalPath()));
    QVERIFY(!journal.setAsidePath().isEmpty());
    QVERIFY(journal.setAsidePath() != journalPath());
    QCOMPARE(databaseBytes(journal.setAsidePath()), damagedBytes);
    // The fresh journal is empty over a century-wide window: nothing from the damaged file was
    // carried over.
    QVERIFY(journal.runsBetween(at("2000-01-01T00:00:00Z"), at("2100-01-01T00:00:00Z")).isEmpty());
    // The new file works as a journal: a run recorded now is found again by device.
    QVERIFY(journal.record(
        run("cgiGet", "2026-03-02T09:00:00Z", {device("00-02-D1-00-00-01", 1301, "Success")})));
    QCOMPARE(journal.historyOf("00-02-D1-00-00-01").size(), 1);
}

// Each row hides kPassword in a different place: under a key named password, in a nested map,
// inside a query string, in a list of strings, and in a map inside a list.
void TestRunJournal::noPasswordReachesTheFile_data()
{
    QTest::addColumn<QVariantMap>("settings");

    QTest::newRow("named password") << QVariantMap{{"username", "root"}, {"password", kPassword}};
    QTest::newRow("nested") << QVariantMap{
        {"account", QVariantMap{{"user", "root"}, {"newRootPwd", kPassword}}}};
    QTest::newRow("in a query") << QVariantMap{
        {"command", "/cgi-bin/admin/setparam.cgi?security_user_i0_pass=" + kPassword + "&x=1"}};
    QTest::newRow("in a list of texts")
        << QVariantMap{{"lines", QStringList{"user root", "secret " + kPassword}}};
    QTest::newRow("in a list of values")
        << QVariantMap{{"steps", QVariantList{QVariantMap{{"text", "login " + kPassword}}}}};
}

void TestRunJournal::noPasswordReachesTheFile()
{
    QFETCH(QVariantMap, settings);
    CRunJournal journal;
    QVERIFY(journal.open(journalPath()));
    CJournalRun r =
        run("cgiGet", "2026-03-01T09:00:00Z", {device("00-02-D1-00-00-01", 1301, "Success")});
    // withoutSecrets is given the known secret values; the test relies on it, not on record, to
    // keep them out of the file.
    r.settings = CRunJournal::withoutSecrets(settings, {kPassword});
    QVERIFY(journal.record(r));
    const QVector<CJournalRun> runs =
        journal.runsBetween(at("2026-03-01T00:00:00Z"), at("2026-03-02T00:00:00Z"));
    QCOMPARE(runs.size(), 1);
    // What is not secret is kept.
    QVERIFY(!runs.at(0).settings.isEmpty());
    // The journal is closed first because SQLite normally folds the write-ahead file into the
    // database when the last connection closes, so the bytes read next include the run.
    journal.close();
    QVERIFY(!databaseBytes(journalPath()).contains(kPassword.toUtf8()));
}

// Starts this same executable as a child that records runs until it is killed. The test then
// checks that the file opens undamaged and that every reported run is complete.
void TestRunJournal::crashKeepsEarlierRuns()
{
    // A temporary journal opens and closes once, so the file and folders exist before the child
    // starts.
    QVERIFY(CRunJournal().open(journalPath()));
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Reruns this same executable; main recognizes --write-runs and sends the child to
    // writeRunsUntilKilled.
    writer.start(QCoreApplication::applicationFilePath(), {"--write-runs", journalPath()});
    QVERIFY(writer.waitForStarted());
    int committed = 0;
    QByteArray pending;
    // Called on each retry. pending collects output across reads, and each complete "committed N"
    // line sets committed to N; e.g. "committed 7\ncomm" leaves committed = 7 and pending =
    // "comm". Polling stops at 20 commits or when the child exits, within 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            pending += writer.readAllStandardOutput();
            int end = 0;
            while ((end = pending.indexOf('\n')) >= 0) {
                committed = pending.left(end).split(' ').value(1).toInt();
                pending.remove(0, end + 1);
            }
            return committed >= 20 || writer.state() != QProcess::Running;
        }(),
        60000);
    // The child is still running, so neither its open nor its record calls failed.
    QCOMPARE(writer.state(), QProcess::Running);
    // QProcess::kill gives the child no chance to finish the run in progress.
    writer.kill();
    QVERIFY(writer.waitForFinished(10000));

    CRunJournal journal;
    QVERIFY(journal.open(journalPath()));
    QVERIFY(journal.setAsidePath().isEmpty());
    const QVector<CJournalRun> runs =
        journal.runsBetween(at("2000-01-01T00:00:00Z"), at("2100-01-01T00:00:00Z"));
    // The check is "at least", not "exactly": the child may have committed runs whose lines had
    // not yet been read.
    QVERIFY2(runs.size() >= committed,
             qPrintable(QStringLiteral("%1 of %2").arg(runs.size()).arg(committed)));
    for (int i = 0; i < runs.size(); ++i) {
        // Ids run 1, 2, 3 without a gap and every run has all its device lines, so no partial run
        // was kept.
        QCOMPARE(runs.at(i).id, qint64(i + 1));
        QCOMPARE(runs.at(i).devices.size(), kWriterDevices);
    }
}

// A hand-written main, instead of QTEST_MAIN, so the test binary can also act as the writer child.
int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--write-runs") == 0) {
        QCoreApplication app(argc, argv);
        return writeRunsUntilKilled(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestRunJournal test;
    // argc and argv are passed on so the usual QTest options still work.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runjournal.moc"
