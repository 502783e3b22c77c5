#!/usr/bin/env python3
"""Cold start of the desktop game: from starting the program to its first drawn frame, and its
peak memory, measured from outside under an X server (run it through run.sh, which starts one).

Each run starts `escape` as a new process on an empty data directory, polls the X server for its
window, then reads the window's pixels until they are no longer blank (the first frame is on the
screen), ends the game and reads its peak resident memory from the kernel's account of it."""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SCRIPT_DIR = os.path.dirname(os.path.abspath(__file__))
DEFAULT_GAME = os.path.join(SCRIPT_DIR, "..", "..", "build", "dev", "app", "escape")


def windows_of(pid):
    """The game's visible windows (one, once it is mapped)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Escape$"],
                           capture_output=True, text=True)
    return found.stdout.split()


def drawn(window):
    """Whether the window shows a drawn frame: more than one colour among its pixels."""
    dump = subprocess.run(["xwd", "-silent", "-id", window], capture_output=True).stdout
    if len(dump) < 100:
        return False
    header = int.from_bytes(dump[0:4], "big")
    colours = int.from_bytes(dump[76:80], "big")
    pixels = dump[header + 12 * colours:]
    return len({pixels[i:i + 4] for i in range(0, len(pixels) - 4, 4 * 61)}) > 1


def one_run(game, timeout):
    with tempfile.TemporaryDirectory(prefix="escape-cold-start-") as data:
        start = time.monotonic()
        proc = subprocess.Popen([game, "--data-dir", data], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        windows, polls = [], 0
        mapped = first_frame = None
        while time.monotonic() - start < timeout:
            if proc.poll() is not None:
                raise SystemExit(f"{game} ended with status {proc.returncode} before its first frame")
            # The window list is read again now and then, in case the first one found was not
            # the one drawn into.
            if not windows or polls % 10 == 9:
                windows = windows_of(proc.pid)
                if windows and mapped is None:
                    mapped = time.monotonic() - start
            polls += 1
            if any(drawn(w) for w in windows):
                first_frame = time.monotonic() - start
                break
        proc.send_signal(signal.SIGTERM)
        _, _, usage = os.wait4(proc.pid, 0)
        if first_frame is None:
            raise SystemExit(f"{game}: no frame was drawn within {timeout} s (visible windows: {windows or 'none'})")
        return mapped, first_frame, usage.ru_maxrss  # KiB


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=DEFAULT_GAME, help="the program escape (default: the dev build's)")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--timeout", type=float, default=20)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("no X server: run this through run.sh")
    results = [one_run(args.game, args.timeout) for _ in range(args.runs)]
    mapped = [r[0] * 1000 for r in results]
    frames = [r[1] * 1000 for r in results]
    memory = [r[2] / 1024 for r in results]
    print(f"{args.runs} cold starts of {os.path.relpath(args.game)}")
    print(f"  window mapped:  median {statistics.median(mapped):.0f} ms (min {min(mapped):.0f}, max {max(mapped):.0f})")
    print(f"  first frame:    median {statistics.median(frames):.0f} ms (min {min(frames):.0f}, max {max(frames):.0f})")
    print(f"  peak memory:    median {statistics.median(memory):.1f} MiB (max {max(memory):.1f})")


if __name__ == "__main__":
    sys.exit(main())
