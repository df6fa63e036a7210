import QtQuick 2.15
import QtQuick.Dialogs 1.3

// Where a template is exported to; a file of its own so that the page loads it only on demand.
FileDialog {
    objectName: "SettingPageFileDialogExport"
    // Set by the page when the template holds a root password.
    property string note: ""
    title: note !== "" ? qsTr("Export") + " — " + note : qsTr("Export")
    nameFilters: [qsTr("CSV files") + " (*.csv)"]
    selectExisting: false
    selectMultiple: false
}
