import QtQuick 2.15
import QtTest 1.15
import "qrc:/src/qml/Common"

// The settings page says when the template sets the devices' root password, since the exported
// file then holds it; the export dialog's title says the same.
Item {
    id: top
    width: 1280
    height: 800

    GlobalProperty { id: _GProperty_ }
    FakeBatchSetupCtrl { id: fake }
    readonly property var batchSetupPageCtrl: fake.api
    QtObject {
        id: passwordPolicyCheck
        function isValid(text, rule) { return true; }
        function hintLines(text, rule) { return []; }
        function strength(text, rule) { return 0; }
        function strengthColors(s) { return ["#999999", "#999999", "#999999"]; }
    }

    function find(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        var kids = item.children;
        for (var i = 0; kids && i < kids.length; ++i) {
            var r = find(kids[i], name);
            if (r)
                return r;
        }
        return null;
    }

    TestCase {
        name: "SettingPageNote"
        when: windowShown

        property var page: null

        function cleanup() {
            if (page)
                page.destroy();
            page = null;
            fake.clear();
            wait(0);
        }

        function test_root_password_note_data() {
            return [
                { tag: "no password", fromTemplate: "", typed: [], shown: false },
                // The box stays empty: the note is all that tells the file will hold it.
                { tag: "password from the template", fromTemplate: "Zq7-secret-PW", typed: [], shown: true },
                { tag: "password typed", fromTemplate: "", typed: ["Zq7-secret-PW"], shown: true },
                { tag: "template password replaced, then cleared", fromTemplate: "Zq7-secret-PW",
                  typed: ["Zq7-other-PW", ""], shown: false }
            ];
        }
        function test_root_password_note(row) {
            fake.define(0, "uid_root_password", [], row.fromTemplate);
            var c = Qt.createComponent("qrc:/src/qml/BatchSetup/SettingPage.qml");
            compare(c.status, Component.Ready, c.errorString());
            page = c.createObject(top, { "width": top.width, "height": top.height, "visible": true });
            verify(page !== null);
            page.enterPage();
            var box = find(page.pageByName("UserAccount"), "questionRootPassword");
            for (var i = 0; i < row.typed.length; ++i)
                box.text = row.typed[i];
            var note = find(page, "SettingPageRootPasswordNote");
            verify(note !== null);
            tryCompare(note, "visible", row.shown);
            verify(note.text.length > 0);
            verify(note.text.indexOf("Zq7") < 0, "the note never shows the password");
        }
    }
}
