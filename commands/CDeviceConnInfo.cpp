/*
 * Copies the five connection fields into a CRequestContext and returns its map; CBatchSetupCtrl,
 * for one, wraps it again and adds a row tag.
 */
#include "CDeviceConnInfo.h"

#include "CRequestContext.h"

CDeviceConnInfo::CDeviceConnInfo(const QString& ip_, const QString& username_,
                                 const QString& password_, quint16 httpPort_, quint16 httpsPort_)
    : ip(ip_), username(username_), password(password_), httpPort(httpPort_), httpsPort(httpsPort_)
{}

QVariantMap CDeviceConnInfo::ToContext() const
{
    CRequestContext context;
    context.setIp(ip);
    context.setHttpPort(httpPort);
    context.setHttpsPort(httpsPort);
    context.setUsername(username);
    context.setPassword(password);
    return context.map();
}
