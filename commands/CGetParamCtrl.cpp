/*
 * Runs one batch GET per call through a shared CHttpClient2 and counts its cmdReply signals. Begin
 * resets the reply count and sets the expected count to the number of contexts. Every reply is
 * passed on as changeStatus, and finished is emitted when the count reaches that number.
 */
#include "CGetParamCtrl.h"

CGetParamCtrl::CGetParamCtrl(QObject* parent)
    : QObject(parent), m_client(std::make_shared<CHttpClient2>())
{
    connect(m_client.get(), &CHttpClient2::cmdReply, this, &CGetParamCtrl::OnReply);
}

CGetParamCtrl::~CGetParamCtrl()
{
    // Only this object's connections are cut, because Client() hands the same client out to others
    // who may still hold it.
    m_client->disconnect(this);
}

void CGetParamCtrl::Begin(const QVariantList& contexts)
{
    // Settle the previous run first so that its late time-outs are not counted in this one.
    m_client->OnTimeout();
    m_client->SetTimeout(m_timeoutMs);
    m_replies = 0;
    m_expected = contexts.size();
}

void CGetParamCtrl::Start(const QVariantList& contexts)
{
    Begin(contexts);
    m_client->SendGet(contexts, m_path, m_parameters);
}

void CGetParamCtrl::StartEach(const QVariantList& contexts)
{
    Begin(contexts);
    m_client->SendGetRequests(contexts);
}

void CGetParamCtrl::Abort()
{
    m_client->AbortAll();
}

void CGetParamCtrl::ReleaseConnections()
{
    // With 3 contexts and 2 replies so far the run is still waiting, so the cache is kept.
    if (m_replies < m_expected)
        return;
    m_client->ClearAccessCache();
}

void CGetParamCtrl::SetPath(const QString& path)
{
    m_path = path;
}

void CGetParamCtrl::SetParameters(const QStringList& parameters)
{
    m_parameters = parameters;
}

void CGetParamCtrl::SetTimeout(int ms)
{
    m_timeoutMs = ms;
}

void CGetParamCtrl::OnReply(const QVariant& row, CHttpClient2::ENetworkError result,
                            const QVariant& response)
{
    emit changeStatus(row, result, response);
    ++m_replies;
    // This is an equality test: with an empty contexts list m_expected is 0 and the first reply
    // already makes 1, so finished is never emitted; extra replies past the count do not emit it
    // again.
    if (m_replies == m_expected)
        emit finished();
}
