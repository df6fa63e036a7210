/*
 * Installs one package on every device row of the model as a chain of three passes. Start skips
 * rows already Loading or Uploaded, marks the rest Loading, keeps their upload jobs and starts the
 * SD-card pass; saveToSDFinishedHandler starts the flash pass, saveToFlashFinishedHandler calls
 * RunUploads, and the upload runner's finished signal ends the group with allVerified. An empty
 * pass calls the next step directly, and each step first checks m_working. Abort sets m_aborting,
 * which RunUploads reads to end the group without uploading.
 */
#include "CUploadZapkPackageCtrl.h"

#include "CDeviceInfo.h"
#include "CRequestContext.h"
#include "CSetParamCtrl.h"
#include "CUploadFileCtrl.h"
#include "StatusEntry.h"
#include "ZapkUploadRefusal.h"

#include <QFileInfo>

// Here a failed connection is NetworkError and Fail is passed as the constructor's code; every
// code comes from this class's 600 range.
const NetworkErrorCodes CUploadZapkPackageCtrl::kResultCodes = NetworkErrorCodes(Fail)
                                                                   .success(Success)
                                                                   .connectionFailed(NetworkError)
                                                                   .cannotOpenFile(CannotOpenFile)
                                                                   .timeout(Timeout)
                                                                   .authFail(AuthFail);

CUploadZapkPackageCtrl::CUploadZapkPackageCtrl(QObject* parent)
    : CSetDevicesCtrl(parent), m_uploadRunner(new CUploadFileCtrl(this)),
      m_saveToSDRunner(new CSetParamCtrl(this)), m_saveToFlashRunner(new CSetParamCtrl(this))
{
    // Path and part name never change, so they are set once; only the timeout comes with each
    // Start.
    m_uploadRunner->SetPath(QStringLiteral("/cgi-bin/admin/upload_zapk.cgi"));
    m_uploadRunner->SetPartName(QStringLiteral("uploadZapk"));
    connect(m_uploadRunner, &CUploadFileCtrl::changeStatus, this,
            &CUploadZapkPackageCtrl::uploadResultHandler);
    connect(m_uploadRunner, &CUploadFileCtrl::finished, this,
            &CUploadZapkPackageCtrl::uploadFinishedHandler);
    // Only the storage runners' finished signals are connected: their per-row results are not
    // written to the status.
    connect(m_saveToSDRunner, &CSetParamCtrl::finished, this,
            &CUploadZapkPackageCtrl::saveToSDFinishedHandler);
    connect(m_saveToFlashRunner, &CSetParamCtrl::finished, this,
            &CUploadZapkPackageCtrl::saveToFlashFinishedHandler);
}

// The runners are children destroyed after this destructor's body; disconnecting keeps their
// signals from reaching a half-destroyed object.
CUploadZapkPackageCtrl::~CUploadZapkPackageCtrl()
{
    m_uploadRunner->disconnect(this);
    m_saveToSDRunner->disconnect(this);
    m_saveToFlashRunner->disconnect(this);
}

bool CUploadZapkPackageCtrl::Start(const QString& filePath, int timeoutMs, const QString& statusKey)
{
    if (m_working || !m_model)
        return false;
    SetWorking(true);
    // A previous group's abort must not end this one.
    m_aborting = false;
    m_statusKey = statusKey;
    m_uploadRunner->SetTimeout(timeoutMs);
    // Jobs of a previous group are dropped; each Start uploads to its own set of rows.
    m_uploadJobs.clear();
    // E.g. "/home/u/pkgs/a.zapk" gives "a.zapk".
    const QString fileName = QFileInfo(filePath).fileName();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        const int status = StatusOf(index, m_statusKey);
        if (status == Loading || status == Uploaded)
            continue;
        writeStatusEntry(index, m_statusKey, Loading);
        CRequestContext context(RowContext(index));
        context.setFilePath(filePath);
        // The device names the module after the file, not after the folder it came from.
        context.setFileName(fileName);
        m_uploadJobs.append(context);
    }
    // The SD pass comes first; when no row qualifies the chain moves on at once, inside Start,
    // before it returns true.
    const QVariantList toSD = StorageJobs(false);
    if (toSD.isEmpty())
        saveToSDFinishedHandler();
    else
        m_saveToSDRunner->Start(toSD);
    return true;
}

// Picks the rows of one storage pass: rows already Uploaded are skipped, and every other row goes
// to the flash pass when sdCardStatusRole reads exactly "detached" and to the SD pass otherwise,
// an empty role included. The flash pass sends zapk_module_save2sd=0 and the SD pass
// zapk_module_save2sd=1.
QVariantList CUploadZapkPackageCtrl::StorageJobs(bool detached) const
{
    QVariantList jobs;
    if (!m_model)
        return jobs;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (StatusOf(index, m_statusKey) == Uploaded)
            continue;
        const bool isDetached =
            index.data(CDeviceInfo::sdCardStatusRole).toString() == QLatin1String("detached");
        if (isDetached != detached)
            continue;
        CRequestContext context(RowContext(index));
        context.setData(detached ? QByteArray("zapk_module_save2sd=0")
                                 : QByteArray("zapk_module_save2sd=1"));
        jobs.append(context);
    }
    return jobs;
}

void CUploadZapkPackageCtrl::saveToSDFinishedHandler()
{
    // A finished signal arriving after the group ended, or without a group, is ignored.
    if (!m_working)
        return;
    const QVariantList toFlash = StorageJobs(true);
    if (toFlash.isEmpty())
        saveToFlashFinishedHandler();
    else
        m_saveToFlashRunner->Start(toFlash);
}

void CUploadZapkPackageCtrl::saveToFlashFinishedHandler()
{
    if (!m_working)
        return;
    RunUploads();
}

// Also ends the group when no row needed uploading, so allVerified is emitted in that case too.
void CUploadZapkPackageCtrl::RunUploads()
{
    // After an abort between the passes nothing more is sent; the group still completes.
    if (m_uploadJobs.isEmpty() || m_aborting) {
        SetWorking(false);
        emit allVerified();
        return;
    }
    m_uploadRunner->Start(m_uploadJobs);
}

void CUploadZapkPackageCtrl::uploadResultHandler(const QVariant& row,
                                                 CHttpClient2::ENetworkError result,
                                                 const QVariant& response)
{
    // Rows that no longer resolve are skipped; the outcome is written under the key the group
    // started with.
    const QModelIndex index = IndexOfRow(row);
    if (!index.isValid())
        return;
    writeStatusEntry(index, m_statusKey,
                     zapkUploadResultCode(result, response, kResultCodes, Fail));
}

void CUploadZapkPackageCtrl::uploadFinishedHandler()
{
    SetWorking(false);
    emit allVerified();
}

void CUploadZapkPackageCtrl::SetStatus(int row, const QString& statusKey, int code)
{
    if (m_model)
        writeStatusEntry(m_model->index(row, 0), statusKey, code);
}

void CUploadZapkPackageCtrl::ClearGroup(const QString& statusKey)
{
    if (!m_model)
        return;
    // Writes Nothing under the key for every row of the model, not only those of the last group.
    for (int row = 0; row < m_model->rowCount(); ++row)
        writeStatusEntry(m_model->index(row, 0), statusKey, Nothing);
}

void CUploadZapkPackageCtrl::ResetGroupToWaiting(const QString& statusKey)
{
    if (!m_model)
        return;
    // Rows with no entry for the key stay without one; of the others, only rows holding a result
    // code, e.g. Success or Timeout, go back to WaitToWork.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (!index.data(CDeviceInfo::statusRole).toMap().contains(statusKey))
            continue;
        const int status = StatusOf(index, statusKey);
        if (status != WaitToWork && status != Loading && status != Uploaded)
            writeStatusEntry(index, statusKey, WaitToWork);
    }
}

void CUploadZapkPackageCtrl::Abort()
{
    // m_aborting is read only in RunUploads: when the storage passes finish after an abort, the
    // group ends there without any upload.
    m_aborting = true;
    m_saveToSDRunner->Abort();
    m_saveToFlashRunner->Abort();
    m_uploadRunner->Abort();
}
