#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Every file below root with its content, keyed by its path relative to root; a file that cannot
// be read shows as "<unread>". Tests compare two such snapshots to prove that a failed write left
// the disk exactly as it was.
QMap<QString, QByteArray> contentsBelow(const QString& root);

// The bytes of an SQLite database at path followed by those of its write-ahead log ("-wal"):
// everything a search for a secret that must never reach the disk has to look through. A file
// that is not there adds nothing.
QByteArray databaseBytes(const QString& path);
