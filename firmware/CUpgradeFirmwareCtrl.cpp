/*
 * Runs one model's upgrade in two phases. The upload runner sends the file to each device and its
 * per-device results become status codes. If any device ends Uploaded, a single-shot timer waits,
 * then the verify runner reads the firmware version from every job, and rounds repeat until no
 * device is Uploaded or the retries run out. Start must come first: it fills m_jobs, the request
 * contexts both runners use, and m_jobState, the per-device memory the verify phase reads. Finish
 * stops the timer, clears the working flag and emits allVerified.
 */
#include "CUpgradeFirmwareCtrl.h"

#include "CDeviceInfo.h"
#include "CGetParamCtrl.h"
#include "CRequestContext.h"
#include "CUploadFileCtrl.h"
#include "ModelNames.h"
#include "ParamReply.h"
#include "Settings.h"
#include "UploadRefusal.h"

#include <QFileInfo>
#include <QtDebug>

// Every status this controller reads or writes sits under this one key.
const QString CUpgradeFirmwareCtrl::kStatusKey = QStringLiteral("firmware");
// A device that asks for its first password has still taken the file.
const NetworkErrorCodes CUpgradeFirmwareCtrl::kUploadCodes = NetworkErrorCodes(Fail)
                                                                 .success(Uploaded)
                                                                 .needPassword(Uploaded)
                                                                 .cannotOpenFile(CannotOpenFile)
                                                                 .timeout(Timeout)
                                                                 .authFail(AuthFail);

namespace {
// The same name is both requested from the device and searched for in its reply.
const QString kVersionParam = QStringLiteral("system_info_firmwareversion");
}

CUpgradeFirmwareCtrl::CUpgradeFirmwareCtrl(QObject* parent)
    : CSetDevicesCtrl(parent), m_uploadRunner(new CUploadFileCtrl(this)),
      m_verifyRunner(new CGetParamCtrl(this))
{
    // Single-shot, so each wait is armed explicitly by the upload or verify finish handler and
    // yields exactly one verify round.
    m_sleepTimer.setSingleShot(true);
    connect(m_uploadRunner, &CUploadFileCtrl::changeStatus, this,
            &CUpgradeFirmwareCtrl::uploadResultHandler);
    connect(m_uploadRunner, &CUploadFileCtrl::finished, this,
            &CUpgradeFirmwareCtrl::uploadFinishedHandler);
    connect(m_verifyRunner, &CGetParamCtrl::changeStatus, this,
            &CUpgradeFirmwareCtrl::verifyResultHandler);
    connect(m_verifyRunner, &CGetParamCtrl::finished, this,
            &CUpgradeFirmwareCtrl::verifyFinishedHandler);
    connect(&m_sleepTimer, &QTimer::timeout, this, &CUpgradeFirmwareCtrl::timerEvent);
}

// The runners are children and are deleted only after this body runs; disconnecting first keeps a
// late signal from reaching a handler on a half-destroyed object.
CUpgradeFirmwareCtrl::~CUpgradeFirmwareCtrl()
{
    m_sleepTimer.stop();
    m_uploadRunner->disconnect(this);
    m_verifyRunner->disconnect(this);
}

// A recorder model wins over the script flag: UploadPath(recorder, true) still gives
// system.upgrade.
QString CUpgradeFirmwareCtrl::UploadPath(const QString& model, bool isScript)
{
    if (isRecorderModel(model))
        return QStringLiteral("/cgi-bin/admin/system.upgrade");
    if (isScript)
        return QStringLiteral("/cgi-bin/admin/eventscript.cgi");
    return QStringLiteral("/cgi-bin/admin/upgrade.cgi");
}

// Same precedence as UploadPath, so the part name always matches the chosen path.
QString CUpgradeFirmwareCtrl::UploadPartName(const QString& model, bool isScript)
{
    if (isRecorderModel(model))
        return QStringLiteral("file");
    if (isScript)
        return QStringLiteral("UploadEventScriptFile");
    return QStringLiteral("fimage");
}

// A hit limit of -1 returns every matching row, and MatchFixedString compares case-insensitively;
// the empty check keeps index(0,0) from being asked of an empty model.
QModelIndexList CUpgradeFirmwareCtrl::DevicesOfModel(const QString& model) const
{
    if (!m_model || m_model->rowCount() == 0)
        return {};
    return m_model->match(m_model->index(0, 0), CDeviceInfo::modelRole, model, -1,
                          Qt::MatchFixedString | Qt::MatchWrap);
}

// An invalid index, such as one for an unknown row, is ignored.
void CUpgradeFirmwareCtrl::SetDeviceStatus(const QModelIndex& index, int code)
{
    if (!m_model || !index.isValid())
        return;
    WriteStatus(index, kStatusKey, code);
}

bool CUpgradeFirmwareCtrl::Start(const QString& model, const QString& firmwareModel,
                                 const QString& path)
{
    Q_UNUSED(firmwareModel)
    if (m_working || !m_model)
        return false;
    // The busy flag is set before any work, so a second Start returns false until Finish.
    SetWorking(true);
    m_jobs.clear();
    m_jobState.clear();
    const QString fileName = QFileInfo(path).fileName();
    for (const QModelIndex& index : DevicesOfModel(model)) {
        const int status = StatusOf(index, kStatusKey);
        // A device already Loading or Uploaded is skipped, so it is not sent the file twice.
        if (status == Uploaded || status == Loading)
            continue;
        SetDeviceStatus(index, Loading);
        CRequestContext context(RowContext(index));
        context.setFilePath(path);
        // The device sees the file's own name, not the folder it was chosen from.
        context.setFileName(fileName);
        m_jobs.append(context);
        SJob job;
        job.ip = context.ip();
        // The identification is captured now; the verify phase compares the device's later answer
        // against it.
        job.firmwareBefore = index.data(CDeviceInfo::firmwareInfoRole).toString();
        // Matches UploadPath: a recorder never takes the script path, so it never gets the script
        // shortcut either.
        job.script = m_isScript && !isRecorderModel(model);
        // A persistent index keeps this entry pointing at the same device if rows move.
        m_jobState.insert(QPersistentModelIndex(index), job);
    }
    m_attempts = 0;
    m_uploadRunner->SetPath(UploadPath(model, m_isScript));
    m_uploadRunner->SetPartName(UploadPartName(model, m_isScript));
    // The default allows 600000 ms, ten minutes, per upload.
    m_uploadRunner->SetTimeout(
        readSettingsValue(QStringLiteral("uploadFirmwareTimeoutMs"), 600000).toInt());
    m_uploadRunner->Start(m_jobs);
    return true;
}

// Devices already waiting, loading or uploaded keep their code; any other, Success or Fail
// included, becomes WaitToWork.
void CUpgradeFirmwareCtrl::MarkModelWaiting(const QString& model)
{
    for (const QModelIndex& index : DevicesOfModel(model)) {
        const int status = StatusOf(index, kStatusKey);
        if (status != WaitToWork && status != Loading && status != Uploaded)
            SetDeviceStatus(index, WaitToWork);
    }
}

// Nothing is -1, the code with no status at all.
void CUpgradeFirmwareCtrl::ClearModelStatus(const QString& model)
{
    for (const QModelIndex& index : DevicesOfModel(model))
        SetDeviceStatus(index, Nothing);
}

// Only stops the runners; neither Finish nor allVerified is called from here.
void CUpgradeFirmwareCtrl::Abort()
{
    m_uploadRunner->Abort();
    m_verifyRunner->Abort();
}

void CUpgradeFirmwareCtrl::uploadResultHandler(const QVariant& row,
                                               CHttpClient2::ENetworkError result,
                                               const QVariant& response)
{
    // Through kUploadCodes, eSuccess and a password request both become Uploaded, and the other
    // outcomes their matching codes.
    int code = codeFor(result, kUploadCodes);
    if (code == Uploaded) {
        // A device that refuses the file still answers 200; only its text tells.
        const QByteArray body = response.toMap().value(QStringLiteral("message")).toByteArray();
        if (isUploadRefusal(body)) {
            qDebug().noquote() << "CUpgradeFirmwareCtrl::uploadResultHandler info: upload refused:"
                               << QString::fromUtf8(body.left(200)).trimmed();
            code = Fail;
        }
    }
    SetDeviceStatus(IndexOfRow(row), code);
}

// True while any job is still Uploaded, meaning not yet confirmed; this drives both the first
// sleep and the retry loop.
bool CUpgradeFirmwareCtrl::HasUploadedJobs() const
{
    for (const QVariant& job : m_jobs) {
        const QModelIndex index = IndexOfRow(CRequestContext(job).row());
        if (StatusOf(index, kStatusKey) == Uploaded)
            return true;
    }
    return false;
}

void CUpgradeFirmwareCtrl::uploadFinishedHandler()
{
    // Attempts restart at zero so the retry limit counts verify rounds only.
    m_attempts = 0;
    if (HasUploadedJobs()) {
        m_sleepTimer.start(
            readSettingsValue(QStringLiteral("verifyFirmwareSleepMs"), 15000).toInt());
        return;
    }
    // With no device Uploaded there is nothing to verify, and the run ends at once.
    Finish();
}

void CUpgradeFirmwareCtrl::timerEvent()
{
    m_verifyRunner->SetPath(QStringLiteral("/cgi-bin/admin/getparam.cgi"));
    m_verifyRunner->SetParameters({kVersionParam});
    m_verifyRunner->SetTimeout(
        readSettingsValue(QStringLiteral("verifyFirmwareTimeoutMS"), 30000).toInt());
    // The verify settings are applied before this check, so they are in place on every round even
    // when no job remains.
    if (m_jobs.isEmpty()) {
        Finish();
        return;
    }
    m_verifyRunner->Start(m_jobs);
}

void CUpgradeFirmwareCtrl::verifyResultHandler(const QVariant& row,
                                               CHttpClient2::ENetworkError result,
                                               const QVariant& response)
{
    const QModelIndex index = IndexOfRow(row);
    // A reply for a device outside this run's jobs is dropped.
    auto job = m_jobState.find(QPersistentModelIndex(index));
    if (job == m_jobState.end())
        return;
    if (result != CHttpClient2::eSuccess && result != CHttpClient2::eNeedToSetPassword) {
        // Silence after an accepted upload is the restart the new firmware needs. A device that
        // answers, even to refuse the credentials, is still running.
        if (result != CHttpClient2::eAuthFail)
            job->seenAway = true;
        return;
    }
    const int status = StatusOf(index, kStatusKey);
    // Only a device that took the file (or whose upload reply was lost) can have upgraded; one
    // that refused it, or that the run never reached, keeps its code.
    if (status != Uploaded && status != Timeout)
        return;
    QString value;
    const QByteArray message = response.toMap().value(QStringLiteral("message")).toByteArray();
    // If the name appears more than once, the last value wins.
    for (const auto& pair : parseParamPairs(message)) {
        if (pair.first == kVersionParam)
            value = pair.second;
    }
    // For example, before "X-1.0" and an answer of "X-1.0" gives changed false; an empty answer is
    // never a change.
    const bool changed = !value.isEmpty() && value != job->firmwareBefore;
    // An event script takes effect without a restart or a new firmware: the answer is enough.
    if (!changed && !job->seenAway && !job->script) {
        // Polled before it went down for its restart: it still runs the old firmware.
        job->answeredOld = true;
        return;
    }
    // Success takes the device out of HasUploadedJobs, so it is polled no more.
    m_model->setData(index, value, CDeviceInfo::firmwareInfoRole);
    m_model->setData(index, firmwareFromInfo(value), CDeviceInfo::firmwareRole);
    SetDeviceStatus(index, Success);
}

void CUpgradeFirmwareCtrl::verifyFinishedHandler()
{
    // Counts completed rounds: after the first, m_attempts is 1.
    ++m_attempts;
    if (HasUploadedJobs()) {
        const int retries =
            readSettingsValue(QStringLiteral("verifyFirmwareRetryTimes"), 20).toInt();
        // With the defaults, up to 20 rounds 15000 ms apart; after the twentieth, m_attempts is
        // 20, no longer below 20, and the run gives up.
        if (m_attempts < retries) {
            m_sleepTimer.start(
                readSettingsValue(QStringLiteral("verifyFirmwareSleepMs"), 15000).toInt());
            return;
        }
        for (const QVariant& value : qAsConst(m_jobs)) {
            const QModelIndex index = IndexOfRow(CRequestContext(value).row());
            if (StatusOf(index, kStatusKey) != Uploaded)
                continue;
            const SJob job = m_jobState.value(QPersistentModelIndex(index));
            // Only a device that answered with its old firmware and never dropped out is judged a
            // failure; one that went silent and did not return, or never answered, ends as
            // Timeout.
            if (job.answeredOld && !job.seenAway) {
                // It kept running and kept its firmware: the file did not take.
                qDebug().noquote()
                    << "CUpgradeFirmwareCtrl::verifyFinishedHandler info:" << job.ip
                    << "still reports" << job.firmwareBefore << "after" << m_attempts << "attempts";
                SetDeviceStatus(index, Fail);
            } else {
                SetDeviceStatus(index, Timeout);
            }
        }
    }
    Finish();
}

// The timer stops here in case a wait is still pending; allVerified fires even when no device was
// uploaded.
void CUpgradeFirmwareCtrl::Finish()
{
    m_sleepTimer.stop();
    SetWorking(false);
    emit allVerified();
}
