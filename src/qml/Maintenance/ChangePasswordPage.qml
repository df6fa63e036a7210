import QtQuick 2.15
import "../Common"
import "../MainPage"
import "../OstraQuick"

// Changes the root password of the selected devices and proves every change. The policies of
// the devices are read on entering; the new password must meet every one of them (the hint under
// the box shows them one model at a time) and be confirmed. After a run the outcome can be saved
// as a record without passwords.
OperationPage {
    id: page

    objectName: "changePasswordPage"
    pageName: "Password"

    pageCtrl: changePasswordPageCtrl
    devicesModel: changePasswordDevicesModel
    devicesModelCtrl: changePasswordDevicesModelCtrl
    failedModel: changePasswordFailedModel

    property var policyCheck: passwordPolicyCheck
    readonly property var policies: pageCtrl ? pageCtrl.policies : []
    readonly property bool passwordOk: {
        if (!policyCheck || newPasswordInput.text === "" || policies.length === 0)
            return false;
        for (var i = 0; i < policies.length; ++i) {
            if (!policyCheck.isValid(newPasswordInput.text, policies[i].rule))
                return false;
        }
        return true;
    }
    readonly property bool confirmOk: confirmPasswordInput.text === newPasswordInput.text
    readonly property bool canStart: passwordOk && confirmOk && userInput.text !== ""
    readonly property alias dialogLoader: dialogLoader

    hasSuccessState: true
    startText: qsTr("Change now")
    runningText: qsTr("Changing passwords")
    failureText: qsTr("Failed to change some passwords")
    successText: qsTr("Passwords changed successfully")
    leavingText: qsTr("Changing passwords.\nAre you sure you want to leave?")
    abortText: qsTr("Some passwords were not changed.\nAre you sure you want to abort?")
    detailButtonName: "changePasswordDetailBtn"
    leaveWindowName: "leaveChangePasswordWindow"
    messageWindowName: "changePasswordMessageWindow"

    function enterPage() {
        pageState = "";
        newPasswordInput.text = "";
        confirmPasswordInput.text = "";
        userInput.text = "root"; // not translated: the device account's name
        if (pageCtrl)
            pageCtrl.enterPage();
    }

    function leavePage() {
        hint.showing = false;
        newPasswordInput.text = "";
        confirmPasswordInput.text = "";
        panel.tableBox.close();
        if (pageCtrl)
            pageCtrl.leavePage();
    }

    // Writes the record of the last run to a local file path; false when it cannot.
    function exportTo(path) {
        return pageCtrl ? pageCtrl.exportResults(path) : false;
    }

    function commit() {
        if (!canStart || !pageCtrl || pageStatus === 1 || pageStatus === 3)
            return;
        pageCtrl.changePassword(userInput.text, newPasswordInput.text);
    }

    onStartRequested: commit()

    Column {
        width: 350
        spacing: 6

        Text {
            text: qsTr("User name")
            font.family: _GProperty_.fontSet.f010.family
            font.pixelSize: _GProperty_.fontSet.f010.size
            color: _GProperty_.fontSet.f010.color
        }
        ZyrInputBox {
            id: userInput
            objectName: "changePasswordUserInput"
            width: parent.width
            text: "root" // not translated: the device account's name
            maximumLength: 64
        }
        PasswordPolicyPager {
            id: pager
            objectName: "passwordPolicyPager"
            width: parent.width
            policies: page.policies
        }
        Text {
            text: qsTr("New password")
            font.family: _GProperty_.fontSet.f010.family
            font.pixelSize: _GProperty_.fontSet.f010.size
            color: _GProperty_.fontSet.f010.color
        }
        ZyrInputBox {
            id: newPasswordInput
            objectName: "changePasswordNewInput"
            width: parent.width
            passwordMask: true
            maximumLength: 64
            extraAccept: function(t) { return page.policyCheck !== null
                                              && page.policyCheck.isValid(t, pager.rule); }
            showInvalid: text !== "" && !page.passwordOk
            onEnterPressed: page.commit()
        }
        Text {
            text: qsTr("Confirm password")
            font.family: _GProperty_.fontSet.f010.family
            font.pixelSize: _GProperty_.fontSet.f010.size
            color: _GProperty_.fontSet.f010.color
        }
        ZyrInputBox {
            id: confirmPasswordInput
            objectName: "changePasswordConfirmInput"
            width: parent.width
            passwordMask: true
            maximumLength: 64
            extraAccept: function(t) { return t === newPasswordInput.text; }
            showInvalid: text !== "" && !page.confirmOk
            onEnterPressed: page.commit()
        }
        Text {
            objectName: "changePasswordMismatchText"
            visible: confirmPasswordInput.text !== "" && !page.confirmOk
            text: qsTr("Password does not match")
            font.family: _GProperty_.defaultFamily
            font.pixelSize: 12
            color: _GProperty_.errorColor
        }
    }

    belowContent: CorvaneButton {
        objectName: "changePasswordExportButton"
        width: 350
        visible: page.pageStatus === 4
        btnText: qsTr("Export results")
        actived: true
        hostWindow: page.hostWindow
        onApply: {
            dialogLoader.active = true;
            var dialog = dialogLoader.item;
            if (!dialog)
                return;
            if (systemCtrl)
                dialog.folder = systemCtrl.desktopFileUrl();
            dialog.open();
        }
    }

    // The operation button starts only with a password every policy accepts.
    Binding {
        target: page.panel.button
        property: "enabled"
        value: page.canStart || page.pageStatus === 3 || page.pageStatus === 4
    }

    PasswordHintWindow {
        id: hint
        hostWindow: page.hostWindow
        anchorItem: newPasswordInput
        policyCheck: page.policyCheck
        rule: pager.rule
        password: newPasswordInput.text
        showing: page.visible && newPasswordInput.activeFocus
    }

    Loader {
        id: dialogLoader
        active: false
        source: "ChangePasswordFileDialog.qml"
    }
    Connections {
        target: dialogLoader.item
        ignoreUnknownSignals: true
        function onAccepted() {
            if (page.pageCtrl && !page.pageCtrl.exportResultsToUrl(dialogLoader.item.fileUrl))
                page.showMessage(qsTr("Failed to write file to disk"));
        }
    }
}
