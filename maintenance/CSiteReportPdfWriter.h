#pragma once

#include <QByteArray>

class CSiteReport;

// The site report as a PDF on A4 pages, printed by Qt's own rich-text layout from the report's
// HTML page, with page numbers at the foot of every page.
class CSiteReportPdfWriter
{
public:
    // Empty when the document could not be laid out (no font at all).
    static QByteArray write(const CSiteReport& report);
};
