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
    static QString html(const CSiteReport& report);
    static QByteArray write(const CSiteReport& report) { return html(report).toUtf8(); }
};
