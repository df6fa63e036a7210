// Feeds arbitrary bytes to the module-listing reply parser and checks what must hold for any
// input: whole records of five texts, each naming the asking device and a module with a name, in
// distinct slots 0 to 9 in rising order, with no quote or "=" left in any text.
#include "ModuleListing.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString ip = QStringLiteral("127.0.0.1");
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    const QStringList records = parseModuleListing(ip, body);
    if (records.size() % 5 != 0 || records.size() > 50)
        std::abort();
    if (!records.isEmpty() && !body.contains("zapk_module_number="))
        std::abort();
    int lastSlot = -1;
    for (int i = 0; i < records.size(); i += 5) {
        if (records.at(i) != ip || records.at(i + 1).isEmpty())
            std::abort();
        bool ok = false;
        const int slot = records.at(i + 4).toInt(&ok);
        if (!ok || slot <= lastSlot || slot > 9)
            std::abort();
        lastSlot = slot;
        for (int k = 1; k < 4; ++k) {
            const QString& text = records.at(i + k);
            if (text.contains(QLatin1Char('\'')) || text.contains(QLatin1Char('=')))
                std::abort();
        }
    }
    return 0;
}
