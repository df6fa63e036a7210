/*
 * Builds the device part of a site report from a period's journal runs and the current device
 * list. build first keeps each device's last journal line for each operation. It then judges each
 * line's status code into an outcome and words through CodeJudge, counting outcomes per operation
 * and collecting failures. Finally it walks the device list to fill per-device results, model and
 * firmware counts and baseline mismatches. The static helpers supply operation names, outcome
 * keys, the language direction, formatted times and file stems for the writers.
 */
#include "CSiteReport.h"

#include "CCorvaneTableStatus.h"
#include "CDeviceInfo.h"
#include "CFirmwareBaseline.h"
#include "CRunJournal.h"
#include "ExportNames.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QLocale>

namespace {

// One cached judgement: the outcome and the page's text for a status code.
struct Judged
{
    CSiteReport::Outcome outcome;
    QString text;
};

// The outcome of a status code by the icon the page shows for it, and its line in a list of
// failed devices; looked up once per code, since a day's journal repeats a few codes many times.
class CodeJudge
{
public:
    const Judged& judge(int code)
    {
        auto it = m_known.find(code);
        if (it != m_known.end())
            return *it;
        const QString icon = m_table.statusIcon(code);
        // A success icon wins over everything else. A loading icon or a negative code means
        // unfinished. Any other code, including an unknown one, is a failure.
        CSiteReport::Outcome outcome = CSiteReport::Outcome::Failed;
        if (icon == QLatin1String("SUCCESS") || icon == QLatin1String("LOGIN_SUCCESS"))
            outcome = CSiteReport::Outcome::Succeeded;
        else if (icon == QLatin1String("LOADING") || code < 0)
            outcome = CSiteReport::Outcome::Unfinished;
        // The page shows a button there, not a text: a factory-new device waits for its first
        // password.
        if (icon == QLatin1String("NEEDPASSWORD"))
            return *m_known.insert(code, {outcome, CSiteReport::tr("Needs its first password")});
        return *m_known.insert(code, {outcome, m_table.statusText(code)});
    }

private:
    CCorvaneTableStatus m_table;
    QHash<int, Judged> m_known;
};

QString words(const Judged& judged, const QString& journalText)
{
    // Only failures carry a specific text; succeeded and unfinished lines get a fixed word
    // whatever their code's text.
    switch (judged.outcome) {
    case CSiteReport::Outcome::Succeeded:
        return CSiteReport::tr("Succeeded");
    case CSiteReport::Outcome::Unfinished:
        return CSiteReport::tr("Not finished");
    case CSiteReport::Outcome::Failed:
        break;
    }
    if (!judged.text.isEmpty())
        return judged.text;
    // A code without a line of its own: the journal kept its name.
    return journalText.isEmpty() ? CSiteReport::tr("Failed") : journalText;
}

// This reads one role of column 0 as text. The model must not be null, which build ensures by
// reading no rows when there is no list.
QString text(const QAbstractItemModel* model, int row, int role)
{
    return model->data(model->index(row, 0), role).toString();
}

} // namespace

void CSiteReport::build(const QVector<CJournalRun>& periodRuns,
                        const QAbstractItemModel* deviceList, const CFirmwareBaseline& baseline)
{
    // Every list is cleared first, so build can run again on the same report; the header fields
    // such as site and times are left as they are.
    runs = periodRuns.size();
    devices.clear();
    models.clear();
    firmware.clear();
    operations.clear();
    failures.clear();
    baselineMismatches = 0;

    // The last line of every (operation, device), runs being oldest first.
    QHash<QString, int> operationIndex;
    // last and lastRun run parallel to operations, one hash per operation keyed by the journal
    // line's MAC. Their pointers point into periodRuns and are used only within this call.
    QVector<QHash<QString, const CJournalDevice*>> last;
    QVector<QHash<QString, const CJournalRun*>> lastRun;
    for (const CJournalRun& run : periodRuns) {
        auto found = operationIndex.constFind(run.operation);
        int op = 0;
        if (found == operationIndex.constEnd()) {
            op = operations.size();
            operationIndex.insert(run.operation, op);
            operations.push_back({run.operation, 0, 0, 0});
            last.push_back({});
            lastRun.push_back({});
        } else {
            op = *found;
        }
        // Since runs are oldest first, a later line for the same MAC replaces the earlier one: a
        // device that failed and then succeeded on a retry counts once, as succeeded.
        for (const CJournalDevice& line : run.devices) {
            last[op].insert(line.mac, &line);
            lastRun[op].insert(line.mac, &run);
        }
    }

    CodeJudge judge;
    // The counts cover every device the journal reached, whether it is listed now or not.
    for (int op = 0; op < operations.size(); ++op) {
        OperationCount& count = operations[op];
        for (auto it = last[op].constBegin(); it != last[op].constEnd(); ++it) {
            const CJournalDevice& line = *it.value();
            const Judged& judged = judge.judge(line.statusCode);
            switch (judged.outcome) {
            case Outcome::Succeeded:
                ++count.succeeded;
                break;
            case Outcome::Unfinished:
                ++count.unfinished;
                break;
            case Outcome::Failed:
                ++count.failed;
                // The failure's time is the end of the run that wrote the device's last line.
                failures.push_back({count.operation, line.mac, line.model, line.addressAfter,
                                    line.statusCode, words(judged, line.statusText),
                                    lastRun[op].value(it.key())->ended});
                break;
            }
        }
    }
    // Oldest failures come first, and ties are ordered by MAC.
    std::sort(failures.begin(), failures.end(), [](const Failure& a, const Failure& b) {
        return a.ended != b.ended ? a.ended < b.ended : a.mac < b.mac;
    });

    // Without a device list the report has no devices, models or firmware counts, but operations
    // and failures still come from the journal.
    const int rows = deviceList ? deviceList->rowCount() : 0;
    devices.reserve(rows);
    QMap<QString, QMap<QString, int>> versions;
    for (int row = 0; row < rows; ++row) {
        Device device;
        device.model = text(deviceList, row, CDeviceInfo::modelRole);
        device.mac = text(deviceList, row, CDeviceInfo::macRole);
        device.address = text(deviceList, row, CDeviceInfo::ipRole);
        device.firmware = text(deviceList, row, CDeviceInfo::firmwareRole);
        device.sdCard = text(deviceList, row, CDeviceInfo::sdCardStatusRole);
        device.baselineFirmware = baseline.expected(device.model);
        device.firmwareDiffers = baseline.differs(device.model, device.firmware);
        if (device.firmwareDiffers)
            ++baselineMismatches;
        // models and versions are QMaps, so both come out in alphabetical order of model, and of
        // firmware within a model.
        ++models[device.model];
        ++versions[device.model][device.firmware];
        // Journal lines are keyed by the MAC as stored in the journal, while a listed device is
        // looked up by the normalized form of its MAC; the two must agree for a match.
        const QString mac = CRunJournal::normalizedMac(device.mac);
        // There is one slot per operation, in operations' order; a slot left untouched keeps
        // reached false.
        device.results.resize(operations.size());
        for (int op = 0; op < operations.size(); ++op) {
            const CJournalDevice* line = last[op].value(mac);
            if (!line)
                continue;
            Result& result = device.results[op];
            const Judged& judged = judge.judge(line->statusCode);
            result.reached = true;
            result.statusCode = line->statusCode;
            result.outcome = judged.outcome;
            result.words = words(judged, line->statusText);
            result.ended = lastRun[op].value(mac)->ended;
        }
        devices.push_back(std::move(device));
    }
    // Versions compare as strings, so for one model "10.1" comes before "9.4".
    for (auto model = versions.constBegin(); model != versions.constEnd(); ++model)
        for (auto version = model->constBegin(); version != model->constEnd(); ++version)
            firmware.push_back({model.key(), version.key(), version.value()});
}

QString CSiteReport::operationName(const QString& key)
{
    static const QHash<QString, const char*> names{
        {QStringLiteral("restart"), QT_TR_NOOP("Restart")},
        {QStringLiteral("restore"), QT_TR_NOOP("Factory restore")},
        {QStringLiteral("cgiget"), QT_TR_NOOP("CGI command")},
        {QStringLiteral("exportDevices"), QT_TR_NOOP("Device list export")},
        {QStringLiteral("exportDebug"), QT_TR_NOOP("Config and debug export")},
        {QStringLiteral("batchSetup"), QT_TR_NOOP("Batch setup")},
        {QStringLiteral("firmware"), QT_TR_NOOP("Firmware upgrade")},
        {QStringLiteral("package"), QT_TR_NOOP("Application packages")},
        {QStringLiteral("license"), QT_TR_NOOP("Application licences")},
        {QStringLiteral("changePassword"), QT_TR_NOOP("Password change")},
        {QStringLiteral("assignIp"), QT_TR_NOOP("IP assignment")},
        {QStringLiteral("authorize"), QT_TR_NOOP("Authorization")},
        {QStringLiteral("firstPassword"), QT_TR_NOOP("First password")},
    };
    // The names are marked with QT_TR_NOOP and translated here, in the CSiteReport context.
    const auto it = names.constFind(key);
    if (it != names.constEnd())
        return tr(*it);
    // The application module operations share one name, followed by their own key.
    if (key.startsWith(QLatin1String("zapk")))
        return tr("Application modules (%1)").arg(key.mid(4));
    // Other keys are shown as they are; a "zapk" key such as "zapkabc" has already become
    // "Application modules (abc)".
    return key;
}

QString CSiteReport::outcomeKey(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Succeeded:
        return QStringLiteral("succeeded");
    case Outcome::Failed:
        return QStringLiteral("failed");
    // Unfinished, and any value outside the enum, falls through to "unfinished".
    case Outcome::Unfinished:
        break;
    }
    return QStringLiteral("unfinished");
}

bool CSiteReport::languageIsRightToLeft()
{
    // The translation names the direction of its language, as Qt's own layout reads it: in Qt's
    // words, which the translation files already carry (not literals here, so that the files do
    // not get the entry twice).
    static const char* const context = "QGuiApplication";
    static const char* const source = "QT_LAYOUT_DIRECTION";
    static const char* const comment =
        "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
        "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.";
    // Without a translation the call returns the source text itself, so the language counts as
    // left to right.
    return QCoreApplication::translate(context, source, comment) == QLatin1String("RTL");
}

QString CSiteReport::timeText(const QDateTime& at, bool rightToLeft)
{
    // An invalid time gives an empty text.
    if (!at.isValid())
        return QString();
    const QString text = QLocale().toString(at.toLocalTime(), QLocale::ShortFormat);
    // The two marks wrap the text in the embedding the header describes; a left-to-right report
    // gets the text unchanged.
    return rightToLeft ? QChar(0x202A) + text + QChar(0x202C) : text;
}

QString CSiteReport::baseName(const QString& site, const QDate& date)
{
    // The date is zero-padded year-month-day, so one site's stems sort by date.
    return safeFileStem(site) + QLatin1Char('_') + date.toString(QStringLiteral("yyyy-MM-dd"));
}
