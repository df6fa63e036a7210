/*
 * Scans a queryStatus report for the first <iN> card item that is not detached, and derives its
 * condition and used-space percentage.
 */
#include "SdCardReport.h"

#include <QRegularExpression>

namespace {

quint64 firstNumber(const QRegularExpression& expression, const QString& text)
{
    const QRegularExpressionMatch match = expression.match(text);
    // No match gives 0, which the caller treats as an unknown size.
    return match.hasMatch() ? match.captured(1).toULongLong() : 0;
}

} // namespace

SdCardState parseSdCardStatus(const QString& report)
{
    static const QRegularExpression item(QStringLiteral("<i\\d>(.+?)<\\/i\\d>"));
    static const QRegularExpression total(QStringLiteral("<totalsize>(\\d+)<\\/totalsize>"));
    static const QRegularExpression used(QStringLiteral("<usedspace>(\\d+)<\\/usedspace>"));
    static const QRegularExpression cond(QStringLiteral("<cond>(.+?)<\\/cond>"));

    QRegularExpressionMatchIterator items = item.globalMatch(report);
    while (items.hasNext()) {
        // The whole item, tags included, is searched for its own fields, so one card's values
        // never come from another card.
        const QString card = items.next().captured(0);
        const QRegularExpressionMatch condMatch = cond.match(card);
        // A card without a <cond> tag gets an empty condition and still counts as attached.
        const QString condition = condMatch.hasMatch() ? condMatch.captured(1) : QString();
        if (condition == QLatin1String("detached"))
            continue;
        const quint64 totalSize = firstNumber(total, card);
        const quint64 usedSpace = firstNumber(used, card);
        SdCardState state;
        state.condition = condition;
        if (totalSize != 0)
            state.usage = QString::number(double(usedSpace) * 100.0 / double(totalSize), 'f', 2);
        return state;
    }
    return {QStringLiteral("detached"), QString()};
}
