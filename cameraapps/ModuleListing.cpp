/*
 * Turns a key=value getparam reply into a flat list of five texts for each module slot that has a
 * name.
 */
#include "ModuleListing.h"

#include <QHash>

QStringList parseModuleListing(const QString& ip, const QByteArray& body)
{
    QHash<QString, QString> values;
    // Lines are split on CRLF only; a body using bare LF stays one line, and only its first
    // key=value pair is read.
    const QStringList lines = QString::fromUtf8(body).split(QStringLiteral("\r\n"));
    for (const QString& line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const int next = line.indexOf(QLatin1Char('='), eq + 1);
        // The value stops at any second '=', e.g. "a='x'=y" gives 'x', and then x once quotes are
        // removed.
        QString value = line.mid(eq + 1, next < 0 ? -1 : next - eq - 1);
        value.remove(QLatin1Char('\''));
        // A repeated key keeps its last value.
        values.insert(line.left(eq), value);
    }
    QStringList result;
    // A missing, non-numeric or non-positive module number gives an empty list.
    if (values.value(QStringLiteral("zapk_module_number")).toInt() <= 0)
        return result;
    // The slots are always 0 to 9, whatever the number says.
    for (int i = 0; i < 10; ++i) {
        const QString prefix = QStringLiteral("zapk_module_i%1_").arg(i);
        QString name = values.value(prefix + QStringLiteral("extendedname"));
        if (name.isEmpty())
            name = values.value(prefix + QStringLiteral("name"));
        if (name.isEmpty())
            continue;
        result << ip << name << values.value(prefix + QStringLiteral("version"))
               << values.value(prefix + QStringLiteral("status")) << QString::number(i);
    }
    return result;
}
