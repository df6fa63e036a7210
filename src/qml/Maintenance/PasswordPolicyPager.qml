import QtQuick 2.15
import "../Common"

// Pages through the password policies of a page's devices, one per model and rule, naming the
// model and how many devices follow it; the hint under the password box shows the current one.
Item {
    id: root

    property var policies: []
    property int currentIndex: 0
    readonly property int count: policies ? policies.length : 0
    readonly property var current: count > 0 ? policies[Math.min(currentIndex, count - 1)] : null
    readonly property var rule: current ? current.rule : ({})

    height: 24

    onCountChanged: currentIndex = 0

    function previous() {
        if (count > 0)
            currentIndex = (currentIndex + count - 1) % count;
    }
    function next() {
        if (count > 0)
            currentIndex = (currentIndex + 1) % count;
    }

    Text {
        objectName: "passwordPolicyName"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 60
        elide: Text.ElideRight
        text: root.current ? qsTr("Password policy of %1 (%2 device(s))")
                                 .arg(root.current.model).arg(root.current.devices)
                           : ""
        font.family: _GProperty_.fontSet.f010.family
        font.pixelSize: _GProperty_.fontSet.f010.size
        color: _GProperty_.fontSet.f010.color
    }
    Text {
        objectName: "previousPolicyButton"
        anchors.right: nextButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: root.count > 1
        text: "<"
        font.pixelSize: 16
        color: _GProperty_.fontSet.f010.color
        MouseArea { anchors.fill: parent; onClicked: root.previous() }
    }
    Text {
        id: nextButton
        objectName: "nextPolicyButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.count > 1
        text: ">"
        font.pixelSize: 16
        color: _GProperty_.fontSet.f010.color
        MouseArea { anchors.fill: parent; onClicked: root.next() }
    }
}
