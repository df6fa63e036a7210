"""The password page of the real program against a simulated fleet of eight cameras, two of
which misbehave: one takes the new password but goes on accepting the old one, one refuses it.
Driven as a user drives it: the tab, the user name, the new password and its confirmation, the
operation button, the failed list; then the main list works on with the proven passwords.

Every test starts the program afresh beside one simulator for the class, which setUp puts back
into a known state. Runs under Xvfb.
"""

import os
import shutil
import tempfile
import unittest

from fleet import address
from fleet_case import QUICK_RESTARTS, FleetProgramCase
from main_window import wait_for

FIRST_IP = "127.0.141.10"
COUNT = 8
NEW_PASSWORD = "gate-pass42"
FINISHED = 4
NOTHING = -1
KEEPS_OLD = address(FIRST_IP, 2)
REFUSES = address(FIRST_IP, 5)


class ChangePasswordsTest(FleetProgramCase):
    FIRST_IP = FIRST_IP
    COUNT = COUNT
    WARNINGS_OF = "ChangePassword"

    def setUp(self):
        self.reset_fleet()
        for ip in self.sim.addresses:
            self.sim.change(ip, passwordChange="accept", failedLogins=0, locked=False)
        self.sim.change(KEEPS_OLD, passwordChange="keep-old")
        self.sim.change(REFUSES, passwordChange="refuse")
        self.start_program(dict(QUICK_RESTARTS, changePasswordTimeoutMs="5000"))
        self.authorize_all()
        self.select_all_listed()

    def open_tab(self, tab):
        self.ui.navigate("Maintenance")
        self.wait_page("Maintenance")
        self.ui.click("maintenanceMode_" + tab)
        self.assertTrue(wait_for(lambda: self.ui.get("pageSwitcher", "shownPage") == tab,
                                 5.0), self.note())

    def test_passwords_change_where_proven_and_the_main_list_goes_on_with_them(self):
        self.open_tab("Password")
        # The policies are read on entering; the button waits for a password they all accept.
        self.assertTrue(wait_for(lambda: self.ui.get("changePasswordPage", "pageStatus")
                                 == NOTHING), self.note())
        self.assertEqual(self.ui.get("changePasswordUserInput", "text"), "root")
        self.assertFalse(self.ui.get("changePasswordPage", "canStart"))
        self.ui.type_into("changePasswordNewInput", "short1")
        self.ui.type_into("changePasswordConfirmInput", "short1")
        self.assertFalse(self.ui.get("changePasswordPage", "passwordOk"))
        self.ui.type_into("changePasswordNewInput", NEW_PASSWORD)
        self.ui.type_into("changePasswordConfirmInput", NEW_PASSWORD)
        self.assertTrue(wait_for(lambda: self.ui.get("changePasswordPage", "canStart")),
                        self.note())

        self.ui.click("changePasswordDetailBtn.itemButton")
        self.assertTrue(wait_for(lambda: self.ui.get("changePasswordPage", "pageStatus")
                                 == FINISHED, 40.0), self.note())
        self.assertEqual(self.ui.get("changePasswordPage", "errorCount"), 2)
        self.assertEqual(self.ui.get("changePasswordPage", "pageState"), "Failed")

        for ip in self.sim.addresses:
            device = self.sim.device(ip)
            # Nobody was turned away twice, and only the proof of a change was turned away.
            expected_failures = 0 if ip in (KEEPS_OLD, REFUSES) else 1
            self.assertEqual(device["failedLogins"], expected_failures, ip)
            self.assertFalse(device["locked"], ip)
            self.assertEqual(device["password"],
                             "ardmere1" if ip == REFUSES else NEW_PASSWORD, ip)

        # The record names every device and holds no password.
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder, True)
        record = os.path.join(folder, "passwords.csv")
        self.assertEqual(self.client.invokeret("changePasswordPage", "exportTo", [record]),
                         {"result": True, "value": True})
        with open(record, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertEqual(lines[0], '"MAC","Model","IP","Status","Time",')
        self.assertEqual(len(lines), 1 + COUNT)
        by_ip = {line.split('","')[2]: line for line in lines[1:]}
        self.assertIn('"Not verified: the old password still works"', by_ip[KEEPS_OLD])
        self.assertIn('"Refused by the device"', by_ip[REFUSES])
        self.assertIn('"Changed"', by_ip[address(FIRST_IP, 0)])
        self.assertNotIn(NEW_PASSWORD, "\n".join(lines))
        self.assertEqual(os.stat(record).st_mode & 0o077, 0)

        # The main list goes on with what was proven: a restart reaches the six changed
        # devices and the refusing one (old password), not the one whose change is unproven
        # (its row keeps the old password, which that device still takes as well).
        self.ui.navigate("MainPage")
        self.assertTrue(self.ui.wait_visible("leaveChangePasswordWindow"), self.note())
        self.ui.click("leftButton", window="leaveChangePasswordWindow")
        self.wait_page("MainPage")
        for ip in self.sim.addresses:
            self.sim.clear_received(ip)
        self.open_tab("Restart")
        self.ui.click("restartDetailBtn.itemButton")
        self.assertTrue(self.ui.wait_visible("confirmRestartWindow"), self.note())
        self.ui.click("leftButton", window="confirmRestartWindow")
        self.assertTrue(wait_for(lambda: self.ui.get("restartPage", "pageStatus") == FINISHED,
                                 40.0), self.note())
        self.assertEqual(self.ui.get("restartPage", "errorCount"), 0, self.note())
        for ip in self.sim.addresses:
            self.assertEqual(self.sim.device(ip)["failedLogins"],
                             0 if ip in (KEEPS_OLD, REFUSES) else 1, ip)


if __name__ == "__main__":
    unittest.main()
