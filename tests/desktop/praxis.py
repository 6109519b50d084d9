"""Uses the built program as a person does: with mouse and keyboard, and seeing what a screen reader sees."""

import configparser
import contextlib
import importlib
import os
import time
import unittest
from collections import namedtuple

from gi.repository import GLib

from desktop import Desktop, Home, Process, run, wait_for

PROGRAM = os.environ["PRAXIS_PROGRAM"]

# The numbers in the captions of each module's tabs.
MODULE_TABS = {1: [], 2: [1, 2], 3: [3, 4, 5, 6, 7], 4: [8, 9, 10, 11], 5: [12, 13, 14, 15], 6: [16, 17],
               7: [18, 19], 8: [20, 21]}


class Item(namedtuple("Item", "name role x y width height states")):
    """Something on the screen."""

    @property
    def rect(self):
        return self.x, self.y, self.width, self.height

    @property
    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2


class Praxis(Process):
    def __init__(self, home, program=PROGRAM, **options):
        super().__init__([program], home, **options)
        self._atspi = importlib.import_module("pyatspi")  # It connects on import, so the bus must be up.

    def _showing(self):
        """The accessible objects of the program that show, with their states."""
        atspi = self._atspi

        def below(parent):
            for node in filter(None, parent):
                states = {atspi.stateToString(state) for state in node.getState().getStates()}
                if "showing" in states:
                    yield node, states
                    yield from below(node)

        for application in filter(None, atspi.Registry.getDesktop(0)):
            if application.get_process_id() == self.pid:
                application.setCacheMask(atspi.cache.NONE)
                yield from below(application)

    def items(self, name=None, state="showing"):
        """What the accessibility bus reports as showing: all of it, or what has a name or a state."""
        for node, states in self._showing():
            if state in states and (name is None or name == node.name) and "Component" in node.get_interfaces():
                box = node.queryComponent().getExtents(self._atspi.DESKTOP_COORDS)
                yield Item(node.name, node.getRoleName(), box.x, box.y, box.width, box.height, states)

    def text(self, name):
        """What the field of that name holds, as a screen reader reads it."""

        def probe():  # A tuple, which is true even if the text is empty.
            with contextlib.suppress(GLib.Error):
                return next(((node.queryText().getText(0, -1),) for node, _ in self._showing()
                             if node.name == name and "Text" in node.get_interfaces()), None)

        return wait_for(f"the text of {name!r}", probe)[0]

    def first(self, what, wanted, **filters):
        """Waits for an item that is wanted."""

        def probe():
            with contextlib.suppress(GLib.Error, IndexError):  # Something went away while it was read.
                return next(filter(wanted, self.items(**filters)), None)

        return wait_for(what, probe)

    def find(self, name, role=None, state="showing"):
        return self.first(f"{name!r} to be {state}", lambda item: role in (None, item.role), name=name, state=state)

    def settled(self, name, role=None):
        """The same for something that may still be moving."""
        item = self.find(name, role)
        while True:
            time.sleep(0.15)
            before, item = item, self.find(name, role)
            if item.rect == before.rect:
                return item

    def names(self, role):
        return [item.name for item in self.items() if item.role == role]

    def click(self, name, role=None):
        run("xdotool", "mousemove", *self.find(name, role).centre, "click", 1)

    def drag(self, start, end):
        middle = ((start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        run("xdotool", "mousemove", *start, "mousedown", 1, "sleep", 0.1, "mousemove", *middle, "sleep", 0.1,
            "mousemove", *end, "sleep", 0.1, "mouseup", 1)

    def press(self, *keys):
        run("xdotool", "key", *keys)

    def enter_module(self, number):
        self.click(f"ShortCut #{number}")
        self.find(f"ShortCut #{number}", state="checked")

    def choose_tab(self, number):
        self.click(f"Ribbon Tab #{number}", "page tab")
        self.find(f"Ribbon Tab #{number}", "page tab", "selected")


def read_settings(path):
    settings = configparser.RawConfigParser(strict=False, delimiters="=")
    settings.optionxform = str
    settings.read(path, encoding="cp1252")
    return settings


def write_settings(path, settings):
    with open(path, "w", encoding="cp1252", newline="\r\n") as file:
        settings.write(file, space_around_delimiters=False)


class DesktopTest(unittest.TestCase):
    """Gives its tests one desktop, and each of them a new home."""

    screen = (1024, 768)

    @classmethod
    def setUpClass(cls):
        cls.enterClassContext(Desktop(*cls.screen)).start_accessibility_bus()

    def setUp(self):
        self.home = self.enterContext(Home())

    def start(self, **options):
        return self.enterContext(Praxis(self.home, **options))

    def assert_closes_quietly(self, praxis):
        self.assertEqual(list(praxis.windows()), ["Praxis"])
        self.assertEqual(praxis.close(), (0, ""))
