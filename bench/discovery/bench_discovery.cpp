// Discovery figures with a simulated fleet: how long a range discovery over 65,536 addresses and
// a plain discovery take to list every device of the fleet, and how much CPU the library uses.
//
//   bench_discovery [devices=1000] [range-seconds=35] [plain-seconds=5]
//
// The fleet is spread evenly over 127.77.0.0/16 (addresses ending in .0 and .255 included), and
// the range is that whole /16. Plain discovery is limited to loopback's broadcast address. The
// simulator's discovery counters (answers sent, failed sends) are printed after each run.
#include "CDeviceSimulator.h"
#include "CFreePort.h"
#include "pyxera.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Process CPU time in ms, summed over all threads of this process, not only the calling one.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

// Shared between the library's callback and run(). The mutex guards every field, and the condition
// variable wakes run() when a new device is listed.
struct Tally
{
    std::mutex mutex;
    std::condition_variable cond;
    std::set<std::string> devices;
    long answers = 0;
    Clock::time_point start;
    double lastMs = 0;
    double cpuAtLast = 0;

    // Non-answer events are ignored. The key is the 6 MAC bytes plus the IP text from the record,
    // so a (MAC, IP) pair is counted once and a repeat answer only raises answers.
    static int callback(void* context, int eventType, const void* record)
    {
        auto* self = static_cast<Tally*>(context);
        if (eventType != PYXERA_EVENT_ANSWER)
            return 0;
        const auto* r = static_cast<const unsigned char*>(record);
        std::string key(reinterpret_cast<const char*>(r + PYXERA_REC_MAC), 6);
        key += reinterpret_cast<const char*>(r + PYXERA_REC_IP);
        std::lock_guard<std::mutex> lock(self->mutex);
        ++self->answers;
        // Only a newly listed device stamps lastMs and cpuAtLast and wakes the waiter. Afterwards
        // both describe the last device to appear.
        if (self->devices.insert(key).second) {
            self->lastMs =
                std::chrono::duration<double, std::milli>(Clock::now() - self->start).count();
            self->cpuAtLast = cpuMs();
            self->cond.notify_all();
        }
        return 0;
    }
};

bool run(const char* name, quint16 port, int expected, int waitMs, bool ranged, double goalMs)
{
    Tally tally;
    unsigned char params[PYXERA_PARAMS_SIZE] = {};
    // The port is stored low byte first; 50000 (0xC350) becomes 0x50, 0xC3.
    params[PYXERA_PARAMS_PORT] = uchar(port);
    params[PYXERA_PARAMS_PORT + 1] = uchar(port >> 8);
    params[PYXERA_PARAMS_MODE] = 1;
    PyxeraHandle h = nullptr;
    // The three calls run in order and stop at the first nonzero result.
    if (Pyxera_Create(&h, params) || Pyxera_SetCallback(h, &tally, &Tally::callback) ||
        Pyxera_Start(h)) {
        std::fprintf(stderr, "%s: cannot start the library\n", name);
        return false;
    }
    const double cpu0 = cpuMs();
    tally.start = Clock::now();
    const uint32_t range[2] = {0x7F4D0000u, 0x7F4DFFFFu};
    const int rc = ranged ? Pyxera_DiscoveryByRangeIP(h, range) : Pyxera_Discovery(h);
    if (rc) {
        std::fprintf(stderr, "%s: discovery refused (%d)\n", name, rc);
        return false;
    }
    {
        // Returns once every expected device is listed, or after waitMs.
        std::unique_lock<std::mutex> lock(tally.mutex);
        tally.cond.wait_for(lock, std::chrono::milliseconds(waitMs),
                            [&] { return int(tally.devices.size()) >= expected; });
    }
    // CPU time up to the moment the last new device was listed.
    const double cpuFound = tally.cpuAtLast - cpu0;
    // Let the discovery run on (retries, late answers) for the whole window, as the program does.
    const double elapsed =
        std::chrono::duration<double, std::milli>(Clock::now() - tally.start).count();
    // The predicate is never true, so this just waits out the rest of the window. The wait
    // releases the mutex, so callbacks keep counting late answers and retries.
    if (elapsed < waitMs) {
        std::unique_lock<std::mutex> lock(tally.mutex);
        tally.cond.wait_for(lock, std::chrono::milliseconds(int(waitMs - elapsed)),
                            [] { return false; });
    }
    // The whole-window CPU time is read before the library is stopped and closed.
    const double cpuAll = cpuMs() - cpu0;
    Pyxera_Stop(h);
    Pyxera_Close(&h);
    std::lock_guard<std::mutex> lock(tally.mutex);
    const int found = int(tally.devices.size());
    std::printf("%s: found %d of %d (lost %d), last listed after %.0f ms (goal %.0f ms), "
                "answers %ld, library CPU %.0f ms until the last, %.0f ms over %d ms\n",
                name, found, expected, expected - found, tally.lastMs, goalMs, tally.answers,
                cpuFound, cpuAll, waitMs);
    // Passes only if exactly the expected number of devices is found and the last one arrived
    // within the goal. More distinct (MAC, IP) pairs than expected also fail.
    return found == expected && tally.lastMs <= goalMs;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number.
    const int devices = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rangeSeconds = argc > 2 ? std::atoi(argv[2]) : 35;
    const int plainSeconds = argc > 3 ? std::atoi(argv[3]) : 5;
    // Set before run() creates any library handle.
    setenv("PYXERA_LOOPBACK_ONLY", "1", 1);
    // The simulator answers on this UDP port and the library probes it.
    const quint16 port = CFreePort::udp();

    CDeviceSimulator sim;
    if (!sim.start({"--count", QString::number(devices), "--first-ip", "127.77.0.0", "--last-ip",
                    "127.77.255.255", "--http-port", QString::number(CFreePort::tcp()),
                    "--https-port", QString::number(CFreePort::tcp()), "--discovery-port",
                    QString::number(port)},
                   60000)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.errorString()));
        return 2;
    }
    std::printf("fleet: %d devices spread over 127.77.0.0/16, discovery port %u\n",
                sim.deviceCount(), port);
    const auto counters = [&sim](const char* after) {
        const QJsonObject c = sim.discoveryStatistics();
        std::printf("  simulator after %s: probes %d, answers sent %d, failed sends %d, "
                    "overflowed %d\n",
                    after, c["probes"].toInt(), c["answersSent"].toInt(), c["sendFailures"].toInt(),
                    c["answersOverflowed"].toInt());
    };
    // The plain run goes first with a 5 s goal, then the range run with a 25 s goal inside its 35
    // s default window. Either failure gives exit code 1; a simulator that does not start gives 2.
    const bool plainOk = run("plain", port, devices, plainSeconds * 1000, false, 5000);
    counters("plain");
    const bool rangeOk =
        run("range 127.77.0.0-127.77.255.255", port, devices, rangeSeconds * 1000, true, 25000);
    counters("range");
    return rangeOk && plainOk ? 0 : 1;
}
