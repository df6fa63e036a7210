/*
 * Reduces names taken from devices or typed by the user to a single path component, so nothing
 * written can land outside its export folder.
 */
#include "ExportNames.h"

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
}

bool isSpecial(const QString& name)
{
    return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..");
}

} // namespace

QString safeFileName(const QString& name)
{
    QString text = name.trimmed();
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    int start = 0;
    // Only the text after the last separator is kept; for "..\x/report.csv" start ends past the
    // "/", leaving report.csv.
    for (int i = 0; i < text.size(); ++i) {
        if (isSeparator(text.at(i)))
            start = i + 1;
    }
    QString out;
    for (int i = start; i < text.size(); ++i) {
        if (!isControl(text.at(i)))
            out.append(text.at(i));
    }
    // A name that ended in a separator leaves out empty here, and is refused like "." and "..".
    return isSpecial(out) ? QString() : out;
}

QString dispositionFileName(const QString& disposition)
{
    // "attachment; filename=" comes before the name the device gives its file.
    constexpr int kDispositionPrefix = 21;
    // For "attachment; filename=cfg.tar" the 21-character prefix is skipped, leaving cfg.tar.
    return safeFileName(disposition.mid(kDispositionPrefix));
}

QString safeFolderName(const QString& name)
{
    QString out;
    for (QChar c : name)
        out.append(isSeparator(c) || isControl(c) ? QLatin1Char('_') : c);
    // Unlike safeFileName nothing is dropped: each separator or control character becomes one "_",
    // so a/b becomes a_b.
    return isSpecial(out) ? QStringLiteral("_") : out;
}

QString safeFileStem(const QString& name)
{
    static const QString refused = QStringLiteral("<>:\"|?*");
    QString out;
    for (QChar c : name)
        out.append(isSeparator(c) || isControl(c) || refused.contains(c) ? QLatin1Char('_') : c);
    int first = 0;
    int last = out.size();
    auto trimmed = [](QChar c) { return c.isSpace() || c == QLatin1Char('.'); };
    while (first < last && trimmed(out.at(first)))
        ++first;
    while (last > first && trimmed(out.at(last - 1)))
        --last;
    // Example: "  .Site A.  " loses its outer spaces and dots and becomes "Site A"; the
    // 80-character cut comes after that trimming.
    out = out.mid(first, qMin(last - first, 80));
    return out.isEmpty() ? QStringLiteral("_") : out;
}

QString exportPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return QStringLiteral("./") + name;
    // An empty folder means the working directory, and a folder already ending in "/" gets no
    // second one.
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}
