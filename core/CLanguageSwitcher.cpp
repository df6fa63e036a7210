#include "CLanguageSwitcher.h"

#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>

namespace {

// Qt lays the whole application out right to left when the installed translation turns this
// text into "RTL" (Arabic does; every other language turns it into "LTR"), and looks again at
// every change of translation. It is listed here, in Qt's own words, so that the translation
// files carry it.
[[maybe_unused]] const struct
{
    const char* source;
    const char* comment;
} kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

} // namespace

CLanguageSwitcher::CLanguageSwitcher(QObject* parent) : QObject(parent) {}

CLanguageSwitcher::~CLanguageSwitcher()
{
    QCoreApplication::removeTranslator(&m_translator);
}

QString CLanguageSwitcher::currentLanguage()
{
    return readSettingsValue(QStringLiteral("language"), QStringLiteral("English")).toString();
}

QString CLanguageSwitcher::translationDirectory()
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("language");
}

bool CLanguageSwitcher::load(const QString& name)
{
    QCoreApplication::removeTranslator(&m_translator);
    if (!m_translator.load(name, translationDirectory()))
        return false;
    QCoreApplication::installTranslator(&m_translator);
    return true;
}

bool CLanguageSwitcher::setTranslation(const QString& name, QQmlEngine* engine)
{
    if (name == currentLanguage())
        return false;
    if (!load(name))
        return false;
    writeSettingsValue(QStringLiteral("language"), name);
    emit currentLanguageChanged();
    if (engine)
        engine->retranslate();
    return true;
}
