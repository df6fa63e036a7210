/*
 * Changes the root password on the page's devices and proves each change, recording outcomes under
 * the "changePassword" status key. Begin queues the rows, NextGroup takes up to m_devicesInFlight
 * of them at a time, and RunStep sends one batch for the group's jobs at the current step. The
 * steps are a policy read, the change, a login with the new password, then a login with the old
 * one. OnReply moves each job on or settles it; when a step's last reply is in, the next step
 * begins, and steps with no jobs are passed over. Per-row facts (policy checked, its rule, settle
 * time) stay in m_rows across runs until Reset.
 */
#include "CChangePasswordDevicesCtrl.h"

#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CRequestContext.h"
#include "ParamReply.h"
#include "PasswordPolicy.h"
#include "Settings.h"

#include <QTimer>
#include <QUrl>

const QString CChangePasswordDevicesCtrl::kStatusKey = QStringLiteral("changePassword");
const QString CChangePasswordDevicesCtrl::kRootUser = QStringLiteral("root");

namespace {

using S = CCorvaneTableStatus;

const QString kGetParamPath = QStringLiteral("/cgi-bin/admin/getparam.cgi");
const QString kSetParamPath = QStringLiteral("/cgi-bin/admin/setparam.cgi");
const QStringList kPolicyParams{QStringLiteral("layout_defaultpassword_type"),
                                QStringLiteral("layout_defaultpassword_length"),
                                QStringLiteral("layout_defaultpassword_specialcharacter")};
// Any parameter every device answers: a login is all that is asked.
const QStringList kLoginParams{QStringLiteral("system_info_modelname")};

// The code of an outcome that ends the device's run, for the results every step reads alike.
int FailureCode(CHttpClient2::ENetworkError result)
{
    // A timeout keeps its own code, a device asking for a password to be set first ends as an
    // unknown failure, and anything else ends as a connection failure.
    switch (result) {
    case CHttpClient2::eTimeout:
        return S::ChangePasswordPage_Timeout;
    case CHttpClient2::eNeedToSetPassword:
        return S::ChangePasswordPage_UnknownFail;
    default:
        return S::ChangePasswordPage_ConnFail;
    }
}

} // namespace

CChangePasswordDevicesCtrl::CChangePasswordDevicesCtrl(QObject* parent) : CSetDevicesCtrl(parent) {}

CChangePasswordDevicesCtrl::~CChangePasswordDevicesCtrl()
{
    if (m_client)
        m_client->disconnect(this);
}

void CChangePasswordDevicesCtrl::Reset()
{
    // Cleared only between runs, since the jobs of a running run look up these entries.
    if (!m_working)
        m_rows.clear();
}

bool CChangePasswordDevicesCtrl::Check()
{
    return Begin(true);
}

bool CChangePasswordDevicesCtrl::Start(const QString& user, const QString& password)
{
    // Only the root account's password is changed, and an empty new password is refused outright.
    if (m_working || user != kRootUser || password.isEmpty())
        return false;
    m_user = user;
    m_newPassword = password;
    return Begin(false);
}

CChangePasswordDevicesCtrl::RowInfo* CChangePasswordDevicesCtrl::InfoOf(const QModelIndex& index)
{
    // Finds a row's entry by persistent index, adding a blank one the first time a row is seen.
    for (RowInfo& info : m_rows) {
        if (info.index == index)
            return &info;
    }
    m_rows.append(RowInfo{QPersistentModelIndex(index), false, QVariantMap(), QDateTime()});
    return &m_rows.last();
}

const CChangePasswordDevicesCtrl::RowInfo*
CChangePasswordDevicesCtrl::InfoOf(const QModelIndex& index) const
{
    for (const RowInfo& info : m_rows) {
        if (info.index == index)
            return &info;
    }
    // The const lookup adds nothing: a row never seen gives null.
    return nullptr;
}

int CChangePasswordDevicesCtrl::StepTimeoutMs() const
{
    return readSettingsValue(QStringLiteral("changePasswordTimeoutMs"), 30000).toInt();
}

bool CChangePasswordDevicesCtrl::Begin(bool checkOnly)
{
    if (m_working || !m_model)
        return false;
    m_checkOnly = checkOnly;
    m_aborting = false;
    // At least one device at a time: a setting of 0 or less still sends to one.
    m_devicesInFlight = qMax(1, readSettingsValue(QStringLiteral("changePasswordDevicesInFlight"),
                                                  kDefaultDevicesInFlight)
                                    .toInt());
    m_queue.clear();
    bool settled = false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        const int status = StatusOf(index, kStatusKey);
        // A proven change is not made again, and credentials a device turned away are not
        // offered to it again: a second refusal could lock the account.
        if (status == S::ChangePasswordPage_Success ||
            status == S::ChangePasswordPage_CurrentAuthFail)
            continue;
        RowInfo* info = InfoOf(index);
        // A check-only run skips rows whose policy is already known.
        if (checkOnly && info->checked)
            continue;
        // A row whose policy is already known starts at the change step, skipping a second policy
        // read.
        Job job{QPersistentModelIndex(index), RowContext(index), info->checked ? eChange : eCheck};
        if (!checkOnly) {
            if (index.data(CDeviceInfo::usernameRole).toString() != m_user) {
                // The row logs in as another account, whose old password cannot prove the change.
                Settle(job, S::ChangePasswordPage_UnknownFail);
                settled = true;
                continue;
            }
            // The password is judged against the known policy before any request is sent; without
            // a judge every password passes.
            if (info->checked && m_judge && !m_judge(m_newPassword, info->rule)) {
                Settle(job, S::ChangePasswordPage_PolicyNotMet);
                settled = true;
                continue;
            }
        }
        WriteStatus(index, kStatusKey,
                    checkOnly ? S::ChangePasswordPage_Checking : S::ChangePasswordPage_Loading);
        m_queue.append(job);
    }
    // Nothing queued and nothing settled means no run, so the caller sees a refused start.
    if (m_queue.isEmpty() && !settled)
        return false;
    SetWorking(true);
    if (m_queue.isEmpty()) {
        // Every device was settled without a request; the run still ends as runs end, after
        // the caller has seen it begin.
        QTimer::singleShot(0, this, &CChangePasswordDevicesCtrl::Finish);
        return true;
    }
    NextGroup();
    return true;
}

void CChangePasswordDevicesCtrl::NextGroup()
{
    m_group.clear();
    if (m_aborting || m_queue.isEmpty()) {
        Finish();
        return;
    }
    // Example: with 5 jobs queued and 2 in flight, groups of 2, 2 and 1 run one after another,
    // each group finishing all its steps before the next begins.
    while (!m_queue.isEmpty() && m_group.size() < m_devicesInFlight)
        m_group.append(m_queue.takeFirst());
    // Every group starts from the first step; RunStep passes over any step that none of its jobs
    // is at.
    m_step = eCheck;
    RunStep();
}

void CChangePasswordDevicesCtrl::RunStep()
{
    QVariantList contexts;
    while (m_step != eDone) {
        for (Job& job : m_group) {
            if (job.step != m_step)
                continue;
            // A row removed from the model is dropped without a status.
            if (!job.index.isValid()) {
                job.step = eDone;
                continue;
            }
            // The policy read and the old-password login go out with the row's own stored
            // credentials, unchanged.
            CRequestContext context(job.context);
            switch (m_step) {
            case eCheck:
                break;
            case eChange:
                WriteStatus(job.index, kStatusKey, S::ChangePasswordPage_Loading);
                // Percent-encoded as a whole, so that "&", "=" and "%" reach the device intact.
                context.setData("security_user_i0_pass=" + QUrl::toPercentEncoding(m_newPassword));
                break;
            case eNewLogin:
                WriteStatus(job.index, kStatusKey, S::ChangePasswordPage_Verifying);
                // The new-password login swaps in the account and the password just set.
                context.setUsername(m_user);
                context.setPassword(m_newPassword);
                break;
            case eOldLogin:
            case eDone:
                break;
            }
            contexts.append(context);
        }
        if (!contexts.isEmpty())
            break;
        // No job is at this step, so move on; the enum order is the order of the steps.
        m_step = static_cast<EStep>(m_step + 1);
    }
    // Every step passed with nothing to send, so this group is done.
    if (m_step == eDone) {
        NextGroup();
        return;
    }
    // Every step has a client of its own: a client that logged in to a device with one password
    // could offer that password again, unasked, when the next step tries another.
    if (m_client) {
        m_client->disconnect(this);
        m_client->deleteLater();
    }
    m_client = new CHttpClient2(this);
    connect(m_client, &CHttpClient2::cmdReply, this, &CChangePasswordDevicesCtrl::OnReply);
    m_client->SetTimeout(StepTimeoutMs());
    // The step ends when this many replies have come back.
    m_outstanding = contexts.size();
    if (m_step == eChange)
        m_client->SendPost(contexts, kSetParamPath);
    else
        m_client->SendGet(contexts, kGetParamPath, m_step == eCheck ? kPolicyParams : kLoginParams);
}

void CChangePasswordDevicesCtrl::OnReply(const QVariant& row, CHttpClient2::ENetworkError result,
                                         const QVariant& response)
{
    const QModelIndex index = IndexOfRow(row);
    Job* job = nullptr;
    for (Job& candidate : m_group) {
        // Only a reply for a job still at the current step counts. Others, such as one for a job
        // already settled, are ignored and do not lower the count.
        if (candidate.step == m_step && candidate.index == index) {
            job = &candidate;
            break;
        }
    }
    if (!job)
        return;
    --m_outstanding;
    switch (m_step) {
    case eCheck:
        // eFail is read as an answer, like eSuccess; the policy is taken from whatever parameters
        // the body holds.
        if (result == CHttpClient2::eSuccess || result == CHttpClient2::eFail) {
            // A device that answers without any of the policy parameters has the factory rules.
            QMap<QString, QString> values;
            const QByteArray body = response.toMap().value(QStringLiteral("message")).toByteArray();
            for (const auto& pair : parseParamPairs(body))
                values.insert(pair.first, pair.second);
            RowInfo* info = InfoOf(index);
            info->checked = true;
            info->rule = passwordPolicyRule(values);
            // A check-only run ends the row here and clears its Checking status.
            if (m_checkOnly) {
                WriteStatus(index, kStatusKey, S::Empty);
                job->step = eDone;
            } else if (m_judge && !m_judge(m_newPassword, info->rule)) {
                Settle(*job, S::ChangePasswordPage_PolicyNotMet);
            } else {
                job->step = eChange;
            }
        } else if (result == CHttpClient2::eAuthFail) {
            // The current credentials were refused, and Begin will not offer them to this device
            // again.
            Settle(*job, S::ChangePasswordPage_CurrentAuthFail);
        } else {
            Settle(*job, FailureCode(result));
        }
        break;
    case eChange:
        if (result == CHttpClient2::eSuccess)
            job->step = eNewLogin;
        else if (result == CHttpClient2::eFail || result == CHttpClient2::eUnsupported)
            Settle(*job, S::ChangePasswordPage_Refused);
        else if (result == CHttpClient2::eAuthFail)
            Settle(*job, S::ChangePasswordPage_CurrentAuthFail);
        else
            Settle(*job, FailureCode(result));
        break;
    case eNewLogin:
        if (result == CHttpClient2::eSuccess)
            job->step = eOldLogin;
        else if (result == CHttpClient2::eAuthFail)
            // The old password is not tried: if the device holds neither, that would be a second
            // refusal in one run.
            Settle(*job, S::ChangePasswordPage_NewPasswordRefused);
        else
            Settle(*job, FailureCode(result));
        break;
    case eOldLogin:
        // A refused old password is the proof: the row's credentials become the new ones and the
        // change counts as made.
        if (result == CHttpClient2::eAuthFail) {
            m_model->setData(index, m_user, CDeviceInfo::usernameRole);
            m_model->setData(index, m_newPassword, CDeviceInfo::passwordRole);
            Settle(*job, S::ChangePasswordPage_Success);
            emit passwordProven(index.row());
        } else if (result == CHttpClient2::eSuccess) {
            Settle(*job, S::ChangePasswordPage_NotVerified);
        } else {
            Settle(*job, FailureCode(result));
        }
        break;
    case eDone:
        break;
    }
    // Wait for the rest of the step's replies before moving on.
    if (m_outstanding > 0)
        return;
    // An abort lets the current step's replies come in, then ends the run instead of sending the
    // next step.
    if (m_aborting) {
        Finish();
        return;
    }
    m_step = static_cast<EStep>(m_step + 1);
    RunStep();
}

void CChangePasswordDevicesCtrl::Settle(Job& job, int status)
{
    job.step = eDone;
    // A vanished row is only marked done; no status or time is kept for it.
    if (!job.index.isValid())
        return;
    WriteStatus(job.index, kStatusKey, status);
    InfoOf(job.index)->settledAt = QDateTime::currentDateTime();
}

void CChangePasswordDevicesCtrl::Abort()
{
    if (!m_working || m_aborting)
        return;
    m_aborting = true;
    // Devices that never began have no outcome.
    for (const Job& job : qAsConst(m_queue))
        WriteStatus(job.index, kStatusKey, S::Empty);
    m_queue.clear();
    // With no request outstanding, no reply will come to end the run, so it ends here.
    if (m_client && m_outstanding > 0)
        m_client->AbortAll();
    else
        Finish();
}

void CChangePasswordDevicesCtrl::Finish()
{
    // Guards against a second call, for example a queued Finish arriving after an abort has
    // already ended the run.
    if (!m_working)
        return;
    m_group.clear();
    m_queue.clear();
    // The page hands the password again for a retry; nothing here keeps it beyond the run.
    m_newPassword.clear();
    SetWorking(false);
    // The signal that ends the run follows the mode the run was begun in.
    if (m_checkOnly)
        emit checkFinished();
    else
        emit jobFinished();
}

QVariantList CChangePasswordDevicesCtrl::Policies() const
{
    QVariantList policies;
    // Groups checked rows by model name and policy rule, counting the devices in each: two devices
    // of one model with one rule give one entry with devices 2.
    for (const RowInfo& info : m_rows) {
        if (!info.checked || !info.index.isValid())
            continue;
        const QString model = info.index.data(CDeviceInfo::modelRole).toString();
        bool found = false;
        for (QVariant& entry : policies) {
            QVariantMap map = entry.toMap();
            if (map.value(QStringLiteral("model")).toString() == model &&
                map.value(QStringLiteral("rule")).toMap() == info.rule) {
                map[QStringLiteral("devices")] = map.value(QStringLiteral("devices")).toInt() + 1;
                entry = map;
                found = true;
                break;
            }
        }
        if (!found)
            policies.append(QVariantMap{{QStringLiteral("model"), model},
                                        {QStringLiteral("rule"), info.rule},
                                        {QStringLiteral("devices"), 1}});
    }
    return policies;
}

QDateTime CChangePasswordDevicesCtrl::SettledAt(int row) const
{
    if (!m_model)
        return QDateTime();
    // A row with no entry, or one whose settled time was never set, gives an invalid time.
    const RowInfo* info = InfoOf(m_model->index(row, 0));
    return info ? info->settledAt : QDateTime();
}
