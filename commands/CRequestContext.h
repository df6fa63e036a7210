#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Named access to a request context, the QVariantMap from which CHttpClient2 builds a device's
// request. The map is what the clients take and the lists carry; this only names its keys.
//
// row() is the caller's handle of the device (a persistent index of the page's row, or a tag of
// the caller's own): the client hands it back with the device's reply and reads nothing in it.
class CRequestContext
{
public:
    CRequestContext() = default;
    // Wraps a copy of a context (a QVariant holding a map, as the lists carry it).
    explicit CRequestContext(const QVariantMap& map) : m_map(map) {}
    explicit CRequestContext(const QVariant& value) : m_map(value.toMap()) {}

    const QVariantMap& map() const { return m_map; }
    operator QVariant() const { return m_map; }

    // Where and as whom: "ip", "httpPort" (0 selects HTTPS), "httpsPort", "username",
    // "password".
    QString ip() const;
    void setIp(const QString& ip);
    quint16 httpPort() const;
    void setHttpPort(int port);
    quint16 httpsPort() const;
    void setHttpsPort(int port);
    QString username() const;
    void setUsername(const QString& username);
    QString password() const;
    void setPassword(const QString& password);

    // "context": the device's handle, handed back with its reply.
    QVariant row() const;
    void setRow(const QVariant& row);

    // "data": the body of a POST.
    QByteArray data() const;
    void setData(const QByteArray& data);
    void removeData();

    // "getPath" and "parameters": the script and query of a GET, or the query of an upload.
    QString getPath() const;
    void setGetPath(const QString& path);
    QStringList parameters() const;
    void setParameters(const QStringList& parameters);

    // "filePath", "fileName" and "httpPart": the file of an upload, the name the device is told
    // and further form parts (QHttpPart variants).
    QString filePath() const;
    void setFilePath(const QString& path);
    QString fileName() const;
    void setFileName(const QString& name);
    QVariantList httpParts() const;
    void setHttpParts(const QVariantList& parts);

private:
    QVariantMap m_map;
};
