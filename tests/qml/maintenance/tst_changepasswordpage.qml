import QtQuick 2.15
import QtTest 1.15
import "qrc:/src/qml/Common"
import "qrc:/src/qml/Maintenance"

// The password page against a stand-in controller whose devices follow two policies: the new
// password must meet both and be confirmed before the page starts the change, and the user name
// goes with it.
Item {
    id: top
    width: 1032
    height: 668

    GlobalProperty { id: _GProperty_ }
    // A check that reads only the minimum length of a rule.
    QtObject {
        id: passwordPolicyCheck
        function isValid(text, rule) { return text.length >= rule.minPasswordLength; }
        function hintLines(text, rule) { return []; }
        function strength(text, rule) { return 0; }
        function strengthColors(s) { return ["#999999", "#999999", "#999999"]; }
    }
    FakePageCtrl {
        id: ctrl
        statusKey: "changePassword"
        property var policies: [
            { model: "QD8182", rule: { minPasswordLength: 8 }, devices: 2 },
            { model: "QB9365", rule: { minPasswordLength: 12 }, devices: 1 }
        ]
        function changePassword(user, password) { record("changePassword", [user, password]); }
    }
    FakeSwitcher { id: switcher }
    ListModel { id: devices; property int count: 0 }

    ChangePasswordPage {
        id: page
        width: top.width; height: top.height
        pageCtrl: ctrl; devicesModel: devices; devicesModelCtrl: null; failedModel: devices
        ownerSwitcher: switcher
    }

    TestCase {
        name: "ChangePasswordPage"
        when: windowShown

        function test_startNeedsEveryPolicyAndTheConfirmation_data() {
            return [
                { tag: "meets only the shorter policy", user: "root", password: "abcdefgh1",
                  confirm: "abcdefgh1", started: false },
                { tag: "not confirmed", user: "root", password: "abcdefghijk12",
                  confirm: "abcdefghijk13", started: false },
                { tag: "no user name", user: "", password: "abcdefghijk12",
                  confirm: "abcdefghijk12", started: false },
                { tag: "meets both, confirmed", user: "root", password: "abcdefghijk12",
                  confirm: "abcdefghijk12", started: true }
            ];
        }
        function test_startNeedsEveryPolicyAndTheConfirmation(data) {
            page.enterPage();
            ctrl.clear();
            compare(findChild(page, "changePasswordUserInput").text, "root");
            findChild(page, "changePasswordUserInput").text = data.user;
            findChild(page, "changePasswordNewInput").text = data.password;
            findChild(page, "changePasswordConfirmInput").text = data.confirm;
            compare(page.canStart, data.started);
            page.commit();
            compare(ctrl.callsOf("changePassword"),
                    data.started ? [[data.user, data.password]] : []);
        }

        function test_thePagerNamesEachPolicy() {
            var pager = findChild(page, "passwordPolicyPager");
            compare(pager.count, 2);
            compare(findChild(page, "passwordPolicyName").text, "Password policy of QD8182 (2 device(s))");
            pager.next();
            compare(pager.rule.minPasswordLength, 12);
            compare(findChild(page, "passwordPolicyName").text, "Password policy of QB9365 (1 device(s))");
        }
    }
}
