#include "CHttpClient2.h"

#include "CHttpResponseLog.h"
#include "CHttpTimeoutLimit.h"
#include "CManagerUndertaker.h"
#include "CRequestContext.h"

#include <QAuthenticator>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

#include <memory>
#include <utility>

namespace {

const char* const kLogKey = "LogHTTPResponse";
const QByteArray kBoundary("--------------------------");

bool isRedirect(int status)
{
    return status == 301 || status == 302;
}

} // namespace

CHttpClient2::CHttpClient2(QObject* parent) : QObject(parent)
{
    // Each access manager serves its HTTP traffic from one thread, and an authentication
    // challenge holds that thread until the user-interface thread has answered it. With every
    // device asking for credentials, one manager would serialize a whole batch; a few managers,
    // each keeping its devices, let the challenges of many devices be answered at once.
    for (int i = 0; i < kManagers; ++i)
        m_managers.append(CreateManager());
    qRegisterMetaType<CHttpClient2::ENetworkError>("CHttpClient2::ENetworkError");
    qRegisterMetaType<QHttpPart>("QHttpPart");
    qRegisterMetaType<QNetworkReply*>("QNetworkReply*");
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CHttpClient2::OnTimeout);
    m_issueTimer.setSingleShot(true);
    m_issueTimer.setInterval(0);
    connect(&m_issueTimer, &QTimer::timeout, this, &CHttpClient2::IssueSome);
}

CHttpClient2::~CHttpClient2()
{
    // The owner is being torn down: nobody may be told about the aborted requests any more, since
    // the receivers may already be half destroyed.
    blockSignals(true);
    AbortAll();
    m_pending.clear();
}

QUrl CHttpClient2::BuildUrl(const QVariantMap& context, const QString& path,
                            const QStringList& parameters)
{
    const CRequestContext request(context);
    const quint16 httpsPort = request.httpsPort();
    const quint16 httpPort = request.httpPort();
    QUrl url;
    if (httpPort != 0) {
        url.setScheme(QStringLiteral("http"));
        url.setPort(httpPort);
    } else {
        url.setScheme(QStringLiteral("https"));
        url.setPort(httpsPort);
    }
    url.setHost(request.ip(), QUrl::DecodedMode);
    url.setPath(path, QUrl::TolerantMode);
    if (!parameters.isEmpty())
        url.setQuery(parameters.join(QLatin1Char('&')), QUrl::TolerantMode);
    return url;
}

QNetworkRequest CHttpClient2::BuildRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("User-Agent", "Corvane");
    const QString referer = url.scheme() + QStringLiteral("://") + url.host() + QLatin1Char(':') +
                            QString::number(url.port()) + QLatin1Char('/');
    request.setRawHeader("Referer", referer.toUtf8());
    return request;
}

QNetworkAccessManager* CHttpClient2::ManagerFor(const QUrl& url)
{
    // A device always goes through the same manager, which keeps its connections and
    // credentials. Devices are dealt out in turn rather than by a hash of their address: a hash
    // put five of a batch's fourteen devices on one manager and none on another, and the
    // devices sharing a thread wait whenever it is held (by a challenge waiting for this thread,
    // or by a device streaming a large body).
    const QString key = url.host() + QLatin1Char(':') + QString::number(url.port());
    auto it = m_managerOf.constFind(key);
    if (it == m_managerOf.constEnd())
        it = m_managerOf.insert(key, m_managerOf.size() % m_managers.size());
    return m_managers.at(it.value());
}

void CHttpClient2::StartBatch()
{
    OnTimeout();
    m_timer.start(CHttpTimeoutLimit::Apply(m_timeoutMs));
}

void CHttpClient2::Track(QNetworkReply* reply, Pending entry, bool announce)
{
    m_pending.insert(reply, std::move(entry));
    WatchSize(reply);
    if (announce)
        emit cmdSent(reply);
}

void CHttpClient2::WatchSize(QNetworkReply* reply)
{
    auto overflow = [this, reply](qint64 bytes) {
        if (bytes <= m_maxReplyBytes)
            return;
        auto it = m_pending.find(reply);
        if (it == m_pending.end() || it->tooLarge)
            return;
        it->tooLarge = true;
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, overflow]() {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            overflow(length.toLongLong());
    });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [overflow](qint64 received, qint64) { overflow(received); });
}

CHttpClient2::Pending CHttpClient2::PendingFor(const QVariantMap& context)
{
    const CRequestContext fields(context);
    Pending entry;
    entry.username = fields.username();
    entry.password = fields.password();
    entry.row = fields.row();
    return entry;
}

void CHttpClient2::SendOneGet(const QVariantMap& context, const QString& path,
                              const QStringList& parameters)
{
    const QNetworkRequest request = BuildRequest(BuildUrl(context, path, parameters));
    Pending entry = PendingFor(context);
    Track(ManagerFor(request.url())->get(request), std::move(entry), true);
}

void CHttpClient2::SendGetCommands(const QVariantList& devices, const QVariantList& commands)
{
    StartBatch();
    AddGetCommands(devices, commands);
}

void CHttpClient2::AddGetCommands(const QVariantList& devices, const QVariantList& commands)
{
    for (const QVariant& command : commands) {
        // A command is the request part of a context: its script and query.
        const CRequestContext item(command);
        const QString path = item.getPath();
        const QStringList parameters = item.parameters();
        for (const QVariant& device : devices) {
            const QVariantMap context = device.toMap();
            Enqueue(context,
                    [this, context, path, parameters]() { SendOneGet(context, path, parameters); });
        }
    }
    IssueSome();
}

void CHttpClient2::SendGetRequests(const QVariantList& contexts)
{
    StartBatch();
    for (const QVariant& value : contexts) {
        const QVariantMap context = value.toMap();
        Enqueue(context, [this, context]() {
            const CRequestContext request(context);
            SendOneGet(context, request.getPath(), request.parameters());
        });
    }
    IssueSome();
}

void CHttpClient2::SendGet(const QVariantList& contexts, const QString& path,
                           const QStringList& parameters)
{
    StartBatch();
    for (const QVariant& value : contexts) {
        const QVariantMap context = value.toMap();
        Enqueue(context,
                [this, context, path, parameters]() { SendOneGet(context, path, parameters); });
    }
    IssueSome();
}

void CHttpClient2::SendUpload(const QVariantList& contexts, const QString& path,
                              const QString& partName)
{
    StartBatch();
    for (const QVariant& value : contexts) {
        const QVariantMap context = value.toMap();
        Enqueue(context,
                [this, context, path, partName]() { IssueUpload(context, path, partName); });
    }
    IssueSome();
}

void CHttpClient2::IssueUpload(const QVariantMap& context, const QString& path,
                               const QString& partName)
{
    {
        const CRequestContext request(context);
        const QString filePath = request.filePath();
        auto* file = new QFile(filePath);
        if (!file->open(QIODevice::ReadOnly)) {
            CHttpResponseLog::Append(QLatin1String(kLogKey), QUrl(),
                                     "Upload file error: " + file->errorString().toUtf8());
            delete file;
            emit cmdReply(request.row(), eCannotOpenFile, QVariant());
            return;
        }
        QString fileName = request.fileName();
        if (fileName.isEmpty())
            fileName = filePath;

        auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        multiPart->setBoundary(kBoundary);
        QHttpPart filePart;
        filePart.setHeader(QNetworkRequest::ContentTypeHeader,
                           QStringLiteral("application/octet-stream"));
        filePart.setHeader(
            QNetworkRequest::ContentDispositionHeader,
            QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(partName, fileName));
        // The part reads the file as the request goes out, so large firmware images are never
        // held in memory.
        filePart.setBodyDevice(file);
        file->setParent(multiPart);
        QList<QHttpPart> parts{filePart};
        const QVariantList extraParts = request.httpParts();
        for (const QVariant& part : extraParts) {
            if (part.canConvert<QHttpPart>())
                parts.append(part.value<QHttpPart>());
        }
        for (const QHttpPart& part : qAsConst(parts))
            multiPart->append(part);

        QNetworkRequest post = BuildRequest(BuildUrl(context, path, request.parameters()));
        post.setRawHeader("Content-Type", "multipart/form-data; boundary=" + kBoundary);
        QNetworkReply* reply = ManagerFor(post.url())->post(post, multiPart);
        multiPart->setParent(reply);

        Pending entry = PendingFor(context);
        entry.multiPart = multiPart;
        entry.parts = parts;
        entry.file = file;
        Track(reply, std::move(entry), true);
    }
}

void CHttpClient2::SendPost(const QVariantList& contexts, const QString& path)
{
    StartBatch();
    for (const QVariant& value : contexts) {
        const QVariantMap context = value.toMap();
        Enqueue(context, [this, context, path]() { IssuePost(context, path); });
    }
    IssueSome();
}

void CHttpClient2::IssuePost(const QVariantMap& context, const QString& path)
{
    QNetworkRequest request = BuildRequest(BuildUrl(context, path, QStringList()));
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    Pending entry = PendingFor(context);
    entry.data = CRequestContext(context).data();
    entry.hasData = true;
    QNetworkReply* reply = ManagerFor(request.url())->post(request, entry.data);
    Track(reply, std::move(entry), true);
}

void CHttpClient2::Enqueue(const QVariantMap& context, std::function<void()> issue)
{
    m_queue.append({CRequestContext(context).row(), std::move(issue)});
}

void CHttpClient2::IssueSome()
{
    // A batch of a thousand devices is issued in slices, one per turn of the event loop, so that
    // creating the requests never holds the user interface up for long. Each request costs the
    // user-interface thread about as much again when the access manager hands it to its network
    // thread in the next turn, so a slice is bounded by time as well as by count.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kIssueSlice && !m_queue.isEmpty(); ++i) {
        const Queued item = m_queue.takeFirst();
        item.issue();
        if (clock.nsecsElapsed() >= kIssueSliceNs)
            break;
    }
    if (!m_queue.isEmpty() && !m_issueTimer.isActive())
        m_issueTimer.start();
}

void CHttpClient2::SendPostDevice(const QVariantMap& context, const QString& path, QIODevice* body)
{
    // Requests added one by one still need a time limit, or a silent device would keep its
    // run open for ever; the batch timer starts with the first of them.
    if ((m_pending.isEmpty() && m_queue.isEmpty()) || !m_timer.isActive())
        m_timer.start(CHttpTimeoutLimit::Apply(m_timeoutMs));
    // Issued in slices like every batch: a thousand cameras' bodies would otherwise hold the user
    // interface up while the access managers take them. A body still queued when the batch is
    // given up goes with its queue entry.
    struct BodyGuard
    {
        QPointer<QIODevice> body;
        ~BodyGuard()
        {
            if (body && !body->parent())
                delete body;
        }
    };
    auto guard = std::make_shared<BodyGuard>();
    guard->body = body;
    Enqueue(context,
            [this, context, path, guard]() { IssuePostDevice(context, path, guard->body); });
    // The caller adds the bodies one by one: the slices start with the next turn of the loop.
    if (!m_issueTimer.isActive())
        m_issueTimer.start();
}

void CHttpClient2::IssuePostDevice(const QVariantMap& context, const QString& path, QIODevice* body)
{
    QNetworkRequest request = BuildRequest(BuildUrl(context, path, QStringList()));
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    if (body && body->isOpen() && !body->isSequential())
        body->seek(0);
    QNetworkReply* reply = ManagerFor(request.url())->post(request, body);
    if (body)
        body->setParent(reply);
    Pending entry = PendingFor(context);
    entry.ioDevice = body;
    Track(reply, std::move(entry), true);
}

void CHttpClient2::SetTimeout(int ms)
{
    m_timeoutMs = ms;
}

void CHttpClient2::AbortAll()
{
    // A listener may start a new batch on this client from the last of these answers (a runner
    // goes on to its next phase). Everything this abort is about is therefore taken first, so
    // that the new batch's requests, queued or issued, are left alone.
    const QList<Queued> queued = std::exchange(m_queue, {});
    m_issueTimer.stop();
    const QList<QNetworkReply*> replies = m_pending.keys();
    // Requests not yet issued are outstanding too.
    for (const Queued& item : queued)
        emit cmdReply(item.row, eTimeout, QVariant());
    // Each abort finishes its reply at once and re-enters ReplyHandler; only replies still
    // pending are touched.
    for (QNetworkReply* reply : replies) {
        if (m_pending.contains(reply))
            reply->abort();
    }
}

void CHttpClient2::StartUntimedBatch()
{
    OnTimeout();
    m_timer.stop();
}

void CHttpClient2::AbortRows(const std::function<bool(const QVariant& row)>& match)
{
    QList<Queued> mine;
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        if (match(it->row)) {
            mine.append(std::move(*it));
            it = m_queue.erase(it);
        } else {
            ++it;
        }
    }
    QList<QNetworkReply*> replies;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        if (match(it->row))
            replies.append(it.key());
    }
    for (const Queued& item : qAsConst(mine))
        emit cmdReply(item.row, eTimeout, QVariant());
    // As in AbortAll: an answer may make a listener send more, so only replies still pending
    // are touched.
    for (QNetworkReply* reply : qAsConst(replies)) {
        if (m_pending.contains(reply))
            reply->abort();
    }
}

QNetworkAccessManager* CHttpClient2::CreateManager()
{
    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &CHttpClient2::ReplyHandler);
    connect(manager, &QNetworkAccessManager::authenticationRequired, this,
            &CHttpClient2::OnAuthRequired);
    connect(manager, &QNetworkAccessManager::sslErrors, this, &CHttpClient2::OnSslErrors);
    return manager;
}

void CHttpClient2::ClearAccessCache()
{
    // QNetworkAccessManager::clearAccessCache stops the manager's HTTP thread and waits up to
    // five seconds for it; a thread still waiting for this thread to answer a challenge can
    // only end when that wait gives up, so the user interface froze for seconds per manager.
    // Fresh managers start with no connections and no credentials, which is what clearing
    // is for; the old ones are taken down on a thread of their own, where waiting harms no one.
    QVector<QNetworkAccessManager*> retired;
    for (QNetworkAccessManager*& manager : m_managers)
        retired.append(std::exchange(manager, CreateManager()));
    // The fresh managers know no device yet: they are dealt out anew, and the table does not
    // keep every address a long session has met.
    m_managerOf.clear();
    // A reply still pending on an old manager goes down with it: its device gets its one answer
    // now, as at a time-out (after the bookkeeping, since a listener may send again).
    QVariantList orphaned;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (!retired.contains(it.key()->manager())) {
            ++it;
            continue;
        }
        orphaned.append(it->row);
        it.key()->disconnect(this);
        it = m_pending.erase(it);
    }
    for (QNetworkAccessManager* old : qAsConst(retired)) {
        old->disconnect(this);
        CManagerUndertaker::retire(old);
    }
    for (const QVariant& row : qAsConst(orphaned))
        emit cmdReply(row, eTimeout, QVariant());
}

void CHttpClient2::OnTimeout()
{
    const QList<QNetworkReply*> before = m_pending.keys();
    AbortAll();
    // A reply that could not be aborted any more is forgotten, but its device is still owed its
    // one answer. Requests that a listener issued during the abort belong to a new batch.
    for (QNetworkReply* reply : before) {
        auto it = m_pending.find(reply);
        if (it == m_pending.end())
            continue;
        const QVariant row = it->row;
        m_pending.erase(it);
        reply->disconnect(this);
        reply->deleteLater();
        emit cmdReply(row, eTimeout, QVariant());
    }
}

void CHttpClient2::ReplyHandler(QNetworkReply* reply)
{
    auto it = m_pending.find(reply);
    if (it == m_pending.end()) {
        CHttpResponseLog::Append(QLatin1String(kLogKey), QUrl(), "Invalid reply");
        return;
    }
    Pending entry = std::move(it.value());
    m_pending.erase(it);
    reply->disconnect(this);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!entry.tooLarge && isRedirect(status)) {
        HandleRedirect(reply, std::move(entry));
        reply->deleteLater();
        return;
    }

    ENetworkError result = eSuccess;
    QByteArray body;
    if (entry.tooLarge) {
        // What arrived is dropped unread: the reply is not a legitimate answer of any CGI.
        result = eNetworkError;
    } else {
        if (reply->isOpen())
            body = reply->readAll();
        switch (reply->error()) {
        case QNetworkReply::NoError: {
            // A connection closed before the declared length leaves an answer cut short, which
            // the access manager does not always report as an error.
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > body.size())
                result = eNetworkError;
            else
                result = IsParameterReply(reply->url(), body) ? eSuccess : eFail;
            break;
        }
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
            result = eTimeout;
            break;
        case QNetworkReply::AuthenticationRequiredError:
            result = eAuthFail;
            break;
        default:
            result = status == 404 ? eUnsupported : eNetworkError;
            break;
        }
    }
    QVariantMap response;
    response.insert(QStringLiteral("message"), body);
    response.insert(QStringLiteral("content_disposition"),
                    QString::fromUtf8(reply->rawHeader("Content-Disposition")));
    const QUrl url = reply->url();
    reply->deleteLater();
    emit cmdReply(entry.row, result, response);
    CHttpResponseLog::Append(QLatin1String(kLogKey), url, body);
}

bool CHttpClient2::IsParameterReply(const QUrl& url, const QByteArray& body)
{
    // The parameter scripts answer name='value' lines (nothing at all when no name is known). A
    // device that answers them with anything else has not read or stored a thing, however the
    // HTTP status reads, and must not be counted as having done what it was asked.
    const QString path = url.path();
    if (!path.endsWith(QLatin1String("/getparam.cgi")) &&
        !path.endsWith(QLatin1String("/setparam.cgi")))
        return true;
    if (body.trimmed().isEmpty())
        return true;
    for (const QByteArray& line : body.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        bool name = true;
        for (int i = 0; i < eq && name; ++i) {
            const char c = line.at(i);
            name = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_';
        }
        if (name)
            return true;
    }
    return false;
}

void CHttpClient2::HandleRedirect(QNetworkReply* reply, Pending entry)
{
    const QUrl target = reply->url().resolved(
        reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    // A device behind one redirect (to its HTTPS port, say) that waits for its first password
    // sends the follow-up to the password page: it wants a password, it does not loop.
    if (target.toString().contains(QLatin1String("factorymode/configure_password"))) {
        emit cmdReply(entry.row, eNeedToSetPassword, QVariant());
        return;
    }
    if (entry.hasRedirect) {
        emit cmdReply(entry.row, eMoved, QVariant());
        return;
    }
    entry.hasRedirect = true;

    QNetworkRequest request = reply->request();
    request.setUrl(target);
    QNetworkReply* next = nullptr;
    if (reply->operation() != QNetworkAccessManager::PostOperation) {
        next = ManagerFor(target)->get(request);
    } else if (entry.multiPart) {
        // A multipart body that went out once cannot be rewound from outside, so the same parts
        // are posted again in a fresh body, the file read from its start.
        auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        multiPart->setBoundary(kBoundary);
        for (const QHttpPart& part : qAsConst(entry.parts))
            multiPart->append(part);
        if (entry.file) {
            entry.file->seek(0);
            entry.file->setParent(multiPart);
        }
        next = ManagerFor(target)->post(request, multiPart);
        multiPart->setParent(next);
        entry.multiPart = multiPart;
    } else if (entry.hasData) {
        next = ManagerFor(target)->post(request, entry.data);
    } else {
        QIODevice* body = entry.ioDevice.data();
        if (body && body->isOpen() && !body->isSequential())
            body->seek(0);
        next = ManagerFor(target)->post(request, body);
        if (body)
            body->setParent(next);
    }
    Track(next, std::move(entry), false);
}

void CHttpClient2::OnAuthRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    auto it = m_pending.constFind(reply);
    if (it == m_pending.constEnd())
        return;
    // Offering the same credentials again would loop; leaving them unchanged makes the access
    // manager give up with an authentication error.
    if (authenticator->user() == it->username && authenticator->password() == it->password)
        return;
    authenticator->setUser(it->username);
    authenticator->setPassword(it->password);
}

void CHttpClient2::OnSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    Q_UNUSED(errors)
    reply->ignoreSslErrors();
}
