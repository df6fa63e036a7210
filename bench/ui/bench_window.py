#!/usr/bin/env python3
"""How the main window holds up under many devices, on a virtual X display.

    bench/ui/bench_window.py [--bin build/ardmere]
                             [--devicesim build/tools/devicesim/ardmere-devicesim]
                             [--discovered 1000] [--listed 10000] [--skip-discovery]
                             [--perf FILE]

1. Discovery of --discovered simulated devices: the longest gap between two rendered frames of
   the main window while the list fills (a one-pixel animation keeps the window drawing, and the
   scene graph renders on the GUI thread, so a gap is time the GUI thread was busy).
2. Import of --listed devices from a file (discovery kept away from the fleet): how long until all
   are listed and the longest gap between frames meanwhile. Then, with them in the table, the
   time from a keystroke in the filter box to the next
   frame, for a sequence of keys that narrows and widens the filter; a click on a column title
   (sorting by it, then the other way round) to the next frame; Ctrl+A in the table (select
   all) to the next frame, and a click on one row after it (the selection back to one row).
3. The program's resident memory (VmRSS, and its peak VmHWM) after each step.

With --perf FILE, `perf record -g` watches the program while the keys and clicks of step 2 run,
so the profile holds little but the work they cause.

Aims: no gap above 50 ms; keystroke and select all under 33 ms, sorting under 50 ms; under
300 MB. The figures are printed; the script fails only when a step cannot be run.
"""

import argparse
import os
import signal
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
E2E = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "e2e"))
sys.path.insert(0, E2E)

from ardmere_remote import ArdmereInstance, RemoteClient  # noqa: E402
from fleet import DeviceSimulator  # noqa: E402
from main_window import CONTROL, KEY_A, KEY_BACKSPACE, MAIN, MainWindow, key_code, wait_for  # noqa: E402
from xdisplay import VirtualDisplay  # noqa: E402

HOST_SCENE = os.path.join(E2E, "scenes", "MainWindowHost.qml")
HOST = "windowHost"
# Every key narrows or widens the filter over the whole list.
FILTER_KEYS = list("127.0.1") + [KEY_BACKSPACE] * 3 + list("qd") + [KEY_BACKSPACE] * 2
# Each title is clicked twice: ascending, then descending.
SORT_TITLES = ["title_ipRole", "title_modelRole", "title_macRole", "title_httpPortRole"]
ROUNDS = 5


def memory(pid):
    figures = {}
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "VmHWM"):
                figures[name] = int(value.split()[0]) / 1024.0
    return figures


def settled_memory(pid, limit=30.0):
    """Resident memory once it stops falling (no fall of 1 MB over six readings a second apart,
    longer than the program's trim interval), and the seconds that took: connections a run
    released go on a thread of their own and the trims run every five seconds, so the figure read
    at the end of a run is still on its way down."""
    started = time.monotonic()
    last = memory(pid)
    steady = 0
    while steady < 6 and time.monotonic() - started < limit:
        time.sleep(1.0)
        now = memory(pid)
        steady = steady + 1 if now["VmRSS"] > last["VmRSS"] - 1.0 else 0
        last = now
    return last, time.monotonic() - started


def start(args, display, sim, search_ms, discover=True):
    # Without discovery the start-up search asks a port nobody listens on, so every device of the
    # fleet reaches the list through the import.
    port = sim.discovery_port if discover else 9
    settings = {"drmPort": str(port), "searchTimeMs": str(search_ms),
                "ImportDeviceTimeout": "120000"}
    environment = display.environment()
    # Render on the GUI thread: frames then stop exactly when the GUI thread is busy.
    environment["QSG_RENDER_LOOP"] = "basic"
    environment["PYXERA_LOOPBACK_ONLY"] = "1"
    app = ArdmereInstance(binary=args.bin, scene=HOST_SCENE, settings=settings, root_name=MAIN,
                          environment=environment)
    app.start()
    return app


def wait_listed(ui, count, timeout):
    """Waits until the discovery has ended; returns how many devices are listed."""
    wait_for(lambda: ui.get("mainPageStatusBar", "turning") is True, 5.0, 0.02)
    wait_for(lambda: ui.get("mainPageStatusBar", "turning") is False
             and not ui.searching(), timeout, 0.2)
    return ui.get("mainPageStatusBar", "count")


def idle_frames(client, seconds=2.0):
    """Frames a second and the longest gap while nothing but the ticker changes: what one frame
    costs on this display, to read the other figures against."""
    client.setpro(HOST, "keepDrawing", True)
    time.sleep(0.5)
    client.invoke(HOST, "resetFrames")
    time.sleep(seconds)
    frames = client.value(HOST, "frames")
    gap = client.value(HOST, "longestGap")
    client.setpro(HOST, "keepDrawing", False)
    return frames / seconds, gap


def to_next_frame(client, action):
    """Milliseconds from just before action (a key or a click sent to the window) to the first
    frame the window renders after it, as the window's own clock sees them."""
    client.invoke(HOST, "mark")
    action()
    latency = wait_for(lambda: (client.value(HOST, "markToFrame") or -1) >= 0
                       and client.value(HOST, "markToFrame"), 10.0, 0.01)
    time.sleep(0.2)
    return latency


def summary(latencies):
    return "median %.0f ms, longest %.0f ms over %d" % (statistics.median(latencies),
                                                        max(latencies), len(latencies))


def start_perf(args, pid):
    if not args.perf:
        return None
    # Qt's libraries keep no frame pointers: only DWARF unwinding sees through them.
    graph = ["--call-graph", "dwarf,16384", "-F", "250"] if args.perf_dwarf else ["-g", "-F", "999"]
    perf = subprocess.Popen(["perf", "record"] + graph + ["-p", str(pid), "-o", args.perf],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    return perf


def stop_perf(perf):
    if perf is None:
        return
    perf.send_signal(signal.SIGINT)
    perf.wait(60)


def bench_discovery(args, display):
    count = args.discovered
    with DeviceSimulator("127.0.92.0", count, binary=args.devicesim, http_port=0,
                         https_port=0) as sim:
        app = start(args, display, sim, 5000)
        try:
            with app.client() as client:
                ui = MainWindow(client)
                first = wait_listed(ui, count, 60)
                rate, idle_gap = idle_frames(client)
                # The discovery at start ran before the frames were watched: measure a refresh,
                # which also drops the devices the first discovery found.
                client.setpro(HOST, "keepDrawing", True)
                time.sleep(0.5)
                client.invoke(HOST, "resetFrames")
                started = time.monotonic()
                ui.click("refreshButton")
                listed = wait_listed(ui, count, 60)
                elapsed = time.monotonic() - started
                gap = client.value(HOST, "longestGap")
                slow = client.value(HOST, "gapsOver50")
                frames = client.value(HOST, "frames")
                mem = memory(app.process.pid)
        finally:
            app.stop()
    print("idle, %d listed: %.0f frames/s, longest gap %.0f ms" % (first, rate, idle_gap))
    print("discovery of %d devices (refresh): %s listed after %.1f s; %d frames, longest gap "
          "%.0f ms, %d gaps over 50 ms (aim: none); VmRSS %.0f MB, VmHWM %.0f MB"
          % (count, listed, elapsed, frames, gap, slow, mem["VmRSS"], mem["VmHWM"]))
    return gap, mem


def import_all(app, client, sim):
    """Lists the whole fleet through the import step behind the file dialog. (Plain discovery
    loses answers to a full socket buffer at this size.) Without credentials each device
    answers 401 and is listed without its identity, which is all a filter benchmark needs."""
    path = os.path.join(app.directory, "fleet.csv")
    with open(path, "w") as f:
        for ip in sim.addresses:
            f.write("bench,device,%s,%d,0\n" % (ip, sim.http_port))
    client.invoke(HOST, "importFromUrl", ["file://" + path])


def bench_filter(args, display):
    count = args.listed
    first_ip = "127.0.100.0"
    with DeviceSimulator(first_ip, count, binary=args.devicesim, http_port=args.http_port,
                         https_port=0) as sim:
        app = start(args, display, sim, 1000, discover=False)
        try:
            # The GUI thread may be busy for long stretches while the import lists the fleet.
            with RemoteClient(app.port, timeout=900) as client:
                ui = MainWindow(client)
                wait_listed(ui, count, 30)
                client.setpro(HOST, "keepDrawing", True)
                time.sleep(0.5)
                client.invoke(HOST, "resetFrames")
                started = time.monotonic()
                import_all(app, client, sim)
                longest_reply = 0.0
                deadline = started + 900
                while time.monotonic() < deadline:
                    asked = time.monotonic()
                    listed = ui.get("mainPageStatusBar", "count")
                    longest_reply = max(longest_reply, time.monotonic() - asked)
                    if listed == count:
                        break
                    time.sleep(0.5)
                imported = time.monotonic() - started
                gap = client.value(HOST, "longestGap")
                slow = client.value(HOST, "gapsOver50")
                client.setpro(HOST, "keepDrawing", False)
                print("import of %d devices: %s listed after %.1f s; the window answered a "
                      "property read after at most %.1f s meanwhile; longest gap between frames "
                      "%.0f ms, %d gaps over 50 ms (aim: none)"
                      % (count, listed, imported, longest_reply, gap, slow))
                rate, idle_gap = idle_frames(client)
                mem_after = memory(app.process.pid)
                mem_import, settle = settled_memory(app.process.pid)
                perf = start_perf(args, app.process.pid)
                ui.click("filterBox")
                latencies = []
                for key in FILTER_KEYS:
                    code = key if isinstance(key, int) else key_code(key)
                    latencies.append(to_next_frame(client, lambda: ui.key(code)))
                sorts = []
                for _ in range(ROUNDS):
                    for title in SORT_TITLES:
                        for _ in range(2):
                            sorts.append(to_next_frame(
                                client, lambda: ui.click("deviceTable." + title)))
                select_all = []
                select_one = []
                ui.click("deviceTable.row_0")
                time.sleep(0.2)
                for _ in range(ROUNDS):
                    select_all.append(to_next_frame(client, lambda: ui.key(KEY_A, CONTROL)))
                    select_one.append(to_next_frame(
                        client, lambda: ui.click("deviceTable.row_1")))
                selected = ui.get("mainPageStatusBar", "numSelected")
                stop_perf(perf)
                mem = memory(app.process.pid)
        finally:
            app.stop()
    print("idle, %s listed: %.0f frames/s, longest gap %.0f ms" % (listed, rate, idle_gap))
    print("filter keystroke with %s of %d devices listed: next frame after %s keys (aim 33 ms)"
          % (listed, count, summary(latencies)))
    print("sort by a column title: next frame after %s clicks (aim 50 ms)" % summary(sorts))
    print("select all (Ctrl+A): next frame after %s (aim 33 ms); one row after it: %s; "
          "%s selected at the end" % (summary(select_all), summary(select_one), selected))
    print("after the import: VmRSS %.0f MB, settled at %.0f MB after %.0f s, VmHWM %.0f MB; after "
          "the keys and clicks: VmRSS %.0f MB, VmHWM %.0f MB"
          % (mem_after["VmRSS"], mem_import["VmRSS"], settle, mem_import["VmHWM"], mem["VmRSS"],
             mem["VmHWM"]))
    worst = max(max(latencies), max(select_all))
    return worst, max(sorts), mem_import


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    build = os.path.normpath(os.path.join(HERE, "..", "..", "build"))
    parser.add_argument("--bin", default=os.path.join(build, "ardmere"))
    parser.add_argument("--devicesim",
                        default=os.path.join(build, "tools", "devicesim", "ardmere-devicesim"))
    parser.add_argument("--discovered", type=int, default=1000)
    parser.add_argument("--listed", type=int, default=10000)
    parser.add_argument("--http-port", type=int, default=8080,
                        help="the imported devices' HTTP port (one listener for all of them)")
    parser.add_argument("--skip-discovery", action="store_true",
                        help="only the import, the keys and the clicks")
    parser.add_argument("--perf", metavar="FILE",
                        help="record a call-graph profile of the keys and clicks into FILE")
    parser.add_argument("--perf-dwarf", action="store_true",
                        help="unwind the profile's call stacks by DWARF (large files)")
    args = parser.parse_args()
    os.environ["PYXERA_LOOPBACK_ONLY"] = "1"

    with VirtualDisplay(1280, 800) as display:
        gap, mem_a = (0, {"VmRSS": 0, "VmHWM": 0}) if args.skip_discovery \
            else bench_discovery(args, display)
        keystroke, sort, mem_b = bench_filter(args, display)
    resident = max(mem_a["VmRSS"], mem_b["VmRSS"])
    print("aims: frame gap %s, keystroke and select all %s, sort %s, resident memory %s"
          % ("met" if gap <= 50 else "missed", "met" if keystroke <= 33 else "missed",
             "met" if sort <= 50 else "missed", "met" if resident < 300 else "missed"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
