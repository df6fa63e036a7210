#include "CSettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const char kFileName[] = "settings.ini";

QString programDirectory()
{
    // Before the application object exists (unit tests of helpers) there is no application path;
    // the working directory is the only sensible stand-in.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

// access() rather than QFileInfo::isWritable: it asks the kernel, so a read-only mount counts,
// and it answers for the real user of a program that might run with extra capabilities.
bool writable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

bool sameFolder(const QString& a, const QString& b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

CSettingsLocation::CSettingsLocation(const QString& programDirectory, bool programDirectoryWritable,
                                     const QString& userDirectory)
    : m_programDirectory(programDirectory), m_programDirectoryWritable(programDirectoryWritable),
      m_userDirectory(userDirectory)
{}

CSettingsLocation CSettingsLocation::forApplication()
{
    const QString directory = programDirectory();
    // The folder the alias-address record already lives in (~/.config/Ardmere).
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Ardmere");
    return CSettingsLocation(directory,
                             mayWriteBesideProgram(directory, installedProgramDirectory()), user);
}

bool CSettingsLocation::mayWriteBesideProgram(const QString& programDirectory,
                                              const QString& installedDirectory)
{
    if (!writable(programDirectory))
        return false;
    const QString file = programDirectory + QLatin1Char('/') + QLatin1String(kFileName);
    if (QFileInfo::exists(file) && !writable(file))
        return false;
    // Root may write anywhere, but the package manager's folder is no place for one user's
    // choices.
    return installedDirectory.isEmpty() || !sameFolder(programDirectory, installedDirectory);
}

QString CSettingsLocation::installedProgramDirectory()
{
#ifdef ARDMERE_INSTALLED_DIR
    return QStringLiteral(ARDMERE_INSTALLED_DIR);
#else
    return QString();
#endif
}

QString CSettingsLocation::writeFile() const
{
    const QString folder = m_programDirectoryWritable ? m_programDirectory : m_userDirectory;
    return folder + QDir::separator() + QLatin1String(kFileName);
}

QStringList CSettingsLocation::readFiles() const
{
    const QString beside = m_programDirectory + QDir::separator() + QLatin1String(kFileName);
    if (m_programDirectoryWritable)
        return {beside};
    return {writeFile(), beside};
}
