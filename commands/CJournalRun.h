#pragma once

#include "CJournalDevice.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <QVector>

// One run of an operation page as the journal keeps it: which operation, when, with which
// settings, and one line per device. The settings never carry a secret: the journal drops them
// before writing (CRunJournal::withoutSecrets).
class CJournalRun
{
public:
    // The row number the journal gave the run; 0 until it is written.
    qint64 id = 0;
    // The page's status key ("restart", "cgiGet", "firmware", ...).
    QString operation;
    QDateTime started;
    QDateTime ended;
    // The user left the page before the run ended.
    bool aborted = false;
    QVariantMap settings;
    QVector<CJournalDevice> devices;
};
