/*
 * Gives typed, named access to one request-context QVariantMap. Each getter reads its key with
 * QVariantMap::value, which returns an invalid QVariant for an absent key, so an unset field reads
 * back as an empty string, 0, an empty byte array or an empty list. Each setter inserts under its
 * key and replaces any earlier value. The map is the only state, and map() or the QVariant
 * conversion hands it on unchanged.
 */
#include "CRequestContext.h"

namespace {

const QString kIp = QStringLiteral("ip");
const QString kHttpPort = QStringLiteral("httpPort");
const QString kHttpsPort = QStringLiteral("httpsPort");
const QString kUsername = QStringLiteral("username");
const QString kPassword = QStringLiteral("password");
// The accessors are named row(), but the key is the string "context". Code that reads the map
// directly goes by this string, so the string, not the method name, is what has to stay fixed.
const QString kRow = QStringLiteral("context");
const QString kData = QStringLiteral("data");
const QString kGetPath = QStringLiteral("getPath");
const QString kParameters = QStringLiteral("parameters");
const QString kFilePath = QStringLiteral("filePath");
const QString kFileName = QStringLiteral("fileName");
const QString kHttpPart = QStringLiteral("httpPart");

} // namespace

QString CRequestContext::ip() const
{
    return m_map.value(kIp).toString();
}

void CRequestContext::setIp(const QString& ip)
{
    m_map.insert(kIp, ip);
}

quint16 CRequestContext::httpPort() const
{
    // An absent or non-numeric entry converts to 0. The int stored by setHttpPort is read back
    // through toUInt and narrowed to 16 bits.
    return static_cast<quint16>(m_map.value(kHttpPort).toUInt());
}

void CRequestContext::setHttpPort(int port)
{
    m_map.insert(kHttpPort, port);
}

quint16 CRequestContext::httpsPort() const
{
    return static_cast<quint16>(m_map.value(kHttpsPort).toUInt());
}

void CRequestContext::setHttpsPort(int port)
{
    m_map.insert(kHttpsPort, port);
}

QString CRequestContext::username() const
{
    return m_map.value(kUsername).toString();
}

void CRequestContext::setUsername(const QString& username)
{
    m_map.insert(kUsername, username);
}

QString CRequestContext::password() const
{
    return m_map.value(kPassword).toString();
}

void CRequestContext::setPassword(const QString& password)
{
    m_map.insert(kPassword, password);
}

QVariant CRequestContext::row() const
{
    // The row handle is returned as stored, with no conversion. A QPersistentModelIndex put in by
    // CSetDevicesCtrl::RowContext therefore comes back as the same type, which IndexOfRow relies
    // on.
    return m_map.value(kRow);
}

void CRequestContext::setRow(const QVariant& row)
{
    m_map.insert(kRow, row);
}

QByteArray CRequestContext::data() const
{
    return m_map.value(kData).toByteArray();
}

void CRequestContext::setData(const QByteArray& data)
{
    m_map.insert(kData, data);
}

void CRequestContext::removeData()
{
    // Unlike setData with an empty array, this takes the key out of the map altogether. data()
    // reads empty in both cases, but map() no longer has a "data" entry.
    m_map.remove(kData);
}

QString CRequestContext::getPath() const
{
    return m_map.value(kGetPath).toString();
}

void CRequestContext::setGetPath(const QString& path)
{
    m_map.insert(kGetPath, path);
}

QStringList CRequestContext::parameters() const
{
    // A stored QStringList comes back as is. An absent key gives an empty list.
    return m_map.value(kParameters).toStringList();
}

void CRequestContext::setParameters(const QStringList& parameters)
{
    m_map.insert(kParameters, parameters);
}

QString CRequestContext::filePath() const
{
    return m_map.value(kFilePath).toString();
}

void CRequestContext::setFilePath(const QString& path)
{
    m_map.insert(kFilePath, path);
}

QString CRequestContext::fileName() const
{
    return m_map.value(kFileName).toString();
}

void CRequestContext::setFileName(const QString& name)
{
    m_map.insert(kFileName, name);
}

QVariantList CRequestContext::httpParts() const
{
    // The elements stay QVariants, for example QHttpPart values, and the caller unwraps each one.
    // An absent key gives an empty list.
    return m_map.value(kHttpPart).toList();
}

void CRequestContext::setHttpParts(const QVariantList& parts)
{
    m_map.insert(kHttpPart, parts);
}
