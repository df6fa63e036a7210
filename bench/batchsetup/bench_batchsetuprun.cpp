// A full template applied to a simulated fleet through the batch-setup page, against the same
// POSTs sent by curl in parallel to the same cameras in the same run. Reports wall times, the
// POSTs per camera and the worst GUI-thread stall (lateness of a 10 ms heartbeat).
//
//     bench_batchsetuprun [cameras] [--rounds N]
//                         (default 1000 cameras of four models, 2 rounds, on 127.0.160.0 and up)
//
// The template is read from the first camera; every setting it offers on channel 0 is applied,
// except those that restart the cameras or change their password.

#include "CAppendedDataModel.h"
#include "CBatchSetupPageCtrl.h"
#include "CBenchApplication.h"
#include "CBenchFleet.h"
#include "CBenchSettings.h"
#include "CCorvaneTableStatus.h"
#include "CCurlParallel.h"
#include "CDeviceInfo.h"
#include "CDevicePackInstaller.h"
#include "CDeviceSortFilterModel.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CPageRun.h"
#include "CSetDevicesParamsCtrl.h"
#include "CSetupContentManager.h"
#include "CSideBySide.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const QStringList kModels{"QD8182", "QB9365", "QF8360", "QZ9185"};

} // namespace

int main(int argc, char* argv[])
{
    CBenchApplication app(argc, argv);
    const CBenchArguments& arguments = app.benchArguments();
    const int count = arguments.number(0, 1000);
    const CBenchSettings settings({{"batchSetDevicesTimeoutMS", 120000}});

    // The sample pack, installed into a directory of this run.
    QTemporaryDir appDir, tempDir, dir;
    const QDir source(QStringLiteral(ARDMERE_SAMPLE_PACK_DIR));
    const QStringList packs = source.entryList({"DevicePack-*.vdp"}, QDir::Files);
    if (packs.size() != 1 ||
        !QFile::copy(source.filePath(packs.first()), QDir(appDir.path()).filePath(packs.first())))
        return 1;
    const CDevicePackInstaller installer(appDir.path(), tempDir.path());
    if (installer.prepareDevicePack().isEmpty())
        return 1;

    CBenchFleet fleet(CBenchFleet::address(127, 0, 160, 0), count);
    if (!fleet.start({"--models", kModels.join(','), "--no-modules"}))
        return 1;
    CMainDeviceChain chain;
    fleet.fill(chain, [](CDeviceInfo& device, int i) {
        device.model = kModels.at(i % kModels.size());
        device.cameraModelName = device.model;
        device.firmwareInfo = device.model + QStringLiteral("-QXOR-0104a");
    });

    CBatchSetupPageCtrl page(installer.workDirectory());
    page.SetMainModelCtrl(chain.modelCtrl());
    page.enterPage();
    page.TemplateSelectionLayer()->setData(page.TemplateSelectionLayer()->index(0, 0), true,
                                           CDeviceInfo::selectedRole);
    {
        QEventLoop loop;
        int result = -1;
        QObject::connect(&page, &CBatchSetupPageCtrl::readCurrentOptionFromCameraCompleted,
                         [&](int r) {
                             result = r;
                             loop.quit();
                         });
        if (!page.readCurrentOptionFromCamera())
            return 1;
        loop.exec();
        if (result != CCorvaneTableStatus::BatchSetupPage_ImportSuccess) {
            std::fprintf(stderr, "template read failed: %d\n", result);
            return 1;
        }
    }
    CSetupContentManager* manager = page.Manager();
    QVariantList uids;
    QVector<CSetDevicesParamsCtrl::UidChannel> items;
    for (const UISetEntry& entry : manager->Entries()) {
        if (entry.channel != 0 || !entry.set || entry.set->opts().isEmpty() ||
            manager->IsRestartUid(entry.uid))
            continue;
        uids.append(QVariantMap{{"uid", entry.uid}, {"channel", 0}});
        items.append({entry.uid, 0});
    }
    // Long free texts, so that every camera takes several POSTs.
    manager->GetContent("uid_system_hostname", 0).set->setCurrentOpt(QString(3000, 'h'));
    manager->GetContent("uid_ntp_server", 0).set->setCurrentOpt(QString(3000, 'n'));
    page.setUidList(uids);

    // The POSTs each camera gets, for curl.
    QHash<QString, QVector<QPair<QString, QString>>> bodyFiles; // model: (path, body file)
    for (const QString& model : kModels) {
        const auto requests = manager->BuildSetRequests(model, items);
        int n = 0;
        for (auto it = requests.cbegin(); it != requests.cend(); ++it) {
            for (const QString& body : CSetDevicesParamsCtrl::SplitBodies(it.value())) {
                const QString path = dir.filePath(QStringLiteral("%1-%2.body").arg(model).arg(n++));
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly))
                    return 1;
                file.write(body.toUtf8());
                bodyFiles[model].append({it.key(), path});
            }
        }
    }
    CCurlParallel curl(300);
    curl.setTimeoutMs(600000);
    for (int i = 0; i < count; ++i) {
        for (const auto& post : bodyFiles.value(kModels.at(i % kModels.size())))
            curl.add(fleet.url(i, post.first),
                     {QStringLiteral("data-binary = \"@%1\"").arg(post.second)});
    }

    qint64 slowestStartMs = 0;
    CSideBySide sides(curl, arguments.rounds());
    sides.setOurs([&]() {
        qint64 startMs = -1;
        const qint64 ms = CPageRun::untilCompleted(page, [&]() {
            QElapsedTimer clock;
            clock.start();
            page.start();
            startMs = clock.elapsed();
        });
        slowestStartMs = qMax(slowestStartMs, startMs);
        return CSideBySide::Run{ms, page.errorCount() == 0,
                                QStringLiteral("(%1 cameras failed; start() %2 ms)")
                                    .arg(page.errorCount())
                                    .arg(startMs)};
    });

    std::printf("cameras, settings              %d, %d UIDs\n", count, int(items.size()));
    std::printf("POSTs per camera               %.2f (%d in all)\n",
                double(curl.requestCount()) / count, curl.requestCount());
    const bool finished = sides.run();
    if (finished)
        sides.print("run");
    std::printf("slowest start() (list built)   %lld ms\n", static_cast<long long>(slowestStartMs));
    return !finished ? 1 : sides.oursOk() ? 0 : 2;
}
