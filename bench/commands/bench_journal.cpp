// The run journal at the size of a busy site: 1,000 runs over a fleet of 5,000 devices, ten runs a
// day. Measures writing the runs, one device's history and one day's runs (not part of ctest):
// run bench_journal [runs] [devices] [devices per run].

#include "CRunJournal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

// The low 24 bits of the index become three uppercase hex bytes; 4999 (0x001387) gives
// "00-02-D1-00-13-87". Indices below 2^24 give distinct MACs.
QString macOf(int device)
{
    return QStringLiteral("00-02-D1-%1-%2-%3")
        .arg((device >> 16) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((device >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg(device & 0xff, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Takes a copy and sorts it, then picks the upper middle element for even sizes (index 500 of
// 1000). Nanoseconds are converted to ms, and an empty list gives 0.
double medianMs(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns.empty() ? 0.0 : ns.at(ns.size() / 2) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.value(1, "1000").toInt();
    const int devices = args.value(2, "5000").toInt();
    // Capping perRun at devices keeps the indices within one run distinct, so no device appears
    // twice in a run.
    const int perRun = std::min(devices, args.value(3, "250").toInt());
    QTextStream out(stdout);

    QTemporaryDir dir;
    CRunJournal journal;
    if (!dir.isValid() || !journal.open(dir.filePath("Ardmere/journal.sqlite"))) {
        out << "cannot open a journal\n";
        return 1;
    }
    const QStringList operations{"restart", "cgiget", "firmware", "batchSetup", "exportDevices"};
    const QDateTime first = QDateTime::fromString("2026-01-01T08:00:00Z", Qt::ISODate);
    QElapsedTimer clock;
    std::vector<qint64> writes;
    for (int r = 0; r < runs; ++r) {
        CJournalRun run;
        run.operation = operations.at(r % operations.size());
        // Ten runs a day, an hour apart.
        run.started = first.addDays(r / 10).addSecs(3600 * (r % 10));
        // Every run lasts two minutes.
        run.ended = run.started.addSecs(120);
        run.settings = {{"command", "/cgi-bin/admin/getparam.cgi?system_hostname"}};
        for (int i = 0; i < perRun; ++i) {
            // Consecutive runs take consecutive blocks of devices and wrap around. With 250 of
            // 5000, twenty runs cover the fleet once, so each device appears in 1000 × 250 / 5000
            // = 50 runs.
            const int device = (r * perRun + i) % devices;
            CJournalDevice line;
            line.mac = macOf(device);
            line.model = QStringLiteral("QD8182");
            // The address is built from the same index bytes as the MAC; 4999 gives 10.0.19.135.
            line.addressBefore = line.addressAfter = QStringLiteral("10.%1.%2.%3")
                                                         .arg(device >> 16)
                                                         .arg((device >> 8) & 0xff)
                                                         .arg(device & 0xff);
            line.statusCode = 802;
            line.statusText = QStringLiteral("RebootPage_Success");
            run.devices.push_back(line);
        }
        // Only the record() call is timed, not building the run.
        clock.start();
        if (!journal.record(run)) {
            out << "record failed\n";
            return 1;
        }
        writes.push_back(clock.nsecsElapsed());
    }

    std::vector<qint64> histories;
    int historyRuns = 0;
    for (int i = 0; i < 50; ++i) {
        clock.start();
        // Devices are spread over the fleet in steps of 97. Only the last query's run count is
        // kept for the printout; with the defaults it is the 50 runs that device belongs to.
        historyRuns = journal.historyOf(macOf((i * 97) % devices)).size();
        histories.push_back(clock.nsecsElapsed());
    }
    std::vector<qint64> days;
    int dayRuns = 0;
    int dayLines = 0;
    for (int i = 0; i < 20; ++i) {
        // With 1000 runs, i × 100 / 20 gives days 0, 5, …, 95. Subtracting 8 h from the 08:00Z
        // start gives midnight, so the one-day window holds that day's ten runs. With fewer than
        // 10 runs the integer division gives 0 and every query hits day 0.
        const QDateTime day = first.addDays(i * (runs / 10) / 20).addSecs(-8 * 3600);
        clock.start();
        const QVector<CJournalRun> found = journal.runsBetween(day, day.addDays(1));
        days.push_back(clock.nsecsElapsed());
        dayRuns = found.size();
        // Counts are kept from the last query only; with the defaults that is 10 runs and 2500
        // device lines.
        dayLines = 0;
        for (const CJournalRun& run : found)
            dayLines += run.devices.size();
    }
    out << "journal: " << runs << " runs, " << devices << " devices, " << perRun
        << " devices a run\n";
    out << "record one run:     median " << medianMs(writes) << " ms\n";
    out << "history of one MAC: median " << medianMs(histories) << " ms (" << historyRuns
        << " runs)\n";
    out << "one day's runs:     median " << medianMs(days) << " ms (" << dayRuns << " runs, "
        << dayLines << " device lines)\n";
    return 0;
}
