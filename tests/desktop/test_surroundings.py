"""What the program's surroundings lack, a reader of its messages, fonts or a display, ends it plainly or not at all."""

import os
import resource
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from desktop import PATIENCE, Home
from praxis import PROGRAM, DesktopTest, read_settings


class Surroundings(DesktopTest):
    def start_unheard(self, **options):
        """Starts the program with standard error a pipe whose reader has gone."""
        reader, writer = os.pipe()
        os.close(reader)
        try:
            return self.start(stderr=writer, **options)
        finally:
            os.close(writer)

    def test_message_at_the_start_that_nobody_reads(self):
        self.home = self.enterContext(Home(os.fsdecode(b"M\xfcller")))
        # A home whose name isn't UTF-8 leaves the settings beside the program, in a folder of the test's own.
        folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="praxis-")))
        praxis = self.start_unheard(program=shutil.copy(PROGRAM, folder))
        praxis.enter_module(4)
        self.assertEqual(praxis.close()[0], 0)
        self.assertEqual(read_settings(folder / "praxis.ini")["System"]["LasSht"], "9004")

    def test_refused_write_that_nobody_hears_of(self):
        self.assert_closes_quietly(self.start())
        saved = self.home.settings.read_bytes()
        self.home.settings.chmod(0o444)
        praxis = self.start_unheard()
        praxis.enter_module(4)
        self.assertEqual(praxis.close()[0], 0)
        self.assertEqual(self.home.settings.read_bytes(), saved)

    def test_no_fonts(self):
        configuration = Path(self.home.name) / "fonts.conf"
        configuration.write_text("<?xml version='1.0'?>\n<fontconfig></fontconfig>\n")
        praxis = self.start(environment={"FONTCONFIG_FILE": str(configuration)})
        praxis.enter_module(5)
        praxis.choose_tab(12)  # The calendar, whose title is larger than its font.
        self.assert_closes_quietly(praxis)


class NoDisplay(unittest.TestCase):
    def test_says_what_is_missing(self):
        home = self.enterContext(Home())
        surroundings = {name: value for name, value in os.environ.items()
                        if not name.startswith(("DISPLAY", "QT_", "WAYLAND_", "XDG_SESSION_"))}
        unused = next(number for number in range(100, 1000) if not Path(f"/tmp/.X11-unix/X{number}").exists())
        cases = {
            "unset": ({}, "DISPLAY"),
            "no server": ({"DISPLAY": f":{unused}"}, f":{unused}"),
            "no plug-in": ({"QT_QPA_PLATFORM": "nirgends"}, "nirgends"),
        }
        for name, (environment, named) in cases.items():
            with self.subTest(name):
                ended = subprocess.run([PROGRAM], env={**surroundings, "HOME": str(home.path), **environment},
                                       capture_output=True, text=True, timeout=PATIENCE,
                                       preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
                self.assertEqual(ended.returncode, 1, ended.stderr)
                self.assertEqual(len(ended.stderr.splitlines()), 1, ended.stderr)
                self.assertIn(named, ended.stderr)
