#!/usr/bin/env python3
"""Writes the engine tests' art: the game's screens and common controls around a small test
level of two rooms in the place of level 1 (levels 2 and 3 are empty placeholders).

The build runs it (python3 tests/engine/art/build_test_art.py OUT_DIR) whenever this file or a
writer of the game's art changes, so the tests' screens are always the game's own.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "art", "tools"))

import placeholder_level  # noqa: E402
import screens  # noqa: E402
from artlib import Art, place, text  # noqa: E402
from common import ROOM_W, ROOM_H, WINDOW_W, WINDOW_H, level_clip  # noqa: E402


def step_clip(art, name, labels, children):
    """A zoom view's step clip: one frame per label, in order."""
    return art.symbol(name, frames=len(labels), kind="zoom",
                      labels={label: k for k, label in enumerate(labels, 1)}, children=children)


def hotspot(art, name, i, x, y, step, state=None):
    kids = [place("m%d_1" % i, step, -x, -y, ROOM_W, ROOM_H, frames=2)]
    if state:
        kids.append(place("m%d_2" % i, state, 0, 0, 40, 30, frames=1))
    return art.symbol(name, frames=2, kind="hotspot", labels={"a1": 1, "a2": 2}, stops=[1, 2], children=kids)


def build(art):
    loose = lambda item, x, y, frames: place("obj%s" % item, "LooseItem", x, y, 40, 40, frames=frames)
    hit = lambda frames: place("hitMc", "HitZone", 250, 120, 100, 80, frames=frames)
    art.symbol("HitZone", kind="button", children=[text("caption", "use here", 4, 4, 92, 20)])
    art.symbol("Opener", kind="button", children=[text("caption", "open", 4, 4, 60, 20)])
    # Room 1 m1: two item drops (items 1, 2 -> steps 1, 2); the rest offers item 3 and item 5's pieces.
    m1 = step_clip(art, "T_R1m1", ["a1", "a2", "a3", "a4", "a5"],
                   [hit([1, 1]), hit([3, 3]), loose("3_0", 20, 20, [5, 5]), loose("5_1", 80, 20, [5, 5]),
                    loose("5_2", 140, 20, [5, 5])])
    # Room 1 m2: a reusable use of item 3 -> step 3.
    m2 = step_clip(art, "T_R1m2", ["a1", "a2", "a3"], [hit([1, 1])])
    # Room 1 m3: an inner zoom; its puzzle label "a2" holds nothing to solve.
    m3 = step_clip(art, "T_R1m3", ["a1", "a2", "a3"], [place("clickmc", "Opener", 20, 20, 70, 30, frames=1)])
    # Room 2 m1: locked at the start; m2: a drop of item 4 -> step 5 with an auto exit at rest.
    r2m1 = step_clip(art, "T_R2m1", ["a1"], [])
    r2m2 = step_clip(art, "T_R2m2", ["a1", "a2", "a3"], [hit([1, 1])])
    state = art.symbol("T_State", frames=2, labels={"a1": 1, "a2": 2}, stops=[1, 2])
    room1 = art.symbol("T_Room1", kind="room", children=[
        place("m1", hotspot(art, "T_R1Hot1", 1, 20, 20, m1, state), 20, 20, 100, 90),
        place("m2", hotspot(art, "T_R1Hot2", 2, 140, 20, m2), 140, 20, 100, 90),
        place("m3", hotspot(art, "T_R1Hot3", 3, 260, 20, m3), 260, 20, 100, 90),
        loose("1_0", 20, 250, None),
        loose("2_0", 80, 250, None),
        loose("7_0", 140, 250, None),
    ])
    room2 = art.symbol("T_Room2", kind="room", children=[
        place("m1", hotspot(art, "T_R2Hot1", 1, 20, 20, r2m1), 20, 20, 100, 90),
        place("m2", hotspot(art, "T_R2Hot2", 2, 140, 20, r2m2), 140, 20, 100, 90),
        loose("4_0", 20, 250, None),
    ])
    # Window 1 (item 7): waits for item 4 (step 6), then offers item 6. Window 2 (item 6): a
    # clue that never completes.
    in1 = art.symbol("T_Window1", frames=3, kind="dialog", labels={"a1": 1, "a2": 2, "a3": 3},
                     children=[place("hitMc", "HitZone", 200, 100, 100, 80, frames=1), loose("6_0", 40, 40, [3, 3])])
    in2 = art.symbol("T_Window2", kind="dialog", labels={"a1": 1}, children=[text("clue", "a clue", 40, 40, 100, 20)])
    return level_clip(art, 1, [room1, room2], 7, [in1, in2])


def write_test_art(directory, build_level):
    """The game's screens around a test level in the place of level 1 (levels 2 and 3 are
    empty placeholders), written to `directory`."""
    art = Art()
    art.section = "testlevel.json"
    clips = [build_level(art)]
    art.section = "placeholders.json"
    clips.append(placeholder_level.build(art, 2, [(1, [])], 1, 1))
    clips.append(placeholder_level.build(art, 3, [(1, [])], 1, 1))
    screens.write_game(art, directory, clips, sounds=None)  # the tests' sounds are doubles


def main(build_level=build):
    if len(sys.argv) != 2:
        sys.exit("usage: %s OUT_DIR" % sys.argv[0])
    write_test_art(sys.argv[1], build_level)

if __name__ == "__main__":
    main()
