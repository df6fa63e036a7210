#pragma once

#include "CFirmwareBaseline.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class CRunJournal;
class QAbstractItemModel;

// The site report page of the export area: the user names the site and the operator (kept in the
// settings for next time), picks a period and optionally a firmware baseline, and the report of
// the period's journal and of the devices listed now is written into a folder as PDF, HTML and
// JSON. The report is gathered on the GUI thread and laid out and written on a worker thread.
class CSiteReportPageCtrl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString site READ site WRITE setSite NOTIFY siteChanged)
    Q_PROPERTY(
        QString operatorName READ operatorName WRITE setOperatorName NOTIFY operatorNameChanged)
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    // Days of a chosen period, "yyyy-MM-dd", both included.
    Q_PROPERTY(QString fromDate READ fromDate WRITE setFromDate NOTIFY fromDateChanged)
    Q_PROPERTY(QString toDate READ toDate WRITE setToDate NOTIFY toDateChanged)
    Q_PROPERTY(bool periodValid READ periodValid NOTIFY periodValidChanged)
    // The baseline file's name; empty when none is chosen.
    Q_PROPERTY(QString baselineFile READ baselineFile NOTIFY baselineFileChanged)
    Q_PROPERTY(int reportStatus READ reportStatus NOTIFY reportStatusChanged)
    // The files of the last report written, PDF first.
    Q_PROPERTY(QStringList writtenFiles READ writtenFiles NOTIFY writtenFilesChanged)
public:
    enum E_Period
    {
        // Since the program started.
        Session = 0,
        Today = 1,
        Range = 2
    };
    Q_ENUM(E_Period)

    enum E_Report_Status
    {
        Idle = 0,
        Writing = 1,
        Written = 2,
        Failed = 3
    };
    Q_ENUM(E_Report_Status)

    enum E_Report_Error
    {
        NoSite = 0,
        BadPeriod = 1,
        NoFolder = 2,
        Busy = 3,
        WriteFailed = 4
    };
    Q_ENUM(E_Report_Error)

    // The journal and the device list are the program's own and outlive the page.
    CSiteReportPageCtrl(CRunJournal* journal, QAbstractItemModel* deviceList,
                        const QDateTime& sessionStart, const QString& programVersion,
                        QObject* parent = nullptr);
    ~CSiteReportPageCtrl() override;

    // Makes the enumerations known to QML as CSiteReportPageCtrl.<Name> (module
    // "CSiteReportPageCtrl" 1.0); the page's one controller is a context property.
    static void registerQmlTypes();

    QString site() const { return m_site; }
    void setSite(const QString& site);
    QString operatorName() const { return m_operatorName; }
    void setOperatorName(const QString& name);
    int period() const { return m_period; }
    void setPeriod(int period);
    QString fromDate() const { return m_fromDate; }
    void setFromDate(const QString& date);
    QString toDate() const { return m_toDate; }
    void setToDate(const QString& date);
    bool periodValid() const;
    QString baselineFile() const;
    int reportStatus() const { return m_status; }
    QStringList writtenFiles() const { return m_writtenFiles; }

    // Reads the kept site and operator again and returns to the idle state.
    Q_INVOKABLE void enterPage();
    Q_INVOKABLE void leavePage();
    // Reads the baseline CSV the URL names; false (and no baseline) when it cannot be used.
    Q_INVOKABLE bool setBaselineUrl(const QUrl& url);
    Q_INVOKABLE void clearBaseline();
    // Writes the report into the folder the URL names; answers at once with false and
    // writeFailed(reason) when it cannot begin, otherwise completed() or writeFailed(WriteFailed)
    // follows when the files are written.
    Q_INVOKABLE bool start(const QUrl& folderUrl);
    Q_INVOKABLE QUrl writtenFolderUrl() const;

    // The period start() would report on: [first, second).
    QPair<QDateTime, QDateTime> periodBounds(const QDateTime& now) const;

signals:
    void siteChanged();
    void operatorNameChanged();
    void periodChanged();
    void fromDateChanged();
    void toDateChanged();
    void periodValidChanged();
    void baselineFileChanged();
    void reportStatusChanged();
    void writtenFilesChanged();
    void completed();
    void writeFailed(int reason);

private:
    void setStatus(int status);
    void OnWritten();

    CRunJournal* m_journal;
    QPointer<QAbstractItemModel> m_deviceList;
    QDateTime m_sessionStart;
    QString m_programVersion;
    QString m_site;
    QString m_operatorName;
    int m_period = Session;
    QString m_fromDate;
    QString m_toDate;
    CFirmwareBaseline m_baseline;
    int m_status = Idle;
    QString m_folder;
    QStringList m_writtenFiles;
    QFutureWatcher<QStringList> m_watcher;
};
