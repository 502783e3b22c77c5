#!/usr/bin/env python3
"""Writes the game's art (art/*.json) from the descriptions in this folder.

Run it after changing a description: python3 art/tools/build_art.py
"""
import json
import os

import level1_art
import level2_art
import level3_art
import screens
from artlib import Art, art_dir

# The levels' descriptions, level 1 first; each writes its own file.
LEVELS = [level1_art, level2_art, level3_art]


def main():
    art = Art()
    clips = []
    for n, level in enumerate(LEVELS, 1):
        art.section = "level%d.json" % n
        clips.append(level.build(art))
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
