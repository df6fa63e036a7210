// A scene with one of each fault the end-to-end tests must notice in the program's output: the
// program loads it, and the harness has to find a warning for every marked line and no other.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: root
    objectName: "faultyWindow"
    visible: true
    width: 200
    height: 100

    property var nothing
    signal ping()

    Item {
        id: first
        width: second.width
    }
    Item {                                  // binding loop, told at the item asked again
        id: second
        width: first.width + 1
    }
    Text {
        text: root.nothing.name             // TypeError
    }
    Text {
        text: notDeclaredAnywhere           // ReferenceError
    }
    Rectangle {
        property int size: root.nothing     // Unable to assign
    }
    Connections {                           // deprecated handler syntax
        target: root
        onPing: root.color = "red"
    }
}
