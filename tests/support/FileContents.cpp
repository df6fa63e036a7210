/*
 * Reads files whole into memory so tests can compare disk snapshots byte for byte.
 */
#include "FileContents.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

QMap<QString, QByteArray> contentsBelow(const QString& root)
{
    QMap<QString, QByteArray> contents;
    // Hidden and system files are included, so a stray temporary or dot file written by a failed
    // operation still shows up in the comparison.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        contents.insert(QDir(root).relativeFilePath(path),
                        file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unread>"));
    }
    return contents;
}

QByteArray databaseBytes(const QString& path)
{
    QByteArray all;
    // The empty suffix reads the database file itself; "-wal" then appends the log, and either
    // file may be absent.
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        QFile file(path + suffix);
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}
