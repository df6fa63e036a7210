#pragma once

#include "CHttpClient2.h"

#include <QObject>
#include <QStringList>
#include <memory>

// Sends one GET per device, either one path and parameter list for all or each context's own,
// and reports every device's reply.
class CGetParamCtrl : public QObject
{
    Q_OBJECT
public:
    explicit CGetParamCtrl(QObject* parent = nullptr);
    ~CGetParamCtrl() override;

    int Timeout() const { return m_timeoutMs; }
    QString Path() const { return m_path; }
    QStringList Parameters() const { return m_parameters; }
    std::shared_ptr<CHttpClient2> Client() const { return m_client; }

public slots:
    virtual void Start(const QVariantList& contexts);
    virtual void StartEach(const QVariantList& contexts);
    virtual void Abort();
    virtual void SetPath(const QString& path);
    virtual void SetParameters(const QStringList& parameters);
    virtual void SetTimeout(int ms);
    // Lets go of the connections (and cached credentials) the last run left behind, unless a run
    // still waits for replies.
    void ReleaseConnections();

signals:
    void changeStatus(const QVariant& row, CHttpClient2::ENetworkError result,
                      const QVariant& response);
    void finished();

private:
    void Begin(const QVariantList& contexts);
    void OnReply(const QVariant& row, CHttpClient2::ENetworkError result, const QVariant& response);

    QString m_path = QStringLiteral("/cgi-bin/admin/getparam.cgi");
    QStringList m_parameters;
    int m_timeoutMs = 60000;
    std::shared_ptr<CHttpClient2> m_client;
    int m_replies = 0;
    // Replies the current run waits for. Only the number is kept: the contexts of a site's
    // worth of devices would stay in memory until the next run.
    int m_expected = 0;
};
