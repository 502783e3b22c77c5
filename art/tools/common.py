"""The level clip MainGameMc<n> with the controls every level shares: the start page, the arrows,
the inventory panel, the flying item, the close-up window and its close button, the head-up
controls with their panel and dialogs, the network popup, the texts, and the final page."""
from artlib import place, text, all_frames
from screens import button, STAGE_W, STAGE_H

ROOM_X, ROOM_Y, ROOM_W, ROOM_H = 100, 50, 600, 330
SLOT_H, SLOTS_PER_PAGE = 68, 5
WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H = 150, 60, 500, 320


def shared_symbols(art):
    """Symbols every level clip uses; written once."""
    if "PanelItem" in art.symbols:
        return
    section, art.section = art.section, "common.json"
    art.symbol("PanelItem", frames=2, kind="item", labels={"normal": 1, "selected": 2}, stops=[1, 2],
               children=[text("stxt", "0", 46, 38, 22, 20, size=14, visible=False)])
    art.symbol("ItemSlot", kind="slot")
    art.symbol("LooseItem", kind="loose")
    art.symbol("Switch", frames=2, kind="button", labels={"on": 1, "off": 2}, stops=[1, 2])
    art.symbol("LoadButton", frames=2, kind="button", labels={"enabled": 1, "disabled": 2}, stops=[1, 2],
               children=[text("caption", "Continue", 4, 4, 132, 36, size=16)])
    art.symbol("SettingsPanel", kind="dialog", children=[
        text("title", "Settings", 20, 10, 200, 24, size=18),
        text("music", "Music", 20, 50, 80, 24),
        place("bg_snd", "Switch", 110, 45, 60, 32),
        text("effects", "Effects", 20, 100, 80, 24),
        place("e_snd", "Switch", 110, 95, 60, 32),
        place("rateBtn", button(art, "Btn_Rate", "Rate", 90, 36), 20, 150, 90, 36),
        place("cls", button(art, "Btn_Close", "Close", 90, 36), 190, 150, 90, 36),
    ])
    art.symbol("HomeDialog", kind="dialog", children=[
        text("question", "Go back to the level select?", 20, 20, 260, 40, size=16),
        place("hmeYesBtn", button(art, "Btn_Yes", "Yes", 100, 40), 30, 110, 100, 40),
        place("hmeNoBtn", button(art, "Btn_No", "No", 100, 40), 170, 110, 100, 40),
    ])
    art.symbol("HintDialog", kind="dialog", children=[
        text("question", "Watch a hint?", 20, 20, 260, 40, size=16),
        place("vid_Btn", button(art, "Btn_Yes", "Yes", 100, 40), 30, 110, 100, 40),
        place("vidNo_Btn", button(art, "Btn_No", "No", 100, 40), 170, 110, 100, 40),
    ])
    art.symbol("NetworkPopup", kind="dialog", children=[
        text("message", "No network connection. Please connect to continue.", 20, 30, 360, 60, size=16),
        place("okBtn", button(art, "Btn_Ok", "OK", 100, 40), 150, 130, 100, 40),
    ])
    art.symbol("PageBackdrop", kind="screen")
    art.section = section


def level_clip(art, n, rooms, items, windows):
    """rooms: the room picture symbols Clip1..ClipK; items: GAME_Total; windows: the content
    symbols in_1..in_W of the close-up window. Returns the level clip's symbol name."""
    shared_symbols(art)
    k = len(rooms)
    frames = k + 2
    room_frames, play_frames = [2, k + 1], [2, k + 2]
    final = k + 2

    content = "PanelContent%d" % n
    art.symbol(content, children=
               [place("nn%d" % s, "ItemSlot", 5, s * SLOT_H + 4, 70, 60) for s in range(items)] +
               [place("md%d" % i, "PanelItem", 1500, 1000, 70, 60) for i in range(1, items + 1)])
    # The content stands at y 0 on the first page and moves up a page of 340 at a time; the
    # mask shows one page.
    page = SLOTS_PER_PAGE * SLOT_H
    art.symbol("Panel%d" % n, kind="panel", children=[
        place("CONT_MC", content, 0, 0, 0, 0, mask=[0, 0, 80, page]),
        place("Up_Arr", button(art, "Btn_PanelUp", "more", 80, 24), 0, -26, 80, 24),
        place("Down_Arr", button(art, "Btn_PanelDown", "back", 80, 24), 0, page + 2, 80, 24),
    ])
    art.symbol("FlyingItem%d" % n, frames=items, kind="item", stops=all_frames(items),
               labels={"item%d" % i: i for i in range(1, items + 1)})
    window_frames = len(windows) + 1
    wlabels = {"a%d" % w: w for w in range(1, len(windows) + 1)}
    wlabels["empty"] = window_frames
    art.symbol("CloseUp%d" % n, frames=window_frames, labels=wlabels, stops=all_frames(window_frames),
               children=[place("in_%d" % w, sym, 0, 0, WINDOW_W, WINDOW_H, frames=w) for w, sym in enumerate(windows, 1)])

    children = [
        place("startPage", "PageBackdrop", 0, 0, STAGE_W, STAGE_H, frames=1),
        text("levelTitle", "Level %d" % n, 320, 60, 200, 40, frames=1, size=28),
        place("play_btn", button(art, "Btn_NewGame", "New game", 140, 44), 330, 180, 140, 44, frames=1),
        place("loadbtn", "LoadButton", 330, 240, 140, 44, frames=1),
        place("finalPage", "PageBackdrop", 0, 0, STAGE_W, STAGE_H, frames=final),
        text("finalTitle", "You escaped!", 300, 60, 240, 40, frames=final, size=28),
        text("scoreLabel", "Score", 300, 130, 80, 30, frames=final, size=20),
        text("total_txt", "0", 390, 130, 120, 30, frames=final, size=20),
        place("again_btn", button(art, "Btn_Again", "Play again", 140, 44), 180, 260, 140, 44, frames=final),
        place("NextLevel", button(art, "Btn_NextLevel", "Next level", 140, 44), 480, 260, 140, 44, frames=final),
        place("rateBtn", button(art, "Btn_Rate", "Rate", 90, 36), 690, 430, 90, 36, frames=1),
        place("rateBtn", button(art, "Btn_Rate", "Rate", 90, 36), 690, 430, 90, 36, frames=final),
    ]
    children += [place("Clip%d" % j, sym, ROOM_X, ROOM_Y, ROOM_W, ROOM_H, frames=j + 1) for j, sym in enumerate(rooms, 1)]
    children += [
        place("PAN_MC", "Panel%d" % n, 10, 62, 80, SLOTS_PER_PAGE * SLOT_H, frames=room_frames),
        place("LeftBtn", button(art, "Btn_Left", "<", 60, 40), 110, 385, 60, 40, frames=room_frames),
        place("RightBtn", button(art, "Btn_Right", ">", 60, 40), 630, 385, 60, 40, frames=room_frames),
        place("UpBtn", button(art, "Btn_Up", "^", 60, 40), 370, 2, 60, 40, frames=room_frames, visible=False),
        place("DownBtn", button(art, "Btn_Down", "v", 60, 40), 370, 385, 60, 40, frames=room_frames, visible=False),
        text("timeLabel", "Time", 110, 12, 50, 24, frames=room_frames),
        text("TimeTxt", "480", 160, 12, 60, 24, frames=room_frames),
        text("scoreLabel", "Score", 240, 12, 60, 24, frames=room_frames),
        text("Scoretxt", "0", 300, 12, 80, 24, frames=room_frames),
        text("roomLabel", "Room", 400, 12, 60, 24, frames=room_frames),
        text("sizetxt", "", 460, 12, 40, 24, frames=room_frames),
        place("MUTE_BTN", button(art, "Btn_Settings", "Settings", 80, 32), 540, 8, 80, 32, frames=room_frames),
        place("HINT_BTN", button(art, "Btn_Hint", "Hint", 70, 32), 630, 8, 70, 32, frames=room_frames),
        place("HOME_BTN", button(art, "Btn_Home", "Home", 70, 32), 710, 8, 70, 32, frames=play_frames),
        place("InWind", "CloseUp%d" % n, WINDOW_X, WINDOW_Y, 0, 0, frames=room_frames),
        place("CloseBtn", button(art, "Btn_CloseUp", "X", 30, 30), WINDOW_X + WINDOW_W - 34, WINDOW_Y + 4, 30, 30,
              frames=room_frames, visible=False),
        place("MuteMc", "SettingsPanel", 250, 110, 300, 200, frames=room_frames, visible=False),
        place("watch_vid", "HintDialog", 250, 130, 300, 170, frames=room_frames, visible=False),
        place("HomeMc", "HomeDialog", 250, 130, 300, 170, frames=play_frames, visible=False),
        place("popUp", "NetworkPopup", 200, 130, 400, 190, frames=play_frames, visible=False),
        place("called", "FlyingItem%d" % n, 1000, 800, 60, 50, frames=room_frames),
    ]
    labels = {"StartPage": 1, "FinalPage": final}
    labels.update({"a%d" % j: j + 1 for j in range(1, k + 1)})
    return art.symbol("MainGameMc%d" % n, frames=frames, labels=labels, stops=all_frames(frames), children=children)
