/*
 * Reads single figures from /proc/self/status by their label and resets the kernel's peak resident
 * figure through /proc/self/clear_refs; every reader answers -1 when the file cannot be opened or
 * the label is absent.
 */
#include "CProcessMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

qint64 CProcessMemory::residentKb()
{
    return statusValue("VmRSS:");
}

qint64 CProcessMemory::peakKb()
{
    return statusValue("VmHWM:");
}

void CProcessMemory::resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

int CProcessMemory::threads()
{
    return int(statusValue("Threads:"));
}

qint64 CProcessMemory::statusValue(const char* key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix(key);
    for (const QByteArray& line : file.readAll().split('\n')) {
        // A line such as "VmRSS:   2048 kB" gives 2048: the text after the label, trimmed, up to
        // its first space.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
