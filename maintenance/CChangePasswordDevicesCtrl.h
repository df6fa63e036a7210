#pragma once

#include "CHttpClient2.h"
#include "CSetDevicesCtrl.h"

#include <QDateTime>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QVariantMap>
#include <functional>

// Changes the password of one account on the rows of the password page and proves each change:
// a login with the new password must succeed and one with the old password must be refused.
//
// A device goes through up to four steps, each one request: the check (its password policy read
// with the row's credentials), the change (setparam with security_user_i0_pass), the new login
// and the old login. No step is retried, and a step that is turned away ends the device's run, so
// a device sees at most one failed login per run; the expected one is the old login that proves
// the change. Devices go in groups of DevicesInFlight(), each step of a group on a client of its
// own that has never held other credentials for those devices.
class CChangePasswordDevicesCtrl : public CSetDevicesCtrl
{
    Q_OBJECT
public:
    static const QString kStatusKey;
    static constexpr int kDefaultDevicesInFlight = 32;
    // The only account whose password the change script sets.
    static const QString kRootUser;

    // Whether a password satisfies a device's rule map (the dialogs' policy check).
    using PolicyJudge = std::function<bool(const QString& password, const QVariantMap& rule)>;

    explicit CChangePasswordDevicesCtrl(QObject* parent = nullptr);
    ~CChangePasswordDevicesCtrl() override;

    void SetPolicyJudge(PolicyJudge judge) { m_judge = std::move(judge); }
    // Devices in flight of the last run: the setting "changePasswordDevicesInFlight" (default
    // kDefaultDevicesInFlight), read when a run begins.
    int DevicesInFlight() const { return m_devicesInFlight; }

    // Forgets what earlier checks learnt (a fresh copy of the devices).
    void Reset();
    // Checks every row not yet checked: its credentials and its password policy. False while a
    // run is in progress or when there is nothing to check.
    bool Check();
    // Changes the password of user to password on every row that has not changed it yet and
    // whose current credentials were not refused; rows not yet checked are checked first. False
    // while a run is in progress, for a user other than root, an empty password or nothing to do.
    bool Start(const QString& user, const QString& password);
    // Ends the run: outstanding devices report their time-out; devices not yet begun stay as they
    // were.
    void Abort();

    // The rule maps read so far, one entry per model and rule: {"model", "rule", "devices"}.
    QVariantList Policies() const;
    // When the row's last outcome was settled (invalid when it has none).
    QDateTime SettledAt(int row) const;

signals:
    void checkFinished();
    void jobFinished();
    // The row's device proved the new password; the row carries it.
    void passwordProven(int row);

private:
    enum EStep
    {
        eCheck,
        eChange,
        eNewLogin,
        eOldLogin,
        eDone
    };
    struct Job
    {
        QPersistentModelIndex index;
        // The row's credentials when the run began.
        QVariantMap context;
        EStep step = eCheck;
    };
    struct RowInfo
    {
        QPersistentModelIndex index;
        bool checked = false;
        QVariantMap rule;
        QDateTime settledAt;
    };

    bool Begin(bool checkOnly);
    void NextGroup();
    void RunStep();
    void OnReply(const QVariant& row, CHttpClient2::ENetworkError result, const QVariant& response);
    void Settle(Job& job, int status);
    void Finish();
    RowInfo* InfoOf(const QModelIndex& index);
    const RowInfo* InfoOf(const QModelIndex& index) const;
    int StepTimeoutMs() const;

    PolicyJudge m_judge;
    int m_devicesInFlight = kDefaultDevicesInFlight;
    QList<RowInfo> m_rows;
    QList<Job> m_queue;
    QList<Job> m_group;
    EStep m_step = eCheck;
    int m_outstanding = 0;
    bool m_checkOnly = false;
    bool m_aborting = false;
    QString m_user;
    QString m_newPassword;
    QPointer<CHttpClient2> m_client;
};
