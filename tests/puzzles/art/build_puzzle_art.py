#!/usr/bin/env python3
"""Writes the puzzle tests' art: the game's screens and common controls around a one-room test
level in the place of level 1 (levels 2 and 3 are empty placeholders). The room holds one
hotspot per puzzle kind, each with the puzzle's controls on its step clip's puzzle label:

  m1 digit wheels behind an inner zoom: wheels c1, c2 with 3 faces (4 frames)
  m2 line trace behind an inner zoom: buttons c1..c8, markers m1..m3 (3 frames)
  m3 click order behind an inner zoom: buttons c1..c3
  m4 click order on the step clip's first label, no opener: buttons c1, c2
  m5 tile swap behind a plain opener: tiles m1..m3 with 3 faces

The build runs it (python3 tests/puzzles/art/build_puzzle_art.py OUT_DIR) whenever this file,
the engine tests' writer or a writer of the game's art changes.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "art", "tools"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "engine", "art"))

import build_test_art  # noqa: E402
from artlib import place, text  # noqa: E402
from common import ROOM_W, ROOM_H, level_clip  # noqa: E402

# A step clip behind an opener: a1 opener, a2 puzzle, a3 animation (two frames), a4 rest.
BEHIND_OPENER = ({"a1": 1, "a2": 2, "a3": 3, "a4": 5}, 5, 2)
# A step clip whose first label is the puzzle: a1 puzzle, a2 animation (two frames), a3 rest.
PUZZLE_FIRST = ({"a1": 1, "a2": 2, "a3": 4}, 4, 1)


def row(name, symbol, count, x, y, step, frame):
    return [place("%s%d" % (name, k), symbol, x + (k - 1) * step, y, 60, 50, frames=[frame, frame])
            for k in range(1, count + 1)]


def build(art):
    art.symbol("P_Opener", kind="button", children=[text("caption", "open", 4, 4, 60, 20)])
    art.symbol("P_Wheel", frames=4, kind="button")
    art.symbol("P_Button", kind="button")
    art.symbol("P_Marker", frames=3, kind="panel")
    art.symbol("P_Tile", frames=3, kind="button")
    opener = [place("clickmc", "P_Opener", 20, 20, 70, 30, frames=[1, 1])]
    puzzles = [
        (BEHIND_OPENER, opener + row("c", "P_Wheel", 2, 150, 100, 90, 2)),
        (BEHIND_OPENER, opener + row("c", "P_Button", 8, 60, 100, 70, 2) + row("m", "P_Marker", 3, 100, 200, 90, 2)),
        (BEHIND_OPENER, opener + row("c", "P_Button", 3, 150, 100, 90, 2)),
        (PUZZLE_FIRST, row("c", "P_Button", 2, 150, 100, 90, 1)),
        (BEHIND_OPENER, opener + row("m", "P_Tile", 3, 150, 100, 110, 2)),
    ]
    hotspots = []
    for i, ((labels, frames, puzzle_frame), controls) in enumerate(puzzles, 1):
        x, y = 20 + (i - 1) * 115, 20
        step = art.symbol("P_Step%d" % i, frames=frames, kind="zoom", labels=labels, children=controls)
        spot = art.symbol("P_Hotspot%d" % i, frames=2, kind="hotspot", labels={"a1": 1, "a2": 2}, stops=[1, 2],
                          children=[place("m%d_1" % i, step, -x, -y, ROOM_W, ROOM_H, frames=2)])
        hotspots.append(place("m%d" % i, spot, x, y, 100, 90))
    room = art.symbol("P_Room1", kind="room", children=hotspots)
    return level_clip(art, 1, [room], 2, [])


if __name__ == "__main__":
    build_test_art.main(build)
