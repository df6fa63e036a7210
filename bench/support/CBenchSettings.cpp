/*
 * Writes the given values into the INI settings file on construction and deletes the whole file on
 * destruction.
 */
#include "CBenchSettings.h"

#include "Settings.h"

#include <QFile>
#include <QSettings>

CBenchSettings::CBenchSettings(const QVariantMap& values)
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

CBenchSettings::~CBenchSettings()
{
    QFile::remove(settingsFilePath());
}
