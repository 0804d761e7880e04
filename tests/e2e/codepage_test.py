"""The real program under code pages 936, 1252 and 950 (Wine takes the code
page from the locale it starts in) and from folders whose names the machine's
code page may not hold. Every text is read through the wide entry points
(tests/e2e/probe/probe.cpp) and must read as under 936."""
import os
import shutil
import unittest

import e2e_harness
from e2e_harness import (FIRST_BATCH, Program, StandIn, batch, choose_refresh_from_menu, clipboard_text, click,
                         poll, prizes, wait_for_rows, wait_shown, xdotool)

# (locale, the ANSI code page Wine gives a program started in it)
CODE_PAGES = [("zh_CN.UTF-8", 936), ("C.UTF-8", 1252), ("zh_TW.UTF-8", 950)]

CAPTION = "  Parvane-Olmsrow www.olmsrow.example-BY:Tessik QQ：10000"
SITE_LEFT = "→Corvent官方网站："
SITE_RIGHT = "Corvent官方网站←"
ADDRESS = "http://www.corvent.example/?YTAG=parvane"
HEADERS = ["商品名称", "总数量", "剩余数量"]

FOLDER_NAMES = ["程序", "프로그램"]


class CodePageTest(unittest.TestCase):
    def setUp(self):
        self.saved_env = e2e_harness.ENV
        self.service = None
        self.program = None

    def tearDown(self):
        if self.program:
            self.program.kill()
        if self.service:
            self.service.stop()
        e2e_harness.ENV = self.saved_env

    def under(self, locale):
        """Program, probe and the person's tools from here on run in the
        locale, against a fresh stand-in (its first reply gives FIRST_BATCH)."""
        e2e_harness.ENV = dict(self.saved_env, PARVANE_WINE_LOCALE=locale)
        if self.service:
            self.service.stop()
        self.service = StandIn()

    def test_window_reads_as_under_936_whatever_the_code_page(self):
        for locale, code_page in CODE_PAGES:
            with self.subTest(code_page=code_page):
                self.under(locale)
                self.program = Program()
                shown = wait_shown()
                self.assertEqual(shown.status, prizes(8))
                s = wait_for_rows(8)
                self.assertEqual((s.caption, s.site_left, s.address, s.site_right),
                                 (CAPTION, SITE_LEFT, ADDRESS, SITE_RIGHT))
                self.assertEqual(s.headers, HEADERS)
                self.assertEqual(s.rows, FIRST_BATCH)

                # The popup menu's item, then F5: the rows of the next two replies.
                left, top, right, bottom = s.list_rect
                choose_refresh_from_menu()
                self.assertEqual(wait_for_rows(16).rows, FIRST_BATCH + batch(1))
                xdotool("key", "F5")
                after = wait_for_rows(24)
                self.assertEqual(after.rows, FIRST_BATCH + batch(1) + batch(2))
                self.assertEqual(after.status, prizes(8, 8))

                # Ctrl+C on the first row.
                click((left + 60, top + 30))
                xdotool("key", "ctrl+c")
                name, total, rest = FIRST_BATCH[0]
                copied = poll(clipboard_text, 15, what="text on the clipboard")
                self.assertEqual(copied, "%s\t%s\t%s" % (name, total, rest))
                self.assertEqual(self.program.close_and_wait(30), 0)
                self.program = None

    def test_program_and_temp_folders_of_any_name(self):
        for locale, code_page in CODE_PAGES[:2]:
            for name in FOLDER_NAMES:
                with self.subTest(code_page=code_page, folder=name):
                    self.under(locale)
                    top = os.path.join(e2e_harness.WORK, "folders-%d" % code_page)
                    shutil.rmtree(top, ignore_errors=True)
                    program_folder = os.path.join(top, name)
                    temp = os.path.join(top, "temp", name)
                    os.makedirs(program_folder)
                    os.makedirs(temp)
                    exe = os.path.join(program_folder, "parvane.exe")
                    shutil.copyfile(e2e_harness.EXE, exe)
                    self.program = Program(exe=exe, temp=temp)
                    wait_shown()
                    self.assertEqual(wait_for_rows(8).rows, FIRST_BATCH)
                    # Both skin files in place; the library hidden (Wine keeps
                    # the attribute in the file's user.DOSATTRIB extended attribute).
                    with open(os.path.join(temp, "skinh.she"), "rb") as f:
                        self.assertEqual(f.read(4), b".SHE")
                    library = os.path.join(program_folder, "SkinH_EL.dll")
                    with open(library, "rb") as f:
                        self.assertEqual(f.read(2), b"MZ")
                    self.assertEqual(os.getxattr(library, "user.DOSATTRIB").rstrip(b"\0"), b"0x2")
                    self.assertEqual(self.program.close_and_wait(30), 0)
                    self.program = None


if __name__ == "__main__":
    unittest.main()
