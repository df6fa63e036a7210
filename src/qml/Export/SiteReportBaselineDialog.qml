import QtQuick 2.15
import QtQuick.Dialogs 1.3

// The file dialog of the site report's firmware baseline, loaded only when the user chooses one.
FileDialog {
    objectName: "siteReportBaselineDialog"
    title: qsTr("Select a firmware baseline")
    nameFilters: [qsTr("CSV files") + " (*.csv)"]
    selectMultiple: false
    selectExisting: true
    selectFolder: false
}
