// Feeds arbitrary text to the SD-card report parser and checks what must hold for any input: the
// usage is empty or a percentage with two decimals, a "detached" answer has no usage, and a
// condition is one line that stood between "<cond>" and "</cond>" in the report.
#include "SdCardReport.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QRegularExpression kUsage(QStringLiteral("^\\d+\\.\\d\\d$"));
    const QString report = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const SdCardState state = parseSdCardStatus(report);
    if (!state.usage.isEmpty() && !kUsage.match(state.usage).hasMatch())
        std::abort();
    if (state.condition == QLatin1String("detached") && !state.usage.isEmpty())
        std::abort();
    if (state.condition.contains(QLatin1Char('\n')))
        std::abort();
    if (!state.condition.isEmpty() && state.condition != QLatin1String("detached") &&
        !report.contains(QLatin1String("<cond>") + state.condition + QLatin1String("</cond>")))
        std::abort();
    return 0;
}
