// Debug export of a simulated fleet whose server reports are several MB, against curl
// downloading the same files to disk in the same run: wall times and the program's peak resident
// memory.
//
//     bench_exportdebug [devices] [report MB] [devices in flight] [--silent N] [--rounds N]
//                       (default 500, 4, the controller's own bound, 0 silent, 2 rounds;
//                        in flight 0: every device at once)
//
// --silent N: N devices spread over the fleet accept connections and never answer, so that the
// run shows what they cost the others (each holds one place in flight until its time-out; curl
// gives each transfer the same time-out). Devices on 127.0.130.0 and up. The files go to a
// temporary folder, emptied after every run.

#include "CBenchApplication.h"
#include "CBenchFleet.h"
#include "CCurlParallel.h"
#include "CDeviceInfo.h"
#include "CDeviceSortFilterModel.h"
#include "CExportDebugCtrl.h"
#include "CExportDebugPageCtrl.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CPageRun.h"
#include "CSideBySide.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

namespace {

// Files and bytes below folder, which is emptied.
QString takeFiles(const QString& folder)
{
    qint64 bytes = 0;
    int files = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
        ++files;
    }
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        QDir(dir.filePath(entry)).removeRecursively();
        QFile::remove(dir.filePath(entry));
    }
    return QStringLiteral("%1 files, %2 MB").arg(files).arg(bytes / 1048576.0, 0, 'f', 1);
}

} // namespace

int main(int argc, char* argv[])
{
    CBenchApplication app(argc, argv);
    const CBenchArguments& arguments = app.benchArguments();
    const int count = arguments.number(0, 500);
    const int reportMb = arguments.number(1, 4);
    const int inFlight = arguments.number(2, -1);
    const int silent = qBound(0, arguments.option(QStringLiteral("silent"), 0), count);
    const int window = inFlight == 0  ? count
                       : inFlight > 0 ? inFlight
                                      : CExportDebugCtrl::kDefaultDevicesInFlight;

    CBenchFleet fleet(CBenchFleet::address(127, 0, 130, 0), count);
    if (!fleet.start({"--report-bytes", QString::number(reportMb * 1024 * 1024)}))
        return 1;
    // The records as discovery would have filled them: model, MAC and firmware of each device.
    QHash<QString, QJsonObject> listing;
    for (const QJsonValue& d : fleet.simulator().devices())
        listing.insert(d.toObject().value("ip").toString(), d.toObject());
    CMainDeviceChain chain;
    fleet.fill(chain, [&](CDeviceInfo& device, int) {
        const QJsonObject d = listing.value(device.ip);
        device.model = d.value("model").toString();
        device.mac = d.value("mac").toString();
        device.firmwareInfo = d.value("firmware").toString();
    });
    for (int k = 0; k < silent; ++k) {
        if (!fleet.simulator().setFault(fleet.ip(k * count / silent), QStringLiteral("silent")))
            return 1;
    }

    // The same four downloads a camera gets, at most as many devices at once as the window.
    QTemporaryDir curlRoot;
    CCurlParallel curl(window * 4);
    curl.setMaxTimeS(30);
    for (int i = 0; i < count; ++i) {
        for (const char* path :
             {"/cgi-bin/admin/export_backup.cgi", "/cgi-bin/admin/export_report.cgi",
              "/VCA/cgi-bin/export_file.cgi", "/VCA/cgi-bin/export_log.cgi"}) {
            curl.add(fleet.url(i, QLatin1String(path)), {},
                     curlRoot.filePath(QString::number(i) + QString(path).replace('/', '_')));
        }
    }

    QTemporaryDir root;
    CSideBySide sides(curl, arguments.rounds());
    sides.setOurs([&]() {
        CExportDebugPageCtrl page;
        page.SetMainModelCtrl(chain.modelCtrl());
        page.enterPage();
        page.setExportRootDirToUrl(QUrl::fromLocalFile(root.path()));
        if (inFlight >= 0)
            page.DevicesCtrl()->SetDevicesInFlight(window);
        const qint64 ms = CPageRun::untilCompleted(page, [&]() { page.start(); });
        return CSideBySide::Run{ms, page.errorCount() == silent,
                                QStringLiteral("(%1 written, %2 devices failed)")
                                    .arg(takeFiles(root.path()))
                                    .arg(page.errorCount())};
    });
    sides.setSettle([&]() {
        takeFiles(curlRoot.path());
        return true;
    });

    std::printf("devices                        %d (report %d MB, %d silent)\n", count, reportMb,
                silent);
    std::printf("devices in flight              %s\n",
                inFlight == 0 ? "all" : qPrintable(QString::number(window)));
    if (!sides.run())
        return 1;
    sides.print("debug export");
    return sides.oursOk() ? 0 : 1;
}
