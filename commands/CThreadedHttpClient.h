#pragma once

#include "CHttpClient2.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QThread>
#include <QVariant>
#include <functional>

class QIODevice;

// A CHttpClient2 that lives on a thread of its own, for transfers whose bytes the access manager
// moves on the thread that owns the request: a firmware image of many megabytes sent to a few
// hundred cameras would otherwise hold the user interface up for seconds at a time.
//
// It is driven from the thread that created it and answers there: each context handed to a send
// gets exactly one cmdReply, delivered by a queued signal in the order the worker produced it.
// Cancelling (AbortAll, OnTimeout, a new batch, AbortRows) answers the cancelled contexts at
// once, before the call returns, as CHttpClient2 does; whatever the worker still reports for
// them afterwards is dropped. Rows stay on the calling thread (they may be persistent model
// indexes): the worker sees a ticket in their place.
class CThreadedHttpClient : public QObject
{
    Q_OBJECT
public:
    explicit CThreadedHttpClient(QObject* parent = nullptr);
    // Stops and joins the worker thread. No cmdReply is emitted from here on.
    ~CThreadedHttpClient() override;

    // Contexts handed to a send and not answered yet.
    int PendingCount() const { return m_outstanding.size(); }
    void SetMaxReplyBytes(qint64 bytes);
    // Answers, as eTimeout, the contexts whose row matches, and cancels their requests.
    void AbortRows(const std::function<bool(const QVariant& row)>& match);

public slots:
    void SendGet(const QVariantList& contexts, const QString& path, const QStringList& parameters);
    void SendUpload(const QVariantList& contexts, const QString& path, const QString& partName);
    // The body is handed over: it must have no parent. It moves to the worker thread and is
    // released with its request there.
    void SendPostDevice(const QVariantMap& context, const QString& path, QIODevice* body);
    void SetTimeout(int ms);
    void AbortAll();
    void ClearAccessCache();
    void OnTimeout();

signals:
    void cmdReply(const QVariant& row, CHttpClient2::ENetworkError result,
                  const QVariant& response);

private:
    // Queues a call to the worker's client, starting the worker first if need be. The client is
    // created, used and destroyed on the worker thread only.
    void OnWorker(std::function<void(CHttpClient2& client)> call);
    void IfRunning(std::function<void(CHttpClient2& client)> call);
    // Kept for the worker until it starts.
    void Setting(std::function<void(CHttpClient2& client)> call);
    // Replaces each context's row by a ticket of its own; the row comes back with the answer.
    QVariantList Ticketed(const QVariantList& contexts);
    QVariantMap Ticketed(QVariantMap context);
    // Answers every context still outstanding as cancelled, before any new reply can arrive.
    void SettleOutstanding();
    void OnWorkerReply(const QVariant& ticket, CHttpClient2::ENetworkError result,
                       const QVariant& response);

    QThread m_thread;
    // Lives on m_thread once the worker has started; the worker's calls are queued to it.
    QObject* m_anchor = nullptr;
    QList<std::function<void(CHttpClient2& client)>> m_settings;
    // Touched on m_thread only.
    CHttpClient2* m_client = nullptr;
    // Ticket → the caller's row, in the order the contexts were handed over.
    QMap<quint64, QVariant> m_outstanding;
    quint64 m_nextTicket = 1;
};
