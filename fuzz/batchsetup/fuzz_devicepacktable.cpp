// Reads arbitrary bytes as the device pack's tables: as the base table, as the free-text
// settings table and as a model table, and checks what must hold for any input: a read table
// leaves the pack on it, every free-text setting can be looked up with its free-input option, and
// a model that was read is the current one.
#include "CDevicePack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace {

// Memory-backed where there is such a place: every input is written to a file.
std::unique_ptr<QTemporaryDir> scratchDir()
{
    if (QDir(QStringLiteral("/dev/shm")).exists())
        return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/fuzz_devicepackXXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

// The three tables are one file under three names, so that an input costs one write.
QString linkedTables(const QTemporaryDir& dir)
{
    const QString base = dir.filePath(QStringLiteral("base.csv"));
    QFile file(base);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.close();
    for (const char* name : {"customizeCameraSettings.csv", "QD8182.csv"}) {
        if (::link(QFile::encodeName(base).constData(),
                   QFile::encodeName(dir.filePath(QString::fromLatin1(name))).constData()) != 0)
            std::abort();
    }
    return base;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)quiet;
    static const std::unique_ptr<QTemporaryDir> dir = scratchDir();
    static const QString tables = linkedTables(*dir);
    QFile file(tables);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    CDevicePack pack;
    const bool base = pack.Load(dir->path());
    if (base != pack.IsBaseOnly())
        std::abort();
    if (!pack.LoadCustomizeSettings(dir->path()))
        std::abort();
    for (const QString& uid : pack.CustomizeUids()) {
        const QVector<UidOption> options = pack.GetOptions(uid);
        if (!pack.ContainsUid(uid) || options.isEmpty() ||
            options.last().first != QLatin1String("%s"))
            std::abort();
    }
    if (pack.LoadModel(QStringLiteral("QD8182X")) && pack.CurrentModel() != QLatin1String("QD8182"))
        std::abort();
    pack.RemoveCurrentModel();
    if (pack.CurrentModel() != QLatin1String("base"))
        std::abort();
    return 0;
}
