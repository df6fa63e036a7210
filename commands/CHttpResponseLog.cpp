/*
 * Appends one timestamped record per call, a URL line followed by the response body, to the log
 * file, and hides secrets on the way. Append reads the setting anew each time, opens the file and
 * builds the record from RecordedUrl and RecordedBody. RecordedUrl drops user information and
 * masks secret query values. RecordedBody leaves a body untouched unless it contains a secret
 * word; otherwise it masks each line both as a "name=value" parameter line and as text holding
 * JSON string members. Every secret test goes through IsSecretName, which lowercases the name
 * before searching it.
 */
#include "CHttpResponseLog.h"

#include "COwnerOnlyFile.h"
#include "Settings.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

namespace {

const QByteArray kMask = "***";

bool mentionsSecret(const QByteArray& text)
{
    // Lowercasing first makes "PWD", "Pwd" and "pwd" all match.
    const QByteArray lower = text.toLower();
    return lower.contains("pass") || lower.contains("pwd") || lower.contains("secret") ||
           lower.contains("community");
}

bool isParameterName(const QByteArray& name)
{
    // An empty name, as in a line starting with '=', is never a parameter.
    if (name.isEmpty())
        return false;
    // Any space or colon rejects the name, so a prose line such as "Error: bad password=x" is kept
    // as it came.
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '[' ||
                           c == ']';
        if (!plain)
            return false;
    }
    return true;
}

// "name=value" and "name='value'" as devices answer parameter reads.
QByteArray maskParameterLine(const QByteArray& line)
{
    const int equals = line.indexOf('=');
    // A negative result means no '=' and zero means an empty name; both leave the line unchanged.
    if (equals <= 0)
        return line;
    const QByteArray name = line.left(equals).trimmed();
    if (!isParameterName(name) || !CHttpResponseLog::IsSecretName(QString::fromLatin1(name)))
        return line;
    QByteArray value = line.mid(equals + 1);
    // A CRLF body split on '\n' leaves '\r' on each line; it is taken off and put back so the line
    // ending is kept.
    const bool carriageReturn = value.endsWith('\r');
    if (carriageReturn)
        value.chop(1);
    const QByteArray trimmed = value.trimmed();
    QByteArray masked = kMask;
    // A quoted value keeps its quotes: "Password='abc'\r" has its '=' at index 8, the value
    // "'abc'" starts with a quote, and the line becomes "Password='***'\r".
    if (!trimmed.isEmpty() && (trimmed.at(0) == '\'' || trimmed.at(0) == '"'))
        masked = trimmed.at(0) + kMask + trimmed.at(0);
    return line.left(equals + 1) + masked + (carriageReturn ? "\r" : "");
}

// "name": "value" members of JSON answers.
QByteArray maskJsonMembers(const QByteArray& text)
{
    // Captures the member name and the colon with its spacing; the value must be a whole string
    // literal, escaped quotes included, so numbers and objects are never matched.
    static const QRegularExpression member(
        QStringLiteral(R"re("([^"\\]*)"(\s*:\s*)"(?:[^"\\]|\\.)*")re"));
    const QString source = QString::fromLatin1(text);
    QString out;
    int done = 0;
    QRegularExpressionMatchIterator it = member.globalMatch(source);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!CHttpResponseLog::IsSecretName(match.captured(1)))
            continue;
        out += source.midRef(done, match.capturedStart() - done);
        out += QLatin1Char('"') + match.captured(1) + QLatin1Char('"') + match.captured(2) +
               QLatin1String("\"***\"");
        done = match.capturedEnd();
    }
    // With no secret member the original bytes are returned; a Latin-1 round trip would keep them
    // anyway, since every byte maps to one character and back.
    if (done == 0)
        return text;
    out += source.midRef(done);
    return out.toLatin1();
}

} // namespace

QString CHttpResponseLog::FileName()
{
    return QStringLiteral("HTTPResponse.txt");
}

bool CHttpResponseLog::IsEnabled(const QString& settingKey)
{
    return readSettingsValue(settingKey, false).toBool();
}

bool CHttpResponseLog::IsSecretName(const QString& name)
{
    return mentionsSecret(name.toUtf8());
}

QString CHttpResponseLog::RecordedUrl(const QUrl& url)
{
    // User information is removed outright instead of masked, so no part of a password given there
    // reaches the file.
    QUrl recorded = url.adjusted(QUrl::RemoveUserInfo);
    if (recorded.hasQuery()) {
        const QString query = recorded.query(QUrl::FullyEncoded);
        QStringList items = query.split(QLatin1Char('&'));
        for (QString& item : items) {
            const int equals = item.indexOf(QLatin1Char('='));
            if (equals < 0)
                continue;
            // The name is percent-decoded before the test, so an encoded "%70wd" is still
            // recognised as "pwd"; "?user=a&pwd=b" is recorded as "?user=a&pwd=***", and items
            // without '=' stay as they were.
            const QString name = QUrl::fromPercentEncoding(item.left(equals).toUtf8());
            if (IsSecretName(name))
                item = item.left(equals + 1) + QLatin1String(kMask);
        }
        recorded.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    }
    return recorded.toString(QUrl::FullyEncoded);
}

QByteArray CHttpResponseLog::RecordedBody(const QByteArray& body)
{
    // Most bodies (and every large download) name no secret: they are written as they came.
    if (!mentionsSecret(body))
        return body;
    // Splitting and joining on '\n' gives back the same line breaks, so only the masked values
    // differ from the input.
    QList<QByteArray> lines = body.split('\n');
    for (QByteArray& line : lines)
        line = maskJsonMembers(maskParameterLine(line));
    return lines.join('\n');
}

void CHttpResponseLog::Append(const QString& settingKey, const QUrl& url, const QByteArray& body)
{
    if (!IsEnabled(settingKey))
        return;
    QFile file;
    if (!COwnerOnlyFile::openAppend(file, FileName()))
        return;
    // The record is the local time, a space, the URL, CRLF, the body, then CRLF again.
    QByteArray record =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss.zzz")).toUtf8();
    record += ' ';
    record += RecordedUrl(url).toUtf8();
    record += "\r\n";
    record += RecordedBody(body);
    record += "\r\n";
    file.write(record);
}
