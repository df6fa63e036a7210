/*
 * Drives the site report page. QML sets the site, operator, period and dates through the property
 * setters, each of which emits its change signal only on a real change, and then calls start().
 * start() checks the input, keeps site and operator in the settings and gathers the report from
 * the journal, the device list and the baseline on the calling thread. It then hands a moved copy
 * to a QtConcurrent worker that writes the files. The future watcher calls OnWritten() when the
 * worker is done, which publishes the written files and the final status; m_status being Writing
 * refuses a second start meanwhile.
 */
#include "CSiteReportPageCtrl.h"

#include "CRunJournal.h"
#include "CSiteReport.h"
#include "CSiteReportWriter.h"
#include "Settings.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QtConcurrent>

namespace {

const QString kSiteKey = QStringLiteral("siteReportSite");
const QString kOperatorKey = QStringLiteral("siteReportOperator");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Trimmed so a date with stray spaces still parses; any other text gives an invalid QDate, which
// periodValid() treats as an unusable period.
QDate dateOf(const QString& text)
{
    return QDate::fromString(text.trimmed(), kDateFormat);
}

} // namespace

CSiteReportPageCtrl::CSiteReportPageCtrl(CRunJournal* journal, QAbstractItemModel* deviceList,
                                         const QDateTime& sessionStart,
                                         const QString& programVersion, QObject* parent)
    : QObject(parent), m_journal(journal), m_deviceList(deviceList), m_sessionStart(sessionStart),
      m_programVersion(programVersion)
{
    // Both dates start at today, so switching to Range at once gives a valid one-day period.
    const QString today = QDate::currentDate().toString(kDateFormat);
    m_fromDate = today;
    m_toDate = today;
    // An empty string is the default when nothing is kept yet, which start() refuses as NoSite.
    m_site = readSettingsValue(kSiteKey, QString()).toString();
    m_operatorName = readSettingsValue(kOperatorKey, QString()).toString();
    connect(&m_watcher, &QFutureWatcher<QStringList>::finished, this,
            &CSiteReportPageCtrl::OnWritten);
}

CSiteReportPageCtrl::~CSiteReportPageCtrl()
{
    // The worker holds only its own copy of the report; let it finish its files.
    m_watcher.disconnect(this);
    m_watcher.waitForFinished();
}

void CSiteReportPageCtrl::registerQmlTypes()
{
    qmlRegisterUncreatableType<CSiteReportPageCtrl>(
        "CSiteReportPageCtrl", 1, 0, "CSiteReportPageCtrl",
        QStringLiteral("the site report page has one controller, made at start-up"));
}

void CSiteReportPageCtrl::setSite(const QString& site)
{
    if (m_site == site)
        return;
    m_site = site;
    emit siteChanged();
}

void CSiteReportPageCtrl::setOperatorName(const QString& name)
{
    if (m_operatorName == name)
        return;
    m_operatorName = name;
    emit operatorNameChanged();
}

void CSiteReportPageCtrl::setPeriod(int period)
{
    // Values outside Session..Range are ignored. Validity is compared before and after because
    // only Range checks the dates: switching from Session to Range while from is after to turns
    // periodValid from true to false, and that must be announced.
    if (period < Session || period > Range || m_period == period)
        return;
    const bool valid = periodValid();
    m_period = period;
    emit periodChanged();
    if (valid != periodValid())
        emit periodValidChanged();
}

void CSiteReportPageCtrl::setFromDate(const QString& date)
{
    if (m_fromDate == date)
        return;
    const bool valid = periodValid();
    m_fromDate = date;
    emit fromDateChanged();
    if (valid != periodValid())
        emit periodValidChanged();
}

void CSiteReportPageCtrl::setToDate(const QString& date)
{
    if (m_toDate == date)
        return;
    const bool valid = periodValid();
    m_toDate = date;
    emit toDateChanged();
    if (valid != periodValid())
        emit periodValidChanged();
}

bool CSiteReportPageCtrl::periodValid() const
{
    if (m_period != Range)
        return true;
    // Both ends are whole days, so from equal to to is a valid one-day period.
    const QDate from = dateOf(m_fromDate);
    const QDate to = dateOf(m_toDate);
    return from.isValid() && to.isValid() && from <= to;
}

QString CSiteReportPageCtrl::baselineFile() const
{
    return m_baseline.isEmpty() ? QString() : QFileInfo(m_baseline.path()).fileName();
}

QPair<QDateTime, QDateTime> CSiteReportPageCtrl::periodBounds(const QDateTime& now) const
{
    // Runs are found by [from, to): a run that started this very millisecond belongs in.
    const QDateTime end = now.addMSecs(1);
    switch (m_period) {
    case Today:
        // Today begins at local midnight of now's date, whatever zone now is given in.
        return {QDateTime(now.toLocalTime().date(), QTime(0, 0)), end};
    case Range:
        // The to-day is included by ending at midnight of the next day: a run at 23:59 on the
        // to-day falls inside, one at 00:00 the day after does not.
        return {QDateTime(dateOf(m_fromDate), QTime(0, 0)),
                QDateTime(dateOf(m_toDate).addDays(1), QTime(0, 0))};
    default:
        break;
    }
    // Session, and any other value, starts at the moment the program started.
    return {m_sessionStart, end};
}

void CSiteReportPageCtrl::enterPage()
{
    // The current value is the fallback, so a missing setting leaves what the page already shows.
    setSite(readSettingsValue(kSiteKey, m_site).toString());
    setOperatorName(readSettingsValue(kOperatorKey, m_operatorName).toString());
    // A report still being written keeps its Writing status; otherwise a Written or Failed result
    // from an earlier visit is cleared.
    if (m_status != Writing)
        setStatus(Idle);
}

void CSiteReportPageCtrl::leavePage()
{
    // A report being written is finished in the background; the page shows it when entered.
}

bool CSiteReportPageCtrl::setBaselineUrl(const QUrl& url)
{
    // The change is signalled whether or not loading worked, since a failed load leaves no
    // baseline and the shown name must follow.
    const bool ok = m_baseline.load(url.toLocalFile());
    emit baselineFileChanged();
    return ok;
}

void CSiteReportPageCtrl::clearBaseline()
{
    if (m_baseline.isEmpty())
        return;
    m_baseline.clear();
    emit baselineFileChanged();
}

bool CSiteReportPageCtrl::start(const QUrl& folderUrl)
{
    int refused = -1;
    const QString folder = folderUrl.toLocalFile();
    // Reasons are checked in this order and only the first that applies is reported; a busy writer
    // hides a missing site, for example.
    if (m_status == Writing)
        refused = Busy;
    else if (m_site.trimmed().isEmpty())
        refused = NoSite;
    else if (!periodValid())
        refused = BadPeriod;
    else if (folder.isEmpty() || !QFileInfo(folder).isDir())
        refused = NoFolder;
    if (refused >= 0) {
        qDebug() << "CSiteReportPageCtrl::start refused" << refused;
        emit writeFailed(refused);
        return false;
    }
    // Settings are written only once every check has passed, and trimmed so stray spaces are not
    // kept.
    writeSettingsValue(kSiteKey, m_site.trimmed());
    writeSettingsValue(kOperatorKey, m_operatorName.trimmed());

    CSiteReport report;
    report.site = m_site.trimmed();
    report.operatorName = m_operatorName.trimmed();
    report.programVersion = m_programVersion;
    report.generated = QDateTime::currentDateTime();
    const auto bounds = periodBounds(report.generated);
    report.from = bounds.first;
    // For Session and Today the report shows the writing time as its end, while the journal is
    // still searched up to one millisecond later so a run started at that instant is included.
    report.to = m_period == Range ? bounds.second : report.generated;
    report.rightToLeft = CSiteReport::languageIsRightToLeft();
    report.baselineFile = baselineFile();
    // Without a journal the report is built from no runs and still lists the devices.
    const QVector<CJournalRun> runs =
        m_journal ? m_journal->runsBetween(bounds.first, bounds.second) : QVector<CJournalRun>();
    report.build(runs, m_deviceList, m_baseline);

    m_folder = QDir(folder).absolutePath();
    setStatus(Writing);
    const QString target = m_folder;
    // The report is moved into the task, so the worker works on its own copy while the GUI thread
    // goes on changing the page's fields; the folder is copied into target for the same reason.
    m_watcher.setFuture(QtConcurrent::run([report = std::move(report), target]() {
        return CSiteReportWriter::write(report, target);
    }));
    return true;
}

QUrl CSiteReportPageCtrl::writtenFolderUrl() const
{
    return QUrl::fromLocalFile(m_folder);
}

void CSiteReportPageCtrl::setStatus(int status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit reportStatusChanged();
}

void CSiteReportPageCtrl::OnWritten()
{
    const QStringList files = m_watcher.result();
    // The list is published before the outcome is judged, so the page stops showing an earlier
    // report's files; an empty list means nothing was written and counts as failure.
    if (files != m_writtenFiles) {
        m_writtenFiles = files;
        emit writtenFilesChanged();
    }
    if (files.isEmpty()) {
        setStatus(Failed);
        emit writeFailed(WriteFailed);
        return;
    }
    setStatus(Written);
    emit completed();
}
