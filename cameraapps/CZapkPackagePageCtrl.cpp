/*
 * Runs the package page: addFilePath puts a new group at the top of the page model with a fresh
 * numeric status key and binds its device views. start checks a row, resets the group's devices to
 * waiting and enqueues the row in CGroupQueue. The queue calls back through the hooks: is the
 * upload busy, start a group, count devices not yet in Success, and compute progress. The upload
 * controller's allVerified signal reaches headEnded, so the queue can move on to the next waiting
 * group.
 */
#include "CZapkPackagePageCtrl.h"

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CGroupQueue.h"
#include "CUploadZapkPackageCtrl.h"
#include "CZapkPackagePageInfo.h"
#include "CZapkPackagePageModel.h"

#include <QtDebug>

const QString CZapkPackagePageCtrl::kStatusKey = QStringLiteral("package");

// Hooks in order: busy check, group start, count of devices whose code under the key is not
// Success, progress in percent, and an empty last entry.
CZapkPackagePageCtrl::CZapkPackagePageCtrl(QObject* parent)
    : CPageCtrl(parent), m_uploadCtrl(new CUploadZapkPackageCtrl(this)),
      m_pageModel(new CZapkPackagePageModel(this)),
      m_queue(std::make_unique<CGroupQueue>(
          this, m_pageModel, CZapkPackagePageModel::statusIndexRole,
          CGroupQueue::Hooks{[this] { return m_uploadCtrl->IsWorking(); },
                             [this](int row, const QString& key) { return StartGroup(row, key); },
                             [this](int, const QString& key) {
                                 return CountDevices(key, CUploadZapkPackageCtrl::Success, false);
                             },
                             [this](int, const QString& key) {
                                 // No devices gives -1 instead of a division by zero.
                                 const int devices = DevicesModel()->rowCount();
                                 if (devices == 0)
                                     return -1;
                                 // Integer percentage of devices in Success, e.g. 3 of 8 gives 300
                                 // / 8 = 37.
                                 return CountDevices(key, CUploadZapkPackageCtrl::Success, true) *
                                        100 / devices;
                             },
                             {}}))
{
    SetupModels();
    AttachDevicesCtrl();
    // Ends the queue's head group whenever the upload controller reports allVerified.
    connect(m_uploadCtrl, &CUploadZapkPackageCtrl::allVerified, this,
            &CZapkPackagePageCtrl::OnCtrlComplete);
    m_queue->watch(StatusLayer());
}

CZapkPackagePageCtrl::~CZapkPackagePageCtrl()
{
    // m_queue is destroyed at the end of this destructor, but m_uploadCtrl, a child, lives until
    // ~QObject; disconnecting keeps allVerified from reaching OnCtrlComplete and a destroyed
    // queue.
    m_uploadCtrl->disconnect(this);
    // The groups' views sit on the page's device view: they go first.
    m_pageModel->clear();
}

QString CZapkPackagePageCtrl::statusKey() const
{
    return kStatusKey;
}

QStringList CZapkPackagePageCtrl::WaitingQueue() const
{
    return m_queue->keys();
}

void CZapkPackagePageCtrl::SetupModels()
{
    CPageCtrl::SetupModels();
    // The same five package failure codes that CZapkPackagePageInfo binds its failed view to.
    SetFailureCodes({CCorvaneTableStatus::ZapkPackagePage_Fail,
                     CCorvaneTableStatus::ZapkPackagePage_NetworkError,
                     CCorvaneTableStatus::ZapkPackagePage_CannotOpenFile,
                     CCorvaneTableStatus::ZapkPackagePage_AuthFail,
                     CCorvaneTableStatus::ZapkPackagePage_Timeout});
}

void CZapkPackagePageCtrl::AttachDevicesCtrl()
{
    m_uploadCtrl->SetModel(StatusLayer());
}

void CZapkPackagePageCtrl::enterPage()
{
    CPageCtrl::enterPage();
    m_queue->clear();
    m_pageModel->clear();
    // Status keys restart at "1" after re-entry, so keys from earlier visits can be reused.
    m_groupCounter = 0;
    setProgress(0);
    setErrorCount(0);
    setPageStatus(Nothing);
}

void CZapkPackagePageCtrl::leavePage()
{
    CPageCtrl::leavePage();
    // Only a running upload is aborted; the queue is kept until the next enterPage clears it.
    if (m_uploadCtrl->IsWorking())
        m_uploadCtrl->Abort();
    setPageStatus(Nothing);
}

int CZapkPackagePageCtrl::addFilePath(const QUrl& fileUrl)
{
    // A local file URL becomes its local path; any other URL is kept as its full text.
    const QString path = fileUrl.isLocalFile() ? fileUrl.toLocalFile() : fileUrl.toString();
    // Every new group goes in at row 0, so the newest is on top and existing rows move down by
    // one.
    m_pageModel->insertRows(0, 1);
    m_pageModel->SetGroupValue(0, CZapkPackagePageModel::firmwarePathRole, path);
    m_pageModel->SetGroupValue(0, CZapkPackagePageModel::fileDescriptionRole,
                               fileUrl.fileName(QUrl::FullyDecoded));
    // E.g. the third file added since enterPage gets the key "3".
    const QString statusIndex = QString::number(++m_groupCounter);
    m_pageModel->SetGroupValue(0, CZapkPackagePageModel::statusIndexRole, statusIndex);
    // Because keys can repeat, any status left under this key by an older group is cleared first.
    m_uploadCtrl->ClearGroup(statusIndex);
    m_pageModel->SetGroupValue(0, CZapkPackagePageModel::countRole, DevicesModel()->rowCount());
    m_pageModel->SetGroupValue(0, CZapkPackagePageModel::progressRole, 0);
    // bindViews filters on statusIndex, so it must run after the key has been stored in the
    // record.
    if (const auto record =
            std::static_pointer_cast<CZapkPackagePageInfo>(m_pageModel->recordAt(0)))
        record->bindViews(DevicesModel());
    m_pageModel->RemoveSucceededGroups();
    // 0 is the row the new group was inserted at.
    return 0;
}

void CZapkPackagePageCtrl::start(int iPageModelRow)
{
    const QString prefix = QStringLiteral("CZapkPackagePageCtrl::start error: ");
    // Each refused start logs, emits startFailed(0) and queues nothing.
    if (iPageModelRow < 0 || iPageModelRow >= m_pageModel->rowCount()) {
        qDebug().noquote() << prefix + QStringLiteral("Invalid group index ") +
                                  QString::number(iPageModelRow);
        emit startFailed(0);
        return;
    }
    if (m_pageModel->GroupValue(iPageModelRow, CZapkPackagePageModel::firmwarePathRole)
            .toString()
            .isEmpty()) {
        qDebug().noquote() << prefix + QStringLiteral("File path is not set");
        emit startFailed(0);
        return;
    }
    const int status =
        m_pageModel->GroupValue(iPageModelRow, CZapkPackagePageModel::statusRole).toInt();
    // A group that is Waiting or Working is refused, so one group never sits in the queue twice.
    if (status == Waiting || status == Working) {
        qDebug().noquote() << prefix + QStringLiteral("Cannot starts a unfinished group");
        emit startFailed(0);
        return;
    }
    const QString statusIndex =
        m_pageModel->GroupValue(iPageModelRow, CZapkPackagePageModel::statusIndexRole).toString();
    // The group's devices are set back to waiting under its key before the row joins the queue.
    m_uploadCtrl->ResetGroupToWaiting(statusIndex);
    m_queue->enqueue(iPageModelRow);
    emit started();
}

void CZapkPackagePageCtrl::startOnFailed(int iPageModelRow)
{
    start(iPageModelRow);
}

void CZapkPackagePageCtrl::startAllFailed()
{
    // The queue picks the failed groups; each one still goes through start and its checks.
    m_queue->restartFailedGroups([this](int row) { start(row); });
}

void CZapkPackagePageCtrl::OnStart()
{
    m_queue->startNext();
}

// An empty path returns false without a signal; a refused upload emits startFailed(0). The upload
// gets the path, kUploadTimeoutMs (300000 ms) and the group's key.
bool CZapkPackagePageCtrl::StartGroup(int row, const QString& statusIndex)
{
    const QString path =
        m_pageModel->GroupValue(row, CZapkPackagePageModel::firmwarePathRole).toString();
    if (path.isEmpty())
        return false;
    if (m_uploadCtrl->Start(path, kUploadTimeoutMs, statusIndex))
        return true;
    emit startFailed(0);
    return false;
}

int CZapkPackagePageCtrl::CountDevices(const QString& statusIndex, int code, bool equal) const
{
    QAbstractItemModel* devices = DevicesModel();
    int n = 0;
    for (int row = 0; row < devices->rowCount(); ++row) {
        // StatusOf reads the device's code under statusIndex; with equal false, every device whose
        // code differs is counted.
        const bool same = CSetDevicesCtrl::StatusOf(devices->index(row, 0), statusIndex) == code;
        if (same == equal)
            ++n;
    }
    return n;
}

void CZapkPackagePageCtrl::OnCtrlComplete()
{
    m_queue->headEnded();
}

void CZapkPackagePageCtrl::cancelWaiting(int iPageModelRow)
{
    // Only Waiting groups can be cancelled; Working or finished rows stay.
    if (m_pageModel->GroupValue(iPageModelRow, CZapkPackagePageModel::statusRole).toInt() !=
        Waiting) {
        qDebug() << "CZapkPackagePageCtrl::cancelWaiting Cannot cancel a non-waiting group";
        return;
    }
    const QString statusIndex =
        m_pageModel->GroupValue(iPageModelRow, CZapkPackagePageModel::statusIndexRole).toString();
    if (!m_queue->remove(statusIndex)) {
        qDebug().noquote() << "Group " + statusIndex + " is not waiting";
        return;
    }
    // The row goes only after the queue confirms it held the key.
    m_pageModel->removeRows(iPageModelRow, 1);
}
