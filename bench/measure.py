"""Measures Praxis against two plain Qt windows on a private desktop. Argument: the build folder."""

import os
import re
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "desktop"))
from desktop import Desktop, Home, Process, run

ROUNDS = 15
IDLE_SECONDS = 5


def processor_time(process):
    """Of all its threads so far, in milliseconds."""
    return sum(int(path.read_text().split()[0]) for path in Path(f"/proc/{process.pid}/task").glob("*/schedstat")) / 1e6


def settle(process):
    """Waits until it has painted and does nothing more, and returns its processor time."""
    before = None
    while (now := processor_time(process)) != before:
        before = now
        time.sleep(0.3)
    return now


def measure_start(command, home):
    """Processor time in milliseconds and peak memory in MiB."""
    with Process(command, home) as process:
        used = settle(process)
        peak = re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())
        process.close()
        return used, int(peak[1]) / 1024


def identity(path):
    status = path.stat()
    return status.st_ino, status.st_mtime_ns


def main(build):
    praxis = [build / "bin" / "praxis"]
    with Home() as home:
        measure_start(praxis, home)
        before = identity(home.settings)
        with Process(praxis, home) as process:
            used = settle(process)
            written = identity(home.settings) != before
            time.sleep(IDLE_SECONDS)
            idle = processor_time(process) - used
            size = re.findall(r"(?:WIDTH|HEIGHT)=(\d+)", run("xdotool", "getwindowgeometry", "--shell", process.window))

        # In turns, so that a change of the machine's load meets all four alike.
        yardstick = [build / "bench" / "yardstick", *size]
        empty, labelled, first, later = [], [], [], []
        for _ in range(ROUNDS):
            empty.append(measure_start(yardstick, home))
            labelled.append(measure_start([*yardstick, "Praxis"], home))
            later.append(measure_start(praxis, home))
            with Home() as new_home:
                first.append(measure_start(praxis, new_home))

        def compare(what, samples, others, column, unit, target):
            ours, theirs = (statistics.median(row[column] for row in rows) for rows in (samples, others))
            print(f"{what:<42}{ours / theirs:.2f} x  ({ours:.0f} against {theirs:.0f} {unit}; target {target})")

        print(f"Window of {size[0]} x {size[1]}; processor time until it is painted, medians of {ROUNDS} starts")
        compare("Start, against a window with one label", later, labelled, 0, "ms", 1.5)
        compare("Start, against an empty window", later, empty, 0, "ms", 1.75)
        compare("First start, against an empty window", first, empty, 0, "ms", 2)
        compare("Peak memory, against an empty window", later, empty, 1, "MiB", 1.5)
        print(f"{f'Processor time in {IDLE_SECONDS} idle seconds':<42}{idle:.2f} ms")
        print(f"{'Settings written during a second start':<42}{'yes' if written else 'no'}", flush=True)
        subprocess.run([build / "bench" / "interaction", build / "bin"], env={**os.environ, "HOME": str(home.path)},
                       check=True)


if __name__ == "__main__":
    with Desktop(1920, 1080):
        main(Path(sys.argv[1]).resolve())
