#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A benchmark's command line: "--name value" pairs are options, everything else stays
// positional in its order, so that `bench_x 200 --rounds 3 16` reads as 200 and 16 with three
// rounds.
class CBenchArguments
{
public:
    // The application's arguments, after Qt took its own.
    CBenchArguments();
    // The arguments without the program's name.
    explicit CBenchArguments(const QStringList& arguments);

    QString text(int index, const QString& fallback) const;
    int number(int index, int fallback) const;
    int option(const QString& name, int fallback) const;
    // Rounds of each side (--rounds N, at least one; two unless told).
    int rounds() const;

private:
    QStringList m_positional;
    QHash<QString, QString> m_options;
};
