import QtQuick 2.15
import CSiteReportPageCtrl 1.0
import "../Common"

// The site report: the user names the site and the operator (the controller keeps both for next
// time), picks the period and optionally a firmware baseline, and writes the report of the period's
// work and of the devices listed now into a folder as PDF, HTML and JSON.
Page {
    id: page

    objectName: "siteReportPage"
    pageName: "SiteReport"

    property var pageCtrl: siteReportPageCtrl
    property var systemController: systemCtrl
    readonly property alias folderLoader: folderLoader
    readonly property alias baselineLoader: baselineLoader
    readonly property int labelWidth: 190
    readonly property int fieldWidth: 420
    readonly property var periodTexts: [qsTr("This session"), qsTr("Today"), qsTr("From – to")]

    function enterPage() {
        if (!pageCtrl)
            return;
        pageCtrl.enterPage();
        siteInput.text = pageCtrl.site;
        operatorInput.text = pageCtrl.operatorName;
        fromInput.text = pageCtrl.fromDate;
        toInput.text = pageCtrl.toDate;
    }

    function leavePage() {
        if (pageCtrl)
            pageCtrl.leavePage();
    }

    // What the folder dialog's accepted() calls; tests call it in the dialog's place.
    function writeTo(url) {
        if (!pageCtrl)
            return false;
        return pageCtrl.start(url);
    }

    function showMessage(text) {
        messageWindow.warningText = text;
        messageWindow.open();
    }

    function errorText(reason) {
        switch (reason) {
        case CSiteReportPageCtrl.NoSite:
            return qsTr("Enter the name of the site.");
        case CSiteReportPageCtrl.BadPeriod:
            return qsTr("Enter both dates as year-month-day (2026-03-10), the first not after the last.");
        case CSiteReportPageCtrl.NoFolder:
            return qsTr("Select an output directory");
        case CSiteReportPageCtrl.Busy:
            return qsTr("A report is being written.");
        }
        return qsTr("Failed to write file to disk");
    }

    Connections {
        target: page.pageCtrl
        ignoreUnknownSignals: true
        function onWriteFailed(reason) {
            page.showMessage(page.errorText(reason));
        }
    }

    Column {
        id: layout
        objectName: "siteReportForm"
        x: Math.round((page.width - width) / 2)
        y: 40
        spacing: 18
        width: page.labelWidth + page.fieldWidth

        // Every row spans the column: mirrored, a row lays its items out from its right edge.
        Row {
            width: layout.width
            Text {
                width: page.labelWidth
                height: 32
                verticalAlignment: Text.AlignVCenter
                color: "#ffffff"
                font.pixelSize: 14
                elide: Text.ElideRight
                text: qsTr("Site")
            }
            CorvaneInputBox {
                id: siteInput
                objectName: "siteReportSiteInput"
                width: page.fieldWidth
                height: 32
                hintText: qsTr("Name of the site")
                enableWarningImg: false
                onTextChanged: if (page.pageCtrl) page.pageCtrl.site = text
            }
        }

        Row {
            width: layout.width
            Text {
                width: page.labelWidth
                height: 32
                verticalAlignment: Text.AlignVCenter
                color: "#ffffff"
                font.pixelSize: 14
                elide: Text.ElideRight
                text: qsTr("Operator")
            }
            CorvaneInputBox {
                id: operatorInput
                objectName: "siteReportOperatorInput"
                width: page.fieldWidth
                height: 32
                hintText: qsTr("Who did the work")
                enableWarningImg: false
                onTextChanged: if (page.pageCtrl) page.pageCtrl.operatorName = text
            }
        }

        Row {
            width: layout.width
            Text {
                width: page.labelWidth
                height: 32
                verticalAlignment: Text.AlignVCenter
                color: "#ffffff"
                font.pixelSize: 14
                elide: Text.ElideRight
                text: qsTr("Period")
            }
            RadioRow {
                id: periodRow
                objectName: "siteReportPeriod"
                anchors.verticalCenter: parent.verticalCenter
                optList: page.periodTexts
                currentText: page.pageCtrl ? page.periodTexts[page.pageCtrl.period] : ""
                onSelected: if (page.pageCtrl) page.pageCtrl.period = index
            }
        }

        Row {
            width: layout.width
            objectName: "siteReportDates"
            visible: page.pageCtrl ? page.pageCtrl.period === CSiteReportPageCtrl.Range : false
            Item {
                width: page.labelWidth
                height: 32
            }
            Row {
                spacing: 10
                Text {
                    height: 32
                    verticalAlignment: Text.AlignVCenter
                    color: "#ffffff"
                    font.pixelSize: 14
                    text: qsTr("From")
                }
                CorvaneInputBox {
                    id: fromInput
                    objectName: "siteReportFromInput"
                    width: 130
                    height: 32
                    hintText: "2026-03-10"
                    enableWarningImg: false
                    showInvalid: page.pageCtrl ? !page.pageCtrl.periodValid : false
                    onTextChanged: if (page.pageCtrl) page.pageCtrl.fromDate = text
                }
                Text {
                    height: 32
                    verticalAlignment: Text.AlignVCenter
                    color: "#ffffff"
                    font.pixelSize: 14
                    text: qsTr("To")
                }
                CorvaneInputBox {
                    id: toInput
                    objectName: "siteReportToInput"
                    width: 130
                    height: 32
                    hintText: "2026-03-10"
                    enableWarningImg: false
                    showInvalid: page.pageCtrl ? !page.pageCtrl.periodValid : false
                    onTextChanged: if (page.pageCtrl) page.pageCtrl.toDate = text
                }
            }
        }

        Row {
            width: layout.width
            Text {
                width: page.labelWidth
                height: 32
                verticalAlignment: Text.AlignVCenter
                color: "#ffffff"
                font.pixelSize: 14
                elide: Text.ElideRight
                text: qsTr("Firmware baseline")
            }
            Row {
                spacing: 10
                Text {
                    objectName: "siteReportBaselineName"
                    width: page.fieldWidth - baselineButton.width - clearButton.width - 20
                    height: 32
                    verticalAlignment: Text.AlignVCenter
                    color: page.pageCtrl && page.pageCtrl.baselineFile !== "" ? "#ffffff" : "#7f8c8d"
                    font.pixelSize: 14
                    elide: Text.ElideMiddle
                    text: page.pageCtrl && page.pageCtrl.baselineFile !== "" ? page.pageCtrl.baselineFile : qsTr("None")
                }
                CorvaneButton {
                    id: baselineButton
                    objectName: "siteReportBaselineButton"
                    btnText: qsTr("Choose file")
                    hostWindow: page.hostWindow
                    onApply: {
                        baselineLoader.active = true;
                        var dialog = baselineLoader.item;
                        if (!dialog)
                            return;
                        if (page.systemController)
                            dialog.folder = page.systemController.desktopFileUrl();
                        dialog.open();
                    }
                }
                CorvaneButton {
                    id: clearButton
                    objectName: "siteReportClearBaselineButton"
                    btnText: qsTr("Clear")
                    hostWindow: page.hostWindow
                    enabled: page.pageCtrl ? page.pageCtrl.baselineFile !== "" : false
                    onApply: page.pageCtrl.clearBaseline()
                }
            }
        }

        Item {
            width: 1
            height: 6
        }

        Row {
            width: layout.width
            Item {
                width: page.labelWidth
                height: 1
            }
            Column {
                spacing: 18
                width: page.fieldWidth
                Row {
                    spacing: 16
                    CorvaneButton {
                        id: writeButton
                        objectName: "siteReportWriteButton"
                        width: 220
                        height: 44
                        actived: true
                        fontBold: true
                        btnText: qsTr("Write report")
                        hostWindow: page.hostWindow
                        enabled: page.pageCtrl ? page.pageCtrl.reportStatus !== CSiteReportPageCtrl.Writing : false
                        onApply: {
                            folderLoader.active = true;
                            var dialog = folderLoader.item;
                            if (!dialog)
                                return;
                            if (page.systemController)
                                dialog.folder = page.systemController.desktopFileUrl();
                            dialog.open();
                        }
                    }
                    OpenFolderButton {
                        objectName: "siteReportOpenFolderButton"
                        visible: page.pageCtrl ? page.pageCtrl.reportStatus === CSiteReportPageCtrl.Written : false
                        onClicked: Qt.openUrlExternally(page.pageCtrl.writtenFolderUrl())
                    }
                }
                Text {
                    objectName: "siteReportStatusText"
                    width: page.fieldWidth
                    wrapMode: Text.Wrap
                    color: "#a9b3bf"
                    font.pixelSize: 13
                    text: {
                        if (!page.pageCtrl)
                            return "";
                        switch (page.pageCtrl.reportStatus) {
                        case CSiteReportPageCtrl.Writing:
                            return qsTr("Writing the report");
                        case CSiteReportPageCtrl.Written:
                            return qsTr("Report written: %1").arg(page.pageCtrl.writtenFiles.map(function(f) {
                                return f.substring(f.lastIndexOf("/") + 1);
                            }).join(", "));
                        case CSiteReportPageCtrl.Failed:
                            return qsTr("Failed to write file to disk");
                        }
                        return qsTr("A PDF, an HTML page and a JSON file, named after the site and the day.");
                    }
                }
            }
        }
    }

    Loader {
        id: folderLoader
        active: false
        source: "SiteReportFolderDialog.qml"
    }
    Connections {
        target: folderLoader.item
        ignoreUnknownSignals: true
        function onAccepted() {
            page.writeTo(folderLoader.item.fileUrl);
        }
    }

    Loader {
        id: baselineLoader
        active: false
        source: "SiteReportBaselineDialog.qml"
    }
    Connections {
        target: baselineLoader.item
        ignoreUnknownSignals: true
        function onAccepted() {
            if (!page.pageCtrl.setBaselineUrl(baselineLoader.item.fileUrl))
                page.showMessage(qsTr("The file holds no model with a firmware version."));
        }
    }

    WarningWindow {
        id: messageWindow
        objectName: "siteReportMessageWindow"
        hostWindow: page.hostWindow
        showLeftButton: false
    }
}
