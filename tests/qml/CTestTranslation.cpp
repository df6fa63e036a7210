/*
 * Installs or removes one Qt translator for QML tests; the translator is a member, so it is taken
 * off the application before the object is destroyed.
 */
#include "CTestTranslation.h"

#include <QCoreApplication>

CTestTranslation::CTestTranslation(QObject* parent) : QObject(parent) {}

CTestTranslation::~CTestTranslation()
{
    QCoreApplication::removeTranslator(&m_translator);
}

bool CTestTranslation::load(const QString& name)
{
    // Taking the translator off first means a second load replaces the first one instead of
    // stacking on it. "English" or an empty name stops here and reports success.
    QCoreApplication::removeTranslator(&m_translator);
    bool loaded = true;
    if (!name.isEmpty() && name != QLatin1String("English")) {
        // A failed load leaves the translator uninstalled and returns false, so the caller ends up
        // with no translation rather than the previous one.
        loaded = m_translator.load(name, QStringLiteral(ARDMERE_TRANSLATION_DIR));
        if (loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    return loaded;
}
