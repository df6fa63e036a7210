#pragma once

#include <QString>
#include <QStringList>

// Which settings files the program uses.
//
// A program in a folder it may write (a build, an unpacked copy) keeps "settings.ini" beside
// itself, and that file is the only one. An installed program must not write there: either it
// cannot, or the folder belongs to the package manager, where a file written by root would become
// every user's default and outlive the package. It then writes the user's own file,
// "$XDG_CONFIG_HOME/Ardmere/settings.ini", reads that file first, and falls back to a
// "settings.ini" beside the program for the keys the user's file lacks, so that an administrator
// can set defaults for everyone.
class CSettingsLocation
{
public:
    CSettingsLocation(const QString& programDirectory, bool programDirectoryWritable,
                      const QString& userDirectory);

    // The location for this process: the executable's folder, judged as described above.
    static CSettingsLocation forApplication();

    // Whether the program may keep its settings in programDirectory: the folder and, if it
    // exists, the settings file in it are writable, and the folder is not installedDirectory.
    static bool mayWriteBesideProgram(const QString& programDirectory,
                                      const QString& installedDirectory);

    // The folder the package installs the program into, as this build knows it.
    static QString installedProgramDirectory();

    // The file the program writes.
    QString writeFile() const;

    // The files a key is looked up in, the first that has it winning.
    QStringList readFiles() const;

    bool usesUserFile() const { return !m_programDirectoryWritable; }

private:
    QString m_programDirectory;
    bool m_programDirectoryWritable;
    QString m_userDirectory;
};
