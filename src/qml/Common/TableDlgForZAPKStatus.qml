import QtQuick 2.15
import CCorvaneTableStatus 1.0

// The status cell of the application pages: success icon for ZAPKPage_Success, busy for
// ZAPKPage_Loading, and a warning icon with a text for the failures (ZAPKPage_UnknownFail shows
// failureText, the error of the window that shows the table; UnknownFail shows "Failed").
TableDlg {
    id: root

    property string failureText: table && table.failureText !== undefined ? table.failureText : ""
    property bool uninstall: false
    readonly property string statusKey: table && table.statusKey !== undefined ? table.statusKey : ""
    readonly property int code: StatusTable.codeUnderKey(value, statusKey)

    function iconFor(c) {
        switch (c) {
        case CCorvaneTableStatus.ZAPKPage_Loading: return "LOADING";
        case CCorvaneTableStatus.ZAPKPage_Success: return uninstall ? "" : "SUCCESS";
        case CCorvaneTableStatus.UnknownFail:
        case CCorvaneTableStatus.ZAPKPage_UnknownFail:
        case CCorvaneTableStatus.ZAPKPage_AuthFail:
        case CCorvaneTableStatus.ZAPKPage_Timeout:
        case CCorvaneTableStatus.ZAPKPage_UnsupportedVersion: return "WARNING";
        default: return "";
        }
    }
    function textFor(c) {
        switch (c) {
        case CCorvaneTableStatus.UnknownFail: return qsTr("Failed");
        case CCorvaneTableStatus.ZAPKPage_UnknownFail: return uninstall ? qsTr("Failed to uninstall") : failureText;
        case CCorvaneTableStatus.ZAPKPage_AuthFail: return qsTr("Failed to verify user name/password");
        case CCorvaneTableStatus.ZAPKPage_Timeout: return qsTr("Session expired. Try again later");
        case CCorvaneTableStatus.ZAPKPage_UnsupportedVersion: return qsTr("Unsupported Version");
        default: return "";
        }
    }

    readonly property string iconKey: iconFor(code)
    label.text: textFor(code)
    label.anchors.leftMargin: iconKey !== "" ? 34 : 8
    label.color: "#f7c46c"

    StatusIcon {
        objectName: "statusIcon"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 8
        width: 18
        height: 18
        icon: root.iconKey
        strTooltip: root.label.text
    }
}
