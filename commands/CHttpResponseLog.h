#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The optional record of every device response, "HTTPResponse.txt" in the working directory.
// Whether it is written follows the settings file at every record, so switching it on takes effect
// without a restart.
//
// The record never holds a password: URLs lose their user information, and the values of query
// items and of response lines whose names mark a secret are written as "***". The file is its
// owner's only.
class CHttpResponseLog
{
public:
    // Appends one record when the setting settingKey is true.
    static void Append(const QString& settingKey, const QUrl& url, const QByteArray& body);
    // Whether records are written for settingKey now.
    static bool IsEnabled(const QString& settingKey);
    static QString FileName();

    // Whether a parameter of this name carries a secret: names containing "pass", "pwd",
    // "secret" or "community" (the SNMP v2 shared secret), in any case.
    static bool IsSecretName(const QString& name);
    // The URL as recorded: without user information, secret query values masked.
    static QString RecordedUrl(const QUrl& url);
    // The body as recorded: the values of "name=value" lines and of JSON members "name": "value"
    // whose names mark a secret masked; anything else as it came.
    static QByteArray RecordedBody(const QByteArray& body);
};
