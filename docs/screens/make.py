#!/usr/bin/env python3
"""Takes the screenshots of docs/screens/ with the headless game and writes the page that shows
them (README.md).

Each shot plays a short script: from start-up, or the beginning of a level's full-play script
(tests/scripts/level<N>_full_play.esc) cut at a given line, then a few commands of its own.
Run it from anywhere after building the dev preset:

    python3 docs/screens/make.py [path/to/escape]

With --check FOLDER it takes them into FOLDER instead, with their page, and fails when one of
them, or the page, differs from the one in docs/screens/, naming each and how to take them anew.
"""
import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCRIPTS = os.path.join(ROOT, "tests", "scripts")

TO_LEVEL_SELECT = ["until / label a2 within 5000", "until ad interstitial hidden within 5000", "tap play_btn",
                   "tap next_btns", "until ad banner shown within 2000"]


def level(n):
    return "StartGameMc/MainGameMc%d" % n


def start_page(n):
    return TO_LEVEL_SELECT + ["tap L%d" % n, "frames 2"]


def new_game(n):
    return start_page(n) + ["tap %s/play_btn" % level(n), "frames 2", "wait 100"]


class Cut:
    """The beginning of level n's full-play script up to a line (the occurrence-th one equal to
    `line`, with the level's path for {L}), that line included or not."""

    def __init__(self, n, line, include=True, occurrence=1):
        self.n, self.line, self.include, self.occurrence = n, line.replace("{L}", level(n)), include, occurrence

    def lines(self):
        with open(os.path.join(SCRIPTS, "level%d_full_play.esc" % self.n)) as f:
            script = [line.rstrip("\n") for line in f]
        seen = 0
        for k, line in enumerate(script):
            if line.strip() == self.line:
                seen += 1
                if seen == self.occurrence:
                    return script[:k + 1 if self.include else k]
        raise SystemExit("level %d's full play has no line '%s' (occurrence %d)" % (self.n, self.line, self.occurrence))


def shot(name, title, start, *commands):
    return name, title, start, list(commands)


def level_shots(n, room, zoom, closeup, puzzles):
    """The shots of level n; room, zoom and closeup are cuts, puzzles (name, title, cut, commands)."""
    shots = [
        shot("l%d_start" % n, "Level %d: start page, no saved game" % n, start_page(n)),
        shot("l%d_start_saved" % n, "Level %d: start page with a saved game" % n, new_game(n),
             "tap %s/HOME_BTN" % level(n), "tap %s/HomeMc/hmeYesBtn" % level(n), "tap L%d" % n, "frames 2"),
        shot("l%d_room" % n, "Level %d: a room during play" % n, room),
        shot("l%d_zoom_selected" % n, "Level %d: a zoom view with an item selected" % n, zoom),
    ]
    shots += [shot("l%d_%s" % (n, name), "Level %d: %s" % (n, title), cut, *commands)
              for name, title, cut, commands in puzzles]
    shots += [
        shot("l%d_closeup" % n, "Level %d: a close-up window" % n, closeup),
        shot("l%d_settings" % n, "Level %d: the settings panel, music off" % n, new_game(n),
             "tap %s/MUTE_BTN" % level(n), "tap %s/MuteMc/bg_snd" % level(n)),
        shot("l%d_popup" % n, "Level %d: the network popup" % n, new_game(n), "network off", "wait 1100"),
        shot("l%d_final" % n, "Level %d: the final page" % n,
             Cut(n, 'until {L} label "FinalPage" within 10000'), "until ad interstitial hidden within 10000", "wait 100"),
    ]
    return shots


SHOTS = [
    shot("title", "The title", ["until / label a2 within 5000", "until ad interstitial hidden within 5000"]),
    shot("instructions", "How to play", ["until / label a2 within 5000", "until ad interstitial hidden within 5000",
                                         "tap play_btn"]),
    shot("level_select", "The level select, with the banner", TO_LEVEL_SELECT),
    shot("exit_dialog", "The exit dialog", TO_LEVEL_SELECT, "key back"),
    shot("l1_hint", "Level 1: the hint dialog", new_game(1), "tap %s/HINT_BTN" % level(1)),
    shot("l1_hint_no_page", "Level 1: a hint accepted where no page can be opened", new_game(1),
         "browser noopener", "tap %s/HINT_BTN" % level(1), "tap %s/watch_vid/vid_Btn" % level(1),
         "until ad video shown within 2000", "ads close", "wait 100"),
    shot("l1_home", "Level 1: the home dialog", new_game(1), "tap %s/HOME_BTN" % level(1)),
]
SHOTS += level_shots(1, Cut(1, "tap {L}/Clip1/m5", include=False), Cut(1, "tap {L}/Clip1/m4/m4_1/hitMc", False),
                     Cut(1, "tap {L}/InWind/in_1/clickmc", False), [
    ("wheels", "digit wheels, one turned", Cut(1, "tap {L}/Clip1/m1/m1_1/c1"), []),
    ("line_trace", "the line trace, one line traced and one button of the next",
     Cut(1, "tap {L}/Clip3/m5/m5_1/c2"), ["frames 1"]),
    ("click_order", "a click order, the pressed button glowing", Cut(1, "tap {L}/Clip4/m5/m5_1/c2"), ["frames 1"]),
    ("tile_swap", "the tile swap, one tile picked", Cut(1, "tap {L}/Clip4/m7/m7_1/m1"), ["frames 1"]),
    ("clue", "a clue that shows the tile swap's goal", Cut(1, "tap {L}/Clip3/m4/m4_1/hitMc"), ["wait 1000"]),
    ("locked", "a spot not open yet, framed with dashes, beside finished ones",
     Cut(1, "tap {L}/RightBtn", occurrence=3), ["frames 2"]),
    ("tool", "a tool's use, with its count of uses", Cut(1, "tap {L}/Clip1/m5"), ["frames 2"]),
    ("clue_done", "room 3 near the end: its clue spot (the picture) finished, beside the other finished spots",
     Cut(1, "tap {L}/LeftBtn", occurrence=29), ["frames 2"]),
])
SHOTS += level_shots(2, Cut(2, "tap {L}/Clip1/m6", include=False), Cut(2, "tap {L}/Clip1/m2/m2_1/hitMc", False),
                     Cut(2, "tap {L}/InWind/in_1/clickmc", False), [
    ("rotation", "the tile rotation after a turn", Cut(2, "tap {L}/Clip1/m2/m2_1/puz/r1"), ["wait 1000"]),
    ("wheels", "digit wheels, one turned", Cut(2, "tap {L}/Clip1/m4/m4_1/c1"), []),
    ("click_order", "a click order, the pressed button glowing", Cut(2, "tap {L}/Clip4/m1/m1_1/c1"), ["frames 1"]),
    ("lit_buttons", "the click order with lit buttons, two lit", Cut(2, "tap {L}/Clip2/m13/m13_1/c3"), ["frames 1"]),
    ("locked", "spots not open yet beside finished ones, the engine's item 6 in its room view",
     Cut(2, "tap {L}/Clip2/m7/m7_1/hitMc", occurrence=3), ["wait 1000"]),
    ("done", "a finished step's view", Cut(2, "tap {L}/Clip2/m11/m11_1/hitMc"), ["frames 12"]),
])
SHOTS += level_shots(3, Cut(3, "tap {L}/Clip1/m5", include=False), Cut(3, "tap {L}/Clip2/m6/m6_1/hitMc", False),
                     Cut(3, "tap {L}/InWind/in_1/hitMc", False), [
    ("tile_swap5", "the tile swap of five, one tile picked", Cut(3, "tap {L}/Clip1/m3/m3_1/m1"), ["frames 1"]),
    ("tile_swap6", "the tile swap of six, one tile picked", Cut(3, "tap {L}/Clip4/m7/m7_1/m1"), ["frames 1"]),
    ("wheels", "digit wheels, one turned", Cut(3, "tap {L}/Clip3/m3/m3_1/c1"), []),
    ("lamps", "the click order with progress lamps, the first lamp lit",
     Cut(3, "tap {L}/Clip4/m6/m6_1/c1", include=False, occurrence=2), ["wait 400"]),
    ("click_order", "a click order, the pressed key glowing", Cut(3, "tap {L}/Clip2/m5/m5_1/c1"), ["frames 1"]),
    ("double_use", "the double use, one piece used", Cut(3, "expect {L}/Clip3/m1/m1_1/s1 frame 2"), []),
])


def take(escape, folder):
    """Takes every shot into `folder` and writes the page that shows them there."""
    page = ["# The game as a player sees it", "",
            "Screenshots of the desktop game at the stage's size (800 x 480), captions off, taken by "
            "`python3 docs/screens/make.py` with `escape --screenshot` from scripts of the headless player; "
            "the dev build's test `docs.screens` fails while one of them differs from what the game draws.", ""]
    with tempfile.TemporaryDirectory() as scratch:
        for name, title, start, commands in SHOTS:
            lines = start.lines() if isinstance(start, Cut) else list(start)
            script = os.path.join(scratch, name + ".esc")
            with open(script, "w") as f:
                f.write("\n".join(lines + commands) + "\n")
            data = os.path.join(scratch, name + ".data")
            os.mkdir(data)
            png = os.path.join(folder, name + ".png")
            run = subprocess.run([escape, "--data-dir", data, "--screenshot", png, "--script", script],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                raise SystemExit("%s: %s%s" % (name, run.stdout, run.stderr))
            page += ["## %s" % title, "", "![%s](%s.png)" % (title, name), ""]
    with open(os.path.join(folder, "README.md"), "w") as f:
        f.write("\n".join(page))


def same(a, b):
    if not os.path.exists(b):
        return False
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def check(escape, folder):
    """Takes the shots into `folder` and compares each, and the page, with the committed one."""
    if os.path.realpath(folder) == os.path.realpath(HERE):
        raise SystemExit("the check takes its shots into a folder of its own, not into docs/screens")
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith(".png") or old == "README.md":  # what an earlier check took there
            os.remove(os.path.join(folder, old))
    take(escape, folder)
    taken = sorted(f for f in os.listdir(folder) if f.endswith(".png") or f == "README.md")
    committed = sorted(f for f in os.listdir(HERE) if f.endswith(".png") or f == "README.md")
    differ = [f for f in taken if not same(os.path.join(folder, f), os.path.join(HERE, f))]
    gone = [f for f in committed if f not in taken]
    if differ or gone:
        lines = ["docs/screens/%s %s what the game draws now (taken into %s)"
                 % (f, "differs from" if f in committed else "is missing:", folder) for f in differ]
        lines += ["docs/screens/%s is no shot of make.py any more" % f for f in gone]
        lines.append("Take them anew with: python3 docs/screens/make.py %s" % escape)
        raise SystemExit("\n".join(lines))
    print("docs/screens: the %d pictures and their page are as the game draws them" % (len(taken) - 1))


def main():
    parser = argparse.ArgumentParser(description="Takes the screenshots of docs/screens/.")
    parser.add_argument("escape", nargs="?", default=os.path.join(ROOT, "build", "dev", "app", "escape"),
                        help="the game's program (default: the dev build's)")
    parser.add_argument("--check", metavar="FOLDER",
                        help="take them into FOLDER and fail where one differs from docs/screens/")
    args = parser.parse_args()
    if args.check:
        check(args.escape, args.check)
    else:
        take(args.escape, HERE)


if __name__ == "__main__":
    main()
