// The site report of a big site: a day of runs over thousands of devices, reported with a
// baseline. Times the journal query with the gathering of the report, and the writing of its
// three files (PDF, HTML, JSON), and the memory the report took beyond what the list and the
// journal already held.
//
//     bench_sitereport [devices] [runs] [folder]   (default 5000, 20, none)
//
// Every run of the day reaches every device; one device in twenty fails each run. The journal
// lives in a temporary folder, removed at the end, and so do the files unless a folder is named
// for them (to look at the pages).

#include "CDeviceInfo.h"
#include "CDeviceListModel.h"
#include "CFirmwareBaseline.h"
#include "CProcessMemory.h"
#include "CRunJournal.h"
#include "CSiteReport.h"
#include "CSiteReportWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const char* const kOperations[] = {"restart", "firmware", "batchSetup", "cgiget", "restore"};
// (success, failure) codes of each operation above.
const int kCodes[][2] = {{802, 806}, {403, 404}, {205, 206}, {1101, 1105}, {701, 705}};

QString macOf(int i)
{
    return QStringLiteral("00-02-D1-%1-%2-%3")
        .arg((i >> 16) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((i >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg(i & 0xff, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString modelOf(int i)
{
    return QStringLiteral("QD%1").arg(8100 + i % 12);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 5000;
    const int runs = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 20;

    QTemporaryDir dir;
    CRunJournal journal;
    if (!dir.isValid() || !journal.open(dir.filePath(QStringLiteral("journal.sqlite"))))
        return 2;
    const QDateTime day(QDate(2026, 3, 10), QTime(0, 0));
    for (int r = 0; r < runs; ++r) {
        CJournalRun run;
        const int op = r % 5;
        run.operation = QString::fromLatin1(kOperations[op]);
        run.started = day.addSecs(8 * 3600 + r * 1800);
        run.ended = run.started.addSecs(600);
        run.devices.reserve(count);
        for (int i = 0; i < count; ++i) {
            CJournalDevice line;
            line.mac = macOf(i);
            line.model = modelOf(i);
            line.addressBefore = QStringLiteral("10.%1.%2.%3")
                                     .arg((i >> 16) & 0xff)
                                     .arg((i >> 8) & 0xff)
                                     .arg(i & 0xff);
            line.addressAfter = line.addressBefore;
            line.statusCode = (i + r) % 20 == 0 ? kCodes[op][1] : kCodes[op][0];
            line.statusText = QStringLiteral("Session expired. Try again later");
            run.devices.push_back(line);
        }
        if (!journal.record(run))
            return 3;
    }

    CDeviceListModel list;
    std::deque<std::shared_ptr<CDeviceInfo>> devices;
    for (int i = 0; i < count; ++i) {
        auto device = std::make_shared<CDeviceInfo>();
        device->mac = macOf(i);
        device->model = modelOf(i);
        device->ip =
            QStringLiteral("10.%1.%2.%3").arg((i >> 16) & 0xff).arg((i >> 8) & 0xff).arg(i & 0xff);
        device->firmware = QStringLiteral("5.%1.%2").arg(i % 3).arg(i % 7 == 0 ? 1 : 0);
        device->sdCardStatus = i % 4 == 0 ? QStringLiteral("detached") : QStringLiteral("ready");
        devices.push_back(device);
    }
    list.ResetList(devices);
    QFile csv(dir.filePath(QStringLiteral("baseline.csv")));
    if (!csv.open(QIODevice::WriteOnly))
        return 4;
    csv.write("model,firmware\n");
    for (int m = 0; m < 12; ++m)
        csv.write(QStringLiteral("QD%1,5.0.0\n").arg(8100 + m).toUtf8());
    csv.close();
    CFirmwareBaseline baseline;
    baseline.load(csv.fileName());

    const qint64 rssBefore = CProcessMemory::residentKb();
    CProcessMemory::resetPeak();
    QElapsedTimer clock;
    clock.start();
    CSiteReport report;
    report.site = QStringLiteral("Bench Site");
    report.operatorName = QStringLiteral("Bench");
    report.programVersion = QStringLiteral("bench");
    report.from = day;
    report.to = day.addDays(1);
    report.generated = QDateTime::currentDateTime();
    report.baselineFile = QStringLiteral("baseline.csv");
    report.build(journal.runsBetween(report.from, report.to), &list, baseline);
    const qint64 gatherNs = clock.nsecsElapsed();
    clock.restart();
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.path();
    const QStringList files = CSiteReportWriter::write(report, folder);
    const qint64 writeNs = clock.nsecsElapsed();
    const qint64 rssAfter = CProcessMemory::residentKb();
    const qint64 peak = CProcessMemory::peakKb();

    std::printf("devices                  %d\n", count);
    std::printf("runs                     %d (%d journal lines)\n", runs, runs * count);
    std::printf("query and gathering      %.0f ms\n", gatherNs / 1e6);
    std::printf("writing three files      %.0f ms\n", writeNs / 1e6);
    std::printf("total                    %.0f ms\n", (gatherNs + writeNs) / 1e6);
    for (const QString& file : files)
        std::printf("  %-22s %lld kB\n", qPrintable(QFileInfo(file).suffix()),
                    static_cast<long long>(QFileInfo(file).size() / 1024));
    std::printf("failures listed          %d, baseline mismatches %d\n",
                int(report.failures.size()), report.baselineMismatches);
    std::printf("resident memory          %lld kB before, %lld kB after, peak %lld kB "
                "(%+lld kB at the peak)\n",
                static_cast<long long>(rssBefore), static_cast<long long>(rssAfter),
                static_cast<long long>(peak), static_cast<long long>(peak - rssBefore));
    return files.size() == 3 ? 0 : 1;
}
