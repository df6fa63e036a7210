#pragma once

#include <QString>

// Names of what the exports write to disk. A device decides the names of its downloads and part
// of the name of its folder, so no such text may reach outside the folder it is meant for.

// The plain file name a Content-Disposition remainder stands for: the part after the last "/"
// or "\", without control characters and without one pair of enclosing double quotes. Empty
// when nothing usable is left ("", ".", "..", a name ending in a separator).
QString safeFileName(const QString& name);

// The plain file name a whole Content-Disposition value names: what follows its first 21
// characters ("attachment; filename=" in every device's answer), made safe as by safeFileName.
QString dispositionFileName(const QString& disposition);

// A folder name built from device data: separators and control characters become "_", and a
// name that would be "" , "." or ".." becomes "_".
QString safeFolderName(const QString& name);

// A file name stem built from what the user typed (a site name): separators, control characters
// and the characters Windows refuses in names (<>:"|?*) become "_", spaces and dots at either end
// are dropped, and at most 80 characters are kept; "_" when nothing is left.
QString safeFileStem(const QString& name);

// The path of name inside folder. QDir::filePath would take a name beginning with ":" for a Qt
// resource path and return it alone, outside the folder; here every name stays inside.
QString exportPath(const QString& folder, const QString& name);
