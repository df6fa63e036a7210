import QtQuick 2.15
import QtQuick.Dialogs 1.3

// The folder dialog of the site report, loaded only when the user writes a report.
FileDialog {
    objectName: "siteReportFolderDialog"
    title: qsTr("Select an output directory")
    selectMultiple: false
    selectExisting: true
    selectFolder: true
}
