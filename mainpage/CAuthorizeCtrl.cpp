#include "CAuthorizeCtrl.h"

#include "CCgiGetDevicesCtrl.h"
#include "CDeviceConnInfo.h"
#include "CDeviceSortFilterModel.h"
#include "CGetParamValueCtrl.h"
#include "CRequestContext.h"
#include "CRunJournal.h"
#include "DeviceIdentity.h"
#include "SdCardReport.h"
#include "Settings.h"

#include <QAbstractItemModel>
#include <QUrl>

const QString CAuthorizeCtrl::kIdentityPath = QStringLiteral("/cgi-bin/admin/getparam.cgi");
const QStringList CAuthorizeCtrl::kIdentityParameters = {
    QStringLiteral("system_info_extendedmodelname"), QStringLiteral("system_info_serialnumber"),
    QStringLiteral("system_info_firmwareversion"), QStringLiteral("system_info_modelname")};
const QString CAuthorizeCtrl::kSdCardPath = QStringLiteral("/cgi-bin/admin/lsctrl.cgi");
const QString CAuthorizeCtrl::kNewPasswordCommand = QStringLiteral(
    "/factorymode/cgi-bin/admin/editaccount.cgi?method=edit&userpass=%1&username=root");

const NetworkErrorCodes CAuthorizeCtrl::kResultCodes = NetworkErrorCodes(UnknownFail)
                                                           .success(Success)
                                                           .connectionFailed(ServerNotFound)
                                                           .timeout(Timeout)
                                                           .authFail(AuthFail)
                                                           .needPassword(NeedToSetPassword);

CAuthorizeCtrl::CAuthorizeCtrl(QObject* parent)
    : QObject(parent), m_passwordSetter(new CCgiGetDevicesCtrl(this)),
      m_policyReader(new CGetParamValueCtrl(this)), m_infoClient(std::make_shared<CHttpClient2>()),
      m_sdClient(std::make_shared<CHttpClient2>())
{
    m_infoClient->SetTimeout(
        readSettingsValue(QStringLiteral("authorizeTimeoutMs"), 30000).toInt());
    m_sdClient->SetTimeout(
        readSettingsValue(QStringLiteral("getSDCardStatusTimeoutMs"), 30000).toInt());
    connect(m_infoClient.get(), &CHttpClient2::cmdReply, this,
            &CAuthorizeCtrl::handleGetCameraInfoResponse);
    connect(m_sdClient.get(), &CHttpClient2::cmdReply, this,
            &CAuthorizeCtrl::handleGetSDCardStatus);
    connect(m_passwordSetter, &CSetDevicesCtrl::allCmdSent, this,
            &CAuthorizeCtrl::onNewPasswordSent);
    m_sliceTimer.setInterval(kSliceGapMs);
    connect(&m_sliceTimer, &QTimer::timeout, this, &CAuthorizeCtrl::sendNextSlice);
}

CAuthorizeCtrl::~CAuthorizeCtrl()
{
    // Replies of aborted requests must not reach a half-destroyed controller.
    m_infoClient->disconnect(this);
    m_sdClient->disconnect(this);
}

void CAuthorizeCtrl::setModel(QAbstractItemModel* model)
{
    m_model = model;
}

void CAuthorizeCtrl::preTest()
{
    authorize(QStringLiteral("root"), QString(), true);
}

RoleMap CAuthorizeCtrl::jobMatchMap(const QVariantMap& job)
{
    const CRequestContext request(job);
    return matchMapOf(request.ip(), job.value(QStringLiteral("isAliasIp")).toBool(),
                      int(request.httpPort()), request.username(), request.password());
}

RoleMap CAuthorizeCtrl::matchMapOf(const QString& address, bool isAliasIp, int httpPort,
                                   const QString& username, const QString& password)
{
    RoleMap match;
    match.insert(isAliasIp ? CDeviceInfo::aliasIpRole : CDeviceInfo::ipRole, address);
    match.insert(CDeviceInfo::httpPortRole, httpPort);
    match.insert(CDeviceInfo::usernameRole, username);
    match.insert(CDeviceInfo::passwordRole, password);
    return match;
}

int CAuthorizeCtrl::statusFor(CHttpClient2::ENetworkError result, bool preAuth)
{
    // A pre-test's failure reads the same whatever its cause.
    if (preAuth && result != CHttpClient2::eSuccess)
        return PreTestFailed;
    return codeFor(result, kResultCodes);
}

QString CAuthorizeCtrl::rowTextOf(const QString& address, int httpPort, int httpsPort)
{
    // The row is a text naming the device: the replies find their job by it.
    return address + QLatin1Char('_') + QString::number(httpPort) + QLatin1Char('_') +
           QString::number(httpsPort);
}

void CAuthorizeCtrl::authorize(const QString& username, const QString& password, bool preAuth)
{
    m_username = username;
    m_password = password;
    if (!m_model) {
        emit authorizeFinished();
        return;
    }

    // Every change of the selection runs a pre-test: over a device view the selection and the
    // statuses are read from the layers that store them, not through every layer per row.
    const auto* view = qobject_cast<const CDeviceSortFilterModel*>(m_model.data());
    const auto valueAt = [&](int row, int role) {
        return view ? view->valueAt(row, role) : m_model->index(row, 0).data(role);
    };
    QList<int> rows;
    if (view) {
        // What match with MatchStartsWith finds for true: the rows whose value reads "true".
        const QString selectedText = QVariant(true).toString();
        for (int row = 0; row < view->rowCount(); ++row) {
            if (valueAt(row, CDeviceInfo::selectedRole)
                    .toString()
                    .startsWith(selectedText, Qt::CaseInsensitive))
                rows.append(row);
        }
    } else if (m_model->rowCount() > 0) {
        const QModelIndexList selected =
            m_model->match(m_model->index(0, 0), CDeviceInfo::selectedRole, true, -1,
                           Qt::MatchStartsWith | Qt::MatchWrap);
        for (const QModelIndex& index : selected)
            rows.append(index.row());
    }
    if (rows.isEmpty() && !preAuth) {
        for (int row = 0; row < m_model->rowCount(); ++row)
            rows.append(row);
    }

    QList<int> taken;
    for (const int row : qAsConst(rows)) {
        const int status = valueAt(row, CDeviceInfo::statusRole).toInt();
        if (preAuth ? status == Empty : (status != Success && status != Testing))
            taken.append(row);
    }
    // A site's pre-test takes twenty thousand rows: written row by row, each of the three values
    // was announced through every view on its own.
    auto* writable = qobject_cast<CDeviceSortFilterModel*>(m_model.data());
    const QVector<int> takenRows(taken.begin(), taken.end());
    if (writable) {
        writable->beginBatchWrite();
        const bool batched =
            writable->setValueAtRows(takenRows, CDeviceInfo::statusRole, int(Testing)) &&
            writable->setValueAtRows(takenRows, CDeviceInfo::usernameRole, username) &&
            writable->setValueAtRows(takenRows, CDeviceInfo::passwordRole, password);
        writable->endBatchWrite();
        if (!batched)
            writable = nullptr;
    }
    Plan plan{username, password, preAuth, {}, 0};
    plan.jobs.reserve(size_t(taken.size()));
    for (const int row : qAsConst(taken)) {
        const QModelIndex index = m_model->index(row, 0);
        if (!writable) {
            m_model->setData(index, int(Testing), CDeviceInfo::statusRole);
            m_model->setData(index, username, CDeviceInfo::usernameRole);
            m_model->setData(index, password, CDeviceInfo::passwordRole);
        }
        PlannedJob job;
        const QString alias = valueAt(row, CDeviceInfo::aliasIpRole).toString();
        job.isAliasIp = !alias.isEmpty();
        job.address = job.isAliasIp ? alias : valueAt(row, CDeviceInfo::ipRole).toString();
        job.httpPort = valueAt(row, CDeviceInfo::httpPortRole).toInt();
        job.httpsPort = valueAt(row, CDeviceInfo::httpsPortRole).toInt();
        if (m_journal && !preAuth)
            noteJob(index, rowTextOf(job.address, job.httpPort, job.httpsPort), job.address,
                    preAuth);
        plan.jobs.push_back(std::move(job));
    }

    if (m_pendingJobs.isEmpty() && m_plan.done() && plan.jobs.empty()) {
        emit authorizeFinished();
        return;
    }
    m_needPasswordJobs.clear();
    // The new batch replaces the one in flight: its unsent jobs end first, as the client ends
    // the sent ones when the new batch starts.
    const QVariantList first = takeSlice(&plan);
    cancelPlan(std::exchange(m_plan, std::move(plan)));
    m_infoClient->SendGet(first, kIdentityPath, kIdentityParameters);
    if (m_plan.done())
        m_sliceTimer.stop();
    else
        m_sliceTimer.start();
}

QVariantList CAuthorizeCtrl::takeSlice(Plan* plan)
{
    QVariantList jobs;
    const size_t end = std::min(plan->jobs.size(), plan->next + size_t(kJobsPerSlice));
    for (; plan->next < end; ++plan->next) {
        const PlannedJob& planned = plan->jobs[plan->next];
        CRequestContext request;
        request.setIp(planned.address);
        request.setUsername(plan->username);
        request.setPassword(plan->password);
        request.setHttpPort(planned.httpPort);
        request.setHttpsPort(planned.httpsPort);
        request.setRow(rowTextOf(planned.address, planned.httpPort, planned.httpsPort));
        QVariantMap job = request.map();
        job.insert(QStringLiteral("preAuth"), plan->preAuth);
        job.insert(QStringLiteral("isAliasIp"), planned.isAliasIp);
        addJob(&m_pendingJobs, job);
        jobs.append(job);
    }
    if (plan->done())
        *plan = Plan();
    return jobs;
}

void CAuthorizeCtrl::sendNextSlice()
{
    if (m_plan.done()) {
        m_sliceTimer.stop();
        return;
    }
    // Jobs joining a batch whose time is up would have no time limit: they end as its other
    // outstanding requests did.
    if (!m_infoClient->BatchTimeRunning()) {
        m_sliceTimer.stop();
        cancelPlan(std::exchange(m_plan, Plan()));
        return;
    }
    // The client issues a few dozen requests a turn; jobs it holds unsent gain nothing, and a
    // batch replaced by the next selection would have to answer each of them.
    if (m_infoClient->QueuedCount() >= kJobsPerSlice)
        return;
    const QVariantList jobs = takeSlice(&m_plan);
    if (m_plan.done())
        m_sliceTimer.stop();
    CRequestContext identity;
    identity.setGetPath(kIdentityPath);
    identity.setParameters(kIdentityParameters);
    m_infoClient->AddGetCommands(jobs, {QVariant(identity.map())});
}

void CAuthorizeCtrl::cancelPlan(Plan plan)
{
    // What a cancelled request's answer would do (eTimeout), without building the request.
    const int status = statusFor(CHttpClient2::eTimeout, plan.preAuth);
    // One notice for all of them: a site's worth of single notices queued at once held the window
    // while the list took them one by one.
    QList<RoleMap> matches;
    matches.reserve(int(plan.jobs.size() - plan.next));
    for (size_t i = plan.next; i < plan.jobs.size(); ++i) {
        const PlannedJob& planned = plan.jobs[i];
        RoleMap match = matchMapOf(planned.address, planned.isAliasIp, planned.httpPort,
                                   plan.username, plan.password);
        match.insert(CDeviceInfo::statusRole, int(Testing));
        matches.append(std::move(match));
        // Pre-tests keep no record: no text to build per device then.
        if (m_runLines.isEmpty())
            continue;
        const auto line =
            m_runLines.constFind(rowTextOf(planned.address, planned.httpPort, planned.httpsPort));
        if (line != m_runLines.constEnd())
            m_run.devices[*line].statusCode = status;
    }
    if (matches.isEmpty())
        return;
    emit devicesStatusChanged(matches, RoleMap{{CDeviceInfo::statusRole, status}});
    finishIfDone();
}

void CAuthorizeCtrl::addJob(PendingJobs* jobs, const QVariantMap& job)
{
    (*jobs)[CRequestContext(job).row().toString()].append(job);
}

QVariantList CAuthorizeCtrl::takeJob(PendingJobs* jobs, const QString& row)
{
    const auto it = jobs->find(row);
    if (it == jobs->end())
        return {};
    const QVariantMap job = it->takeFirst();
    if (it->isEmpty())
        jobs->erase(it);
    return {job};
}

void CAuthorizeCtrl::handleGetCameraInfoResponse(const QVariant& row,
                                                 CHttpClient2::ENetworkError result,
                                                 const QVariant& response)
{
    const QVariantList taken = takeJob(&m_pendingJobs, row.toString());
    if (taken.isEmpty())
        return;
    const QVariantMap job = taken.first().toMap();
    RoleMap match = jobMatchMap(job);
    match.insert(CDeviceInfo::statusRole, int(Testing));

    const auto line = m_runLines.constFind(row.toString());
    if (result == CHttpClient2::eSuccess) {
        const RoleMap identity =
            identityInfo(response.toMap().value(QStringLiteral("message")).toByteArray());
        // A device added by address is first known by its answer.
        if (line != m_runLines.constEnd()) {
            CJournalDevice& device = m_run.devices[*line];
            device.mac = identity.value(CDeviceInfo::macRole, device.mac).toString();
            device.model = identity.value(CDeviceInfo::modelRole, device.model).toString();
        }
        emit deviceInfoFound(match, identity);
        m_foundJobs.append(job);
    } else if (result == CHttpClient2::eNeedToSetPassword) {
        ++m_needPasswordCount;
        m_needPasswordJobs.append(job);
    }
    const int status = statusFor(result, job.value(QStringLiteral("preAuth")).toBool());
    emit deviceStatusChanged(match, RoleMap{{CDeviceInfo::statusRole, status}});
    if (line != m_runLines.constEnd())
        m_run.devices[*line].statusCode = status;
    finishIfDone();
}

void CAuthorizeCtrl::finishIfDone()
{
    if (!m_pendingJobs.isEmpty() || !m_plan.done())
        return;
    recordRun(m_aborting);
    emit authorizeFinished();
    if (m_needPasswordCount >= 1)
        emit needToSetPasswordSignal();
    for (const QVariant& job : qAsConst(m_foundJobs))
        addJob(&m_sdPendingJobs, job.toMap());
    const QVariantList found = m_foundJobs;
    m_foundJobs.clear();
    m_needPasswordCount = 0;
    m_sdClient->SendGet(found, kSdCardPath, {QStringLiteral("cmd=queryStatus")});
}

void CAuthorizeCtrl::handleGetSDCardStatus(const QVariant& row, CHttpClient2::ENetworkError,
                                           const QVariant& response)
{
    const QVariantList taken = takeJob(&m_sdPendingJobs, row.toString());
    if (taken.isEmpty())
        return;
    const SdCardState state = parseSdCardStatus(
        QString::fromUtf8(response.toMap().value(QStringLiteral("message")).toByteArray()));
    emit deviceInfoFound(jobMatchMap(taken.first().toMap()),
                         RoleMap{{CDeviceInfo::sdCardStatusRole, state.condition},
                                 {CDeviceInfo::sdCardUseRole, state.usage}});
}

void CAuthorizeCtrl::abort()
{
    // The abort answers every outstanding request at once, the last of them ending the batch.
    m_aborting = true;
    m_sliceTimer.stop();
    cancelPlan(std::exchange(m_plan, Plan()));
    m_infoClient->AbortAll();
    m_aborting = false;
    m_infoClient->ClearAccessCache();
    m_sdClient->AbortAll();
    m_sdClient->ClearAccessCache();
    recordRun(true);
    emit authorizeFinished();
}

void CAuthorizeCtrl::noteJob(const QModelIndex& index, const QString& row, const QString& address,
                             bool preAuth)
{
    // A pre-test runs by itself whenever the selection changes; it is no one's operation, and
    // would bury the real ones.
    if (!m_journal || preAuth)
        return;
    if (m_run.operation.isEmpty()) {
        m_run = CJournalRun();
        m_runLines.clear();
        m_run.operation =
            m_tryingFirstPasswords ? QStringLiteral("firstPassword") : QStringLiteral("authorize");
        m_run.started = QDateTime::currentDateTimeUtc();
        m_run.settings = {{QStringLiteral("username"), m_username}};
    }
    CJournalDevice device;
    device.mac = index.data(CDeviceInfo::macRole).toString();
    device.model = index.data(CDeviceInfo::modelRole).toString();
    device.addressBefore = address;
    device.addressAfter = address;
    device.statusCode = Testing;
    m_runLines.insert(row, m_run.devices.size());
    m_run.devices.push_back(device);
}

void CAuthorizeCtrl::recordRun(bool aborted)
{
    if (m_run.operation.isEmpty())
        return;
    CJournalRun run = m_run;
    m_run = CJournalRun();
    m_runLines.clear();
    if (!m_journal)
        return;
    run.ended = QDateTime::currentDateTimeUtc();
    run.aborted = aborted;
    for (CJournalDevice& device : run.devices) {
        // An abort leaves the devices still being tested timed out, as their rows show.
        if (device.statusCode == Testing)
            device.statusCode = Timeout;
        device.statusText = CJournalDevice::statusTextOf(device.statusCode);
    }
    QStringList secrets;
    for (const QString& password : {m_password, m_newPassword}) {
        if (!password.isEmpty())
            secrets.push_back(password);
    }
    run.settings = CRunJournal::withoutSecrets(run.settings, secrets);
    m_journal->record(run);
}

QVariantMap CAuthorizeCtrl::getPasswordPolicyRuleForSetNewPassword(int index)
{
    if (index >= 0 && index < m_needPasswordJobs.size()) {
        const CRequestContext job(m_needPasswordJobs.at(index));
        const CDeviceConnInfo conn(job.ip(), job.username(), job.password(), job.httpPort(),
                                   job.httpsPort());
        m_policyReader->readPasswordPolicy(conn, true);
    }
    return m_policyReader->passwordPolicyRule();
}

void CAuthorizeCtrl::setNewFWPassword(const QString& password)
{
    m_passwordSetter->SetModel(m_model);
    // A refused start leaves the rows as they are: a running setter owns them.
    if (!m_model || m_passwordSetter->IsWorking())
        return;
    // The command is later split at "&" and "=", so the password travels percent-encoded: a
    // password holding "&", "%", "=" or "+" reaches the device as typed.
    const QString command =
        kNewPasswordCommand.arg(QString::fromLatin1(QUrl::toPercentEncoding(password)));
    // The rows are marked before the first command leaves. Status changes reach the model
    // queued, and a device may answer before a mark queued after the start: the late mark
    // would then hide the answer, and the row would never be authorized again.
    markNeedPasswordRows(Testing);
    // Stored first: the setter may report the command sent before StartWith returns.
    const QString previousPassword = m_newPassword;
    m_newPassword = password;
    if (!m_passwordSetter->StartWith(m_needPasswordJobs, command)) {
        m_newPassword = previousPassword;
        markNeedPasswordRows(NeedToSetPassword);
    }
}

void CAuthorizeCtrl::markNeedPasswordRows(E_Test_Conn_Result status)
{
    for (const QVariant& value : qAsConst(m_needPasswordJobs)) {
        RoleMap match = jobMatchMap(value.toMap());
        match.remove(CDeviceInfo::passwordRole);
        emit deviceStatusChanged(match, RoleMap{{CDeviceInfo::statusRole, int(status)}});
    }
}

void CAuthorizeCtrl::onNewPasswordSent()
{
    emit newPasswordAuthorizeStart();
    m_tryingFirstPasswords = true;
    authorize(m_username, m_newPassword, false);
    m_tryingFirstPasswords = false;
}
