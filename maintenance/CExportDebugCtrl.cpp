#include "CExportDebugCtrl.h"

#include "COwnerOnlyFile.h"

#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CExportFileCtrl.h"
#include "CRequestContext.h"
#include "ExportNames.h"
#include "ModelNames.h"

#include <QDateTime>
#include <QDir>
#include <QMetaObject>
#include <QSaveFile>

const QString CExportDebugCtrl::kStatusKey = QStringLiteral("exportDebug");
const QString CExportDebugCtrl::kRunFolderPrefix = QStringLiteral("Debug_report");
// A 404 is a device without that script: it has given all it has.
const NetworkErrorCodes CExportDebugCtrl::kResultCodes =
    NetworkErrorCodes(CCorvaneTableStatus::ExportDebugPage_UnknownFail)
        .success(CCorvaneTableStatus::ExportDebugPage_Success)
        .timeout(CCorvaneTableStatus::ExportDebugPage_Timeout)
        .authFail(CCorvaneTableStatus::ExportDebugPage_AuthFail)
        .unsupported(CCorvaneTableStatus::ExportDebugPage_Unsupported);

namespace {

QVariant command(const QString& path, const QString& parameter)
{
    CRequestContext command;
    command.setGetPath(path);
    command.setParameters({parameter});
    return command;
}

} // namespace

CExportDebugCtrl::CExportDebugCtrl(QObject* parent)
    : CSetDevicesCtrl(parent), m_runner(std::make_shared<CExportFileCtrl>())
{
    connect(m_runner.get(), &CExportFileCtrl::saveFile, this, &CExportDebugCtrl::saveFileHandler);
    connect(m_runner.get(), &CExportFileCtrl::changeStatus, this,
            &CExportDebugCtrl::exportFileResultHandler);
    connect(m_runner.get(), &CExportFileCtrl::finished, this,
            &CExportDebugCtrl::exportFileFinishHandler);
}

CExportDebugCtrl::~CExportDebugCtrl()
{
    m_runner->disconnect(this);
}

bool CExportDebugCtrl::Start()
{
    if (m_working || !m_model)
        return false;
    const QString name = kRunFolderPrefix + QLatin1Char('_') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmm"));
    // Paths stay absolute: the program's working directory is nobody's business here.
    const QDir root(QDir(m_rootDir).absolutePath());
    // Backups hold the devices' accounts: the run folder and all below it are the owner's only.
    if (COwnerOnlyFile::makeFolder(root.absoluteFilePath(name)))
        m_runFolder = QDir::cleanPath(root.absoluteFilePath(name));
    else
        m_runFolder = root.absolutePath();
    return Run(false);
}

bool CExportDebugCtrl::RestartFailed()
{
    if (m_working || !m_model)
        return false;
    if (m_runFolder.isEmpty())
        m_runFolder = QDir(m_rootDir).absolutePath();
    return Run(true);
}

bool CExportDebugCtrl::Run(bool onlyFailed)
{
    m_devices.clear();
    bool recorder = false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        // A device whose last reply was a 404 has given all it has: it is settled, not failed.
        const int status = StatusOf(index, kStatusKey);
        if (onlyFailed && (status == CCorvaneTableStatus::ExportDebugPage_Success ||
                           status == CCorvaneTableStatus::ExportDebugPage_Unsupported))
            continue;
        WriteStatus(index, kStatusKey, CCorvaneTableStatus::ExportDebugPage_Loading);
        const QString firmwareInfo = index.data(CDeviceInfo::firmwareInfoRole).toString();
        QVariantMap map = RowContext(index);
        map.insert(QStringLiteral("model"), index.data(CDeviceInfo::modelRole).toString());
        map.insert(QStringLiteral("firmwareinfo"), firmwareInfo);
        CRequestContext context(map);
        const QString key =
            QStringLiteral("%1_%2").arg(context.ip(), QString::number(context.httpPort()));
        context.setRow(QVariantMap{{QStringLiteral("modelIndex"), context.row()},
                                   {QStringLiteral("export_key"), key}});
        recorder = recorder || isRecorderModel(firmwareInfo);
        m_devices << context;
    }
    const QVariant backup =
        command(QStringLiteral("/cgi-bin/admin/export_backup.cgi"), QStringLiteral("backup"));
    if (recorder)
        m_commands = {backup};
    else
        m_commands = {
            backup,
            command(QStringLiteral("/cgi-bin/admin/export_report.cgi"),
                    QStringLiteral("serverreport")),
            command(QStringLiteral("/VCA/cgi-bin/export_file.cgi"), QStringLiteral("backup")),
            command(QStringLiteral("/VCA/cgi-bin/export_log.cgi"), QStringLiteral("backup"))};
    SetWorking(true);
    if (m_devices.isEmpty()) {
        // Every device has succeeded already: the run is over without a request.
        QMetaObject::invokeMethod(this, &CExportDebugCtrl::exportFileFinishHandler,
                                  Qt::QueuedConnection);
        return true;
    }
    // Only a bounded number of downloads is ever held at once; the next device starts as soon
    // as one is done, so a silent device holds one place for its time-out and nobody else.
    m_runner->StartWindow(m_devices, m_commands, m_devicesInFlight);
    return true;
}

void CExportDebugCtrl::Abort()
{
    if (!m_working)
        return;
    m_runner->Abort();
    // Devices the window had not reached yet were never asked.
    for (const QVariant& device : qAsConst(m_devices)) {
        const QModelIndex index = RowOf(CRequestContext(device).row());
        if (StatusOf(index, kStatusKey) == CCorvaneTableStatus::ExportDebugPage_Loading)
            WriteStatus(index, kStatusKey, CCorvaneTableStatus::ExportDebugPage_Timeout);
    }
    if (m_working) {
        SetWorking(false);
        emit allCmdSent();
    }
}

QModelIndex CExportDebugCtrl::RowOf(const QVariant& row)
{
    return IndexOfRow(row.toMap().value(QStringLiteral("modelIndex")));
}

QString CExportDebugCtrl::DeviceFolder(const QModelIndex& index) const
{
    QString mac = index.data(CDeviceInfo::macRole).toString();
    QString model = index.data(CDeviceInfo::modelRole).toString();
    if (mac.isEmpty())
        mac = QStringLiteral("unknownMAC");
    if (model.isEmpty())
        model = QStringLiteral("unknownModel");
    return exportPath(m_runFolder, safeFolderName(mac + QLatin1Char('_') + model));
}

bool CExportDebugCtrl::SaveFile(const QModelIndex& index, const QVariantMap& response)
{
    const QString name =
        dispositionFileName(response.value(QStringLiteral("content_disposition")).toString());
    if (name.isEmpty())
        return false;
    const QString folder = DeviceFolder(index);
    if (!COwnerOnlyFile::makeFolder(folder))
        return false;
    // A second run in the same minute writes into the same folder: a download that cannot be
    // stored completely must not destroy the one the earlier run stored.
    QSaveFile file(exportPath(folder, name));
    if (!COwnerOnlyFile::openSaveFile(file, QIODevice::WriteOnly))
        return false;
    const QByteArray body = response.value(QStringLiteral("message")).toByteArray();
    // The buffer's last part goes out at the flush; commit() alone would not notice it failing.
    if (file.write(body) != body.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

void CExportDebugCtrl::saveFileHandler(const QVariant& row, CHttpClient2::ENetworkError error,
                                       const QVariant& response)
{
    const QModelIndex index = RowOf(row);
    if (!index.isValid())
        return;
    const int code = codeFor(error, kResultCodes);
    if (code == CCorvaneTableStatus::ExportDebugPage_Success) {
        if (!SaveFile(index, response.toMap()))
            WriteStatus(index, kStatusKey, CCorvaneTableStatus::ExportDebugPage_WriteFailed);
    } else if (code != CCorvaneTableStatus::ExportDebugPage_Unsupported) {
        WriteStatus(index, kStatusKey, code);
    }
}

void CExportDebugCtrl::exportFileResultHandler(const QVariant& row,
                                               CHttpClient2::ENetworkError error,
                                               const QVariant& response)
{
    Q_UNUSED(response)
    const QModelIndex index = RowOf(row);
    if (StatusOf(index, kStatusKey) == CCorvaneTableStatus::ExportDebugPage_Loading)
        WriteStatus(index, kStatusKey, codeFor(error, kResultCodes));
}

void CExportDebugCtrl::exportFileFinishHandler()
{
    if (!m_working)
        return;
    SetWorking(false);
    emit allCmdSent();
}
