/*
 * Sends each device its commands through a threaded HTTP client, and tags every request with its
 * camera and command index. m_flags[i][j] marks command j of device i as settled. OnReply settles
 * a device once through changeStatus: eAllAccepted when every command was accepted, or the first
 * failing code, which also marks the rest as settled. finished is emitted once, when every device
 * is complete.
 */
#include "CBatchSetupCtrl.h"

#include "CRequestContext.h"

#include <algorithm>

// Success maps to eAllAccepted, timeout, auth failure and need-password to their codes, and any
// other result to eFailure.
const NetworkErrorCodes CBatchSetupCtrl::kResultCodes = NetworkErrorCodes(eFailure)
                                                            .success(eAllAccepted)
                                                            .timeout(eTimeout)
                                                            .authFail(eAuthFail)
                                                            .needPassword(eNeedPassword);

CBatchSetupCtrl::CBatchSetupCtrl(QObject* parent)
    : QObject(parent), m_client(std::make_shared<CThreadedHttpClient>())
{
    connect(m_client.get(), &CThreadedHttpClient::cmdReply, this, &CBatchSetupCtrl::OnReply);
}

CBatchSetupCtrl::~CBatchSetupCtrl()
{
    // The client is shared and can be handed out by Client(), so it may outlive this object; its
    // replies must stop reaching it.
    m_client->disconnect(this);
}

void CBatchSetupCtrl::SetTimeout(int ms)
{
    m_timeoutMs = ms;
    m_client->SetTimeout(ms);
}

void CBatchSetupCtrl::Abort()
{
    m_client->AbortAll();
}

void CBatchSetupCtrl::Cancel()
{
    m_client->OnTimeout();
}

bool CBatchSetupCtrl::IsComplete(int device) const
{
    const QVector<bool>& row = m_flags.at(device);
    // A device with no commands has an empty row, which all_of counts as complete.
    return std::all_of(row.begin(), row.end(), [](bool set) { return set; });
}

void CBatchSetupCtrl::FinishIfDone()
{
    if (m_finishedEmitted)
        return;
    // With no devices, nothing blocks, so finished comes straight from Start.
    for (int i = 0; i < m_flags.size(); ++i) {
        if (!IsComplete(i))
            return;
    }
    m_finishedEmitted = true;
    emit finished();
}

void CBatchSetupCtrl::Start(const QList<CBatchSetParamConnInfo>& devices)
{
    static const QString setParamPath = QStringLiteral("/cgi-bin/admin/setparam.cgi");
    m_flags.clear();
    m_flags.resize(devices.size());
    m_finishedEmitted = false;
    for (int i = 0; i < devices.size(); ++i) {
        QList<CBatchSetParamConnInfo::Command> commands = devices.at(i).commands;
        // Scripts other than setparam go first: they prepare what the parameters then refer to.
        std::stable_sort(
            commands.begin(), commands.end(),
            [](const CBatchSetParamConnInfo::Command& a, const CBatchSetParamConnInfo::Command& b) {
                return a.first != setParamPath && b.first == setParamPath;
            });
        // The flag index j follows the sorted order, the same order the requests are sent in.
        m_flags[i].fill(false, commands.size());
        for (int j = 0; j < commands.size(); ++j) {
            CRequestContext context(devices.at(i).ToContext());
            // The camera and command indexes come back with the reply and pick its flag.
            context.setRow(
                QVariantMap{{QStringLiteral("camera"), i}, {QStringLiteral("command"), j}});
            m_client->SendPostDevice(context.map(), commands.at(j).first,
                                     commands.at(j).second.data());
        }
    }
    // A device with nothing to send is settled at once: everything it was given was applied.
    for (int i = 0; i < m_flags.size(); ++i) {
        if (m_flags.at(i).isEmpty())
            emit changeStatus(i, static_cast<int>(eAllAccepted));
    }
    // Covers the case where every device had nothing to send.
    FinishIfDone();
}

void CBatchSetupCtrl::OnReply(const QVariant& row, CHttpClient2::ENetworkError result,
                              const QVariant& response)
{
    Q_UNUSED(response)
    const QVariantMap tag = row.toMap();
    const int i = tag.value(QStringLiteral("camera"), -1).toInt();
    const int j = tag.value(QStringLiteral("command"), -1).toInt();
    // Untagged, out-of-range or late replies, and any reply for an already settled device, are
    // dropped, so each device reports once.
    if (i < 0 || i >= m_flags.size() || j < 0 || j >= m_flags.at(i).size() || IsComplete(i))
        return;
    const int mapped = codeFor(result, kResultCodes);
    if (mapped == eAllAccepted) {
        // The device is reported only when this was its last pending command.
        m_flags[i][j] = true;
        if (IsComplete(i))
            emit changeStatus(i, mapped);
    } else {
        // A failure settles the whole device, e.g. a timeout on the second of three commands emits
        // eTimeout and drops the third's reply.
        m_flags[i].fill(true);
        emit changeStatus(i, mapped);
    }
    FinishIfDone();
}
