/*
 * Runs the IP-assignment page. enterPage copies the main list's selected devices into m_pageList,
 * which is wrapped by layers adding a selected flag, a status and a new address, and then by the
 * filter model that the three assignment controllers work on. Each assign method refuses while any
 * controller is busy, checks its input, notes the run in StartCtrl and starts one controller. That
 * controller writes row statuses, which NoteStatusChange collects, and its completion records the
 * run in the journal and recounts. leavePage aborts any run and writes confirmed new addresses
 * back to the matching main-list rows.
 */
#include "CAssignIpPageCtrl.h"

#include "CAppendedDataModel.h"
#include "CAssignIpDhcpCtrl.h"
#include "CAssignIpFixedCtrl.h"
#include "CAssignIpPageFilterModel.h"
#include "CAssignIpRangeCtrl.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSortFilterModel.h"
#include "CModelCtrl.h"
#include "CRunJournal.h"

#include <QPersistentModelIndex>
#include <algorithm>

namespace {

// The device roles the page copies from the main list, in the order they are written.
const QList<int> kCopiedRoles{CDeviceInfo::modelRole,     CDeviceInfo::ipRole,
                              CDeviceInfo::macRole,       CDeviceInfo::firmwareInfoRole,
                              CDeviceInfo::firmwareRole,  CDeviceInfo::usernameRole,
                              CDeviceInfo::passwordRole,  CDeviceInfo::httpPortRole,
                              CDeviceInfo::httpsPortRole, CDeviceInfo::aliasIpRole};

// Only a row at Success that also has a found address counts; Success with an empty address does
// not.
bool isConfirmed(const QModelIndex& index)
{
    return CAssignIpCtrl::StatusOf(index) == CAssignIpCtrl::Success &&
           !index.data(CDeviceInfo::newIpRole).toString().isEmpty();
}

// What the journal keeps of a fixed or range assignment, besides its addresses.
QVariantMap journalSettings(const QString& method, const QString& subnet, const QString& router,
                            const QString& dns1, const QString& dns2, bool verifyByRange,
                            int verifySeconds)
{
    return {{QStringLiteral("method"), method},
            {QStringLiteral("subnetMask"), subnet},
            {QStringLiteral("router"), router},
            {QStringLiteral("dns1"), dns1},
            {QStringLiteral("dns2"), dns2},
            {QStringLiteral("verifyByRange"), verifyByRange},
            {QStringLiteral("verifySeconds"), verifySeconds}};
}

} // namespace

CAssignIpPageCtrl::CAssignIpPageCtrl(QObject* parent)
    : QObject(parent), m_dhcpCtrl(new CAssignIpDhcpCtrl(this)),
      m_fixedCtrl(new CAssignIpFixedCtrl(this)), m_rangeCtrl(new CAssignIpRangeCtrl(this)),
      m_pageList(new CDeviceListModel(this))
{
    m_selectedLayer = new CAppendedDataModel("selectedRole", CDeviceInfo::selectedRole, 0, this);
    m_selectedLayer->setSourceModel(m_pageList);
    // A row's status starts as Nothing and its new address as empty until a run writes them.
    m_statusLayer = new CAppendedDataModel("statusRole", CDeviceInfo::statusRole,
                                           int(CAssignIpCtrl::Nothing), this);
    m_statusLayer->setSourceModel(m_selectedLayer);
    m_newIpLayer = new CAppendedDataModel("newIpRole", CDeviceInfo::newIpRole, QString(), this);
    m_newIpLayer->setSourceModel(m_statusLayer);
    m_filterModel = new CAssignIpPageFilterModel(this);
    m_filterModel->setSourceModel(m_newIpLayer);
    m_filterModelCtrl = new CModelCtrl(m_filterModel, this);
    // All three controllers work on the filtered view, so they take rows in view order.
    for (CAssignIpCtrl* ctrl : Ctrls()) {
        ctrl->SetModel(m_filterModel);
        connect(ctrl, &CAssignIpCtrl::allVerified, this, &CAssignIpPageCtrl::OnCtrlCompleted);
    }
    // Status writes are watched on the status layer, and NoteStatusChange stores that layer's row
    // numbers.
    connect(m_statusLayer, &QAbstractItemModel::dataChanged, this,
            &CAssignIpPageCtrl::NoteStatusChange);
}

CAssignIpPageCtrl::~CAssignIpPageCtrl()
{
    // Disconnected so no completion signal reaches this object while its child controllers are
    // torn down.
    for (CAssignIpCtrl* ctrl : Ctrls())
        ctrl->disconnect(this);
}

QList<CAssignIpCtrl*> CAssignIpPageCtrl::Ctrls() const
{
    return {m_dhcpCtrl, m_fixedCtrl, m_rangeCtrl};
}

bool CAssignIpPageCtrl::AnyWorking() const
{
    for (CAssignIpCtrl* ctrl : Ctrls()) {
        // A verification thread may still run after an abort has cleared IsWorking, and it still
        // counts as busy.
        if (ctrl->IsWorking() || ctrl->IsVerifying())
            return true;
    }
    return false;
}

bool CAssignIpPageCtrl::SetMainModelCtrl(QObject* ctrl)
{
    // Anything other than a CModelCtrl is refused, and the previous one is kept.
    auto* modelCtrl = qobject_cast<CModelCtrl*>(ctrl);
    if (!modelCtrl)
        return false;
    m_mainModelCtrl = modelCtrl;
    return true;
}

QAbstractItemModel* CAssignIpPageCtrl::DevicesModel() const
{
    return m_filterModel;
}

QObject* CAssignIpPageCtrl::DevicesModelCtrl() const
{
    return m_filterModelCtrl;
}

void CAssignIpPageCtrl::enterPage()
{
    if (!m_mainModelCtrl) {
        emit enterPageFailed(CtrlNotAvailable);
        return;
    }
    // Each visit starts in all-rows mode.
    m_onlyFailed = false;
    if (!m_mainModelCtrl->copySelectedTo(m_pageList, kCopiedRoles)) {
        emit enterPageFailed(CtrlNotAvailable);
        return;
    }
    UpdateCounts();
    setWorking(false);
}

void CAssignIpPageCtrl::abortWorkingCtrl()
{
    // Controllers that are not working ignore Abort.
    for (CAssignIpCtrl* ctrl : Ctrls())
        ctrl->Abort();
    // The abort has marked the rows still waiting; the record shows them as they ended.
    RecordRun(true);
    setWorking(false);
}

void CAssignIpPageCtrl::leavePage()
{
    abortWorkingCtrl();
    if (!m_mainModelCtrl || !m_mainModelCtrl->model())
        return;
    CDeviceSortFilterModel* mainView = m_mainModelCtrl->model();
    QList<QPersistentModelIndex> targets;
    for (int row : m_mainModelCtrl->selectedRows())
        targets << QPersistentModelIndex(mainView->index(row, 0));
    // Rows are paired by position: the i-th selected main-list row goes with the i-th page row,
    // and only the shorter of the two counts is walked.
    const int pairs = qMin(targets.size(), m_newIpLayer->rowCount());
    for (int i = 0; i < pairs; ++i) {
        // Only an address the device was found at again is its address now; an allotted address
        // that was refused or never confirmed would point the main list at nothing.
        const QModelIndex pageRow = m_newIpLayer->index(i, 0);
        const QString address = isConfirmed(pageRow)
                                    ? pageRow.data(CDeviceInfo::newIpRole).toString()
                                    : pageRow.data(CDeviceInfo::ipRole).toString();
        // Only rows whose address actually differs are written, and a main-list row that has
        // become invalid is skipped.
        if (targets.at(i).isValid() &&
            targets.at(i).data(CDeviceInfo::ipRole).toString() != address)
            mainView->setData(targets.at(i), address, CDeviceInfo::ipRole);
    }
}

void CAssignIpPageCtrl::applyOnlyToFailed(bool b)
{
    // Takes effect at the next assign call, which both hands it to the controller and decides
    // whether allotments are committed first.
    m_onlyFailed = b;
}

void CAssignIpPageCtrl::CommitNewAddresses()
{
    for (int row = 0; row < m_newIpLayer->rowCount(); ++row) {
        const QModelIndex index = m_newIpLayer->index(row, 0);
        const QString newIp = index.data(CDeviceInfo::newIpRole).toString();
        if (newIp.isEmpty())
            continue;
        if (isConfirmed(index))
            m_newIpLayer->setData(index, newIp, CDeviceInfo::ipRole);
        // An unconfirmed allotment is dropped with the run it belonged to.
        m_newIpLayer->setData(index, QString(), CDeviceInfo::newIpRole);
    }
}

void CAssignIpPageCtrl::assignDhcp()
{
    if (AnyWorking()) {
        emit startFailed(CtrlNotAvailable);
        return;
    }
    // In only-failed mode the earlier allotments stay, so rows that already succeeded keep showing
    // where they went while they sit this run out.
    if (!m_onlyFailed)
        CommitNewAddresses();
    m_dhcpCtrl->SetOnlyFailed(m_onlyFailed);
    StartCtrl(m_dhcpCtrl, {{QStringLiteral("method"), QStringLiteral("dhcp")}});
}

void CAssignIpPageCtrl::assignFixedIp(QString strIp, QString strSubnet, QString strRouter,
                                      QString strDns1, QString strDns2, bool isRangedDRM,
                                      int rangedDRMTime)
{
    if (AnyWorking()) {
        emit startFailed(CtrlNotAvailable);
        return;
    }
    if (!m_onlyFailed)
        CommitNewAddresses();
    m_fixedCtrl->SetOnlyFailed(m_onlyFailed);
    // Rejected input starts nothing, and startFailed tells the caller which check failed.
    if (!m_fixedCtrl->SetParameters(strIp, strSubnet, strRouter, strDns1, strDns2, isRangedDRM,
                                    rangedDRMTime)) {
        emit startFailed(FixedIpInvalid);
        return;
    }
    QVariantMap settings = journalSettings(QStringLiteral("fixed"), strSubnet, strRouter, strDns1,
                                           strDns2, isRangedDRM, rangedDRMTime);
    settings.insert(QStringLiteral("address"), strIp);
    StartCtrl(m_fixedCtrl, settings);
}

void CAssignIpPageCtrl::assignIpRange(QString strIpStart, QString strIpEnd, QString strSubnet,
                                      QString strRouter, QString strDns1, QString strDns2,
                                      bool isRangedDRM, int rangedDRMTime)
{
    if (AnyWorking()) {
        emit startFailed(CtrlNotAvailable);
        return;
    }
    if (!m_onlyFailed)
        CommitNewAddresses();
    m_rangeCtrl->SetOnlyFailed(m_onlyFailed);
    // Each refusal reason maps to its own page error; any other result becomes UnknownFail.
    switch (m_rangeCtrl->CheckInput(strIpStart, strIpEnd, strSubnet, strRouter, strDns1, strDns2,
                                    isRangedDRM, rangedDRMTime)) {
    case CAssignIpRangeCtrl::Ok:
        break;
    case CAssignIpRangeCtrl::WrongInputParam:
        emit startFailed(RangeIpFormatInvalid);
        return;
    case CAssignIpRangeCtrl::WrongIpRange:
        emit startFailed(RangeIpRangeInvalid);
        return;
    case CAssignIpRangeCtrl::NotEnoughIp:
        emit startFailed(RangeIpRangeNotEnough);
        return;
    default:
        emit startFailed(UnknownFail);
        return;
    }
    QVariantMap settings = journalSettings(QStringLiteral("range"), strSubnet, strRouter, strDns1,
                                           strDns2, isRangedDRM, rangedDRMTime);
    settings.insert(QStringLiteral("first"), strIpStart);
    settings.insert(QStringLiteral("last"), strIpEnd);
    StartCtrl(m_rangeCtrl, settings);
}

void CAssignIpPageCtrl::StartCtrl(CAssignIpCtrl* ctrl, const QVariantMap& settings)
{
    // Noted before the start, which already marks the rows it sends to.
    m_runStarted = QDateTime::currentDateTimeUtc();
    // onlyFailed is kept with the settings so the journal records which mode the run used.
    m_runSettings = settings;
    m_runSettings.insert(QStringLiteral("onlyFailed"), m_onlyFailed);
    m_runRows.clear();
    m_addressesBefore.clear();
    // Each row's address before the run, keyed by the status layer's row number, for the journal.
    for (int row = 0; row < m_statusLayer->rowCount(); ++row)
        m_addressesBefore.insert(row,
                                 m_statusLayer->index(row, 0).data(CDeviceInfo::ipRole).toString());
    // A refused start clears m_runStarted, so RecordRun has nothing to record.
    if (!ctrl->Start()) {
        m_runStarted = QDateTime();
        emit startFailed(CtrlNotAvailable);
        return;
    }
    setWorking(true);
}

void CAssignIpPageCtrl::OnCtrlCompleted()
{
    // Recording and recounting come before the completed signal, so listeners see both up to date.
    RecordRun(false);
    UpdateCounts();
    setWorking(false);
    emit completed();
}

void CAssignIpPageCtrl::NoteStatusChange(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                         const QVector<int>& roles)
{
    if (!m_runStarted.isValid() || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // An empty role list means every role may have changed.
    if (!roles.isEmpty() && !roles.contains(CDeviceInfo::statusRole))
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        // A row joins the run once its status leaves Nothing. The set keeps each row once, so
        // Loading, then Verifying, then Success adds it a single time.
        if (CAssignIpCtrl::StatusOf(m_statusLayer->index(row, 0)) != CAssignIpCtrl::Nothing)
            m_runRows.insert(row);
    }
}

void CAssignIpPageCtrl::RecordRun(bool aborted)
{
    if (!m_runStarted.isValid())
        return;
    const QDateTime started = m_runStarted;
    // Cleared before the journal check, so each run is recorded at most once, whether it completed
    // or was aborted.
    m_runStarted = QDateTime();
    if (!m_journal)
        return;
    CJournalRun run;
    run.operation = QStringLiteral("assignIp");
    run.started = started;
    run.ended = QDateTime::currentDateTimeUtc();
    run.aborted = aborted;
    QStringList passwords;
    QList<int> rows = m_runRows.values();
    // Sorted so the journal lists devices in row order rather than in the set's order.
    std::sort(rows.begin(), rows.end());
    for (int row : qAsConst(rows)) {
        // A stored row number beyond the current rows is skipped.
        if (row >= m_newIpLayer->rowCount())
            continue;
        const QModelIndex index = m_newIpLayer->index(row, 0);
        const QString password = index.data(CDeviceInfo::passwordRole).toString();
        // Each distinct non-empty device password is collected once and passed with the settings
        // to withoutSecrets.
        if (!password.isEmpty() && !passwords.contains(password))
            passwords.push_back(password);
        CJournalDevice device;
        device.mac = index.data(CDeviceInfo::macRole).toString();
        device.model = index.data(CDeviceInfo::modelRole).toString();
        device.addressBefore = m_addressesBefore.value(row);
        // Only a confirmed address is where the device is now.
        device.addressAfter = isConfirmed(index) ? index.data(CDeviceInfo::newIpRole).toString()
                                                 : index.data(CDeviceInfo::ipRole).toString();
        // The row's status at recording time, with its text.
        device.statusCode = CAssignIpCtrl::StatusOf(index);
        device.statusText = CJournalDevice::statusTextOf(device.statusCode);
        run.devices.push_back(device);
    }
    run.settings = CRunJournal::withoutSecrets(m_runSettings, passwords);
    m_journal->record(run);
}

void CAssignIpPageCtrl::UpdateCounts()
{
    int failed = 0;
    int skipped = 0;
    const int rows = m_newIpLayer->rowCount();
    for (int row = 0; row < rows; ++row) {
        const int status = CAssignIpCtrl::StatusOf(m_newIpLayer->index(row, 0));
        if (status == CAssignIpCtrl::Skipped)
            ++skipped;
        // Anything other than Success, Skipped, Nothing and Loading counts as failed, including
        // Verifying. Statuses Success, Timeout and Skipped give one failed and one skipped.
        if (status != CAssignIpCtrl::Success && status != CAssignIpCtrl::Skipped &&
            status != CAssignIpCtrl::Nothing && status != CAssignIpCtrl::Loading)
            ++failed;
    }
    // Each count's signal fires only when its value changed.
    if (m_numDevices != rows) {
        m_numDevices = rows;
        emit numDevicesChanged();
    }
    if (m_numFailed != failed) {
        m_numFailed = failed;
        emit numFailedChanged();
    }
    if (m_numSkipped != skipped) {
        m_numSkipped = skipped;
        emit numSkippedChanged();
    }
}

void CAssignIpPageCtrl::setWorking(bool working)
{
    // No signal when the value is unchanged.
    if (m_working == working)
        return;
    m_working = working;
    emit workingChanged();
}
