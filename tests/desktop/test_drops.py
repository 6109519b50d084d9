"""What another program drops on the window stays where it was."""

import os
import subprocess
import urllib.parse

from desktop import run, wait_for
from praxis import DesktopTest

FILE_SOURCE = os.environ["PRAXIS_FILE_SOURCE"]


class Drops(DesktopTest):
    def drag_file(self, target, *offer):
        """Drags a file from another program, which prefers to move it or offers what offer says, onto the centre
        of target. Returns the answer that the program got."""
        file = self.home.documents / "Befund.txt"
        file.write_text("Befund")
        source = subprocess.Popen([FILE_SOURCE, file, *offer], stdout=subprocess.PIPE, text=True)
        self.addCleanup(source.kill)
        window = wait_for("the other program", lambda: run("xdotool", "search", "--name", "^Quelle$"))
        wait_for("its window to be shown", lambda: "IsViewable" in run("xwininfo", "-id", window))
        geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", window).split())
        start = (int(geometry["X"]) + int(geometry["WIDTH"]) // 2, int(geometry["Y"]) + int(geometry["HEIGHT"]) // 2)
        # Several steps, as a hand makes, so that the target is told where the file is.
        steps = [(start[0] + (target[0] - start[0]) * n // 8, start[1] + (target[1] - start[1]) * n // 8)
                 for n in range(1, 9)]
        run("xdotool", "mousemove", *start, "mousedown", 1,
            *[word for step in steps for word in ("sleep", 0.1, "mousemove", *step)], "sleep", 0.3, "mouseup", 1)
        answer = source.communicate(timeout=30)[0].strip()
        self.assertTrue(file.exists(), answer)
        return answer

    def test_a_dropped_file_is_copied(self):
        praxis = self.start()
        praxis.enter_module(3)
        praxis.choose_tab(4)
        for field in ("Oberer Patiententext", "Behandlungstag"):
            with self.subTest(field):
                self.assertEqual(self.drag_file(praxis.find(field).centre), "CopyAction")
        self.assert_closes_quietly(praxis)

    def test_a_file_offered_as_a_link_gives_its_address(self):
        praxis = self.start()
        praxis.enter_module(3)
        praxis.choose_tab(4)
        for field in ("Oberer Patiententext", "Behandlungstag"):
            with self.subTest(field):
                self.assertEqual(self.drag_file(praxis.find(field).centre, "link"), "LinkAction")
        address = urllib.parse.unquote(praxis.text("Oberer Patiententext"))
        self.assertEqual(address, f"file://{self.home.documents / 'Befund.txt'}")
        self.assert_closes_quietly(praxis)
