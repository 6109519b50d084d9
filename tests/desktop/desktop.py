"""A private X desktop with a window manager, and programs that run on it.

As a program, it runs the command in its arguments on such a desktop; after "--accessibility", with the bus
that screen readers listen on.
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE = 60  # seconds; generous, because the sanitizers and a busy machine are slow


def wait_for(what, probe):
    """Polls until probe() gives something true, and returns that."""
    deadline = time.monotonic() + PATIENCE
    while not (result := probe()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Timed out waiting for {what}")
        time.sleep(0.03)
    return result


class Desktop:
    """Xvfb and openbox. While it is entered, this process and its children see nothing else."""

    def __init__(self, width, height):
        self.size = (width, height)
        self._processes = []

    def __enter__(self):
        self._folder = tempfile.TemporaryDirectory(prefix="praxis-desktop-")
        for name in list(os.environ):
            if name.startswith(("XDG_", "QT_", "DBUS_", "AT_SPI", "WAYLAND", "LANGUAGE", "XAUTHORITY")):
                del os.environ[name]
        os.environ.update(HOME=self._folder.name, XDG_RUNTIME_DIR=self._folder.name, LC_ALL="C.UTF-8",
                          QT_QPA_PLATFORM="xcb", DBUS_SESSION_BUS_ADDRESS="disabled:")
        try:
            screen = "{}x{}x24".format(*self.size)
            os.environ["DISPLAY"] = ":" + self._serve("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screen)
            self._serve("openbox", "--startup", "echo ready")
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        for process in reversed(self._processes):
            process.terminate()
            process.wait()
            process.stdout.close()
        self._folder.cleanup()

    def start_accessibility_bus(self):
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self._serve("dbus-daemon", "--session", "--print-address")
        os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # Asking for its address starts it, as a desktop session would, so that programs find it at once.
        run("dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
            "org.a11y.Bus.GetAddress")

    def _serve(self, *command):
        """Starts a server, and returns the line that it prints when it is ready."""
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._processes.append(process)
        line = process.stdout.readline().strip()
        if not line:
            raise RuntimeError(f"{command[0]} did not start")
        return line


def run(*command):
    return subprocess.run([str(word) for word in command], capture_output=True, text=True).stdout.strip()


class Home(tempfile.TemporaryDirectory):
    """A user's home folder."""

    def __init__(self, name="Łukasz Müller"):
        super().__init__(prefix="praxis-")
        self.path = Path(self.name) / name
        self.documents = self.path / "Documents"
        self.documents.mkdir(parents=True)
        self.settings = self.documents / "Praxisdaten" / "praxis.ini"

    def __enter__(self):
        return self


class Process:
    """A program with one main window, started in a home folder."""

    def __init__(self, command, home, environment=(), **options):
        options.setdefault("stderr", subprocess.PIPE)
        self._process = subprocess.Popen(command, env={**os.environ, "HOME": str(home.path), **dict(environment)},
                                         text=True, errors="replace", **options)
        self.pid = self._process.pid
        try:
            self.window = wait_for("the main window", lambda: self.windows().get("Praxis"))
        except BaseException:
            self.__exit__()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self._process.returncode is None:
            self._process.kill()
            self._process.communicate()

    def windows(self):
        """The ids of its windows that the window manager knows, by title."""
        if self._process.poll() is not None:
            raise AssertionError(f"The program ended early:\n{self._process.communicate()[1]}")
        rows = (line.split(None, 4) for line in run("wmctrl", "-lp").splitlines())
        return {row[4]: row[0] for row in rows if len(row) == 5 and row[2] == str(self.pid)}

    def close(self):
        """Closes the main window as its close button does, and waits for the end."""
        run("wmctrl", "-ic", self.window)
        return self.end()

    def end(self):
        """Waits for the exit status and standard error."""
        errors = self._process.communicate(timeout=PATIENCE)[1]
        return self._process.returncode, errors


if __name__ == "__main__":
    command = sys.argv[1:]
    with Desktop(1024, 768) as desktop:
        if command[0] == "--accessibility":
            desktop.start_accessibility_bus()
            command.pop(0)
        sys.exit(subprocess.call(command))
