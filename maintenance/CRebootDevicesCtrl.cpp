/*
 * Reboots devices by sending system_reset=1 to setparam.cgi through one runner, then polls
 * getparam.cgi through a second runner until each device answers again. Row statuses under
 * kStatusKey carry the state: Loading while the command is in flight, Rebooting once it is
 * accepted, Success when a poll gets a reply, Timeout when polling is given up or aborted. After
 * the command pass a single-shot timer spaces the polling passes; each pass asks only rows still
 * Rebooting, and past the retry limit from settings the rest become Timeout. Finish stops the
 * timer, clears working and emits jobFinished at most once per run.
 */
#include "CRebootDevicesCtrl.h"

#include "CCorvaneTableStatus.h"
#include "CGetParamCtrl.h"
#include "CRequestContext.h"
#include "CSetParamCtrl.h"
#include "Settings.h"

const QString CRebootDevicesCtrl::kStatusKey = QStringLiteral("restart");
// An accepted command marks the row Rebooting, not Success: the device still has to come back.
const NetworkErrorCodes CRebootDevicesCtrl::kRestartCodes =
    NetworkErrorCodes(CCorvaneTableStatus::RebootPage_UnknownFail)
        .success(CCorvaneTableStatus::RebootPage_Rebooting)
        .timeout(CCorvaneTableStatus::RebootPage_Timeout)
        .authFail(CCorvaneTableStatus::RebootPage_AuthFail);

CRebootDevicesCtrl::CRebootDevicesCtrl(QObject* parent)
    : CSetDevicesCtrl(parent), m_commandRunner(new CSetParamCtrl(this)),
      m_verifyRunner(new CGetParamCtrl(this))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CRebootDevicesCtrl::OnVerifyTimer);
    connect(m_commandRunner, &CSetParamCtrl::changeStatus, this,
            &CRebootDevicesCtrl::rebootResultHandler);
    connect(m_commandRunner, &CSetParamCtrl::finished, this,
            &CRebootDevicesCtrl::rebootFinishedHandler);
    connect(m_verifyRunner, &CGetParamCtrl::changeStatus, this,
            &CRebootDevicesCtrl::verifyResultHandler);
    connect(m_verifyRunner, &CGetParamCtrl::finished, this,
            &CRebootDevicesCtrl::verifyFinishedHandler);
}

CRebootDevicesCtrl::~CRebootDevicesCtrl()
{
    m_timer.stop();
    m_commandRunner->disconnect(this);
    m_verifyRunner->disconnect(this);
}

QVariantList CRebootDevicesCtrl::BuildList()
{
    QVariantList contexts;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        const int status = StatusOf(index, kStatusKey);
        // Rows that already succeeded or are in flight or on their way back are skipped, so a
        // second Start only sends to the other rows.
        if (status == CCorvaneTableStatus::RebootPage_Success ||
            status == CCorvaneTableStatus::RebootPage_Loading ||
            status == CCorvaneTableStatus::RebootPage_Rebooting)
            continue;
        WriteStatus(index, kStatusKey, CCorvaneTableStatus::RebootPage_Loading);
        // Each context carries the row and the request body for that device.
        CRequestContext context(RowContext(index));
        context.setData(QByteArrayLiteral("system_reset=1"));
        contexts.append(context);
    }
    return contexts;
}

bool CRebootDevicesCtrl::Start()
{
    if (m_working || !m_model)
        return false;
    // The abort flag and the pass count are reset for the new run before any request goes out.
    SetWorking(true);
    m_aborting = false;
    m_passes = 0;
    m_contexts = BuildList();
    if (m_contexts.isEmpty()) {
        // Nothing to send (nothing selected, or a retry after every device succeeded): the page
        // reports a refused start rather than a run that did nothing.
        SetWorking(false);
        return false;
    }
    m_commandRunner->SetPath(QStringLiteral("/cgi-bin/admin/setparam.cgi"));
    // Command time-out from settings, 30000 ms when unset.
    m_commandRunner->SetTimeout(
        readSettingsValue(QStringLiteral("restartTimeoutMs"), 30000).toInt());
    m_commandRunner->Start(m_contexts);
    return true;
}

void CRebootDevicesCtrl::Abort()
{
    if (!m_working)
        return;
    m_aborting = true;
    m_commandRunner->Abort();
    m_verifyRunner->Abort();
    // Between two polling passes nothing is in flight: the run ends here.
    if (m_working && m_timer.isActive()) {
        m_timer.stop();
        GiveUpRebooting();
        Finish();
    }
}

void CRebootDevicesCtrl::rebootResultHandler(const QVariant& row,
                                             CHttpClient2::ENetworkError result,
                                             const QVariant& response)
{
    Q_UNUSED(response)
    WriteStatus(IndexOfRow(row), kStatusKey, codeFor(result, kRestartCodes));
}

void CRebootDevicesCtrl::rebootFinishedHandler()
{
    // Polling passes are counted from zero once the command pass is over.
    m_passes = 0;
    // An abort during the command pass turns rows already Rebooting into Timeout instead of
    // polling them.
    if (m_aborting) {
        GiveUpRebooting();
        Finish();
        return;
    }
    if (!AnyRebooting()) {
        Finish();
        return;
    }
    // The first poll waits for the device to go down and come back; 10000 ms when unset.
    m_timer.start(readSettingsValue(QStringLiteral("verifyRestartSleepMs"), 10000).toInt());
}

void CRebootDevicesCtrl::OnVerifyTimer()
{
    // When no row is still Rebooting, the run ends without a request.
    const QVariantList contexts = ContextsStillRebooting();
    if (contexts.isEmpty()) {
        Finish();
        return;
    }
    m_verifyRunner->SetPath(QStringLiteral("/cgi-bin/admin/getparam.cgi"));
    m_verifyRunner->SetParameters({QStringLiteral("system_info_firmwareversion")});
    m_verifyRunner->SetTimeout(
        readSettingsValue(QStringLiteral("verifyRestartTimeoutMS"), 30000).toInt());
    m_verifyRunner->Start(contexts);
}

void CRebootDevicesCtrl::verifyResultHandler(const QVariant& row,
                                             CHttpClient2::ENetworkError result,
                                             const QVariant& response)
{
    Q_UNUSED(response)
    if (result != CHttpClient2::eSuccess)
        return;
    const QModelIndex index = IndexOfRow(row);
    if (StatusOf(index, kStatusKey) == CCorvaneTableStatus::RebootPage_Rebooting)
        WriteStatus(index, kStatusKey, CCorvaneTableStatus::RebootPage_Success);
}

void CRebootDevicesCtrl::verifyFinishedHandler()
{
    ++m_passes;
    if (!AnyRebooting()) {
        Finish();
        return;
    }
    // Example with defaults: up to 20 passes with 10000 ms between them; after the twentieth pass
    // any row still Rebooting becomes Timeout.
    const int retries = readSettingsValue(QStringLiteral("verifyRestartRetryTimes"), 20).toInt();
    if (!m_aborting && m_passes < retries) {
        m_timer.start(readSettingsValue(QStringLiteral("verifyRestartSleepMs"), 10000).toInt());
        return;
    }
    GiveUpRebooting();
    Finish();
}

QVariantList CRebootDevicesCtrl::ContextsStillRebooting() const
{
    // Only devices still on their way back are asked; a reply from any other row would change
    // nothing.
    QVariantList contexts;
    // Only the contexts built at Start are searched, so rows not sent this run are never polled.
    for (const QVariant& value : m_contexts) {
        const QModelIndex index = IndexOfRow(CRequestContext(value).row());
        if (StatusOf(index, kStatusKey) == CCorvaneTableStatus::RebootPage_Rebooting)
            contexts.append(value);
    }
    return contexts;
}

bool CRebootDevicesCtrl::AnyRebooting() const
{
    if (!m_model)
        return false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (StatusOf(m_model->index(row, 0), kStatusKey) ==
            CCorvaneTableStatus::RebootPage_Rebooting)
            return true;
    }
    return false;
}

void CRebootDevicesCtrl::GiveUpRebooting()
{
    if (!m_model)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (StatusOf(index, kStatusKey) == CCorvaneTableStatus::RebootPage_Rebooting)
            WriteStatus(index, kStatusKey, CCorvaneTableStatus::RebootPage_Timeout);
    }
}

void CRebootDevicesCtrl::Finish()
{
    // The guard makes a second call in the same run do nothing, so jobFinished is emitted once.
    if (!m_working)
        return;
    m_timer.stop();
    SetWorking(false);
    emit jobFinished();
}
