/*
 * Drives the device-list export page around a CExportDevicesCtrl. start(url) splits the chosen
 * file URL into folder and file name, remembers both for the retry, the journal and the last-path
 * getters, and starts the controller. Both succeeded and writeFileFailed from the controller end
 * in OnCtrlComplete, which counts every row not at Success as an error, marks the page Finished
 * and emits completed; a write failure also emits writeFileFailed first.
 */
#include "CExportDevicesPageCtrl.h"

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CExportDevicesCtrl.h"

#include <QDateTime>
#include <QDir>

CExportDevicesPageCtrl::CExportDevicesPageCtrl(QObject* parent)
    : CPageCtrl(parent), m_devicesCtrl(new CExportDevicesCtrl(this))
{
    SetupModels();
    AttachDevicesCtrl();
    connect(m_devicesCtrl, &CExportDevicesCtrl::succeeded, this,
            &CExportDevicesPageCtrl::OnCtrlComplete);
    connect(m_devicesCtrl, &CExportDevicesCtrl::writeFileFailed, this,
            &CExportDevicesPageCtrl::OnWriteFileFailed);
}

CExportDevicesPageCtrl::~CExportDevicesPageCtrl()
{
    m_devicesCtrl->disconnect(this);
}

QString CExportDevicesPageCtrl::statusKey() const
{
    return CExportDevicesCtrl::kStatusKey;
}

void CExportDevicesPageCtrl::SetupModels()
{
    CPageCtrl::SetupModels();
    SetFailureCodes({CCorvaneTableStatus::ExportDevicesPage_UnknownFail,
                     CCorvaneTableStatus::ExportDevicesPage_Timeout,
                     CCorvaneTableStatus::ExportDevicesPage_Unsupported,
                     CCorvaneTableStatus::ExportDevicesPage_AuthFail});
}

void CExportDevicesPageCtrl::AttachDevicesCtrl()
{
    m_devicesCtrl->SetModel(StatusLayer());
}

void CExportDevicesPageCtrl::enterPage()
{
    CPageCtrl::enterPage();
    setProgress(0);
    setErrorCount(0);
    setPageStatus(Nothing);
}

void CExportDevicesPageCtrl::leavePage()
{
    CPageCtrl::leavePage();
    if (m_devicesCtrl->IsWorking())
        m_devicesCtrl->Abort();
    setPageStatus(Nothing);
}

void CExportDevicesPageCtrl::start(QUrl url)
{
    // The name is decoded, so an encoded space in the URL becomes a real space in the file name.
    const QString fileName = url.fileName(QUrl::FullyDecoded);
    // Nothing to export is refused like a file name that names nothing.
    if (fileName.isEmpty() || RowCount() == 0 || m_devicesCtrl->IsWorking()) {
        emit startFailed(0);
        return;
    }
    // Removing the file name leaves only the folder, as a local path.
    const QString dir = url.adjusted(QUrl::RemoveFilename).toLocalFile();
    // Folder and name are remembered before the controller is asked, so they are updated even when
    // it refuses the start.
    m_lastDir = dir;
    m_lastFileName = fileName;
    if (!m_devicesCtrl->Start(dir, fileName)) {
        emit startFailed(0);
        return;
    }
    setProgress(0);
    setPageStatus(Working);
}

void CExportDevicesPageCtrl::startOnFailed()
{
    // A retry needs the file name of an earlier start, since the controller writes to the same
    // file again.
    if (m_lastFileName.isEmpty() || !m_devicesCtrl->RestartFailed()) {
        emit startFailed(0);
        return;
    }
    setProgress(0);
    setPageStatus(Working);
}

QUrl CExportDevicesPageCtrl::lastDirPath() const
{
    return QUrl::fromLocalFile(QDir(m_lastDir).absolutePath());
}

QString CExportDevicesPageCtrl::lastFilename() const
{
    return m_lastFileName;
}

QString CExportDevicesPageCtrl::createFilename() const
{
    // The name carries the local date and time to the second.
    return QStringLiteral("Device list_") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) +
           QStringLiteral(".csv");
}

int CExportDevicesPageCtrl::ComputeProgress() const
{
    const int rows = RowCount();
    if (rows == 0)
        return 0;
    // Only Success counts here, unlike the debug page. Example: 10 rows with 8 at Success give 80.
    return StatusCounts().value(CCorvaneTableStatus::ExportDevicesPage_Success) * 100 / rows;
}

void CExportDevicesPageCtrl::OnWriteFileFailed()
{
    emit writeFileFailed();
    // The run is over even though its file is not: the page must not stay at work.
    OnCtrlComplete();
}

void CExportDevicesPageCtrl::OnCtrlComplete()
{
    // While the page is being left the table is not updated, but completed is still emitted.
    if (!IsLeaving()) {
        setErrorCount(CountRows(
            [](int status) { return status != CCorvaneTableStatus::ExportDevicesPage_Success; }));
        setPageStatus(Finished);
        RefreshFailedModel();
    }
    emit completed();
}

QVariantMap CExportDevicesPageCtrl::JournalSettings() const
{
    return {{QStringLiteral("folder"), m_lastDir}, {QStringLiteral("file"), m_lastFileName}};
}
