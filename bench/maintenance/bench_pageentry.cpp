// Times entering an operation page with a large selection on the main page: enterPage copies the
// selected rows into the page's own list through the page's chain of views. The main view is
// sorted by address first, so the selected rows are far from the list's order.
//
// Usage: bench_pageentry [devices] [rounds]   (default 20000 devices, 5 rounds; figures are the
// median and the longest of the rounds)

#include "CAssignIpPageCtrl.h"
#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CDeviceSortFilterModel.h"
#include "CMainDeviceChain.h"
#include "CModelCtrl.h"
#include "CRebootPageCtrl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

std::deque<std::shared_ptr<CDeviceInfo>> makeFleet(int count)
{
    std::deque<std::shared_ptr<CDeviceInfo>> fleet;
    for (int i = 0; i < count; ++i) {
        auto d = std::make_shared<CDeviceInfo>();
        d->model = QStringLiteral("QD8182");
        d->cameraModelName = d->model;
        const quint32 host = quint32((i * 7919) % count);
        d->ip = QStringLiteral("10.%1.%2.%3")
                    .arg((host >> 16) & 0xff)
                    .arg((host >> 8) & 0xff)
                    .arg(host & 0xff);
        d->mac = QStringLiteral("00-1A-2B-%1-%2-%3")
                     .arg((i >> 16) & 0xff, 2, 16, QLatin1Char('0'))
                     .arg((i >> 8) & 0xff, 2, 16, QLatin1Char('0'))
                     .arg(i & 0xff, 2, 16, QLatin1Char('0'))
                     .toUpper();
        d->firmware = QStringLiteral("0130a");
        d->firmwareInfo = d->model + QStringLiteral("-QXOR-") + d->firmware;
        d->username = QStringLiteral("root");
        d->password = QStringLiteral("secret");
        fleet.push_back(d);
    }
    return fleet;
}

struct Figures
{
    double median = 0;
    double longest = 0;
    int rows = 0;
};

template <typename Page> Figures timeEntry(CModelCtrl* mainCtrl, int rounds)
{
    Page page;
    page.SetMainModelCtrl(mainCtrl);
    std::vector<double> times;
    Figures figures;
    for (int i = 0; i < rounds; ++i) {
        // Leaving in between, as the user does: the second entry replaces the first copy.
        page.leavePage();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        page.enterPage();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        figures.rows = page.PageList()->rowCount();
        QCoreApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.longest = times.back();
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerDeviceMetaTypes();
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    if (count <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: bench_pageentry [devices] [rounds]\n");
        return 2;
    }

    CMainDeviceChain chain;
    chain.listModel()->ResetList(makeFleet(count));
    CModelCtrl* ctrl = chain.modelCtrl();
    ctrl->sortByRole(QStringLiteral("ipRole"));
    ctrl->selectAll();
    QCoreApplication::processEvents();

    const Figures reboot = timeEntry<CRebootPageCtrl>(ctrl, rounds);
    const Figures assign = timeEntry<CAssignIpPageCtrl>(ctrl, rounds);
    std::printf("devices selected            %d\n", chain.sortFilterModel()->numSelected());
    std::printf("restart page enterPage      median %8.2f ms, longest %8.2f ms (%d rows)\n",
                reboot.median, reboot.longest, reboot.rows);
    std::printf("IP assignment enterPage     median %8.2f ms, longest %8.2f ms (%d rows)\n",
                assign.median, assign.longest, assign.rows);
    return 0;
}
