"""A first start, a walk through everything, and a restart that brings it all back."""

import os
import subprocess

from desktop import run, wait_for
from praxis import MODULE_TABS, DesktopTest, read_settings, write_settings


class Walk(DesktopTest):
    screen = (1920, 1080)

    def stored(self, section, key):
        return read_settings(self.home.settings)[section][key]

    def change_settings(self, section, **values):
        settings = read_settings(self.home.settings)
        settings[section].update(values)
        write_settings(self.home.settings, settings)

    def test_everything_is_reached_and_remembered(self):
        praxis = self.start()
        praxis.find("ShortCut #1", state="checked")
        self.assert_closes_quietly(praxis)
        self.change_settings("System", GlDbug="-1", StaSei="0")

        praxis = self.start()
        for module, tabs in MODULE_TABS.items():
            praxis.enter_module(module)
            shown = [name for name in praxis.names("page tab") if name.startswith("Ribbon")]
            self.assertEqual(shown, [f"Ribbon Tab #{tab}" for tab in tabs])
            for tab in tabs:
                praxis.choose_tab(tab)

        praxis.enter_module(5)
        praxis.click("Docpane Tab #9", "page tab")
        praxis.settled("Anheften")
        praxis.click("Anheften")
        wait_for("the pin to be stored", lambda: self.stored("GUI", "Pane05") == "False")

        praxis.enter_module(2)
        layout = self.stored("RepCo1", "SSpLa1")
        first = praxis.find("Kurzbezeichnung", "table column header")
        praxis.drag(praxis.find("Straße", "table column header").centre, (first.x + 5, first.centre[1]))
        wait_for("the columns to be stored", lambda: self.stored("RepCo1", "SSpLa1") != layout)

        for entry in ("View", "Styles", "Style Aqua"):
            praxis.click(entry)
        wait_for("the scheme to be stored", lambda: self.stored("GUI", "PrgLay") == "P4")

        run("xdotool", "windowsize", "--sync", praxis.window, 1200, 800)
        window = praxis.settled("Praxis", "frame")
        title_bar = (window.x + 300, window.y - 8)
        praxis.drag(title_bar, (title_bar[0] + 150, title_bar[1] + 90))
        moved = praxis.settled("Praxis", "frame")
        self.assertEqual((moved.x, moved.y), (window.x + 150, window.y + 90))
        self.assert_closes_quietly(praxis)

        for _ in range(2):  # Twice, to see that the window doesn't creep.
            before = self.home.settings.stat()
            praxis = self.start()
            self.assertEqual(praxis.settled("Praxis", "frame").rect, moved.rect)
            praxis.find("Ribbon Tab #2", "page tab", "selected")
            self.assertEqual(praxis.names("table column header")[0], "Straße")
            praxis.click("View")
            praxis.click("Styles")
            praxis.find("Style Aqua", state="checked")
            praxis.press("Escape", "Escape")
            praxis.enter_module(5)
            praxis.find("Ribbon Tab #15", "page tab", "selected")
            self.assertNotIn("Docpane Tab #9", praxis.names("page tab"))
            praxis.find("Docpane Tab #9")
            praxis.enter_module(2)
            self.assert_closes_quietly(praxis)
            self.assertEqual(self.home.settings.stat().st_mtime_ns, before.st_mtime_ns)

    def test_future_treatment_day_is_announced_without_taking_the_focus(self):
        praxis = self.start()
        praxis.enter_module(3)
        praxis.choose_tab(4)
        praxis.click("Behandlungstag")
        praxis.find("Behandlungstag", state="focused")
        run("xdotool", "type", "1.2.2999\t")
        wait_for("the notification", lambda: "01.02.2999 liegt in der Zukunft!" in praxis.windows())
        self.assertEqual(int(run("xdotool", "getactivewindow")), int(praxis.window, 16))
        self.assertEqual(praxis.close(), (0, ""))

    def test_pane_slides_back_when_the_pointer_left_during_a_menu(self):
        praxis = self.start()
        praxis.enter_module(6)
        run("xdotool", "mousemove", *praxis.find("Docpane Tab #8", "page tab").centre)
        praxis.settled("Anheften")
        praxis.click("Ansicht", "push button")
        praxis.find("Ansicht", state="expanded")
        run("xdotool", "mousemove", 600, 600, "sleep", 0.2, "key", "Escape")
        wait_for("the pane to slide back", lambda: not any(praxis.items("Anheften")))
        self.assert_closes_quietly(praxis)

    def test_installed_folder_runs_on_its_own(self):
        prefix = self.home.path / "opt"
        subprocess.run(["cmake", "--install", os.environ["PRAXIS_BUILD"], "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        entry = dict(line.split("=") for line in
                     (prefix / "share/applications/praxis.desktop").read_text("utf-8").splitlines()[1:])
        self.assertTrue(os.path.isfile(entry["Icon"]))
        for name in ("Optionen.ini", "Skins/IC_32_180_AL.png", "Styles"):
            self.assertTrue((prefix / "lib/praxis" / name).exists(), name)

        praxis = self.start(program=entry["Exec"].strip('"'))
        praxis.enter_module(2)
        self.assert_closes_quietly(praxis)
