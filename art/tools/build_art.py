#!/usr/bin/env python3
"""Writes the game's art (art/*.json) from the descriptions in this folder.

Run it after changing a description: python3 art/tools/build_art.py
"""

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
    screens.write_game(art, art_dir(), clips)

if __name__ == "__main__":
    main()
