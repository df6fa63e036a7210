#pragma once

#include "CPageCtrl.h"
#include "ZapkLicensePageCtrlLogic.h"

#include <QStringList>
#include <QVariantList>
#include <memory>

class CGroupQueue;
class CUploadZapkLicenseCtrl;
class CZapkLicenseDeviceProxyModel;
class CZapkLicensePageModel;

// The "Update licenses" page: the licence files of one selection are matched to the page's
// devices by the MAC each file names and form one group; each file goes to its own device only.
class CZapkLicensePageCtrl : public CPageCtrl
{
    Q_OBJECT
public:
    static const QString kStatusKey;

    explicit CZapkLicensePageCtrl(QObject* parent = nullptr);
    ~CZapkLicensePageCtrl() override;

    Q_INVOKABLE void enterPage() override;
    Q_INVOKABLE void leavePage() override;
    Q_INVOKABLE int addFilePaths(const QVariantList& filePaths);
    Q_INVOKABLE void start(int iPageModelRow);
    Q_INVOKABLE void startOnFailed(int iPageModelRow);
    Q_INVOKABLE void startAllFailed();
    Q_INVOKABLE void cancelWaiting(int iPageModelRow);
    Q_INVOKABLE void setDisplayDevices(int iPageModelRow);
    Q_INVOKABLE void setDisplayAllDevices();
    using CPageCtrl::start;
    using CPageCtrl::startOnFailed;
    QString statusKey() const override;

    CZapkLicensePageModel* PageModel() const { return m_pageModel; }
    CZapkLicenseDeviceProxyModel* LicenseDeviceView() const { return m_deviceView; }
    QVariantList Entries() const { return m_entries; }
    QStringList WaitingList() const;

signals:
    void started();

protected:
    void OnStart() override;
    bool CopySelectedDevices() override;
    void SetupModels() override;
    void AttachDevicesCtrl() override;

private slots:
    void onComplete();

private:
    bool AnyGroupWorking() const;
    QVariantList GroupEntries(int row) const;
    int CountEntries(int row, bool succeeded) const;
    int GroupProgress(int row) const;

    CUploadZapkLicenseCtrl* m_uploadCtrl;
    CZapkLicensePageModel* m_pageModel;
    CZapkLicenseDeviceProxyModel* m_deviceView = nullptr;
    // Keyed by status index; it goes before the page's children, whose changes it follows.
    std::unique_ptr<CGroupQueue> m_queue;
    ZapkLicensePageCtrlLogic m_logic;
    QVariantList m_entries;
    int m_groupCounter = 0;
};
