// Reads arbitrary bytes as a device import file and checks what must hold for any input: the file
// reads, at most the given number of devices come out (the rest counted as ignored), each with a
// trimmed host name and ports in range, and no address and HTTP port twice.
#include "ImportFile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kMaxDevices = 40;

// Memory-backed where there is such a place: every input is written to a file.
std::unique_ptr<QTemporaryDir> scratchDir()
{
    if (QDir(QStringLiteral("/dev/shm")).exists())
        return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/fuzz_importXXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<QTemporaryDir> dir = scratchDir();
    static const QString path = dir->filePath(QStringLiteral("import.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    bool ok = false;
    int ignored = -1;
    const QVector<ImportLine> lines = readImportFile(path, kMaxDevices, &ok, &ignored);
    if (!ok || ignored < 0 || lines.size() > kMaxDevices ||
        (ignored > 0 && lines.size() != kMaxDevices))
        std::abort();
    QSet<QString> seen;
    for (const ImportLine& line : lines) {
        if (line.host.isEmpty() || line.host != line.host.trimmed() || line.httpPort < 0 ||
            line.httpPort > 65535 || line.httpsPort < 0 || line.httpsPort > 65535)
            std::abort();
        const QString key =
            line.host.toLower() + QLatin1Char('\n') + QString::number(line.httpPort);
        if (seen.contains(key))
            std::abort();
        seen.insert(key);
    }
    return 0;
}
