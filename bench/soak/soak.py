#!/usr/bin/env python3
"""A soak of the real program beside a misbehaving fleet, on a virtual X display.

    bench/soak/soak.py [--seconds 600] [--bin build/ardmere]
                       [--devicesim build/tools/devicesim/ardmere-devicesim]
                       [--fault-every 3] [--run-bound 120] [--seed N]
                       [--faults KIND,...] [--only reboot|export|batch] [--first-ip A.B.C.D]

The demo fleet (50 cameras and 5 recorders, here on 127.0.208.10 and up) is found and logged in
to, the cameras are selected (select-all leaves recorders out; the selection is made again
whenever a search after restarts has ended it), and then, until --seconds have passed, the
program restarts the selection (maintenance), exports the device list (export area) and applies
a template read once from the first camera to every selected camera (batch setup), in turn, each
run waited for until its page reports it finished. Meanwhile
a thread gives random devices a random fault through the simulator's control interface every few
seconds, and takes faults away again.

Printed: the program's resident memory (VmRSS) at the start, every minute, at the end and its
peak (VmHWM); the runs of each operation and how many completed; any run that did not complete
within --run-bound seconds, with what the devices were doing then. Short time-outs in
settings.ini keep each run to seconds. The exit status is 0 when every run completed and the
program stayed up, 1 otherwise.
"""

import argparse
import os
import random
import sys
import tempfile
import threading
import time
import traceback
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
E2E = os.path.join(ROOT, "tests", "e2e")
sys.path.insert(0, E2E)

from fleet import DeviceSimulator  # noqa: E402
from main_window import MAIN, MainWindow, wait_for  # noqa: E402
from test_batch_setup import PackedInstance  # noqa: E402
from xdisplay import VirtualDisplay  # noqa: E402

FIRST_IP = "127.0.208.10"
COUNT = 55
RECORDERS = 5
PASSWORD = "ardmere1"
FINISHED = 4
# What the fault thread chooses from; "none" and "redirect-once" let devices recover by chance.
FAULTS = [
    {"kind": "none"},
    {"kind": "offline"},
    {"kind": "silent"},
    {"kind": "slow", "delayMs": 2000},
    {"kind": "status", "status": 500},
    {"kind": "reset"},
    {"kind": "garbage"},
    {"kind": "truncated"},
    {"kind": "endless"},
    {"kind": "auth-reject"},
    {"kind": "redirect-loop"},
    {"kind": "redirect-once"},
]
# Short time-outs, so that a run over faulty devices takes seconds.
SETTINGS = {
    "searchTimeMs": "3000",
    "authorizeTimeoutMs": "4000",
    "getSDCardStatusTimeoutMs": "4000",
    "restartTimeoutMs": "4000",
    "verifyRestartTimeoutMS": "1500",
    "verifyRestartSleepMs": "500",
    "verifyRestartRetryTimes": "4",
    "batchSetDevicesTimeoutMS": "4000",
    "ImportDeviceTimeout": "4000",
}
MESSAGE_WINDOWS = ["restartMessageWindow", "exportDevicesMessageWindow", "UploadingPageMessageWindow",
                   "SettingPageMessageWindow", "InstructionPageMessageWindow", "authorizeWindow",
                   "passwordSettingWindow", "confirmRestartWindow", "SettingPageApplyAllWindow"]
LEAVE_WINDOWS = ["leaveRestartWindow", "leaveExportDevicesWindow", "UploadingPageLeaveWindow",
                 "SettingPageLeaveWindow"]
WINDOWS = LEAVE_WINDOWS + MESSAGE_WINDOWS


class Finding(Exception):
    """A run that did not complete, or a page that could not be reached."""


def memory(pid):
    figures = {}
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "VmHWM"):
                figures[name] = int(value.split()[0]) / 1024.0
    return figures


def file_url(path):
    return "file://" + urllib.parse.quote(path)


class FaultMaker(threading.Thread):
    """Every few seconds a random fault on one to three random devices, and the faults of some
    others taken away again, through the control interface."""

    def __init__(self, sim, every, rng, kinds):
        super().__init__(daemon=True)
        self.sim = sim
        self.choices = [f for f in FAULTS if f["kind"] in kinds]
        self.every = every
        self.rng = rng
        self.stopping = threading.Event()
        self.lock = threading.Lock()
        self.faults = {}
        self.changes = 0
        self.errors = []

    def run(self):
        while not self.stopping.wait(self.rng.uniform(0.5, 1.5) * self.every):
            try:
                self.step()
            except Exception as error:  # the soak goes on; the report names it
                self.errors.append(repr(error))

    def step(self):
        for ip in self.rng.sample(self.sim.addresses, self.rng.randint(1, 3)):
            self.set(ip, self.rng.choice(self.choices))
        with self.lock:
            faulty = [ip for ip, fault in self.faults.items() if fault["kind"] != "none"]
        for ip in self.rng.sample(faulty, len(faulty) // 2):
            self.set(ip, {"kind": "none"})

    def set(self, ip, fault):
        device = self.sim.device(ip)
        if device.get("state") == "restarting":
            return
        self.sim.request("POST", "/devices/%s/fault" % ip, fault)
        with self.lock:
            self.faults[ip] = fault
            self.changes += 1

    def current(self):
        with self.lock:
            return {ip: f["kind"] for ip, f in self.faults.items() if f["kind"] != "none"}

    def stop(self):
        self.stopping.set()
        self.join(timeout=30)
        for ip in self.sim.addresses:
            try:
                self.sim.request("POST", "/devices/%s/fault" % ip, {"kind": "none"})
            except Exception:
                pass


class Soak:
    def __init__(self, args, app, sim, faults):
        self.args = args
        self.app = app
        self.sim = sim
        self.faults = faults
        self.client = app.client()
        self.ui = MainWindow(self.client)
        self.folder = tempfile.mkdtemp(prefix="soak-", dir=app.directory)
        self.template = os.path.join(self.folder, "template.csv")
        self.runs = {"reboot": [], "export": [], "batch setup": []}
        self.findings = []
        self.authorizations = 0
        self.reselections = 0

    # --- helpers ---

    def note(self, what):
        """What the devices were doing when a run did not complete."""
        states = {}
        for device in self.sim.request("GET", "/devices")["devices"]:
            if device.get("state") != "online":
                states[device["ip"]] = device.get("state")
        faults = self.faults.current() if self.faults else {}
        shown = [w for w in WINDOWS if self.ui.visible(w)]
        return "%s; on page %s, windows shown %r; faults %r; devices not online %r" % (
            what, self.ui.current_page(), shown, faults, states)

    def check_alive(self):
        if self.app.process.poll() is not None:
            raise Finding("the program exited with %s" % self.app.process.returncode)

    def reselect(self):
        """Back on the main page, selects every device again: cameras restarted by a template
        come back through a new search, which ends the selection."""
        self.go("MainPage")
        self.ui.wait_search_done(self.args.run_bound)
        self.reselections += 1
        self.ui.select_all()
        if not wait_for(lambda: (self.ui.get("mainPage", "numSelected") or 0) > 0, 20.0):
            raise Finding(self.note("nothing could be selected again"))

    def go(self, page):
        """Navigates as a user does, answering a leave question with "leave" and the authorize
        window with the fleet's account."""
        if page != "MainPage" and not self.ui.entry_enabled(page):
            self.reselect()
        self.ui.navigate(page)
        deadline = time.monotonic() + self.args.run_bound
        while time.monotonic() < deadline:
            self.check_alive()
            if self.ui.current_page() == page:
                return
            for window in LEAVE_WINDOWS:
                if self.ui.visible(window):
                    self.ui.click("leftButton", window=window)
                    self.ui.wait_hidden(window, 5.0)
            if self.ui.visible("authorizeWindow"):
                # Devices that refused the program since it logged in are asked for again; one
                # that still refuses keeps the window open, and closing it keeps the main page,
                # from where the next turn tries again.
                self.authorizations += 1
                self.ui.type_into("authorizeWindowUserInput", "root", window="authorizeWindow")
                self.ui.type_into("authorizeWindowPasswordInput", PASSWORD,
                                  window="authorizeWindow")
                self.ui.click("authorizeWindowApplyButton", window="authorizeWindow")
                if not self.ui.wait_hidden("authorizeWindow", 15.0):
                    self.client.invoke("authorizeWindow", "close")
                    self.ui.wait_hidden("authorizeWindow", 5.0)
            if self.ui.current_page() != page:
                self.ui.navigate(page)
            time.sleep(0.3)
        raise Finding(self.note("page %s not reached" % page))

    def wait_finished(self, page):
        if not wait_for(lambda: self.ui.get(page, "pageStatus") == FINISHED, self.args.run_bound,
                        0.3):
            self.check_alive()
            raise Finding(self.note("%s did not finish within %d s" % (page,
                                                                        self.args.run_bound)))
        return self.ui.get(page, "errorCount")

    def timed(self, name, operation):
        started = time.monotonic()
        try:
            failed = operation()
            self.runs[name].append((True, time.monotonic() - started, failed))
        except Finding as finding:
            self.runs[name].append((False, time.monotonic() - started, None))
            self.findings.append("%s: %s" % (name, finding))
            print("  finding: %s: %s" % (name, finding), flush=True)
            self.check_alive()
            self.recover()

    def recover(self):
        """After a run that did not complete: back to the main page, whatever it takes."""
        try:
            self.go("MainPage")
        except Finding as finding:
            raise Finding("cannot leave the stuck page: %s" % finding)

    # --- the operations ---

    def reboot(self):
        self.go("Maintenance")
        self.ui.click("maintenanceMode_Restart")
        if not wait_for(lambda: self.ui.get("maintenancePage.pageSwitcher", "shownPage")
                        == "Restart", 10.0):
            raise Finding(self.note("restart tab not shown"))
        self.ui.click("restartDetailBtn.itemButton")
        if not self.ui.wait_visible("confirmRestartWindow"):
            raise Finding(self.note("no restart question"))
        self.ui.click("leftButton", window="confirmRestartWindow")
        self.ui.wait_hidden("confirmRestartWindow")
        return self.wait_finished("restartPage")

    def export(self):
        self.go("Export")
        self.ui.click("exportMode_SetupDetail")
        if not wait_for(lambda: self.ui.get("exportPage.pageSwitcher", "shownPage")
                        == "SetupDetail", 10.0):
            raise Finding(self.note("device-list tab not shown"))
        self.ui.click("exportDevicesPage.fileDetailBtn.itemButton")
        if not wait_for(lambda: self.ui.visible("exportDeviceDialog"), 10.0):
            raise Finding(self.note("no file dialog"))
        self.client.invoke("exportDeviceDialog", "close")
        path = os.path.join(self.folder, "devices.csv")
        self.client.invoke("exportDevicesPage", "exportTo", [file_url(path)])
        return self.wait_finished("exportDevicesPage")

    def shown_setup_page(self):
        return self.ui.get("batchSetupPage.pageSwitcher", "shownPage")

    def batch_setup(self):
        self.go("BatchSetup")
        if not wait_for(lambda: self.shown_setup_page() == "Instruction", 20.0):
            raise Finding(self.note("batch setup did not return to its instruction page"))
        self.client.invoke("InstructionPage", "importFrom", [file_url(self.template)])
        if not wait_for(lambda: self.shown_setup_page() == "Setting", self.args.run_bound):
            raise Finding(self.note("the template was not read"))
        if not wait_for(lambda: self.ui.enabled("ApplyBarApplyAllButton"), 20.0):
            raise Finding(self.note("apply stays disabled"))
        self.ui.click("ApplyBarApplyAllButton")
        if not self.ui.wait_visible("SettingPageApplyAllWindow"):
            raise Finding(self.note("no apply question"))
        self.ui.click("leftButton", window="SettingPageApplyAllWindow")
        if not wait_for(lambda: self.shown_setup_page() == "Uploading", 20.0):
            raise Finding(self.note("the uploading page did not come"))
        return self.wait_finished("UploadingPage")

    # --- the run ---

    def prepare(self):
        """Finds and logs in to the fleet, selects every device and writes the template from
        the first camera."""
        if not self.ui.wait_rows(COUNT, 60.0):
            raise Finding("only %s of %d devices listed" % (self.ui.row_count(), COUNT))
        self.ui.wait_search_done()
        self.ui.click("authorizeButton")
        self.ui.wait_visible("authorizeBox")
        self.ui.type_into("authorizeUserInput", "root", window="authorizeBox")
        self.ui.type_into("authorizePasswordInput", PASSWORD, window="authorizeBox")
        self.ui.click("authorizeApplyButton", window="authorizeBox")
        for ip in self.sim.addresses:
            wait_for(lambda: "/cgi-bin/admin/lsctrl.cgi" in self.sim.received_paths(ip), 30.0)
        # Select-all takes the cameras; the recorders are left out of it.
        self.ui.select_all()
        if not wait_for(lambda: self.ui.get("mainPage", "numSelected") == COUNT - RECORDERS):
            raise Finding("select-all took %s devices" % self.ui.get("mainPage", "numSelected"))
        # The template comes from the first camera, as a user makes one.
        self.go("BatchSetup")
        self.ui.click("batchSetupMode_CreateFromCamera")
        self.ui.wait_visible("InstructionPageCameraSelectWindow")
        wait_for(lambda: self.ui.exists("CameraSelectWindowSelectTable.row_0"))
        self.ui.click("CameraSelectWindowSelectTable.row_0")
        self.client.command("dbclick", {"winobjname": MAIN,
                                        "objname": "CameraSelectWindowSelectTable.row_0"})
        if not wait_for(lambda: self.shown_setup_page() == "Setting", 30.0):
            raise Finding("the template camera was not read")
        self.ui.type_into("questionHostName.questionInputBox", "soak-cam")
        self.client.invoke("SettingPage", "exportTo", [file_url(self.template)])
        if not wait_for(lambda: self.ui.get("SettingPage", "exported"), 20.0):
            raise Finding("the template was not written")
        self.ui.click("ApplyBarAbortButton")
        wait_for(lambda: self.shown_setup_page() == "Instruction", 10.0)
        self.go("MainPage")

    def loop(self, seconds):
        pid = self.app.process.pid
        start = memory(pid)
        print("resident at the start: %.1f MB" % start["VmRSS"], flush=True)
        samples = [(0.0, start["VmRSS"])]
        began = time.monotonic()
        next_sample = 60.0
        operations = [(name, operation) for name, operation in (
            ("reboot", self.reboot), ("export", self.export), ("batch setup", self.batch_setup))
            if not self.args.only or name.startswith(self.args.only)]
        turn = 0
        while time.monotonic() - began < seconds:
            name, operation = operations[turn % len(operations)]
            turn += 1
            if len(operations) == 1 and turn > 1:
                # A page that finished keeps its result until it is left: leave it first.
                self.go("MainPage")
            self.timed(name, operation)
            ok, took, failed = self.runs[name][-1]
            print("  %6.0f s  %-11s %s in %.1f s, %s device(s) failed, resident %.1f MB" % (
                time.monotonic() - began, name, "completed" if ok else "NOT COMPLETED", took,
                failed, memory(pid)["VmRSS"]), flush=True)
            elapsed = time.monotonic() - began
            if elapsed >= next_sample:
                rss = memory(pid)["VmRSS"]
                samples.append((elapsed, rss))
                print("  %6.0f s  resident %.1f MB" % (elapsed, rss), flush=True)
                next_sample += 60.0
        end = memory(pid)
        samples.append((time.monotonic() - began, end["VmRSS"]))
        return start, end, samples


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=os.path.join(ROOT, "build", "ardmere"))
    parser.add_argument("--devicesim", default=os.path.join(
        ROOT, "build", "tools", "devicesim", "ardmere-devicesim"))
    parser.add_argument("--seconds", type=float, default=600.0)
    parser.add_argument("--fault-every", type=float, default=3.0)
    parser.add_argument("--run-bound", type=float, default=120.0)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--first-ip", default=FIRST_IP,
                        help="address of the first simulated device (the fleet takes 55)")
    parser.add_argument("--faults", default=",".join(f["kind"] for f in FAULTS),
                        help="the fault kinds to choose from, separated by commas")
    parser.add_argument("--only", choices=("reboot", "export", "batch"), default=None,
                        help="run one operation over and over, to see what holds memory")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else int(time.time())
    rng = random.Random(seed)
    os.environ["PYXERA_LOOPBACK_ONLY"] = "1"
    print("seed %d, %d s, a fault every %.1f s on average, load %.2f %.2f %.2f" % (
        (seed, args.seconds, args.fault_every) + os.getloadavg()), flush=True)

    sim = DeviceSimulator(args.first_ip, COUNT, binary=args.devicesim, password=PASSWORD,
                          recorders=RECORDERS)
    display = VirtualDisplay(1280, 1024)
    app = None
    faults = None
    result = 1
    try:
        sim.start()
        display.start()
        environment = display.environment()
        environment["PYXERA_LOOPBACK_ONLY"] = "1"
        app = PackedInstance(binary=args.bin, root_name=MAIN, environment=environment,
                             settings=dict(SETTINGS, drmPort=str(sim.discovery_port)))
        app.start()
        soak = Soak(args, app, sim, None)
        soak.prepare()
        faults = FaultMaker(sim, args.fault_every, rng, args.faults.split(","))
        soak.faults = faults
        faults.start()
        try:
            start, end, samples = soak.loop(args.seconds)
        finally:
            faults.stop()
        peak = memory(app.process.pid)["VmHWM"]
        print("\nresident: start %.1f MB, end %.1f MB, peak %.1f MB" % (
            start["VmRSS"], end["VmRSS"], peak))
        print("resident by minute: " + ", ".join("%.0f s %.1f MB" % s for s in samples))
        print("fault changes: %d%s" % (faults.changes, (", control errors %r" % faults.errors[:3])
                                       if faults.errors else ""))
        complete = True
        for name, runs in soak.runs.items():
            done = [r for r in runs if r[0]]
            times = sorted(r[1] for r in done)
            failed_devices = [r[2] for r in done if r[2] is not None]
            complete = complete and len(done) == len(runs)
            print("%-11s %d runs, %d completed%s%s" % (
                name, len(runs), len(done),
                ", %.1f-%.1f s (median %.1f s)" % (times[0], times[-1], times[len(times) // 2])
                if times else "",
                ", failed devices per run %d-%d" % (min(failed_devices), max(failed_devices))
                if failed_devices else ""))
        print("authorize windows answered: %d, selections made again: %d" % (
            soak.authorizations, soak.reselections))
        for finding in soak.findings:
            print("finding: " + finding)
        alive = app.process.poll() is None
        print("the program %s" % ("is still running" if alive else "exited with %s"
                                  % app.process.returncode))
        result = 0 if complete and alive else 1
    except Exception:
        traceback.print_exc()
        if app:
            print(app.output()[-4000:])
    finally:
        if app:
            app.stop()
            if app.process and app.process.returncode not in (0, None):
                print("ardmere exited with %s:\n%s" % (app.process.returncode,
                                                       app.output()[-4000:]))
        display.stop()
        sim.stop()
    return result


if __name__ == "__main__":
    sys.exit(main())
