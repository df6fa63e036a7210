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
    return code == CImportDeviceCtrl::Identified || code == CImportDeviceCtrl::AddedWithoutIdentity;
}

} // namespace

const NetworkErrorCodes CImportDeviceCtrl::kResultCodes = NetworkErrorCodes(Other)
                                                              .success(Identified)
                                                              .authFail(AddedWithoutIdentity)
                                                              .timeout(NoAnswer)
                                                              .connectionFailed(RequestFailed);

CImportDeviceCtrl::CImportDeviceCtrl(QObject* parent)
    : QObject(parent), m_client(new CThreadedHttpClient(this))
{
    m_client->SetTimeout(readSettingsValue(QStringLiteral("ImportDeviceTimeout"), 30000).toInt());
    connect(m_client, &CThreadedHttpClient::cmdReply, this,
            &CImportDeviceCtrl::getParamResultHandler);
    connect(&m_fileReader, &QFutureWatcher<FileJobs>::finished, this,
            &CImportDeviceCtrl::onFileRead);
}

CImportDeviceCtrl::~CImportDeviceCtrl()
{
    m_fileReader.waitForFinished();
    m_client->disconnect(this);
}

QString CImportDeviceCtrl::rowKey(const QString& ip, int port)
{
    return ip.toLower() + QLatin1Char('\n') + QString::number(port);
}

QModelIndex CImportDeviceCtrl::findRow(const QString& ip, int port) const
{
    if (!m_model || m_model->rowCount() == 0)
        return {};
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
    if (m_fileReader.isRunning())
        m_fileReader.waitForFinished();
    m_fileReader.setFuture(QtConcurrent::run([path, username, password]() {
        FileJobs result;
        result.jobs = jobsFromFile(path, username, password, &result.ok);
        return result;
    }));
    return true;
}

void CImportDeviceCtrl::onFileRead()
{
    const FileJobs result = m_fileReader.result();
    if (!result.ok || result.jobs.isEmpty()) {
        emit importFileError();
        return;
    }
    importJobs(result.jobs);
}

void CImportDeviceCtrl::importJobs(const QVariantList& jobs)
{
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
    if (!readImportPort(portText, &port))
        return false;
    const QModelIndex existing = findRow(ip, port);
    if (existing.isValid()) {
        emit alreadyExists({existing.row()});
        emit allImportSucceeded();
        return true;
    }
    query({makeJob(ip, username, password, port, 443)});
    return true;
}

void CImportDeviceCtrl::query(const QVariantList& jobs)
{
    // The previous run ends first, so that its late answers are neither counted in this one nor
    // written into its jobs.
    m_client->OnTimeout();
    m_jobs = jobs;
    m_replies = 0;
    m_jobByTag.clear();
    m_jobByTag.reserve(jobs.size());
    for (int i = jobs.size() - 1; i >= 0; --i)
        m_jobByTag.insert(CRequestContext(jobs.at(i)).row().toString(), i);
    m_client->SendGet(jobs, QStringLiteral("/cgi-bin/admin/getparam.cgi"),
                      {QStringLiteral("system_info_extendedmodelname"),
                       QStringLiteral("system_info_serialnumber"),
                       QStringLiteral("system_info_firmwareversion"),
                       QStringLiteral("network_https_port")});
}

void CImportDeviceCtrl::abort()
{
    m_client->AbortAll();
}

void CImportDeviceCtrl::getParamResultHandler(const QVariant& row,
                                              CHttpClient2::ENetworkError result,
                                              const QVariant& response)
{
    // The first job with this tag, as a walk from the start would find it.
    const int i = m_jobByTag.value(row.toString(), -1);
    if (i < 0 || i >= m_jobs.size())
        return;
    QVariantMap job = m_jobs.at(i).toMap();
    const int code = codeFor(result, kResultCodes);
    const ParamPairs pairs =
        parseParamPairs(response.toMap().value(QStringLiteral("message")).toByteArray());
    for (const auto& pair : pairs)
        job.insert(pair.first, pair.second);
    job.insert(kStatus, code);
    m_jobs[i] = job;
    if (++m_replies == m_jobs.size())
        getParamFinishHandler();
}

void CImportDeviceCtrl::getParamFinishHandler()
{
    const QHash<QString, int> listed = listedRows();
    DeviceList records;
    bool anyFailed = false;
    for (int i = 0; i < m_jobs.size(); ++i) {
        QVariantMap job = m_jobs.at(i).toMap();
        const int code = job.value(kStatus).toInt();
        if (!imported(code)) {
            anyFailed = true;
            continue;
        }
        const CRequestContext request(job);
        const QString ip = request.ip();
        const int httpPort = request.httpPort();
        if (listed.contains(rowKey(ip, httpPort))) {
            job.insert(kStatus, int(AlreadyListed));
            m_jobs[i] = job;
            anyFailed = true;
            continue;
        }
        auto device = std::make_shared<CDeviceInfo>();
        device->ip = ip;
        device->username = request.username();
        device->password = request.password();
        device->httpPort = quint16(httpPort);
        device->httpsPort = request.httpsPort();
        device->cmsPort = 0;
        device->drmSearched = false;
        if (code == Identified) {
            device->model = job.value(QStringLiteral("system_info_extendedmodelname")).toString();
            device->mac =
                macFromSerial(job.value(QStringLiteral("system_info_serialnumber")).toString());
            device->firmwareInfo =
                job.value(QStringLiteral("system_info_firmwareversion")).toString();
            device->firmware = firmwareFromInfo(device->firmwareInfo);
            // A device that leaves its HTTPS port out keeps the one the job was built with.
            bool portOk = false;
            const uint httpsPort = job.value(QStringLiteral("network_https_port")).toUInt(&portOk);
            if (portOk && httpsPort <= 65535)
                device->httpsPort = quint16(httpsPort);
        }
        records.push_back(device);
    }
    keepOutcomesOnly();
    // The manager keeps a connection per device it asked for minutes, with buffers of a few
    // kilobytes each: a site's import held a hundred megabytes or more that way. Let go of
    // them once the reply that ended the run has been handled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Unless a new run has started meanwhile: its requests would go down with them.
            if (m_replies >= m_jobs.size())
                m_client->ClearAccessCache();
        },
        Qt::QueuedConnection);
    if (!records.empty())
        emit devicesFound(records);
    if (anyFailed)
        emit someImportFailed();
    else
        emit allImportSucceeded();
    emit importDevicesFinished();
}

void CImportDeviceCtrl::keepOutcomesOnly()
{
    // A site's run holds twenty thousand requests with their replies' values and the
    // credentials they were sent with; what is read after the run is the address and the code.
    for (QVariant& value : m_jobs) {
        const QVariantMap job = value.toMap();
        value = QVariantMap{{QStringLiteral("ip"), CRequestContext(job).ip()},
                            {kStatus, job.value(kStatus)}};
    }
    m_jobByTag.clear();
    m_jobByTag.squeeze();
}

QVariantList CImportDeviceCtrl::failedJobs() const
{
    QVariantList failed;
    for (const QVariant& value : m_jobs) {
        const QVariantMap job = value.toMap();
        const int code = job.value(kStatus).toInt();
        if (imported(code))
            continue;
        QVariantMap entry;
        entry.insert(QStringLiteral("ip"), CRequestContext(job).ip());
        entry.insert(QStringLiteral("code"), code);
        failed.append(entry);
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
