#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

// Lets a Qt Quick Test run in another language: installs one of the built translation files (by
// language name, from the build's language folder) for the items the test creates afterwards.
// "English" or an empty name takes the translation off again.
class CTestTranslation : public QObject
{
    Q_OBJECT
public:
    explicit CTestTranslation(QObject* parent = nullptr);
    ~CTestTranslation() override;

    Q_INVOKABLE bool load(const QString& name);

private:
    QTranslator m_translator;
};
