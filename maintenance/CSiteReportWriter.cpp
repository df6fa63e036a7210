/*
 * Builds a site report's PDF, HTML and JSON bytes and saves them through QSaveFile in two passes:
 * all three files are opened and filled first, then committed in turn, so no existing file is
 * replaced unless every write succeeded.
 */
#include "CSiteReportWriter.h"

#include "CSiteReport.h"
#include "CSiteReportHtmlWriter.h"
#include "CSiteReportJsonWriter.h"
#include "CSiteReportPdfWriter.h"
#include "ExportNames.h"

#include <QDebug>
#include <QSaveFile>
#include <memory>
#include <vector>

QStringList CSiteReportWriter::pathsFor(const CSiteReport& report, const QString& folder)
{
    // The date comes from the generation time in local time, so the name follows the local day,
    // not UTC.
    const QString base = CSiteReport::baseName(report.site, report.generated.toLocalTime().date());
    return {exportPath(folder, base + QStringLiteral(".pdf")),
            exportPath(folder, base + QStringLiteral(".html")),
            exportPath(folder, base + QStringLiteral(".json"))};
}

QStringList CSiteReportWriter::write(const CSiteReport& report, const QString& folder)
{
    const QStringList paths = pathsFor(report, folder);
    // The PDF is made first, and an empty result stops before any file is opened.
    const QByteArray pdf = CSiteReportPdfWriter::write(report);
    if (pdf.isEmpty()) {
        qDebug() << "CSiteReportWriter::write no PDF could be made";
        return {};
    }
    const QByteArray contents[] = {pdf, CSiteReportHtmlWriter::write(report),
                                   CSiteReportJsonWriter::write(report)};
    // Each QSaveFile lives until its commit; an early return destroys uncommitted ones, discarding
    // their temporary files.
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (int i = 0; i < paths.size(); ++i) {
        files.push_back(std::make_unique<QSaveFile>(paths.at(i)));
        QSaveFile& file = *files.back();
        if (!file.open(QIODevice::WriteOnly) || file.write(contents[i]) != contents[i].size()) {
            qDebug() << "CSiteReportWriter::write failed" << paths.at(i) << file.errorString();
            return {};
        }
    }
    for (int i = 0; i < paths.size(); ++i) {
        if (!files[i]->commit()) {
            qDebug() << "CSiteReportWriter::write failed to put in place" << paths.at(i)
                     << files[i]->errorString();
            return {};
        }
    }
    return paths;
}
