/*
 * Drives the CGI page: it stores the typed command and the save-to-file choice, and starts the
 * devices controller on the page's status layer. When the controller finishes, its outcome becomes
 * the page's state, progress and error count.
 */
#include "CCgiGetPageCtrl.h"

#include "CAppendedDataModel.h"
#include "CCgiGetDevicesCtrl.h"
#include "CCorvaneTableStatus.h"

CCgiGetPageCtrl::CCgiGetPageCtrl(QObject* parent)
    : CPageCtrl(parent), m_devicesCtrl(new CCgiGetDevicesCtrl(this))
{
    SetupModels();
    AttachDevicesCtrl();
    connect(m_devicesCtrl, &CCgiGetDevicesCtrl::allCmdSent, this, &CCgiGetPageCtrl::OnCtrlComplete);
}

CCgiGetPageCtrl::~CCgiGetPageCtrl()
{
    m_devicesCtrl->disconnect(this);
}

QString CCgiGetPageCtrl::statusKey() const
{
    return CCgiGetDevicesCtrl::kStatusKey;
}

void CCgiGetPageCtrl::setCgiCmd(const QString& strCgiCmd)
{
    m_command = strCgiCmd;
}

void CCgiGetPageCtrl::setToFile(bool bToFile)
{
    m_toFile = bToFile;
}

void CCgiGetPageCtrl::SetupModels()
{
    CPageCtrl::SetupModels();
    SetFailureCodes(
        {CCorvaneTableStatus::CgiGetPage_UnknownFail, CCorvaneTableStatus::CgiGetPage_Unsupported,
         CCorvaneTableStatus::CgiGetPage_AuthFail, CCorvaneTableStatus::CgiGetPage_Timeout});
}

void CCgiGetPageCtrl::AttachDevicesCtrl()
{
    m_devicesCtrl->SetModel(StatusLayer());
}

void CCgiGetPageCtrl::enterPage()
{
    CPageCtrl::enterPage();
    setProgress(0);
    setErrorCount(0);
    setPageStatus(Nothing);
}

void CCgiGetPageCtrl::leavePage()
{
    CPageCtrl::leavePage();
    if (m_devicesCtrl->IsWorking())
        m_devicesCtrl->Abort();
    setPageStatus(Nothing);
}

// Start() itself skips rows that already succeeded, so a plain start serves as the retry.
void CCgiGetPageCtrl::startOnFailed()
{
    start();
}

void CCgiGetPageCtrl::OnStart()
{
    if (m_devicesCtrl->IsWorking() || !m_devicesCtrl->Start(m_command, m_toFile)) {
        // A busy controller and a refused start, including one with no row left to send to, are
        // both reported with code 0.
        emit startFailed(0);
        return;
    }
    setProgress(0);
    setPageStatus(Working);
}

int CCgiGetPageCtrl::ComputeProgress() const
{
    const int rows = RowCount();
    if (rows == 0)
        return 0;
    // The percentage of rows that succeeded, rounded down: 2 of 3 rows gives 66.
    return CountRows([](int status) { return status == CCorvaneTableStatus::CgiGetPage_Success; }) *
           100 / rows;
}

void CCgiGetPageCtrl::OnCtrlComplete()
{
    // While the page is being left its state is not updated, yet completed is still emitted.
    if (!IsLeaving()) {
        setErrorCount(CountRows(
            [](int status) { return status != CCorvaneTableStatus::CgiGetPage_Success; }));
        setPageStatus(Finished);
        RefreshFailedModel();
    }
    emit completed();
}

QVariantMap CCgiGetPageCtrl::JournalSettings() const
{
    return {{QStringLiteral("command"), m_command}, {QStringLiteral("toFile"), m_toFile}};
}
