#!/usr/bin/env python3
"""Checks that the translation files are complete and in step with the sources.

    tools/i18n/tscheck.py [--no-update]

For every language of tools/i18n/languages.tsv, src/qml/res/language/<Name>.ts must exist with
that language's code, and an update from the current sources (update-translations.sh into a
copy, obsolete texts kept) must leave it without:
  - unfinished entries (a text not translated yet, or one the sources have gained since),
  - vanished or obsolete entries (a text the sources no longer have),
  - translations that lose or add a placeholder (%1, %2...) or the spaces at either end of the
    text, or that are empty,
  - a layout direction other than "RTL" for right-to-left languages and "LTR" for the others.
--no-update checks the files as they are. Prints every problem; exits with 1 when there is any.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LANGUAGE_DIR = os.path.join(ROOT, "src", "qml", "res", "language")
RIGHT_TO_LEFT = {"ar", "he", "fa", "ur"}
PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")
LAYOUT_SOURCE = "QT_LAYOUT_DIRECTION"


def languages():
    """(name, code) pairs in the order the information window offers them."""
    pairs = []
    with open(os.path.join(HERE, "languages.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                name, code = line.split("\t")
                pairs.append((name, code))
    return pairs


class Message:
    def __init__(self, context, source, comment, kind, translations):
        self.context = context
        self.source = source
        self.comment = comment
        # None (finished), "unfinished", "vanished" or "obsolete".
        self.kind = kind
        # One text, or the plural forms of a numerus message.
        self.translations = translations

    def label(self):
        text = self.source.replace("\n", "\\n")
        return "%s: \"%s\"%s" % (self.context, text,
                                 " (%s)" % self.comment if self.comment else "")


def parse_ts(path):
    """The language code and the messages of a translation file."""
    root = ET.parse(path).getroot()
    messages = []
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for m in context.iter("message"):
            t = m.find("translation")
            kind = t.get("type") if t is not None else "unfinished"
            if t is None:
                forms = [""]
            elif m.get("numerus") == "yes":
                forms = [f.text or "" for f in t.iter("numerusform")]
            else:
                forms = [t.text or ""]
            messages.append(Message(name, m.findtext("source", ""), m.findtext("comment", ""),
                                    kind, forms))
    return root.get("language", ""), messages


def edge_spaces(text):
    return (len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" ")))


def message_problems(message, code):
    """What is wrong with one entry of a translation file for language code."""
    if message.kind in ("vanished", "obsolete"):
        return ["no longer in the sources (run tools/i18n/update-translations.sh)"]
    if message.kind == "unfinished":
        return ["not translated"]
    problems = []
    for text in message.translations:
        if not text.strip():
            problems.append("empty translation")
            continue
        if message.source == LAYOUT_SOURCE:
            wanted = "RTL" if code.split("_")[0] in RIGHT_TO_LEFT else "LTR"
            if text != wanted:
                problems.append("layout direction must be %s, not %r" % (wanted, text))
            continue
        wanted = sorted(set(PLACEHOLDER.findall(message.source)))
        got = sorted(set(PLACEHOLDER.findall(text)))
        if wanted != got:
            problems.append("placeholders %s in the translation, %s in the source"
                            % (" ".join(got) or "none", " ".join(wanted) or "none"))
        if edge_spaces(text) != edge_spaces(message.source):
            problems.append("spaces at the ends differ from the source: %r" % text)
    return problems


def file_problems(path, code):
    language, messages = parse_ts(path)
    problems = []
    if language != code:
        problems.append("language is %r, expected %r" % (language, code))
    for m in messages:
        for p in message_problems(m, code):
            problems.append("%s: %s" % (m.label(), p))
    return problems


def check(update=True):
    problems = []
    pairs = languages()
    expected = {name + ".ts" for name, _ in pairs}
    present = set(f for f in os.listdir(LANGUAGE_DIR) if f.endswith(".ts")) \
        if os.path.isdir(LANGUAGE_DIR) else set()
    for stray in sorted(present - expected):
        problems.append("%s: no language of that name is offered" % stray)
    with tempfile.TemporaryDirectory(prefix="ardmere-ts-") as tmp:
        for name in sorted(expected & present):
            shutil.copy(os.path.join(LANGUAGE_DIR, name), tmp)
        if update:
            # The update creates the missing files, which then show up as untranslated.
            result = subprocess.run([os.path.join(HERE, "update-translations.sh"), "--into", tmp,
                                     "--keep-obsolete"], capture_output=True, text=True)
            if result.returncode != 0:
                return ["update-translations.sh failed:\n" + result.stdout + result.stderr]
        for name, code in pairs:
            file_name = name + ".ts"
            if file_name not in present:
                problems.append("%s: missing" % file_name)
                continue
            for p in file_problems(os.path.join(tmp, file_name), code):
                problems.append("%s: %s" % (file_name, p))
    return problems


def main(argv):
    problems = check(update="--no-update" not in argv)
    for p in problems:
        print(p)
    if problems:
        print("%d problem(s) in %s" % (len(problems), os.path.relpath(LANGUAGE_DIR, ROOT)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
