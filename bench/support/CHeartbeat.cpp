#include "CHeartbeat.h"

#include <ctime>

namespace {

qint64 clockNs(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

} // namespace

CHeartbeat::CHeartbeat()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(int(kIntervalNs / 1000000));
    QObject::connect(&m_timer, &QTimer::timeout, [this]() { beat(); });
}

void CHeartbeat::start()
{
    // The first beat already counts from here: work done right after start() (a page's own
    // start, before its event loop runs) is a stall too.
    ++m_run;
    m_clock.start();
    m_last = 0;
    m_lastCpu = clockNs(CLOCK_THREAD_CPUTIME_ID);
    m_timer.start();
}

void CHeartbeat::stop()
{
    m_timer.stop();
}

void CHeartbeat::beat()
{
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 cpu = clockNs(CLOCK_THREAD_CPUTIME_ID);
    const qint64 late = now - m_last - kIntervalNs;
    const qint64 used = cpu - m_lastCpu;
    if (late > m_worstNs) {
        m_worstNs = late;
        m_worstCpuNs = used;
        m_worstAtNs = m_last;
        m_worstRun = m_run;
        m_worstAtMonotonicNs = clockNs(CLOCK_MONOTONIC) - (now - m_last);
    }
    if (used > m_busiestCpuNs)
        m_busiestCpuNs = used;
    if (late > 50 * 1000 * 1000)
        ++m_over50;
    m_last = now;
    m_lastCpu = cpu;
}
