"""The scanner that finds user-visible QML texts not marked for translation, over small sources:
what it must report and what it must leave alone (keys, object names, comparisons, markup)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tools", "i18n"))

import qmltexts  # noqa: E402

# (case, QML or script source, the (property, literal) pairs that must be reported)
CASES = [
    ("marked text", 'Text { text: qsTr("Refresh") }', []),
    ("plain text", 'Text { text: "Refresh" }', [("text", "Refresh")]),
    ("plain title on its own line", 'Window {\n    title: "Set up"\n}', [("title", "Set up")]),
    ("placeholder", 'TextInput { placeholderText: "User name" }',
     [("placeholderText", "User name")]),
    ("the kit's tool tip and button text",
     'ZyrButton {\n    tipText: "Close"\n    btnText: qsTr("Apply")\n}', [("tipText", "Close")]),
    ("caption declared with a default", 'Item { property string captionText: "Port" }',
     [("captionText", "Port")]),
    ("grouped property", 'Item { inputBox.placeholderText: "Password" }',
     [("placeholderText", "Password")]),
    ("qsTranslate and QT_TR_NOOP",
     'Text { text: qsTranslate("Page", "Done") }\nvar e = { text: QT_TR_NOOP("Failed") };', []),
    ("one branch of a condition left plain",
     'Text { text: busy ? qsTr("Searching") : "Stopped" }', [("text", "Stopped")]),
    ("condition that only compares", 'Text { text: mode === "selected" ? qsTr("selected") : "" }',
     []),
    ("concatenation around a marked text", 'Text { text: qsTr("Searching") + "..." }', []),
    ("markup around a marked text", 'Text { text: "<h3>" + qsTr("Licence") + "</h3>" }', []),
    ("link markup with a plain word", 'Text { text: "<a href=\\"x\\">Licence</a>" }',
     [("text", "<a href=\"x\">Licence</a>")]),
    ("no letters", 'Text { text: "\\u2713" }\nText { text: "00" }\nText { text: ":" }', []),
    ("argument of another function is a key", 'Text { text: ctrl.label("statusRole") }', []),
    ("grouping brackets are no call", 'Text { text: (ok ? "Done" : qsTr("Failed")) + "!" }',
     [("text", "Done")]),
    ("arguments of the marking call", 'Text { text: qsTr("%1 devices").arg(count) }', []),
    ("continued on the next line",
     'Text {\n    text: busy ? qsTr("Busy")\n               : "Idle"\n}', [("text", "Idle")]),
    ("continued after an operator", 'Text {\n    text: "Found " +\n        count\n}',
     [("text", "Found ")]),
    ("object names and ids are not texts",
     'Text {\n    id: label\n    objectName: "statusText"\n    text: qsTr("Ready")\n}', []),
    ("names, states and sources are not texts",
     'Item { name: "MainPage"; state: "Failed"; source: "Frame_Logo.png" }', []),
    ("values held in text-named properties",
     'Item { currentText: "H.264"; displayText: "x" }', []),
    ("several properties on one line",
     'Text { anchors.centerIn: parent; text: "Apply"; color: "#ffffff" }', [("text", "Apply")]),
    ("list model labels", 'ListElement { text: "Audio"; name: "Audio" }', [("text", "Audio")]),
    ("object literal in a script", 'var types = [{ name: "dhcp", text: "DHCP" }];',
     [("text", "DHCP")]),
    ("set from script code", 'function f() { notice.text = "Failed to import"; }',
     [("text", "Failed to import")]),
    ("script comparison is no assignment", 'if (notice.text == "Failed") f();', []),
    ("text in a comment", '// text: "Refresh" is shown\nText { text: qsTr("Refresh") }', []),
    ("block comment", '/* title: "Old" */ Window { title: qsTr("New") }', []),
    ("product name left as written",
     'Window {\n    title: "Ardmere" // not translated: the product\'s name\n}', []),
    ("the exemption covers its own line only",
     'Window {\n    title: "Ardmere" // not translated: the name\n    text: "Close"\n}',
     [("text", "Close")]),
    ("a nested object is no text", 'Item { caption: Text { text: qsTr("Port") } }', []),
]


class ScannerTest(unittest.TestCase):
    def test_cases(self):
        for name, source, expected in CASES:
            with self.subTest(name):
                found = [(prop, literal) for _, prop, literal in qmltexts.scan_text(source)]
                self.assertEqual(found, expected)

    def test_reports_the_line(self):
        found = qmltexts.scan_text('Item {\n    id: root\n\n    title: "Set up"\n}')
        self.assertEqual([line for line, _, _ in found], [4])


if __name__ == "__main__":
    unittest.main()
