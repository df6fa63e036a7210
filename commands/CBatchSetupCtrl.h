#pragma once

#include "CBatchSetParamConnInfo.h"
#include "CHttpClient2.h"
#include "CThreadedHttpClient.h"
#include "NetworkErrorCodes.h"

#include <QObject>
#include <QVector>
#include <memory>

// Sends each device its prepared POSTs and settles the device once: with 6 when all were
// accepted, or with the first failure. The bodies go with their requests to the client's own
// thread.
class CBatchSetupCtrl : public QObject
{
    Q_OBJECT
public:
    enum EBatchResult
    {
        eAllAccepted = 6,
        eFailure = 1,
        eAuthFail = 3,
        eTimeout = 4,
        eNeedPassword = 5
    };
    // One POST's outcome as the device's result.
    static const NetworkErrorCodes kResultCodes;

    explicit CBatchSetupCtrl(QObject* parent = nullptr);
    ~CBatchSetupCtrl() override;

    void Start(const QList<CBatchSetParamConnInfo>& devices);
    void SetTimeout(int ms);
    void Abort();
    void Cancel();

    std::shared_ptr<CThreadedHttpClient> Client() const { return m_client; }

signals:
    void changeStatus(int iCurrListIdx, const QVariant& result);
    void finished();

private:
    void OnReply(const QVariant& row, CHttpClient2::ENetworkError result, const QVariant& response);
    bool IsComplete(int device) const;
    void FinishIfDone();

    int m_timeoutMs = 60000;
    std::shared_ptr<CThreadedHttpClient> m_client;
    QVector<QVector<bool>> m_flags;
    bool m_finishedEmitted = false;
};
