"""The screens of the root clip: loader, title, instructions, level select, game screen, the
exit dialog on every screen, the game screen's ad clip, and the notice that a page could not be
opened."""
import json
import os

from artlib import CLEAR, caption, look, place, text, labels, all_frames

STAGE_W, STAGE_H = 800, 480
# The banner's strip at the bottom edge of the level select and the game screen: every control
# of those screens stands above it.
BANNER_TOP = STAGE_H - 50
# What shows through a dialog's backdrop: the stage behind it, dimmed.
DIM = "#0A0A14A8"


def button(art, symbol, words, w=120, h=40, frames=1, kind="button", size=None):
    """A button symbol with its words centred on it (the same words on every frame)."""
    return art.shared(symbol, frames=frames, kind=kind, stops=all_frames(frames),
                      children=[caption("caption", words, w, h, size=size or (16 if h >= 36 else 14))])


def backdrop_of(art, x, y):
    """The first child of a dialog placed at (x, y): a dimmed shape over the whole stage that
    takes every tap outside the dialog's own controls and does nothing with it."""
    return place("backdrop", look(art, "Backdrop", DIM), -x, -y, STAGE_W, STAGE_H)


def dialog_body(art, w, h, x=0, y=0):
    """The dialog's own panel, drawn over its backdrop and below its controls."""
    return place("body", look(art, "DialogBody", "#F2EEE4", "#3A3A48", 3), x, y, w, h)


def backdrop(art, symbol, title, kind="screen"):
    art.symbol(symbol, kind=kind, children=[text("title", title, 0, 24, STAGE_W, 50, size=34, color="#F4F1E8",
                                                 fill=CLEAR, centred=True)])
    return symbol


def build(art, level_clips):
    """level_clips: the symbol names of MainGameMc1..3."""
    # Loader: a1 holds still on frame 1, the animation runs from a2; a3 asks for the
    # interstitial; a4 is the end, half a second later.
    art.symbol("Loader", frames=46, kind="screen", labels={"a1": 1, "a2": 2, "a3": 31, "a4": 46},
               children=[text("title", "Loading...", 0, 200, STAGE_W, 40, size=26, color="#F4F1E8", fill=CLEAR,
                              centred=True),
                         place("bar", "LoaderBar", 250, 260, 300, 20, frames=[2, 46])])
    art.symbol("LoaderBar", kind="panel")

    # The exit dialog, above the screen at (0, -800) until it is shown at (0, 0); it covers the
    # whole stage, so nothing behind it takes a tap.
    art.symbol("ExitDialog", kind="dialog", fill=DIM, outline=CLEAR, children=[
        dialog_body(art, 360, 200, 220, 130),
        text("question", "Quit the game?", 220, 160, 360, 30, size=22, fill=CLEAR, centred=True),
        place("exYes", button(art, "Btn_Yes", "Yes", 100, 40), 260, 260, 100, 40),
        place("exNo", button(art, "Btn_No", "No", 100, 40), 440, 260, 100, 40),
    ])

    # The level-end advertisement: nMc rests on a1 and runs its inner clip on a2.
    art.symbol("AdInner", frames=31, kind="ad", labels={"a1": 1, "a2": 2, "a3": 16, "a4": 31},
               stops=[1], children=[text("caption", "Level complete!", 0, 200, STAGE_W, 40, size=28, color="#F4F1E8",
                                         fill=CLEAR, centred=True)])
    art.symbol("AdClip", frames=2, labels={"a1": 1, "a2": 2}, stops=[1, 2], children=[
        place("ins", "AdInner", 0, 0, STAGE_W, STAGE_H, frames=2),
    ])
    art.symbol("StartGame", frames=3, labels={"a1": 1, "a2": 2, "a3": 3}, stops=[1, 2, 3], children=[
        place("MainGameMc%d" % n, clip, 0, 0, STAGE_W, STAGE_H, frames=n) for n, clip in enumerate(level_clips, 1)
    ])
    art.symbol("LoadPanel", frames=1, labels={"a1": 1})

    # Said over the stage, above everything, when the hint's walkthrough page could not be opened:
    # hidden until the game shows it; a tap on it or a few seconds close it.
    art.symbol("PageNotice", kind="dialog", fill="#202030EC", outline="#F4F1E8", outlineWidth=2, children=[
        text("message", "The walkthrough page could not be opened.", 0, 0, 440, 44, size=17, color="#F4F1E8",
             fill=CLEAR, centred=True),
    ])

    art.symbol("Root", frames=5, kind="screen", labels=labels(5), stops=all_frames(5), children=[
        place("mainloadmc", "Loader", 0, 0, STAGE_W, STAGE_H, frames=1),
        place("bg_title", backdrop(art, "TitleScreen", "Escape the Rooms"), 0, 0, STAGE_W, STAGE_H, frames=2),
        place("play_btn", button(art, "Btn_Play", "Play", 160, 50), 320, 220, 160, 50, frames=2),
        place("bg_instructions", backdrop(art, "InstructionsScreen", "How to play"), 0, 0, STAGE_W, STAGE_H, frames=3),
        text("howto", "Tap a spot in a room to look closer; the arrows lead to the next room. Tap an item to "
             "take it. Press an item in the panel on the left to select it, then tap the place that needs it.",
             60, 100, 680, 90, frames=3, size=18, fill="#FFFFFFC8"),
        place("next_btns", button(art, "Btn_Next", "Next", 140, 44), 330, 300, 140, 44, frames=3),
        place("PrivacyClip", button(art, "Btn_Privacy", "Privacy policy", 160, 36), 20, 380, 160, 36, frames=3),
        place("rateBtn", button(art, "Btn_Rate", "Rate", 90, 36), 690, 380, 90, 36, frames=[2, 3]),
        place("bg_levels", backdrop(art, "LevelSelectScreen", "Choose a level"), 0, 0, STAGE_W, STAGE_H, frames=4),
        place("L1", button(art, "Btn_L1", "Level 1", 140, 60), 130, 200, 140, 60, frames=4),
        place("L2", button(art, "Btn_L2", "Level 2", 140, 60), 330, 200, 140, 60, frames=4),
        place("L3", button(art, "Btn_L3", "Level 3", 140, 60), 530, 200, 140, 60, frames=4),
        place("StartGameMc", "StartGame", 0, 0, 0, 0, frames=5),
        place("Loadpan_mc", "LoadPanel", 0, 0, 0, 0, frames=5),
        place("nMc", "AdClip", 0, 0, 0, 0, frames=5),
        place("ext_level", "ExitDialog", 0, -800, STAGE_W, STAGE_H),
        place("pageNotice", "PageNotice", 180, 50, 440, 44, visible=False),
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
