#pragma once

#include "CJournalRun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class CFirmwareBaseline;
class QAbstractItemModel;

// What a site report says: who did the work where and when, the devices listed now with the last
// result of every operation run on them in the period, the counts of the summary and the failures.
// Built once from the journal's runs of the period and the rows of the device list; the writers
// (CSiteReportJsonWriter, CSiteReportHtmlWriter, CSiteReportPdfWriter) only lay it out. Texts
// are those of the program's language at the time the report is built.
class CSiteReport
{
    Q_DECLARE_TR_FUNCTIONS(CSiteReport)
public:
    enum class Outcome
    {
        Succeeded,
        Failed,
        // The run ended (or was left) before the device was settled.
        Unfinished
    };

    // The last line an operation of the period left for one device.
    struct Result
    {
        // False when the operation never reached the device in the period.
        bool reached = false;
        int statusCode = -1;
        Outcome outcome = Outcome::Unfinished;
        // The outcome in words: the status text for a failure.
        QString words;
        QDateTime ended;
    };

    struct Device
    {
        QString model;
        QString mac;
        QString address;
        QString firmware;
        QString sdCard;
        // The version the baseline names for the model; empty when it names none.
        QString baselineFirmware;
        bool firmwareDiffers = false;
        // One per entry of operations, in the same order.
        QVector<Result> results;
    };

    struct OperationCount
    {
        QString operation;
        int succeeded = 0;
        int failed = 0;
        int unfinished = 0;
    };

    struct FirmwareCount
    {
        QString model;
        QString firmware;
        int devices = 0;
    };

    // A device whose last result of an operation is a failure; devices no longer listed included.
    struct Failure
    {
        QString operation;
        QString mac;
        QString model;
        QString address;
        int statusCode = -1;
        QString words;
        QDateTime ended;
    };

    QString site;
    QString operatorName;
    QString programVersion;
    QDateTime from;
    QDateTime to;
    QDateTime generated;
    bool rightToLeft = false;
    // The baseline file's name; empty when no baseline was chosen.
    QString baselineFile;
    int runs = 0;
    QVector<Device> devices;
    // Model name to number of listed devices, models in alphabetical order.
    QMap<QString, int> models;
    QVector<FirmwareCount> firmware;
    // Every operation the period's runs used, in the order of first use; counted per device by
    // its last result, over every device the runs reached.
    QVector<OperationCount> operations;
    QVector<Failure> failures;
    int baselineMismatches = 0;

    // Fills the device part of the report from the period's runs (oldest first) and the rows of
    // a device list (the roles of CDeviceInfo). A device's runs are found by its MAC.
    void build(const QVector<CJournalRun>& periodRuns, const QAbstractItemModel* deviceList,
               const CFirmwareBaseline& baseline);

    // The name of an operation (a page's status key) in the program's language.
    static QString operationName(const QString& key);
    static QString outcomeKey(Outcome outcome);
    // The program's language reads from right to left (its translation says so).
    static bool languageIsRightToLeft();
    // A time as people read it (short local format); in a right-to-left report wrapped in a
    // left-to-right embedding, so that its numbers keep their order inside Arabic text.
    static QString timeText(const QDateTime& at, bool rightToLeft);
    // "<site>_<yyyy-MM-dd>", safe as a file name on every system.
    static QString baseName(const QString& site, const QDate& date);
};
