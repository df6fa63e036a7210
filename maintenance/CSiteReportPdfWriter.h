#pragma once

#include <QByteArray>

class CSiteReport;

// The site report as a PDF on A4 pages: the same sections and texts as the HTML page, drawn
// directly with QPainter so that thousands of device rows take seconds, not minutes (Qt's
// rich-text layout of such tables grows much faster than their rows). Tables repeat their head
// on every page, pages are numbered, and a right-to-left report mirrors its columns while MAC
// addresses, addresses, versions and dates keep reading from left to right.
class CSiteReportPdfWriter
{
public:
    // Empty when the PDF could not be drawn.
    static QByteArray write(const CSiteReport& report);
};
