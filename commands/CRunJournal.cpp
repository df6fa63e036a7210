/*
 * Keeps a per-run history of operations in an SQLite file and reads it back by start time or by
 * device MAC. open() prepares the folder and file, then openFile() connects, checks the layout
 * version and applies the schema. A file that fails these checks is renamed by setAside() and a
 * fresh one is opened in its place. record() writes a run and its device lines in one transaction.
 * Queries go through a uniquely named Qt connection held in m_connection, whose emptiness is what
 * isOpen() tests. Settings pass through withoutSecrets() before storage, and MACs through
 * normalizedMac() on write and on lookup.
 */
#include "CRunJournal.h"

#include "COwnerOnlyFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <atomic>

namespace {

// The layout this build writes; a file of another version is not ours to change.
const int kSchemaVersion = 1;
// The mask has a fixed length, so blanked text does not show how long the hidden value was.
const QString kBlanked = QStringLiteral("********");

// These statements run in order inside openFile's transaction. Each one is IF NOT EXISTS, so
// running them on an existing version-1 file changes nothing. The cascade from runs to run_devices
// works only because openFile turns foreign_keys on for the connection. The (mac, run_id) index
// serves historyOf's lookup.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS runs ("
    " id INTEGER PRIMARY KEY,"
    " operation TEXT NOT NULL,"
    " started INTEGER NOT NULL,"
    " ended INTEGER NOT NULL,"
    " aborted INTEGER NOT NULL DEFAULT 0,"
    " settings TEXT NOT NULL DEFAULT '{}')",
    "CREATE INDEX IF NOT EXISTS runs_by_started ON runs (started)",
    "CREATE TABLE IF NOT EXISTS run_devices ("
    " run_id INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " mac TEXT NOT NULL,"
    " model TEXT NOT NULL,"
    " address_before TEXT NOT NULL,"
    " address_after TEXT NOT NULL,"
    " status_code INTEGER NOT NULL,"
    " status_text TEXT NOT NULL,"
    " PRIMARY KEY (run_id, position))",
    "CREATE INDEX IF NOT EXISTS run_devices_by_mac ON run_devices (mac, run_id)",
};

// The pattern may match anywhere in the name, in any case, so "RootPassword", "apiSecret" and
// "pwdHint" are all treated as secret names.
bool isSecretName(const QString& name)
{
    static const QRegularExpression secret(QStringLiteral("pass|pwd|secret|credential"),
                                           QRegularExpression::CaseInsensitiveOption);
    return secret.match(name).hasMatch();
}

// The given secrets are replaced literally and case-sensitively, before the pattern runs. Empty
// entries are skipped, so an unset password contributes nothing.
QString blankText(QString text, const QStringList& secrets)
{
    for (const QString& secret : secrets) {
        if (!secret.isEmpty())
            text.replace(secret, kBlanked);
    }
    // "root_pass=xyz" in a query string or command line.
    static const QRegularExpression pair(
        QStringLiteral("([A-Za-z0-9_.]*(?:pass|pwd|secret)[A-Za-z0-9_.]*)=([^&\\s]*)"),
        QRegularExpression::CaseInsensitiveOption);
    // For example, "user=admin&root_pass=xyz" becomes "user=admin&root_pass=" followed by the
    // mask. The value ends at the first '&' or whitespace.
    text.replace(pair, QStringLiteral("\\1=") + kBlanked);
    return text;
}

QVariant blankValue(const QVariant& value, const QStringList& secrets)
{
    // Nested maps go back through withoutSecrets, so secret-named keys are dropped at any depth,
    // and lists recurse item by item. Numbers, booleans and other types pass through unchanged.
    switch (value.userType()) {
    case QMetaType::QVariantMap:
        return CRunJournal::withoutSecrets(value.toMap(), secrets);
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant& item : value.toList())
            list.push_back(blankValue(item, secrets));
        return list;
    }
    case QMetaType::QStringList: {
        QStringList list;
        for (const QString& item : value.toStringList())
            list.push_back(blankText(item, secrets));
        return list;
    }
    case QMetaType::QString:
        return blankText(value.toString(), secrets);
    default:
        return value;
    }
}

// A text column holds "" for a field the device did not have (a device added by address has no
// MAC until it is read); Qt would bind a null text as NULL.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Expects columns 0 to 5 in the order id, operation, started, ended, aborted, settings, as both
// SELECTs list them. Times are UTC milliseconds. Settings text that does not parse as a JSON
// object yields an empty map.
CJournalRun runFrom(const QSqlQuery& query)
{
    CJournalRun run;
    run.id = query.value(0).toLongLong();
    run.operation = query.value(1).toString();
    run.started = QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong(), Qt::UTC);
    run.ended = QDateTime::fromMSecsSinceEpoch(query.value(3).toLongLong(), Qt::UTC);
    run.aborted = query.value(4).toBool();
    run.settings =
        QJsonDocument::fromJson(query.value(5).toString().toUtf8()).object().toVariantMap();
    return run;
}

// first is the column of the MAC: 1 in runsBetween, 6 in historyOf. The next five columns follow
// in a fixed order.
CJournalDevice deviceFrom(const QSqlQuery& query, int first)
{
    CJournalDevice device;
    device.mac = query.value(first).toString();
    device.model = query.value(first + 1).toString();
    device.addressBefore = query.value(first + 2).toString();
    device.addressAfter = query.value(first + 3).toString();
    device.statusCode = query.value(first + 4).toInt();
    device.statusText = query.value(first + 5).toString();
    return device;
}

} // namespace

CRunJournal::CRunJournal() = default;

CRunJournal::~CRunJournal()
{
    close();
}

QString CRunJournal::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Ardmere/journal.sqlite");
}

bool CRunJournal::open(const QString& path)
{
    // Closing first drops any earlier connection, so reopening leaves no stale one behind.
    // Clearing m_setAside makes setAsidePath() report only this open.
    close();
    m_setAside.clear();
    m_path = path;
    const QString folder = QFileInfo(path).absolutePath();
    if (!COwnerOnlyFile::makeFolder(folder)) {
        qDebug() << "CRunJournal::open cannot make folder" << folder;
        return false;
    }
    QString reason;
    Opened result = openFile(path, &reason);
    // Only Damaged earns a second try, and only one. After the rename nothing is at path, so the
    // retry creates an empty journal. If the retry also fails, open returns false and the journal
    // stays closed.
    if (result == Opened::Damaged) {
        if (!setAside(path, reason))
            return false;
        result = openFile(path, &reason);
    }
    if (result != Opened::Ok) {
        qDebug() << "CRunJournal::open fail" << path << reason;
        return false;
    }
    return true;
}

CRunJournal::Opened CRunJournal::openFile(const QString& path, QString* reason)
{
    // The file exists owner-only before SQLite writes to it; its write-ahead log and shared-memory
    // files take the database file's mode.
    if (!COwnerOnlyFile::prepare(path)) {
        *reason = QStringLiteral("cannot create the file");
        return Opened::Failed;
    }
    // Qt keeps connections process-wide by name. The counter gives each attempt, in any instance,
    // a name of its own.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("ardmere-journal-%1").arg(++counter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            // SQLite opens any file; a failure here is the driver's or the folder's, not the
            // file's, so the file is left where it is.
            *reason = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return Opened::Failed;
        }
    }
    m_connection = name;
    // Passing false fetches the connection without opening it again.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // A file that is not an SQLite database, or whose header or schema is damaged, fails its
    // first read, here. (A full integrity check would read the whole file at every start.)
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
        *reason = query.lastError().text();
        // The query and handle are released before removeDatabase, since Qt does not expect a
        // connection to be removed while handles to it are still alive.
        query = QSqlQuery();
        db = QSqlDatabase();
        dropConnection();
        return Opened::Damaged;
    }
    int version = -1;
    // SQLite reports 0 for a file that never had a version set, such as a new file, and that is
    // accepted and stamped as version 1. A file showing any other number, for example 2, is
    // treated as Damaged and renamed.
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
        version = query.value(0).toInt();
    if (version != 0 && version != kSchemaVersion) {
        *reason = QStringLiteral("unknown layout version %1").arg(version);
        query = QSqlQuery();
        db = QSqlDatabase();
        dropConnection();
        return Opened::Damaged;
    }
    // Write-ahead log, synced at every commit: a committed run survives a power cut, and a run
    // cut short leaves nothing behind.
    bool ok = query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && query.next() &&
              query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    ok = ok && query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    ok = ok && query.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    // The tables and the version stamp are committed together, so no file carries the tables
    // without the stamp.
    ok = ok && db.transaction();
    for (const char* statement : kSchema)
        ok = ok && query.exec(QString::fromLatin1(statement));
    ok = ok && query.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
    ok = ok && db.commit();
    if (!ok) {
        *reason = query.lastError().text();
        db.rollback();
        query = QSqlQuery();
        db = QSqlDatabase();
        dropConnection();
        return Opened::Damaged;
    }
    return Opened::Ok;
}

bool CRunJournal::setAside(const QString& path, const QString& reason)
{
    // The stamp has second resolution. A second rename within the same second gets a "-2", "-3"
    // and so on suffix from the loop below.
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddThhmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, aside)) {
        qDebug() << "CRunJournal::open cannot set aside" << path << reason;
        return false;
    }
    // The log and index belong to the damaged file; a new journal must not replay them.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // A log that cannot be renamed is deleted, so that a new file at path does not pick it up.
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, aside + suffix))
            QFile::remove(path + suffix);
    }
    m_setAside = aside;
    qDebug() << "CRunJournal::open set aside damaged journal" << path << "as" << aside << reason;
    return true;
}

void CRunJournal::dropConnection()
{
    // Nothing happens when already closed, so close() and the destructor may both call this.
    if (m_connection.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

void CRunJournal::close()
{
    dropConnection();
}

bool CRunJournal::record(const CJournalRun& run)
{
    // A closed journal rejects the record and writes nothing.
    if (!isOpen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        qDebug() << "CRunJournal::record fail to begin" << db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    // No explicit secrets are passed here, so only secret-named keys and name=value pairs are
    // blanked.
    const QByteArray settings =
        QJsonDocument(QJsonObject::fromVariantMap(withoutSecrets(run.settings)))
            .toJson(QJsonDocument::Compact);
    query.prepare(QStringLiteral("INSERT INTO runs (operation, started, ended, aborted, settings)"
                                 " VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(notNull(run.operation));
    query.addBindValue(run.started.toMSecsSinceEpoch());
    query.addBindValue(run.ended.toMSecsSinceEpoch());
    query.addBindValue(run.aborted ? 1 : 0);
    query.addBindValue(QString::fromUtf8(settings));
    bool ok = query.exec();
    const qint64 id = query.lastInsertId().toLongLong();
    QSqlQuery device(db);
    ok = ok && device.prepare(QStringLiteral(
                   "INSERT INTO run_devices (run_id, position, mac, model, address_before,"
                   " address_after, status_code, status_text) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // The position i keeps the caller's device order and, together with run_id, forms the row's
    // key.
    for (int i = 0; ok && i < run.devices.size(); ++i) {
        const CJournalDevice& line = run.devices.at(i);
        device.addBindValue(id);
        device.addBindValue(i);
        // Normalizing on write lets historyOf find any spelling of the same MAC.
        device.addBindValue(notNull(normalizedMac(line.mac)));
        device.addBindValue(notNull(line.model));
        device.addBindValue(notNull(line.addressBefore));
        device.addBindValue(notNull(line.addressAfter));
        device.addBindValue(line.statusCode);
        device.addBindValue(notNull(line.statusText));
        ok = device.exec();
    }
    // Any failed insert or commit rolls back the run row and every device row with it.
    if (!ok || !db.commit()) {
        qDebug() << "CRunJournal::record fail" << run.operation << query.lastError().text()
                 << device.lastError().text() << db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

QVector<CJournalRun> CRunJournal::runsBetween(const QDateTime& from, const QDateTime& to) const
{
    QVector<CJournalRun> runs;
    if (!isOpen())
        return runs;
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, operation, started, ended, aborted, settings FROM runs"
                                 " WHERE started >= ? AND started < ? ORDER BY started, id"));
    query.addBindValue(from.toMSecsSinceEpoch());
    query.addBindValue(to.toMSecsSinceEpoch());
    if (!query.exec())
        return runs;
    // byId maps a run id to its slot in runs, so that the second query's rows attach directly. A
    // row whose run is not in the map is skipped.
    QHash<qint64, int> byId;
    while (query.next()) {
        runs.push_back(runFrom(query));
        byId.insert(runs.back().id, runs.size() - 1);
    }
    query.prepare(QStringLiteral(
        "SELECT d.run_id, d.mac, d.model, d.address_before, d.address_after, d.status_code,"
        " d.status_text FROM runs r JOIN run_devices d ON d.run_id = r.id"
        " WHERE r.started >= ? AND r.started < ? ORDER BY d.run_id, d.position"));
    query.addBindValue(from.toMSecsSinceEpoch());
    query.addBindValue(to.toMSecsSinceEpoch());
    if (!query.exec())
        return runs;
    while (query.next()) {
        const auto it = byId.constFind(query.value(0).toLongLong());
        if (it != byId.constEnd())
            runs[it.value()].devices.push_back(deviceFrom(query, 1));
    }
    return runs;
}

QVector<CJournalRun> CRunJournal::historyOf(const QString& mac) const
{
    QVector<CJournalRun> runs;
    if (!isOpen())
        return runs;
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Each row is one matching device line joined to its run. Because the rows are ordered by run,
    // consecutive rows of the same run are merged into one entry, and a device listed twice in a
    // run yields two lines.
    query.prepare(QStringLiteral(
        "SELECT r.id, r.operation, r.started, r.ended, r.aborted, r.settings, d.mac, d.model,"
        " d.address_before, d.address_after, d.status_code, d.status_text"
        " FROM run_devices d JOIN runs r ON r.id = d.run_id WHERE d.mac = ?"
        " ORDER BY r.started, r.id, d.position"));
    query.addBindValue(normalizedMac(mac));
    if (!query.exec())
        return runs;
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        if (runs.isEmpty() || runs.back().id != id)
            runs.push_back(runFrom(query));
        runs.back().devices.push_back(deviceFrom(query, 6));
    }
    return runs;
}

QVariantMap CRunJournal::withoutSecrets(const QVariantMap& settings, const QStringList& secrets)
{
    QVariantMap clean;
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        // A matching key is dropped entirely, even when its value is a nested map.
        if (isSecretName(it.key()))
            continue;
        clean.insert(it.key(), blankValue(it.value(), secrets));
    }
    return clean;
}

QString CRunJournal::normalizedMac(const QString& mac)
{
    // For example, " aa:bb:cc:dd:ee:ff " becomes "AA-BB-CC-DD-EE-FF". A MAC written without
    // separators stays without them.
    return mac.trimmed().toUpper().replace(QLatin1Char(':'), QLatin1Char('-'));
}
