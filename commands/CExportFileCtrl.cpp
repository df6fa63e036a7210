/*
 * Exports files from devices in two modes. Start sends every device's commands at once under the
 * client's timeout. StartWindow groups devices by export key and runs at most inFlight groups
 * together, each with a single-shot deadline that aborts only that key's rows. Every reply is
 * passed on as saveFile, and m_outstanding counts the replies each key still expects. When a key
 * reaches zero, changeStatus is emitted once, its deadline goes and the next waiting group starts.
 * finished follows once every key is done.
 */
#include "CExportFileCtrl.h"

#include "CHttpTimeoutLimit.h"
#include "CRequestContext.h"

#include <QMetaObject>
#include <QTimer>

CExportFileCtrl::CExportFileCtrl(QObject* parent)
    : QObject(parent), m_client(std::make_shared<CHttpClient2>())
{
    connect(m_client.get(), &CHttpClient2::cmdReply, this, &CExportFileCtrl::cameraReplied);
}

CExportFileCtrl::~CExportFileCtrl()
{
    m_client->disconnect(this);
}

QString CExportFileCtrl::ExportKey(const QVariant& row)
{
    // A row without the key gives an empty string, so all such devices form one group.
    return row.toMap().value(QStringLiteral("export_key")).toString();
}

void CExportFileCtrl::Count(const QVariantList& devices, int perDevice)
{
    m_devices = devices;
    m_outstanding.clear();
    m_finishedDevices = 0;
    // Devices sharing an export key share one counter; it then covers all of their commands, so
    // that the run still knows when every reply is in.
    for (const QVariant& device : devices)
        m_outstanding[ExportKey(CRequestContext(device).row())] += perDevice;
}

void CExportFileCtrl::Start(const QVariantList& devices, const QVariantList& commands)
{
    StopWindow();
    m_client->OnTimeout();
    Count(devices, commands.size());
    m_client->SetTimeout(m_timeoutMs);
    m_client->SendGetCommands(devices, commands);
}

void CExportFileCtrl::StartWindow(const QVariantList& devices, const QVariantList& commands,
                                  int inFlight)
{
    StopWindow();
    m_client->StartUntimedBatch();
    Count(devices, commands.size());
    m_commands = commands;
    // A window below 1 is treated as 1.
    m_inFlight = qMax(1, inFlight);
    QHash<QString, int> place;
    // Groups keep the order in which their key first appears.
    for (const QVariant& device : devices) {
        const QString key = ExportKey(CRequestContext(device).row());
        auto it = place.find(key);
        if (it == place.end()) {
            place.insert(key, m_waiting.size());
            m_waiting.append({key, {device}});
        } else {
            m_waiting[it.value()].second.append(device);
        }
    }
    StartWaiting();
}

void CExportFileCtrl::StartWaiting()
{
    // Fills free slots only; one deadline per running group marks its slot as taken.
    while (m_deadlines.size() < m_inFlight && !m_waiting.isEmpty()) {
        const QPair<QString, QVariantList> next = m_waiting.takeFirst();
        const QString key = next.first;
        auto* deadline = new QTimer(this);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this, key] {
            // The key is captured by value in the timer lambda; the inner lambda borrows it only
            // for the AbortRows call.
            m_client->AbortRows([&key](const QVariant& row) { return ExportKey(row) == key; });
        });
        m_deadlines.insert(key, deadline);
        deadline->start(CHttpTimeoutLimit::Apply(m_timeoutMs));
        m_client->AddGetCommands(next.second, m_commands);
    }
}

void CExportFileCtrl::StopWindow()
{
    // With the waiting list empty and deadlines dropped, no later reply can start another group.
    m_waiting.clear();
    for (QTimer* deadline : qAsConst(m_deadlines))
        deadline->deleteLater();
    m_deadlines.clear();
}

void CExportFileCtrl::Abort()
{
    // First, so that the answers the abort gives start none of the devices still waiting.
    StopWindow();
    m_client->AbortAll();
}

void CExportFileCtrl::cameraReplied(const QVariant& row, CHttpClient2::ENetworkError result,
                                    const QVariant& response)
{
    emit saveFile(row, result, response);
    const QString key = ExportKey(row);
    auto it = m_outstanding.find(key);
    // Unknown keys, or keys already at zero, get only the saveFile signal.
    if (it == m_outstanding.end() || it.value() <= 0)
        return;
    if (--it.value() > 0)
        return;
    // Only windowed runs have deadlines, so only they start the next group here.
    if (QTimer* deadline = m_deadlines.take(key)) {
        deadline->stop();
        deadline->deleteLater();
        // Not from inside the client's reply handling, which is still on the stack.
        QMetaObject::invokeMethod(this, &CExportFileCtrl::StartWaiting, Qt::QueuedConnection);
    }
    // The last reply for the key is what changeStatus carries.
    emit changeStatus(row, result, response);
    ++m_finishedDevices;
    // Counts keys, not devices: in the example above, finished comes once both "a" and "b" are
    // done.
    if (m_finishedDevices == m_outstanding.size())
        emit finished();
}
