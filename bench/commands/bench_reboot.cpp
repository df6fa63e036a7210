// Reboot of a simulated fleet through the reboot page (restart command and verification),
// compared in the same run with curl sending the same POSTs in parallel, and the worst stall of
// the GUI thread meanwhile (lateness of a 10 ms heartbeat).
//
//     bench_reboot [devices] [--rounds N]     (default 1000, 2 rounds, on 127.0.22.0 and up)
//
// Compared is the command phase: until no row waits for its command reply any more. Between two
// runs every device is back from its restart. A stall is split into the GUI thread's own CPU
// time and the rest (waiting for a core or for a lock held by a network thread, which a loaded
// machine stretches).

#include "CBenchApplication.h"
#include "CBenchFleet.h"
#include "CBenchSettings.h"
#include "CCurlParallel.h"
#include "CDeviceInfo.h"
#include "CDeviceSortFilterModel.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CPageRun.h"
#include "CRebootPageCtrl.h"
#include "CSideBySide.h"

#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    CBenchApplication app(argc, argv);
    const CBenchArguments& arguments = app.benchArguments();
    const int count = arguments.number(0, 1000);
    const int restartMs = 1000;

    // Short waits for the verification passes: the restart takes restartMs on the simulator.
    const CBenchSettings settings({{"restartTimeoutMs", 60000},
                                   {"verifyRestartSleepMs", 1500},
                                   {"verifyRestartTimeoutMS", 30000},
                                   {"verifyRestartRetryTimes", 20}});

    CBenchFleet fleet(CBenchFleet::address(127, 0, 22, 0), count);
    if (!fleet.start({"--restart-ms", QString::number(restartMs), "--no-modules"}))
        return 1;
    CMainDeviceChain chain;
    fleet.fill(chain,
               [](CDeviceInfo& d, int) { d.firmwareInfo = QStringLiteral("QD8182-QXOR-0104a"); });

    CCurlParallel curl(1000);
    for (const QString& url : fleet.urls(QStringLiteral("/cgi-bin/admin/setparam.cgi")))
        curl.add(url, {QStringLiteral("data = \"system_reset=1\"")});

    qint64 worstTotalMs = 0;
    int worstFailures = 0;
    CSideBySide sides(curl, arguments.rounds());
    sides.setOurs([&]() {
        CRebootPageCtrl page;
        page.SetMainModelCtrl(chain.modelCtrl());
        page.enterPage();
        QElapsedTimer clock;
        qint64 commandMs = -1;
        QObject::connect(&page, &CPageCtrl::progressChanged, [&]() {
            if (commandMs < 0 && page.progress() >= 50)
                commandMs = clock.elapsed();
        });
        const qint64 totalMs = CPageRun::untilCompleted(page, [&]() {
            clock.start();
            page.start();
        });
        worstTotalMs = qMax(worstTotalMs, totalMs);
        worstFailures = qMax(worstFailures, page.errorCount());
        return CSideBySide::Run{commandMs, page.errorCount() == 0,
                                QStringLiteral("(whole run with verification %1 ms, %2 failed)")
                                    .arg(totalMs)
                                    .arg(page.errorCount())};
    });
    sides.setSettle([&]() { return fleet.waitAllRestarted(60000); });

    std::printf("devices                        %d (restart %d ms, first poll after 1500 ms)\n",
                count, restartMs);
    const bool finished = sides.run();
    if (finished)
        sides.print("reboot commands");
    std::printf("slowest whole run              %lld ms; most devices failed in a run %d\n",
                static_cast<long long>(worstTotalMs), worstFailures);
    return finished ? 0 : 1;
}
