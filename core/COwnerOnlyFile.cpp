/*
 * Opens files and creates folders with owner-only modes through POSIX calls where Qt would apply
 * the umask. Each function returns false at the first failed step rather than keep a file open
 * with wider permissions.
 */
#include "COwnerOnlyFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool COwnerOnlyFile::openSaveFile(QSaveFile& file, QIODevice::OpenMode mode)
{
    if (!file.open(mode))
        return false;
    // QSaveFile gives a new file 0666 less the umask, and a replaced file that file's mode.
    if (!file.setPermissions(kFileMode)) {
        // Marks the temporary file as abandoned, so the commit that follows leaves the target as
        // it was.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return true;
}

bool COwnerOnlyFile::openAppend(QFile& file, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // O_CREAT with 0600 makes a new file owner-only from the start; the umask can only narrow
    // that.
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // A file left by an earlier version may be readable by others.
    if (::fchmod(fd, 0600) != 0 ||
        !file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool COwnerOnlyFile::makeFolder(const QString& path)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(absolute).isDir())
        return true;
    const QString parent = QFileInfo(absolute).path();
    // Recurses upward until an existing folder or the root (whose parent is itself), then creates
    // each missing level on the way back.
    if (parent != absolute && !makeFolder(parent))
        return false;
    const QByteArray name = QFile::encodeName(absolute);
    if (::mkdir(name.constData(), 0700) == 0)
        return ::chmod(name.constData(), 0700) == 0;
    // Another process may create the folder between the isDir check and mkdir; an existing folder
    // still counts as success.
    return errno == EEXIST && QFileInfo(absolute).isDir();
}

bool COwnerOnlyFile::prepare(const QString& path)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool restricted = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return restricted;
}
