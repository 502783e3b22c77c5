#!/usr/bin/env python3
"""Writes the game's art (art/*.json) from the descriptions in this folder.

Run it after changing a description: python3 art/tools/build_art.py
"""
import json
import os

import level1_art
import level2_art
import placeholder_level
import screens
from artlib import Art, art_dir

# Levels whose rooms are still greybox placeholders; levels 1 and 2 have art of their own.
PLACEHOLDER_LEVELS = {
    # level: (rooms as (hotspots, loose items of the room picture), items, close-up windows)
    3: ([(6, []), (6, [29]), (7, []), (10, [])], 35, 8),
}


def main():
    art = Art()
    art.section = "level1.json"
    clips = [level1_art.build(art)]
    art.section = "level2.json"
    clips.append(level2_art.build(art))
    for n, (rooms, items, windows) in PLACEHOLDER_LEVELS.items():
        art.section = "level%d.json" % n
        clips.append(placeholder_level.build(art, n, rooms, items, windows))
    art.section = "screens.json"
    screens.build(art, clips)
    out = art_dir()
    art.write(out)
    manifest = {
        "stage": {"width": screens.STAGE_W, "height": screens.STAGE_H, "frameRate": 30},
        "root": "Root",
        "sounds": {"Button": "sounds/button.wav", "bgSound": "sounds/bg_music.wav"},
        "include": art.sections(),
    }
    with open(os.path.join(out, "game.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
