#include "CRemoteItemTree.h"

#include "CRemoteObjectFinder.h"

#include <QFont>
#include <QGuiApplication>
#include <QJSValue>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

QVariantList rectList(const QRectF& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

struct CRemoteItemTree::Walk
{
    QVariantList items;
};

bool CRemoteItemTree::describe(const QString& windowName, QVariant* value)
{
    QVariantList windows;
    bool found = false;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick)
            continue;
        if (windowName.isEmpty() ? !quick->isVisible() : quick->objectName() != windowName)
            continue;
        found = true;
        windows.append(describeWindow(quick));
    }
    if (!windowName.isEmpty() && !found)
        return false;
    *value = windows;
    return true;
}

QVariantMap CRemoteItemTree::describeWindow(QQuickWindow* window)
{
    Walk walk;
    const QRectF bounds(0, 0, window->width(), window->height());
    if (window->isVisible()) {
        for (QQuickItem* child : window->contentItem()->childItems())
            describeItem(child, -1, 1.0, bounds, &walk);
    }
    return {{QStringLiteral("window"), window->objectName()},
            {QStringLiteral("visible"), window->isVisible()},
            {QStringLiteral("width"), window->width()},
            {QStringLiteral("height"), window->height()},
            {QStringLiteral("items"), walk.items}};
}

// Items that are not visible are left out with their subtrees: nothing below them shows either.
// "shown" is the part of the item inside the window and every clipping ancestor (empty when
// scrolled or clipped away); "opacity" is the product down the tree.
void CRemoteItemTree::describeItem(QQuickItem* item, int parent, qreal opacity, const QRectF& clip,
                                   Walk* walk)
{
    if (!item->isVisible())
        return;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const qreal effectiveOpacity = opacity * item->opacity();
    const QRectF shown = rect.intersected(clip);
    QVariantMap entry{{QStringLiteral("parent"), parent},
                      {QStringLiteral("objectName"), item->objectName()},
                      {QStringLiteral("types"), typeNames(item)},
                      {QStringLiteral("rect"), rectList(rect)},
                      {QStringLiteral("shown"), rectList(shown.isValid() ? shown : QRectF())},
                      {QStringLiteral("opacity"), effectiveOpacity},
                      {QStringLiteral("enabled"), item->isEnabled()}};
    if (CRemoteObjectFinder::classNameContains(item, "QQuickText") &&
        item->metaObject()->indexOfProperty("truncated") >= 0)
        entry.insert(QStringLiteral("text"), textFit(item));
    const int index = walk->items.size();
    walk->items.append(entry);
    const QRectF childClip = item->clip() ? clip.intersected(rect) : clip;
    for (QQuickItem* child : item->childItems())
        describeItem(child, index, effectiveOpacity, childClip, walk);
}

// How a Text item fits its box: the size its font asks for, the size it was fitted to
// (fontInfo, which follows fontSizeMode), its minimum, and whether it was cut.
QVariantMap CRemoteItemTree::textFit(QQuickItem* text)
{
    const QFont font = text->property("font").value<QFont>();
    const QJSValue info = text->property("fontInfo").value<QJSValue>();
    int fitted = info.property(QStringLiteral("pixelSize")).toInt();
    if (fitted <= 0)
        fitted = font.pixelSize();
    return {{QStringLiteral("text"), text->property("text")},
            {QStringLiteral("truncated"), text->property("truncated")},
            {QStringLiteral("width"), text->width()},
            {QStringLiteral("height"), text->height()},
            {QStringLiteral("implicitWidth"), text->implicitWidth()},
            {QStringLiteral("paintedWidth"), text->property("paintedWidth")},
            {QStringLiteral("paintedHeight"), text->property("paintedHeight")},
            {QStringLiteral("elide"), text->property("elide").toInt()},
            {QStringLiteral("wrapMode"), text->property("wrapMode").toInt()},
            {QStringLiteral("lineCount"), text->property("lineCount")},
            {QStringLiteral("maximumLineCount"), text->property("maximumLineCount")},
            {QStringLiteral("fontSizeMode"), text->property("fontSizeMode").toInt()},
            {QStringLiteral("minimumPixelSize"), text->property("minimumPixelSize")},
            {QStringLiteral("pixelSize"), font.pixelSize()},
            {QStringLiteral("fittedPixelSize"), fitted}};
}

// The class names from the object's own to QObject, with the numbers Qt gives the classes of QML
// components taken off ("CorvaneButton_QMLTYPE_12" is a CorvaneButton), each name once.
QStringList CRemoteItemTree::typeNames(const QObject* object)
{
    static const QRegularExpression qmlSuffix(QStringLiteral("(_QML(TYPE)?_\\d+)+$"));
    QStringList names;
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className()).remove(qmlSuffix);
        if (names.isEmpty() || names.last() != name)
            names.append(name);
    }
    return names;
}
