/*
 * Starts the device simulator as a child process, reads its standard output until it reports a
 * control port and a device count, and then drives it through blocking HTTP/1.0 requests to
 * localhost. start() has to succeed before any control call, since it sets m_controlPort and
 * control() gives up at once while that is 0. control() returns the raw status and body.
 * controlObject() turns any answer other than 200 into m_error and parses the body as a JSON
 * object. The public helpers only choose a method, a path and a body. stop() and the destructor
 * end the process: first politely, then by force.
 */
#include "CDeviceSimulator.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>

#ifndef ARDMERE_DEVICESIM_PATH
// Used only when the ARDMERE_DEVICESIM environment variable is empty or unset; a build can define
// this macro to point at its own binary.
#define ARDMERE_DEVICESIM_PATH "ardmere-devicesim"
#endif

namespace {
// Bounds both the connect and the whole read of one control request, so a hung simulator costs a
// call at most about twice this.
constexpr int kControlTimeoutMs = 10000;
// Applied once after terminate() and once more after kill(), so stop() can block for up to twice
// this.
constexpr int kStopTimeoutMs = 5000;
} // namespace

CDeviceSimulator::CDeviceSimulator()
{
    // The simulator's complaints (a port in use, a bad option) belong in the test's log.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

CDeviceSimulator::~CDeviceSimulator()
{
    // Stopping here means a test that returns early through a failed QVERIFY never leaves a
    // simulator running.
    stop();
}

QString CDeviceSimulator::binaryPath()
{
    // An empty value counts as unset, so exporting the variable with no value falls back to the
    // compiled path.
    const QByteArray fromEnv = qgetenv("ARDMERE_DEVICESIM");
    return fromEnv.isEmpty() ? QStringLiteral(ARDMERE_DEVICESIM_PATH)
                             : QString::fromLocal8Bit(fromEnv);
}

bool CDeviceSimulator::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

bool CDeviceSimulator::start(const QStringList& arguments, int timeoutMs)
{
    // Every field is reset so that the port, device count, exit code or error of an earlier run
    // cannot leak into this one.
    stop();
    m_error.clear();
    m_readyCount = 0;
    m_controlPort = 0;
    m_exitCode = -1;
    QStringList args = arguments;
    // Without an explicit port the simulator gets "--control-port 0", and the real port is then
    // read from a "control N" line it prints.
    if (!args.contains(QStringLiteral("--control-port")))
        args << QStringLiteral("--control-port") << QStringLiteral("0");
    // Only stdout is read here, line by line; stderr goes to the test's log through the
    // constructor's channel mode.
    m_process.start(binaryPath(), args, QIODevice::ReadOnly);
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(binaryPath(), m_process.errorString());
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // Drains every complete line before checking the process state, so a "ready" line printed just
    // before an exit is still honoured.
    while (clock.elapsed() < timeoutMs) {
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            // "control " is 8 characters, so "control 41234" gives port 41234; text that is not a
            // number gives 0.
            if (line.startsWith("control "))
                m_controlPort = static_cast<quint16>(line.mid(8).toUInt());
            else if (line.startsWith("ready ")) {
                // "ready " is 6 characters, so "ready 3" records three devices and ends start()
                // successfully.
                m_readyCount = line.mid(6).toInt();
                // If no "control" line came first, the port is taken from the caller's own
                // "--control-port" argument, e.g. "--control-port 9000" gives 9000; a missing
                // value after the option gives 0.
                if (m_controlPort == 0) {
                    const int at = args.indexOf(QStringLiteral("--control-port"));
                    m_controlPort = static_cast<quint16>(args.value(at + 1).toUInt());
                }
                return true;
            }
        }
        if (m_process.state() != QProcess::Running) {
            // A crash leaves m_exitCode at -1, the same value used while the process runs.
            m_exitCode = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
            m_error = QStringLiteral("the simulator exited before it was ready (exit code %1)")
                          .arg(m_process.exitCode());
            return false;
        }
        // Sleeps up to 100 ms waiting for output, so the loop does not spin; the deadline is
        // checked only at the loop top and may be overshot by that much.
        m_process.waitForReadyRead(100);
    }
    m_error = QStringLiteral("the simulator was not ready within %1 ms").arg(timeoutMs);
    // The error text is set before stop(), which never touches m_error, so the caller still sees
    // why start() failed.
    stop();
    return false;
}

void CDeviceSimulator::stop()
{
    // Leaves m_exitCode as the last stop or failed start recorded it.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // SIGTERM on Unix gives the simulator a chance to exit with its own code; kill() follows only
    // if it is still running after kStopTimeoutMs.
    m_process.terminate();
    if (!m_process.waitForFinished(kStopTimeoutMs)) {
        m_process.kill();
        m_process.waitForFinished(kStopTimeoutMs);
    }
    // After a kill, exitStatus() is CrashExit, so m_exitCode becomes -1.
    m_exitCode = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

int CDeviceSimulator::control(const QByteArray& method, const QString& path,
                              const QJsonObject& body, QByteArray* reply)
{
    // Port 0 means no simulator was started or no port was learned; this is reported like a
    // connection failure, as status 0.
    if (m_controlPort == 0)
        return 0;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_controlPort);
    if (!socket.waitForConnected(kControlTimeoutMs))
        return 0;
    // An empty body sends no payload and "Content-Length: 0"; a JSON body is sent compact.
    const QByteArray payload =
        body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    // For example, GET /devices becomes "GET /devices HTTP/1.0", a Host line, the Content-Type and
    // Content-Length lines, and a blank line.
    QByteArray request = method + ' ' + path.toUtf8() + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
    request +=
        "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(payload.size()) +
        "\r\n\r\n" + payload;
    socket.write(request);
    QByteArray response;
    QElapsedTimer clock;
    clock.start();
    // HTTP/1.0: the server closes the connection after its reply.
    while (socket.state() == QAbstractSocket::ConnectedState &&
           clock.elapsed() < kControlTimeoutMs) {
        socket.waitForReadyRead(200);
        response += socket.readAll();
    }
    // A last read picks up bytes that arrived together with the close, after the loop saw the
    // socket leave ConnectedState.
    response += socket.readAll();
    const int headerEnd = response.indexOf("\r\n\r\n");
    // A truncated or non-HTTP answer, with no status line or no blank line after the headers,
    // counts as status 0.
    if (!response.startsWith("HTTP/") || headerEnd < 0)
        return 0;
    // "HTTP/1.0 404 Not Found" splits on spaces into ["HTTP/1.0", "404", "Not", "Found"], and
    // element 1 gives 404.
    const QList<QByteArray> statusLine = response.left(response.indexOf("\r\n")).split(' ');
    // The body is handed back whatever the status, so error answers can be read too.
    if (reply)
        *reply = response.mid(headerEnd + 4);
    return statusLine.value(1).toInt();
}

bool CDeviceSimulator::controlObject(const QByteArray& method, const QString& path,
                                     const QJsonObject& body, QJsonObject* out)
{
    QByteArray reply;
    const int status = control(method, path, body, &reply);
    // A body that is not JSON gives an empty document, whose object() is empty.
    const QJsonDocument doc = QJsonDocument::fromJson(reply);
    if (status != 200) {
        // For example "GET /devices: 0 " after a connection failure, where the "error" field is
        // empty because no body was parsed.
        m_error = QStringLiteral("%1 %2: %3 %4")
                      .arg(QString::fromUtf8(method), path)
                      .arg(status)
                      .arg(doc.object().value(QStringLiteral("error")).toString());
        return false;
    }
    // On failure *out is left as it was; the helpers pass a fresh object, so they then return an
    // empty one.
    if (out)
        *out = doc.object();
    return true;
}

QJsonArray CDeviceSimulator::devices()
{
    QJsonObject reply;
    // Any failure, including a missing "devices" key, yields an empty array, with the reason left
    // in errorString().
    if (!controlObject("GET", QStringLiteral("/devices"), {}, &reply))
        return {};
    return reply.value(QStringLiteral("devices")).toArray();
}

QJsonObject CDeviceSimulator::discoveryStatistics()
{
    QJsonObject reply;
    // The result of controlObject is ignored; a failure shows as an empty object plus
    // errorString().
    controlObject("GET", QStringLiteral("/discovery"), {}, &reply);
    return reply;
}

QJsonObject CDeviceSimulator::device(const QString& ip)
{
    QJsonObject reply;
    // The ip is appended to the path as given, without escaping.
    controlObject("GET", QStringLiteral("/devices/") + ip, {}, &reply);
    return reply;
}

bool CDeviceSimulator::setFault(const QString& ip, const QString& fault, const QJsonObject& params)
{
    QJsonObject body = params;
    // The fault name is written last, so a "kind" key in params is overwritten.
    body.insert(QStringLiteral("kind"), fault);
    return controlObject("POST", QStringLiteral("/devices/%1/fault").arg(ip), body, nullptr);
}

bool CDeviceSimulator::setState(const QString& ip, const QJsonObject& changes)
{
    return controlObject("POST", QStringLiteral("/devices/") + ip, changes, nullptr);
}

QJsonArray CDeviceSimulator::lastReceived(const QString& ip)
{
    QByteArray reply;
    // Calls control() directly because the reply is a JSON array, which controlObject would reduce
    // to an empty object; a failure here does not set m_error.
    if (control("GET", QStringLiteral("/devices/%1/received").arg(ip), {}, &reply) != 200)
        return {};
    return QJsonDocument::fromJson(reply).array();
}

bool CDeviceSimulator::clearReceived(const QString& ip)
{
    // Only the status counts; the reply body is discarded and m_error is left untouched.
    return control("DELETE", QStringLiteral("/devices/%1/received").arg(ip), {}, nullptr) == 200;
}

bool CDeviceSimulator::restart(const QString& ip)
{
    return controlObject("POST", QStringLiteral("/devices/%1/restart").arg(ip), {}, nullptr);
}

QJsonObject CDeviceSimulator::addDevice(const QJsonObject& description)
{
    QJsonObject reply;
    controlObject("POST", QStringLiteral("/devices"), description, &reply);
    return reply;
}

bool CDeviceSimulator::removeDevice(const QString& ip)
{
    return controlObject("DELETE", QStringLiteral("/devices/") + ip, {}, nullptr);
}

// The state is checked before the deadline, so a timeout of 0 still performs one query; each query
// can itself take up to kControlTimeoutMs, so the total can exceed timeoutMs.
bool CDeviceSimulator::waitForState(const QString& ip, const QString& state, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (true) {
        // A failed query gives an empty object, so its state never equals a non-empty state and
        // polling simply goes on.
        if (device(ip).value(QStringLiteral("state")).toString() == state)
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(50);
    }
}
