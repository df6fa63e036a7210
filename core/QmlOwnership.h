#pragma once

class QObject;

// QML treats a parentless object that reaches it through an explicit call (the result of an
// invokable, or a model's data() that a script calls itself) as its own, and its collector
// deletes the object once no script refers to it, while C++ still holds and later deletes it.
// Every object C++ keeps without a QObject parent (in a unique_ptr, a container) and hands to
// QML through a role, an invokable or a property is marked with this where it is made.
void keepCppOwned(QObject* object);
