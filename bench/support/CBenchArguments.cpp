/*
 * Splits a command line into named options and positional values; both are read back as integers,
 * with a fallback when absent or not a number.
 */
#include "CBenchArguments.h"

#include <QCoreApplication>

CBenchArguments::CBenchArguments() : CBenchArguments(QCoreApplication::arguments().mid(1)) {}

CBenchArguments::CBenchArguments(const QStringList& arguments)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A "--name" that ends the line stays positional; a repeated name keeps its last value.
        if (argument.startsWith(QLatin1String("--")) && i + 1 < arguments.size())
            m_options.insert(argument.mid(2), arguments.at(++i));
        else
            m_positional.append(argument);
    }
}

QString CBenchArguments::text(int index, const QString& fallback) const
{
    return m_positional.value(index, fallback);
}

int CBenchArguments::number(int index, int fallback) const
{
    bool ok = false;
    // value() gives an empty string past the end, which fails toInt and so returns the fallback.
    const int value = m_positional.value(index).toInt(&ok);
    return ok ? value : fallback;
}

int CBenchArguments::option(const QString& name, int fallback) const
{
    bool ok = false;
    const int value = m_options.value(name).toInt(&ok);
    return ok ? value : fallback;
}

int CBenchArguments::rounds() const
{
    // A --rounds of zero or less becomes 1.
    return qMax(1, option(QStringLiteral("rounds"), 2));
}
