// Camera applications on a simulated fleet (127.3.0.1 and up).
//
//     bench_cameraapps discovery [devices]     (default 500) module discovery through the
//         application page: wall time, peak thread count and peak resident memory
//     bench_cameraapps package [devices] [MB] [--rounds N]  (default 500, 20, 2 rounds) one
//         package installed through the package page, against the same file uploaded by
//         curl --parallel to the same devices in the same run
//
// The simulator holds each upload's body in memory while it arrives, so the package run needs
// about devices x MB of memory in the simulator; the program streams the file. Between two
// package runs every device loses its modules again, so that every run installs afresh.

#include "CAppendedDataModel.h"
#include "CBenchApplication.h"
#include "CBenchFleet.h"
#include "CCurlParallel.h"
#include "CDeviceInfo.h"
#include "CDeviceSortFilterModel.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CPageRun.h"
#include "CProcessMemory.h"
#include "CSetDevicesCtrl.h"
#include "CSideBySide.h"
#include "CZAPKLeftModel.h"
#include "CZAPKPageCtrl.h"
#include "CZapkPackagePageCtrl.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

// Both runs place their fleet at consecutive addresses starting from this one.
const quint32 kFirstAddress = CBenchFleet::address(127, 3, 0, 1);

// Fill callback: the device index is ignored, so every device in the fleet gets the same model
// string.
void model(CDeviceInfo& device, int)
{
    device.model = QStringLiteral("QD8182");
}

int runDiscovery(int count)
{
    // No extra simulator options are passed here, unlike the package run's --no-modules. The start
    // may take up to 120 s, and if it fails the exit code is 1.
    CBenchFleet fleet(kFirstAddress, count);
    if (!fleet.start({}, 120000))
        return 1;
    CMainDeviceChain chain;
    fleet.fill(chain, model);
    CZAPKPageCtrl page;
    page.SetMainDeviceList(chain.sortFilterModel());
    // The baselines are taken before the page starts. resetPeak makes the later peakKb() cover
    // only the discovery.
    const int threadsBefore = CProcessMemory::threads();
    const qint64 rssBefore = CProcessMemory::residentKb();
    CProcessMemory::resetPeak();
    std::atomic<bool> sampling{true};
    std::atomic<int> peakThreads{threadsBefore};
    // Polls the thread count every millisecond, so that discovery pool threads show up in the
    // peak. A thread that lives for less than one poll interval can be missed.
    std::thread sampler([&] {
        while (sampling) {
            const int now = CProcessMemory::threads();
            if (now > peakThreads)
                peakThreads = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    QEventLoop loop;
    // The loop ends at searchEnd or after 300 s, whichever comes first. On a timeout the wall time
    // is about 300000 ms and the figures are still printed.
    QObject::connect(&page, &CZAPKPageCtrl::searchEnd, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    page.enterPage();
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 ms = clock.elapsed();
    // Stop and join the sampler before peakThreads is read, so the printed peak is final.
    sampling = false;
    sampler.join();
    int devices = 0;
    // Each left-panel row carries a device count. The rows are summed to get the devices the page
    // attributed to modules.
    for (int row = 0; row < page.ButtonModel()->rowCount(); ++row)
        devices += page.ButtonModel()->index(row, 0).data(CZAPKLeftModel::devicecount).toInt();
    std::printf("devices asked                  %d\n", count);
    std::printf("discovery wall time            %lld ms\n", static_cast<long long>(ms));
    std::printf("module rows, left-panel rows   %d, %d (devices counted %d)\n",
                page.OperationModel()->rowCount(), page.ButtonModel()->rowCount(), devices);
    std::printf("threads                        %d before, %d peak (pool of %d)\n", threadsBefore,
                int(peakThreads), CZAPKPageCtrl::kMaxDiscoveryThreads);
    std::printf("resident memory                %lld MB before, %lld MB peak\n",
                static_cast<long long>(rssBefore / 1024),
                static_cast<long long>(CProcessMemory::peakKb() / 1024));
    // Exit code 0 when at least one device is counted and the total equals the module rows (for
    // example 500 devices with one module each give 500 rows). Otherwise 2; a fleet that fails to
    // start already returned 1.
    return devices > 0 && devices == page.OperationModel()->rowCount() ? 0 : 2;
}

int runPackage(int count, int megabytes, int rounds)
{
    QTemporaryDir dir;
    const QString packagePath = dir.filePath("VCA_2.3.1.zapk");
    {
        // The file is megabytes MiB of 0x5a bytes; 20 gives 20,971,520 bytes. The inner scope
        // closes it before any upload reads it.
        QFile file(packagePath);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray block(1024 * 1024, '\x5a');
        for (int i = 0; i < megabytes; ++i)
            file.write(block);
    }
    CBenchFleet fleet(kFirstAddress, count);
    // --no-modules makes devices start empty, so the first round installs on every device.
    if (!fleet.start({"--no-modules"}, 120000))
        return 1;
    CMainDeviceChain chain;

    // Up to 300 transfers run in parallel. Each device gets one multipart upload with the same
    // file in the uploadZapk field.
    CCurlParallel curl(300);
    for (const QString& url : fleet.urls(QStringLiteral("/cgi-bin/admin/upload_zapk.cgi")))
        curl.add(url, {QStringLiteral("form = \"uploadZapk=@%1\"").arg(packagePath)});

    CSideBySide sides(curl, rounds);
    // Each round refills the chain and builds a fresh page, so no page state carries over from an
    // earlier round. The time runs from the start call until the page completes.
    sides.setOurs([&]() {
        fleet.fill(chain, model);
        CZapkPackagePageCtrl page;
        page.SetMainModelCtrl(chain.modelCtrl());
        page.enterPage();
        const qint64 ms = CPageRun::untilCompleted(
            page, [&]() { page.start(page.addFilePath(QUrl::fromLocalFile(packagePath))); });
        int installed = 0;
        // A device counts as installed only when its status for key "1" is 603. The round is OK
        // only if every device reached it.
        for (int row = 0; row < page.StatusLayer()->rowCount(); ++row)
            installed += CSetDevicesCtrl::StatusOf(page.StatusLayer()->index(row, 0), "1") == 603;
        return CSideBySide::Run{ms, installed == count,
                                QStringLiteral("(both save-to-SD passes and the uploads; %1 of "
                                               "%2 installed (603))")
                                    .arg(installed)
                                    .arg(count)};
    });
    // Empties each device's module list, so the next round installs afresh. The first failing
    // setState aborts the settle with false.
    sides.setSettle([&]() {
        for (int i = 0; i < count; ++i) {
            if (!fleet.simulator().setState(fleet.ip(i), {{"modules", QJsonArray()}}))
                return false;
        }
        return true;
    });

    std::printf("devices, package               %d, %d MB\n", count, megabytes);
    // A failed side-by-side run exits with 1; a run where not every device installed exits with 2.
    if (!sides.run())
        return 1;
    sides.print("install");
    return sides.oursOk() ? 0 : 2;
}

} // namespace

int main(int argc, char* argv[])
{
    CBenchApplication app(argc, argv);
    const CBenchArguments& arguments = app.benchArguments();
    // Argument 0 is the mode, argument 1 the device count (default 500), argument 2 the size in MB
    // (default 20). Any mode other than "package" runs discovery.
    const QString mode = arguments.text(0, QStringLiteral("discovery"));
    const int count = arguments.number(1, 500);
    if (mode == QLatin1String("package"))
        return runPackage(count, arguments.number(2, 20), arguments.rounds());
    return runDiscovery(count);
}
