#pragma once

#include "CJournalRun.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// The journal of operation runs: an SQLite database in the user's data folder that gets one
// record per run of an operation page, written in one transaction, so that a crash or a power
// cut loses at most the run being written. Runs are found by period or by device (MAC). A file
// that cannot be used as a journal is renamed out of the way and a new journal begun: the
// program never fails to start over its journal. The layout is in docs/site-report.md.
//
// Used on one thread (the GUI thread). A journal that could not be opened ignores records.
class CRunJournal
{
public:
    CRunJournal();
    ~CRunJournal();
    CRunJournal(const CRunJournal&) = delete;
    CRunJournal& operator=(const CRunJournal&) = delete;

    // "$XDG_DATA_HOME/Ardmere/journal.sqlite" (~/.local/share when the variable is unset).
    static QString defaultPath();

    // Opens the journal at path, making it and its folder owner-only when new. A file that is
    // not a usable journal is set aside (setAsidePath()) and a new one started in its place.
    // False only when no journal could be had at all.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return !m_connection.isEmpty(); }
    QString path() const { return m_path; }
    // Where the last open() moved a damaged file; empty when it moved none.
    QString setAsidePath() const { return m_setAside; }

    // Appends run with its devices, all or nothing. Settings are stored withoutSecrets().
    bool record(const CJournalRun& run);

    // The runs that started in [from, to), oldest first, each with all its devices.
    QVector<CJournalRun> runsBetween(const QDateTime& from, const QDateTime& to) const;
    // The runs that touched the device with this MAC (case and ":" or "-" do not matter), oldest
    // first, each with that device's lines only.
    QVector<CJournalRun> historyOf(const QString& mac) const;

    // settings without the entries whose name speaks of a password or secret (at any depth), and
    // with every occurrence of one of secrets, and every "name=value" pair of a password-like
    // name inside a text, blanked out.
    static QVariantMap withoutSecrets(const QVariantMap& settings, const QStringList& secrets = {});
    // A MAC as the journal keeps it: upper case, pairs joined by "-".
    static QString normalizedMac(const QString& mac);

private:
    enum class Opened
    {
        Ok,
        Damaged,
        Failed
    };
    Opened openFile(const QString& path, QString* reason);
    bool setAside(const QString& path, const QString& reason);
    void dropConnection();

    QString m_connection;
    QString m_path;
    QString m_setAside;
};
