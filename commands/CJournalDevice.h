#pragma once

#include <QString>

// One device's line in a journalled run: who it is, where it was reached before and after the
// run, and how the run ended for it.
class CJournalDevice
{
public:
    QString mac;
    QString model;
    QString addressBefore;
    QString addressAfter;
    int statusCode = -1;
    QString statusText;

    // The text a page shows for code, or the code's name when it shows none (a status that
    // means "busy" has no text, and a line must still say something).
    static QString statusTextOf(int code);

    bool operator==(const CJournalDevice& other) const;
    bool operator!=(const CJournalDevice& other) const { return !(*this == other); }
};
