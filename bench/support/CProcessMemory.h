#pragma once

#include <QtGlobal>

// This process's resident memory and threads as /proc/self/status tells them (-1 where it
// cannot be read).
class CProcessMemory
{
public:
    static qint64 residentKb();
    // VmHWM: the most resident at any time since the start or the last resetPeak().
    static qint64 peakKb();
    // Starts a new peak, so that what was resident before a run does not count as its peak.
    static void resetPeak();
    static int threads();

private:
    static qint64 statusValue(const char* key);
};
