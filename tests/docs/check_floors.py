#!/usr/bin/env python3
"""Keeps the floors of docs/architecture.md true: no source file includes a header of a folder on
a higher floor, or of another folder on its own floor.

The floors are read from the document's table (first column the floor number, second the folders
in backticks), so the document and the check cannot drift apart. A header is owned by the folder
whose tree holds it; an include of a name that no floor owns (Qt, the C library, moravel's public
header, generated files) is not judged.

  check_floors.py              checks the tree this file lives in
  check_floors.py --self-test  checks the checker on small trees of its own
"""
import pathlib
import re
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
ROW = re.compile(r"^\|\s*(\d+)\s*\|([^|]*)\|")
TICKED = re.compile(r"`([^`]+)`")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCES = (".h", ".hpp", ".c", ".cpp")


def read_floors(doc):
    """{folder: floor} from the table rows whose first cell is a number."""
    floors = {}
    for line in doc.read_text(encoding="utf-8").splitlines():
        match = ROW.match(line)
        if match:
            for folder in TICKED.findall(match.group(2)):
                floors[folder.strip("/")] = int(match.group(1))
    return floors


def folder_of(path, floors):
    """The deepest floor folder that holds path (src/qml before src), or None."""
    best = None
    for folder in floors:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def violations(root, floors):
    files = []
    owners = {}
    for folder in floors:
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in SOURCES or not path.is_file():
                continue
            rel = path.relative_to(root).as_posix()
            if folder_of(rel, floors) != folder:
                continue
            files.append((folder, path, rel))
            if path.suffix in (".h", ".hpp"):
                owners.setdefault(path.name, set()).add(folder)
    found = []
    for folder, path, rel in files:
        text = path.read_text(encoding="utf-8", errors="replace")
        for name in INCLUDE.findall(text):
            owner_set = owners.get(pathlib.PurePosixPath(name).name, set())
            if not owner_set or folder in owner_set:
                continue
            owner = min(owner_set, key=lambda f: floors[f])
            if floors[owner] > floors[folder]:
                found.append("%s includes %s of %s/, floor %d above its floor %d"
                             % (rel, name, owner, floors[owner], floors[folder]))
            elif floors[owner] == floors[folder]:
                found.append("%s includes %s of %s/, beside it on floor %d"
                             % (rel, name, owner, floors[folder]))
    return found


def self_test():
    doc = ("| floor | folders | what |\n|---|---|---|\n"
           "| 0 | `low` | |\n| 1 | `mid`, `side` | |\n| 2 | `top` | |\n")
    # (case, file written, its text, how many violations are expected)
    cases = [
        ("down is fine", "top/T.cpp", '#include "M.h"\n#include "L.h"\n', 0),
        ("own folder is fine", "mid/M.cpp", '#include "M.h"\n', 0),
        ("foreign headers are not judged", "low/L.cpp", '#include "QString"\n#include <vector>\n', 0),
        ("up one floor", "low/L.cpp", '#include "M.h"\n', 1),
        ("up from a sub-folder", "mid/sub/X.cpp", '#include "T.h"\n', 1),
        ("sideways on one floor", "side/S.cpp", '#  include "M.h"\n', 1),
        ("two wrong includes", "low/L.h", '#include "T.h"\n#include "S.h"\n', 2),
    ]
    failures = 0
    for name, rel, text, expected in cases:
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            (root / "architecture.md").write_text(doc)
            for header in ("low/L.h", "mid/M.h", "side/S.h", "top/T.h"):
                (root / header).parent.mkdir(parents=True, exist_ok=True)
                (root / header).write_text("#pragma once\n")
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text)
            got = violations(root, read_floors(root / "architecture.md"))
            if len(got) != expected:
                failures += 1
                print("self-test '%s': expected %d, got %s" % (name, expected, got))
    print("%d passed, %d failed" % (len(cases) - failures, failures))
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    floors = read_floors(ROOT / "docs" / "architecture.md")
    if not floors:
        print("docs/architecture.md has no table of floors")
        return 1
    found = violations(ROOT, floors)
    for line in found:
        print(line)
    if found:
        print("%d includes point up or sideways (docs/architecture.md)" % len(found))
        return 1
    print("every include of %d floor folders points down" % len(floors))
    return 0


if __name__ == "__main__":
    sys.exit(main())
