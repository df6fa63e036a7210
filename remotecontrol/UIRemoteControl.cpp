/*
 * Runs a TCP server through which an outside client drives the QML user interface. A client can
 * find objects, call their methods, read and write properties, send mouse and key input, wait for
 * signals, and describe the item tree. listen checks the address and token rules before binding.
 * New connections are admitted at once when no token is set; otherwise each is held in
 * m_unadmitted until its first message shows the token or a time-out refuses it.
 * ReadDataFromClient splits incoming bytes and appends them to m_queue. ParseMessageAndDoControl
 * then takes one message per event-loop turn, with m_busy making sure only one such chain runs,
 * and execute, dispatch and SendReply answer every message that comes from a connection still
 * listed in m_clients.
 */
#include "UIRemoteControl.h"

#include "CRemoteAccess.h"
#include "CRemoteInput.h"
#include "CRemoteItemTree.h"
#include "CRemoteObjectFinder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHostAddress>
#include <QJSEngine>
#include <QJSValue>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtDebug>

namespace {

// QMetaObject::invokeMethod takes at most ten generic arguments, so any extra mthargs entries are
// dropped.
constexpr int kMaxMethodArguments = 10;

// A missing member gives an empty string here and 0 in number.
QString text(const QVariantMap& params, const char* name)
{
    return params.value(QLatin1String(name)).toString();
}

int number(const QVariantMap& params, const char* name)
{
    return params.value(QLatin1String(name)).toInt();
}

bool has(const QVariantMap& params, const char* name)
{
    return params.contains(QLatin1String(name));
}

// Objects coming back from QML may be wrapped in a QJSValue; anything that holds no QObject gives
// nullptr.
QObject* toObject(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toQObject();
    return value.value<QObject*>();
}

// The point named by the members xName and yName in item's coordinates, or its centre when either
// is missing, as whole window pixels.
QPoint windowPoint(QQuickItem* item, const QVariantMap& params, const char* xName,
                   const char* yName)
{
    // Both coordinates are needed; with only one, the centre is used. For example, a 100x40 item
    // given only x is hit at (50,20) before mapping. number() truncates each coordinate to an int,
    // and toPoint rounds the scene point.
    QPointF local(item->width() / 2, item->height() / 2);
    if (has(params, xName) && has(params, yName))
        local = QPointF(number(params, xName), number(params, yName));
    return item->mapToScene(local).toPoint();
}

} // namespace

UIRemoteControl::UIRemoteControl(QObject* rootObject, QQmlContext* rootContext, int port,
                                 QObject* fallbackWindow, QObject* parent)
    : UIRemoteControl(rootObject, rootContext, loopbackConfig(port), fallbackWindow, parent)
{}

UIRemoteControl::UIRemoteControl(QObject* rootObject, QQmlContext* rootContext,
                                 const ListenConfig& config, QObject* fallbackWindow,
                                 QObject* parent)
    : QObject(parent), m_rootObject(rootObject), m_fallbackWindow(fallbackWindow),
      m_rootContext(rootContext), m_server(new QTcpServer(this)), m_token(config.token)
{
    // Listening may fail; the object then exists but never accepts a connection, and m_timer stays
    // empty.
    listen(config);
}

UIRemoteControl::~UIRemoteControl() = default;

UIRemoteControl::ListenConfig UIRemoteControl::loopbackConfig(int port)
{
    ListenConfig config;
    config.port = port;
    return config;
}

void UIRemoteControl::listen(const ListenConfig& config)
{
    QHostAddress address;
    // Checks run in order: the address must parse, then the token rule must allow it, then the
    // port is chosen. Each refusal is logged, and none of them listens.
    if (!CRemoteAccess::listenAddress(config.address, &address)) {
        qDebug() << "UIRemoteControl: not listening: uiRemoteControlAddress names no address:"
                 << config.address;
        return;
    }
    if (!CRemoteAccess::mayListen(address, config.token)) {
        qDebug() << "UIRemoteControl: not listening on" << address.toString()
                 << "without uiRemoteControlToken";
        return;
    }
    // A port outside 1 to 65535, such as 0 or 70000, is replaced by config.fallbackPort.
    const quint16 listenPort =
        config.port >= 1 && config.port <= 65535 ? quint16(config.port) : config.fallbackPort;
    // A bind failure returns without a log line.
    if (!m_server->listen(address, listenPort))
        return;
    // Created only after listening succeeds; execute runs delayed messages at once while m_timer
    // is empty.
    m_timer = std::make_shared<MyTimer>();
    connect(m_server, &QTcpServer::newConnection, this, &UIRemoteControl::HandleNewClientConnected);
}

void UIRemoteControl::HandleNewClientConnected()
{
    // Drains every pending connection, since one newConnection signal may stand for several.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, this, &UIRemoteControl::ReleaseClient);
        connect(socket, &QTcpSocket::readyRead, this, &UIRemoteControl::ReadDataFromClient);
        // With no token configured (which mayListen allows only on loopback), a connection may
        // send commands at once.
        if (m_token.isEmpty()) {
            m_clients.append(socket);
            continue;
        }
        m_unadmitted.append(socket);
        // A connection that never speaks must not hold its socket for ever.
        QTimer::singleShot(kTokenTimeoutMs, socket, [this, socket] {
            if (m_unadmitted.contains(socket))
                refuse(socket, "no token in time");
        });
    }
}

void UIRemoteControl::ReleaseClient()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket)
        return;
    // Its queued messages stay and are dropped when their turn comes.
    m_clients.removeOne(socket);
    // The socket is in at most one of the two lists; removing it from both covers either state.
    m_unadmitted.removeOne(socket);
    // deleteLater rather than delete, because this runs inside the socket's own signal. Once it is
    // deleted, the QPointer held by each queued message becomes null.
    socket->deleteLater();
}

void UIRemoteControl::ReadDataFromClient()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket)
        return;
    // Each readyRead is split on its own; nothing carries over between reads.
    const QByteArray batch = socket->readAll();
    QList<QByteArray> messages = CRemoteMessageCodec::splitBatch(batch);
    // For a connection not yet admitted, admit consumes the token message. On false nothing is
    // queued: the connection is either still waiting or already refused.
    if (m_unadmitted.contains(socket) && !admit(socket, messages))
        return;
    for (const QByteArray& message : qAsConst(messages))
        m_queue.append({CRemoteMessageCodec::messageText(message), socket});
    // While a chain is running, new messages only join the queue, so messages from all clients are
    // handled one at a time in arrival order.
    if (!m_busy && !m_queue.isEmpty()) {
        m_busy = true;
        ScheduleParse();
    }
}

bool UIRemoteControl::admit(QTcpSocket* socket, QList<QByteArray>& messages)
{
    // Nothing but white space yet: the token may still come (until the time-out).
    if (messages.size() == 1 && messages.first().isEmpty())
        return false;
    // The token message is taken out so that it is never run as a command; the rest of the same
    // batch is queued as usual.
    const QByteArray first = messages.takeFirst();
    if (!CRemoteAccess::showsToken(first, m_token)) {
        refuse(socket, "the first message did not show the token");
        return false;
    }
    m_unadmitted.removeOne(socket);
    m_clients.append(socket);
    // The token message gets its reply at once: nothing of this client can be queued before it.
    SendReply(socket, true, QVariant());
    return true;
}

void UIRemoteControl::refuse(QTcpSocket* socket, const char* reason)
{
    // What the client sent is never printed: it may be a mistyped token.
    qDebug().noquote() << "UIRemoteControl: refused a connection from"
                       << socket->peerAddress().toString() << "-" << reason;
    // Removed from both lists, so any messages it already queued are dropped by isClient.
    m_unadmitted.removeOne(socket);
    m_clients.removeOne(socket);
    socket->abort();
    socket->deleteLater();
}

void UIRemoteControl::ScheduleParse()
{
    // Later, from the event loop: a long queue never turns into deep recursion.
    QTimer::singleShot(0, this, &UIRemoteControl::ParseMessageAndDoControl);
}

// Exactly one message per turn. Every path schedules the next turn, except a delayed execute,
// which keeps m_busy set until its timer runs execute and that schedules the next.
void UIRemoteControl::ParseMessageAndDoControl()
{
    if (m_queue.isEmpty()) {
        m_busy = false;
        return;
    }
    const QueuedMessage message = m_queue.takeFirst();
    // Messages from a connection that has gone or been refused are dropped without a reply.
    if (!isClient(message.socket)) {
        ScheduleParse();
        return;
    }
    ParsedMessageInfo info;
    // Text that is not a JSON object gets a false reply.
    if (!CRemoteMessageCodec::decode(message.text, &info)) {
        SendReply(message.socket, false, QVariant());
        ScheduleParse();
        return;
    }
    execute(info, message.socket);
}

// The QPointer is null once the socket is deleted; the list check also drops sockets that were
// released or refused but are not yet deleted.
bool UIRemoteControl::isClient(const QPointer<QTcpSocket>& socket) const
{
    return socket && m_clients.contains(socket.data());
}

void UIRemoteControl::execute(const ParsedMessageInfo& info, const QPointer<QTcpSocket>& socket)
{
    // A valid object with no command name gets a false reply.
    if (info.command.isEmpty()) {
        if (isClient(socket))
            SendReply(socket, false, QVariant());
        ScheduleParse();
        return;
    }
    if (!isClient(socket)) {
        ScheduleParse();
        return;
    }
    // The copy has delay 0, so the rerun executes at once instead of waiting again. For example, a
    // message with delay 500 runs 500 ms later. When start returns false, the command runs now
    // instead.
    if (info.delay > 0 && m_timer) {
        // The queue stays held (busy) until the delayed message has run.
        ParsedMessageInfo now = info;
        now.delay = 0;
        if (m_timer->start(info.delay, [this, now, socket] { execute(now, socket); }))
            return;
    }
    QVariant value;
    // Only some commands fill value; the others leave it invalid, so their reply has no "value"
    // member.
    const bool result = dispatch(info, value);
    // Commands may run nested event loops, during which the client may have gone.
    if (isClient(socket))
        SendReply(socket, result, CRemoteMessageCodec::toPlainVariant(value));
    // The next message is scheduled whether the command succeeded or not.
    ScheduleParse();
}

// The names are compared one by one. The three joystick commands report true even when no joystick
// plug-in is present.
bool UIRemoteControl::dispatch(const ParsedMessageInfo& info, QVariant& value)
{
    const QString& command = info.command;
    const QVariantMap& params = info.params;
    if (command == QLatin1String("invoke"))
        return DoInvoke(params);
    if (command == QLatin1String("invokeret"))
        return DoInvokeRet(params, value);
    if (command == QLatin1String("getpro"))
        return DoGetProperty(params, value);
    if (command == QLatin1String("setpro"))
        return DoSetProperty(params);
    if (command == QLatin1String("click"))
        return DoClick(params, false);
    if (command == QLatin1String("dbclick"))
        return DoClick(params, true);
    if (command == QLatin1String("hover"))
        return DoHover(params);
    if (command == QLatin1String("drag"))
        return DoDrag(params);
    if (command == QLatin1String("drop"))
        return DoDrop(params);
    if (command == QLatin1String("press"))
        return DoPress(params);
    if (command == QLatin1String("keyclick"))
        return DoKeyClick(params);
    if (command == QLatin1String("waitsignal"))
        return DoWaitSignal(params);
    if (command == QLatin1String("getwinname"))
        return DoGetWinName(params, value);
    if (command == QLatin1String("gc"))
        return DoCollectGarbage();
    if (command == QLatin1String("getitemtree"))
        return CRemoteItemTree::describe(text(params, "winobjname"), &value);
    if (command == QLatin1String("emitpluginsignal"))
        return DoEmitPluginSignal(params);
    if (command == QLatin1String("movejoystick")) {
        DoMoveJoystick(params);
        return true;
    }
    if (command == QLatin1String("joystickbuttonevent")) {
        DoJoystickButtonEvent(params);
        return true;
    }
    if (command == QLatin1String("addjoystick")) {
        DoAddJoystick(params);
        return true;
    }
    // The model-reading names are part of the vocabulary but have no operation.
    return false;
}

// --- Targets ---

QObject* UIRemoteControl::objectPathTarget(const QVariantMap& params) const
{
    // The object path is built from parobjname and objname and looked up from m_rootObject.
    const QString path =
        CRemoteObjectFinder::pathText(text(params, "parobjname"), text(params, "objname"));
    return CRemoteObjectFinder::find(m_rootObject, path);
}

// When "method" is given, the target is the object that method returns. The method is called on
// the objname path with mthargs, so getpro, setpro and the mouse commands can reach objects that
// only a method exposes. A call that fails or returns no object gives nullptr.
QObject* UIRemoteControl::methodAwareTarget(const QVariantMap& params)
{
    if (!has(params, "method"))
        return objectPathTarget(params);
    QVariant returned;
    if (!DoInvokeRet(params, returned))
        return nullptr;
    return toObject(returned);
}

QWindow* UIRemoteControl::findWindow(const QVariantMap& params) const
{
    // Without a name, or when no top-level window has that name, the fallback window is used. It
    // is null if that object is gone or is not a QWindow.
    const QString name = text(params, "winobjname");
    if (!name.isEmpty()) {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->objectName() == name)
                return window;
        }
    }
    return qobject_cast<QWindow*>(m_fallbackWindow.data());
}

QObject* UIRemoteControl::contextObject(const QString& name) const
{
    // Null when there is no root context or no name; otherwise the named context property, if it
    // holds an object.
    if (!m_rootContext || name.isEmpty())
        return nullptr;
    return toObject(m_rootContext->contextProperty(name));
}

bool UIRemoteControl::findWindowAndItem(const QVariantMap& params, QWindow** window,
                                        QQuickItem** item)
{
    *window = findWindow(params);
    // The window is looked up first, so the target's method is never called when no window is
    // found.
    if (!*window)
        return false;
    *item = qobject_cast<QQuickItem*>(methodAwareTarget(params));
    return *item != nullptr;
}

// --- Methods and properties ---

bool UIRemoteControl::invoke(const QVariantMap& params, QVariant* value)
{
    // Every argument is passed as a QVariant and only the method name is given, so the called
    // method must take QVariant parameters, and for invokeret it must return a QVariant.
    QObject* target = objectPathTarget(params);
    if (!target)
        return false;
    const QByteArray method = text(params, "method").toLocal8Bit();
    QVariantList arguments = params.value(QStringLiteral("mthargs")).toList();
    if (arguments.size() > kMaxMethodArguments)
        arguments.erase(arguments.begin() + kMaxMethodArguments, arguments.end());
    // Slots left unfilled stay default-constructed; invokeMethod treats them as absent arguments.
    QGenericArgument args[kMaxMethodArguments];
    for (int i = 0; i < arguments.size(); ++i)
        args[i] = Q_ARG(QVariant, arguments[i]);
    QVariant returned;
    // Without value, an empty return argument makes the method's return value be ignored.
    const QGenericReturnArgument returnArgument =
        value ? Q_RETURN_ARG(QVariant, returned) : QGenericReturnArgument();
    const bool called = QMetaObject::invokeMethod(
        target, method.constData(), Qt::DirectConnection, returnArgument, args[0], args[1], args[2],
        args[3], args[4], args[5], args[6], args[7], args[8], args[9]);
    // returned stays invalid when the call failed.
    if (value)
        *value = returned;
    return called;
}

bool UIRemoteControl::DoInvoke(const QVariantMap& params)
{
    return invoke(params, nullptr);
}

bool UIRemoteControl::DoInvokeRet(const QVariantMap& params, QVariant& value)
{
    return invoke(params, &value);
}

bool UIRemoteControl::DoGetProperty(const QVariantMap& params, QVariant& value)
{
    QObject* target = methodAwareTarget(params);
    if (!target)
        return false;
    value = QQmlProperty::read(target, text(params, "property"));
    // A property that is missing or reads as an invalid QVariant counts as failure.
    return value.isValid();
}

bool UIRemoteControl::DoSetProperty(const QVariantMap& params)
{
    QObject* target = methodAwareTarget(params);
    if (!target)
        return false;
    // propval is passed as it is; write returns false when the property cannot be set.
    return QQmlProperty::write(target, text(params, "property"),
                               params.value(QStringLiteral("propval")));
}

bool UIRemoteControl::DoCollectGarbage()
{
    if (!m_rootObject)
        return false;
    // qmlEngine is tried first, then qjsEngine; without either engine the command fails.
    QJSEngine* engine = qmlEngine(m_rootObject);
    if (!engine)
        engine = qjsEngine(m_rootObject);
    if (!engine)
        return false;
    engine->collectGarbage();
    // The collector hands what it frees to deleteLater: delete it before the next command runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

bool UIRemoteControl::DoGetWinName(const QVariantMap& params, QVariant& value)
{
    auto* item = qobject_cast<QQuickItem*>(methodAwareTarget(params));
    // The target must be a QQuickItem that is placed in a window.
    if (!item || !item->window())
        return false;
    value = item->window()->objectName();
    return true;
}

// --- Mouse and keys ---

bool UIRemoteControl::DoClick(const QVariantMap& params, bool doubleClick)
{
    QWindow* window = nullptr;
    QQuickItem* item = nullptr;
    if (!findWindowAndItem(params, &window, &item))
        return false;
    Qt::KeyboardModifiers modifiers;
    // A modifier number that modifiersFromValue rejects fails the command before any event is
    // sent.
    if (!CRemoteInput::modifiersFromValue(number(params, "keyboardModifier"), &modifiers))
        return false;
    CRemoteInput::mouse(window,
                        doubleClick ? CRemoteInput::MouseAction::DoubleClick
                                    : CRemoteInput::MouseAction::Click,
                        CRemoteInput::buttonFromName(text(params, "clickbtn")), modifiers,
                        windowPoint(item, params, "x", "y"));
    return true;
}

bool UIRemoteControl::DoHover(const QVariantMap& params)
{
    QWindow* window = nullptr;
    QQuickItem* item = nullptr;
    if (!findWindowAndItem(params, &window, &item))
        return false;
    // A plain move, with no button and no modifier.
    CRemoteInput::mouse(window, CRemoteInput::MouseAction::Move, Qt::NoButton, Qt::NoModifier,
                        windowPoint(item, params, "x", "y"));
    return true;
}

bool UIRemoteControl::DoPress(const QVariantMap& params)
{
    QWindow* window = nullptr;
    QQuickItem* item = nullptr;
    if (!findWindowAndItem(params, &window, &item))
        return false;
    // Left button down with no release; a later "drop" releases it.
    CRemoteInput::mouse(window, CRemoteInput::MouseAction::Press, Qt::LeftButton, Qt::NoModifier,
                        windowPoint(item, params, "x", "y"));
    return true;
}

bool UIRemoteControl::DoDrop(const QVariantMap& params)
{
    QWindow* window = nullptr;
    QQuickItem* item = nullptr;
    if (!findWindowAndItem(params, &window, &item))
        return false;
    CRemoteInput::mouse(window, CRemoteInput::MouseAction::Release, Qt::LeftButton, Qt::NoModifier,
                        windowPoint(item, params, "x", "y"));
    return true;
}

bool UIRemoteControl::DoDrag(const QVariantMap& params)
{
    QWindow* window = nullptr;
    QQuickItem* item = nullptr;
    if (!findWindowAndItem(params, &window, &item))
        return false;
    QPoint from;
    QPoint to;
    // With all four coordinates, both points are in the item's coordinates. Otherwise the press is
    // at the centre and the move goes to x and y, or to the centre again when those are missing.
    if (has(params, "from_x") && has(params, "from_y") && has(params, "to_x") &&
        has(params, "to_y")) {
        from = windowPoint(item, params, "from_x", "from_y");
        to = windowPoint(item, params, "to_x", "to_y");
    } else {
        from = windowPoint(item, QVariantMap(), "x", "y");
        to = windowPoint(item, params, "x", "y");
    }
    // No release: a following "drop" ends the drag.
    CRemoteInput::mouse(window, CRemoteInput::MouseAction::Press, Qt::LeftButton, Qt::NoModifier,
                        from);
    CRemoteInput::mouse(window, CRemoteInput::MouseAction::Move, Qt::NoButton, Qt::NoModifier, to);
    return true;
}

bool UIRemoteControl::DoKeyClick(const QVariantMap& params)
{
    // Only the window is needed; no item is looked up.
    QWindow* window = findWindow(params);
    if (!window)
        return false;
    const int key = number(params, "key");
    // Numbers that isKeyCode rejects fail the command, but the modifier number is cast as it is,
    // with no check.
    if (!CRemoteInput::isKeyCode(key))
        return false;
    CRemoteInput::keyClick(window, key,
                           Qt::KeyboardModifiers(uint(number(params, "keyboardModifier"))));
    return true;
}

// --- Signals ---

bool UIRemoteControl::DoWaitSignal(const QVariantMap& params)
{
    // The object path is tried first, then a context property named objname.
    QObject* target = objectPathTarget(params);
    if (!target)
        target = contextObject(text(params, "objname"));
    if (!target)
        return false;
    // The signal text gets the same prefix that Qt's SIGNAL macro adds, so "signal" must be a
    // signature such as clicked().
    const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + text(params, "signal").toLatin1();
    QSignalSpy spy(target, signal.constData());
    if (!spy.isValid())
        return false;
    // A negative time-out would leave the nested loop without a timer, waiting for ever.
    const int timeout = qMax(0, number(params, "timeout"));
    // wait runs a nested event loop for up to timeout ms and returns true when the signal arrives.
    // Client data read meanwhile is only queued, because m_busy is still set. A missing timeout
    // gives 0.
    return spy.wait(timeout);
}

// --- Plug-in and joystick ---

bool UIRemoteControl::DoEmitPluginSignal(const QVariantMap& params)
{
    // Reports true even when the plug-in is missing or the call fails.
    if (QObject* plugin = contextObject(text(params, "pluginName")))
        QMetaObject::invokeMethod(plugin, text(params, "signalName").toLatin1().constData(),
                                  Qt::DirectConnection);
    return true;
}

void UIRemoteControl::DoMoveJoystick(const QVariantMap& params)
{
    QObject* joystick = contextObject(QStringLiteral("JoystickPlugin"));
    if (!joystick)
        return;
    // The call's result is ignored; the two joystick commands below do the same.
    QMetaObject::invokeMethod(joystick, "axisChanged", Qt::DirectConnection,
                              Q_ARG(double, params.value(QStringLiteral("pos_x")).toDouble()),
                              Q_ARG(double, params.value(QStringLiteral("pos_y")).toDouble()),
                              Q_ARG(double, params.value(QStringLiteral("pos_z")).toDouble()));
}

void UIRemoteControl::DoJoystickButtonEvent(const QVariantMap& params)
{
    QObject* joystick = contextObject(QStringLiteral("JoystickPlugin"));
    if (!joystick)
        return;
    QMetaObject::invokeMethod(joystick, "handleButtonEvent", Qt::DirectConnection,
                              Q_ARG(QString, text(params, "model_name")),
                              Q_ARG(int, number(params, "key_id")));
}

void UIRemoteControl::DoAddJoystick(const QVariantMap& params)
{
    QObject* joystick = contextObject(QStringLiteral("JoystickPlugin"));
    if (!joystick)
        return;
    QMetaObject::invokeMethod(
        joystick, "onDeviceChanged", Qt::DirectConnection,
        Q_ARG(QStringList, params.value(QStringLiteral("joystick_list")).toStringList()));
}

// --- Replies ---

void UIRemoteControl::SendReply(QTcpSocket* socket, bool result, const QVariant& value)
{
    // A null socket is ignored; write only queues the bytes for sending.
    if (socket)
        socket->write(CRemoteMessageCodec::encodeReply(result, value));
}
