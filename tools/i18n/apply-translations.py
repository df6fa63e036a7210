#!/usr/bin/env python3
"""Fills a translation file from tables of translations.

    tools/i18n/apply-translations.py [--strict] TS_FILE TABLE.tsv [TABLE.tsv ...]

A table has the columns source, comment and translation, separated by tabs, with line breaks,
tabs and backslashes in the texts written as \\n, \\t and \\\\; a first line naming the columns
is skipped. Every entry of the translation file whose (source, comment) a table translates gets
that translation and is marked finished, whatever its context; a later table wins over an
earlier one. The layout-direction entry Qt reads is set from the file's language.

Prints the sources no table translates and the table rows the file does not need; with --strict
the first of these makes the exit status 1. Run tools/i18n/update-translations.sh afterwards to
bring the file back into lupdate's own layout.
"""

import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tscheck import LAYOUT_SOURCE, RIGHT_TO_LEFT  # noqa: E402


def unescape(text):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(text[i + 1], "\\" + text[i + 1]))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def read_table(path):
    """{(source, comment): translation} of one table; rows without a translation are left out."""
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line or (number == 1 and line.startswith("source\t")):
                continue
            columns = line.split("\t")
            if len(columns) < 3:
                print("%s:%d: fewer than three columns, skipped" % (path, number))
                continue
            source, comment, translation = (unescape(c) for c in columns[:3])
            if translation != "":
                table[(source, comment)] = translation
    return table


def apply(ts_path, tables):
    """Fills the file; returns the untranslated sources and the unused table keys."""
    tree = ET.parse(ts_path)
    root = tree.getroot()
    code = root.get("language", "")
    merged = {}
    for table in tables:
        merged.update(table)
    used = set()
    missing = []
    for message in root.iter("message"):
        source = message.findtext("source", "")
        comment = message.findtext("comment", "")
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        if translation.get("type") in ("vanished", "obsolete"):
            continue
        if source == LAYOUT_SOURCE:
            text = "RTL" if code.split("_")[0] in RIGHT_TO_LEFT else "LTR"
            used.add((source, comment))
        elif (source, comment) in merged:
            text = merged[(source, comment)]
            used.add((source, comment))
        else:
            if (translation.get("type") == "unfinished" or not (translation.text or "")) \
                    and (source, comment) not in missing:
                missing.append((source, comment))
            continue
        if message.get("numerus") == "yes":
            forms = list(translation.iter("numerusform")) or [ET.SubElement(translation,
                                                                             "numerusform")]
            for form in forms:
                form.text = text
        else:
            translation.text = text
        translation.attrib.pop("type", None)
    with open(ts_path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(root, encoding="unicode"))
        f.write("\n")
    unused = sorted(key for key in merged if key not in used)
    return missing, unused


def main(argv):
    strict = "--strict" in argv
    args = [a for a in argv[1:] if a != "--strict"]
    if len(args) < 2:
        print(__doc__.strip())
        return 2
    ts_path, table_paths = args[0], args[1:]
    missing, unused = apply(ts_path, [read_table(p) for p in table_paths])
    name = os.path.basename(ts_path)
    for source, comment in missing:
        print("%s: no translation for \"%s\"%s" % (name, source.replace("\n", "\\n"),
                                                   " (%s)" % comment if comment else ""))
    for source, comment in unused:
        print("%s: not needed: \"%s\"%s" % (name, source.replace("\n", "\\n"),
                                            " (%s)" % comment if comment else ""))
    return 1 if strict and (missing or unused) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
