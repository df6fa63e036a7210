#pragma once

#include <QByteArray>

class CSiteReport;

// The site report as JSON for other tools; the layout is in docs/site-report.md. Keys and the
// outcome words are fixed English; the texts meant for people (operation names, status texts)
// are in the report's language.
class CSiteReportJsonWriter
{
public:
    static constexpr int kFormatVersion = 1;
    static QByteArray write(const CSiteReport& report);
};
