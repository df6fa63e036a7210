// One firmware file uploaded to a simulated fleet through the firmware page (upload, restart and
// verification), against the same file uploaded by curl in parallel to the same devices in the
// same run. Reports wall times, the program's peak resident memory and the worst GUI-thread
// stall (lateness of a 10 ms heartbeat).
//
//     bench_firmwareupload [devices] [MB] [--rounds N]
//                          (default 200 devices, 64 MB, 2 rounds, on 127.0.152.0 and up)
//
// Compared is the upload phase: until no device waits for its upload reply. Between two runs
// every device is back from its restart and on its old version again. The simulator keeps each
// upload's body in memory while it arrives (libevent reads a request whole), so it needs about
// devices x MB of memory itself; the program streams the file.

#include "CAppendedDataModel.h"
#include "CBenchApplication.h"
#include "CBenchFleet.h"
#include "CBenchSettings.h"
#include "CCorvaneTableStatus.h"
#include "CCurlParallel.h"
#include "CDeviceInfo.h"
#include "CDeviceSortFilterModel.h"
#include "CFirmwarePageCtrl.h"
#include "CFirmwarePageModel.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CPageRun.h"
#include "CSetDevicesCtrl.h"
#include "CSideBySide.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

int main(int argc, char* argv[])
{
    CBenchApplication app(argc, argv);
    const CBenchArguments& arguments = app.benchArguments();
    const int count = arguments.number(0, 200);
    const int megabytes = arguments.number(1, 64);
    const int restartMs = 1000;
    const CBenchSettings settings({{"uploadFirmwareTimeoutMs", 600000},
                                   {"verifyFirmwareSleepMs", 1000},
                                   {"verifyFirmwareTimeoutMS", 30000},
                                   {"verifyFirmwareRetryTimes", 60}});

    QTemporaryDir dir;
    const QString firmwarePath = dir.filePath("QD8182-QXOR-0205a.pkg");
    {
        QFile file(firmwarePath);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("ARDMERE-FIRMWARE model=QD8182 version=0205a\n");
        const QByteArray block(1024 * 1024, '\x5a');
        for (int i = 0; i < megabytes; ++i)
            file.write(block);
    }

    CBenchFleet fleet(CBenchFleet::address(127, 0, 152, 0), count);
    if (!fleet.start(
            {"--models", "QD8182", "--restart-ms", QString::number(restartMs), "--no-modules"}))
        return 1;
    CMainDeviceChain chain;
    const auto fill = [&]() {
        fleet.fill(chain, [](CDeviceInfo& d, int) {
            d.model = QStringLiteral("QD8182");
            d.firmwareInfo = QStringLiteral("QD8182-QXOR-0104a");
            d.firmware = QStringLiteral("0104a");
        });
    };

    // curl caps --parallel-max at 300.
    CCurlParallel curl(300);
    curl.setTimeoutMs(600000);
    for (const QString& url : fleet.urls(QStringLiteral("/cgi-bin/admin/upgrade.cgi")))
        curl.add(url, {QStringLiteral("form = \"fimage=@%1\"").arg(firmwarePath)});

    qint64 slowestTotalMs = 0;
    CSideBySide sides(curl, arguments.rounds());
    sides.setOurs([&]() {
        fill();
        CFirmwarePageCtrl page;
        page.SetMainModelCtrl(chain.modelCtrl());
        page.enterPage();
        page.setFirmwarePath(0, QUrl::fromLocalFile(firmwarePath));
        QElapsedTimer clock;
        qint64 uploadMs = -1;
        QObject::connect(page.PageModel(), &QAbstractItemModel::dataChanged, [&]() {
            if (uploadMs < 0 &&
                page.PageModel()->index(0, 0).data(CFirmwarePageModel::progressRole).toInt() >= 50)
                uploadMs = clock.elapsed();
        });
        const qint64 totalMs = CPageRun::untilCompleted(page, [&]() {
            clock.start();
            page.start(0);
        });
        slowestTotalMs = qMax(slowestTotalMs, totalMs);
        int upgraded = 0;
        for (int row = 0; row < page.StatusLayer()->rowCount(); ++row)
            upgraded += CSetDevicesCtrl::StatusOf(page.StatusLayer()->index(row, 0), "firmware") ==
                        CCorvaneTableStatus::FirmwarePage_Success;
        return CSideBySide::Run{
            uploadMs, upgraded == count,
            QStringLiteral("(%1 of %2 upgraded (403), whole run with verification %3 ms)")
                .arg(upgraded)
                .arg(count)
                .arg(totalMs)};
    });
    // Back and on the old version, so that every run upgrades the same fleet.
    sides.setSettle([&]() {
        if (!fleet.waitAllRestarted(120000))
            return false;
        for (int i = 0; i < count; ++i) {
            if (!fleet.simulator().setState(fleet.ip(i), {{"firmwareVersion", "0104a"}}))
                return false;
        }
        return true;
    });

    std::printf("devices, file                  %d, %d MB (restart %d ms, polls every 1000 ms)\n",
                count, megabytes, restartMs);
    const bool finished = sides.run();
    if (finished)
        sides.print("uploads");
    std::printf("slowest whole run              %lld ms\n", static_cast<long long>(slowestTotalMs));
    return !finished ? 1 : sides.oursOk() ? 0 : 2;
}
