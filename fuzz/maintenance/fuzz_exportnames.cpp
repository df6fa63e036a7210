// Feeds arbitrary text to the export name sanitisers as a Content-Disposition value and as device
// data for a folder name, and checks that neither can name anything outside the folder it is
// joined to: no separator, no control character, never "." or "..".
#include "ExportNames.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

namespace {

bool unsafe(const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return true;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 ||
            c.unicode() == 0x7f)
            return true;
    }
    return false;
}

bool staysInside(const QString& name)
{
    const QString base = QStringLiteral("/export/run");
    return QDir::cleanPath(exportPath(base, name)).startsWith(base + QLatin1Char('/'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QString file = dispositionFileName(text);
    if (!file.isEmpty() && (unsafe(file) || !staysInside(file)))
        std::abort();
    const QString folder = safeFolderName(text);
    if (folder.isEmpty() || unsafe(folder) || !staysInside(folder))
        std::abort();
    if (folder != QLatin1String("_") && folder.size() != text.size())
        std::abort();
    return 0;
}
