"""The site report of the real program against a simulated fleet, driven as a user drives it: a
restart from the maintenance area with one device gone silent, then the report of this session
from the export area's third tab, written into a folder chosen in its dialog. The report (its
JSON, and its PDF read back with pdftotext) lists the silent device as failed with the status
text the restart page showed, and every device of the list.

The program starts afresh beside one simulator (cameras only, on addresses of their own), with a
journal of its own (its home folder is new). Runs under Xvfb.
"""

import json
import os
import re
import subprocess
import tempfile
import unittest

from fleet import address, dashed_mac, file_url
from fleet_case import QUICK_RESTARTS, FleetProgramCase
from main_window import wait_for

FIRST_IP = "127.0.142.10"
COUNT = 3
# Page statuses of the page controllers.
FINISHED = 4
TIMEOUT_TEXT = "Session expired. Try again later"


class SiteReportTest(FleetProgramCase):
    FIRST_IP = FIRST_IP
    COUNT = COUNT

    def setUp(self):
        self.reset_fleet()
        self.start_program(QUICK_RESTARTS)
        self.authorize_all()
        self.select_all_listed()

    def restart_with_one_silent(self, silent):
        self.sim.change(silent, fault={"kind": "silent"})
        self.ui.navigate("Maintenance")
        self.wait_page("Maintenance")
        self.ui.click("maintenanceMode_Restart")
        self.assertTrue(wait_for(lambda: self.ui.get("pageSwitcher", "shownPage") == "Restart",
                                 5.0), self.note())
        self.ui.click("restartDetailBtn.itemButton")
        self.assertTrue(self.ui.wait_visible("confirmRestartWindow"), self.note())
        self.ui.click("leftButton", window="confirmRestartWindow")
        self.assertTrue(wait_for(lambda: self.ui.get("restartPage", "pageStatus") == FINISHED,
                                 40.0), self.note())
        self.assertEqual(self.ui.get("restartPage", "errorCount"), 1)
        # Leaving a failed run asks first; Abort lets the user go.
        self.ui.navigate("Export")
        self.assertTrue(self.ui.wait_visible("leaveRestartWindow"), self.note())
        self.ui.click("leftButton", window="leaveRestartWindow")
        self.wait_page("Export")

    def test_report_lists_the_offline_device_as_failed(self):
        silent = address(FIRST_IP, 1)
        macs = {ip: dashed_mac(self.sim.device(ip)["mac"]) for ip in self.sim.addresses}
        self.restart_with_one_silent(silent)

        self.ui.click("exportMode_SiteReport")
        self.assertTrue(wait_for(lambda: self.ui.visible("siteReportSiteInput"), 10.0),
                        self.note())
        self.ui.type_into("siteReportSiteInput", "north yard")
        self.ui.type_into("siteReportOperatorInput", "ines varga")
        folder = tempfile.mkdtemp(prefix="site-report-")
        # The folder dialog is the desktop's own; its answer reaches the page as writeTo(url).
        self.assertTrue(self.client.invoke("siteReportPage", "writeTo",
                                           [file_url(folder)]).get("result"))
        self.assertTrue(wait_for(lambda: len(os.listdir(folder)) == 3
                                 and self.ui.get("siteReportOpenFolderButton", "visible"),
                                 30.0), self.note())
        names = sorted(os.listdir(folder))
        stem = names[0][:-len(".html")]
        self.assertTrue(re.fullmatch(r"north yard_\d{4}-\d{2}-\d{2}", stem), names)
        self.assertEqual(names, [stem + ".html", stem + ".json", stem + ".pdf"])

        with open(os.path.join(folder, stem + ".json"), encoding="utf-8") as f:
            report = json.load(f)
        self.assertEqual(report["site"], "north yard")
        self.assertEqual(report["operator"], "ines varga")
        self.assertEqual(sorted(d["mac"] for d in report["devices"]), sorted(macs.values()))
        restart = [o for o in report["summary"]["operations"] if o["operation"] == "restart"]
        self.assertEqual(len(restart), 1, report["summary"])
        self.assertEqual((restart[0]["succeeded"], restart[0]["failed"]), (COUNT - 1, 1))
        failures = [(f["operation"], f["mac"]) for f in report["failures"]]
        self.assertEqual(failures, [("restart", macs[silent])])
        self.assertEqual(report["failures"][0]["statusText"], TIMEOUT_TEXT)
        by_mac = {d["mac"]: d for d in report["devices"]}
        # The log-in before the restart is on record too: the device answered it.
        outcomes = {r["operation"]: r["outcome"] for r in by_mac[macs[silent]]["results"]}
        self.assertEqual(outcomes, {"authorize": "succeeded", "restart": "failed"})

        text = subprocess.run(["pdftotext", "-layout", os.path.join(folder, stem + ".pdf"), "-"],
                              check=True, capture_output=True, text=True).stdout
        for mac in macs.values():
            self.assertIn(mac, text)
        failed_lines = [line for line in text.splitlines() if macs[silent] in line]
        # The device's row and its line among the failures both say why (the text wraps in its
        # cell: its first words are on the MAC's line).
        self.assertTrue(failed_lines, text)
        self.assertTrue(all("Session" in line for line in failed_lines), failed_lines)


if __name__ == "__main__":
    unittest.main()
