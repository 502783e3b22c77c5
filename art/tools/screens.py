"""The screens of the root clip: loader, title, instructions, level select, game screen, the
exit dialog on every screen, and the game screen's ad clip."""
import json
import os

from artlib import place, text, labels, all_frames

STAGE_W, STAGE_H = 800, 480


def button(art, symbol, caption, w=120, h=40, frames=1, kind="button"):
    """A button symbol with its caption drawn on it (the same caption on every frame)."""
    return art.shared(symbol, frames=frames, kind=kind, stops=all_frames(frames),
                      children=[text("caption", caption, 4, 4, w - 8, h - 8, size=14)])


def backdrop(art, symbol, title, kind="screen"):
    art.symbol(symbol, kind=kind, children=[text("title", title, 20, 20, 500, 40, size=28)])
    return symbol


def build(art, level_clips):
    """level_clips: the symbol names of MainGameMc1..3."""
    # Loader: a1 holds still on frame 1, the animation runs from a2; a3 asks for the
    # interstitial; a4 is the end, half a second later.
    art.symbol("Loader", frames=46, kind="screen", labels={"a1": 1, "a2": 2, "a3": 31, "a4": 46},
               children=[text("title", "Loading...", 300, 200, 200, 40, size=24),
                         place("bar", "LoaderBar", 250, 260, 300, 20, frames=[2, 46])])
    art.symbol("LoaderBar", kind="panel")

    # The exit dialog, above the screen at (0, -800) until it is shown at (0, 0).
    art.symbol("ExitDialog", kind="dialog", children=[
        text("question", "Quit the game?", 300, 160, 200, 30, size=20),
        place("exYes", button(art, "Btn_Yes", "Yes", 100, 40), 260, 260, 100, 40),
        place("exNo", button(art, "Btn_No", "No", 100, 40), 440, 260, 100, 40),
    ])

    # The level-end advertisement: nMc rests on a1 and runs its inner clip on a2.
    art.symbol("AdInner", frames=31, kind="ad", labels={"a1": 1, "a2": 2, "a3": 16, "a4": 31},
               stops=[1], children=[text("caption", "Level complete!", 280, 200, 240, 40, size=24)])
    art.symbol("AdClip", frames=2, labels={"a1": 1, "a2": 2}, stops=[1, 2], children=[
        place("ins", "AdInner", 0, 0, STAGE_W, STAGE_H, frames=2),
    ])
    art.symbol("StartGame", frames=3, labels={"a1": 1, "a2": 2, "a3": 3}, stops=[1, 2, 3], children=[
        place("MainGameMc%d" % n, clip, 0, 0, STAGE_W, STAGE_H, frames=n) for n, clip in enumerate(level_clips, 1)
    ])
    art.symbol("LoadPanel", frames=1, labels={"a1": 1})

    art.symbol("Root", frames=5, kind="screen", labels=labels(5), stops=all_frames(5), children=[
        place("mainloadmc", "Loader", 0, 0, STAGE_W, STAGE_H, frames=1),
        place("bg_title", backdrop(art, "TitleScreen", "Escape the Rooms"), 0, 0, STAGE_W, STAGE_H, frames=2),
        place("play_btn", button(art, "Btn_Play", "Play", 160, 50), 320, 220, 160, 50, frames=2),
        place("bg_instructions", backdrop(art, "InstructionsScreen", "How to play"), 0, 0, STAGE_W, STAGE_H, frames=3),
        text("howto", "Tap a spot to look closer. Press an item to select it, then tap where it belongs.",
             60, 100, 680, 60, frames=3, size=16),
        place("next_btns", button(art, "Btn_Next", "Next", 140, 44), 330, 300, 140, 44, frames=3),
        place("PrivacyClip", button(art, "Btn_Privacy", "Privacy policy", 160, 32), 20, 430, 160, 32, frames=3),
        place("rateBtn", button(art, "Btn_Rate", "Rate", 90, 36), 690, 430, 90, 36, frames=[2, 3]),
        place("bg_levels", backdrop(art, "LevelSelectScreen", "Choose a level"), 0, 0, STAGE_W, STAGE_H, frames=4),
        place("L1", button(art, "Btn_L1", "Level 1", 140, 60), 130, 200, 140, 60, frames=4),
        place("L2", button(art, "Btn_L2", "Level 2", 140, 60), 330, 200, 140, 60, frames=4),
        place("L3", button(art, "Btn_L3", "Level 3", 140, 60), 530, 200, 140, 60, frames=4),
        place("StartGameMc", "StartGame", 0, 0, 0, 0, frames=5),
        place("Loadpan_mc", "LoadPanel", 0, 0, 0, 0, frames=5),
        place("nMc", "AdClip", 0, 0, 0, 0, frames=5),
        place("ext_level", "ExitDialog", 0, -800, STAGE_W, STAGE_H),
    ])


def write_game(art, directory, level_clips, sounds="sounds"):
    """Writes the screens around the three level clips, every section of the art, and the
    manifest game.json naming them; `sounds` is the sounds' folder inside `directory`, or None
    for an art without library sounds."""
    art.section = "screens.json"
    build(art, level_clips)
    art.write(directory)
    manifest = {
        "stage": {"width": STAGE_W, "height": STAGE_H, "frameRate": 30},
        "root": "Root",
        "include": art.sections(),
    }
    if sounds:
        manifest["sounds"] = {"Button": sounds + "/button.wav", "bgSound": sounds + "/bg_music.wav"}
    with open(os.path.join(directory, "game.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
