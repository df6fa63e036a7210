#pragma once

#include <QVariantMap>

// Settings the benchmark runs with (shorter verification waits, longer time-outs), written to
// the program's settings file for the benchmark's lifetime and removed with it, whichever way
// the benchmark ends.
class CBenchSettings
{
public:
    explicit CBenchSettings(const QVariantMap& values);
    ~CBenchSettings();
    CBenchSettings(const CBenchSettings&) = delete;
    CBenchSettings& operator=(const CBenchSettings&) = delete;
};
