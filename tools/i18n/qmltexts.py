#!/usr/bin/env python3
"""Finds texts of the user interface that are not marked for translation.

    tools/i18n/qmltexts.py [FOLDER_OR_FILE ...]     (default: src/qml)

A text property of a QML object (text, title, placeholderText, the kit's tool tips, captions and
button texts: every property whose name is or ends in Text, Title, Caption, Tip, Tooltip or Hint),
the same keys of a script's object literals (list models, status tables) and the same properties
set from script code (notice.text = ...) must not get a string literal with letters in it
unless the literal is the argument of qsTr, qsTranslate, QT_TR_NOOP or QT_TRANSLATE_NOOP.
Literals that only compare (a === "x"), that are arguments of another function (keys), that are
markup only ("<b>") or that hold no letter ("00", ":") are left alone. A line that ends in a comment starting with "not translated" is left alone too: it
is for names such as the product's own.

Prints one line per finding (file:line: property: "literal") and exits with 1 when there is any.
"""

import os
import re
import sys

# Properties that carry text a user reads. Names are matched whole or by their ending, so that
# the kit's tipText, captionText, btnText or noticeText are covered without a list to keep.
TEXT_PROPERTY = re.compile(
    r"^(?:text\d?|title|label|caption\d?|placeholderText|toolTip|tooltip|hint"
    r"|[a-z][A-Za-z0-9]*(?:Text|Title|Caption|Tip|Tooltip|ToolTip|Hint)\d?)$")
# Text properties that hold a value rather than a wording.
VALUE_PROPERTIES = {"currentText", "displayText", "numberText", "minText", "maxText",
                    "fileText", "templateText", "restrictTailText", "shownText"}
MARKING_CALLS = {"qsTr", "qsTranslate", "qsTrId", "QT_TR_NOOP", "QT_TRANSLATE_NOOP",
                 "QT_TRID_NOOP"}
EXEMPT_MARK = re.compile(r"//\s*not translated\b")
ASSIGNMENT = re.compile(
    r"(?:^|(?<=[{;,]))\s*(?:readonly\s+)?(?:property\s+[\w<>]+\s+)?"
    r"((?:[A-Za-z_]\w*\.)*([A-Za-z_]\w*))\s*:(?!:)", re.MULTILINE)
# The same properties set from script code: item.text = "...", text += "...".
SCRIPT_ASSIGNMENT = re.compile(
    r"(?:^|(?<=[{;,(]))\s*((?:[A-Za-z_]\w*\.)*([A-Za-z_]\w*))\s*\+?=(?!=)", re.MULTILINE)
TAG = re.compile(r"<[^<>]*>")
CONTINUES_AFTER = re.compile(r"(\?|:|\+|&&|\|\||\(|,|\[)\s*$")
CONTINUES_BEFORE = re.compile(r"^\s*(\?|:|\+|&&|\|\||\.|\))")


def strip_comments(source):
    """The source with comments replaced by spaces (line breaks kept), and per line whether a
    "not translated" comment ends it."""
    out = []
    exempt = set()
    i = 0
    n = len(source)
    line = 1
    while i < n:
        c = source[i]
        if c in "\"'`":
            j = i + 1
            while j < n and source[j] != c:
                if source[j] == "\\":
                    j += 1
                if j < n and source[j] == "\n":
                    line += 1
                j += 1
            out.append(source[i:j + 1])
            i = j + 1
        elif source.startswith("//", i):
            j = source.find("\n", i)
            j = n if j < 0 else j
            if EXEMPT_MARK.match(source[i:j]):
                exempt.add(line)
            out.append(" " * (j - i))
            i = j
        elif source.startswith("/*", i):
            j = source.find("*/", i + 2)
            j = n if j < 0 else j + 2
            chunk = source[i:j]
            line += chunk.count("\n")
            out.append(re.sub(r"[^\n]", " ", chunk))
            i = j
        else:
            if c == "\n":
                line += 1
            out.append(c)
            i += 1
    return "".join(out), exempt


def read_literal(text, i):
    """The decoded string literal starting at text[i] and the index after it."""
    quote = text[i]
    j = i + 1
    value = []
    while j < len(text) and text[j] != quote:
        if text[j] == "\\" and j + 1 < len(text):
            nxt = text[j + 1]
            if nxt == "u" and re.match(r"[0-9a-fA-F]{4}", text[j + 2:j + 6]):
                value.append(chr(int(text[j + 2:j + 6], 16)))
                j += 6
                continue
            value.append({"n": "\n", "t": "\t"}.get(nxt, nxt))
            j += 2
            continue
        value.append(text[j])
        j += 1
    return "".join(value), j + 1


def expression_end(text, start):
    """Where the binding expression that starts at text[start] ends: at a top-level ";", ","
    or closing bracket, or at a line break unless the expression goes on across it."""
    depth = 0
    i = start
    n = len(text)
    while i < n:
        c = text[i]
        if c in "\"'`":
            _, i = read_literal(text, i)
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return i
            depth -= 1
        elif c in ";," and depth == 0:
            return i
        elif c == "\n" and depth == 0:
            line_so_far = text[start:i]
            rest = text[i + 1:].split("\n", 1)[0]
            if not (CONTINUES_AFTER.search(line_so_far) or CONTINUES_BEFORE.match(rest)) \
                    or not line_so_far.strip():
                return i
        i += 1
    return n


def unmarked_literals(expr):
    """The string literals of a binding expression that a user would read untranslated."""
    found = []
    # Stack of the calls the parser is inside: the name before each open bracket.
    stack = []
    i = 0
    n = len(expr)
    while i < n:
        c = expr[i]
        if c in "\"'`":
            value, end = read_literal(expr, i)
            before = expr[:i].rstrip()
            after = expr[end:].lstrip()
            compared = re.search(r"(===|!==|==|!=|<=|>=|<|>)$", before) \
                or re.match(r"(===|!==|==|!=|<=|>=)", after) \
                or re.search(r"\bcase$", before)
            in_call = bool(stack) and stack[-1] is not None
            marked = any(name in MARKING_CALLS for name in stack if name)
            as_key = in_call and not marked
            if not marked and not compared and not as_key \
                    and any(ch.isalpha() for ch in TAG.sub("", value)):
                found.append(value)
            i = end
            continue
        if c in "([{":
            # The name of the function a "(" calls; None for grouping brackets, arrays and
            # object literals.
            name = None
            if c == "(":
                m = re.search(r"([A-Za-z_$][\w$]*)\s*$", expr[:i])
                if m and m.group(1) not in ("return", "typeof", "case", "in", "of"):
                    name = m.group(1)
            stack.append(name)
        elif c in ")]}":
            if stack:
                stack.pop()
        i += 1
    return found


def scan_text(source):
    """(line, property, literal) for every unmarked text in a QML or script source."""
    text, exempt = strip_comments(source)
    findings = []
    matches = list(ASSIGNMENT.finditer(text)) + list(SCRIPT_ASSIGNMENT.finditer(text))
    for m in sorted(matches, key=lambda m: m.start()):
        prop = m.group(2)
        if not TEXT_PROPERTY.match(prop) or prop in VALUE_PROPERTIES:
            continue
        start = m.end()
        # A nested object ("text: Item {") or a signal handler is not a text.
        if re.match(r"\s*[A-Z]\w*\s*\{", text[start:]):
            continue
        end = expression_end(text, start)
        line = text.count("\n", 0, start) + 1
        last_line = text.count("\n", 0, end) + 1
        if any(ln in exempt for ln in range(line, last_line + 1)):
            continue
        for literal in unmarked_literals(text[start:end]):
            findings.append((line, prop, literal))
    return findings


def scan_paths(paths):
    findings = []
    for path in paths:
        files = []
        if os.path.isdir(path):
            for folder, _, names in os.walk(path):
                files.extend(os.path.join(folder, f) for f in names
                             if f.endswith((".qml", ".js")))
        else:
            files.append(path)
        for f in sorted(files):
            with open(f, encoding="utf-8") as handle:
                for line, prop, literal in scan_text(handle.read()):
                    findings.append((f, line, prop, literal))
    return findings


def main(argv):
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    paths = argv[1:] or [os.path.join(root, "src", "qml")]
    findings = scan_paths(paths)
    for f, line, prop, literal in findings:
        print('%s:%d: %s: "%s" is not marked for translation (qsTr)'
              % (os.path.relpath(f, root), line, prop, literal.replace("\n", "\\n")))
    if findings:
        print("%d unmarked text(s); wrap them in qsTr(), or end the line with a comment "
              "\"// not translated: <why>\" when the text must stay as written" % len(findings))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
