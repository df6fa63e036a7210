/*
 * Marks a QObject as owned by C++ for QML; null is ignored.
 */
#include "QmlOwnership.h"

#include <QQmlEngine>

void keepCppOwned(QObject* object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}
