/*
 * Runs the password page for the devices selected in its status layer. Entering the page aborts
 * any run, clears earlier checks and starts a check that reads each device's password policy.
 * changePassword stores the account and password, then starts the run, and OnStart hands both to
 * the devices ctrl. The devices ctrl reports back through three signals: checkFinished refreshes
 * the policies, passwordProven copies the new credentials to the main list, and jobFinished counts
 * the errors. exportResults writes each row's outcome as CSV and never includes a password.
 */
#include "CChangePasswordPageCtrl.h"

#include "CAppendedDataModel.h"
#include "CChangePasswordDevicesCtrl.h"
#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "COwnerOnlyFile.h"
#include "DeviceListCsv.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QtDebug>

// The devices ctrl refuses any account but its root one, so an empty user passed to changePassword
// falls back to this.
const QString CChangePasswordPageCtrl::kDefaultUser = QStringLiteral("root");

namespace {

using S = CCorvaneTableStatus;

// Each of these statuses ends a row's run as a failure, so ComputeProgress counts it as settled
// alongside Success; Loading and any untouched status do not count.
const QList<int> kFailureCodes{
    S::ChangePasswordPage_NotVerified,     S::ChangePasswordPage_NewPasswordRefused,
    S::ChangePasswordPage_Refused,         S::ChangePasswordPage_PolicyNotMet,
    S::ChangePasswordPage_CurrentAuthFail, S::ChangePasswordPage_Timeout,
    S::ChangePasswordPage_ConnFail,        S::ChangePasswordPage_UnknownFail};

} // namespace

CChangePasswordPageCtrl::CChangePasswordPageCtrl(QObject* parent)
    : CPageCtrl(parent), m_devicesCtrl(new CChangePasswordDevicesCtrl(this))
{
    SetupModels();
    // The devices ctrl works on the page's status layer, so OnPasswordProven, exportResults and
    // SettledAt all refer to the same row numbers.
    AttachDevicesCtrl();
    connect(m_devicesCtrl, &CChangePasswordDevicesCtrl::jobFinished, this,
            &CChangePasswordPageCtrl::OnCtrlComplete);
    connect(m_devicesCtrl, &CChangePasswordDevicesCtrl::checkFinished, this,
            &CChangePasswordPageCtrl::OnCheckFinished);
    connect(m_devicesCtrl, &CChangePasswordDevicesCtrl::passwordProven, this,
            &CChangePasswordPageCtrl::OnPasswordProven);
}

CChangePasswordPageCtrl::~CChangePasswordPageCtrl()
{
    // m_devicesCtrl is a child that is destroyed after this body runs; disconnecting first keeps
    // any signal it sends in the meantime from reaching this page's slots.
    m_devicesCtrl->disconnect(this);
}

QString CChangePasswordPageCtrl::statusKey() const
{
    return CChangePasswordDevicesCtrl::kStatusKey;
}

void CChangePasswordPageCtrl::SetupModels()
{
    CPageCtrl::SetupModels();
    SetFailureCodes(kFailureCodes);
}

void CChangePasswordPageCtrl::AttachDevicesCtrl()
{
    m_devicesCtrl->SetModel(StatusLayer());
}

void CChangePasswordPageCtrl::enterPage()
{
    if (m_devicesCtrl->IsWorking())
        m_devicesCtrl->Abort();
    CPageCtrl::enterPage();
    // Reset must come after Abort, which marks any outstanding devices as timed out; Reset then
    // starts from a fresh copy of the devices.
    m_devicesCtrl->Reset();
    m_password.clear();
    setProgress(0);
    setErrorCount(0);
    emit policiesChanged();
    // The policies are read at once, so that the password is judged while it is typed.
    setPageStatus(m_devicesCtrl->Check() ? Loading : Nothing);
}

void CChangePasswordPageCtrl::leavePage()
{
    CPageCtrl::leavePage();
    if (m_devicesCtrl->IsWorking())
        m_devicesCtrl->Abort();
    // The new password is not kept beyond the page.
    m_password.clear();
    setPageStatus(Nothing);
}

void CChangePasswordPageCtrl::changePassword(const QString& user, const QString& password)
{
    // Any user other than root makes the devices ctrl's Start return false, which OnStart reports
    // as startFailed(0).
    m_user = user.isEmpty() ? kDefaultUser : user;
    m_password = password;
    start();
}

void CChangePasswordPageCtrl::startOnFailed()
{
    start();
}

void CChangePasswordPageCtrl::OnStart()
{
    // Start also returns false for an empty password or when no row is left to change.
    if (m_devicesCtrl->IsWorking() || !m_devicesCtrl->Start(m_user, m_password)) {
        emit startFailed(0);
        return;
    }
    setProgress(0);
    setPageStatus(Working);
}

QVariantList CChangePasswordPageCtrl::policies() const
{
    return m_devicesCtrl->Policies();
}

int CChangePasswordPageCtrl::ComputeProgress() const
{
    const int rows = RowCount();
    if (rows == 0)
        return 0;
    const int settled = CountRows([](int status) {
        return status == S::ChangePasswordPage_Success || kFailureCodes.contains(status);
    });
    // Integer percent, for example 3 successes and 2 failures among 10 rows give 5 * 100 / 10 =
    // 50.
    return settled * 100 / rows;
}

void CChangePasswordPageCtrl::OnCheckFinished()
{
    // A check that ends while the page is being left does not override the Nothing status that
    // leavePage sets.
    if (!IsLeaving())
        setPageStatus(Nothing);
    emit policiesChanged();
}

void CChangePasswordPageCtrl::OnPasswordProven(int row)
{
    // The status layer row holds the proven credentials; copying them to the main row lets the
    // main list keep working with the new password.
    const QModelIndex index = StatusLayer()->index(row, 0);
    WriteToMainRow(row, CDeviceInfo::usernameRole, index.data(CDeviceInfo::usernameRole));
    WriteToMainRow(row, CDeviceInfo::passwordRole, index.data(CDeviceInfo::passwordRole));
}

void CChangePasswordPageCtrl::OnCtrlComplete()
{
    if (!IsLeaving()) {
        // Every status other than Success counts as an error, including rows the run never
        // reached.
        setErrorCount(
            CountRows([](int status) { return status != S::ChangePasswordPage_Success; }));
        setPageStatus(Finished);
        RefreshFailedModel();
    }
    emit completed();
}

bool CChangePasswordPageCtrl::exportResults(const QString& path)
{
    if (path.isEmpty())
        return false;
    // The folder is remembered even when the write below fails.
    m_lastExportDir = QFileInfo(path).absolutePath();
    // Written beside the target and swapped in when complete, for its owner only: it maps a
    // site's cameras, though it holds no password.
    QSaveFile file(QFileInfo(path).absoluteFilePath());
    if (!COwnerOnlyFile::openSaveFile(file, QIODevice::WriteOnly | QIODevice::Text)) {
        qDebug() << "CChangePasswordPageCtrl::exportResults open failed";
        return false;
    }
    const CCorvaneTableStatus table;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (const char* name : {"MAC", "Model", "IP", "Status", "Time"})
        out << csvField(QString::fromLatin1(name));
    out << '\n';
    QAbstractItemModel* layer = StatusLayer();
    for (int row = 0; row < layer->rowCount(); ++row) {
        const QModelIndex index = layer->index(row, 0);
        const QDateTime settled = m_devicesCtrl->SettledAt(row);
        out << csvField(index.data(CDeviceInfo::macRole).toString())
            << csvField(index.data(CDeviceInfo::modelRole).toString())
            << csvField(index.data(CDeviceInfo::ipRole).toString())
            << csvField(table.statusText(StatusAt(row)))
            << csvField(settled.isValid() ? settled.toString(Qt::ISODate) : QString()) << '\n';
    }
    out.flush();
    // Flushing before the status check catches a failed final write; without commit, QSaveFile
    // discards its temporary file and the existing target stays as it was.
    if (out.status() != QTextStream::Ok || !file.commit()) {
        qDebug() << "CChangePasswordPageCtrl::exportResults write failed";
        return false;
    }
    return true;
}

bool CChangePasswordPageCtrl::exportResultsToUrl(const QUrl& url)
{
    // A URL that is not a local file gives an empty path, which exportResults rejects.
    return exportResults(url.toLocalFile());
}

QUrl CChangePasswordPageCtrl::lastExportDirUrl() const
{
    return QUrl::fromLocalFile(m_lastExportDir);
}
