#pragma once

#include "CCurlParallel.h"
#include "CHeartbeat.h"

#include <QString>
#include <QVector>
#include <functional>

// Our page against curl on the same requests, in the same process and the same fleet.
//
// One untimed round of curl first, so that neither side pays for the simulator's first touch
// of its buffers; then the rounds, ours first in odd rounds and curl first in even ones, so that
// whatever the machine does meanwhile falls on both. Compared are the medians. The heartbeat
// runs only while ours runs: it is the GUI thread of our side that must not stall.
//
//     CSideBySide sides(curl, arguments.rounds());
//     sides.setOurs([&]() { ... run the page to its end ...; return CSideBySide::Run{ms, ok}; });
//     sides.setSettle([&]() { return fleet.waitAllRestarted(60000); });
//     if (!sides.run())
//         return 1;
//     sides.print("reboot commands");
class CSideBySide
{
public:
    struct Run
    {
        // The phase that compares with curl's requests (-1: it never ended).
        qint64 ms = -1;
        bool ok = true;
        // Shown beside the round's time: what was done, how many failed.
        QString note;
    };

    CSideBySide(CCurlParallel& curl, int rounds);

    // Our side, run to its end in an event loop of its own.
    void setOurs(std::function<Run()> ours) { m_ours = std::move(ours); }
    // After every run of either side, before the next: e.g. until restarted devices are back,
    // or removing what was downloaded. False ends the benchmark.
    void setSettle(std::function<bool()> settle) { m_settle = std::move(settle); }

    // Prints each round as it ends; false when a settle step failed or curl did not finish.
    bool run();
    // The medians, their ratio, the GUI thread's longest stall and the process's peak
    // resident memory; label names our side ("reboot commands").
    void print(const char* label) const;

    qint64 oursMedianMs() const { return median(m_oursMs); }
    qint64 curlMedianMs() const { return median(m_curlMs); }
    // True when every run of ours said so.
    bool oursOk() const { return m_oursOk; }
    const CHeartbeat& heartbeat() const { return m_heartbeat; }

private:
    static qint64 median(QVector<qint64> values);
    bool runOurs(int round);
    bool runCurl(int round);
    bool settle();

    CCurlParallel& m_curl;
    int m_rounds;
    std::function<Run()> m_ours;
    std::function<bool()> m_settle;
    CHeartbeat m_heartbeat;
    QVector<qint64> m_oursMs;
    QVector<qint64> m_curlMs;
    bool m_oursOk = true;
    qint64 m_residentBeforeKb = -1;
};
