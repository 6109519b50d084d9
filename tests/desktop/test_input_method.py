"""Keys reach the fields whatever becomes of the input method, while a screen reader reads the window."""

import os
import shutil
import signal
import subprocess
import sys
import time
import unittest
import urllib.parse

from desktop import run, wait_for
from praxis import DesktopTest

TEXT = "Oberer Patiententext"
DATE = "Behandlungstag"


def read_forever(pid):
    """Reads all that the program shows, again and again, as a screen reader does."""
    import pyatspi

    def read(node):
        for child in filter(None, node):
            child.getRoleName(), child.getState().getStates()
            if "Component" in child.get_interfaces():
                child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if "Text" in child.get_interfaces():
                child.queryText().getText(0, -1)
            read(child)

    while True:
        try:
            for application in filter(None, pyatspi.Registry.getDesktop(0)):
                if application.get_process_id() == pid:
                    application.setCacheMask(pyatspi.cache.NONE)
                    read(application)
        except Exception:  # Something went away while it was read.
            pass


class InputMethodDaemon:
    """The daemon of the input method that the user's session would start."""

    def __init__(self, home):
        self._home = home
        self._process = None

    def start(self):
        """Starts it, in place of one that runs, and waits until programs can find it."""
        self._process = subprocess.Popen(
            ["ibus-daemon", "--replace", "--panel=disable", "--config=disable", "--emoji-extension=disable"],
            env={**os.environ, "HOME": str(self._home.path)}, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._address = wait_for("the input method", self._published_address)

    def _published_address(self):
        for file in (self._home.path / ".config" / "ibus" / "bus").glob("*"):
            lines = dict(line.split("=", 1) for line in file.read_text().splitlines() if "=" in line)
            if lines.get("IBUS_DAEMON_PID") == str(self._process.pid):
                return urllib.parse.unquote(lines["IBUS_ADDRESS"].split("abstract=")[1].split(",")[0])
        return None

    def clients(self):
        """How many programs are connected to it. Its own socket has its address, and so has each connection."""
        with open("/proc/net/unix", errors="replace") as sockets:
            return sum(line.rstrip("\n").endswith(" @" + self._address) for line in sockets) - 1

    def send(self, number):
        self._process.send_signal(number)
        if number == signal.SIGKILL:
            self._process.wait()

    def stop(self):
        if self._process and self._process.poll() is None:
            self._process.kill()
            self._process.wait()


class InputMethod(DesktopTest):
    def start_reading(self, praxis):
        """Starts a screen reader on the program, and returns it."""
        reader = subprocess.Popen([sys.executable, "-B", __file__, str(praxis.pid)])
        self.addCleanup(reader.wait)
        self.addCleanup(reader.kill)
        return reader

    def type_into(self, praxis, field, before, typed, lost=0):
        """Types at the end of a field that holds before, and checks that all arrives, but up to lost letters
        at the start. Returns what the field then holds."""
        praxis.click(field)
        praxis.find(field, state="focused")
        praxis.press("ctrl+End")
        run("xdotool", "type", "--delay", 300, typed)
        try:
            text = wait_for(f"{typed!r} to arrive", lambda: (text := praxis.text(field)).endswith(typed[lost:]) and text)
        except AssertionError:
            self.fail(f"{typed!r} did not arrive after {before!r}: the field holds {praxis.text(field)!r}")
        letters = iter(typed)
        self.assertTrue(text.startswith(before) and all(letter in letters for letter in text[len(before):]), text)
        self.assertGreaterEqual(len(text), len(before + typed) - lost, text)
        return text

    def switch_modules(self, praxis):
        praxis.enter_module(2)
        praxis.enter_module(3)

    @unittest.skipUnless(shutil.which("ibus-daemon"), "ibus is not installed")
    def test_daemon_that_dies_or_hangs(self):
        daemon = InputMethodDaemon(self.home)
        self.addCleanup(daemon.stop)
        daemon.start()
        praxis = self.start(environment={"QT_IM_MODULE": "ibus"})
        wait_for("the program to use the input method", lambda: daemon.clients() == 1)
        praxis.enter_module(3)
        praxis.choose_tab(4)
        reader = self.start_reading(praxis)
        text = self.type_into(praxis, TEXT, "", "vorher ")

        daemon.send(signal.SIGKILL)
        text = self.type_into(praxis, TEXT, text, "nach dem Absturz ", lost=3)
        self.switch_modules(praxis)
        praxis.click(DATE)
        praxis.press("ctrl+a", "BackSpace")  # It holds today.
        self.type_into(praxis, DATE, "", "3.4.2020")

        daemon.start()
        wait_for("the program to use the input method again", lambda: daemon.clients() == 1)
        text = self.type_into(praxis, TEXT, text, "neu gestartet ")

        daemon.send(signal.SIGSTOP)
        text = self.type_into(praxis, TEXT, text, "angehalten ", lost=3)
        self.switch_modules(praxis)
        text = self.type_into(praxis, TEXT, text, "weiter ")
        daemon.send(signal.SIGCONT)
        # What it kept comes back now, and would stand in the wrong place.
        self.type_into(praxis, TEXT, text, "fortgesetzt")
        self.assertIsNone(reader.poll())
        self.assert_closes_quietly(praxis)

    def test_unknown_input_method_leaves_accents_to_qt(self):
        run("xmodmap", "-e", "keycode 49 = dead_circumflex")
        self.addCleanup(run, "xmodmap", "-e", "keycode 49 = grave asciitilde")
        praxis = self.start(environment={"QT_IM_MODULE": "nichtvorhanden"})
        praxis.enter_module(3)
        praxis.choose_tab(4)
        praxis.click(TEXT)
        praxis.find(TEXT, state="focused")
        # A key that doesn't fit cancels an accent, and each accent waits longer for its letter than an input
        # method may take to answer.
        for key in ("dead_circumflex", "e", "dead_circumflex", "q", "dead_circumflex", "a"):
            praxis.press(key)
            time.sleep(0.5)
        wait_for("the letters", lambda: praxis.text(TEXT) == "êqâ")
        self.assert_closes_quietly(praxis)


if __name__ == "__main__":
    read_forever(int(sys.argv[1]))
