// Device-list export of a simulated fleet, against curl fetching the same getparam from the same
// fleet in the same run.
//
//     bench_exportdevices [devices] [--rounds N]    (default 1000, 2 rounds, on 127.0.126.0 and up)

#include "CBenchApplication.h"
#include "CBenchFleet.h"
#include "CCurlParallel.h"
#include "CDeviceInfo.h"
#include "CDeviceSortFilterModel.h"
#include "CExportDevicesPageCtrl.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CPageRun.h"
#include "CSideBySide.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

namespace {

// One getparam query per device on the curl side: ten parameter names joined by '&', appended
// after the '?' below.
const char* const kQuery =
    "system_hostname&system_servername&network_ipaddress&network_http_port&network_https_port"
    "&network_resetip&system_info_modelname&system_info_extendedmodelname"
    "&system_info_serialnumber&system_info_firmwareversion";

} // namespace

// Fills the main list with every simulated device selected, then CSideBySide times the page's
// export against curl for the given rounds; the exit code is 1 when the simulator or a run fails,
// otherwise it follows oursOk().
int main(int argc, char* argv[])
{
    CBenchApplication app(argc, argv);
    const CBenchArguments& arguments = app.benchArguments();
    // The first positional argument, or 1000 when it is absent or not a number.
    const int count = arguments.number(0, 1000);

    CBenchFleet fleet(CBenchFleet::address(127, 0, 126, 0), count);
    // No extra options, so start() passes port 0 for both HTTPS and discovery.
    if (!fleet.start({}))
        return 1;
    CMainDeviceChain chain;
    // Every device gets the same firmwareInfo string; all other fields keep the defaults from
    // devices().
    fleet.fill(chain,
               [](CDeviceInfo& d, int) { d.firmwareInfo = QStringLiteral("QD8182-QXOR-0104a"); });

    // Up to 1000 transfers at once, so at the default count curl has the whole fleet in flight.
    CCurlParallel curl(1000);
    for (const QString& url :
         fleet.urls(QStringLiteral("/cgi-bin/admin/getparam.cgi?") + QLatin1String(kQuery)))
        curl.add(url);

    QTemporaryDir dir;
    CSideBySide sides(curl, arguments.rounds());
    sides.setOurs([&]() {
        CExportDevicesPageCtrl page;
        page.SetMainModelCtrl(chain.modelCtrl());
        page.enterPage();
        const QString csv = dir.filePath("devices.csv");
        // Removes the previous round's file, so the line count below reads only this round's
        // output.
        QFile::remove(csv);
        const qint64 ms =
            CPageRun::untilCompleted(page, [&]() { page.start(QUrl::fromLocalFile(csv)); });
        QFile file(csv);
        // Newlines minus one, taking the first line as a header: a header plus 1000 rows, each
        // ending in a newline, gives 1000. An unreadable file gives 0.
        const int lines = file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') - 1 : 0;
        // A round counts as good only when no device failed.
        return CSideBySide::Run{
            ms, page.errorCount() == 0,
            QStringLiteral("(%1 lines written, %2 failed)").arg(lines).arg(page.errorCount())};
    });

    std::printf("devices                        %d\n", count);
    if (!sides.run())
        return 1;
    sides.print("device-list export");
    return sides.oursOk() ? 0 : 1;
}
