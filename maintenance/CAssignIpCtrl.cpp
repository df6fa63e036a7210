/*
 * Drives one assignment run as a chain of three stages. RunList posts the new settings through the
 * assign runner. That runner's finished signal makes setParamFinished post a reset through the
 * restart runner, and the restart runner's finished signal starts the verification thread, whose
 * allVerified signal leads to OnVerified. Subclasses choose only the bodies, in StartRun, using
 * BuildList, WithBody and RunList. m_working and m_aborting gate each hand-over, so an aborted run
 * stops at the next stage, and m_mutex serialises row writes between this thread and the
 * verification thread.
 */
#include "CAssignIpCtrl.h"

#include "CDeviceInfo.h"
#include "CRequestContext.h"
#include "CSetDevicesCtrl.h"
#include "CSetParamCtrl.h"
#include "DeviceSearchRunner.h"
#include "Settings.h"

#include <QAbstractItemModel>
#include <QMutexLocker>

namespace {
const QString kSetParamPath = QStringLiteral("/cgi-bin/admin/setparam.cgi");
}

// A successful post marks the row Verifying, not Success, because the device still has to be found
// again.
const NetworkErrorCodes CAssignIpCtrl::kResultCodes = NetworkErrorCodes(UnknownFail)
                                                          .success(Verifying)
                                                          .connectionFailed(ConnFail)
                                                          .timeout(Timeout)
                                                          .authFail(AuthFail);

CAssignIpCtrl::CAssignIpCtrl(QObject* parent)
    : QObject(parent), m_assignRunner(new CSetParamCtrl(this)),
      m_restartRunner(new CSetParamCtrl(this)), m_verifyRunner(new DeviceSearchRunner(this))
{
    m_assignRunner->SetPath(kSetParamPath);
    m_restartRunner->SetPath(kSetParamPath);
    // Only the assignment runner reports per-row results; the restart runner's answers never
    // change a row's status.
    connect(m_assignRunner, &CSetParamCtrl::changeStatus, this,
            &CAssignIpCtrl::assignIpStatusChanged);
    connect(m_assignRunner, &CSetParamCtrl::finished, this, &CAssignIpCtrl::setParamFinished);
    connect(m_restartRunner, &CSetParamCtrl::finished, this, &CAssignIpCtrl::assignIpFinished);
    // Emitted on the verification thread; queued to this object's thread.
    connect(m_verifyRunner, &DeviceSearchRunner::allVerified, this, &CAssignIpCtrl::OnVerified);
    // The verification thread locks this same mutex, as BuildList, Abort and assignIpStatusChanged
    // do before writing rows.
    m_verifyRunner->setMutex(&m_mutex);
}

CAssignIpCtrl::~CAssignIpCtrl()
{
    // Disconnected first so no finishing signal reaches an object being destroyed. The thread is
    // then stopped and joined, because it was given m_mutex and the model.
    m_assignRunner->disconnect(this);
    m_restartRunner->disconnect(this);
    m_verifyRunner->disconnect(this);
    m_verifyRunner->requestStop();
    m_verifyRunner->wait();
}

void CAssignIpCtrl::SetModel(QAbstractItemModel* model)
{
    m_model = model;
    m_verifyRunner->setModel(model);
}

bool CAssignIpCtrl::IsVerifying() const
{
    return m_verifyRunner->isRunning();
}

void CAssignIpCtrl::SetVerifyRange(bool ranged, const QString& first, const QString& last,
                                   int seconds)
{
    m_verifyRunner->setRange(ranged, first, last, seconds);
}

int CAssignIpCtrl::StatusOf(const QModelIndex& index)
{
    const QVariant value = index.data(CDeviceInfo::statusRole);
    bool ok = false;
    const int status = value.toInt(&ok);
    // Data that is missing or not an integer reads as Nothing, like a row that has never run.
    return ok ? status : Nothing;
}

bool CAssignIpCtrl::TakesPart(int status) const
{
    // In only-failed mode, rows already at Success also sit out; Nothing, Verifying and the
    // failure codes take part.
    if (status == Loading || status == Skipped)
        return false;
    return !(m_onlyFailed && status == Success);
}

QList<QPersistentModelIndex> CAssignIpCtrl::ViewRows() const
{
    QList<QPersistentModelIndex> rows;
    if (!m_model)
        return rows;
    for (int row = 0; row < m_model->rowCount(); ++row)
        rows << QPersistentModelIndex(m_model->index(row, 0));
    return rows;
}

void CAssignIpCtrl::WriteStatus(const QModelIndex& index, int status)
{
    // Indexes of any other model, and invalid ones, are ignored.
    if (index.isValid() && m_model && index.model() == m_model)
        m_model->setData(index, status, CDeviceInfo::statusRole);
}

bool CAssignIpCtrl::Start()
{
    // Refused while a run is active, or while its verification thread is still running after an
    // abort.
    if (!m_model || m_working || IsVerifying())
        return false;
    m_working = true;
    m_aborting = false;
    StartRun();
    return true;
}

QVariantList CAssignIpCtrl::BuildList()
{
    QMutexLocker locker(&m_mutex);
    QVariantList contexts;
    // Rows are collected first: writing a status may move rows of a view sorted by status.
    for (const QPersistentModelIndex& index : ViewRows()) {
        if (!index.isValid() || !TakesPart(StatusOf(index)))
            continue;
        WriteStatus(index, Loading);
        contexts << CSetDevicesCtrl::RowContext(index);
    }
    return contexts;
}

QVariantList CAssignIpCtrl::WithBody(QVariantList contexts, const QByteArray& body)
{
    for (QVariant& value : contexts) {
        CRequestContext context(value);
        context.setData(body);
        value = context;
    }
    return contexts;
}

void CAssignIpCtrl::RunList(const QVariantList& contexts)
{
    m_contexts = contexts;
    QList<QVariantMap> maps;
    // The verification receives the same contexts, as maps, before anything is posted.
    for (const QVariant& context : contexts)
        maps << context.toMap();
    m_verifyRunner->setContexts(maps);
    if (contexts.isEmpty()) {
        // Nothing to send (every row settled already): the run is over at once, but after the
        // caller has seen Start() succeed.
        QMetaObject::invokeMethod(this, &CAssignIpCtrl::OnVerified, Qt::QueuedConnection);
        return;
    }
    // The timeout is in milliseconds, read from settings, and is 30000 when unset.
    m_assignRunner->SetTimeout(
        readSettingsValue(QStringLiteral("assignDeviceIPTimeoutMS"), 30000).toInt());
    m_assignRunner->Start(contexts);
}

void CAssignIpCtrl::assignIpStatusChanged(const QVariant& row, CHttpClient2::ENetworkError result,
                                          const QVariant& response)
{
    Q_UNUSED(response)
    QMutexLocker locker(&m_mutex);
    WriteStatus(CSetDevicesCtrl::IndexOfRow(row), codeFor(result, kResultCodes));
}

void CAssignIpCtrl::setParamFinished()
{
    // After Abort, or outside a run, a late finished signal must not start the restart stage.
    if (m_aborting || !m_working)
        return;
    m_restartRunner->SetTimeout(
        readSettingsValue(QStringLiteral("restartTimeoutMs"), 30000).toInt());
    // The reset goes to every stored context, whatever the outcome of its post.
    m_restartRunner->Start(WithBody(m_contexts, QByteArrayLiteral("system_reset=1")));
}

void CAssignIpCtrl::assignIpFinished()
{
    if (m_aborting || !m_working)
        return;
    m_verifyRunner->start();
}

void CAssignIpCtrl::OnVerified()
{
    // The signal is the thread's last act; once it has returned, the next run may start at once.
    m_verifyRunner->wait();
    // An aborted run ends silently. On the empty-list path m_working is still true, so allVerified
    // is emitted.
    if (!m_working)
        return;
    m_working = false;
    emit allVerified();
}

void CAssignIpCtrl::Abort()
{
    if (!m_working)
        return;
    m_aborting = true;
    m_working = false;
    m_assignRunner->Abort();
    m_restartRunner->Abort();
    m_verifyRunner->requestStop();
    // Rows of an abandoned run would otherwise keep showing progress for ever, and a row left in
    // Loading would be skipped by every later run.
    QMutexLocker locker(&m_mutex);
    for (const QPersistentModelIndex& index : ViewRows()) {
        const int status = StatusOf(index);
        if (status == Loading || status == Verifying)
            WriteStatus(index, Timeout);
    }
}
