/*
 * Drives the licence page. addFilePaths matches dropped file paths to device rows by MAC, appends
 * the matches to the flat m_entries list and inserts one group row at the top of the page model
 * holding that list's slice bounds and a status index from a counter. start resets a group's
 * device statuses to waiting and enqueues it. The queue consults the constructor's hooks to check
 * for a working group, start the upload controller on a group's entries and read its unfinished
 * count and progress. The upload controller's allVerified ends the queue head, and the licence
 * view limits the device table to one group's rows or lets all through.
 */
#include "CZapkLicensePageCtrl.h"

#include "CAppendedDataModel.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CGroupQueue.h"
#include "CUploadZapkLicenseCtrl.h"
#include "CZapkLicenseDeviceProxyModel.h"
#include "CZapkLicensePageInfo.h"
#include "CZapkLicensePageModel.h"

#include <QPersistentModelIndex>
#include <QUrl>
#include <QtDebug>

const QString CZapkLicensePageCtrl::kStatusKey = QStringLiteral("license");

CZapkLicensePageCtrl::CZapkLicensePageCtrl(QObject* parent)
    : CPageCtrl(parent), m_uploadCtrl(new CUploadZapkLicenseCtrl(this)),
      m_pageModel(new CZapkLicensePageModel(this)),
      m_queue(std::make_unique<CGroupQueue>(
          this, m_pageModel, CZapkLicensePageModel::statusIndexRole,
          CGroupQueue::Hooks{[this] { return AnyGroupWorking(); },
                             [this](int row, const QString& key) {
                                 // Starting a group hands the upload controller that group's slice
                                 // of m_entries under the queue key, and the hook always reports
                                 // the start as made.
                                 m_uploadCtrl->Start(GroupEntries(row), key);
                                 return true;
                             },
                             [this](int row, const QString&) { return CountEntries(row, false); },
                             [this](int row, const QString&) { return GroupProgress(row); },
                             {}}))
{
    // SetupModels creates m_deviceView, which later methods use unchecked, so it must run first;
    // the queue only begins watching status changes once the models are in place.
    SetupModels();
    AttachDevicesCtrl();
    connect(m_uploadCtrl, &CUploadZapkLicenseCtrl::allVerified, this,
            &CZapkLicensePageCtrl::onComplete);
    m_queue->watch(StatusLayer());
}

CZapkLicensePageCtrl::~CZapkLicensePageCtrl()
{
    // Cutting the upload controller's signals first keeps onComplete from reaching the queue while
    // the page is torn down.
    m_uploadCtrl->disconnect(this);
    m_pageModel->clear();
}

QString CZapkLicensePageCtrl::statusKey() const
{
    return kStatusKey;
}

QStringList CZapkLicensePageCtrl::WaitingList() const
{
    return m_queue->keys();
}

void CZapkLicensePageCtrl::SetupModels()
{
    CPageCtrl::SetupModels();
    // The guard builds the licence view once; the chain is status layer, then licence view, then
    // the device table's proxy.
    if (!m_deviceView) {
        m_deviceView = new CZapkLicenseDeviceProxyModel(this);
        m_deviceView->setSourceModel(StatusLayer());
        // The device table shows whatever the licence view lets through.
        if (auto* devices = qobject_cast<QSortFilterProxyModel*>(DevicesModel()))
            devices->setSourceModel(m_deviceView);
    }
    SetFailureCodes({CCorvaneTableStatus::ZapkLicensePage_Fail,
                     CCorvaneTableStatus::ZapkLicensePage_NetworkError,
                     CCorvaneTableStatus::ZapkLicensePage_CannotOpenFile,
                     CCorvaneTableStatus::ZapkLicensePage_AuthFail,
                     CCorvaneTableStatus::ZapkLicensePage_Timeout});
}

void CZapkLicensePageCtrl::AttachDevicesCtrl()
{
    m_uploadCtrl->SetModel(StatusLayer());
}

bool CZapkLicensePageCtrl::CopySelectedDevices()
{
    // While the rows are copied every one of them is shown.
    m_deviceView->setAcceptAll(true);
    const bool copied = CPageCtrl::CopySelectedDevices();
    m_deviceView->setAcceptAll(false);
    return copied;
}

void CZapkLicensePageCtrl::enterPage()
{
    CPageCtrl::enterPage();
    m_deviceView->setRows({});
    m_deviceView->setAcceptAll(false);
    m_entries.clear();
    m_queue->clear();
    m_pageModel->clear();
    // With the counter back at 0, the next group's status index is "1" again.
    m_groupCounter = 0;
    setProgress(0);
    setErrorCount(0);
    setPageStatus(Nothing);
}

void CZapkLicensePageCtrl::leavePage()
{
    CPageCtrl::leavePage();
    m_uploadCtrl->Abort();
    setPageStatus(Nothing);
}

int CZapkLicensePageCtrl::addFilePaths(const QVariantList& filePaths)
{
    QAbstractItemModel* devices = StatusLayer();
    QVariantList entries;
    QVector<int> rows;
    for (const QVariant& value : filePaths) {
        const QUrl url = value.toUrl().isValid() ? value.toUrl() : QUrl(value.toString());
        const QString path = url.isLocalFile() ? url.toLocalFile() : value.toString();
        const QString mac = m_logic.macOf(path);
        if (mac.isEmpty())
            continue;
        for (int row = 0; row < devices->rowCount(); ++row) {
            const QModelIndex index = devices->index(row, 0);
            // MACs match case-insensitively; only the first matching device row takes the file,
            // and a file naming no known device is dropped.
            if (index.data(CDeviceInfo::macRole).toString().compare(mac, Qt::CaseInsensitive) != 0)
                continue;
            entries.append(QVariantMap{{QStringLiteral("filePath"), value},
                                       {QStringLiteral("matchedIndex"),
                                        QVariant::fromValue(QPersistentModelIndex(index))}});
            // Two files for one device give two entries but one bound row.
            if (!rows.contains(row))
                rows.append(row);
            break;
        }
    }
    // Nothing matched: no group is created and -1 tells the caller.
    if (entries.isEmpty())
        return -1;
    // The new group goes in at row 0, so every following SetGroupValue writes row 0.
    m_pageModel->insertRows(0, 1);
    m_pageModel->SetGroupValue(0, CZapkLicensePageModel::fileDescriptionRole, QString());
    const QString statusIndex = QString::number(++m_groupCounter);
    m_pageModel->SetGroupValue(0, CZapkLicensePageModel::statusIndexRole, statusIndex);
    m_uploadCtrl->ClearGroup(entries, statusIndex);
    m_pageModel->SetGroupValue(0, CZapkLicensePageModel::countRole, entries.size());
    // The bounds are inclusive: with 3 earlier entries and 2 new ones, start is 3 and end is 4.
    m_pageModel->SetGroupValue(0, CZapkLicensePageModel::fileStartIndexRole, m_entries.size());
    m_entries += entries;
    m_pageModel->SetGroupValue(0, CZapkLicensePageModel::fileEndIndexRole, m_entries.size() - 1);
    if (const auto record =
            std::static_pointer_cast<CZapkLicensePageInfo>(m_pageModel->recordAt(0)))
        record->bindViews(StatusLayer(), rows);
    // Groups that already succeeded are dropped once a new group arrives.
    m_pageModel->RemoveSucceededGroups();
    return 0;
}

void CZapkLicensePageCtrl::start(int iPageModelRow)
{
    if (iPageModelRow < 0 || iPageModelRow >= m_pageModel->rowCount()) {
        emit startFailed(0);
        return;
    }
    const int status =
        m_pageModel->GroupValue(iPageModelRow, CZapkLicensePageModel::statusRole).toInt();
    // A group already queued or running is refused rather than queued twice.
    if (status == Waiting || status == Working) {
        emit startFailed(0);
        return;
    }
    const QString statusIndex =
        m_pageModel->GroupValue(iPageModelRow, CZapkLicensePageModel::statusIndexRole).toString();
    // The group's devices are set to waiting before it joins the queue, so progress starts from
    // zero.
    m_uploadCtrl->ResetGroupToWaiting(statusIndex);
    m_queue->enqueue(iPageModelRow);
    emit started();
}

void CZapkLicensePageCtrl::startOnFailed(int iPageModelRow)
{
    start(iPageModelRow);
}

void CZapkLicensePageCtrl::startAllFailed()
{
    m_queue->restartFailedGroups([this](int row) { start(row); });
}

QVariantList CZapkLicensePageCtrl::GroupEntries(int row) const
{
    const int first =
        m_pageModel->GroupValue(row, CZapkLicensePageModel::fileStartIndexRole).toInt();
    const int last = m_pageModel->GroupValue(row, CZapkLicensePageModel::fileEndIndexRole).toInt();
    // The inclusive bounds give last - first + 1 entries, e.g. 3..4 gives 2.
    return m_entries.mid(first, last - first + 1);
}

int CZapkLicensePageCtrl::CountEntries(int row, bool succeeded) const
{
    const QString key =
        m_pageModel->GroupValue(row, CZapkLicensePageModel::statusIndexRole).toString();
    int n = 0;
    for (const QVariant& value : GroupEntries(row)) {
        const QModelIndex index =
            CSetDevicesCtrl::IndexOfRow(value.toMap().value(QStringLiteral("matchedIndex")));
        // A device counts as succeeded only with Success under this group's key; asking for the
        // others counts every other status, waiting included.
        const bool ok = CSetDevicesCtrl::StatusOf(index, key) == CUploadZapkLicenseCtrl::Success;
        if (ok == succeeded)
            ++n;
    }
    return n;
}

int CZapkLicensePageCtrl::GroupProgress(int row) const
{
    const int first =
        m_pageModel->GroupValue(row, CZapkLicensePageModel::fileStartIndexRole).toInt();
    const int last = m_pageModel->GroupValue(row, CZapkLicensePageModel::fileEndIndexRole).toInt();
    // Integer percent: 1 of 3 succeeded gives 33. The divisor is never 0, since addFilePaths
    // creates no group without an entry.
    return CountEntries(row, true) * 100 / (last - first + 1);
}

void CZapkLicensePageCtrl::OnStart()
{
    m_queue->startNext();
}

bool CZapkLicensePageCtrl::AnyGroupWorking() const
{
    for (int row = 0; row < m_pageModel->rowCount(); ++row) {
        if (m_pageModel->GroupValue(row, CZapkLicensePageModel::statusRole).toInt() == Working)
            return true;
    }
    return false;
}

void CZapkLicensePageCtrl::onComplete()
{
    m_queue->headEnded();
}

void CZapkLicensePageCtrl::cancelWaiting(int iPageModelRow)
{
    // Only a waiting group can be cancelled, and its row is removed only if the queue really held
    // its key.
    if (m_pageModel->GroupValue(iPageModelRow, CZapkLicensePageModel::statusRole).toInt() !=
        Waiting)
        return;
    if (m_queue->remove(
            m_pageModel->GroupValue(iPageModelRow, CZapkLicensePageModel::statusIndexRole)
                .toString()))
        m_pageModel->removeRows(iPageModelRow, 1);
}

void CZapkLicensePageCtrl::setDisplayDevices(int iPageModelRow)
{
    if (iPageModelRow < 0 || iPageModelRow >= m_pageModel->rowCount())
        return;
    QVector<int> rows;
    for (const QVariant& value : GroupEntries(iPageModelRow)) {
        const QModelIndex index =
            CSetDevicesCtrl::IndexOfRow(value.toMap().value(QStringLiteral("matchedIndex")));
        // Entries whose device row is no longer valid are skipped, and a device named by several
        // files is listed once.
        if (index.isValid() && !rows.contains(index.row()))
            rows.append(index.row());
    }
    m_deviceView->setAcceptAll(false);
    m_deviceView->setRows(rows);
}

void CZapkLicensePageCtrl::setDisplayAllDevices()
{
    m_deviceView->setAcceptAll(true);
}
