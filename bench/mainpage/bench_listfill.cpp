// Feeds the main page controller a large fleet the way discovery and import deliver it and reports
// how long the GUI thread was busy: in total, and the longest single turn of the event loop (a
// turn is what delays a frame of the window).
//
// Usage: bench_listfill [devices]   (default 20000)
//
// Discovery: answers are posted from another thread at an even pace over about two seconds, each
// device answering twice (its second answer repeats the first, as a wider round does).
// Import: the records of every identified device reach the list at once, as the import
// controller hands them over when its identity queries have finished.

#include "CDeviceListModel.h"
#include "CDeviceSearcherCtrl.h"
#include "CImportDeviceCtrl.h"
#include "CMainDeviceChain.h"
#include "CMainPageCtrl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

namespace {

std::shared_ptr<CDeviceInfo> answer(int i)
{
    auto d = std::make_shared<CDeviceInfo>();
    d->ip = QStringLiteral("10.%1.%2.%3").arg((i >> 16) & 0xff).arg((i >> 8) & 0xff).arg(i & 0xff);
    d->mac = QStringLiteral("00-1A-2B-%1-%2-%3")
                 .arg((i >> 16) & 0xff, 2, 16, QLatin1Char('0'))
                 .arg((i >> 8) & 0xff, 2, 16, QLatin1Char('0'))
                 .arg(i & 0xff, 2, 16, QLatin1Char('0'))
                 .toUpper();
    d->model = QStringLiteral("QD8182");
    d->firmwareInfo = QStringLiteral("QD8182-QXOR-0100a");
    d->drmSearched = true;
    return d;
}

// Runs the event loop until done() holds; returns the longest turn in ms.
template <typename Done> double pump(Done done, double* busyMs)
{
    double longest = 0;
    QElapsedTimer turn;
    while (!done()) {
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ms = double(turn.nsecsElapsed()) / 1e6;
        *busyMs += ms;
        longest = std::max(longest, ms);
        QThread::msleep(1);
    }
    return longest;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    CMainPageCtrl ctrl;
    CDeviceListModel* list = ctrl.chain()->listModel();

    // Discovery.
    CDeviceSearcherCtrl* searcher = ctrl.searcher();
    searcher->setPort(1); // nothing answers there: only the posted answers below arrive
    searcher->setSearchTime(600000);
    ctrl.startSearchDevices();
    QThread* feeder = QThread::create([&] {
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < count; ++i) {
                emit searcher->deviceFound(answer(i));
                if (i % 200 == 199)
                    QThread::msleep(10);
            }
        }
    });
    QElapsedTimer total;
    total.start();
    feeder->start();
    double busy = 0;
    const double longest =
        pump([&] { return feeder->isFinished() && list->rowCount() >= count; }, &busy);
    ctrl.stopSearchDevices();
    QCoreApplication::processEvents();
    feeder->wait();
    delete feeder;
    std::printf("discovery: %d answers, %d listed after %.0f ms; GUI busy %.0f ms, longest turn "
                "%.1f ms\n",
                2 * count, list->rowCount(), double(total.elapsed()), busy, longest);

    // Import: the list is emptied first, so every device is new.
    list->ResetList({});
    QCoreApplication::processEvents();
    std::deque<std::shared_ptr<CDeviceInfo>> records;
    for (int i = 0; i < count; ++i) {
        auto d = answer(i);
        d->ip = QStringLiteral("10.9.%1.%2").arg(i >> 8).arg(i & 0xff);
        d->drmSearched = false;
        records.push_back(d);
    }
    total.restart();
    emit ctrl.importCtrl()->devicesFound(records);
    const double handed = double(total.nsecsElapsed()) / 1e6;
    busy = 0;
    int turns = 0;
    const double longestImport = pump([&] { return ++turns > 20; }, &busy);
    std::printf("import: %d listed; handing the records over took %.0f ms, the event loop after it "
                "%.0f ms\n",
                list->rowCount(), handed, longestImport);
    return 0;
}
