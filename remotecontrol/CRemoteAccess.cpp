#include "CRemoteAccess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// Compares in a time that depends on the lengths only, so that the time of a refusal says
// nothing about how much of a guess was right.
bool sameBytes(const QByteArray& given, const QByteArray& expected)
{
    unsigned difference = unsigned(given.size() ^ expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const char g = i < given.size() ? given.at(i) : '\0';
        difference |= unsigned(uchar(g) ^ uchar(expected.at(i)));
    }
    return difference == 0;
}

} // namespace

bool CRemoteAccess::listenAddress(const QString& text, QHostAddress* address)
{
    const QString name = text.trimmed().toLower();
    if (name.isEmpty() || name == QLatin1String("localhost") || name == QLatin1String("loopback")) {
        *address = QHostAddress(QHostAddress::LocalHost);
        return true;
    }
    if (name == QLatin1String("any") || name == QLatin1String("::")) {
        *address = QHostAddress(QHostAddress::Any);
        return true;
    }
    if (name == QLatin1String("0.0.0.0")) {
        *address = QHostAddress(QHostAddress::AnyIPv4);
        return true;
    }
    QHostAddress parsed;
    if (!parsed.setAddress(name))
        return false;
    *address = parsed;
    return true;
}

bool CRemoteAccess::isLoopbackOnly(const QHostAddress& address)
{
    // The wildcard addresses are not loopback, whatever a given Qt version makes of them.
    if (address == QHostAddress(QHostAddress::Any) ||
        address == QHostAddress(QHostAddress::AnyIPv4) ||
        address == QHostAddress(QHostAddress::AnyIPv6))
        return false;
    return address.isLoopback();
}

bool CRemoteAccess::mayListen(const QHostAddress& address, const QString& token)
{
    return !token.isEmpty() || isLoopbackOnly(address);
}

bool CRemoteAccess::showsToken(const QByteArray& message, const QString& token)
{
    if (token.isEmpty())
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(message);
    if (!document.isObject())
        return false;
    const QJsonValue given = document.object().value(QLatin1String("token"));
    if (!given.isString())
        return false;
    return sameBytes(given.toString().toUtf8(), token.toUtf8());
}
