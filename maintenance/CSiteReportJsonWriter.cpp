/*
 * Turns a built site report into one indented JSON document. Each list of the report (model
 * counts, firmware counts, operation counts, devices with their results, failures) is copied into
 * a JSON array of objects. The arrays are then put together under one root object, beside the
 * header fields and a summary. Times pass through time(), so they are UTC ISO text with
 * milliseconds or null, and optional texts pass through textOrNull(). The writer only reads the
 * report and keeps no state between calls.
 */
#include "CSiteReportJsonWriter.h"

#include "CSiteReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// An invalid time, such as an unset one, becomes JSON null rather than an empty string. A valid
// one is turned to UTC first, so all times in the file are in the same zone whatever the machine's
// local zone.
QJsonValue time(const QDateTime& at)
{
    return at.isValid() ? QJsonValue(at.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue();
}

// Empty text becomes null, so a reader can tell an absent baseline from a named one with a plain
// null check.
QJsonValue textOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

} // namespace

QByteArray CSiteReportJsonWriter::write(const CSiteReport& report)
{
    QJsonArray models;
    for (auto it = report.models.constBegin(); it != report.models.constEnd(); ++it)
        models.append(QJsonObject{{QStringLiteral("model"), it.key()},
                                  {QStringLiteral("devices"), it.value()}});
    QJsonArray firmware;
    for (const CSiteReport::FirmwareCount& count : report.firmware)
        firmware.append(QJsonObject{{QStringLiteral("model"), count.model},
                                    {QStringLiteral("firmware"), count.firmware},
                                    {QStringLiteral("devices"), count.devices}});
    // Each operation carries both its key and its name in the report's language; the key is what
    // the device results below refer to.
    QJsonArray operations;
    for (const CSiteReport::OperationCount& count : report.operations)
        operations.append(
            QJsonObject{{QStringLiteral("operation"), count.operation},
                        {QStringLiteral("name"), CSiteReport::operationName(count.operation)},
                        {QStringLiteral("succeeded"), count.succeeded},
                        {QStringLiteral("failed"), count.failed},
                        {QStringLiteral("unfinished"), count.unfinished}});

    QJsonArray devices;
    for (const CSiteReport::Device& device : report.devices) {
        QJsonArray results;
        // A result's index is also the index of its operation in report.operations, which is how
        // its operation key is looked up below.
        for (int op = 0; op < device.results.size(); ++op) {
            const CSiteReport::Result& result = device.results.at(op);
            // Operations a device never reached are left out, so a device's results array can be
            // shorter than the operation list; each entry names its operation so it stays
            // identifiable.
            if (!result.reached)
                continue;
            results.append(
                QJsonObject{{QStringLiteral("operation"), report.operations.at(op).operation},
                            {QStringLiteral("outcome"), CSiteReport::outcomeKey(result.outcome)},
                            {QStringLiteral("statusCode"), result.statusCode},
                            {QStringLiteral("statusText"), result.words},
                            {QStringLiteral("ended"), time(result.ended)}});
        }
        devices.append(
            QJsonObject{{QStringLiteral("model"), device.model},
                        {QStringLiteral("mac"), device.mac},
                        {QStringLiteral("address"), device.address},
                        {QStringLiteral("firmware"), device.firmware},
                        {QStringLiteral("sdCard"), device.sdCard},
                        {QStringLiteral("baselineFirmware"), textOrNull(device.baselineFirmware)},
                        {QStringLiteral("firmwareDiffers"), device.firmwareDiffers},
                        {QStringLiteral("results"), results}});
    }

    QJsonArray failures;
    for (const CSiteReport::Failure& failure : report.failures)
        failures.append(QJsonObject{{QStringLiteral("operation"), failure.operation},
                                    {QStringLiteral("mac"), failure.mac},
                                    {QStringLiteral("model"), failure.model},
                                    {QStringLiteral("address"), failure.address},
                                    {QStringLiteral("statusCode"), failure.statusCode},
                                    {QStringLiteral("statusText"), failure.words},
                                    {QStringLiteral("ended"), time(failure.ended)}});

    // The format name and version let a reader check what it was given before reading further; the
    // summary's device count is the length of the devices array written beside it.
    const QJsonObject root{
        {QStringLiteral("format"), QStringLiteral("ardmere-site-report")},
        {QStringLiteral("formatVersion"), kFormatVersion},
        {QStringLiteral("site"), report.site},
        {QStringLiteral("operator"), report.operatorName},
        {QStringLiteral("programVersion"), report.programVersion},
        {QStringLiteral("generated"), time(report.generated)},
        {QStringLiteral("period"), QJsonObject{{QStringLiteral("from"), time(report.from)},
                                               {QStringLiteral("to"), time(report.to)}}},
        {QStringLiteral("direction"),
         report.rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr")},
        {QStringLiteral("baselineFile"), textOrNull(report.baselineFile)},
        {QStringLiteral("summary"),
         QJsonObject{{QStringLiteral("runs"), report.runs},
                     {QStringLiteral("devices"), report.devices.size()},
                     {QStringLiteral("models"), models},
                     {QStringLiteral("firmware"), firmware},
                     {QStringLiteral("operations"), operations},
                     {QStringLiteral("baselineMismatches"), report.baselineMismatches}}},
        {QStringLiteral("devices"), devices},
        {QStringLiteral("failures"), failures}};
    // Indented output keeps the file readable by people and parses the same as compact output.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
