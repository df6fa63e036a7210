/*
 * Adds devices to the list either from an import file, read on a worker thread, or from one typed
 * address, and first asks each new device for its identity. A run builds one Job per device, sends
 * a single getparam request batch through the threaded client, and matches each reply to its Job
 * by the row tag it carries. When the number of replies reaches the number of jobs, the imported
 * jobs become CDeviceInfo records. These are handed to the list in timed slices, and the run ends
 * with someImportFailed or allImportSucceeded and then importDevicesFinished. listRemaining
 * flushes an unfinished hand-over before anything new is compared with the list or sent.
 */
#include "CImportDeviceCtrl.h"

#include "CRequestContext.h"
#include "CThreadedHttpClient.h"
#include "DeviceIdentity.h"
#include "ImportFile.h"
#include "ModelNames.h"
#include "ParamReply.h"
#include "Settings.h"

#include <QAbstractItemModel>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>

namespace {

// The key under which jobs() reports each job's code.
const QString kStatus = QStringLiteral("statusRole");

// A request context of the identity query; its row, a text, names the device in the replies.
QVariantMap makeJob(const QString& ip, const QString& username, const QString& password,
                    int httpPort, int httpsPort)
{
    CRequestContext job;
    job.setIp(ip);
    job.setUsername(username);
    job.setPassword(password);
    job.setHttpPort(httpPort);
    job.setHttpsPort(httpsPort);
    job.setRow(QStringLiteral("%1_%2_%3").arg(ip).arg(httpPort).arg(httpsPort));
    return job.map();
}

bool imported(int code)
{
    // AlreadyListed, NoAnswer, RequestFailed and Other all count as not imported, so they end up
    // in failedJobs.
    return code == CImportDeviceCtrl::Identified || code == CImportDeviceCtrl::AddedWithoutIdentity;
}

} // namespace

// codeFor turns a reply's network result into one of these codes: success gives Identified,
// timeout gives NoAnswer and a connection failure gives RequestFailed.
const NetworkErrorCodes CImportDeviceCtrl::kResultCodes = NetworkErrorCodes(Other)
                                                              .success(Identified)
                                                              .authFail(AddedWithoutIdentity)
                                                              .timeout(NoAnswer)
                                                              .connectionFailed(RequestFailed);

CImportDeviceCtrl::CImportDeviceCtrl(QObject* parent)
    : QObject(parent), m_client(new CThreadedHttpClient(this))
{
    // When the setting is absent, the timeout is 30000.
    m_client->SetTimeout(readSettingsValue(QStringLiteral("ImportDeviceTimeout"), 30000).toInt());
    connect(m_client, &CThreadedHttpClient::cmdReply, this,
            &CImportDeviceCtrl::getParamResultHandler);
    // The file is read on a worker thread, but its result is taken on this object's thread in
    // onFileRead.
    connect(&m_fileReader, &QFutureWatcher<FileJobs>::finished, this,
            &CImportDeviceCtrl::onFileRead);
    // The single-shot timer paces listSlice: each timeout hands over one more slice, and listSlice
    // restarts the timer while devices remain.
    m_sliceTimer.setSingleShot(true);
    m_sliceTimer.setInterval(kSliceGapMs);
    connect(&m_sliceTimer, &QTimer::timeout, this, &CImportDeviceCtrl::listSlice);
}

CImportDeviceCtrl::~CImportDeviceCtrl()
{
    // Blocks until a pending file read ends.
    m_fileReader.waitForFinished();
    // The client is a child of this object, so it is deleted only after m_jobs is gone.
    // Disconnecting first keeps a late reply from reaching getParamResultHandler during teardown.
    m_client->disconnect(this);
}

QString CImportDeviceCtrl::rowKey(const QString& ip, int port)
{
    // The address is lower-cased, so "10.0.0.A" with port 80 and "10.0.0.a" with port 80 give the
    // same key, "10.0.0.a\n80".
    return ip.toLower() + QLatin1Char('\n') + QString::number(port);
}

QModelIndex CImportDeviceCtrl::findRow(const QString& ip, int port) const
{
    if (!m_model || m_model->rowCount() == 0)
        return {};
    // The match is on the whole text of ipRole, case-insensitive, and returns every hit from row 0
    // on. The first hit whose HTTP port also matches wins.
    const QModelIndexList hits = m_model->match(m_model->index(0, 0), CDeviceInfo::ipRole, ip, -1,
                                                Qt::MatchFixedString | Qt::MatchWrap);
    for (const QModelIndex& index : hits) {
        if (index.data(CDeviceInfo::httpPortRole).toInt() == port)
            return index;
    }
    return {};
}

QHash<QString, int> CImportDeviceCtrl::listedRows() const
{
    QHash<QString, int> rows;
    if (!m_model)
        return rows;
    // Rows are walked from last to first so that, when two rows share a key, the lower row's
    // insert overwrites the other. The hash therefore agrees with findRow's first match.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        const QModelIndex index = m_model->index(row, 0);
        rows.insert(rowKey(index.data(CDeviceInfo::ipRole).toString(),
                           index.data(CDeviceInfo::httpPortRole).toInt()),
                    row);
    }
    return rows;
}

QVariantList CImportDeviceCtrl::jobsFromFile(const QString& path, const QString& username,
                                             const QString& password, bool* ok)
{
    int ignored = 0;
    QVariantList jobs;
    // readImportFile stops at kMaxJobsPerFile and counts the lines it left out in ignored. Every
    // line shares the same credentials.
    for (const ImportLine& line : readImportFile(path, kMaxJobsPerFile, ok, &ignored))
        jobs.append(makeJob(line.host, username, password, line.httpPort, line.httpsPort));
    if (ignored > 0)
        qDebug() << "CImportDeviceCtrl::importFile ignored" << ignored << "devices beyond"
                 << kMaxJobsPerFile;
    return jobs;
}

bool CImportDeviceCtrl::importFile(const QString& path, const QString& username,
                                   const QString& password)
{
    if (!m_model)
        return false;
    // Only one read runs at a time: an earlier read is waited for, on this thread, before the
    // watcher is pointed at the new one.
    if (m_fileReader.isRunning())
        m_fileReader.waitForFinished();
    // The lambda captures only copies and touches no member, so nothing of this object is shared
    // with the worker thread.
    m_fileReader.setFuture(QtConcurrent::run([path, username, password]() {
        FileJobs result;
        result.jobs = jobsFromFile(path, username, password, &result.ok);
        return result;
    }));
    // True only means the read has started. An unreadable or empty file is reported later, through
    // importFileError.
    return true;
}

void CImportDeviceCtrl::onFileRead()
{
    const FileJobs result = m_fileReader.result();
    // An unreadable file and a file with no device lines end the same way: importFileError, with
    // no run and no importDevicesFinished.
    if (!result.ok || result.jobs.isEmpty()) {
        emit importFileError();
        return;
    }
    importJobs(result.jobs);
}

void CImportDeviceCtrl::importJobs(const QVariantList& jobs)
{
    // The previous run's unlisted devices go in first, so they count as listed in the comparison
    // below.
    listRemaining();
    const QHash<QString, int> listed = listedRows();
    QVariantList remaining;
    QVariantList existing;
    for (const QVariant& value : jobs) {
        const CRequestContext job(value);
        const auto it = listed.constFind(rowKey(job.ip(), job.httpPort()));
        if (it != listed.constEnd())
            existing.append(it.value());
        else
            remaining.append(value);
    }
    if (!existing.isEmpty())
        emit alreadyExists(existing);
    // When every device is already listed, no request is sent. The jobs are cleared, so jobs() and
    // failedJobs() return nothing.
    if (remaining.isEmpty()) {
        m_jobs.clear();
        m_jobByTag.clear();
        emit allImportSucceeded();
        emit importDevicesFinished();
        return;
    }
    query(remaining);
}

bool CImportDeviceCtrl::addOne(const QString& ip, const QString& username, const QString& password,
                               const QString& portText)
{
    if (!m_model)
        return false;
    int port = 0;
    // A port text that readImportPort rejects returns false with nothing sent.
    if (!readImportPort(portText, &port))
        return false;
    listRemaining();
    const QModelIndex existing = findRow(ip, port);
    // In this case allImportSucceeded is emitted without importDevicesFinished.
    if (existing.isValid()) {
        emit alreadyExists({existing.row()});
        emit allImportSucceeded();
        return true;
    }
    // The HTTPS port starts at 443 and is replaced only by the port an identified device answers.
    query({makeJob(ip, username, password, port, 443)});
    return true;
}

void CImportDeviceCtrl::query(const QVariantList& jobs)
{
    // The previous run ends first, so that its late answers are neither counted in this one nor
    // written into its jobs.
    m_client->OnTimeout();
    // An unfinished hand-over of the previous run is completed, and its end announced, before
    // m_jobs is reset.
    listRemaining();
    m_replies = 0;
    m_jobs.clear();
    m_jobs.reserve(size_t(jobs.size()));
    m_jobByTag.clear();
    m_jobByTag.reserve(jobs.size());
    for (const QVariant& value : jobs) {
        const CRequestContext request(value);
        Job job;
        job.ip = request.ip();
        job.username = request.username();
        job.password = request.password();
        job.httpPort = request.httpPort();
        job.httpsPort = request.httpsPort();
        // The first job with a tag takes its replies, as a walk from the start would find it.
        const QString tag = request.row().toString();
        // A later job with the same tag is never looked up. Its code stays Other, so it is
        // reported as failed, while every reply for the tag still counts in m_replies.
        if (!m_jobByTag.contains(tag))
            m_jobByTag.insert(tag, int(m_jobs.size()));
        m_jobs.push_back(std::move(job));
    }
    // One GET to getparam.cgi asks every job for the same four parameters. Each answer comes back
    // through cmdReply, tagged with the job's row.
    m_client->SendGet(jobs, QStringLiteral("/cgi-bin/admin/getparam.cgi"),
                      {QStringLiteral("system_info_extendedmodelname"),
                       QStringLiteral("system_info_serialnumber"),
                       QStringLiteral("system_info_firmwareversion"),
                       QStringLiteral("network_https_port")});
}

void CImportDeviceCtrl::abort()
{
    m_client->AbortAll();
    // The devices that answered are listed now, and the run ends here.
    listRemaining();
}

void CImportDeviceCtrl::getParamResultHandler(const QVariant& row,
                                              CHttpClient2::ENetworkError result,
                                              const QVariant& response)
{
    // A tag that is unknown, or that belongs to a run whose jobs were cleared, finds no job. That
    // reply is dropped without being counted.
    const int i = m_jobByTag.value(row.toString(), -1);
    if (i < 0 || size_t(i) >= m_jobs.size())
        return;
    Job& job = m_jobs[size_t(i)];
    job.code = codeFor(result, kResultCodes);
    const ParamPairs pairs =
        parseParamPairs(response.toMap().value(QStringLiteral("message")).toByteArray());
    // A name answered twice counts by its last answer.
    for (const auto& pair : pairs) {
        if (pair.first == QLatin1String("system_info_extendedmodelname"))
            job.model = pair.second;
        else if (pair.first == QLatin1String("system_info_serialnumber"))
            job.serial = pair.second;
        else if (pair.first == QLatin1String("system_info_firmwareversion"))
            job.firmwareInfo = pair.second;
        else if (pair.first == QLatin1String("network_https_port"))
            job.answeredHttpsPort = pair.second;
    }
    // The run completes when the count of handled replies reaches the count of jobs.
    if (size_t(++m_replies) == m_jobs.size())
        getParamFinishHandler();
}

void CImportDeviceCtrl::getParamFinishHandler()
{
    // The list is read again here because it may have changed while the run waited for answers. A
    // device listed in the meantime becomes AlreadyListed instead of being added twice.
    const QHash<QString, int> listed = listedRows();
    DeviceList records;
    bool anyFailed = false;
    for (Job& job : m_jobs) {
        if (!imported(job.code)) {
            anyFailed = true;
            continue;
        }
        if (listed.contains(rowKey(job.ip, job.httpPort))) {
            job.code = AlreadyListed;
            anyFailed = true;
            continue;
        }
        auto device = std::make_shared<CDeviceInfo>();
        device->ip = job.ip;
        device->username = job.username;
        device->password = job.password;
        device->httpPort = quint16(job.httpPort);
        device->httpsPort = job.httpsPort;
        device->cmsPort = 0;
        // drmSearched false keeps imported devices out of removeMatching when the main page starts
        // a new discovery.
        device->drmSearched = false;
        if (job.code == Identified) {
            device->model = job.model;
            device->mac = macFromSerial(job.serial);
            device->firmwareInfo = job.firmwareInfo;
            device->firmware = firmwareFromInfo(device->firmwareInfo);
            // A device that leaves its HTTPS port out keeps the one the job was built with.
            bool portOk = false;
            const uint httpsPort = job.answeredHttpsPort.toUInt(&portOk);
            // For example, "8443" gives 8443. An empty answer, "abc" or "70000" leaves the port
            // the job had, such as 443 from addOne.
            if (portOk && httpsPort <= 65535)
                device->httpsPort = quint16(httpsPort);
        }
        records.push_back(device);
    }
    // What is read after the run is each job's address and code, not the credentials it was
    // sent with nor the device's answers.
    for (Job& job : m_jobs) {
        const int code = job.code;
        // The braces follow Job's field order: ip, username, password, httpPort, httpsPort, code,
        // then the four answers. A new field in Job must be placed here too.
        job = Job{job.ip, {}, {}, job.httpPort, 0, code, {}, {}, {}, {}};
    }
    m_jobByTag.clear();
    // Clearing the hash also makes any reply that arrives after this point find no job.
    m_jobByTag.squeeze();
    // The manager keeps a connection per device it asked for minutes, with buffers of a few
    // kilobytes each: a site's import held a hundred megabytes or more that way. Let go of
    // them once the reply that ended the run has been handled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Unless a new run has started meanwhile: its requests would go down with them.
            if (size_t(m_replies) >= m_jobs.size())
                m_client->ClearAccessCache();
        },
        Qt::QueuedConnection);
    // The records are in job order, and therefore in file order.
    m_unlisted = std::move(records);
    m_anyFailed = anyFailed;
    listSlice();
}

void CImportDeviceCtrl::listSlice()
{
    // Slices go in from the last, each at the top of the list, so that the run's devices end up
    // there in file order, as one insertion would leave them.
    const size_t count = std::min(m_unlisted.size(), size_t(kDevicesPerSlice));
    if (count > 0) {
        DeviceList slice(std::make_move_iterator(m_unlisted.end() - long(count)),
                         std::make_move_iterator(m_unlisted.end()));
        m_unlisted.erase(m_unlisted.end() - long(count), m_unlisted.end());
        emit devicesFound(slice);
    }
    // A run with nothing to list reaches endRun at once.
    if (!m_unlisted.empty())
        m_sliceTimer.start();
    else
        endRun();
}

void CImportDeviceCtrl::listRemaining()
{
    // An idle timer means no hand-over is pending: listSlice either restarted the timer or has
    // already ended the run.
    if (!m_sliceTimer.isActive())
        return;
    m_sliceTimer.stop();
    // The rest goes in as one insertion, already in file order, and the run's end signals follow.
    emit devicesFound(std::exchange(m_unlisted, {}));
    endRun();
}

void CImportDeviceCtrl::endRun()
{
    if (m_anyFailed)
        emit someImportFailed();
    else
        emit allImportSucceeded();
    emit importDevicesFinished();
}

QVariantList CImportDeviceCtrl::jobs() const
{
    QVariantList list;
    // After a run, only each job's address and code are left to report.
    list.reserve(int(m_jobs.size()));
    for (const Job& job : m_jobs)
        list.append(QVariantMap{{QStringLiteral("ip"), job.ip}, {kStatus, job.code}});
    return list;
}

QVariantList CImportDeviceCtrl::failedJobs() const
{
    QVariantList failed;
    for (const Job& job : m_jobs) {
        // Jobs of a run still waiting for answers have code Other, so they are counted here as
        // failed.
        if (!imported(job.code))
            failed.append(
                QVariantMap{{QStringLiteral("ip"), job.ip}, {QStringLiteral("code"), job.code}});
    }
    return failed;
}

QVariantList CImportDeviceCtrl::failedAddresses() const
{
    QVariantList addresses;
    for (const QVariant& value : failedJobs())
        addresses.append(value.toMap().value(QStringLiteral("ip")).toString());
    return addresses;
}
