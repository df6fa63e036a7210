#!/usr/bin/python3
"""Checks a package's machine-readable copyright file (DEP-5).

    check-copyright.py COPYRIGHT LICENSE [PATH=LICENCE ...]

COPYRIGHT must parse strictly as the copyright format 1.0, every licence a Files paragraph names
must have its text (in that paragraph or in a License paragraph of its own), the paragraph for
every file ("Files: *") must carry the licence whose text is the repository's LICENSE, and each
PATH (a file compiled in from elsewhere) must be named by a paragraph of its own whose licence is
exactly LICENCE. Apache-2.0 and the other licences Debian ships must point at their copy in
/usr/share/common-licenses.

Runs with Debian's Python, which python3-debian installs into.
"""
import os
import re
import sys

from debian import copyright as dep5

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
COMMON_LICENSES = "/usr/share/common-licenses"


def words(text):
    return " ".join(text.split())


def licence_names(synopsis):
    """The short names of a licence expression ("A and B", "A or B", "A, and B")."""
    names = re.split(r"\s*,?\s+(?:and|or)\s+|\s*,\s*", synopsis.strip())
    return [name.strip("() ") for name in names if name.strip("() ")]


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    path, licence_file = argv[1], argv[2]
    expected = {}
    for item in argv[3:]:
        name, _, licence = item.partition("=")
        expected[name] = licence
    failures = []

    with open(path, encoding="utf-8") as f:
        content = f.read()
    try:
        parsed = dep5.Copyright(content.splitlines(keepends=True), strict=True)
    except (dep5.Error, ValueError) as error:
        print(f"FAIL: {path} is not a machine-readable copyright file: {error}")
        return 1
    # The parser mends a slightly wrong Format quietly; the file itself must be right.
    first_line = content.split("\n", 1)[0]
    if first_line != f"Format: {FORMAT}":
        failures.append(f"the first line is {first_line!r}, not 'Format: {FORMAT}'")
    if not parsed.header.upstream_name:
        failures.append("no Upstream-Name")

    texts = {}
    for paragraph in parsed.all_license_paragraphs():
        texts[paragraph.license.synopsis] = paragraph.license.text
    files = list(parsed.all_files_paragraphs())
    for paragraph in files:
        if paragraph.license.text:
            texts.setdefault(paragraph.license.synopsis, paragraph.license.text)
    for paragraph in files:
        for name in licence_names(paragraph.license.synopsis):
            if not texts.get(name, "").strip():
                failures.append(f"Files: {' '.join(paragraph.files)}: licence {name!r} has no text")
    for name, text in texts.items():
        if os.path.exists(os.path.join(COMMON_LICENSES, name)):
            reference = f"/usr/share/common-licenses/{name}"
            if reference not in text:
                failures.append(f"licence {name!r} does not point at {reference}")

    everything = [p for p in files if p.files == ("*",)]
    if len(everything) != 1:
        failures.append("no single 'Files: *' paragraph for the project itself")
    else:
        project = everything[0].license.synopsis
        with open(licence_file, encoding="utf-8") as f:
            licence = f.read()
        # The permission text, without the title and copyright lines above it.
        start = licence.find("Permission is hereby granted")
        if start < 0 or words(texts.get(project, "")) != words(licence[start:]):
            failures.append(f"the text of {project!r} is not the permission text of {licence_file}")

    for name, licence in expected.items():
        paragraph = parsed.find_files_paragraph(name)
        if paragraph is None or paragraph.files == ("*",):
            failures.append(f"{name} has no paragraph of its own")
        elif paragraph.license.synopsis != licence:
            failures.append(f"{name} is under {paragraph.license.synopsis!r}, not {licence!r}")

    for failure in failures:
        print(f"FAIL: {path}: {failure}")
    if not failures:
        print(f"{path}: {len(files)} Files paragraphs, licences {sorted(texts)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
