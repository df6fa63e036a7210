#pragma once

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

// Files the program writes that can hold credentials or device data (templates with passwords,
// device lists, debug reports, the response log, the alias record) are for their owner only: files
// 0600, folders 0700, whatever the umask. The mode is set before the first byte is written, so no
// other user can open the file in between.
class COwnerOnlyFile
{
public:
    static constexpr QFileDevice::Permissions kFileMode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    static constexpr QFileDevice::Permissions kFolderMode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

    // Opens file (a QSaveFile: written beside the target, swapped in at commit) and makes its
    // temporary file owner-only before anything is written, so that the committed file is too.
    static bool openSaveFile(QSaveFile& file, QIODevice::OpenMode mode);

    // Opens path for appending; a new file is created owner-only, an existing one made so.
    static bool openAppend(QFile& file, const QString& path);

    // Makes path and the folders above it that are missing, each new one owner-only; folders that
    // exist already are left as they are. True when path is a folder afterwards.
    static bool makeFolder(const QString& path);

    // Creates path empty and owner-only when missing, or makes an existing file owner-only, so
    // that a writer which keeps the mode of the file it replaces (QSettings) keeps this one.
    static bool prepare(const QString& path);
};
