#pragma once

#include <QByteArray>
#include <QString>

class CSiteReport;

// The site report as one self-contained HTML page (no scripts, no outside files), in the report's
// language and direction. The same page, read by QTextDocument, is what the PDF prints, so it
// keeps to the HTML and CSS that both a browser and Qt's rich text understand.
class CSiteReportHtmlWriter
{
public:
    // mirrorTables puts the cells of every table row in the opposite order, for a right-to-left
    // report laid out by Qt's rich text, which does not turn tables itself; a browser does.
    static QString html(const CSiteReport& report, bool mirrorTables = false);
    static QByteArray write(const CSiteReport& report) { return html(report).toUtf8(); }
};
