#include "CSiteReportPdfWriter.h"

#include "CSiteReport.h"
#include "CSiteReportHtmlWriter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>

QByteArray CSiteReportPdfWriter::write(const CSiteReport& report)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(CSiteReport::tr("Site report") + QStringLiteral(" – ") + report.site);
        writer.setCreator(QStringLiteral("Ardmere ") + report.programVersion);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));

        QTextDocument document;
        QTextOption option = document.defaultTextOption();
        option.setTextDirection(report.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        document.setDefaultTextOption(option);
        QFont font = document.defaultFont();
        font.setPointSizeF(9);
        document.setDefaultFont(font);
        document.setHtml(CSiteReportHtmlWriter::html(report, report.rightToLeft));
        // Without a page size of its own the document takes the writer's page, keeps margins of
        // 2 cm inside it and numbers the pages.
        document.print(&writer);
    }
    buffer.close();
    return pdf;
}
