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

    bool operator==(const CJournalDevice& other) const;
    bool operator!=(const CJournalDevice& other) const { return !(*this == other); }
};
