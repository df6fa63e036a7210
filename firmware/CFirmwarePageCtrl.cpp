/*
 * Drives the firmware page. On entering, it sorts the page's devices by model and firmware and
 * cuts them into one group per model in the page model. QML picks a firmware file per group and
 * queues groups. A CGroupQueue runs the queued groups through hooks back into this class (busy
 * check, start, error count, progress, copy-back), and allVerified from the upgrade ctrl advances
 * it through headEnded. The group view sits on the status layer and feeds the devices table with
 * all devices or with one group's source rows.
 */
#include "CFirmwarePageCtrl.h"

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CFirmwareDevicesProxyModel.h"
#include "CFirmwarePageInfo.h"
#include "CFirmwarePageModel.h"
#include "CGroupQueue.h"
#include "CModelCtrl.h"
#include "CStatusMapFilterModel.h"
#include "CUpgradeFirmwareCtrl.h"
#include "ModelNames.h"

#include <QSortFilterProxyModel>
#include <QtDebug>

CFirmwarePageCtrl::CFirmwarePageCtrl(QObject* parent)
    : CPageCtrl(parent), m_upgradeCtrl(new CUpgradeFirmwareCtrl(this)),
      m_pageModel(new CFirmwarePageModel(this)),
      m_queue(std::make_unique<CGroupQueue>(
          this, m_pageModel, CFirmwarePageModel::groupNameRole,
          CGroupQueue::Hooks{[this] { return m_upgradeCtrl->IsWorking(); },
                             [this](int row, const QString&) { return StartGroup(row); },
                             [this](int row, const QString&) { return CountGroupErrors(row); },
                             [this](int row, const QString&) { return GroupProgress(row); },
                             [this](int) { CopyFirmwareBack(); }}))
{
    // Queued connections and signal spies carry the error by its type name.
    qRegisterMetaType<CFirmwarePageCtrl::E_Open_File_Error>();
    // SetupModels creates the group view that AttachDevicesCtrl reads, so this order must be kept.
    SetupModels();
    AttachDevicesCtrl();
    connect(m_upgradeCtrl, &CUpgradeFirmwareCtrl::allVerified, this,
            &CFirmwarePageCtrl::OnCtrlComplete);
    m_queue->watch(StatusLayer());
    connect(m_pageModel, &QAbstractItemModel::dataChanged, this,
            &CFirmwarePageCtrl::OnPageModelDataChanged);
}

CFirmwarePageCtrl::~CFirmwarePageCtrl()
{
    // Cut first, so allVerified cannot reach OnCtrlComplete while the page is being torn down.
    m_upgradeCtrl->disconnect(this);
    // The groups' views sit on the status layer; they go first.
    m_pageModel->ResetList({});
}

QString CFirmwarePageCtrl::statusKey() const
{
    return CUpgradeFirmwareCtrl::kStatusKey;
}

bool CFirmwarePageCtrl::SetMainModelCtrl(QObject* ctrl)
{
    if (!CPageCtrl::SetMainModelCtrl(ctrl))
        return false;
    // Null when ctrl is not a CModelCtrl; CopyFirmwareBack then does nothing.
    m_mainCtrl = qobject_cast<CModelCtrl*>(ctrl);
    return true;
}

QStringList CFirmwarePageCtrl::WaitingQueue() const
{
    return m_queue->keys();
}

void CFirmwarePageCtrl::SetupModels()
{
    CPageCtrl::SetupModels();
    SelectionLayer()->setSourceModel(PageList());
    // Created once; later calls only rewire the selection layer.
    if (!m_groupView) {
        m_groupView = new CFirmwareDevicesProxyModel(this);
        m_groupView->setSourceModel(StatusLayer());
        // The devices table shows all devices or one group: it sits on the group view.
        if (auto* devices = qobject_cast<QSortFilterProxyModel*>(DevicesModel()))
            devices->setSourceModel(m_groupView);
    }
    SetFailureCodes(
        {CCorvaneTableStatus::FirmwarePage_Fail, CCorvaneTableStatus::FirmwarePage_CannotOpenFile,
         CCorvaneTableStatus::FirmwarePage_NetworkError, CCorvaneTableStatus::FirmwarePage_AuthFail,
         CCorvaneTableStatus::FirmwarePage_Timeout});
}

bool CFirmwarePageCtrl::CopySelectedDevices()
{
    // The group view, the groups and the upgrade ctrl all read the status layer, so nothing is
    // copied without it.
    if (!StatusLayer())
        return false;
    return CPageCtrl::CopySelectedDevices();
}

void CFirmwarePageCtrl::AttachDevicesCtrl()
{
    // The upgrade ctrl works on the status layer beneath the group view, so it is not limited by
    // the current filter.
    m_upgradeCtrl->SetModel(m_groupView->sourceModel());
}

void CFirmwarePageCtrl::SetApplyButtonAvailable(bool available)
{
    if (m_isApplyButtonAvailable == available)
        return;
    m_isApplyButtonAvailable = available;
    emit isApplyButtonAvailableChanged();
}

void CFirmwarePageCtrl::enterPage()
{
    CPageCtrl::enterPage();
    m_queue->clear();
    setProgress(0);
    setErrorCount(0);
    setPageStatus(Nothing);
    // Showing all first makes rowCount count every page device; BuildGroups reads row 0, so it
    // needs at least one.
    m_groupView->setShowAll(true);
    if (m_groupView->rowCount() > 0) {
        BuildGroups();
        m_groupView->setShowAll(false);
        // The apply button stays off until some group reaches Loading.
        SetApplyButtonAvailable(false);
    } else {
        // With no devices, the old groups are dropped.
        m_pageModel->ResetList({});
        m_groupView->setShowAll(false);
    }
}

void CFirmwarePageCtrl::BuildGroups()
{
    // The ascending sort puts equal models next to each other, so each group is one run of rows
    // with the same model.
    m_groupView->sortGroups(Qt::AscendingOrder);
    std::deque<std::shared_ptr<CGroupPageInfo>> groups;
    const int rows = m_groupView->rowCount();
    const auto modelAt = [this](int i) {
        return m_groupView->index(i, 0).data(CDeviceInfo::modelRole).toString();
    };
    const auto firmwareModelAt = [this](int i) {
        return modelFromInfo(
            m_groupView->index(i, 0).data(CDeviceInfo::firmwareInfoRole).toString());
    };
    const auto sourceRowAt = [this](int i) {
        return m_groupView->mapToSource(m_groupView->index(i, 0)).row();
    };
    QString model = modelAt(0);
    QString firmwareModel = firmwareModelAt(0);
    QVariantList rowList;
    // Each group also gets the sorted-view index just past its last row, as text; for example,
    // models A, A, B give an A group of two rows with "2" and a B group of one row with "3".
    const auto close = [&](int end) {
        groups.push_back(std::make_shared<CFirmwarePageInfo>(StatusLayer(), model, firmwareModel,
                                                             rowList, QString::number(end)));
    };
    for (int i = 0; i < rows; ++i) {
        const QString rowModel = modelAt(i);
        if (rowModel == model) {
            // Source rows are stored rather than view rows, because setRows filters by source row.
            rowList.append(sourceRowAt(i));
            continue;
        }
        close(i);
        model = rowModel;
        // The group's firmware model comes from its first row.
        firmwareModel = firmwareModelAt(i);
        rowList = {sourceRowAt(i)};
    }
    // The last run is still open after the loop and closes at rows.
    close(rows);
    m_pageModel->ResetList(std::move(groups));
}

void CFirmwarePageCtrl::leavePage()
{
    CPageCtrl::leavePage();
    if (m_upgradeCtrl->IsWorking())
        m_upgradeCtrl->Abort();
    // Done even when no upgrade ran, so the main view always gets the page's firmware values.
    CopyFirmwareBack();
    setPageStatus(Nothing);
}

void CFirmwarePageCtrl::setDisplayDevices(int iPageModelRow)
{
    // Out-of-range rows leave the current display as it is.
    if (iPageModelRow < 0 || iPageModelRow >= m_pageModel->rowCount())
        return;
    m_groupView->setShowAll(false);
    m_groupView->setRows(
        m_pageModel->GroupValue(iPageModelRow, CFirmwarePageModel::rowNumListRole).toList());
}

void CFirmwarePageCtrl::setDisplayAllDevices()
{
    m_groupView->setShowAll(true);
}

void CFirmwarePageCtrl::setFirmwarePath(int iPageModelRow, const QUrl& firmwareUrl)
{
    if (iPageModelRow < 0 || iPageModelRow >= m_pageModel->rowCount()) {
        emit openFileFailed(InvalidGroupIndex);
        return;
    }
    const int status =
        m_pageModel->GroupValue(iPageModelRow, CFirmwarePageModel::statusRole).toInt();
    // A file may be chosen only while the group is Nothing, Finished or Loading; a queued or
    // running group keeps its file.
    if (status != Nothing && status != Finished && status != Loading) {
        emit openFileFailed(GroupCurrentlyWorking);
        return;
    }
    const QString model =
        m_pageModel->GroupValue(iPageModelRow, CFirmwarePageModel::modelRole).toString();
    // Old device statuses of the model are cleared before the new file is recorded.
    m_upgradeCtrl->ClearModelStatus(model);
    m_pageModel->SetGroupValue(iPageModelRow, CFirmwarePageModel::firmwarePathRole,
                               firmwareUrl.toLocalFile());
    m_pageModel->SetGroupValue(iPageModelRow, CFirmwarePageModel::filenameRole,
                               firmwareUrl.fileName(QUrl::FullyDecoded));
    // Loading marks the group as having a file, and OnPageModelDataChanged then turns the apply
    // button on.
    m_pageModel->SetGroupValue(iPageModelRow, CFirmwarePageModel::statusRole, int(Loading));
    emit fileOpened(iPageModelRow);
}

void CFirmwarePageCtrl::setScript(bool bIsScript)
{
    m_upgradeCtrl->SetScript(bIsScript);
}

void CFirmwarePageCtrl::setNeedRemoveAfter(bool bNeed)
{
    m_queue->setRemoveSucceeded(bNeed);
}

bool CFirmwarePageCtrl::CanStartGroup(int row) const
{
    if (!m_pageModel->index(row, 0).isValid()) {
        qDebug().noquote() << "CFirmwarePageCtrl::start error: Invalid index" << row;
        return false;
    }
    if (m_pageModel->GroupValue(row, CFirmwarePageModel::firmwarePathRole).toString().isEmpty()) {
        qDebug().noquote() << "CFirmwarePageCtrl::start error: File path is not set for group"
                           << row;
        return false;
    }
    const int status = m_pageModel->GroupValue(row, CFirmwarePageModel::statusRole).toInt();
    // Waiting and Working groups are already queued or running, and Nothing is refused as well,
    // even though a path check passed.
    if (status == Waiting || status == Working || status == Nothing) {
        qDebug().noquote() << "CFirmwarePageCtrl::start info: Group status" << status
                           << "cannot started for group" << row;
        return false;
    }
    return true;
}

void CFirmwarePageCtrl::start(int iPageModelRow)
{
    if (CanStartGroup(iPageModelRow))
        EnqueueGroup(iPageModelRow);
    else
        emit startFailed(0);
}

void CFirmwarePageCtrl::startOnFailed(int iPageModelRow)
{
    start(iPageModelRow);
}

void CFirmwarePageCtrl::startAll()
{
    // Unlike start, groups that cannot start are skipped silently.
    for (int row = 0; row < m_pageModel->rowCount(); ++row) {
        if (CanStartGroup(row))
            EnqueueGroup(row);
    }
}

void CFirmwarePageCtrl::startAllFailed()
{
    // Each restart goes through start, so a group that cannot start emits startFailed.
    m_queue->restartFailedGroups([this](int row) { start(row); });
}

void CFirmwarePageCtrl::EnqueueGroup(int row)
{
    // The devices wait before the group is queued: the queue may start it at once.
    m_upgradeCtrl->MarkModelWaiting(
        m_pageModel->GroupValue(row, CFirmwarePageModel::modelRole).toString());
    m_queue->enqueue(row);
    emit started();
}

void CFirmwarePageCtrl::OnStart()
{
    m_queue->startNext();
}

bool CFirmwarePageCtrl::StartGroup(int row)
{
    const QString firmwareModel =
        m_pageModel->GroupValue(row, CFirmwarePageModel::firmwareModelRole).toString();
    const QString model = m_pageModel->GroupValue(row, CFirmwarePageModel::modelRole).toString();
    const QString path =
        m_pageModel->GroupValue(row, CFirmwarePageModel::firmwarePathRole).toString();
    // A missing path fails without startFailed, unlike a refused Start.
    if (path.isEmpty())
        return false;
    if (m_upgradeCtrl->Start(model, firmwareModel, path))
        return true;
    emit startFailed(0);
    return false;
}

int CFirmwarePageCtrl::CountGroupErrors(int row) const
{
    const QString model = m_pageModel->GroupValue(row, CFirmwarePageModel::modelRole).toString();
    QAbstractItemModel* layer = StatusLayer();
    int errors = 0;
    // Scans the whole status layer for the model, compared case-insensitively, and not just the
    // group's rows; any status other than FirmwarePage_Success counts as an error.
    for (int i = 0; i < layer->rowCount(); ++i) {
        const QModelIndex index = layer->index(i, 0);
        if (index.data(CDeviceInfo::modelRole).toString().compare(model, Qt::CaseInsensitive) != 0)
            continue;
        if (CSetDevicesCtrl::StatusOf(index, statusKey()) !=
            CCorvaneTableStatus::FirmwarePage_Success)
            ++errors;
    }
    return errors;
}

void CFirmwarePageCtrl::CopyFirmwareBack()
{
    if (!m_mainCtrl)
        return;
    const QList<int> copied = CopiedRows();
    const QAbstractItemModel* model = PageList();
    // Page row i goes back to main view row copied[i]; the loop stops at the shorter of the two.
    for (int i = 0; i < model->rowCount() && i < copied.size(); ++i) {
        const QModelIndex index = model->index(i, 0);
        m_mainCtrl->setProperty(copied[i], QStringLiteral("firmwareRole"),
                                index.data(CDeviceInfo::firmwareRole));
        m_mainCtrl->setProperty(copied[i], QStringLiteral("firmwareInfoRole"),
                                index.data(CDeviceInfo::firmwareInfoRole));
    }
}

void CFirmwarePageCtrl::OnCtrlComplete()
{
    m_queue->headEnded();
}

void CFirmwarePageCtrl::cancelWaiting(int iPageModelRow)
{
    const int status =
        m_pageModel->GroupValue(iPageModelRow, CFirmwarePageModel::statusRole).toInt();
    const QString name =
        m_pageModel->GroupValue(iPageModelRow, CFirmwarePageModel::groupNameRole).toString();
    // A Waiting group must first leave the queue, a Loading group only loses its file, and any
    // other status is refused.
    if (status == Waiting) {
        if (!RemoveListWaitingGroup(name)) {
            qDebug().noquote() << "Cannot remove group" << name;
            return;
        }
    } else if (status != Loading) {
        qDebug() << "Cannot cancel a group which is neither waiting nor loading";
        return;
    }
    // Nothing makes CanStartGroup refuse the group until a new file is set.
    m_pageModel->SetGroupValue(iPageModelRow, CFirmwarePageModel::statusRole, int(Nothing));
    m_upgradeCtrl->ClearModelStatus(
        m_pageModel->GroupValue(iPageModelRow, CFirmwarePageModel::modelRole).toString());
}

bool CFirmwarePageCtrl::RemoveListWaitingGroup(const QString& name)
{
    if (m_queue->remove(name))
        return true;
    qDebug().noquote() << "CFirmwarePageCtrl::RemoveListWaitingGroup error: Group" << name
                       << "is not waiting";
    return false;
}

int CFirmwarePageCtrl::GroupProgress(int row) const
{
    const int n = m_pageModel->GroupValue(row, CFirmwarePageModel::countRole).toInt();
    // An empty or invalid count gives 0.
    if (n < 1)
        return 0;
    const QVariantList rows =
        m_pageModel->GroupValue(row, CFirmwarePageModel::rowNumListRole).toList();
    // A group with a count but no rows reads as half done.
    if (rows.isEmpty())
        return 50;
    int notUploaded = 0, uploaded = 0, verified = 0, other = 0;
    QAbstractItemModel* layer = StatusLayer();
    for (const QVariant& sourceRow : rows) {
        const int status =
            CSetDevicesCtrl::StatusOf(layer->index(sourceRow.toInt(), 0), statusKey());
        // A device with no status (-1) counts as not yet uploaded.
        if (status == -1 || status == CCorvaneTableStatus::FirmwarePage_Loading)
            ++notUploaded;
        else if (status == CCorvaneTableStatus::FirmwarePage_Uploaded)
            ++uploaded;
        else if (status == CCorvaneTableStatus::FirmwarePage_Success)
            ++verified;
        else
            ++other;
    }
    // The first half of the bar is the upload, the second the devices coming back.
    if (notUploaded > 0)
        return (uploaded + verified + other) * 50 / n;
    // For example, with n 4 and one device still not uploaded, 2 uploaded and 1 other give
    // (2+0+1)*50/4 = 37; with all four uploaded and 1 verified, 1*50/4+50 = 62.
    return verified * 50 / n + 50;
}

void CFirmwarePageCtrl::OnPageModelDataChanged(const QModelIndex&, const QModelIndex&,
                                               const QVector<int>& roles)
{
    // An empty roles list means any role may have changed, so it is checked as well.
    if (!roles.isEmpty() && !roles.contains(CFirmwarePageModel::statusRole))
        return;
    bool available = false;
    // The button is on while at least one group is Loading, and the scan stops at the first one.
    for (int row = 0; row < m_pageModel->rowCount() && !available; ++row)
        available = m_pageModel->GroupValue(row, CFirmwarePageModel::statusRole).toInt() == Loading;
    SetApplyButtonAvailable(available);
}

QVariantMap CFirmwarePageCtrl::JournalSettings() const
{
    // The file each model group was given.
    QVariantMap files;
    for (int row = 0; row < m_pageModel->rowCount(); ++row) {
        const QString file =
            m_pageModel->GroupValue(row, CFirmwarePageModel::filenameRole).toString();
        if (!file.isEmpty())
            files.insert(m_pageModel->GroupValue(row, CFirmwarePageModel::modelRole).toString(),
                         file);
    }
    // Only groups given a file appear, keyed by model name.
    return {{QStringLiteral("files"), files}};
}
