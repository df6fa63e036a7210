#include "CThreadedHttpClient.h"

#include "CRequestContext.h"

#include <QBuffer>
#include <QIODevice>
#include <QPointer>
#include <QSet>

#include <utility>

CThreadedHttpClient::CThreadedHttpClient(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<CHttpClient2::ENetworkError>("CHttpClient2::ENetworkError");
    m_thread.setObjectName(QStringLiteral("HTTP transfers"));
}

CThreadedHttpClient::~CThreadedHttpClient()
{
    if (!m_anchor)
        return;
    // The client goes down on its own thread (its access managers join their network threads
    // there), then the thread ends; its answers are no longer wanted.
    QMetaObject::invokeMethod(m_anchor, [this] {
        m_client->disconnect(this);
        delete m_client;
        m_client = nullptr;
        QThread::currentThread()->quit();
    });
    m_thread.wait();
    delete m_anchor;
}

void CThreadedHttpClient::OnWorker(std::function<void(CHttpClient2& client)> call)
{
    if (!m_anchor) {
        // A page holds its runners from the start, most of them idle: the thread starts with the
        // first request. The client's timers and access managers must belong to it from the
        // start, so the client is built there, ahead of every call.
        m_anchor = new QObject;
        m_anchor->moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(m_anchor, [this] {
            m_client = new CHttpClient2;
            connect(m_client, &CHttpClient2::cmdReply, this, &CThreadedHttpClient::OnWorkerReply,
                    Qt::QueuedConnection);
        });
        for (auto& setting : std::exchange(m_settings, {}))
            OnWorker(std::move(setting));
    }
    QMetaObject::invokeMethod(m_anchor, [this, call = std::move(call)] { call(*m_client); });
}

void CThreadedHttpClient::IfRunning(std::function<void(CHttpClient2& client)> call)
{
    // Without a worker there is nothing to cancel.
    if (m_anchor)
        OnWorker(std::move(call));
}

void CThreadedHttpClient::Setting(std::function<void(CHttpClient2& client)> call)
{
    if (m_anchor)
        OnWorker(std::move(call));
    else
        m_settings.append(std::move(call));
}

QVariantMap CThreadedHttpClient::Ticketed(QVariantMap context)
{
    const quint64 ticket = m_nextTicket++;
    CRequestContext request(context);
    m_outstanding.insert(ticket, request.row());
    request.setRow(ticket);
    return request.map();
}

QVariantList CThreadedHttpClient::Ticketed(const QVariantList& contexts)
{
    QVariantList ticketed;
    ticketed.reserve(contexts.size());
    for (const QVariant& context : contexts)
        ticketed.append(Ticketed(context.toMap()));
    return ticketed;
}

void CThreadedHttpClient::SettleOutstanding()
{
    // A listener may send again from one of these answers: what is settled here is taken first.
    const QMap<quint64, QVariant> cancelled = std::exchange(m_outstanding, {});
    for (const QVariant& row : cancelled)
        emit cmdReply(row, CHttpClient2::eTimeout, QVariant());
}

void CThreadedHttpClient::OnWorkerReply(const QVariant& ticket, CHttpClient2::ENetworkError result,
                                        const QVariant& response)
{
    // A context cancelled here was answered then; the worker's own answer for it comes late.
    auto it = m_outstanding.find(ticket.value<quint64>());
    if (it == m_outstanding.end())
        return;
    const QVariant row = it.value();
    m_outstanding.erase(it);
    emit cmdReply(row, result, response);
}

void CThreadedHttpClient::SendGet(const QVariantList& contexts, const QString& path,
                                  const QStringList& parameters)
{
    // A new batch ends the old one: its contexts are answered now, and the worker cancels their
    // requests before it issues the new ones.
    SettleOutstanding();
    const QVariantList ticketed = Ticketed(contexts);
    OnWorker([ticketed, path, parameters](CHttpClient2& client) {
        client.SendGet(ticketed, path, parameters);
    });
}

void CThreadedHttpClient::SendUpload(const QVariantList& contexts, const QString& path,
                                     const QString& partName)
{
    // The files are opened on the worker, which streams them from there.
    SettleOutstanding();
    const QVariantList ticketed = Ticketed(contexts);
    OnWorker([ticketed, path, partName](CHttpClient2& client) {
        client.SendUpload(ticketed, path, partName);
    });
}

void CThreadedHttpClient::SendPostDevice(const QVariantMap& context, const QString& path,
                                         QIODevice* body)
{
    QPointer<QIODevice> moved;
    if (body && !body->parent() && body->thread() == thread()) {
        body->moveToThread(&m_thread);
        moved = body;
    } else if (body) {
        // A body owned elsewhere cannot follow its request to the worker: its bytes go instead.
        auto* copy = new QBuffer;
        copy->setData(body->isOpen() && !body->isSequential() ? body->peek(body->size())
                                                              : body->readAll());
        copy->open(QIODevice::ReadOnly);
        copy->moveToThread(&m_thread);
        moved = copy;
    }
    const QVariantMap ticketed = Ticketed(context);
    OnWorker([ticketed, path, moved](CHttpClient2& client) {
        client.SendPostDevice(ticketed, path, moved.data());
    });
}

void CThreadedHttpClient::SetTimeout(int ms)
{
    Setting([ms](CHttpClient2& client) { client.SetTimeout(ms); });
}

void CThreadedHttpClient::SetMaxReplyBytes(qint64 bytes)
{
    Setting([bytes](CHttpClient2& client) { client.SetMaxReplyBytes(bytes); });
}

void CThreadedHttpClient::AbortAll()
{
    // The worker is told first, so that a batch a listener starts from one of the answers below
    // is queued behind the abort and left alone by it.
    IfRunning([](CHttpClient2& client) { client.AbortAll(); });
    SettleOutstanding();
}

void CThreadedHttpClient::OnTimeout()
{
    IfRunning([](CHttpClient2& client) { client.OnTimeout(); });
    SettleOutstanding();
}

void CThreadedHttpClient::AbortRows(const std::function<bool(const QVariant& row)>& match)
{
    QSet<quint64> tickets;
    QVariantList rows;
    for (auto it = m_outstanding.begin(); it != m_outstanding.end();) {
        if (match(it.value())) {
            tickets.insert(it.key());
            rows.append(it.value());
            it = m_outstanding.erase(it);
        } else {
            ++it;
        }
    }
    if (tickets.isEmpty())
        return;
    IfRunning([tickets](CHttpClient2& client) {
        client.AbortRows([&tickets](const QVariant& ticket) {
            return tickets.contains(ticket.value<quint64>());
        });
    });
    for (const QVariant& row : qAsConst(rows))
        emit cmdReply(row, CHttpClient2::eTimeout, QVariant());
}

void CThreadedHttpClient::ClearAccessCache()
{
    // What was pending on the old connections is answered by the worker, as a time-out.
    IfRunning([](CHttpClient2& client) { client.ClearAccessCache(); });
}
