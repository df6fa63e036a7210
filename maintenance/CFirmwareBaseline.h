#pragma once

#include <QHash>
#include <QString>

// The firmware a site is meant to run: one version per model, read from a CSV file of two columns
// (model, firmware version). A first line naming the columns and blank lines are skipped; when a
// model appears twice, the later line wins. Models are compared without regard to letter case.
class CFirmwareBaseline
{
public:
    // Replaces the baseline with the file's. False (and an empty baseline) when the file cannot
    // be read or holds no line of two fields.
    bool load(const QString& path);
    void clear();

    bool isEmpty() const { return m_versions.isEmpty(); }
    int size() const { return m_versions.size(); }
    // The file the baseline was read from; empty when none.
    QString path() const { return m_path; }
    bool covers(const QString& model) const;
    // The version the model is meant to run; empty when the baseline does not name the model.
    QString expected(const QString& model) const;
    // The model is named and its device's firmware is another version.
    bool differs(const QString& model, const QString& firmware) const;

private:
    QHash<QString, QString> m_versions;
    QString m_path;
};
