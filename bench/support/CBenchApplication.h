#pragma once

#include "CBenchArguments.h"

#include <QGuiApplication>

// The application of a benchmark: offscreen, discovery on loopback only, as many open files as
// allowed (a fleet of a thousand needs as many sockets at once), and the command line read as
// CBenchArguments.
class CBenchApplication : public QGuiApplication
{
public:
    CBenchApplication(int& argc, char** argv);

    const CBenchArguments& benchArguments() const { return m_arguments; }

private:
    // Runs before the QGuiApplication is made, which reads the environment.
    static int& prepareProcess(int& argc);

    CBenchArguments m_arguments;
};
