/*
 * Drives the factory-restore page. It owns a CRestoreDevicesCtrl bound to the page's status layer
 * and starts it on request. It turns the row statuses into a progress percentage and an error
 * count, and it records the exclusion mask in the journal.
 */
#include "CRestorePageCtrl.h"

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CRestoreDevicesCtrl.h"

CRestorePageCtrl::CRestorePageCtrl(QObject* parent)
    : CPageCtrl(parent), m_devicesCtrl(new CRestoreDevicesCtrl(this))
{
    // The status layer must exist before AttachDevicesCtrl hands it to the devices controller.
    SetupModels();
    AttachDevicesCtrl();
    connect(m_devicesCtrl, &CRestoreDevicesCtrl::allCmdSent, this,
            &CRestorePageCtrl::OnCtrlComplete);
}

CRestorePageCtrl::~CRestorePageCtrl()
{
    m_devicesCtrl->disconnect(this);
}

QString CRestorePageCtrl::statusKey() const
{
    return CRestoreDevicesCtrl::kStatusKey;
}

void CRestorePageCtrl::setExcludeGroup(int iExclude)
{
    m_devicesCtrl->SetExcludeGroup(iExclude);
}

void CRestorePageCtrl::SetupModels()
{
    CPageCtrl::SetupModels();
    SetFailureCodes(
        {CCorvaneTableStatus::RestorePage_UnknownFail, CCorvaneTableStatus::RestorePage_Timeout,
         CCorvaneTableStatus::RestorePage_Unsupported, CCorvaneTableStatus::RestorePage_AuthFail});
}

void CRestorePageCtrl::AttachDevicesCtrl()
{
    m_devicesCtrl->SetModel(StatusLayer());
}

void CRestorePageCtrl::enterPage()
{
    CPageCtrl::enterPage();
    setProgress(0);
    setErrorCount(0);
    setPageStatus(Nothing);
}

void CRestorePageCtrl::leavePage()
{
    CPageCtrl::leavePage();
    // Leaving the page during a run aborts it.
    if (m_devicesCtrl->IsWorking())
        m_devicesCtrl->Abort();
    setPageStatus(Nothing);
}

void CRestorePageCtrl::startOnFailed()
{
    // A retry just starts again; because the devices controller skips rows that already succeeded,
    // only the others are resent.
    start();
}

void CRestorePageCtrl::OnStart()
{
    // A refused start is reported through startFailed: a run already active, an empty body from a
    // bad mask, or no row left to send.
    if (m_devicesCtrl->IsWorking() || !m_devicesCtrl->Start()) {
        emit startFailed(0);
        return;
    }
    setProgress(0);
    setPageStatus(Working);
}

int CRestorePageCtrl::ComputeProgress() const
{
    const int rows = RowCount();
    if (rows == 0)
        return 0;
    // This is an integer percentage of succeeded rows: 3 of 8 rows gives 300 / 8 = 37.
    return CountRows(
               [](int status) { return status == CCorvaneTableStatus::RestorePage_Success; }) *
           100 / rows;
}

void CRestorePageCtrl::OnCtrlComplete()
{
    // While the page is being left its figures are not updated, but completed is still emitted.
    if (!IsLeaving()) {
        // Every row that has not succeeded counts as an error, including rows still marked
        // loading.
        setErrorCount(CountRows(
            [](int status) { return status != CCorvaneTableStatus::RestorePage_Success; }));
        setPageStatus(Finished);
        RefreshFailedModel();
    }
    emit completed();
}

QVariantMap CRestorePageCtrl::JournalSettings() const
{
    // The settings the devices were told to keep (network, language, ...), as a bit mask.
    return {{QStringLiteral("keepMask"), m_devicesCtrl->ExcludeGroup()}};
}
