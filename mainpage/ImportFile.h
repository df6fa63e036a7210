#pragma once

#include <QString>
#include <QVector>

// One device a line of an import file names.
struct ImportLine
{
    QString host;
    int httpPort = 0;
    int httpsPort = 0;
};

// A port text: empty is allowed (0); otherwise digits only, up to 65535.
bool readImportPort(const QString& text, int* port);

// The devices an import file's lines name, in file order: a line is "name,model,address,http
// port[,https port]"; lines with fewer fields, an address that is no host name, or neither port
// readable are passed over, and an address with an HTTP port already read is not read again. At
// most maxDevices are kept; *ignored (when given) counts the usable lines beyond. ok is false when
// the file cannot be read.
QVector<ImportLine> readImportFile(const QString& path, int maxDevices, bool* ok,
                                   int* ignored = nullptr);
