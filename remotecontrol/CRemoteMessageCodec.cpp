/*
 * Turns the raw bytes a remote-control client sends into commands and turns results back into
 * reply bytes. splitBatch cuts one read into separate JSON texts, messageText reads them as UTF-8,
 * and decode picks out the command name, its parameters and an optional delay. After a command has
 * run, toPlainVariant strips script values out of its result so that encodeReply can write it as a
 * JSON object. The command vocabulary is one sorted list that decode consults through
 * isCommandName.
 */
#include "CRemoteMessageCodec.h"

#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Only these six ASCII bytes count as white space, and they are dropped only outside strings.
bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

const QStringList& CRemoteMessageCodec::commandNames()
{
    // Built once, on the first call. The list is sorted after it is built, so a new name can go
    // anywhere in it and the binary search still holds.
    static const QStringList names = [] {
        QStringList list{QStringLiteral("invoke"),
                         QStringLiteral("invokeret"),
                         QStringLiteral("setpro"),
                         QStringLiteral("getpro"),
                         QStringLiteral("click"),
                         QStringLiteral("dbclick"),
                         QStringLiteral("hover"),
                         QStringLiteral("drag"),
                         QStringLiteral("drop"),
                         QStringLiteral("press"),
                         QStringLiteral("keyclick"),
                         QStringLiteral("waitsignal"),
                         QStringLiteral("getmdlitemval"),
                         QStringLiteral("getgrpmdlitemval"),
                         QStringLiteral("getfltmdlitemval"),
                         QStringLiteral("getwinname"),
                         QStringLiteral("gc"),
                         QStringLiteral("getitemtree"),
                         QStringLiteral("emitpluginsignal"),
                         QStringLiteral("movejoystick"),
                         QStringLiteral("joystickbuttonevent"),
                         QStringLiteral("addjoystick")};
        list.sort();
        return list;
    }();
    return names;
}

bool CRemoteMessageCodec::isCommandName(const QString& name)
{
    const QStringList& names = commandNames();
    // The match is exact and case-sensitive under QString ordering, so "Click" is not a command
    // and is read as a delay member instead.
    return std::binary_search(names.cbegin(), names.cend(), name);
}

// Clients may send several messages in one read with no separator between them. A new message
// starts wherever a '{' follows a '}' outside strings, counting only what is left once white space
// is dropped. For example, {"a":1} {"b":2} becomes {"a":1} and {"b":2}. An empty or
// all-white-space batch gives a single empty message.
QList<QByteArray> CRemoteMessageCodec::splitBatch(const QByteArray& batch)
{
    QList<QByteArray> messages;
    QByteArray buffer;
    bool inString = false;
    // A backslash inside a string escapes the next byte, so an escaped quote neither ends the
    // string nor exposes the rest of it to white-space removal.
    bool escaped = false;
    for (const char c : batch) {
        // Inside a string every byte is kept as it is, white space included.
        if (inString) {
            buffer.append(c);
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            buffer.append(c);
            continue;
        }
        if (c == '{' && buffer.endsWith('}')) {
            messages.append(buffer);
            buffer.clear();
        }
        if (!isJsonSpace(c))
            buffer.append(c);
    }
    // The last buffer is always appended, even when it is empty, so the list is never empty.
    messages.append(buffer);
    return messages;
}

QString CRemoteMessageCodec::messageText(const QByteArray& bytes)
{
    // Clients send UTF-8; reading the bytes as Latin-1 would garble every non-ASCII string.
    return QString::fromUtf8(bytes);
}

bool CRemoteMessageCodec::decode(const QString& text, MessageInfo* info)
{
    *info = MessageInfo();
    if (text.isEmpty())
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isNull() || document.isEmpty() || !document.isObject())
        return false;
    // QVariantMap iterates in key order, so the command and the delay whose names sort last win.
    const QVariantMap members = document.object().toVariantMap();
    // A command member sets command and params; a value that is not an object gives an empty map.
    // Every other member is read as a delay, and only positive whole numbers count. For example,
    // {"click":{...},"wait":300} gives click with delay 300. A message with no command still
    // returns true, and the caller then replies false.
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        if (isCommandName(it.key())) {
            info->command = it.key();
            info->params = it.value().toMap();
        } else {
            const int delay = it.value().toInt();
            if (delay > 0)
                info->delay = delay;
        }
    }
    return true;
}

// Recursive: a QJSValue is converted to a variant and walked again, and maps and lists are rebuilt
// element by element, so nested script values at any depth become types that QJsonObject can
// encode. Every other value passes through unchanged.
QVariant CRemoteMessageCodec::toPlainVariant(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QJSValue>())
        return toPlainVariant(value.value<QJSValue>().toVariant());
    if (value.userType() == QMetaType::QVariantMap) {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = toPlainVariant(it.value());
        return map;
    }
    if (value.userType() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        for (QVariant& element : list)
            element = toPlainVariant(element);
        return list;
    }
    return value;
}

QByteArray CRemoteMessageCodec::encodeReply(bool result, const QVariant& value)
{
    QVariantMap reply;
    reply.insert(QStringLiteral("result"), result);
    // A command that yields no value (an invalid QVariant) sends only {"result": ...}.
    if (value.isValid())
        reply.insert(QStringLiteral("value"), value);
    return QJsonDocument(QJsonObject::fromVariantMap(reply)).toJson(QJsonDocument::Indented);
}
