/*
 * Loads a two-column model and version CSV into a hash keyed by the upper-cased model, and answers
 * lookups by trimming and upper-casing the asked model the same way. A version comparison trims
 * the device's firmware but otherwise compares it exactly, letter case included.
 */
#include "CFirmwareBaseline.h"

#include "CCsvParser.h"

#include <QDebug>

bool CFirmwareBaseline::load(const QString& path)
{
    // Clearing first means a failed load leaves an empty baseline and no path.
    clear();
    CCsvParser csv(path, "UTF-8");
    if (!csv.IsOpen()) {
        qDebug() << "CFirmwareBaseline::load cannot open" << path;
        return false;
    }
    bool first = true;
    while (csv.HasNext()) {
        csv.ReadLine();
        const QStringList fields = csv.Fields();
        // Only the very first line read can be a header, even if that line is then skipped for
        // having too few fields.
        const bool header = first;
        first = false;
        if (fields.size() < 2)
            continue;
        const QString model = fields.at(0).trimmed();
        const QString version = fields.at(1).trimmed();
        if (model.isEmpty() || version.isEmpty())
            continue;
        // A header names the columns rather than a model; no model is called "model".
        if (header && model.compare(QStringLiteral("model"), Qt::CaseInsensitive) == 0)
            continue;
        // A later line for the same model overwrites the earlier version.
        m_versions.insert(model.toUpper(), version);
    }
    if (m_versions.isEmpty()) {
        qDebug() << "CFirmwareBaseline::load no model in" << path;
        return false;
    }
    m_path = path;
    return true;
}

void CFirmwareBaseline::clear()
{
    m_versions.clear();
    m_path.clear();
}

bool CFirmwareBaseline::covers(const QString& model) const
{
    return m_versions.contains(model.trimmed().toUpper());
}

QString CFirmwareBaseline::expected(const QString& model) const
{
    return m_versions.value(model.trimmed().toUpper());
}

bool CFirmwareBaseline::differs(const QString& model, const QString& firmware) const
{
    // A model the baseline does not name never differs. Example: baseline ABC at 1.2, device "abc"
    // with firmware " 1.2 " gives false.
    return covers(model) && expected(model) != firmware.trimmed();
}
