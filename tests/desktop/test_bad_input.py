"""Whatever is wrong with its files, the program gives a usable window and loses nothing."""

import os
import random
import resource
import shutil
import signal
from pathlib import Path

from desktop import wait_for
from praxis import MODULE_TABS, PROGRAM, DesktopTest, read_settings, write_settings

SOUND_SECTION = b"[Mandant]\r\nAnTyp=7\r\n"


class BadInput(DesktopTest):
    def first_start(self):
        """Returns the settings file that a first start leaves, with a section of the user's in front."""
        self.assert_closes_quietly(self.start())
        content = SOUND_SECTION + self.home.settings.read_bytes()
        self.home.settings.write_bytes(content)
        return content

    def use_and_close(self, praxis):
        """Enters every module, and returns what the program wrote on standard error."""
        window = praxis.settled("Praxis", "frame")
        self.assertTrue(window.x >= 0 and 640 <= window.width <= self.screen[0] - window.x, window)
        self.assertTrue(window.y >= 0 and 450 <= window.height <= self.screen[1] - window.y, window)
        for module in reversed(MODULE_TABS):
            praxis.enter_module(module)
        status, errors = praxis.close()
        self.assertEqual(status, 0, errors)
        return errors

    def test_damaged_file(self):
        sound = self.first_start()
        damaged = {
            "cut": sound[:sound.index(b"PanLay=") + 60],
            "binary": SOUND_SECTION + random.Random(1).randbytes(50_000),
            "huge": sound + b"[Ballast]\r\n" + b"".join(b"Key%d=%s\r\n" % (n, b"x" * 200) for n in range(50_000)),
        }
        for name, content in damaged.items():
            with self.subTest(name):
                self.home.settings.write_bytes(content)
                self.assertEqual(self.use_and_close(self.start()), "")
                self.assertTrue(self.home.settings.read_bytes().startswith(SOUND_SECTION))

    def test_absurd_values(self):
        sound = self.first_start()
        for value in ("Unsinn", "", "-2147483648", "2147483647", "32767", "9" * 30):
            with self.subTest(value):
                self.home.settings.write_bytes(sound)
                settings = read_settings(self.home.settings)
                for section in settings.sections()[1:]:
                    settings[section].update(dict.fromkeys(settings[section], value))
                # No message boxes; and the last views of two modules stay, to show the lists and panes.
                settings["System"].update(GlDbug="0", StaSei="0", LasTa2="9122", LasTa4="9140")
                write_settings(self.home.settings, settings)
                self.assertEqual(self.use_and_close(self.start()), "")
                self.assertEqual(read_settings(self.home.settings)["System"]["LasTa2"], "9122")

    def test_files_that_are_no_files(self):
        sound = self.first_start()
        lock = self.home.settings.with_name("praxis.ini.lock")
        for name, make in (("pipe", os.mkfifo), ("device", lambda path: path.symlink_to("/dev/zero"))):
            with self.subTest(name):
                make(lock)
                try:
                    errors = self.use_and_close(self.start())
                finally:
                    lock.unlink()
                self.assertEqual(len(errors.splitlines()), 1, errors)
                self.assertIn("praxis.ini.lock ist unbrauchbar", errors)
                self.assertEqual(self.home.settings.read_bytes(), sound)

        program = shutil.copytree(Path(PROGRAM).parent, self.home.path / "Programm", symlinks=True)
        for name in ("window.png", "IC_24_80_AL.png"):
            (program / "Skins" / name).unlink()
            os.mkfifo(program / "Skins" / name)
        self.assertEqual(self.use_and_close(self.start(program=program / "praxis")), "")

    def test_refused_writes_leave_the_file_whole(self):
        sound = self.first_start()

        def ignore_size_signal():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)

        for name in ("full disk", "read-only"):
            with self.subTest(name):
                praxis = self.start(preexec_fn=ignore_size_signal)
                if name == "read-only":
                    self.home.settings.chmod(0o444)
                else:
                    resource.prlimit(praxis.pid, resource.RLIMIT_FSIZE, (1000, 1000))
                errors = self.use_and_close(praxis)  # Each first visit of a list tries to save its layout.
                self.assertEqual(len(errors.splitlines()), 1, errors)
                self.assertIn("praxis.ini", errors)
                self.assertEqual(self.home.settings.read_bytes(), sound)

    def test_kill_during_a_write(self):
        sound = self.first_start()
        praxis = self.start()
        praxis.enter_module(2)
        resource.prlimit(praxis.pid, resource.RLIMIT_CORE, (0, 0))
        resource.prlimit(praxis.pid, resource.RLIMIT_FSIZE, (1000, 1000))
        self.assertEqual(praxis.close()[0], -signal.SIGXFSZ)
        self.assertEqual(self.home.settings.read_bytes(), sound)

        praxis = self.start()
        praxis.enter_module(4)
        self.assert_closes_quietly(praxis)
        self.assertEqual(read_settings(self.home.settings)["System"]["LasSht"], "9004")

    def test_two_programs_keep_each_others_settings(self):
        first, second = self.start(), self.start()
        for praxis, entry, key in ((second, "Rowmarker", "GrdMkr"), (first, "Groupheader", "GrdGkp")):
            praxis.click("View")
            praxis.click(entry)
            wait_for(key, lambda: read_settings(self.home.settings)["Layout"][key] == "-1")
            self.assert_closes_quietly(praxis)
        layout = read_settings(self.home.settings)["Layout"]
        self.assertEqual((layout["GrdMkr"], layout["GrdGkp"]), ("-1", "-1"))

    def test_program_alone_and_no_documents_folder(self):
        self.home.documents.rmdir()
        settings = self.home.path / "praxis.ini"
        settings.write_text("[GUI]\nPrgLay=P2\n")
        self.assertEqual(self.use_and_close(self.start(program=shutil.copy(PROGRAM, self.home.path))), "")
        self.assertEqual(read_settings(settings)["System"]["LasSht"], "9001")
