#pragma once

#include <QString>
#include <QVariant>

class QQuickItem;
class QQuickWindow;

// Describes the visible items of the program's windows for layout checks from outside: where each
// item lies in its window, its QML types, and how each text is fitted. Read-only: nothing in the
// scene changes, no binding is evaluated beyond the properties' own getters.
class CRemoteItemTree
{
public:
    // Every visible top-level Qt Quick window, or only the one named windowName when it is not
    // empty. Each window: {"window", "width", "height", "items": [...]}, the items in tree order,
    // parents first. false when a named window is not found.
    static bool describe(const QString& windowName, QVariant* value);

private:
    struct Walk;
    static QVariantMap describeWindow(QQuickWindow* window);
    static void describeItem(QQuickItem* item, int parent, qreal opacity, const QRectF& clip,
                             Walk* walk);
    static QVariantMap textFit(QQuickItem* text);
    static QStringList typeNames(const QObject* object);
};
