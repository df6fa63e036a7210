/*
 * Lays out a built CSiteReport as one HTML document: a cover table, then a summary with model,
 * firmware and operation tables, then a table of the listed devices with one column per operation,
 * and last a failures table. Every text from the report passes through esc before entering the
 * markup. The helpers return finished cells, which row only joins. The report's direction sets dir
 * on the document and on each block, and sets the side that headers and cells align to. The
 * Summary, Devices and Failures headings carry page-break-before, so each starts a new page when
 * the document is paged.
 */
#include "CSiteReportHtmlWriter.h"

#include "CSiteReport.h"

#include <QLocale>

namespace {

const char* const kFailedColour = "#b3261e";
const char* const kSucceededColour = "#1b6e31";
const char* const kMismatchBackground = "#ffe3c2";
const char* const kBarColour = "#3b6fb6";
const char* const kHeaderBackground = "#e4e9f0";
// Spaces in the longest bar of the firmware chart.
const int kBarLength = 40;

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// This opens a bordered, full-width table with collapsed borders in the report's direction; the
// caller closes it.
QString openTable(const QString& dir)
{
    return QStringLiteral("<table dir=\"%1\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
                          "cellpadding=\"4\" style=\"border-collapse: collapse; "
                          "border-color: #9aa5b1;\">\n")
        .arg(dir);
}

// Header texts are escaped and aligned to the reading side.
QString headerRow(const QStringList& cells, const QString& align)
{
    QString row = QStringLiteral("<thead><tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<th bgcolor=\"%1\" align=\"%2\">%3</th>")
                   .arg(QLatin1String(kHeaderBackground), align, esc(cell));
    return row + QStringLiteral("</tr></thead>\n");
}

// The attributes go in unescaped after a space, so callers pass only fixed markup; the text itself
// is escaped.
QString cell(const QString& text, const QString& attributes = {})
{
    return QStringLiteral("<td%1>%2</td>")
        .arg(attributes.isEmpty() ? QString() : QLatin1Char(' ') + attributes, esc(text));
}

// Addresses, MAC addresses and versions break only between cells, never at their "-" or ".".
// They read from left to right in every language.
QString whole(const QString& text, const QString& attributes = {})
{
    return QStringLiteral("<td%1><div dir=\"ltr\" style=\"white-space: nowrap;\">%2</div></td>")
        .arg(attributes.isEmpty() ? QString() : QLatin1Char(' ') + attributes, esc(text));
}

// Cells are joined as given, so each one must already be a complete, escaped td element.
QString row(const QStringList& cells)
{
    return QStringLiteral("<tr>") + cells.join(QString()) + QStringLiteral("</tr>\n");
}

QString coloured(const QString& text, const char* colour)
{
    return QStringLiteral("<td><span style=\"color: %1;\">%2</span></td>")
        .arg(QLatin1String(colour), esc(text));
}

// A device the operation never reached gets an empty cell. Successes and failures are coloured,
// and unfinished results are plain text.
QString resultCell(const CSiteReport::Result& result)
{
    if (!result.reached)
        return QStringLiteral("<td></td>");
    switch (result.outcome) {
    case CSiteReport::Outcome::Succeeded:
        return coloured(result.words, kSucceededColour);
    case CSiteReport::Outcome::Failed:
        return coloured(result.words, kFailedColour);
    case CSiteReport::Outcome::Unfinished:
        break;
    }
    return cell(result.words);
}

} // namespace

QString CSiteReportHtmlWriter::html(const CSiteReport& report)
{
    using R = CSiteReport;
    // In a right-to-left report, cells and headers align to the right.
    const QString dir = report.rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
    const QString align = report.rightToLeft ? QStringLiteral("right") : QStringLiteral("left");
    QString out;
    // This is a size estimate that limits reallocation while appending; the string still grows
    // past it if needed.
    out.reserve(1024 + report.devices.size() * (400 + 60 * report.operations.size()));

    // The title joins the translated heading and the site with an en dash. The %3 argument aligns
    // th and td in the style sheet to the reading side.
    out += QStringLiteral("<!DOCTYPE html>\n<html dir=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%2</title>\n<style>\n"
                          "body { font-family: 'DejaVu Sans', Arial, sans-serif; "
                          "font-size: 9pt; }\n"
                          "h1 { font-size: 22pt; }\n"
                          "h2 { font-size: 15pt; }\n"
                          "h3 { font-size: 11pt; }\n"
                          "th { text-align: %3; }\n"
                          "td { text-align: %3; vertical-align: top; }\n"
                          "</style>\n</head>\n<body dir=\"%1\">\n")
               .arg(dir, esc(CSiteReport::tr("Site report") + QStringLiteral(" – ") + report.site),
                    align);

    // Cover.
    out += QStringLiteral("<h1 dir=\"%1\">%2</h1>\n<p dir=\"%1\" style=\"font-size: 16pt;\">%3</p>"
                          "\n<p>&nbsp;</p>\n")
               .arg(dir, esc(CSiteReport::tr("Site report")), esc(report.site));
    out += QStringLiteral("<table dir=\"%1\" cellspacing=\"0\" cellpadding=\"6\">\n").arg(dir);
    // Each end of the period is formatted by timeText, so an invalid end leaves its side of the
    // text empty.
    const QString period = CSiteReport::tr("%1 to %2")
                               .arg(CSiteReport::timeText(report.from, report.rightToLeft),
                                    CSiteReport::timeText(report.to, report.rightToLeft));
    // The labels are escaped when the rows are built below. The values are already finished cells,
    // and whole is used for the version and the baseline file name so they do not wrap.
    const QList<QPair<QString, QString>> cover{
        {CSiteReport::tr("Site"), cell(report.site)},
        {CSiteReport::tr("Operator"), cell(report.operatorName)},
        {CSiteReport::tr("Period"), cell(period)},
        {CSiteReport::tr("Program version"), whole(report.programVersion)},
        {CSiteReport::tr("Written"),
         cell(CSiteReport::timeText(report.generated, report.rightToLeft))},
        {CSiteReport::tr("Firmware baseline"), report.baselineFile.isEmpty()
                                                   ? cell(CSiteReport::tr("None"))
                                                   : whole(report.baselineFile)}};
    for (const auto& line : cover)
        out += row({QStringLiteral("<td><b>%1</b></td>").arg(esc(line.first)), line.second});
    out += QStringLiteral("</table>\n");

    // Summary.
    out += QStringLiteral("<h2 dir=\"%1\" style=\"page-break-before: always;\">%2</h2>\n")
               .arg(dir, esc(CSiteReport::tr("Summary")));
    out += QStringLiteral("<p dir=\"%1\">%2</p>\n")
               .arg(dir, esc(CSiteReport::tr("Devices listed: %1").arg(report.devices.size())));
    out += QStringLiteral("<p dir=\"%1\">%2</p>\n")
               .arg(dir, esc(CSiteReport::tr("Runs in the period: %1").arg(report.runs)));
    // The mismatch count appears only when a baseline file was chosen.
    if (!report.baselineFile.isEmpty())
        out += QStringLiteral("<p dir=\"%1\"><b>%2</b></p>\n")
                   .arg(dir,
                        esc(CSiteReport::tr("Devices whose firmware differs from the baseline: %1")
                                .arg(report.baselineMismatches)));

    out += QStringLiteral("<h3 dir=\"%1\">%2</h3>\n")
               .arg(dir, esc(CSiteReport::tr("Devices by model")));
    out +=
        openTable(dir) + headerRow({CSiteReport::tr("Model"), CSiteReport::tr("Devices")}, align);
    for (auto it = report.models.constBegin(); it != report.models.constEnd(); ++it)
        out += row({whole(it.key()), cell(QString::number(it.value()))});
    out += QStringLiteral("</table>\n");

    out += QStringLiteral("<h3 dir=\"%1\">%2</h3>\n")
               .arg(dir, esc(CSiteReport::tr("Firmware versions by model")));
    // Starting at 1 keeps the bar-length division defined even when the firmware list is empty.
    int most = 1;
    for (const R::FirmwareCount& count : report.firmware)
        most = qMax(most, count.devices);
    out += openTable(dir) + headerRow({CSiteReport::tr("Model"), CSiteReport::tr("Firmware"),
                                       CSiteReport::tr("Devices"), QString()},
                                      align);
    for (const R::FirmwareCount& count : report.firmware) {
        // The bar: a run of filled spaces, its length the share of the largest count.
        const int length = qMax(1, count.devices * kBarLength / most);
        QString spaces;
        for (int i = 0; i < length; ++i)
            spaces += QStringLiteral("&nbsp;");
        // The bar's div is left to right and aligned to the reading side. Non-breaking spaces keep
        // the filled run at its full length.
        const QString bar =
            QStringLiteral("<td width=\"50%\"><div dir=\"ltr\" align=\"%1\"><span "
                           "style=\"background-color: %2; font-family: monospace;\">%3</span>"
                           "</div></td>")
                .arg(align, QLatin1String(kBarColour), spaces);
        out += row(
            {whole(count.model), whole(count.firmware), cell(QString::number(count.devices)), bar});
    }
    out += QStringLiteral("</table>\n");

    out += QStringLiteral("<h3 dir=\"%1\">%2</h3>\n").arg(dir, esc(CSiteReport::tr("Operations")));
    // An empty operations list gets a sentence instead of an empty table.
    if (report.operations.isEmpty()) {
        out += QStringLiteral("<p dir=\"%1\">%2</p>\n")
                   .arg(dir, esc(CSiteReport::tr("No operation was run in the period.")));
    } else {
        out +=
            openTable(dir) + headerRow({CSiteReport::tr("Operation"), CSiteReport::tr("Succeeded"),
                                        CSiteReport::tr("Failed"), CSiteReport::tr("Not finished")},
                                       align);
        for (const R::OperationCount& count : report.operations)
            out += row({cell(R::operationName(count.operation)),
                        cell(QString::number(count.succeeded)), cell(QString::number(count.failed)),
                        cell(QString::number(count.unfinished))});
        out += QStringLiteral("</table>\n");
    }

    // One row per listed device.
    out += QStringLiteral("<h2 dir=\"%1\" style=\"page-break-before: always;\">%2</h2>\n")
               .arg(dir, esc(CSiteReport::tr("Devices")));
    if (report.devices.isEmpty()) {
        out += QStringLiteral("<p dir=\"%1\">%2</p>\n")
                   .arg(dir, esc(CSiteReport::tr("No device is listed.")));
    } else {
        // There are five fixed columns, then one per operation in the report's order. Each device
        // holds one result per operation in that same order, so the result cells line up under
        // their headers.
        QStringList header{CSiteReport::tr("Model"), CSiteReport::tr("MAC"),
                           CSiteReport::tr("Address"), CSiteReport::tr("Firmware"),
                           CSiteReport::tr("SD card")};
        for (const R::OperationCount& count : report.operations)
            header << R::operationName(count.operation);
        out += openTable(dir) + headerRow(header, align);
        QStringList cells;
        for (const R::Device& device : report.devices) {
            cells.clear();
            cells << whole(device.model) << whole(device.mac) << whole(device.address);
            // A firmware that differs from the baseline is highlighted and shows the expected
            // version on a second line in the report's direction.
            if (device.firmwareDiffers)
                cells << QStringLiteral("<td bgcolor=\"%1\"><div dir=\"ltr\" style=\"white-space: "
                                        "nowrap;\">%2</div><div dir=\"%3\">%4</div></td>")
                             .arg(QLatin1String(kMismatchBackground), esc(device.firmware), dir,
                                  esc(CSiteReport::tr("baseline %1").arg(device.baselineFirmware)));
            else
                cells << whole(device.firmware);
            cells << cell(device.sdCard);
            for (const R::Result& result : device.results)
                cells << resultCell(result);
            out += row(cells);
        }
        out += QStringLiteral("</table>\n");
    }

    // Failures.
    out += QStringLiteral("<h2 dir=\"%1\" style=\"page-break-before: always;\">%2</h2>\n")
               .arg(dir, esc(CSiteReport::tr("Failures")));
    if (report.failures.isEmpty()) {
        out += QStringLiteral("<p dir=\"%1\">%2</p>\n")
                   .arg(dir, esc(CSiteReport::tr("No device failed.")));
    } else {
        out += openTable(dir) + headerRow({CSiteReport::tr("Operation"), CSiteReport::tr("Model"),
                                           CSiteReport::tr("MAC"), CSiteReport::tr("Address"),
                                           CSiteReport::tr("Status"), CSiteReport::tr("Ended")},
                                          align);
        // Failures come in the order build sorted them, oldest first, with their status words in
        // the failure colour.
        for (const R::Failure& failure : report.failures)
            out += row({cell(R::operationName(failure.operation)), whole(failure.model),
                        whole(failure.mac), whole(failure.address),
                        coloured(failure.words, kFailedColour),
                        whole(CSiteReport::timeText(failure.ended, report.rightToLeft))});
        out += QStringLiteral("</table>\n");
    }
    out += QStringLiteral("</body>\n</html>\n");
    return out;
}
