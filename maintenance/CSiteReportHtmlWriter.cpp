#include "CSiteReportHtmlWriter.h"

#include "CSiteReport.h"

#include <QLocale>

namespace {

const char* const kFailedColour = "#b3261e";
const char* const kSucceededColour = "#1b6e31";
const char* const kMismatchBackground = "#ffe3c2";
const char* const kBarColour = "#3b6fb6";
const char* const kHeaderBackground = "#e4e9f0";

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

QString when(const QDateTime& at)
{
    return at.isValid() ? QLocale().toString(at.toLocalTime(), QLocale::ShortFormat) : QString();
}

QString openTable(const QString& dir)
{
    return QStringLiteral("<table dir=\"%1\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
                          "cellpadding=\"4\" style=\"border-collapse: collapse; "
                          "border-color: #9aa5b1;\">\n")
        .arg(dir);
}

QString headerRow(const QStringList& cells)
{
    QString row = QStringLiteral("<thead><tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<th bgcolor=\"%1\">%2</th>").arg(kHeaderBackground, esc(cell));
    return row + QStringLiteral("</tr></thead>\n");
}

QString cell(const QString& text, const QString& attributes = {})
{
    return QStringLiteral("<td%1>%2</td>")
        .arg(attributes.isEmpty() ? QString() : QLatin1Char(' ') + attributes, esc(text));
}

QString coloured(const QString& text, const char* colour)
{
    return QStringLiteral("<td><span style=\"color: %1;\">%2</span></td>")
        .arg(QLatin1String(colour), esc(text));
}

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
    const QString dir = report.rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
    const QString align = report.rightToLeft ? QStringLiteral("right") : QStringLiteral("left");
    QString out;
    out.reserve(1024 + report.devices.size() * (300 + 60 * report.operations.size()));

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
               .arg(dir, esc(R::tr("Site report") + QStringLiteral(" – ") + report.site), align);

    // Cover.
    out += QStringLiteral("<h1 dir=\"%1\">%2</h1>\n<p dir=\"%1\" style=\"font-size: 16pt;\">%3</p>"
                          "\n<p>&nbsp;</p>\n")
               .arg(dir, esc(R::tr("Site report")), esc(report.site));
    out += QStringLiteral("<table dir=\"%1\" cellspacing=\"0\" cellpadding=\"6\">\n").arg(dir);
    const QString period = R::tr("%1 to %2").arg(when(report.from), when(report.to));
    const QList<QPair<QString, QString>> cover{
        {R::tr("Site"), report.site},
        {R::tr("Operator"), report.operatorName},
        {R::tr("Period"), period},
        {R::tr("Program version"), report.programVersion},
        {R::tr("Written"), when(report.generated)},
        {R::tr("Firmware baseline"),
         report.baselineFile.isEmpty() ? R::tr("None") : report.baselineFile}};
    for (const auto& line : cover)
        out += QStringLiteral("<tr><td><b>%1</b></td>%2</tr>\n")
                   .arg(esc(line.first), cell(line.second));
    out += QStringLiteral("</table>\n");

    // Summary.
    out += QStringLiteral("<h2 dir=\"%1\" style=\"page-break-before: always;\">%2</h2>\n")
               .arg(dir, esc(R::tr("Summary")));
    out += QStringLiteral("<p dir=\"%1\">%2</p>\n")
               .arg(dir, esc(R::tr("Devices listed: %1").arg(report.devices.size())));
    out += QStringLiteral("<p dir=\"%1\">%2</p>\n")
               .arg(dir, esc(R::tr("Runs in the period: %1").arg(report.runs)));
    if (!report.baselineFile.isEmpty())
        out += QStringLiteral("<p dir=\"%1\"><b>%2</b></p>\n")
                   .arg(dir, esc(R::tr("Devices whose firmware differs from the baseline: %1")
                                     .arg(report.baselineMismatches)));

    out += QStringLiteral("<h3 dir=\"%1\">%2</h3>\n").arg(dir, esc(R::tr("Devices by model")));
    out += openTable(dir) + headerRow({R::tr("Model"), R::tr("Devices")});
    for (auto it = report.models.constBegin(); it != report.models.constEnd(); ++it)
        out += QStringLiteral("<tr>%1%2</tr>\n")
                   .arg(cell(it.key()), cell(QString::number(it.value())));
    out += QStringLiteral("</table>\n");

    out += QStringLiteral("<h3 dir=\"%1\">%2</h3>\n")
               .arg(dir, esc(R::tr("Firmware versions by model")));
    int most = 1;
    for (const R::FirmwareCount& count : report.firmware)
        most = qMax(most, count.devices);
    out += openTable(dir) + headerRow({R::tr("Model"), R::tr("Firmware"), R::tr("Devices"), {}});
    for (const R::FirmwareCount& count : report.firmware) {
        // The bar: a filled table as wide as the share of the largest count.
        const int share = qMax(1, count.devices * 100 / most);
        out +=
            QStringLiteral("<tr>%1%2%3<td width=\"45%\"><table width=\"%4%\" "
                           "bgcolor=\"%5\" cellspacing=\"0\" cellpadding=\"0\" border=\"0\">"
                           "<tr><td bgcolor=\"%5\">&nbsp;</td></tr></table></td></tr>\n")
                .arg(cell(count.model), cell(count.firmware), cell(QString::number(count.devices)),
                     QString::number(share), QLatin1String(kBarColour));
    }
    out += QStringLiteral("</table>\n");

    out += QStringLiteral("<h3 dir=\"%1\">%2</h3>\n").arg(dir, esc(R::tr("Operations")));
    if (report.operations.isEmpty()) {
        out += QStringLiteral("<p dir=\"%1\">%2</p>\n")
                   .arg(dir, esc(R::tr("No operation was run in the period.")));
    } else {
        out += openTable(dir) + headerRow({R::tr("Operation"), R::tr("Succeeded"), R::tr("Failed"),
                                           R::tr("Not finished")});
        for (const R::OperationCount& count : report.operations)
            out += QStringLiteral("<tr>%1%2%3%4</tr>\n")
                       .arg(cell(R::operationName(count.operation)),
                            cell(QString::number(count.succeeded)),
                            cell(QString::number(count.failed)),
                            cell(QString::number(count.unfinished)));
        out += QStringLiteral("</table>\n");
    }

    // One row per listed device.
    out += QStringLiteral("<h2 dir=\"%1\" style=\"page-break-before: always;\">%2</h2>\n")
               .arg(dir, esc(R::tr("Devices")));
    if (report.devices.isEmpty()) {
        out +=
            QStringLiteral("<p dir=\"%1\">%2</p>\n").arg(dir, esc(R::tr("No device is listed.")));
    } else {
        QStringList header{R::tr("Model"), R::tr("MAC"), R::tr("Address"), R::tr("Firmware"),
                           R::tr("SD card")};
        for (const R::OperationCount& count : report.operations)
            header << R::operationName(count.operation);
        out += openTable(dir) + headerRow(header);
        for (const R::Device& device : report.devices) {
            out += QStringLiteral("<tr>");
            out += cell(device.model);
            out += cell(device.mac);
            out += cell(device.address);
            if (device.firmwareDiffers)
                out += QStringLiteral("<td bgcolor=\"%1\">%2<br>%3</td>")
                           .arg(QLatin1String(kMismatchBackground), esc(device.firmware),
                                esc(R::tr("baseline %1").arg(device.baselineFirmware)));
            else
                out += cell(device.firmware);
            out += cell(device.sdCard);
            for (const R::Result& result : device.results)
                out += resultCell(result);
            out += QStringLiteral("</tr>\n");
        }
        out += QStringLiteral("</table>\n");
    }

    // Failures.
    out += QStringLiteral("<h2 dir=\"%1\" style=\"page-break-before: always;\">%2</h2>\n")
               .arg(dir, esc(R::tr("Failures")));
    if (report.failures.isEmpty()) {
        out += QStringLiteral("<p dir=\"%1\">%2</p>\n").arg(dir, esc(R::tr("No device failed.")));
    } else {
        out += openTable(dir) + headerRow({R::tr("Operation"), R::tr("Model"), R::tr("MAC"),
                                           R::tr("Address"), R::tr("Status"), R::tr("Ended")});
        for (const R::Failure& failure : report.failures)
            out += QStringLiteral("<tr>%1%2%3%4%5%6</tr>\n")
                       .arg(cell(R::operationName(failure.operation)), cell(failure.model),
                            cell(failure.mac), cell(failure.address),
                            coloured(failure.words, kFailedColour), cell(when(failure.ended)));
        out += QStringLiteral("</table>\n");
    }
    out += QStringLiteral("</body>\n</html>\n");
    return out;
}
