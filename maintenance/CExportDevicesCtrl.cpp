/*
 * Reads identity and network parameters from each row's device through getparam.cgi with a
 * CGetParamCtrl runner, keeps one record per device that answered, and writes all records as one
 * CSV file when the runner finishes. Start clears the records and remembers the folder and file
 * name; RestartFailed asks only rows not at Success and adds to the same records, so the rewritten
 * file holds every answer since the last Start. Each reply writes the row's status under
 * kStatusKey. The finish handler clears the working flag, writes the file, emits succeeded or
 * writeFileFailed, and then allCmdSent.
 */
#include "CExportDevicesCtrl.h"

#include "COwnerOnlyFile.h"

#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CGetParamCtrl.h"
#include "DeviceListCsv.h"
#include "ModelNames.h"
#include "ParamReply.h"

#include <QDir>
#include <QMetaObject>
#include <QSaveFile>
#include <QTextStream>
#include <QtDebug>

const QString CExportDevicesCtrl::kStatusKey = QStringLiteral("exportDevices");
// A device without the script (404) shows the unknown failure: the page never used its own code.
const NetworkErrorCodes CExportDevicesCtrl::kResultCodes =
    NetworkErrorCodes(CCorvaneTableStatus::ExportDevicesPage_UnknownFail)
        .success(CCorvaneTableStatus::ExportDevicesPage_Success)
        .timeout(CCorvaneTableStatus::ExportDevicesPage_Timeout)
        .authFail(CCorvaneTableStatus::ExportDevicesPage_AuthFail);

namespace {

// Parameter names asked from the device, which also serve as record keys; kFirmwareInfo is never
// asked and is filled from the model instead.
const QString kHostName = QStringLiteral("system_hostname");
const QString kServerName = QStringLiteral("system_servername");
const QString kIp = QStringLiteral("network_ipaddress");
const QString kHttpPort = QStringLiteral("network_http_port");
const QString kHttpsPort = QStringLiteral("network_https_port");
const QString kResetIp = QStringLiteral("network_resetip");
const QString kModelName = QStringLiteral("system_info_modelname");
const QString kExtendedModel = QStringLiteral("system_info_extendedmodelname");
const QString kSerial = QStringLiteral("system_info_serialnumber");
const QString kFirmwareVersion = QStringLiteral("system_info_firmwareversion");
const QString kFirmwareInfo = QStringLiteral("firmware_info");

} // namespace

CExportDevicesCtrl::CExportDevicesCtrl(QObject* parent)
    : CSetDevicesCtrl(parent), m_runner(std::make_shared<CGetParamCtrl>())
{
    connect(m_runner.get(), &CGetParamCtrl::changeStatus, this,
            &CExportDevicesCtrl::getParamResultHandler);
    connect(m_runner.get(), &CGetParamCtrl::finished, this,
            &CExportDevicesCtrl::getParamFinishHandler);
}

CExportDevicesCtrl::~CExportDevicesCtrl()
{
    // The runner is shared and can be held elsewhere through Runner(); disconnecting keeps its
    // signals from reaching this controller once it is being destroyed.
    m_runner->disconnect(this);
}

bool CExportDevicesCtrl::Start(const QString& dir, const QString& fileName)
{
    if (m_working || !m_model)
        return false;
    m_records.clear();
    m_dir = dir;
    m_fileName = fileName;
    return Run(false);
}

bool CExportDevicesCtrl::RestartFailed()
{
    if (m_working || !m_model)
        return false;
    return Run(true);
}

bool CExportDevicesCtrl::Run(bool onlyFailed)
{
    QVariantList contexts;
    // On a retry, rows already at Success keep their status and are not asked again; every other
    // row is set to Loading and queued.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (onlyFailed &&
            StatusOf(index, kStatusKey) == CCorvaneTableStatus::ExportDevicesPage_Success)
            continue;
        WriteStatus(index, kStatusKey, CCorvaneTableStatus::ExportDevicesPage_Loading);
        contexts << RowContext(index);
    }
    SetWorking(true);
    // The finish handler is queued rather than called, so Start returns true and the page sets
    // Working before the completion reaches it.
    if (contexts.isEmpty()) {
        // Every device has answered already: the file is written again at once, and the run ends
        // without a request.
        QMetaObject::invokeMethod(this, &CExportDevicesCtrl::getParamFinishHandler,
                                  Qt::QueuedConnection);
        return true;
    }
    // Path and parameter list are set on every run, just before the runner starts.
    m_runner->SetPath(QStringLiteral("/cgi-bin/admin/getparam.cgi"));
    m_runner->SetParameters({kHostName, kServerName, kIp, kHttpPort, kHttpsPort, kResetIp,
                             kModelName, kExtendedModel, kSerial, kFirmwareVersion});
    m_runner->Start(contexts);
    return true;
}

void CExportDevicesCtrl::Abort()
{
    if (m_working)
        m_runner->Abort();
}

void CExportDevicesCtrl::getParamResultHandler(const QVariant& row,
                                               CHttpClient2::ENetworkError error,
                                               const QVariant& response)
{
    // A reply whose row no longer maps to a valid index is dropped without a status or a record.
    const QModelIndex index = IndexOfRow(row);
    if (!index.isValid())
        return;
    if (error == CHttpClient2::eSuccess) {
        QVariantMap record;
        // The reply's "message" bytes are split into name/value pairs; a later pair with the same
        // name overwrites an earlier one.
        for (const auto& pair : parseParamPairs(response.toMap().value("message").toByteArray()))
            record.insert(pair.first, pair.second);
        // Values the device left out fall back to what the model row knows. Example: a reply with
        // a model name but no extended model name uses the model name for both columns.
        if (!record.contains(kIp))
            record.insert(kIp, index.data(CDeviceInfo::ipRole).toString());
        if (!record.contains(kHttpPort))
            record.insert(kHttpPort,
                          QString::number(index.data(CDeviceInfo::httpPortRole).toUInt()));
        if (!record.contains(kHttpsPort))
            record.insert(kHttpsPort,
                          QString::number(index.data(CDeviceInfo::httpsPortRole).toUInt()));
        if (!record.contains(kExtendedModel))
            record.insert(kExtendedModel, record.contains(kModelName)
                                              ? record.value(kModelName)
                                              : index.data(CDeviceInfo::modelRole));
        // When the device reports a server name, it replaces the host name in the record.
        if (record.contains(kServerName))
            record.insert(kHostName, record.value(kServerName));
        record.insert(kFirmwareInfo, index.data(CDeviceInfo::firmwareInfoRole).toString());
        m_records << record;
    }
    // The status is written for every reply, failed or not; only successful replies add a record.
    WriteStatus(index, kStatusKey, codeFor(error, kResultCodes));
}

void CExportDevicesCtrl::getParamFinishHandler()
{
    // A finish arriving while no run is under way does nothing, so the file is written once per
    // run.
    if (!m_working)
        return;
    // Working is cleared before the file is written and the signals are emitted, so their
    // receivers see an idle controller.
    SetWorking(false);
    if (WriteExportFile(m_records))
        emit succeeded();
    else
        emit writeFileFailed();
    emit allCmdSent();
}

QString CExportDevicesCtrl::FilePath() const
{
    // Without a folder the bare file name is used, which resolves against the current directory.
    return m_dir.isEmpty() ? m_fileName : QDir(m_dir).filePath(m_fileName);
}

bool CExportDevicesCtrl::WriteExportFile(const QList<QVariantMap>& records)
{
    // The list goes to a file beside the target and replaces it only once complete, so a disk
    // that fills up half-way leaves the earlier export (a retry writes the same file) intact.
    // The list maps a site's cameras: for its owner's eyes only.
    QSaveFile file(FilePath());
    if (!COwnerOnlyFile::openSaveFile(file, QIODevice::WriteOnly | QIODevice::Text)) {
        qDebug() << "CExportDevicesCtrl::WriteExportFile.open() failed";
        return false;
    }
    // One recorder model among the records drops the Network type column for every line, so the
    // header and all rows keep the same column count.
    bool recorder = false;
    for (const QVariantMap& record : records) {
        if (isRecorderModel(record.value(kModelName).toString())) {
            recorder = true;
            break;
        }
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    QStringList header{QStringLiteral("Brand"), QStringLiteral("Host name"), QStringLiteral("IP"),
                       QStringLiteral("HTTP port"), QStringLiteral("HTTPS port")};
    if (!recorder)
        header << QStringLiteral("Network type");
    header << QStringLiteral("Model name") << QStringLiteral("MAC")
           << QStringLiteral("Firmware version");
    for (const QString& name : qAsConst(header))
        out << csvField(name);
    out << '\n';
    for (const QVariantMap& record : records) {
        const auto value = [&record](const QString& key) { return record.value(key).toString(); };
        out << csvField(brandColumn(value(kFirmwareInfo))) << csvField(value(kHostName))
            << csvField(value(kIp)) << csvField(value(kHttpPort)) << csvField(value(kHttpsPort));
        if (!recorder)
            out << csvField(networkTypeColumn(value(kResetIp)));
        out << csvField(value(kExtendedModel)) << csvField(macColumn(value(kSerial)))
            << csvField(value(kFirmwareVersion)) << '\n';
    }
    out.flush();
    // On a stream or file error the write is cancelled; the commit that follows then discards the
    // temporary file and leaves the earlier target untouched.
    if (out.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    // The commit's result is the outcome, so a failure to replace the target also reports false.
    return file.commit();
}
