/*
 * Runs our page and curl in alternating order for a set number of rounds and reports the medians
 * of their times. run drives the rounds; runOurs wraps each of ours in the heartbeat and folds its
 * ok flag into m_oursOk, runCurl records curl's time, and both call settle before the next run.
 * print reads the medians, the heartbeat's figures and the process's peak memory, so it belongs
 * after run.
 */
#include "CSideBySide.h"

#include "CProcessMemory.h"

#include <algorithm>
#include <cstdio>

CSideBySide::CSideBySide(CCurlParallel& curl, int rounds) : m_curl(curl), m_rounds(rounds) {}

bool CSideBySide::run()
{
    const CCurlParallel::Result warm = m_curl.run();
    std::printf("warm-up (curl, untimed)        %d of %d answered 200\n", warm.answered200,
                m_curl.requestCount());
    std::fflush(stdout);
    // The warm-up's time is never recorded; an unfinished warm-up or a failed settle ends the
    // benchmark before any round.
    if (!warm.finished || !settle())
        return false;
    // Resident memory is sampled and the peak reset only after the warm-up, so print's peak covers
    // the rounds alone.
    m_residentBeforeKb = CProcessMemory::residentKb();
    CProcessMemory::resetPeak();
    for (int round = 1; round <= m_rounds; ++round) {
        // Round 1 runs ours then curl, round 2 curl then ours, and so on; a false from either run
        // stops at once, leaving the medians over the runs completed.
        const bool oursFirst = round % 2 == 1;
        if (!(oursFirst ? runOurs(round) : runCurl(round)))
            return false;
        if (!(oursFirst ? runCurl(round) : runOurs(round)))
            return false;
    }
    return true;
}

bool CSideBySide::runOurs(int round)
{
    m_heartbeat.start();
    const Run run = m_ours();
    m_heartbeat.stop();
    m_oursMs.append(run.ms);
    // A single run that is not ok makes oursOk false for good.
    m_oursOk = m_oursOk && run.ok;
    std::printf("round %d ours                   %lld ms%s%s\n", round,
                static_cast<long long>(run.ms), run.note.isEmpty() ? "" : "  ",
                qPrintable(run.note));
    std::fflush(stdout);
    return settle();
}

bool CSideBySide::runCurl(int round)
{
    const CCurlParallel::Result result = m_curl.run();
    m_curlMs.append(result.ms);
    std::printf("round %d curl                   %lld ms  (%d of %d answered 200%s)\n", round,
                static_cast<long long>(result.ms), result.answered200, m_curl.requestCount(),
                result.finished ? "" : ", did not finish");
    std::fflush(stdout);
    // An unfinished curl run still has its time recorded, but it ends the benchmark without
    // settling.
    return result.finished && settle();
}

bool CSideBySide::settle()
{
    // Without a settle step every run counts as settled.
    if (!m_settle || m_settle())
        return true;
    std::fprintf(stderr, "the fleet did not settle between two runs\n");
    return false;
}

qint64 CSideBySide::median(QVector<qint64> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    // Sorted {30, 10, 20} gives 20; an even count averages the middle two in integer arithmetic,
    // so {10, 20, 30, 45} gives 25.
    return values.size() % 2 == 1 ? values.at(middle)
                                  : (values.at(middle - 1) + values.at(middle)) / 2;
}

void CSideBySide::print(const char* label) const
{
    const qint64 ours = oursMedianMs();
    const qint64 curl = curlMedianMs();
    std::printf("median of %d, program          %lld ms (%s)\n", m_rounds,
                static_cast<long long>(ours), label);
    std::printf("median of %d, curl             %lld ms (%s, same requests)\n", m_rounds,
                static_cast<long long>(curl), qPrintable(m_curl.describe()));
    // The ratio prints 0.00 when curl has no positive median or ours has none; 1500 ms against
    // 1000 ms prints 1.50.
    std::printf("ratio of medians program/curl  %.2f\n",
                curl > 0 && ours >= 0 ? double(ours) / double(curl) : 0.0);
    std::printf("longest GUI-thread stall       %.1f ms (%.1f ms of it the GUI thread's own CPU "
                "time; round %d of ours, %.0f ms into it, monotonic clock %.6f s); %d above "
                "50 ms; most GUI CPU between two beats %.1f ms\n",
                m_heartbeat.worstStallMs(), m_heartbeat.worstStallCpuMs(), m_heartbeat.worstRun(),
                m_heartbeat.worstAtMs(), m_heartbeat.worstAtMonotonicS(),
                m_heartbeat.stallsOver50Ms(), m_heartbeat.busiestGapCpuMs());
    std::printf("resident memory                %lld MB before the rounds, peak %lld MB (VmHWM)\n",
                static_cast<long long>(m_residentBeforeKb / 1024),
                static_cast<long long>(CProcessMemory::peakKb() / 1024));
    std::fflush(stdout);
}
