#pragma once

#include "CDeviceInfo.h"
#include "CHttpClient2.h"
#include "CJournalRun.h"
#include "NetworkErrorCodes.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <vector>

class CCgiGetDevicesCtrl;
class CGetParamValueCtrl;
class CRunJournal;
class QAbstractItemModel;

// Tests credentials against the chosen devices of a view, writes each device's outcome into its
// row's status, fills the record from the device's identity answer, asks every device that
// answered for its SD cards, and gives factory-new devices their first password.
class CAuthorizeCtrl : public QObject
{
    Q_OBJECT
public:
    // The statuses this controller writes (same numbers as the shared status table).
    enum E_Test_Conn_Result
    {
        Empty = -1,
        UnknownFail = 0,
        PreTestFailed = 100,
        AuthFail = 101,
        Testing = 102,
        InQueue = 103,
        Success = 104,
        InvalidInput = 105,
        ServerNotFound = 106,
        Timeout = 107,
        NeedToSetPassword = 108
    };
    Q_ENUM(E_Test_Conn_Result)

    // The identity query's outcome; a pre-test ends every failure as PreTestFailed instead.
    static const NetworkErrorCodes kResultCodes;

    static const QString kIdentityPath;
    static const QStringList kIdentityParameters;
    static const QString kSdCardPath;
    static const QString kNewPasswordCommand;

    explicit CAuthorizeCtrl(QObject* parent = nullptr);
    ~CAuthorizeCtrl() override;

    // Starts one batch over the selected rows (every row when none is selected, except in a
    // pre-test). A pre-test takes only rows never tested.
    virtual void authorize(const QString& username, const QString& password, bool preAuth);
    // Stops everything in flight; the rows being tested end as timed out.
    virtual void abort();

    // Tests rows never tested with the factory user and no password.
    void preTest();
    QString username() const { return m_username; }
    QString password() const { return m_password; }
    void setModel(QAbstractItemModel* model);
    // Every batch, answered or aborted, leaves one record there: "authorize", or
    // "firstPassword" for the batch that tries the first passwords just set. None without one.
    void setJournal(CRunJournal* journal) { m_journal = journal; }
    QAbstractItemModel* model() const { return m_model; }

    // The password rules of the device at position index among the devices waiting for a first
    // password (blocks in a local event loop while the device answers).
    QVariantMap getPasswordPolicyRuleForSetNewPassword(int index);
    // Sets password as the first password of every device waiting for one, then authorizes them
    // with it.
    void setNewFWPassword(const QString& password);

    QVariantList needPasswordJobs() const { return m_needPasswordJobs; }
    CHttpClient2* infoClient() const { return m_infoClient.get(); }
    CHttpClient2* sdClient() const { return m_sdClient.get(); }

    // The role map that finds a job's row: address (alias or normal), HTTP port and credentials.
    static RoleMap jobMatchMap(const QVariantMap& job);

    // A batch's jobs are built and handed to the client this many at a time, a frame apart:
    // selecting a site starts a pre-test of every device, and building twenty thousand requests
    // in one go held the window for longer than a frame.
    static constexpr int kJobsPerSlice = 2000;
    static constexpr int kSliceGapMs = 20;

signals:
    void deviceStatusChanged(QMap<int, QVariant> from, QMap<int, QVariant> to);
    // deviceStatusChanged of many devices at once, for the jobs of a batch that never left.
    void devicesStatusChanged(QList<QMap<int, QVariant>> from, QMap<int, QVariant> to);
    void deviceInfoFound(QMap<int, QVariant> from, QMap<int, QVariant> to);
    void needToSetPasswordSignal();
    void newPasswordAuthorizeStart();
    void authorizeFinished();

private slots:
    void handleGetCameraInfoResponse(const QVariant& row, CHttpClient2::ENetworkError result,
                                     const QVariant& response);
    void handleGetSDCardStatus(const QVariant& row, CHttpClient2::ENetworkError result,
                               const QVariant& response);
    void onNewPasswordSent();

private:
    // Jobs waiting for their answers by their row text, each text's jobs in the order they were
    // sent. A site's worth of answers, each looking for its job in a list, took quadratic time.
    using PendingJobs = QHash<QString, QList<QVariantMap>>;
    static void addJob(PendingJobs* jobs, const QVariantMap& job);
    // Removes and returns the first job whose row is row (none when it is not there).
    static QVariantList takeJob(PendingJobs* jobs, const QString& row);
    void markNeedPasswordRows(E_Test_Conn_Result status);

    // A device of a batch whose job is not built yet: what its row said when the batch began.
    struct PlannedJob
    {
        QString address;
        int httpPort = 0;
        int httpsPort = 0;
        bool isAliasIp = false;
    };
    struct Plan
    {
        QString username;
        QString password;
        bool preAuth = false;
        std::vector<PlannedJob> jobs;
        size_t next = 0;
        bool done() const { return next >= jobs.size(); }
    };
    // The status an answer (or a cancelled job, eTimeout) gives its row.
    static int statusFor(CHttpClient2::ENetworkError result, bool preAuth);
    static QString rowTextOf(const QString& address, int httpPort, int httpsPort);
    static RoleMap matchMapOf(const QString& address, bool isAliasIp, int httpPort,
                              const QString& username, const QString& password);
    // Builds the plan's next jobs (at most kJobsPerSlice), adds them to the pending jobs and
    // returns them for the client.
    QVariantList takeSlice(Plan* plan);
    void sendNextSlice();
    // Ends the jobs of a plan never sent as a cancelled request ends.
    void cancelPlan(Plan plan);
    // The batch's end, once no job waits for an answer or to be sent.
    void finishIfDone();
    // Adds the job's device to the batch's record, beginning the record if none is open.
    void noteJob(const QModelIndex& index, const QString& row, const QString& address,
                 bool preAuth);
    // Writes the batch's record, if one is open, and closes it.
    void recordRun(bool aborted);

    QPointer<QAbstractItemModel> m_model;
    int m_needPasswordCount = 0;
    QVariantList m_needPasswordJobs;
    QString m_username;
    QString m_password;
    CCgiGetDevicesCtrl* m_passwordSetter;
    CGetParamValueCtrl* m_policyReader;
    QString m_newPassword;
    std::shared_ptr<CHttpClient2> m_infoClient;
    std::shared_ptr<CHttpClient2> m_sdClient;
    PendingJobs m_pendingJobs;
    Plan m_plan;
    QTimer m_sliceTimer;
    QVariantList m_foundJobs;
    PendingJobs m_sdPendingJobs;
    CRunJournal* m_journal = nullptr;
    // The batch being recorded (no operation when none), and where each job's line is.
    CJournalRun m_run;
    QHash<QString, int> m_runLines;
    bool m_tryingFirstPasswords = false;
    bool m_aborting = false;
};
