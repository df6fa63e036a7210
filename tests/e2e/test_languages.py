"""The languages of the real program: switching from the information window to each offered
language changes the texts of the main page to that language's translation file and back to the
sources' English, the choice is remembered in the settings and taken at the next start, Arabic
turns the window's layout right to left, the pop-up windows' too (the information window the
switch is made from turns around at once), and a translation that cannot be loaded leaves the
program in English.

The expected texts come from the translation files themselves (src/qml/res/language), so the
test follows the translations as they change. Runs under Xvfb beside a small simulated fleet.
"""

import os
import re
import sys
import unittest

from fleet_case import FleetProgramCase
from main_window import MAIN, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "i18n"))

import tscheck  # noqa: E402

# Texts of the main page, read by object name: (object, property, context, source text).
KNOWN_TEXTS = [
    ("statusCaptionText", "text", "MainPageStatusBar", "device(s) found"),
    ("authorizeButton", "btnText", "MainPage", "Authorize all"),
]
RIGHT_TO_LEFT = {"Arabic"}


def translations(name):
    """{(context, source): translation} of a language's file; English keeps the sources."""
    if name == "English":
        return {}
    _, messages = tscheck.parse_ts(os.path.join(tscheck.LANGUAGE_DIR, name + ".ts"))
    return {(m.context, m.source): m.translations[0] for m in messages if m.kind is None}


def expected_texts(name):
    table = translations(name)
    return [table.get((context, source), source) for _, _, context, source in KNOWN_TEXTS]


class LanguagesTest(FleetProgramCase):
    FIRST_IP = "127.0.210.10"
    COUNT = 2

    def setUp(self):
        self.reset_fleet()

    def start(self, language=None):
        settings = {"searchTimeMs": "1500"}
        if language is not None:
            settings["language"] = language
        self.start_program(settings)

    def shown_texts(self):
        return [self.ui.get(objname, prop) for objname, prop, _, _ in KNOWN_TEXTS]

    def popup_mirrored(self, window):
        """Whether a pop-up window lies right to left: its close button left of its title."""
        reply = self.client.command("getitemtree", dict(winobjname=window))
        self.assertTrue(reply.get("result"), reply)
        items = {item["objectName"]: item["rect"] for item in reply["value"][0]["items"]
                 if item["objectName"] in ("titleText", "closeButton")}
        self.assertEqual(sorted(items), ["closeButton", "titleText"], window)
        return items["closeButton"][0] < items["titleText"][0]

    def setting(self):
        with open(os.path.join(self.app.directory, "settings.ini"), encoding="utf-8") as f:
            match = re.search(r"^language=(.*)$", f.read(), re.MULTILINE)
        return match.group(1) if match else None

    def test_every_offered_language_translates_the_main_page_and_english_restores_it(self):
        self.start()
        english = expected_texts("English")
        self.assertEqual(self.shown_texts(), english)
        self.assertIs(self.ui.get(MAIN, "rightToLeft"), False)
        self.ui.navigate("Info")
        self.assertTrue(self.ui.wait_visible("infoWindow"), self.note())
        pairs = tscheck.languages()
        names = [name for name, _ in pairs]
        # English is current at start: it comes last, back from right to left.
        for name in names[1:] + names[:1]:
            with self.subTest(name):
                wanted = expected_texts(name)
                if name != "English":
                    self.assertNotEqual(wanted, english, "%s.ts leaves the texts in English"
                                        % name)
                self.assertTrue(self.client.invoke("infoWindow", "chooseLanguage",
                                                   [names.index(name)])["result"])
                self.assertTrue(wait_for(lambda: self.shown_texts() == wanted, 10.0),
                                "%s: shown %r, expected %r\n%s"
                                % (name, self.shown_texts(), wanted, self.note()))
                self.assertEqual(self.ui.get("languageBox", "currentText"),
                                 self.ui.get("languageBox", "optList")[names.index(name)])
                self.assertIs(self.ui.get(MAIN, "rightToLeft"), name in RIGHT_TO_LEFT)
                self.assertTrue(wait_for(lambda: self.popup_mirrored("infoWindow")
                                         == (name in RIGHT_TO_LEFT), 5.0), name)
                self.assertEqual(self.setting(), name)

    def test_the_remembered_language_is_taken_at_start(self):
        self.start("Russian")
        self.assertEqual(self.shown_texts(), expected_texts("Russian"))
        self.assertNotEqual(self.shown_texts(), expected_texts("English"))

    def test_arabic_at_start_lays_the_window_out_right_to_left(self):
        self.start("Arabic")
        self.assertEqual(self.shown_texts(), expected_texts("Arabic"))
        self.assertIs(self.ui.get(MAIN, "rightToLeft"), True)
        self.ui.navigate("Info")
        self.assertTrue(self.ui.wait_visible("infoWindow"), self.note())
        self.assertIs(self.popup_mirrored("infoWindow"), True)

    def test_a_language_without_a_file_leaves_the_program_in_english(self):
        self.start("Klingon")
        self.assertEqual(self.shown_texts(), expected_texts("English"))
        self.assertIs(self.ui.get(MAIN, "rightToLeft"), False)


if __name__ == "__main__":
    unittest.main()
