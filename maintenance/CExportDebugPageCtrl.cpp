/*
 * Drives the debug export page around a CExportDebugCtrl: the controller is bound to the page's
 * status layer, and page actions become its Start, RestartFailed and Abort calls. The root folder
 * is cleared on each entry to the page and can be set from a URL only while no run is under way.
 * When the controller emits allCmdSent, every row that neither succeeded nor was unsupported is
 * counted and logged as an error, writeFileFailed is raised if any row failed to write, and
 * completed is emitted. Progress, the last-folder getters and the journal all read the
 * controller's status counts or run folder.
 */
#include "CExportDebugPageCtrl.h"

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CExportDebugCtrl.h"

#include <QDir>
#include <QtDebug>

CExportDebugPageCtrl::CExportDebugPageCtrl(QObject* parent)
    : CPageCtrl(parent), m_devicesCtrl(new CExportDebugCtrl(this))
{
    SetupModels();
    AttachDevicesCtrl();
    connect(m_devicesCtrl, &CExportDebugCtrl::allCmdSent, this,
            &CExportDebugPageCtrl::OnCtrlComplete);
}

CExportDebugPageCtrl::~CExportDebugPageCtrl()
{
    m_devicesCtrl->disconnect(this);
}

QString CExportDebugPageCtrl::statusKey() const
{
    return CExportDebugCtrl::kStatusKey;
}

void CExportDebugPageCtrl::SetupModels()
{
    CPageCtrl::SetupModels();
    SetFailureCodes({CCorvaneTableStatus::ExportDebugPage_UnknownFail,
                     CCorvaneTableStatus::ExportDebugPage_Timeout,
                     CCorvaneTableStatus::ExportDebugPage_WriteFailed,
                     CCorvaneTableStatus::ExportDebugPage_AuthFail});
}

void CExportDebugPageCtrl::AttachDevicesCtrl()
{
    m_devicesCtrl->SetModel(StatusLayer());
}

void CExportDebugPageCtrl::enterPage()
{
    CPageCtrl::enterPage();
    setProgress(0);
    setErrorCount(0);
    setPageStatus(Nothing);
    // Each visit starts without a root folder, so a folder chosen on an earlier visit is not
    // carried over.
    m_devicesCtrl->SetExportRootDir(QString());
}

void CExportDebugPageCtrl::leavePage()
{
    CPageCtrl::leavePage();
    // Only a running controller is aborted; leaving an idle page just resets its status.
    if (m_devicesCtrl->IsWorking())
        m_devicesCtrl->Abort();
    setPageStatus(Nothing);
}

bool CExportDebugPageCtrl::setExportRootDirToUrl(QUrl url)
{
    if (m_devicesCtrl->IsWorking())
        return false;
    m_devicesCtrl->SetExportRootDir(url.toLocalFile());
    return true;
}

QUrl CExportDebugPageCtrl::getLastExportDirUrl() const
{
    // Before the first Start the run folder is empty, and a QDir built on an empty path refers to
    // the current directory.
    return QUrl::fromLocalFile(QDir(m_devicesCtrl->RunFolder()).absolutePath());
}

QString CExportDebugPageCtrl::getLastExportDir() const
{
    // Only the run folder's own name is returned, not the root folder it sits in.
    return QDir(m_devicesCtrl->RunFolder()).dirName();
}

void CExportDebugPageCtrl::OnStart()
{
    // Nothing to export is refused as the other pages refuse a start they cannot make.
    if (RowCount() == 0 || m_devicesCtrl->IsWorking() || !m_devicesCtrl->Start()) {
        emit startFailed(0);
        return;
    }
    setProgress(0);
    setPageStatus(Working);
}

void CExportDebugPageCtrl::startOnFailed()
{
    // A retry is refused while a run is under way or when the controller refuses it; a refusal
    // leaves progress and page status untouched.
    if (m_devicesCtrl->IsWorking() || !m_devicesCtrl->RestartFailed()) {
        emit startFailed(0);
        return;
    }
    setProgress(0);
    setPageStatus(Working);
}

int CExportDebugPageCtrl::ComputeProgress() const
{
    const int rows = RowCount();
    if (rows == 0)
        return 0;
    const QMap<int, int>& counts = StatusCounts();
    // Unsupported rows count as settled, the same as successes. Example: 10 rows, 6 Success and 2
    // Unsupported give 8 * 100 / 10 = 80.
    const int settled = counts.value(CCorvaneTableStatus::ExportDebugPage_Success) +
                        counts.value(CCorvaneTableStatus::ExportDebugPage_Unsupported);
    return settled * 100 / rows;
}

void CExportDebugPageCtrl::OnCtrlComplete()
{
    // While the page is being left the table is not updated, but completed is still emitted.
    if (!IsLeaving()) {
        const auto isError = [](int status) {
            return status != CCorvaneTableStatus::ExportDebugPage_Success &&
                   status != CCorvaneTableStatus::ExportDebugPage_Unsupported;
        };
        setErrorCount(CountRows(isError));
        bool writeFailed = false;
        for (int row = 0; row < RowCount(); ++row) {
            const int status = StatusAt(row);
            if (isError(status))
                qDebug() << "ERROR:"
                         << StatusLayer()->index(row, 0).data(CDeviceInfo::ipRole).toString()
                         << status;
            // Any single row with WriteFailed is enough; the signal is emitted once, after the
            // page is marked Finished.
            writeFailed = writeFailed || status == CCorvaneTableStatus::ExportDebugPage_WriteFailed;
        }
        setPageStatus(Finished);
        if (writeFailed)
            emit writeFileFailed();
        RefreshFailedModel();
    }
    emit completed();
}

QVariantMap CExportDebugPageCtrl::JournalSettings() const
{
    // The journal records the run folder of the last Start.
    return {{QStringLiteral("folder"), m_devicesCtrl->RunFolder()}};
}
