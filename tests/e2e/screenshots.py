#!/usr/bin/env python3
"""Screenshots of the main window, its boxes and dialogs and every navigation page, at the two
default window sizes, beside a simulated fleet.

    tests/e2e/screenshots.py [--out DIR] [--bin build/ardmere]
                             [--devicesim build/tools/devicesim/ardmere-devicesim]

Each screen size gets an X server of its own (1280 x 800 gives the 1112 x 768 window, 1024 x 700
the 800 x 600 one) and a fresh program; PNGs land in DIR/<width>x<height>/. With every picture the
tool reads the program's item tree and checks its layout (layout_check.py): a text cut at a size
above the kit's smallest, two controls lying on one another, or a pop-up window laid out against
the language's direction (Arabic mirrors them all), fails the run unless it is one of the known
faults listed in KNOWN_FAULTS. A step that cannot be taken (an item missing, a dialog
that does not open) fails the run too, after the remaining steps, as does a program that fails
to start, exits on its own or prints a QML warning.

    tests/e2e/screenshots.py --languages [French,Japanese,...|all] [--out DIR]

takes instead the main page, its boxes, the information and authorize windows and the IP
assignment page in each language named (French, Japanese, Russian and Arabic when none is), each
language started afresh at both window sizes, into DIR/languages/<Name>-*.png (1112 x 768) and
DIR/languages/800x600/<Name>-*.png: translated texts run longer, and other scripts need their
glyphs. The layout is checked as above.
--language NAME takes the whole tour above in that language.
"""

import argparse
import os
import sys
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from ardmere_remote import ArdmereInstance  # noqa: E402
from fleet import DeviceSimulator, address  # noqa: E402
from layout_check import faults as layout_faults  # noqa: E402
from main_window import CONTROL, FUNCTION_ENTRIES, KEY_A, MAIN, MainWindow, wait_for  # noqa: E402
from xdisplay import VirtualDisplay  # noqa: E402

SCREENS = [((1280, 800), (1112, 768)), ((1024, 700), (800, 600))]
FIRST_IP = "127.0.91.10"
COUNT = 12
RECORDERS = 3
FACTORY_NEW = [address(FIRST_IP, 2), address(FIRST_IP, 7)]
PASSWORD = "ardmere1"
NEW_PASSWORD = "newpass99"
# The language pass plays a fleet of its own.
LANGUAGE_FIRST_IP = "127.0.211.10"
LANGUAGE_COUNT = 5
DEFAULT_LANGUAGES = ["French", "Japanese", "Russian", "Arabic"]
# The language of a run that names none.
DEFAULT_LANGUAGE = "default"
# Languages written right to left: their windows, pop-ups included, are mirrored.
RIGHT_TO_LEFT = {"Arabic"}

# Layout faults the program has today, each as (language, window size, picture, kind, object).
# They are listed so that the check can guard against new ones while these wait for a fix; take
# an entry out when its fault is mended (the run reports entries it no longer sees).
FRAME = "mainWindow/RootWindowScaleContainer/"
ZAPK_PAGE = FRAME + "rootPageSwitcher/zapkPage/rootZAPK/"
KNOWN_FAULTS = set()

# Areas of a picture laid out so that every text shows whole: there a text that the kit shrank
# to its smallest size and then cut is a fault too. {picture: [item name prefixes]}.
WHOLE_TEXTS = {
    # The package page's device table: its column titles and whole MAC addresses.
    "16-page-ZAPK": [ZAPK_PAGE + "ZAPKRightPanelTable/"],
}


class ProgramFailed(Exception):
    pass


class Session:
    """One program on one screen; shot() saves the screen under a name."""

    def __init__(self, display, app, folder, language, window_size):
        self.display = display
        self.app = app
        self.folder = folder
        self.language = language or DEFAULT_LANGUAGE
        self.size = "%dx%d" % window_size
        self.client = app.client()
        self.ui = MainWindow(self.client)
        self.problems = []
        # The program's lines about faults in its QML, read when it has stopped.
        self.warnings = []
        self.saved = []
        # (language, size, picture, kind, object, description) of every layout fault seen.
        self.faults = []

    def alive(self):
        if self.app.process.poll() is not None:
            raise ProgramFailed("ardmere exited with %s" % self.app.process.returncode)

    def shot(self, name):
        self.alive()
        path = os.path.join(self.folder, name + ".png")
        self.display.screenshot(path)
        self.saved.append(path)
        self.check_layout(name)

    def check_layout(self, name):
        """Checks the layout of every window shown, as the picture has it."""
        reply = self.client.command("getitemtree")
        if not reply.get("result"):
            raise AssertionError("cannot read the item tree: %r" % reply)
        for kind, item, description in layout_faults(reply["value"], WHOLE_TEXTS.get(name, ()),
                                                     self.language in RIGHT_TO_LEFT):
            self.faults.append((self.language, self.size, name, kind, item, description))

    def step(self, name, action):
        """Runs one step; a failing step is noted and the run goes on."""
        try:
            action()
        except ProgramFailed:
            raise
        except Exception as error:  # noqa: BLE001 - any failure of a step is only reported
            self.alive()
            self.problems.append("%s: %s" % (name, error))
            traceback.print_exc()

    def close_window(self, objname):
        self.client.invoke(objname, "close")
        wait_for(lambda: not self.ui.visible(objname), 5.0)

    def settle(self):
        # Give tool tips, animations and the window system a moment before the picture.
        wait_for(lambda: False, 0.6)


def require(condition, what):
    if not condition:
        raise AssertionError(what)


def run_screen(args, screen, window_size, sim):
    folder = os.path.join(args.out, "%dx%d" % window_size)
    os.makedirs(folder, exist_ok=True)
    sim.reset(first_use=FACTORY_NEW)
    settings = {"drmPort": str(sim.discovery_port), "searchTimeMs": "1500",
                "authorizeTimeoutMs": "5000", "ImportDeviceTimeout": "5000"}
    if args.language:
        settings["language"] = args.language
    with VirtualDisplay(*screen) as display:
        app = ArdmereInstance(binary=args.bin, settings=settings, root_name=MAIN,
                              environment=display.environment())
        app.start()
        s = Session(display, app, folder, args.language, window_size)
        ui = s.ui
        try:
            size = (ui.get(MAIN, "width"), ui.get(MAIN, "height"))
            if size != window_size:
                s.problems.append("window is %r on a %r screen, expected %r"
                                  % (size, screen, window_size))

            def listed():
                require(wait_for(lambda: ui.get("mainPageStatusBar", "count") == COUNT
                                 and not ui.searching(), 30), "fleet not listed")
                s.settle()
                s.shot("01-main-devices")
            s.step("devices", listed)

            def box(button, window, name):
                def action():
                    ui.click(button)
                    require(ui.wait_visible(window, 5), window + " did not open")
                    s.settle()
                    s.shot(name)
                    s.close_window(window)
                return action
            s.step("authorize box", box("authorizeButton", "authorizeBox", "02-authorize-box"))
            s.step("add box", box("addDeviceButton", "addDeviceBox", "03-add-box"))

            def range_box():
                ui.click("rangeSearchButton")
                require(wait_for(lambda: ui.visible("rangeFromField0"), 5), "range box closed")
                s.settle()
                s.shot("04-range-box")
                window = s.client.getwinname("rangeFromField0").get("value")
                ui.click("rangeAddEndButton", window=window)
                ui.type_into("rangeFromField0", "127.0.0.0", window=window)
                ui.type_into("rangeToField0", "127.15.255.255", window=window)
                s.shot("05-range-box-two-addresses")
                ui.click("rangeSearchApplyButton", window=window)
                require(ui.wait_visible("rangeNoticeWindow", 5), "no range notice")
                s.settle()
                s.shot("06-range-notice")
                s.close_window("rangeNoticeWindow")
                if ui.visible(window):
                    s.close_window(window)
            s.step("range box", range_box)

            def info():
                ui.navigate("Info")
                require(ui.wait_visible("infoWindow", 5), "no info window")
                s.settle()
                s.shot("07-info-window")
                s.close_window("infoWindow")
            s.step("info window", info)

            def selection():
                ui.click("deviceTable.row_0")
                ui.click("deviceTable.row_3", keyboardModifier=CONTROL)
                s.settle()
                s.shot("08-main-two-selected")
                ui.key(KEY_A, CONTROL)
                require(wait_for(lambda: ui.get("mainPageStatusBar", "numSelected")
                                 == COUNT - RECORDERS, 5),
                        "select all (recorders are selectable on their own tab only)")
                s.settle()
                s.shot("09-main-all-selected")
            s.step("selection", selection)

            def authorize_window():
                ui.navigate("BatchSetup")
                require(ui.wait_visible("authorizeWindow", 10), "no authorize window")
                s.settle()
                s.shot("10-authorize-window")
                ui.type_into("authorizeWindowUserInput", "root", window="authorizeWindow")
                ui.type_into("authorizeWindowPasswordInput", PASSWORD, window="authorizeWindow")
                ui.click("authorizeWindowApplyButton", window="authorizeWindow")
            s.step("authorize window", authorize_window)

            def first_password():
                window = "passwordSettingWindow"
                require(ui.wait_visible(window, 20), "no first-password window")
                s.settle()
                s.shot("11-first-password-window")
                ui.type_into("newPasswordInput", NEW_PASSWORD, window=window)
                ui.type_into("confirmPasswordInput", NEW_PASSWORD, window=window)
                s.settle()
                s.shot("12-first-password-filled")
                ui.click("applyAllButton", window=window)
                require(ui.wait_hidden(window, 10), "first-password window stayed")
            s.step("first password", first_password)

            for number, entry in enumerate(FUNCTION_ENTRIES, start=13):
                def page(entry=entry, number=number):
                    if ui.current_page() != entry:
                        ui.navigate(entry)
                    require(wait_for(lambda: ui.current_page() == entry, 30),
                            "page %s not shown (%s)" % (entry, ui.current_page()))
                    s.settle()
                    s.shot("%02d-page-%s" % (number, entry))
                s.step("page " + entry, page)

            def password_page():
                # Devices are selected since the first-password step: the page lists them.
                ui.navigate("Maintenance")
                ui.click("maintenanceMode_Password")
                require(wait_for(lambda: ui.exists("changePasswordNewInput"), 30),
                        "password page not shown")
                s.settle()
                s.shot("%02d-maintenance-Password" % (13 + len(FUNCTION_ENTRIES)))
            s.step("password page", password_page)

            def site_report_page():
                ui.navigate("Export")
                require(wait_for(lambda: ui.current_page() == "Export", 30), "export area not shown")
                ui.click("exportMode_SiteReport")
                require(wait_for(lambda: ui.visible("siteReportSiteInput"), 30),
                        "site report page not shown")
                # The dates show for a period of days: the page at its fullest.
                ui.click("siteReportPeriod.radio_2")
                require(wait_for(lambda: ui.visible("siteReportDates"), 10), "dates not shown")
                s.settle()
                s.shot("%02d-export-SiteReport" % (14 + len(FUNCTION_ENTRIES)))
            s.step("site report page", site_report_page)
        finally:
            s.client.close()
            app.stop()
            output = app.output()
            s.warnings = app.qml_warnings()
        if app.process.returncode not in (0, None):
            raise ProgramFailed("ardmere exited with %s:\n%s" % (app.process.returncode,
                                                               output[-4000:]))
        return s


def run_language(args, language, sim, screen, window_size):
    """The main page, two of its boxes, the information window, the authorize window and the
    IP assignment page in one language."""
    folder = os.path.join(args.out, "languages")
    if (screen, window_size) != SCREENS[0]:
        folder = os.path.join(folder, "%dx%d" % window_size)
    os.makedirs(folder, exist_ok=True)
    sim.reset()
    settings = {"drmPort": str(sim.discovery_port), "searchTimeMs": "1500",
                "language": language}
    with VirtualDisplay(*screen) as display:
        app = ArdmereInstance(binary=args.bin, settings=settings, root_name=MAIN,
                              environment=display.environment())
        app.start()
        s = Session(display, app, folder, language, window_size)
        ui = s.ui
        try:
            def listed():
                require(wait_for(lambda: ui.get("mainPageStatusBar", "count") == LANGUAGE_COUNT
                                 and not ui.searching(), 30), "fleet not listed")
                s.settle()
                s.shot(language + "-1-main")
            s.step("devices", listed)

            def box(button, window, name):
                def action():
                    ui.click(button)
                    require(ui.wait_visible(window, 5), window + " did not open")
                    s.settle()
                    s.shot(language + "-" + name)
                    s.close_window(window)
                return action
            s.step("authorize box", box("authorizeButton", "authorizeBox", "2-authorize-box"))
            s.step("add box", box("addDeviceButton", "addDeviceBox", "3-add-box"))

            def info():
                ui.navigate("Info")
                require(ui.wait_visible("infoWindow", 5), "no info window")
                s.settle()
                s.shot(language + "-4-info-window")
                s.close_window("infoWindow")
            s.step("info window", info)

            def selected():
                ui.click("deviceTable.row_0")
                ui.key(KEY_A, CONTROL)
                require(wait_for(lambda: ui.get("mainPageStatusBar", "numSelected") > 0, 5),
                        "nothing selected")
                s.settle()
                s.shot(language + "-5-main-selected")
            s.step("selection", selected)

            # The IP assignment page, behind the authorize window that leaving the main page
            # asks for: a page whose layout mirrors in Arabic, and one more pop-up.
            def assign_page():
                ui.navigate("AutoAssign")
                window = "authorizeWindow"
                require(ui.wait_visible(window, 10), "no authorize window")
                s.settle()
                s.shot(language + "-6-authorize-window")
                ui.type_into("authorizeWindowUserInput", "root", window=window)
                ui.type_into("authorizeWindowPasswordInput", PASSWORD, window=window)
                ui.click("authorizeWindowApplyButton", window=window)
                require(wait_for(lambda: ui.current_page() == "AutoAssign", 30),
                        "page AutoAssign not shown (%s)" % ui.current_page())
                s.settle()
                s.shot(language + "-7-page-AutoAssign")
            s.step("IP assignment page", assign_page)
        finally:
            s.client.close()
            app.stop()
            output = app.output()
            s.warnings = app.qml_warnings()
        if app.process.returncode not in (0, None):
            raise ProgramFailed("ardmere exited with %s:\n%s" % (app.process.returncode,
                                                               output[-4000:]))
        return s


def report(s):
    """Prints the steps of a session not taken and its layout faults; true when every step was
    taken and every fault is a known one."""
    ok = True
    seen = set()
    for problem in s.problems:
        print("  not taken: %s" % problem)
        ok = False
    for line in s.warnings:
        print("  QML WARNING: %s" % line)
        ok = False
    for fault in s.faults:
        key = fault[:5]
        seen.add(key)
        if key in KNOWN_FAULTS:
            print("  known fault: %s %s %s %s: %s" % (fault[:3] + fault[4:]))
            continue
        ok = False
        print("  LAYOUT FAULT (%s, %s, %s) %s: %s\n    %r," % (fault[:3] + fault[4:] + (key,)))
    for key in sorted(KNOWN_FAULTS - seen):
        if key[:2] == (s.language, s.size):
            print("  known fault no longer seen (take it off KNOWN_FAULTS): %r" % (key,))
    return ok


def language_names(option):
    if not option:
        return DEFAULT_LANGUAGES
    if option == "all":
        with open(os.path.join(HERE, "..", "..", "tools", "i18n", "languages.tsv"),
                  encoding="utf-8") as f:
            return [line.split("\t")[0] for line in f if line.strip() and line[0] != "#"]
    return option.split(",")


def main_languages(args):
    failed = False
    with DeviceSimulator(LANGUAGE_FIRST_IP, LANGUAGE_COUNT, binary=args.devicesim,
                         password=PASSWORD) as sim:
        runs = [(language, screen, window_size) for language in language_names(args.languages)
                for screen, window_size in SCREENS]
        for language, screen, window_size in runs:
            try:
                session = run_language(args, language, sim, screen, window_size)
            except ProgramFailed as error:
                print("FAILED in %s at %dx%d: %s" % ((language,) + window_size + (error,)))
                failed = True
                continue
            print("%s at %dx%d: %d screenshots in %s"
                  % ((language,) + window_size + (len(session.saved), session.folder)))
            if not report(session):
                failed = True
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    build = os.path.normpath(os.path.join(HERE, "..", "..", "build"))
    parser.add_argument("--out", default=os.path.join(build, "screenshots"))
    parser.add_argument("--bin", default=os.environ.get("ARDMERE_BIN",
                                                        os.path.join(build, "ardmere")))
    parser.add_argument("--devicesim", default=os.environ.get(
        "ARDMERE_DEVICESIM", os.path.join(build, "tools", "devicesim", "ardmere-devicesim")))
    parser.add_argument("--language", help="the whole tour in this language (German, ...)")
    parser.add_argument("--languages", nargs="?", const="", default=None,
                        help="the main page in these languages (comma-separated, or all)")
    args = parser.parse_args()
    os.environ["PYXERA_LOOPBACK_ONLY"] = "1"
    if args.languages is not None:
        return main_languages(args)

    failed = False
    with DeviceSimulator(FIRST_IP, COUNT, binary=args.devicesim, recorders=RECORDERS,
                         password=PASSWORD) as sim:
        for screen, window_size in SCREENS:
            try:
                session = run_screen(args, screen, window_size, sim)
            except ProgramFailed as error:
                print("FAILED on %dx%d: %s" % (screen + (error,)))
                failed = True
                continue
            saved = session.saved
            print("%dx%d screen, %dx%d window: %d screenshots in %s"
                  % (screen + window_size + (len(saved), os.path.dirname(saved[0])
                                             if saved else args.out)))
            if not report(session):
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
