#!/usr/bin/env python3
"""The desktop game's start and memory against the smallest SDL program, in one run under an X
server (run it through run.sh, which starts a virtual one).

For each renderer (SDL's software renderer, the game's default, and the accelerated one, which
on a virtual X server is OpenGL on Mesa's CPU rasteriser):

- start to first frame: `escape --exit-after-first-frame` (the game ends right after its first
  frame is presented) on an empty data directory, against the floor `cold_start_floor`, which
  opens a window of the stage's size with the same renderer, presents one frame and ends. The
  two are started in turn, a new process each, so that both meet the same load of the machine;
  the time is from starting the process to its end (both end the same way).
- peak memory at the first frame: the kernel's account of each of those ended processes.
- peak memory over a full play of level 1: `escape --window-script level1_full_play.esc`, the
  desktop game with its window, renderer, fonts and real sound service, the level's whole road
  played in the window on the game's clock with every frame drawn and presented. The sound goes
  to SDL's dummy audio driver, so that it is loaded and mixed as on a machine with a sound card.
- the shared libraries loaded at the first frame, as the dynamic loader reports them.

Medians of the runs, with their range."""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

SCRIPT_DIR = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(SCRIPT_DIR, "..", "..")
DEFAULT_BUILD = os.path.join(ROOT, "build", "dev")
ROAD = os.path.join(ROOT, "tests", "scripts", "level1_full_play.esc")
RENDERERS = ["software", "gpu"]
TIME = "/usr/bin/time"  # GNU time, Debian's package time

# SDL as a person's desktop has it: nothing forced from the environment.
ENVIRONMENT = {k: v for k, v in os.environ.items()
               if k not in ("SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION", "LD_DEBUG")}


def run(command, environment=None):
    """Runs a command to its end: (seconds, peak resident MiB). Fails on a bad exit status.

    The peak comes from GNU time, a small program: the kernel's account of a process's peak
    includes the memory of the process that started it up to its start, which for this script
    itself would be more than the floor's whole peak."""
    with tempfile.NamedTemporaryFile("r", prefix="escape-peak-") as peak:
        start = time.perf_counter()
        done = subprocess.run([TIME, "-f", "%M", "-o", peak.name] + command, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, env=environment or ENVIRONMENT)
        seconds = time.perf_counter() - start
        if done.returncode != 0:
            raise SystemExit(f"{' '.join(command)} failed ({done.returncode}): {done.stderr.decode(errors='replace')}")
        return seconds, int(peak.read().split()[-1]) / 1024


def libraries(command):
    """The shared libraries that the command's process loads."""
    environment = dict(ENVIRONMENT, LD_DEBUG="files")
    printed = subprocess.run(command, capture_output=True, text=True, env=environment).stderr
    return {word[5:].rstrip(";").rsplit("/", 1)[-1] for word in printed.split() if word.startswith("file=")}


def summary(values, unit, digits=0):
    return f"{statistics.median(values):.{digits}f} {unit} ({min(values):.{digits}f} to {max(values):.{digits}f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=DEFAULT_BUILD, help="the build folder (default: the dev build's)")
    parser.add_argument("--runs", type=int, default=20, help="starts of each program per renderer")
    parser.add_argument("--plays", type=int, default=3, help="full plays of level 1 per renderer")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("no X server: run this through run.sh")
    game = os.path.join(args.build, "app", "escape")
    floor = os.path.join(args.build, "bench", "cold_start_floor")
    print(f"{os.path.relpath(game)} against {os.path.relpath(floor)}, {args.runs} starts each, "
          f"{args.plays} full plays of level 1")
    with tempfile.TemporaryDirectory(prefix="escape-cold-start-") as scratch:
        for renderer in RENDERERS:
            starts = {"floor": [], "game": []}
            peaks = {"floor": [], "game": []}
            for i in range(args.runs):
                data = os.path.join(scratch, f"{renderer}-{i}")  # an empty data directory: no saved games
                commands = {"floor": [floor, renderer],
                            "game": [game, "--exit-after-first-frame", "--renderer", renderer, "--data-dir", data]}
                for name in (["floor", "game"] if i % 2 == 0 else ["game", "floor"]):
                    seconds, peak = run(commands[name])
                    starts[name].append(seconds * 1000)
                    peaks[name].append(peak)
            plays = [run([game, "--window-script", ROAD, "--network", "on", "--renderer", renderer,
                          "--data-dir", os.path.join(scratch, f"play-{renderer}-{i}")],
                         dict(ENVIRONMENT, SDL_AUDIODRIVER="dummy"))[1] for i in range(args.plays)]
            loaded = libraries([game, "--exit-after-first-frame", "--renderer", renderer,
                                "--data-dir", os.path.join(scratch, f"libraries-{renderer}")])
            ratio = statistics.median(starts["game"]) / statistics.median(starts["floor"])
            print(f"{renderer} renderer")
            print(f"  start to first frame:   game {summary(starts['game'], 'ms')}, "
                  f"floor {summary(starts['floor'], 'ms')}: {ratio:.2f} x the floor")
            print(f"  peak at the first frame: game {summary(peaks['game'], 'MiB', 1)}, "
                  f"floor {summary(peaks['floor'], 'MiB', 1)}")
            print(f"  peak over level 1:      game {summary(plays, 'MiB', 1)}")
            print(f"  shared libraries loaded at the first frame: {len(loaded)}")
        headless = libraries([game, "--headless", "--script", ROAD])
        print(f"headless full play: {len(headless)} shared libraries loaded ({', '.join(sorted(headless))})")


if __name__ == "__main__":
    sys.exit(main())
