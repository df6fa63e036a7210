/*
 * Runs a device search through CDeviceSearcher, either a broadcast started by start or an address
 * range started by startRange. Answers become CDeviceInfo records emitted by deviceFound, and a
 * timer ends the search. The state goes from Searching to Listing on the first kept answer and
 * back to Idle on stop. stopInBackground sets Stopping until its stopper thread reports through
 * WorkerStop, and start refuses to run meanwhile. A generation counter, raised by each start,
 * makes a first-answer notice left from an earlier search do nothing.
 */
#include "CDeviceSearcherCtrl.h"

#include "AddressHelpers.h"
#include "CRangeStopper.h"
#include "ModelNames.h"
#include "Settings.h"

#include <QDebug>
#include <QQmlEngine>
#include <QThread>

// The settings defaults are port 5678, a 5000 ms search and the brand filter on.
CDeviceSearcherCtrl::CDeviceSearcherCtrl(QObject* parent)
    : QObject(parent), m_searcher(std::make_shared<CDeviceSearcher>()),
      m_port(quint16(readSettingsValue(QStringLiteral("drmPort"), 5678).toUInt())),
      m_searchTime(readSettingsValue(QStringLiteral("searchTimeMs"), 5000).toInt()),
      m_showAllBrand(readSettingsValue(QStringLiteral("showAllBrand"), false).toBool()),
      m_brands(brandList())
{
    registerDeviceMetaTypes();
    // The callback captures this; the destructor clears it.
    m_searcher->setCallback([this](const CDeviceSearchInfo& info) { handleAnswer(info); });
    m_searchTimer.setSingleShot(false);
    // A coarse timer may fire up to 5 % early; the search must last the time the user chose.
    m_searchTimer.setTimerType(Qt::PreciseTimer);
    // The timer repeats, but its first timeout calls StopSearchDevices, which stops it.
    connect(&m_searchTimer, &QTimer::timeout, this, &CDeviceSearcherCtrl::StopSearchDevices);
    // The progress timer is started only by startRange, with a 1 s tick.
    connect(&m_progressTimer, &QTimer::timeout, this, &CDeviceSearcherCtrl::progressChanged);
}

CDeviceSearcherCtrl::~CDeviceSearcherCtrl()
{
    // The answer handler refers to this object: no answer may arrive once it is gone. A stopper
    // thread still running keeps the searcher alive, and its stop is serialised with this one.
    m_searcher->stop();
    m_searcher->setCallback(nullptr);
}

QStringList CDeviceSearcherCtrl::brandList()
{
    return {QStringLiteral("QXOR")};
}

bool CDeviceSearcherCtrl::isSearching() const
{
    return m_searchTimer.isActive();
}

void CDeviceSearcherCtrl::setNVOnly(bool nvOnly)
{
    m_nvOnly = nvOnly;
}

void CDeviceSearcherCtrl::setShowAllBrands(bool showAll)
{
    m_showAllBrand = showAll;
}

void CDeviceSearcherCtrl::handleAnswer(const CDeviceSearchInfo& info)
{
    if (m_nvOnly && !isRecorderModel(info.firmwareInfo)) {
        qDebug().noquote() << "throw away:" << info.firmwareInfo;
        return;
    }
    auto device = std::make_shared<CDeviceInfo>();
    device->model = info.modelName;
    device->cameraModelName = info.modelName;
    device->ip = info.ip;
    device->mac = info.macText(true);
    device->firmwareInfo = info.firmwareInfo;
    device->firmware = firmwareFromInfo(info.firmwareInfo);
    device->httpPort = info.httpPort;
    device->httpsPort = info.httpsPort;
    device->cmsPort = info.cmsPort;
    device->drmSearched = true;
    if (device->ip == QLatin1String("0.0.0.0"))
        return;
    if (!m_showAllBrand) {
        // The second '-' piece of the firmware text is the brand. For example, "X-QXOR-1" gives
        // "QXOR", which is listed. Text with fewer than two pieces passes.
        const QStringList pieces = info.firmwareInfo.split(QLatin1Char('-'));
        if (pieces.size() >= 2 && !m_brands.contains(pieces.at(1)))
            return;
    }
    // exchange returns the previous flag, so only the first kept answer of a search schedules the
    // state change. The queued call runs it on this object's thread.
    if (!m_answered.exchange(true)) {
        const int generation = m_generation;
        QMetaObject::invokeMethod(
            this, [this, generation] { onFirstAnswer(generation); }, Qt::QueuedConnection);
    }
    emit deviceFound(device);
}

void CDeviceSearcherCtrl::onFirstAnswer(int generation)
{
    // A notice from an earlier search, or one arriving after a stop, changes nothing.
    if (generation == m_generation && m_state == Searching)
        setState(Listing);
}

void CDeviceSearcherCtrl::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void CDeviceSearcherCtrl::setRanged(bool ranged)
{
    if (m_ranged == ranged)
        return;
    m_ranged = ranged;
    emit rangedChanged();
}

void CDeviceSearcherCtrl::registerQmlTypes()
{
    qmlRegisterUncreatableType<CDeviceSearcherCtrl>(
        "CDeviceSearcherCtrl", 1, 0, "CDeviceSearcherCtrl",
        QStringLiteral("the main page controller owns the discovery"));
}

void CDeviceSearcherCtrl::stopTimers()
{
    // searchingChanged is emitted only when a search was actually running.
    const bool was = m_searchTimer.isActive();
    m_searchTimer.stop();
    m_progressTimer.stop();
    if (was)
        emit searchingChanged();
}

bool CDeviceSearcherCtrl::start()
{
    if (m_searchTimer.isActive() || m_state == Stopping)
        return false;
    qDebug().noquote() << "Starting DeviceSearcher";
    ++m_generation;
    m_answered = false;
    m_searchTimer.start(m_searchTime);
    setRanged(false);
    setState(Searching);
    emit searchingChanged();
    // The timer and state are set before the searcher starts, whatever start returns.
    return m_searcher->start(m_port, 1);
}

bool CDeviceSearcherCtrl::startRange(const QString& first, const QString& last, int seconds)
{
    if (m_searchTimer.isActive() || m_state == Stopping)
        return false;
    if (!isValidIPv4(first) || !isValidIPv4(last))
        return false;
    const quint32 low = ipv4ToUInt(first);
    const quint32 high = ipv4ToUInt(last);
    if (low > high || high - low >= quint32(kMaxRangeAddresses))
        return false;
    ++m_generation;
    m_answered = false;
    // A value below 1 s uses the configured search time; 30 gives 30000 ms.
    m_duration = seconds < 1 ? m_searchTime : qint64(seconds) * 1000;
    m_searchTimer.start(int(m_duration));
    m_progressTimer.start(1000);
    m_elapsed.restart();
    setRanged(true);
    setState(Searching);
    emit searchingChanged();
    emit progressChanged();
    return m_searcher->startRange(m_port, first, last);
}

double CDeviceSearcherCtrl::progress() const
{
    if (!m_elapsed.isValid() || m_duration <= 0)
        return 0.0;
    // A percentage of the range duration. For example, 15 s into 30 s gives 50.
    return double(m_elapsed.elapsed()) * 100.0 / double(m_duration);
}

void CDeviceSearcherCtrl::StopSearchDevices()
{
    qDebug().noquote() << "Closing DeviceSearcher";
    stopTimers();
    m_searcher->stop();
    setState(Idle);
    emit searchStopped();
}

void CDeviceSearcherCtrl::abort()
{
    qDebug().noquote() << "abort Closing DeviceSearcher";
    stopTimers();
    m_searcher->stop();
    // Unlike StopSearchDevices, this does not emit searchStopped.
    setState(Idle);
}

void CDeviceSearcherCtrl::WorkerStop()
{
    // A discovery started while the library stopped is not the one that ended.
    if (m_state == Stopping)
        setState(Idle);
    // searchStopped is emitted whatever the state.
    emit searchStopped();
}

void CDeviceSearcherCtrl::stopInBackground()
{
    auto* stopper = new CRangeStopper(this);
    auto* thread = new QThread;
    stopper->moveToThread(thread);
    // The thread runs the stopper. finished quits the thread, reports to WorkerStop on this
    // object's thread, and deletes the stopper, and the thread deletes itself once it has
    // finished.
    connect(thread, &QThread::started, stopper, &CRangeStopper::process);
    connect(stopper, &CRangeStopper::finished, thread, &QThread::quit);
    connect(stopper, &CRangeStopper::finished, this, &CDeviceSearcherCtrl::WorkerStop);
    connect(stopper, &CRangeStopper::finished, stopper, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    stopTimers();
    // Stopping blocks start and startRange until WorkerStop.
    setState(Stopping);
}
