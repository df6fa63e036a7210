/*
 * Builds device-pack inputs for the tests. writeArchive turns a list of entries into a tar.gz or
 * zip file with libarchive, and encryptWithOpenssl runs the openssl command-line tool over a file.
 * makeVdp chains the two through a scratch folder. packEntries supplies the entries of a minimal
 * pack, writeFile and readFile move whole byte arrays, and installSamplePack copies the one
 * shipped sample pack beside appDir and has CDevicePackInstaller unpack it.
 */
#include "PackFixture.h"

#include "CDevicePackInstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

namespace PackFixture {

bool writeArchive(const QString& path, ArchiveFormat format, const QVector<ArchiveEntry>& entries)
{
    archive* a = archive_write_new();
    if (format == ArchiveFormat::TarGz) {
        archive_write_add_filter_gzip(a);
        archive_write_set_format_pax_restricted(a);
    } else {
        archive_write_set_format_zip(a);
    }
    // Once ok turns false, every later entry is skipped. The archive is still closed and freed, so
    // a partly written file can remain at path.
    bool ok = archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const ArchiveEntry& e : entries) {
        if (!ok)
            break;
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.toUtf8().constData());
        switch (e.kind) {
        case ArchiveEntry::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            archive_entry_set_size(entry, e.content.size());
            break;
        case ArchiveEntry::Directory:
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
            break;
        case ArchiveEntry::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_perm(entry, 0777);
            archive_entry_set_symlink(entry, e.linkTarget.toUtf8().constData());
            break;
        case ArchiveEntry::Hardlink:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            archive_entry_set_hardlink(entry, e.linkTarget.toUtf8().constData());
            break;
        }
        ok = archive_write_header(a, entry) == ARCHIVE_OK;
        // Empty content skips archive_write_data, since a zero-size header needs no body.
        if (ok && e.kind == ArchiveEntry::File && !e.content.isEmpty())
            ok = archive_write_data(a, e.content.constData(), e.content.size()) == e.content.size();
        archive_entry_free(entry);
    }
    // archive_write_close is evaluated before ok, so it runs even after an earlier failure. The
    // result is true only if every step and the close succeeded.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

bool encryptWithOpenssl(const QString& plainPath, const QString& encryptedPath)
{
    QProcess openssl;
    // The arguments go to the process without a shell, so paths with spaces need no quoting. The
    // pass phrase travels inline through the pass: form.
    openssl.start(QStringLiteral("openssl"),
                  {"enc", "-aes-256-cbc", "-md", "md5", "-salt", "-pass",
                   "pass:Qm3tRw8LpZx2Vn6Kd0Hsa", "-in", plainPath, "-out", encryptedPath});
    // This waits at most 30 s. An openssl that cannot start or does not finish in time yields
    // false, as does a non-zero exit code.
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit &&
           openssl.exitCode() == 0;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    // Missing parent folders are created first, so a nested path under a fresh folder can be
    // written. A failed mkpath shows up as a failed open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVector<ArchiveEntry> packEntries(const QString& version, const QByteArray& baseCsv)
{
    // The default table for version "2.1.0" starts "Version=2.1.0", then a header row and one
    // uid_system_hostname row with %s placeholders.
    const QByteArray base = baseCsv.isEmpty()
                                ? QByteArray("Version=" + version.toUtf8() +
                                             "\nUID,read,write,option,param\n"
                                             "uid_system_hostname,/r,/w,%s,system_hostname=%s\n")
                                : baseCsv;
    // The "csv" directory entry comes before the file inside it. The rcc entry holds plain text
    // rather than a compiled resource.
    return {
        {"manifest", "{\"version\": \"" + version.toUtf8() + "\"}", ArchiveEntry::File, {}},
        {"csv", {}, ArchiveEntry::Directory, {}},
        {"csv/base.csv", base, ArchiveEntry::File, {}},
        {"qml/DevicePack.rcc", "not a resource", ArchiveEntry::File, {}},
    };
}

bool makeVdp(const QString& vdpPath, ArchiveFormat format, const QVector<ArchiveEntry>& entries)
{
    // The scratch folder and the plain archive in it go away on return; only the encrypted file at
    // vdpPath stays. isValid is checked first, so nothing is written without a scratch folder.
    QTemporaryDir scratch;
    const QString plain = scratch.filePath("pack.archive");
    return scratch.isValid() && writeArchive(plain, format, entries) &&
           encryptWithOpenssl(plain, vdpPath);
}

QString installSamplePack(const QString& appDir, const QString& tempDir, QString* workDir)
{
    const QDir source(QStringLiteral(ARDMERE_SAMPLE_PACK_DIR));
    const QStringList packs = source.entryList({"DevicePack-*.vdp"}, QDir::Files);
    // No match or several matches return empty without copying. QFile::copy does not overwrite, so
    // a pack already at the target also returns empty.
    if (packs.size() != 1 ||
        !QFile::copy(source.filePath(packs.first()), QDir(appDir).filePath(packs.first())))
        return QString();
    const CDevicePackInstaller installer(appDir, tempDir);
    const QString version = installer.prepareDevicePack();
    *workDir = installer.workDirectory();
    return version;
}

} // namespace PackFixture
