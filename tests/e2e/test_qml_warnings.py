"""The harness's check for QML warnings: which lines of the program's output it takes for a
fault in the QML, and that it finds each fault a scene loaded by the real program has."""

import os
import re
import unittest

from ardmere_remote import ArdmereInstance, qml_warnings

HERE = os.path.dirname(os.path.abspath(__file__))
SCENE = os.path.join(HERE, "scenes", "FaultyScene.qml")


class QmlWarningLinesTest(unittest.TestCase):
    def test_lines_about_qml_faults_are_found_and_others_are_not(self):
        rows = [
            # (line as the program prints it, a QML warning)
            ('qrc:/src/qml/Common/CorvaneButton.qml:61:9: QML QQuickText: Binding loop detected'
             ' for property "width"', True),
            ("qrc:/src/qml/MainPage/MainPage.qml:212: TypeError: Cannot read property 'ip' of"
             " undefined", True),
            ("qrc:/src/qml/BatchSetup/DevicePackEntry.js:14: ReferenceError: camera is not"
             " defined", True),
            ("qrc:/src/qml/Info/Info.qml:40:5: Unable to assign [undefined] to QString", True),
            ("file:///tmp/scene.qml:7:5: QML Connections: Implicitly defined onFoo properties in"
             " Connections are deprecated. Use this syntax instead: function onFoo(<arguments>)"
             " { ... }", True),
            ('<Unknown File>: QML QQuickText: Binding loop detected for property "width"', True),
            ("QQmlComponent: Component is not ready", True),
            ("QQmlExpression: Expression qrc:/src/qml/RootWindow.qml:30:9 depends on"
             " non-NOTIFYable properties:", True),
            ("qml: Qt.createComponent Error: qrc:/src/qml/BatchSetup/Settings/Audio.qml:12 Foo"
             " is not a type", True),
            # What the program prints on a quiet run.
            ("Failed to open manifest file in /tmp/x/Ardmere_devicepack_tmp/manifest", False),
            ("device pack version: ", False),
            ("Cannot register DevicePack.rcc", False),
            ("qml: Unsupported codec in video settings: H265", False),
            ("Loaded qrc:/src/qml/main.qml", False),
        ]
        for line, warning in rows:
            with self.subTest(line=line):
                self.assertEqual(qml_warnings("before\n%s\nafter\n" % line),
                                 [line] if warning else [])


class FaultySceneTest(unittest.TestCase):
    def test_every_fault_of_a_loaded_scene_fails_the_check(self):
        app = ArdmereInstance(scene=SCENE, root_name="faultyWindow")
        app.start()
        app.stop()
        self.assertEqual(app.process.returncode, 0, app.output())
        with self.assertRaises(AssertionError) as failure:
            app.assert_quiet()
        # The lines the scene marks, each told once, and nothing else of the output.
        reported = [re.search(r"FaultyScene\.qml:(\d+)", line)
                    for line in str(failure.exception).splitlines()[1:]]
        self.assertTrue(all(reported), str(failure.exception))
        self.assertEqual(sorted(int(match.group(1)) for match in reported),
                         [20, 25, 28, 31, 33])


if __name__ == "__main__":
    unittest.main()
