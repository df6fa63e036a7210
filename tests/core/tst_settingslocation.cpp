/*
 * Checks CSettingsLocation in three ways. First, which file is written and which files are read,
 * depending on whether the program may write its own folder. Second, how reads and writes through
 * a location combine the user's file with the one beside the program. Third, mayWriteBesideProgram
 * on real folders, a symbolic link and file permissions. init gives each test a fresh program
 * folder and no user configuration folder. A permission judgement made as root runs in a forked
 * child that has become an ordinary user.
 */
#include "CSettingsLocation.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Where an installed program keeps its settings, and how the user's file and the one beside the
// program combine. The program's folder is a private one per test; whether the program may write
// there is handed in, as the process (often root) could write anywhere.
class TestSettingsLocation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The program's folder, a "program" folder inside the temporary folder; init recreates it
    // empty for every test.
    QString m_program;
    // The user's configuration folder under "config"; init deletes it, so a row has a user's file
    // only if it writes one.
    QString m_user;

    // Parent folders are made first, so a user's file can be written before its folder exists.
    static void writeFile(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // A missing file reads as empty, so a search for "language=" in it simply finds nothing.
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString besideProgram() const { return m_program + "/settings.ini"; }

    // The judgement as an ordinary user sees it. Root writes whatever the permissions say, so as
    // root a child process takes the identity of "nobody" (65534) and judges; its exit code
    // carries the answer back. Any other user judges in place.
    static int judgeAsOrdinaryUser(const QString& folder, const QString& installed)
    {
        if (::geteuid() != 0)
            return CSettingsLocation::mayWriteBesideProgram(folder, installed) ? 1 : 0;
        const uid_t nobody = 65534;
        const pid_t child = ::fork();
        if (child < 0)
            return -1;
        // The child drops its supplementary groups, then its group, then its user, in that order,
        // because once the user is nobody it may no longer change groups. It then checks that the
        // change took. Exit code 10 is neither 0 nor 1, so the parent reports it as a failure.
        // _exit leaves the forked copy without running the parent's exit handlers.
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
                ::setresuid(nobody, nobody, nobody) != 0 || ::geteuid() != nobody)
                ::_exit(10);
            ::_exit(CSettingsLocation::mayWriteBesideProgram(folder, installed) ? 1 : 0);
        }
        int status = 0;
        // -1 when the wait fails or the child did not exit normally, for example when a signal
        // killed it.
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
    QString usersFile() const { return m_user + "/settings.ini"; }

private slots:
    // Both folders are removed so that files written by an earlier row cannot change this one.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_program = m_dir.filePath("program");
        m_user = m_dir.filePath("config/Ardmere");
        QDir(m_program).removeRecursively();
        QDir(m_dir.filePath("config")).removeRecursively();
        QVERIFY(QDir().mkpath(m_program));
    }

    void files_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("writeFile");
        QTest::addColumn<QStringList>("readFiles");
        // A writable folder keeps everything beside the program. Otherwise writes go to the user's
        // file, and reads try it first, then the file beside the program. Paths are compared
        // relative to the temporary folder.
        QTest::newRow("writable folder: beside the program only")
            << true << "program/settings.ini" << QStringList{"program/settings.ini"};
        QTest::newRow("read-only folder: the user's file, then the one beside the program")
            << false << "config/Ardmere/settings.ini"
            << QStringList{"config/Ardmere/settings.ini", "program/settings.ini"};
    }

    void files()
    {
        QFETCH(bool, writable);
        QFETCH(QString, writeFile);
        QFETCH(QStringList, readFiles);
        const CSettingsLocation location(m_program, writable, m_user);
        QCOMPARE(QDir(m_dir.path()).relativeFilePath(location.writeFile()), writeFile);
        QStringList relative;
        for (const QString& file : location.readFiles())
            relative << QDir(m_dir.path()).relativeFilePath(file);
        QCOMPARE(relative, readFiles);
    }

    // Reading and writing through a location: each row has a file beside the program (or none)
    // and a user's file (or none), writes "language" and reads two keys back.
    void readAndWrite_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QByteArray>("beside");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<int>("searchTime");
        QTest::addColumn<QString>("besideAfter");
        QTest::addColumn<QString>("userAfter");

        // The file beside the program in most rows: searchTimeMs 700 and language French.
        const QByteArray system = "[General]\nsearchTimeMs=700\nlanguage=French\n";
        // Writable: only the file beside the program is read, so the user's 900 is ignored and 700
        // comes back. That file gets language=Polish.
        QTest::newRow("writable: the file beside the program is written")
            << true << system << QByteArray("[General]\nsearchTimeMs=900\n") << 700
            << "language=Polish"
            << "";
        // With neither file present, searchTimeMs falls back to the default 5000, and the write
        // creates the user's folder and file.
        QTest::newRow("read-only, no files: the user's file and its folder are made")
            << false << QByteArray() << QByteArray() << 5000 << ""
            << "language=Polish";
        // Read-only: the user's file lacks searchTimeMs, so 700 comes from beside the program. The
        // file beside the program is never written and keeps French.
        QTest::newRow("read-only: system defaults fill in what the user's file lacks")
            << false << system << QByteArray() << 700 << "language=French"
            << "language=Polish";
        // The user's 900 takes precedence over 700, and the user's German is replaced by Polish.
        QTest::newRow("read-only: the user's own value wins over the system default")
            << false << system << QByteArray("[General]\nsearchTimeMs=900\nlanguage=German\n")
            << 900 << "language=French"
            << "language=Polish";
    }

    void readAndWrite()
    {
        QFETCH(bool, writable);
        QFETCH(QByteArray, beside);
        QFETCH(QByteArray, user);
        QFETCH(int, searchTime);
        QFETCH(QString, besideAfter);
        QFETCH(QString, userAfter);
        if (!beside.isEmpty())
            writeFile(besideProgram(), beside);
        if (!user.isEmpty())
            writeFile(usersFile(), user);
        const CSettingsLocation location(m_program, writable, m_user);

        writeSettingsValue(location, "language", "Polish");
        QCOMPARE(readSettingsValue(location, "language", "English").toString(), QString("Polish"));
        QCOMPARE(readSettingsValue(location, "searchTimeMs", 5000).toInt(), searchTime);

        const QByteArray besideNow = readFile(besideProgram());
        const QByteArray userNow = readFile(usersFile());
        // An empty expected text means that file must not hold any "language=" line.
        if (besideAfter.isEmpty())
            QVERIFY2(!besideNow.contains("language="), besideNow.constData());
        else
            QVERIFY2(besideNow.contains(besideAfter.toUtf8()), besideNow.constData());
        if (userAfter.isEmpty())
            QVERIFY2(!userNow.contains("language="), userNow.constData());
        else
            QVERIFY2(userNow.contains(userAfter.toUtf8()), userNow.constData());
        // The other keys of a file that is written survive.
        if (!writable && user.contains("searchTimeMs"))
            QVERIFY(userNow.contains("searchTimeMs=900"));
    }

    // The judgement of a real folder. "installed" stands for the package's folder. The rows with
    // a settings file judge as an ordinary user, for whom the file's permissions bind; the folder
    // is open to every user, so that only the file can make the difference.
    void judgesTheProgramFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("settingsFile");
        QTest::addColumn<bool>("expected");
        QTest::newRow("a folder of its own") << "program" << QString() << true;
        QTest::newRow("a folder that is not there") << "missing" << QString() << false;
        QTest::newRow("the installed folder, whoever may write it")
            << "installed" << QString() << false;
        QTest::newRow("a link to the installed folder") << "link" << QString() << false;
        QTest::newRow("a settings file the user may write") << "program"
                                                            << "writable" << true;
        QTest::newRow("a settings file the user may not write") << "program"
                                                                << "read-only" << false;
    }

    void judgesTheProgramFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, settingsFile);
        QFETCH(bool, expected);
        // The installed folder is made in every row. The link is removed and made again because
        // QFile::link does not replace an existing link.
        const QString installed = m_dir.filePath("installed");
        QVERIFY(QDir().mkpath(installed));
        QFile::remove(m_dir.filePath("link"));
        QVERIFY(QFile::link(installed, m_dir.filePath("link")));
        if (settingsFile.isEmpty()) {
            // Rows without a settings file judge in this process, whoever runs it.
            QCOMPARE(CSettingsLocation::mayWriteBesideProgram(m_dir.filePath(folder), installed),
                     expected);
            return;
        }
        writeFile(besideProgram(), "[General]\n");
        // Read and execute for everyone. The temporary folder also gets owner write, and the
        // program folder write for everyone, so only the file's own permissions differ between
        // rows.
        const QFile::Permissions anyone = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup |
                                          QFile::ReadOther | QFile::ExeOwner | QFile::ExeUser |
                                          QFile::ExeGroup | QFile::ExeOther;
        const QFile::Permissions read =
            QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions write =
            QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        QVERIFY(QFile::setPermissions(m_dir.path(), anyone | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(m_program, anyone | write));
        // Everyone may read and write the file, or everyone may only read it.
        QVERIFY(QFile::setPermissions(besideProgram(),
                                      settingsFile == "writable" ? read | write : read));
        // For a user other than root, access() shows whether the permissions really bind. Take the
        // "read-only" row, where false is expected: if writing is still allowed, access returns 0,
        // the comparison with !false holds, and the row is skipped.
        if (::geteuid() != 0 &&
            (::access(QFile::encodeName(besideProgram()).constData(), W_OK) == 0) == !expected)
            QSKIP("the permissions do not bind this user (extra capabilities)");
        // Returns 1 or 0 for the judgement, or -1 or 10 when it could not be made.
        const int judged = judgeAsOrdinaryUser(m_program, installed);
        QVERIFY2(judged == 0 || judged == 1, "the child could not become nobody, or died");
        QCOMPARE(judged == 1, expected);
    }

    // Only checks that the installed folder comes back as an absolute path.
    void installedFolderIsKnown()
    {
        QVERIFY(QDir::isAbsolutePath(CSettingsLocation::installedProgramDirectory()));
    }
};

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "tst_settingslocation.moc"
