#pragma once

#include <QString>

// What the program was asked on its command line, judged before any display is opened: "--help"
// and "--version" must answer on a machine without one, and a mistyped option must say so rather
// than be taken for a scene file that cannot be loaded.
//
// Only the program's first own argument is judged. Qt's options ("-platform offscreen",
// "-geometry 800x600", "-style=fusion", ...) are stepped over as QApplication would remove them,
// and are left in place for it; the scene argument itself is still read after QApplication.
class CCommandLine
{
public:
    enum class Action
    {
        Run,
        Help,
        Version,
        UnknownOption
    };

    CCommandLine(int argc, const char* const* argv);

    Action action() const { return m_action; }

    // Prints the answer the action calls for (usage or version on stdout, one line on stderr for
    // an unknown option) and returns the exit code; Run prints nothing and returns -1.
    int answer(const char* version) const;

    static QString usage();

private:
    Action m_action = Action::Run;
    QString m_option;
};
