#pragma once

#include "CPageCtrl.h"

#include <QPointer>
#include <QUrl>
#include <memory>

class CFirmwareDevicesProxyModel;
class CGroupQueue;
class CModelCtrl;
class CFirmwarePageModel;
class CUpgradeFirmwareCtrl;

// The firmware page: the selected devices cut into groups by model, one file per group, and a
// first-in, first-out queue of started groups upgraded one after the other.
class CFirmwarePageCtrl : public CPageCtrl
{
    Q_OBJECT
    Q_PROPERTY(bool isApplyButtonAvailable READ isApplyButtonAvailable NOTIFY
                   isApplyButtonAvailableChanged)
public:
    enum E_Open_File_Error
    {
        InvalidGroupIndex = 1,
        GroupCurrentlyWorking = 2,
        FileInvalid = 4
    };
    Q_ENUM(E_Open_File_Error)

    explicit CFirmwarePageCtrl(QObject* parent = nullptr);
    ~CFirmwarePageCtrl() override;

    bool isApplyButtonAvailable() const { return m_isApplyButtonAvailable; }

    Q_INVOKABLE void enterPage() override;
    Q_INVOKABLE void leavePage() override;
    Q_INVOKABLE void setDisplayDevices(int iPageModelRow);
    Q_INVOKABLE void setDisplayAllDevices();
    Q_INVOKABLE void setFirmwarePath(int iPageModelRow, const QUrl& firmwareUrl);
    Q_INVOKABLE void setScript(bool bIsScript);
    Q_INVOKABLE void start(int iPageModelRow);
    Q_INVOKABLE void startOnFailed(int iPageModelRow);
    Q_INVOKABLE void startAll();
    Q_INVOKABLE void setNeedRemoveAfter(bool bNeed);
    Q_INVOKABLE void startAllFailed();
    Q_INVOKABLE void cancelWaiting(int iPageModelRow);
    using CPageCtrl::start;
    using CPageCtrl::startOnFailed;
    QString statusKey() const override;
    bool SetMainModelCtrl(QObject* ctrl) override;

    CFirmwarePageModel* PageModel() const { return m_pageModel; }
    CFirmwareDevicesProxyModel* GroupView() const { return m_groupView; }
    CUpgradeFirmwareCtrl* UpgradeCtrl() const { return m_upgradeCtrl; }
    // The queued group names, front first.
    QStringList WaitingQueue() const;

signals:
    void started();
    void openFileFailed(CFirmwarePageCtrl::E_Open_File_Error eErr);
    void fileOpened(int iPageModelRow);
    void isApplyButtonAvailableChanged();

protected:
    QVariantMap JournalSettings() const override;
    void OnStart() override;
    bool CopySelectedDevices() override;
    void SetupModels() override;
    void AttachDevicesCtrl() override;

protected slots:
    void OnCtrlComplete() override;

private slots:
    void OnPageModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                const QVector<int>& roles);

private:
    void BuildGroups();
    bool CanStartGroup(int row) const;
    void EnqueueGroup(int row);
    bool StartGroup(int row);
    int GroupProgress(int row) const;
    int CountGroupErrors(int row) const;
    bool RemoveListWaitingGroup(const QString& name);
    void CopyFirmwareBack();
    void SetApplyButtonAvailable(bool available);

    CUpgradeFirmwareCtrl* m_upgradeCtrl;
    // The main view's controller, kept here too: new firmware is written back through it.
    QPointer<CModelCtrl> m_mainCtrl;
    CFirmwareDevicesProxyModel* m_groupView = nullptr;
    CFirmwarePageModel* m_pageModel;
    // Keyed by group name; it goes before the page's children, whose changes it follows.
    std::unique_ptr<CGroupQueue> m_queue;
    bool m_isApplyButtonAvailable = false;
};
