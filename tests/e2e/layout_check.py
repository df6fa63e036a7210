"""Layout faults in what the program shows, read through the remote control's item tree
(getitemtree, docs/remote-control.md): texts cut without the kit's shrink rule, and controls
lying on one another.

The kit's rule for a text that does not fit: its font shrinks (fontSizeMode) down to 10 px, 9 px
for column titles, and only then is it cut (elided, or left wider than its box). A text still cut
at that size has had the rule applied; one cut at a larger size has not.
"""

import re

# Font sizes down to which the kit shrinks a text before it may be cut.
SMALLEST_PIXEL_SIZE = 10
SMALLEST_COLUMN_TITLE_PIXEL_SIZE = 9
COLUMN_TITLE_TYPES = {"TableTitle"}
# What a user clicks or types into: buttons, input boxes, check boxes and combo boxes.
CONTROL_TYPE = re.compile(r"(Button|BtnExtendBox|InputBox|CheckBox|ComboBox)$")
CONTROL_CLASSES = {"QQuickTextInput"}
# Rounding: a text one pixel wider than its box, or controls sharing an edge, are no fault.
SLACK = 1.0


def is_control(item):
    return any(CONTROL_TYPE.search(name) or name in CONTROL_CLASSES for name in item["types"])


def has_area(rect):
    return rect[2] > SLACK and rect[3] > SLACK


def overlap(a, b):
    """The rectangle two [x, y, w, h] rectangles share (possibly empty)."""
    left, top = max(a[0], b[0]), max(a[1], b[1])
    right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return [left, top, max(0.0, right - left), max(0.0, bottom - top)]


class Window:
    """One window of an item tree, with the questions the checks ask of it."""

    def __init__(self, description):
        self.name = description["window"]
        self.items = description["items"]

    def ancestors(self, index):
        parent = self.items[index]["parent"]
        while parent >= 0:
            yield parent
            parent = self.items[parent]["parent"]

    def seen(self, index):
        item = self.items[index]
        return item["opacity"] > 0 and has_area(item["shown"])

    def name_of(self, index):
        """A stable name for an item: the object names above it (window first), then its own
        object name or QML type, e.g. "authorizeBox/authorizeApplyButton/CorvaneButton"."""
        names = [self.items[a]["objectName"] for a in self.ancestors(index)
                 if self.items[a]["objectName"]]
        names.reverse()
        item = self.items[index]
        names.append(item["objectName"] or item["types"][0])
        # A text is named by its control or component: the nearest typed ancestor from the kit.
        if "text" in item and not item["objectName"]:
            for a in self.ancestors(index):
                kit_type = self.items[a]["types"][0]
                if not kit_type.startswith("QQuick"):
                    names.insert(len(names) - 1, kit_type)
                    break
        return "/".join([self.name] + names)

    def is_column_title(self, index):
        return any(self.items[a]["types"][0] in COLUMN_TITLE_TYPES for a in self.ancestors(index))


def cut_texts(window, whole=()):
    """(object name, description) of every seen text that is cut at a size above the kit's
    smallest, and of every cut text at all below the items named in whole (name prefixes as
    name_of gives them: areas where the layout leaves room for every text)."""
    found = []
    for index, item in enumerate(window.items):
        fit = item.get("text")
        if not fit or not fit["text"] or not window.seen(index):
            continue
        too_wide = fit["paintedWidth"] > fit["width"] + SLACK
        if not (fit["truncated"] or too_wide):
            continue
        name = window.name_of(index)
        smallest = (SMALLEST_COLUMN_TITLE_PIXEL_SIZE if window.is_column_title(index)
                    else SMALLEST_PIXEL_SIZE)
        if fit["fittedPixelSize"] <= smallest and not name.startswith(tuple(whole)):
            continue
        # Unnamed texts side by side share a path: the text tells them apart.
        found.append(("%s %r" % (name, fit["text"]),
                      "%s at %d px (box %.0f wide, text %.0f)"
                      % ("elided" if fit["truncated"] else "wider than its box",
                         fit["fittedPixelSize"], fit["width"], fit["paintedWidth"])))
    return found


def overlapping_controls(window):
    """(pair name, description) of every two seen controls, neither inside the other, whose
    seen rectangles share more than an edge."""
    controls = [i for i, item in enumerate(window.items) if is_control(item) and window.seen(i)]
    lineage = {i: set(window.ancestors(i)) for i in controls}
    found = []
    for n, a in enumerate(controls):
        for b in controls[n + 1:]:
            if a in lineage[b] or b in lineage[a]:
                continue
            shared = overlap(window.items[a]["shown"], window.items[b]["shown"])
            if not has_area(shared):
                continue
            found.append(("%s + %s" % (window.name_of(a), window.name_of(b)),
                          "controls overlap in %.0f x %.0f px at (%.0f, %.0f)"
                          % (shared[2], shared[3], shared[0], shared[1])))
    return found


# Pairs of object names, (leading, trailing), that lie in this order along a line of a window:
# left to right, or right to left in a mirrored (right-to-left) window. A pop-up's title before
# its close button, a box's first input before its button, the first bar of a strength meter
# before the last; on the IP assignment page the title before the counts and the filter, the
# questions before the table.
LEADING_TRAILING = [
    ("titleText", "closeButton"),
    ("authorizeUserInput", "authorizeApplyButton"),
    ("addDeviceIpInput", "addDeviceApplyButton"),
    ("rangeFromField0", "rangeSearchApplyButton"),
    ("strengthBar0", "strengthBar2"),
    ("pageTitle", "assignStatus"),
    ("pageTitle", "assignSearchBox"),
    ("assignQuestions", "detailTable"),
]
# Windows that only hold a text: nothing in them has a side to be on.
TEXT_ONLY_WINDOWS = {"tipWindow"}
MAIN_WINDOW = "mainWindow"


def centre_x(item):
    return item["rect"][0] + item["rect"][2] / 2


def direction_faults(tree, right_to_left):
    """(object name, description) of every pair of leading and trailing controls
    (LEADING_TRAILING) that lie the wrong way round for the language's direction, and of every
    pop-up window (a window of the tree but the main one) with no such pair to tell."""
    found = []
    for description in tree:
        window = Window(description)
        if window.name in TEXT_ONLY_WINDOWS:
            continue
        named = {}
        for index, item in enumerate(window.items):
            if item["objectName"] and window.seen(index):
                named.setdefault(item["objectName"], item)
        pairs = [(a, b) for a, b in LEADING_TRAILING if a in named and b in named]
        if not pairs and window.name != MAIN_WINDOW:
            found.append((window.name, "no leading and trailing control to tell its direction"))
        for leading, trailing in pairs:
            ahead = centre_x(named[leading]) < centre_x(named[trailing])
            if ahead == right_to_left:
                found.append(("%s/%s + %s" % (window.name, leading, trailing),
                              "%s lies %s of %s in a %s window"
                              % (leading, "left" if ahead else "right", trailing,
                                 "right-to-left" if right_to_left else "left-to-right")))
    return found


def faults(tree, whole=(), right_to_left=False):
    """Every fault in the windows of a getitemtree reply's value: (kind, object, description)
    with kind "cut text", "overlap" or "direction" (a pop-up window laid out against the
    language's direction, right_to_left or not). Below the items named in whole (see cut_texts)
    a text cut even at the kit's smallest size is a fault."""
    result = [("direction",) + f for f in direction_faults(tree, right_to_left)]
    for description in tree:
        window = Window(description)
        result += [("cut text",) + f for f in cut_texts(window, whole)]
        result += [("overlap",) + f for f in overlapping_controls(window)]
    return result
