/*
 * Reads device import files through CCsvParser. Only lines whose address is a host name and whose
 * ports parse are kept, without duplicates and up to a caller's limit.
 */
#include "ImportFile.h"

#include "CCsvParser.h"

#include <QSet>
#include <QUrl>

namespace {

bool isHost(const QString& text)
{
    // The text is checked by setting it as the host of an http URL in strict mode; an unacceptable
    // host leaves the URL invalid or its host empty.
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty();
}

} // namespace

bool readImportPort(const QString& text, int* port)
{
    *port = 0;
    if (text.isEmpty())
        return true;
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // Non-digit text fails the conversion, and values above 65535 are refused, so "70000" returns
    // false.
    if (!ok || value > 65535)
        return false;
    *port = int(value);
    return true;
}

QVector<ImportLine> readImportFile(const QString& path, int maxDevices, bool* ok, int* ignored)
{
    QVector<ImportLine> lines;
    int beyond = 0;
    CCsvParser parser(path, "UTF-8");
    *ok = parser.IsOpen();
    if (*ok) {
        QSet<QString> seen;
        while (parser.HasNext()) {
            parser.ReadLine();
            const QStringList fields = parser.Fields();
            if (fields.size() < 4)
                continue;
            ImportLine line;
            line.host = fields.at(2).trimmed();
            if (!isHost(line.host))
                continue;
            const bool httpOk = readImportPort(fields.at(3).trimmed(), &line.httpPort);
            const bool httpsOk = readImportPort(
                fields.size() > 4 ? fields.at(4).trimmed() : QString(), &line.httpsPort);
            if (!httpOk && !httpsOk)
                continue;
            // Addresses are matched without regard to letter case, as in the device list.
            const QString key =
                line.host.toLower() + QLatin1Char('\n') + QString::number(line.httpPort);
            if (seen.contains(key))
                continue;
            // Lines past the limit are counted but are not added to seen.
            if (lines.size() >= maxDevices) {
                ++beyond;
                continue;
            }
            seen.insert(key);
            lines.append(line);
        }
    }
    if (ignored)
        *ignored = beyond;
    return lines;
}
