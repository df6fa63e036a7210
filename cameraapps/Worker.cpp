/*
 * Worker asks one device for its "zapk_module" parameters over HTTP, or over HTTPS when no HTTP
 * port is set. It emits finished with the parsed module list, or with an empty list on any
 * failure.
 */
#include "Worker.h"

#include "CHttpClient.h"
#include "ModuleListing.h"

#include <QUrl>
#include <QtDebug>

Worker::Worker(const QString& ip, const QString& httpPort, const QString& httpsPort,
               const QString& username, const QString& password)
    : m_ip(ip), m_httpPort(httpPort), m_httpsPort(httpsPort), m_username(username),
      m_password(password)
{}

QStringList Worker::ParseModules(const QString& ip, const QByteArray& body)
{
    return parseModuleListing(ip, body);
}

void Worker::process()
{
    QUrl url;
    // A port text of "0", empty or non-numeric gives 0 and selects HTTPS on the HTTPS port.
    const int httpPort = m_httpPort.toInt();
    if (httpPort != 0) {
        url.setScheme(QStringLiteral("http"));
        url.setPort(httpPort);
    } else {
        url.setScheme(QStringLiteral("https"));
        url.setPort(m_httpsPort.toInt());
    }
    url.setHost(m_ip);
    url.setPath(QStringLiteral("/cgi-bin/admin/getparam.cgi"));
    url.setQuery(QStringLiteral("zapk_module"));
    QStringList result;
    {
        // Made on the thread that runs the request, and gone before the answer leaves.
        CHttpClient client;
        // Thirty-second limit on the request.
        client.SetTimeout(30000);
        client.Get(url, m_username, m_password);
        // Result is read right after Get returns, so the request has ended by then.
        switch (client.Result()) {
        case CHttpClient::eReplyOk:
            result = ParseModules(m_ip, client.ReadBody());
            break;
        // Timeouts and errors are only logged; result stays empty, so finished looks the same as a
        // device with no modules.
        case CHttpClient::eReplyTimeout:
            qDebug() << "FirmwarePageCtrl ZAPK Timeout";
            break;
        case CHttpClient::eNoReply:
        case CHttpClient::eReplyError:
            qDebug() << "FirmwarePageCtrl ZAPK NetworkError";
            break;
        default:
            qDebug() << "FirmwarePageCtrl ZAPK unknown error";
            break;
        }
    }
    // Emitted after the client has gone out of scope.
    emit finished(result);
}
