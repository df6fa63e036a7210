#pragma once

#include <QHash>
#include <QHttpPart>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVector>
#include <functional>

class QAuthenticator;
class QFile;
class QHttpMultiPart;
class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// The asynchronous client behind every multi-device operation. A batch sends one request per
// device at once and reports each device's outcome through cmdReply with the caller's tag.
class CHttpClient2 : public QObject
{
    Q_OBJECT
public:
    enum ENetworkError
    {
        eSuccess = 0,
        eFail = 1,
        eCannotOpenFile = 3,
        eTimeout = 4,
        eAuthFail = 5,
        eMoved = 6,
        eNetworkError = 7,
        eNeedToSetPassword = 8,
        eUnsupported = 9
    };
    Q_ENUM(ENetworkError)

    // A device that streams an endless or enormous body must not exhaust the program's memory.
    // The largest legitimate download is a debug report of a few MB.
    static constexpr qint64 kDefaultMaxReplyBytes = 64 * 1024 * 1024;

    explicit CHttpClient2(QObject* parent = nullptr);
    ~CHttpClient2() override;

    // Builds the URL of a request context: "httpPort" 0 selects HTTPS on "httpsPort".
    static QUrl BuildUrl(const QVariantMap& context, const QString& path,
                         const QStringList& parameters);
    // False for a successful answer of a parameter script (getparam.cgi, setparam.cgi) that holds
    // no name=value line; such an answer ends as eFail.
    static bool IsParameterReply(const QUrl& url, const QByteArray& body);
    // User-Agent and Referer (the port always written) for a URL.
    static QNetworkRequest BuildRequest(const QUrl& url);

    qint64 MaxReplyBytes() const { return m_maxReplyBytes; }
    void SetMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }
    // Requests issued and not yet answered, plus those still waiting to be issued.
    int PendingCount() const { return m_pending.size() + m_queue.size(); }
    // Requests still waiting to be issued.
    int QueuedCount() const { return m_queue.size(); }
    // False once the batch's time is up (its outstanding requests then ended as eTimeout).
    bool BatchTimeRunning() const { return m_timer.isActive(); }

public:
    // Joins GETs to the batch under way without restarting it or its time-out, for a caller
    // that keeps a window of devices in flight and bounds each device's time itself.
    void AddGetCommands(const QVariantList& devices, const QVariantList& commands);
    // Ends the batch under way as a new batch would, but starts no batch time-out: the caller
    // ends each device's requests itself (AbortRows).
    void StartUntimedBatch();
    // Ends the requests, queued or issued, whose row matches, each with its one eTimeout answer.
    void AbortRows(const std::function<bool(const QVariant& row)>& match);

public slots:
    virtual void SendGetCommands(const QVariantList& devices, const QVariantList& commands);
    virtual void SendGetRequests(const QVariantList& contexts);
    virtual void SendGet(const QVariantList& contexts, const QString& path,
                         const QStringList& parameters);
    virtual void SendUpload(const QVariantList& contexts, const QString& path,
                            const QString& partName);
    virtual void SendPost(const QVariantList& contexts, const QString& path);
    virtual void SendPostDevice(const QVariantMap& context, const QString& path, QIODevice* body);
    virtual void SetTimeout(int ms);
    virtual void AbortAll();
    virtual void ClearAccessCache();
    virtual void OnTimeout();

signals:
    void cmdSent(QNetworkReply* reply);
    // row is the "context" entry of the device's request context (CRequestContext::row()).
    void cmdReply(const QVariant& row, CHttpClient2::ENetworkError result,
                  const QVariant& response);

private slots:
    void ReplyHandler(QNetworkReply* reply);
    void OnAuthRequired(QNetworkReply* reply, QAuthenticator* authenticator);
    void OnSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    struct Pending
    {
        QString username;
        QString password;
        // The caller's handle of the device, handed back with the reply.
        QVariant row;
        QByteArray data;
        bool hasData = false;
        QPointer<QHttpMultiPart> multiPart;
        QList<QHttpPart> parts;
        QPointer<QFile> file;
        QPointer<QIODevice> ioDevice;
        bool hasRedirect = false;
        bool tooLarge = false;
    };

    struct Queued
    {
        QVariant row;
        std::function<void()> issue;
    };
    static constexpr int kManagers = 8;
    static constexpr int kIssueSlice = 50;
    static constexpr qint64 kIssueSliceNs = 2 * 1000 * 1000;

    // Credentials and row of a request context.
    static Pending PendingFor(const QVariantMap& context);
    void StartBatch();
    void Enqueue(const QVariantMap& context, std::function<void()> issue);
    void IssueSome();
    void IssueUpload(const QVariantMap& context, const QString& path, const QString& partName);
    void IssuePost(const QVariantMap& context, const QString& path);
    void IssuePostDevice(const QVariantMap& context, const QString& path, QIODevice* body);
    void SendOneGet(const QVariantMap& context, const QString& path, const QStringList& parameters);
    void Track(QNetworkReply* reply, Pending entry, bool announce);
    void HandleRedirect(QNetworkReply* reply, Pending entry);
    void WatchSize(QNetworkReply* reply);

    // The device's manager, given it on its first request.
    QNetworkAccessManager* ManagerFor(const QUrl& url);
    QNetworkAccessManager* CreateManager();

    QVector<QNetworkAccessManager*> m_managers;
    // Which manager each device (host and port) was given, in the order devices first came.
    QHash<QString, int> m_managerOf;
    QHash<QNetworkReply*, Pending> m_pending;
    QList<Queued> m_queue;
    QTimer m_issueTimer;
    QTimer m_timer;
    int m_timeoutMs = 180000;
    qint64 m_maxReplyBytes = kDefaultMaxReplyBytes;
};

// Further form parts of an upload travel in a context's "httpPart" list as variants.
Q_DECLARE_METATYPE(QHttpPart)
