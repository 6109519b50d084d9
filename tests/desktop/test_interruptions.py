"""Input that comes at a bad moment neither ends the program nor keeps it from ending."""

import os
import signal

from desktop import Home, run, wait_for
from praxis import DesktopTest, Praxis, read_settings


class Interruptions(DesktopTest):
    def test_pasting_before_anything_was_copied(self):
        praxis = self.start()
        praxis.enter_module(3)
        praxis.choose_tab(6)
        praxis.click("Belegtext", "text")
        praxis.find("Belegtext", "text", "focused")
        praxis.press("ctrl+v", "shift+Insert")
        run("xdotool", "click", 2)
        praxis.choose_tab(3)
        self.assert_closes_quietly(praxis)

    def test_list_goes_while_a_header_is_held(self):
        praxis = self.start()
        praxis.enter_module(4)
        self.addCleanup(run, "xdotool", "mouseup", 1)
        for leave in (lambda: praxis.press("ctrl+b"), lambda: self.assert_closes_quietly(praxis)):
            run("xdotool", "mouseup", 1)
            praxis.choose_tab(8)
            x, y = praxis.find("Datum", "table column header").centre
            run("xdotool", "mousemove", x, y, "mousedown", 1, "mousemove", x + 40, y, "sleep", 0.2)
            leave()

    def test_notification_closes_after_the_window_was_minimised(self):
        self.home.settings.parent.mkdir()
        self.home.settings.write_text("[System]\nPopTim=4\n")
        praxis = self.start()
        praxis.enter_module(3)
        praxis.choose_tab(4)
        praxis.click("Behandlungstag")
        praxis.find("Behandlungstag", state="focused")
        run("xdotool", "type", "1.2.2999\t")
        wait_for("the notification", lambda: len(praxis.windows()) == 2)
        run("xdotool", "windowminimize", "--sync", praxis.window, "sleep", 0.5)
        run("xdotool", "windowactivate", "--sync", praxis.window, "sleep", 1)  # It is away for a moment then.
        wait_for("the notification to close", lambda: len(praxis.windows()) == 1)
        self.assert_closes_quietly(praxis)

    def test_menu_that_opens_behind_the_close_request(self):
        praxis = self.start()
        view = praxis.find("View")
        os.kill(praxis.pid, signal.SIGSTOP)
        run("wmctrl", "-ic", praxis.window)
        run("xdotool", "sleep", 0.2, "mousemove", *view.centre, "click", 1, "key", "alt", "Down", "sleep", 0.2)
        os.kill(praxis.pid, signal.SIGCONT)
        self.assertEqual(praxis.end(), (0, ""))

    def test_request_to_end_saves_as_closing_the_window_does(self):
        def hold_a_header(praxis):
            x, y = praxis.find(praxis.names("table column header")[0], "table column header").centre
            run("xdotool", "mousemove", x, y, "mousedown", 1, "mousemove", x + 40, y, "sleep", 0.2)

        def open_a_menu(praxis):
            praxis.click("View")
            praxis.find("Styles")

        def session(end, interrupt=None):
            home = self.enterContext(Home())
            praxis = self.enterContext(Praxis(home))
            praxis.enter_module(4)
            praxis.choose_tab(9)
            run("xdotool", "windowsize", "--sync", praxis.window, 900, 600, "windowmove", "--sync", praxis.window, 40, 30)
            praxis.settled("Praxis", "frame")
            if interrupt:
                interrupt(praxis)
            try:
                self.assertEqual(end(praxis), (0, ""))
            finally:
                run("xdotool", "mouseup", 1)  # The interruption may have held it.
            settings = read_settings(home.settings)
            place = {key: settings["GUI"][key] for key in ("FenMax", "FenLin", "FenObe", "FenBre", "FenHoh")}
            return place, {key: value for key, value in settings["System"].items() if key.startswith("Las")}

        closed = session(Praxis.close)
        self.assertEqual((closed[1]["LasSht"], closed[1]["LasTa3"]), ("9004", "9131"))
        for number, interrupt in ((signal.SIGTERM, open_a_menu), (signal.SIGHUP, hold_a_header), (signal.SIGINT, None)):
            with self.subTest(signal=number.name):
                def end(praxis):
                    os.kill(praxis.pid, number)
                    return praxis.end()

                self.assertEqual(session(end, interrupt), closed)

    def test_hangup_that_the_parent_ignores_is_ignored(self):
        praxis = self.start(preexec_fn=lambda: signal.signal(signal.SIGHUP, signal.SIG_IGN))
        os.kill(praxis.pid, signal.SIGHUP)
        praxis.enter_module(2)
        self.assert_closes_quietly(praxis)
