/*
 * Uploads licence files, each to the device row it was matched to. Start marks every usable row
 * Loading under the caller's status key and queues one job per entry on a single upload runner;
 * each job carries its row's persistent index and the key, so the result handler writes the
 * outcome back without state of its own. The runner's finished signal clears the working flag and
 * emits allVerified. The remaining methods only rewrite status entries.
 */
#include "CUploadZapkLicenseCtrl.h"

#include "CDeviceInfo.h"
#include "CRequestContext.h"
#include "CUploadFileCtrl.h"
#include "StatusEntry.h"
#include "ZapkUploadRefusal.h"

#include <QFileInfo>
#include <QPersistentModelIndex>
#include <QUrl>

namespace {

QString localPath(const QVariant& value)
{
    const QUrl url = value.toUrl();
    if (url.isLocalFile())
        return url.toLocalFile();
    const QUrl parsed(value.toString());
    return parsed.isLocalFile() ? parsed.toLocalFile() : value.toString();
}

QModelIndex indexOf(const QVariant& value)
{
    return CSetDevicesCtrl::IndexOfRow(value);
}

} // namespace

// Built from this class's own enum, so every code written here stays in its 500 range.
const NetworkErrorCodes CUploadZapkLicenseCtrl::kResultCodes = NetworkErrorCodes(NetworkError)
                                                                   .success(Success)
                                                                   .cannotOpenFile(CannotOpenFile)
                                                                   .timeout(Timeout)
                                                                   .authFail(AuthFail);

CUploadZapkLicenseCtrl::CUploadZapkLicenseCtrl(QObject* parent)
    : CSetDevicesCtrl(parent), m_uploadRunner(new CUploadFileCtrl(this))
{
    connect(m_uploadRunner, &CUploadFileCtrl::changeStatus, this,
            &CUploadZapkLicenseCtrl::uploadZapkLicenseResultHandler);
    connect(m_uploadRunner, &CUploadFileCtrl::finished, this,
            &CUploadZapkLicenseCtrl::uploadZapkLicenseFinishedHandler);
}

// The runner is a child destroyed later by QObject's destructor; disconnecting first keeps its
// signals from reaching the handlers of an object that is already half gone.
CUploadZapkLicenseCtrl::~CUploadZapkLicenseCtrl()
{
    m_uploadRunner->disconnect(this);
}

bool CUploadZapkLicenseCtrl::Start(const QVariantList& entries, const QString& statusKey)
{
    SetWorking(true);
    // Five minutes per upload.
    m_uploadRunner->SetTimeout(300000);
    m_uploadRunner->SetPath(QStringLiteral("/cgi-bin/admin/upload_zapklicense.cgi"));
    m_uploadRunner->SetPartName(QStringLiteral("uploadZapkLicense"));
    QVariantList jobs;
    for (const QVariant& value : entries) {
        const QVariantMap entry = value.toMap();
        const QModelIndex index = indexOf(entry.value(QStringLiteral("matchedIndex")));
        // Entries whose matched index no longer resolves to a row are dropped without a status.
        if (!index.isValid())
            continue;
        // A second file for the same device finds it loading already and is not sent.
        const int status = StatusOf(index, statusKey);
        if (status == Loading || status == Uploaded)
            continue;
        writeStatusEntry(index, statusKey, Loading);
        CRequestContext context(RowContext(index));
        const QString path = localPath(entry.value(QStringLiteral("filePath")));
        context.setFilePath(path);
        context.setFileName(QFileInfo(path).fileName());
        // The persistent index follows the row if rows move before the answer arrives; the handler
        // turns it back into an index.
        context.setRow(QVariantMap{
            {QStringLiteral("matchedIndex"), QVariant::fromValue(QPersistentModelIndex(index))},
            {QStringLiteral("statusKey"), statusKey}});
        jobs.append(context);
    }
    // The runner is started even when no entry produced a job.
    m_uploadRunner->Start(jobs);
    return true;
}

void CUploadZapkLicenseCtrl::uploadZapkLicenseResultHandler(const QVariant& row,
                                                            CHttpClient2::ENetworkError error,
                                                            const QVariant& response)
{
    const QVariantMap map = row.toMap();
    // The row and key come back from the job built in Start, so each outcome lands under the key
    // its job was started with.
    writeStatusEntry(indexOf(map.value(QStringLiteral("matchedIndex"))),
                     map.value(QStringLiteral("statusKey")).toString(),
                     zapkUploadResultCode(error, response, kResultCodes, Fail));
}

void CUploadZapkLicenseCtrl::uploadZapkLicenseFinishedHandler()
{
    SetWorking(false);
    emit allVerified();
}

void CUploadZapkLicenseCtrl::ClearGroup(const QVariantList& entries, const QString& statusKey)
{
    // Writes Nothing under the key for each entry's matched row.
    for (const QVariant& value : entries)
        writeStatusEntry(indexOf(value.toMap().value(QStringLiteral("matchedIndex"))), statusKey,
                         Nothing);
}

void CUploadZapkLicenseCtrl::ResetGroupToWaiting(const QString& statusKey)
{
    if (!m_model)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        // Only rows that already have an entry for this key are touched; a row in WaitToWork,
        // Loading or Uploaded keeps it, any other code, e.g. Success or Fail, goes back to
        // WaitToWork.
        if (!index.data(CDeviceInfo::statusRole).toMap().contains(statusKey))
            continue;
        const int status = StatusOf(index, statusKey);
        if (status != WaitToWork && status != Loading && status != Uploaded)
            writeStatusEntry(index, statusKey, WaitToWork);
    }
}

void CUploadZapkLicenseCtrl::SetStatus(int row, const QString& statusKey, int code)
{
    // Without a model the call does nothing.
    if (m_model)
        writeStatusEntry(m_model->index(row, 0), statusKey, code);
}

void CUploadZapkLicenseCtrl::Abort()
{
    m_uploadRunner->Abort();
}
