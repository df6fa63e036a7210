/*
 * Sets the environment and the open-file limit before the Qt base is built, by passing argc
 * through a static helper.
 */
#include "CBenchApplication.h"

#include <sys/resource.h>

CBenchApplication::CBenchApplication(int& argc, char** argv)
    : QGuiApplication(prepareProcess(argc), argv)
{}

int& CBenchApplication::prepareProcess(int& argc)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("PYXERA_LOOPBACK_ONLY", "1");
    rlimit limit{};
    // Raises the soft limit to the hard limit only when it is lower; a failing setrlimit is
    // ignored.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    return argc;
}
