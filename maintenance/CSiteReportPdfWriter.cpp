/*
 * Lays out the site report as an A4 PDF in memory. write() sets up a QPdfWriter at 300 dots per
 * inch on a buffer and hands it to Pages, a cursor that keeps the current height m_y, breaks onto
 * new pages and numbers each page in its footer. The section functions cover, summary, devices and
 * failures then run in that order, each after the first starting on a new page, and feed Pages
 * headings, lines and tables of Cell values. Cells carry their own colour, background, direction
 * and optional chart bar, so the sections decide the looks and Pages only places them.
 */
#include "CSiteReportPdfWriter.h"

#include "CSiteReport.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

namespace {

using R = CSiteReport;

const QColor kFailedColour(0xb3, 0x26, 0x1e);
const QColor kSucceededColour(0x1b, 0x6e, 0x31);
const QColor kMismatchBackground(0xff, 0xe3, 0xc2);
const QColor kBarColour(0x3b, 0x6f, 0xb6);
const QColor kHeaderBackground(0xe4, 0xe9, 0xf0);
const QColor kBorder(0x9a, 0xa5, 0xb1);

// One table cell; an invalid background, the default, means none is painted.
struct Cell
{
    QString text;
    QColor colour = Qt::black;
    QColor background;
    // MAC addresses, addresses, versions and dates read from left to right in every language.
    bool leftToRight = false;
    // A bar of the firmware chart: the share (0..1) of the cell it fills; none when negative.
    double bar = -1;
};

// plain() text follows the page's direction, while whole() marks text that must stay left to
// right, such as MACs and versions.
Cell plain(const QString& text)
{
    Cell cell;
    cell.text = text;
    return cell;
}

Cell whole(const QString& text)
{
    Cell cell = plain(text);
    cell.leftToRight = true;
    return cell;
}

// A column of Pages::table as wide as its content.
const double kFit = -1;

// A cursor down the pages: headings, lines and tables that break onto new pages.
class Pages
{
public:
    // The painter stays active for the life of Pages, and its direction follows the report so Qt's
    // own alignment mirrors with the language. The bottom 10 mm of the paint area are kept out of
    // m_area for the page number footer() draws there.
    Pages(QPdfWriter& writer, bool rightToLeft) : m_writer(writer), m_rtl(rightToLeft)
    {
        m_painter.begin(&m_writer);
        m_painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const QRect paint = m_writer.pageLayout().paintRectPixels(m_writer.resolution());
        m_area = QRectF(0, 0, paint.width(), paint.height() - mm(10));
        m_y = m_area.top();
        // Body text is 8 points, bold is the same size, and the small font of the footer is 7
        // points.
        m_body.setPointSizeF(8);
        m_bold = m_body;
        m_bold.setBold(true);
        m_small = m_body;
        m_small.setPointSizeF(7);
    }

    // False when the painter could not begin on the writer; write() then gives up with an empty
    // result.
    bool ok() const { return m_painter.isActive(); }

    // The last page gets its number here, since newPage() numbers only the pages it leaves;
    // nothing may be drawn after this.
    void finish()
    {
        footer();
        m_painter.end();
    }

    // Millimetres to device pixels: at 300 dpi, 10 mm is 10 * 300 / 25.4, about 118 pixels.
    double mm(double value) const { return value * m_writer.resolution() / 25.4; }

    // The page being left gets its number before the writer moves on, and the cursor returns to
    // the top.
    void newPage()
    {
        footer();
        m_writer.newPage();
        m_y = m_area.top();
    }

    void space(double millimetres) { m_y += mm(millimetres); }

    // A line of text in font; keepWith is the height that must follow it on the same page.
    void line(const QString& text, const QFont& font, double keepWith = 0)
    {
        m_painter.setFont(font);
        const QRectF box = measure(text, m_area.width(), false);
        // A break happens only when the cursor is not already at the top, so a text taller than a
        // page is drawn anyway instead of opening empty pages without end. keepWith moves a
        // heading on with the first rows of its table: with 15 mm kept, a heading that ends 10 mm
        // above the bottom goes to the next page.
        if (m_y + box.height() + keepWith > m_area.bottom() && m_y > m_area.top()) {
            newPage();
            // footer() changed the painter's font, so it is set again.
            m_painter.setFont(font);
        }
        draw(QRectF(m_area.left(), m_y, m_area.width(), box.height()), text, Qt::black, false);
        m_y += box.height() + mm(1.5);
    }

    QFont heading(double points) const
    {
        QFont font = m_bold;
        font.setPointSizeF(points);
        return font;
    }
    const QFont& body() const { return m_body; }
    const QFont& bold() const { return m_bold; }

    // columns: relative widths of the width left by the columns of kFit, which are as wide as
    // their widest line (and the longest word of their head); the head is repeated on every page
    // the table runs onto.
    void table(const QVector<double>& columns, const QStringList& head,
               const QVector<QVector<Cell>>& rows, bool borders = true, double points = 0)
    {
        const double pad = mm(1.2);
        QFont bodyFont = m_body;
        QFont boldFont = m_bold;
        if (points > 0) {
            bodyFont.setPointSizeF(points);
            boldFont.setPointSizeF(points);
        }
        const QFontMetricsF body(bodyFont, &m_writer);
        const QFontMetricsF bold(boldFont, &m_writer);
        QVector<double> widths(columns.size(), 0);
        double fitted = 0;
        double total = 0;
        // A kFit column is as wide as the widest word of its bold head or the widest line of its
        // cells, plus both paddings and half a millimetre, but at most a quarter of the area; head
        // words are measured singly because the head may wrap between them.
        for (int c = 0; c < columns.size(); ++c) {
            if (columns.at(c) != kFit) {
                total += columns.at(c);
                continue;
            }
            double widest = 0;
            for (const QString& word : head.value(c).split(QLatin1Char(' ')))
                widest = qMax(widest, bold.horizontalAdvance(word));
            for (const QVector<Cell>& cells : rows)
                for (const QString& part : cells.value(c).text.split(QLatin1Char('\n')))
                    widest = qMax(widest, body.horizontalAdvance(part));
            widths[c] = qMin(widest + 2 * pad + mm(0.5), m_area.width() / 4);
            fitted += widths.at(c);
        }
        // The rest is shared by the weighted columns. In the failure table, if the four fitted
        // columns take 100 mm of 180 mm, 80 mm are left; weights 1.2 and 2 sum to 3.2, so
        // Operation gets 30 mm and Status 50 mm. When fitted columns take the whole width,
        // weighted ones get none.
        const double left = qMax(m_area.width() - fitted, 0.0);
        for (int c = 0; c < columns.size(); ++c)
            if (columns.at(c) != kFit)
                widths[c] = total > 0 ? left * columns.at(c) / total : 0;
        QVector<Cell> headCells;
        for (const QString& text : head) {
            Cell cell = plain(text);
            cell.background = kHeaderBackground;
            headCells << cell;
        }
        // A table without head, like the cover's, has a head height of zero.
        const double headHeight = head.isEmpty() ? 0 : rowHeight(widths, headCells, boldFont);
        bool headDrawn = false;
        for (const QVector<Cell>& cells : rows) {
            const double height = rowHeight(widths, cells, bodyFont);
            // A row that does not fit moves to a new page, counting the head too while it is still
            // to be drawn, so a head never stands alone at a page's foot; the head is drawn again
            // on each page the rows reach. With no rows nothing is drawn, not even the head.
            if (m_y + height + (headDrawn ? 0 : headHeight) > m_area.bottom() &&
                m_y > m_area.top()) {
                newPage();
                headDrawn = false;
            }
            if (!headDrawn && !head.isEmpty()) {
                drawRow(widths, headCells, boldFont, headHeight, borders);
                headDrawn = true;
            }
            drawRow(widths, cells, bodyFont, height, borders);
        }
        m_y += mm(3);
    }

private:
    QRectF measure(const QString& text, double width, bool leftToRight)
    {
        // Measured in a very tall box so only the width limits the text and the result is its full
        // wrapped height.
        return m_painter.boundingRect(QRectF(0, 0, width, 1e6), text, option(leftToRight));
    }

    QTextOption option(bool leftToRight) const
    {
        QTextOption option;
        // Wrapping anywhere lets long MACs and versions without spaces break inside a narrow
        // column.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const bool rtl = m_rtl && !leftToRight;
        option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        // Absolute: a right-to-left text would otherwise turn "right" into its far side.
        option.setAlignment((m_rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute |
                            Qt::AlignTop);
        return option;
    }

    void draw(const QRectF& box, const QString& text, const QColor& colour, bool leftToRight)
    {
        m_painter.setPen(colour);
        m_painter.drawText(box, text, option(leftToRight));
    }

    // The row is at least one line of the font high even when all cells are empty; the tallest
    // wrapped cell, measured inside the padding, sets it, and padding is added at top and bottom.
    double rowHeight(const QVector<double>& widths, const QVector<Cell>& cells, const QFont& font)
    {
        m_painter.setFont(font);
        const double pad = mm(1.2);
        double height = QFontMetricsF(font, &m_writer).height();
        for (int i = 0; i < cells.size() && i < widths.size(); ++i) {
            if (cells.at(i).text.isEmpty())
                continue;
            height = qMax(height,
                          measure(cells.at(i).text, widths.at(i) - 2 * pad, cells.at(i).leftToRight)
                              .height());
        }
        return height + 2 * pad;
    }

    void drawRow(const QVector<double>& widths, const QVector<Cell>& cells, const QFont& font,
                 double height, bool borders)
    {
        m_painter.setFont(font);
        const double pad = mm(1.2);
        // x walks from the start edge: for right to left it starts at the right edge and each
        // cell's box is taken leftward from x.
        double x = m_rtl ? m_area.right() : m_area.left();
        for (int i = 0; i < widths.size(); ++i) {
            const double width = widths.at(i);
            // Right to left, the first column is the rightmost.
            const QRectF box(m_rtl ? x - width : x, m_y, width, height);
            x += m_rtl ? -width : width;
            // Rows shorter than the column list get empty cells, which still get borders.
            const Cell cell = i < cells.size() ? cells.at(i) : Cell();
            if (cell.background.isValid())
                m_painter.fillRect(box, cell.background);
            if (cell.bar >= 0) {
                // The bar grows from the start side inside the padding: a share of 0.5 in a 60 mm
                // column is (60 - 2.4) * 0.5 = 28.8 mm long. Shares outside 0..1 are clamped.
                const double length = (width - 2 * pad) * qBound(0.0, cell.bar, 1.0);
                const double left = m_rtl ? box.right() - pad - length : box.left() + pad;
                m_painter.fillRect(QRectF(left, box.top() + pad, length, height - 2 * pad),
                                   kBarColour);
            }
            // Background, bar, border and text are painted in that order, so the text lies on top.
            if (borders) {
                m_painter.setPen(QPen(kBorder, mm(0.2)));
                m_painter.drawRect(box);
            }
            if (!cell.text.isEmpty())
                draw(box.adjusted(pad, pad, -pad, -pad), cell.text, cell.colour, cell.leftToRight);
        }
        m_y += height;
    }

    // Numbers start at 1 because m_page is raised before drawing; the number sits 4 mm below
    // m_area, in the strip the constructor kept free.
    void footer()
    {
        m_painter.setFont(m_small);
        m_painter.setPen(Qt::darkGray);
        m_painter.drawText(QRectF(m_area.left(), m_area.bottom() + mm(4), m_area.width(), mm(6)),
                           Qt::AlignHCenter | Qt::AlignTop, QString::number(++m_page));
    }

    QPdfWriter& m_writer;
    QPainter m_painter;
    bool m_rtl;
    QRectF m_area;
    double m_y = 0;
    int m_page = 0;
    QFont m_body;
    QFont m_bold;
    QFont m_small;
};

Cell result(const R::Result& result)
{
    // An operation the device never reached gives an empty cell; outcomes other than success and
    // failure keep black text.
    if (!result.reached)
        return {};
    Cell cell = plain(result.words);
    if (result.outcome == R::Outcome::Succeeded)
        cell.colour = kSucceededColour;
    else if (result.outcome == R::Outcome::Failed)
        cell.colour = kFailedColour;
    return cell;
}

// The cover's table has no head and no borders; weights 1 and 3 give the labels a quarter of the
// width.
void cover(Pages& pages, const CSiteReport& report)
{
    pages.space(20);
    pages.line(CSiteReport::tr("Site report"), pages.heading(24));
    QFont site = pages.body();
    site.setPointSizeF(16);
    pages.line(report.site, site);
    pages.space(12);
    const QString period = CSiteReport::tr("%1 to %2")
                               .arg(CSiteReport::timeText(report.from, report.rightToLeft),
                                    CSiteReport::timeText(report.to, report.rightToLeft));
    QVector<QVector<Cell>> rows{
        {plain(CSiteReport::tr("Site")), plain(report.site)},
        {plain(CSiteReport::tr("Operator")), plain(report.operatorName)},
        {plain(CSiteReport::tr("Period")), plain(period)},
        {plain(CSiteReport::tr("Program version")), whole(report.programVersion)},
        {plain(CSiteReport::tr("Written")),
         plain(CSiteReport::timeText(report.generated, report.rightToLeft))},
        {plain(CSiteReport::tr("Firmware baseline")), report.baselineFile.isEmpty()
                                                          ? plain(CSiteReport::tr("None"))
                                                          : whole(report.baselineFile)}};
    pages.table({1, 3}, {}, rows, false);
}

void summary(Pages& pages, const CSiteReport& report)
{
    pages.newPage();
    pages.line(CSiteReport::tr("Summary"), pages.heading(15));
    pages.line(CSiteReport::tr("Devices listed: %1").arg(report.devices.size()), pages.body());
    pages.line(CSiteReport::tr("Runs in the period: %1").arg(report.runs), pages.body());
    if (!report.baselineFile.isEmpty())
        pages.line(CSiteReport::tr("Devices whose firmware differs from the baseline: %1")
                       .arg(report.baselineMismatches),
                   pages.bold());
    pages.space(3);

    // Each table heading asks for 15 mm after it, so it is not left alone at a page's foot.
    const double keep = pages.mm(15);
    pages.line(CSiteReport::tr("Devices by model"), pages.heading(11), keep);
    QVector<QVector<Cell>> models;
    for (auto it = report.models.constBegin(); it != report.models.constEnd(); ++it)
        models.push_back({whole(it.key()), plain(QString::number(it.value()))});
    pages.table({1, 1}, {CSiteReport::tr("Model"), CSiteReport::tr("Devices")}, models);

    pages.line(CSiteReport::tr("Firmware versions by model"), pages.heading(11), keep);
    // most starts at 1 so the division below never divides by zero; the largest count fills its
    // bar, and 3 devices beside a largest count of 12 fill a quarter.
    int most = 1;
    for (const R::FirmwareCount& count : report.firmware)
        most = qMax(most, count.devices);
    QVector<QVector<Cell>> firmware;
    for (const R::FirmwareCount& count : report.firmware) {
        Cell bar;
        bar.bar = double(count.devices) / most;
        firmware.push_back({whole(count.model), whole(count.firmware),
                            plain(QString::number(count.devices)), bar});
    }
    pages.table({1, 1, 0.7, 2.3},
                {CSiteReport::tr("Model"), CSiteReport::tr("Firmware"), CSiteReport::tr("Devices"),
                 QString()},
                firmware);

    pages.line(CSiteReport::tr("Operations"), pages.heading(11), keep);
    // With no operations the section ends on a note instead of an empty table.
    if (report.operations.isEmpty()) {
        pages.line(CSiteReport::tr("No operation was run in the period."), pages.body());
        return;
    }
    QVector<QVector<Cell>> operations;
    for (const R::OperationCount& count : report.operations)
        operations.push_back(
            {plain(R::operationName(count.operation)), plain(QString::number(count.succeeded)),
             plain(QString::number(count.failed)), plain(QString::number(count.unfinished))});
    pages.table({2, 1, 1, 1},
                {CSiteReport::tr("Operation"), CSiteReport::tr("Succeeded"),
                 CSiteReport::tr("Failed"), CSiteReport::tr("Not finished")},
                operations);
}

void devices(Pages& pages, const CSiteReport& report)
{
    pages.newPage();
    pages.line(CSiteReport::tr("Devices"), pages.heading(15));
    if (report.devices.isEmpty()) {
        pages.line(CSiteReport::tr("No device is listed."), pages.body());
        return;
    }
    QStringList head{CSiteReport::tr("Model"), CSiteReport::tr("MAC"), CSiteReport::tr("Address"),
                     CSiteReport::tr("Firmware"), CSiteReport::tr("SD card")};
    // The five device columns fit their content and the operation columns share the rest equally.
    // Results are added in the order of device.results, which lines them up with the heads taken
    // from report.operations.
    QVector<double> columns{kFit, kFit, kFit, kFit, kFit};
    for (const R::OperationCount& count : report.operations) {
        head << R::operationName(count.operation);
        columns << 1;
    }
    QVector<QVector<Cell>> rows;
    rows.reserve(report.devices.size());
    for (const R::Device& device : report.devices) {
        QVector<Cell> cells{whole(device.model), whole(device.mac), whole(device.address)};
        Cell firmware = whole(device.firmware);
        // A differing firmware gets the baseline version on a second line and a tinted background.
        if (device.firmwareDiffers) {
            firmware.text +=
                QLatin1Char('\n') + CSiteReport::tr("baseline %1").arg(device.baselineFirmware);
            firmware.background = kMismatchBackground;
        }
        cells << firmware << plain(device.sdCard);
        for (const R::Result& r : device.results)
            cells << result(r);
        rows.push_back(cells);
    }
    // With many operations the rows get a smaller type, so that "Succeeded" fits its column.
    pages.table(columns, head, rows, true, report.operations.size() > 3 ? 7 : 0);
}

void failures(Pages& pages, const CSiteReport& report)
{
    pages.newPage();
    pages.line(CSiteReport::tr("Failures"), pages.heading(15));
    if (report.failures.isEmpty()) {
        pages.line(CSiteReport::tr("No device failed."), pages.body());
        return;
    }
    QVector<QVector<Cell>> rows;
    rows.reserve(report.failures.size());
    for (const R::Failure& failure : report.failures) {
        Cell status = plain(failure.words);
        status.colour = kFailedColour;
        rows.push_back({plain(R::operationName(failure.operation)), whole(failure.model),
                        whole(failure.mac), whole(failure.address), status,
                        whole(CSiteReport::timeText(failure.ended, report.rightToLeft))});
    }
    // Model, MAC, address and end time fit their content; operation and status share the rest at
    // 1.2 to 2.
    pages.table({1.2, kFit, kFit, kFit, 2, kFit},
                {CSiteReport::tr("Operation"), CSiteReport::tr("Model"), CSiteReport::tr("MAC"),
                 CSiteReport::tr("Address"), CSiteReport::tr("Status"), CSiteReport::tr("Ended")},
                rows);
}

} // namespace

QByteArray CSiteReportPdfWriter::write(const CSiteReport& report)
{
    // The writer lives in an inner block so it is destroyed, after the painter has ended, before
    // the buffer is closed and the bytes are returned.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(CSiteReport::tr("Site report") + QStringLiteral(" – ") + report.site);
        writer.setCreator(QStringLiteral("Ardmere ") + report.programVersion);
        // mm() and the font measurements in Pages all follow this resolution.
        writer.setResolution(300);
        // A4 with 15 mm margins, 12 mm at the bottom, leaving a paint width of 180 mm.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter));
        Pages pages(writer, report.rightToLeft);
        // An empty byte array is the failure result.
        if (!pages.ok())
            return {};
        cover(pages, report);
        summary(pages, report);
        devices(pages, report);
        failures(pages, report);
        pages.finish();
    }
    buffer.close();
    return pdf;
}
