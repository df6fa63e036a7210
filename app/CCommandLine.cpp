/*
 * Decides from argv, before any Qt application object exists, whether the program runs, prints
 * usage, prints its version or rejects an option. The constructor steps over Qt's own options
 * using the two name tables and qtOptionLength, then judges only the first argument left over.
 * answer then prints what that decision calls for and returns the exit code, and usage supplies
 * the help text.
 */
#include "CCommandLine.h"

#include <QFileInfo>
#include <cstdio>
#include <iterator>

namespace {

// Qt's own command-line options (QGuiApplication, QApplication, the xcb plugin) that take the
// next argument as their value, and those that stand alone. Qt accepts them with one dash or two.
const char* const kQtOptionsWithValue[] = {
    "-platform",
    "-platformpluginpath",
    "-platformtheme",
    "-plugin",
    "-qwindowgeometry",
    "-geometry",
    "-qwindowtitle",
    "-title",
    "-qwindowicon",
    "-icon",
    "-session",
    "-style",
    "-stylesheet",
    "-display",
    "-name",
    "-visual",
};
const char* const kQtFlags[] = {
    "-reverse", "-testability", "-nograb", "-dograb", "-widgetcount", "-sync", "-qmljsdebugger",
};

// A linear search over the table. QByteArray compared with a const char* compares the text, not
// the pointers.
bool listed(const char* const* begin, const char* const* end, const QByteArray& name)
{
    for (const char* const* it = begin; it != end; ++it) {
        if (name == *it)
            return true;
    }
    return false;
}

// How many arguments the Qt option at argv[i] occupies, or 0 when it is none of Qt's.
int qtOptionLength(int argc, const char* const* argv, int i)
{
    QByteArray name(argv[i]);
    // Dropping one dash turns "--style" into "-style", so both spellings match the single-dash
    // tables.
    if (name.startsWith("--"))
        name.remove(0, 1);
    const int equals = name.indexOf('=');
    // Only an '=' after at least one character splits name from value. An argument starting with
    // '=' is looked up whole.
    if (equals > 0) {
        // "-style=fusion", "-qmljsdebugger=port:1234"
        name.truncate(equals);
        // The value sits inside the same argument, so the option occupies one slot. For example,
        // "--style=fusion" is cut to "-style" and yields 1.
        return listed(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), name) ||
                       listed(std::begin(kQtFlags), std::end(kQtFlags), name)
                   ? 1
                   : 0;
    }
    if (listed(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), name))
        return i + 1 < argc ? 2 : 1;
    return listed(std::begin(kQtFlags), std::end(kQtFlags), name) ? 1 : 0;
}

} // namespace

CCommandLine::CCommandLine(int argc, const char* const* argv)
{
    // argv[0] is the program's own path and is never judged.
    int i = 1;
    // The scan stops at the first argument without a dash, or at the first dash argument Qt does
    // not know.
    while (i < argc && argv[i][0] == '-') {
        const int length = qtOptionLength(argc, argv, i);
        if (length == 0)
            break;
        i += length;
    }
    // Nothing but Qt options were given, so the action stays Run.
    if (i >= argc)
        return;
    const QByteArray argument(argv[i]);
    if (argument == "--help" || argument == "-h") {
        m_action = Action::Help;
    } else if (argument == "--version") {
        m_action = Action::Version;
    } else if (argument.startsWith('-') && !QFileInfo::exists(QString::fromLocal8Bit(argument))) {
        // A scene file may well be named "-something.qml"; only a name that is not one is an
        // option.
        m_action = Action::UnknownOption;
        m_option = QString::fromLocal8Bit(argument);
    }
}

int CCommandLine::answer(const char* version) const
{
    switch (m_action) {
    // -1 tells the caller to go on and start the program.
    case Action::Run:
        return -1;
    case Action::Help:
        std::fputs(usage().toLocal8Bit().constData(), stdout);
        return 0;
    case Action::Version:
        std::printf("ardmere %s\n", version);
        return 0;
    case Action::UnknownOption:
        std::fprintf(stderr, "ardmere: unknown option '%s' (see --help)\n",
                     m_option.toLocal8Bit().constData());
        // Exit code 2 separates a usage mistake from the 0 of help and version.
        return 2;
    }
    // Reached only for a value outside the enumerators, which is treated like Run.
    return -1;
}

QString CCommandLine::usage()
{
    return QStringLiteral(
        "Usage: ardmere [QML]\n"
        "       ardmere --help | --version\n"
        "\n"
        "  QML        a QML file path or URL (file:, qrc:) that replaces the main window\n"
        "  -h, --help print this help and exit\n"
        "  --version  print the version and exit\n"
        "Qt's own options (-platform, -geometry, -style, ...) are accepted as well.\n"
        "--real-devices belongs to the ./run script, not to this program.\n"
        "\n"
        "Settings: settings.ini beside the program; an installed program writes\n"
        "$XDG_CONFIG_HOME/Ardmere/settings.ini (~/.config/Ardmere/settings.ini) and falls back\n"
        "to settings.ini beside the program.\n"
        "\n"
        "Environment:\n"
        "  PYXERA_LOOPBACK_ONLY=1  discovery stays on the loopback network\n"
        "  XDG_RUNTIME_DIR         folder of the single-instance lock\n");
}
