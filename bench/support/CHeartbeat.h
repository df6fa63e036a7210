#pragma once

#include <QElapsedTimer>
#include <QTimer>

// How late a 10 ms timer on the GUI thread fires: the longest the event loop was kept from it.
// On a shared machine much of such a stall can be time the thread spent waiting for a core, so
// the CPU time the GUI thread itself used between two beats is recorded too: that part is the
// program's work.
//
// The figures cover every run between start() and stop(); "into the run" counts from the start() of
// the run that held the worst stall. To see what filled it, record with `perf record -k
// CLOCK_MONOTONIC --call-graph dwarf` and look at the GUI thread around worstAtMonotonicS().
class CHeartbeat
{
public:
    CHeartbeat();

    void start();
    void stop();

    double worstStallMs() const { return m_worstNs / 1e6; }
    double worstStallCpuMs() const { return m_worstCpuNs / 1e6; }
    double worstAtMs() const { return m_worstAtNs / 1e6; }
    // Which run (1 for the first start()) held the worst stall.
    int worstRun() const { return m_worstRun; }
    double worstAtMonotonicS() const { return m_worstAtMonotonicNs / 1e9; }
    double busiestGapCpuMs() const { return m_busiestCpuNs / 1e6; }
    int stallsOver50Ms() const { return m_over50; }

private:
    static constexpr qint64 kIntervalNs = 10 * 1000 * 1000;

    void beat();

    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_run = 0;
    qint64 m_last = 0;
    qint64 m_lastCpu = 0;
    qint64 m_worstNs = 0;
    qint64 m_worstCpuNs = 0;
    qint64 m_worstAtNs = 0;
    int m_worstRun = 0;
    qint64 m_worstAtMonotonicNs = 0;
    qint64 m_busiestCpuNs = 0;
    int m_over50 = 0;
};
