#pragma once

#include "CDeviceInfo.h"
#include "CHttpClient2.h"
#include "NetworkErrorCodes.h"

#include <QFutureWatcher>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>

#include <vector>

class CThreadedHttpClient;
class QAbstractItemModel;

// Adds devices by address or from a CSV file: each new device is asked for its identity before it
// enters the list; devices already listed are reported instead of added again.
class CImportDeviceCtrl : public QObject
{
    Q_OBJECT
public:
    // Outcome of one device of a run, stored in its job under "statusRole".
    enum E_Import_Code
    {
        Other = 0,
        Identified = 1,
        AddedWithoutIdentity = 2,
        AlreadyListed = 3,
        NoAnswer = 4,
        RequestFailed = 5
    };
    // A device that refuses the credentials is still added, without its identity.
    static const NetworkErrorCodes kResultCodes;

    // A file naming more devices than this is cut short: a batch sends every request at once.
    static constexpr int kMaxJobsPerFile = 20000;
    // A run's new devices enter the list this many at a time, a frame apart: twenty thousand at
    // once held the window up for a quarter of a second.
    static constexpr int kDevicesPerSlice = 2000;
    static constexpr int kSliceGapMs = 20;

    explicit CImportDeviceCtrl(QObject* parent = nullptr);
    ~CImportDeviceCtrl() override;

    void setModel(QAbstractItemModel* model) { m_model = model; }
    QAbstractItemModel* model() const { return m_model; }

    // Reads the file (on a worker thread, so a huge file never freezes the window) and imports its
    // devices. False without a model; a file that cannot be read reports importFileError.
    bool importFile(const QString& path, const QString& username, const QString& password);
    bool addOne(const QString& ip, const QString& username, const QString& password,
                const QString& portText);
    void abort();

    // The first row whose address (whole text, any case) and HTTP port are those given.
    virtual QModelIndex findRow(const QString& ip, int port) const;

    // Each job of the last run as "ip" and "statusRole" (its E_Import_Code).
    QVariantList jobs() const;
    // Address and code of every job that was not imported, in job order.
    QVariantList failedJobs() const;
    QVariantList failedAddresses() const;

    // The jobs a file's lines give (at most kMaxJobsPerFile); ok is false when the file cannot
    // be read.
    static QVariantList jobsFromFile(const QString& path, const QString& username,
                                     const QString& password, bool* ok);

signals:
    void importDevicesFinished();
    void importFileError();
    void someImportFailed();
    void allImportSucceeded();
    void devicesFound(std::deque<std::shared_ptr<CDeviceInfo>> listDevices);
    void alreadyExists(QVariantList listRows);

private:
    // One device of a run: what it is asked with and what it answered.
    struct Job
    {
        QString ip;
        QString username;
        QString password;
        int httpPort = 0;
        quint16 httpsPort = 0;
        int code = Other;
        QString model;
        QString serial;
        QString firmwareInfo;
        QString answeredHttpsPort;
    };

    struct FileJobs
    {
        bool ok = false;
        QVariantList jobs;
    };

    void getParamResultHandler(const QVariant& row, CHttpClient2::ENetworkError result,
                               const QVariant& response);
    void getParamFinishHandler();
    void onFileRead();
    void importJobs(const QVariantList& jobs);
    void query(const QVariantList& jobs);
    // Hands the next slice of the run's new devices to the list; after the last, the run's end.
    void listSlice();
    // Whatever an earlier run has not listed yet is listed now, before anything is compared
    // with the list.
    void listRemaining();
    void endRun();
    // Rows by lower-case address and HTTP port, for whole-file look-ups.
    QHash<QString, int> listedRows() const;
    static QString rowKey(const QString& ip, int port);

    QPointer<QAbstractItemModel> m_model;
    // A site's import sends twenty thousand requests: their replies are read, and their memory
    // churned, on a thread of their own, away from the window and from the list's records.
    CThreadedHttpClient* m_client;
    int m_replies = 0;
    std::vector<Job> m_jobs;
    // Job number by the tag its replies carry: a run of thousands of devices looks each reply up
    // instead of walking the jobs.
    QHash<QString, int> m_jobByTag;
    // The run's new devices not listed yet, in file order, and whether any device failed.
    DeviceList m_unlisted;
    bool m_anyFailed = false;
    QTimer m_sliceTimer;
    QFutureWatcher<FileJobs> m_fileReader;
};
