#pragma once

#include "CRemoteMessageCodec.h"
#include "MyTimer.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVariant>
#include <QVariantMap>
#include <memory>

#include <QQmlContext>

class QQuickItem;
class QWindow;

// A TCP server that lets a test harness drive the user interface: each JSON message names a
// command and objects of the QML scene; each gets one JSON reply. Everything runs on the GUI
// thread and one message is processed at a time, across all clients, in the order read.
//
// It listens on loopback unless told otherwise. With a token, a connection is served only after
// its first message showed the token; anywhere but loopback a token is required (CRemoteAccess).
class UIRemoteControl : public QObject
{
    Q_OBJECT

public:
    using ParsedMessageInfo = CRemoteMessageCodec::MessageInfo;

    static constexpr int kDefaultPort = 34541;
    // How long a connection may take to show the token before it is closed.
    static constexpr int kTokenTimeoutMs = 10000;

    struct ListenConfig
    {
        int port = kDefaultPort;
        // CRemoteAccess::listenAddress: empty means loopback.
        QString address;
        // Empty: no token asked for (allowed on loopback only).
        QString token;
        // The port used when port is outside 1..65535.
        quint16 fallbackPort = kDefaultPort;
    };

    // Listens on loopback at port (kDefaultPort when port is outside 1..65535), without a token.
    // When that fails the object stays idle. fallbackWindow is what an unknown window name
    // resolves to.
    UIRemoteControl(QObject* rootObject, QQmlContext* rootContext, int port,
                    QObject* fallbackWindow = nullptr, QObject* parent = nullptr);
    // Listens where config says. An address that names none, or one beyond loopback without a
    // token, leaves the object idle with a debug line.
    UIRemoteControl(QObject* rootObject, QQmlContext* rootContext, const ListenConfig& config,
                    QObject* fallbackWindow = nullptr, QObject* parent = nullptr);
    ~UIRemoteControl() override;

    bool isListening() const { return m_server->isListening(); }
    quint16 serverPort() const { return m_server->serverPort(); }
    QHostAddress serverAddress() const { return m_server->serverAddress(); }

protected:
    virtual bool DoInvoke(const QVariantMap& params);
    virtual bool DoInvokeRet(const QVariantMap& params, QVariant& value);
    virtual bool DoGetProperty(const QVariantMap& params, QVariant& value);
    virtual bool DoSetProperty(const QVariantMap& params);
    virtual bool DoClick(const QVariantMap& params, bool doubleClick);
    virtual bool DoHover(const QVariantMap& params);
    virtual bool DoDrag(const QVariantMap& params);
    virtual bool DoDrop(const QVariantMap& params);
    virtual bool DoPress(const QVariantMap& params);
    virtual bool DoKeyClick(const QVariantMap& params);
    virtual bool DoWaitSignal(const QVariantMap& params);
    virtual bool DoGetWinName(const QVariantMap& params, QVariant& value);
    // Collects the scene's JavaScript garbage now and deletes what it freed, so that a test can
    // prove no object QML still shows was left to the collector.
    bool DoCollectGarbage();
    virtual void DoJoystickButtonEvent(const QVariantMap& params);
    virtual void DoAddJoystick(const QVariantMap& params);
    virtual void SendReply(QTcpSocket* socket, bool result, const QVariant& value);
    virtual void ScheduleParse();

    bool DoEmitPluginSignal(const QVariantMap& params);
    void DoMoveJoystick(const QVariantMap& params);

protected slots:
    void HandleNewClientConnected();
    void ReleaseClient();
    void ReadDataFromClient();
    void ParseMessageAndDoControl();

private:
    struct QueuedMessage
    {
        QString text;
        // Guarded: a client may disconnect, and its socket be deleted, while its messages wait
        // or while a command runs a nested event loop.
        QPointer<QTcpSocket> socket;
    };

    static ListenConfig loopbackConfig(int port);
    void listen(const ListenConfig& config);
    // Checks the first message of a connection that has not shown the token yet; true when the
    // rest of the batch may be served.
    bool admit(QTcpSocket* socket, QList<QByteArray>& messages);
    void refuse(QTcpSocket* socket, const char* reason);
    bool isClient(const QPointer<QTcpSocket>& socket) const;
    void execute(const ParsedMessageInfo& info, const QPointer<QTcpSocket>& socket);
    bool dispatch(const ParsedMessageInfo& info, QVariant& value);
    bool invoke(const QVariantMap& params, QVariant* value);

    QObject* objectPathTarget(const QVariantMap& params) const;
    QObject* methodAwareTarget(const QVariantMap& params);
    QWindow* findWindow(const QVariantMap& params) const;
    QObject* contextObject(const QString& name) const;
    bool findWindowAndItem(const QVariantMap& params, QWindow** window, QQuickItem** item);

    bool m_busy = false;
    QPointer<QObject> m_rootObject;
    QPointer<QObject> m_fallbackWindow;
    QPointer<QQmlContext> m_rootContext;
    QTcpServer* m_server = nullptr;
    QList<QueuedMessage> m_queue;
    QList<QTcpSocket*> m_clients;
    // Connections that have not shown the token yet; their messages never reach the queue.
    QList<QTcpSocket*> m_unadmitted;
    QString m_token;
    std::shared_ptr<MyTimer> m_timer;
};
