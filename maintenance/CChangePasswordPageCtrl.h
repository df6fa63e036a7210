#pragma once

#include "CPageCtrl.h"

#include <QString>
#include <QUrl>
#include <QVariantList>

class CChangePasswordDevicesCtrl;

// The password page: reads the password policies of the selected devices when it is entered,
// changes one account's password on all of them, proves every change and writes each proven
// password into the device's row here and on the main list. The outcome can be exported as a
// record without secrets.
class CChangePasswordPageCtrl : public CPageCtrl
{
    Q_OBJECT
    Q_PROPERTY(QVariantList policies READ policies NOTIFY policiesChanged)
public:
    // The account whose password the page changes unless told another.
    static const QString kDefaultUser;

    explicit CChangePasswordPageCtrl(QObject* parent = nullptr);
    ~CChangePasswordPageCtrl() override;

    void enterPage() override;
    void leavePage() override;
    void startOnFailed() override;
    QString statusKey() const override;

    // The rule maps of the page's devices, one per model and rule: {"model", "rule", "devices"}.
    QVariantList policies() const;

    // Starts the change of user's password on every page device.
    Q_INVOKABLE void changePassword(const QString& user, const QString& password);
    // Writes the outcome of every page device as CSV: MAC, model, address, status text and the
    // time it was settled; never a password. False when the file cannot be written.
    Q_INVOKABLE bool exportResults(const QString& path);
    Q_INVOKABLE bool exportResultsToUrl(const QUrl& url);
    Q_INVOKABLE QUrl lastExportDirUrl() const;

    CChangePasswordDevicesCtrl* DevicesCtrl() const { return m_devicesCtrl; }

signals:
    void policiesChanged();

protected:
    void OnStart() override;
    void SetupModels() override;
    void AttachDevicesCtrl() override;
    int ComputeProgress() const override;

protected slots:
    void OnCtrlComplete() override;

private slots:
    void OnCheckFinished();
    void OnPasswordProven(int row);

private:
    CChangePasswordDevicesCtrl* m_devicesCtrl;
    QString m_user;
    QString m_password;
    QString m_lastExportDir;
};
