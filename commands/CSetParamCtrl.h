/*
 * Declares a controller that POSTs each context's body to a configurable CGI path through one
 * shared CHttpClient2. It reports every device's outcome as changeStatus and the end of a batch as
 * finished. The path and timeout are plain settings, read when Start is called.
 */
#pragma once

#include "CHttpClient2.h"

#include <QObject>
#include <memory>

// Posts each context's "data" to one CGI path and reports every device's reply.
class CSetParamCtrl : public QObject
{
    Q_OBJECT
public:
    explicit CSetParamCtrl(QObject* parent = nullptr);
    ~CSetParamCtrl() override;

    int Timeout() const { return m_timeoutMs; }
    QString Path() const { return m_path; }
    // The shared_ptr lets other code hold the same client, and keep it alive, beyond this
    // controller.
    std::shared_ptr<CHttpClient2> Client() const { return m_client; }

public slots:
    virtual void Start(const QVariantList& contexts);
    virtual void Abort();
    virtual void SetPath(const QString& path);
    virtual void SetTimeout(int ms);

signals:
    void changeStatus(const QVariant& row, CHttpClient2::ENetworkError result,
                      const QVariant& response);
    void finished();

protected slots:
    void cameraReplied(const QVariant& row, CHttpClient2::ENetworkError result,
                       const QVariant& response);

private:
    std::shared_ptr<CHttpClient2> m_client;
    QVariantList m_contexts;
    // Used unless SetPath replaces it before Start.
    QString m_path = QStringLiteral("/cgi-bin/admin/setparam.cgi");
    // Milliseconds, handed to the client at each Start, so a change takes effect from the next
    // batch.
    int m_timeoutMs = 60000;
    int m_replies = 0;
};
