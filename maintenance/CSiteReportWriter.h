#pragma once

#include <QString>
#include <QStringList>

class CSiteReport;

// Writes a site report's three files (PDF, HTML, JSON) into a folder under one name made from the
// site and the day the report was written. Each file replaces an earlier one of the same name only
// once it is complete, and the three are put in place only when all three could be written, so a
// failure never leaves a half-written or mismatched report behind.
class CSiteReportWriter
{
public:
    // The paths written, PDF first; empty on failure (with a debug line saying why).
    static QStringList write(const CSiteReport& report, const QString& folder);
    // The paths write would use.
    static QStringList pathsFor(const CSiteReport& report, const QString& folder);
};
