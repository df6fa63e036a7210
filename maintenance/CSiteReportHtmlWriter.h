#pragma once

#include <QByteArray>
#include <QString>

class CSiteReport;

// The site report as one self-contained HTML page (no scripts, no outside files), in the report's
// language and direction: a browser turns its tables for a right-to-left language itself. Its
// sections and texts are those of the PDF (CSiteReportPdfWriter).
class CSiteReportHtmlWriter
{
public:
    static QString html(const CSiteReport& report);
    static QByteArray write(const CSiteReport& report) { return html(report).toUtf8(); }
};
