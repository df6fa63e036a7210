"""The judgement of single translation entries by the translation check, and the filling of a
translation file from a table, over small fixtures."""

import os
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "i18n")
sys.path.insert(0, TOOLS)

import tscheck  # noqa: E402
from tscheck import Message  # noqa: E402

LAYOUT_COMMENT = "Translate this string to the string 'LTR' in left-to-right languages"


def msg(source, translation, kind=None):
    return Message("Ctx", source, "", kind, translation if isinstance(translation, list)
                   else [translation])


# (case, entry, language code, whether the check must find something wrong)
CASES = [
    ("finished", msg("Refresh", "Actualiser"), "fr", False),
    ("unfinished", msg("Refresh", "", "unfinished"), "fr", True),
    ("unfinished with a guess", msg("Refresh", "Actualiser", "unfinished"), "fr", True),
    ("gone from the sources", msg("Old", "Ancien", "vanished"), "fr", True),
    ("obsolete", msg("Old", "Ancien", "obsolete"), "fr", True),
    ("empty", msg("Refresh", " "), "fr", True),
    ("placeholder kept", msg("%1 Packages", "%1 paquets"), "fr", False),
    ("placeholders reordered", msg("It will take %1 (%2 devices)", "%2 台 %1"), "ja", False),
    ("placeholder lost", msg("%1 Packages", "Paquets"), "fr", True),
    ("placeholder renumbered", msg("Stream %1", "Flux %2"), "fr", True),
    ("placeholder added", msg("Stream", "Flux %1"), "fr", True),
    ("space at the end kept", msg("IP range: ", "Plage IP : "), "fr", False),
    ("space at the end lost", msg("IP range: ", "Plage IP :"), "fr", True),
    ("space at the start added", msg("fps", " ips"), "fr", True),
    ("right to left for Arabic", Message("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                         LAYOUT_COMMENT, None, ["RTL"]), "ar", False),
    ("left to right for Arabic", Message("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                         LAYOUT_COMMENT, None, ["LTR"]), "ar", True),
    ("right to left for French", Message("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                         LAYOUT_COMMENT, None, ["RTL"]), "fr", True),
    ("direction translated as a word", Message("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                               LAYOUT_COMMENT, None, ["GDP"]), "pl", True),
    ("left to right for Chinese", Message("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                          LAYOUT_COMMENT, None, ["LTR"]), "zh_CN", False),
    ("plural forms all given", msg("%n device(s)", ["%n appareil", "%n appareils"]), "fr", False),
    ("one plural form empty", msg("%n device(s)", ["%n appareil", ""]), "fr", True),
]

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>MainPage</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line one
line two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>%s</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
""" % LAYOUT_COMMENT

TABLE = ("source\tcomment\ttranslation\n"
         "Refresh\t\tتحديث\n"
         "Line one\\nline two\t\tسطر\\nسطر\n"
         "Open\ta file\tفتح\n"
         "Open\t\tخطأ\n"
         "Not in the file\t\tلا\n")


class EntryTest(unittest.TestCase):
    def test_cases(self):
        for name, message, code, wrong in CASES:
            with self.subTest(name):
                problems = tscheck.message_problems(message, code)
                self.assertEqual(bool(problems), wrong, problems)


class ApplyTest(unittest.TestCase):
    def setUp(self):
        import importlib.util
        spec = importlib.util.spec_from_file_location(
            "apply_translations", os.path.join(TOOLS, "apply-translations.py"))
        self.apply = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(self.apply)
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.ts = os.path.join(self.folder.name, "Arabic.ts")
        with open(self.ts, "w", encoding="utf-8") as f:
            f.write(TS)
        self.table = os.path.join(self.folder.name, "Arabic.tsv")
        with open(self.table, "w", encoding="utf-8") as f:
            f.write(TABLE)

    def test_fills_by_source_and_comment_in_every_context(self):
        missing, unused = self.apply.apply(self.ts, [self.apply.read_table(self.table)])
        _, messages = tscheck.parse_ts(self.ts)
        got = {(m.context, m.source, m.comment): (m.kind, m.translations[0]) for m in messages}
        self.assertEqual(got[("MainPage", "Refresh", "")], (None, "تحديث"))
        self.assertEqual(got[("Info", "Refresh", "")], (None, "تحديث"))
        self.assertEqual(got[("MainPage", "Line one\nline two", "")], (None, "سطر\nسطر"))
        # The comment tells two entries of the same source apart.
        self.assertEqual(got[("MainPage", "Open", "a file")], (None, "فتح"))
        self.assertEqual(got[("MainPage", "Untouched", "")], ("unfinished", ""))
        # The direction follows the file's language, not the table.
        self.assertEqual(got[("QGuiApplication", "QT_LAYOUT_DIRECTION", LAYOUT_COMMENT)],
                         (None, "RTL"))
        self.assertEqual(missing, [("Untouched", "")])
        self.assertEqual(unused, [("Not in the file", ""), ("Open", "")])

    def test_a_later_table_wins(self):
        later = os.path.join(self.folder.name, "later.tsv")
        with open(later, "w", encoding="utf-8") as f:
            f.write("Refresh\t\tإنعاش\n")
        self.apply.apply(self.ts, [self.apply.read_table(self.table),
                                   self.apply.read_table(later)])
        _, messages = tscheck.parse_ts(self.ts)
        self.assertEqual({m.translations[0] for m in messages if m.source == "Refresh"},
                         {"إنعاش"})


if __name__ == "__main__":
    unittest.main()
