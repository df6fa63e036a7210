#pragma once

#include "CSettingsLocation.h"

#include <QString>
#include <QVariant>

// The program's settings live in "settings.ini" beside the executable, or in the user's
// configuration folder when the program is installed (CSettingsLocation). The file is looked at
// afresh at every read, so an edit takes effect at the next read and readers on other threads never
// share a settings object. Keys are matched without regard to letter case: "LogHTTPResponse" and
// "logHTTPResponse" name the same entry.

// Absolute path of the settings file the program writes.
QString settingsFilePath();

// The value stored under key, or defaultValue when the file has no such key.
QVariant readSettingsValue(const QString& key, const QVariant& defaultValue);

// Stores value under key (reusing the spelling the file already has for it). The program writes
// only "language" and the site report's "siteReportSite" and "siteReportOperator".
void writeSettingsValue(const QString& key, const QVariant& value);

// The same, in the files of the given location rather than this program's.
QVariant readSettingsValue(const CSettingsLocation& location, const QString& key,
                           const QVariant& defaultValue);
void writeSettingsValue(const CSettingsLocation& location, const QString& key,
                        const QVariant& value);
