/*
 * Sends a factory-restore command to the rows of the restore page that have neither succeeded nor
 * are already loading, and records each device's answer in its row's status. Start builds one
 * request body from the exclusion mask, marks the rows it sends as loading and hands their
 * contexts to a single CSetParamCtrl. That runner's changeStatus signal writes each row's result,
 * and its finished signal ends the run and emits allCmdSent.
 */
#include "CRestoreDevicesCtrl.h"

#include "CCorvaneTableStatus.h"
#include "CRequestContext.h"
#include "CSetParamCtrl.h"

#include <QtDebug>

const QString CRestoreDevicesCtrl::kStatusKey = QStringLiteral("restore");
const NetworkErrorCodes CRestoreDevicesCtrl::kResultCodes =
    NetworkErrorCodes(CCorvaneTableStatus::RestorePage_UnknownFail)
        .success(CCorvaneTableStatus::RestorePage_Success)
        .timeout(CCorvaneTableStatus::RestorePage_Timeout)
        .authFail(CCorvaneTableStatus::RestorePage_AuthFail);

CRestoreDevicesCtrl::CRestoreDevicesCtrl(QObject* parent)
    : CSetDevicesCtrl(parent), m_commandRunner(new CSetParamCtrl(this))
{
    connect(m_commandRunner, &CSetParamCtrl::changeStatus, this,
            &CRestoreDevicesCtrl::restoreDeviceResultHandler);
    connect(m_commandRunner, &CSetParamCtrl::finished, this,
            &CRestoreDevicesCtrl::restoreDeviceFinishHandler);
}

CRestoreDevicesCtrl::~CRestoreDevicesCtrl()
{
    // The runner is a child, so it is destroyed only after this destructor's body has run;
    // disconnecting keeps its signals from reaching the handlers of a partly destroyed object.
    m_commandRunner->disconnect(this);
}

QByteArray CRestoreDevicesCtrl::RestoreBody(int mask)
{
    // Entry i is sent when bit i of the mask is set, so the order of this table fixes what each
    // bit means.
    static const char* const items[] = {
        "system_restoreexceptnet=1",        "system_restoreexceptdst=1",
        "system_restoreexceptlang=1",       "system_restoreexceptzapk=1",
        "system_restoreexceptfocusvalue=1", "system_restoreexceptlen=1"};
    // A mask of 0 keeps nothing and sends the single full-restore parameter.
    if (mask == 0)
        return QByteArrayLiteral("system_restore=1");
    // Six bits make 63 the largest mask; anything outside 0..63 gives an empty body, which Start
    // refuses.
    if (mask < 0 || mask > 63) {
        qDebug().nospace() << "CmdRestore: exclude setting invalid, iGroup:" << mask;
        return QByteArray();
    }
    // Example: mask 5 sets bits 0 and 2 and gives
    // "system_restoreexceptnet=1&system_restoreexceptlang=1".
    QList<QByteArray> parts;
    for (int bit = 0; bit < 6; ++bit) {
        if (mask & (1 << bit))
            parts.append(items[bit]);
    }
    return parts.join('&');
}

QVariantList CRestoreDevicesCtrl::BuildList(const QByteArray& body)
{
    QVariantList contexts;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        const int status = StatusOf(index, kStatusKey);
        // Skipping succeeded and loading rows means a retry resends only the rows that failed or
        // were never tried.
        if (status == CCorvaneTableStatus::RestorePage_Success ||
            status == CCorvaneTableStatus::RestorePage_Loading)
            continue;
        // The row is marked loading before it is sent, so a second BuildList during the run skips
        // it.
        WriteStatus(index, kStatusKey, CCorvaneTableStatus::RestorePage_Loading);
        CRequestContext context(RowContext(index));
        context.setData(body);
        contexts.append(context);
    }
    return contexts;
}

bool CRestoreDevicesCtrl::Start()
{
    // The call is refused while a run is active or before a model is set.
    if (m_working || !m_model)
        return false;
    const QByteArray body = RestoreBody(m_excludeMask);
    // An empty body restores nothing, yet every device would accept it and the page would
    // report a restore that never happened.
    if (body.isEmpty())
        return false;
    SetWorking(true);
    m_contexts = BuildList(body);
    if (m_contexts.isEmpty()) {
        // Nothing to send (nothing selected, or a retry after every device succeeded): the page
        // reports a refused start rather than a run that did nothing.
        SetWorking(false);
        return false;
    }
    m_commandRunner->SetPath(QStringLiteral("/cgi-bin/admin/setparam.cgi"));
    m_commandRunner->Start(m_contexts);
    return true;
}

void CRestoreDevicesCtrl::Abort()
{
    if (m_working)
        m_commandRunner->Abort();
}

void CRestoreDevicesCtrl::restoreDeviceResultHandler(const QVariant& row,
                                                     CHttpClient2::ENetworkError result,
                                                     const QVariant& response)
{
    // The response body is not read; only the transport result, translated through kResultCodes,
    // decides the row's status.
    Q_UNUSED(response)
    WriteStatus(IndexOfRow(row), kStatusKey, codeFor(result, kResultCodes));
}

void CRestoreDevicesCtrl::restoreDeviceFinishHandler()
{
    // Working is cleared before allCmdSent, so the page's completion handler already finds the
    // controller idle and can start another run.
    SetWorking(false);
    emit allCmdSent();
}
