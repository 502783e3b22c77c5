"""The level clip MainGameMc<n> with the controls every level shares: the start page, the arrows,
the inventory panel, the flying item, the close-up window and its close button, the head-up
controls with their panel and dialogs, the network popup, the texts, and the final page."""
from artlib import CLEAR, caption, look, place, text, all_frames
from screens import BANNER_TOP, STAGE_W, STAGE_H, backdrop_of, button, dialog_body

ROOM_X, ROOM_Y, ROOM_W, ROOM_H = 100, 50, 600, 330
SLOT_H, SLOTS_PER_PAGE = 68, 5
WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H = 150, 60, 500, 320
PANEL_ITEM_W, PANEL_ITEM_H = 70, 60
FLYING_W, FLYING_H = 60, 50

# The dialogs over a room: instance name, symbol, where each stands and its size.
SETTINGS = ("MuteMc", "SettingsPanel", 250, 110, 300, 200)
HINT = ("watch_vid", "HintDialog", 250, 130, 300, 170)
HOME = ("HomeMc", "HomeDialog", 250, 130, 300, 170)
POPUP = ("popUp", "NetworkPopup", 200, 130, 400, 190)

SELECTED = "#FFE14D"
ON, OFF = "#3DBE5A", "#8C8C8C"


def item_face(n, role, w, h, frames=None, role_w=None):
    """An item's face: its number large, and under it the short word for its role, if it has one
    (in the width role_w from the left, when something stands right of it)."""
    number_h = h if not role else h * 2 // 3
    face = [caption("number", str(n), w, number_h, size=max(12, min(30, number_h * 3 // 5)), frames=frames)]
    if role:
        face.append(text("role", role, 0, number_h - 4, role_w or w, h - number_h + 4, frames=frames,
                         size=max(9, min(12, h // 5)), fill=CLEAR, centred=True))
    return face


def dialog(art, placing, children):
    """A dialog over the room: its backdrop over the whole stage, its panel, then its controls."""
    _, symbol, x, y, w, h = placing
    art.symbol(symbol, kind="dialog", fill=CLEAR, outline=CLEAR,
               children=[backdrop_of(art, x, y), dialog_body(art, w, h)] + children)
    return symbol


def shared_symbols(art):
    """Symbols every level clip uses; written once."""
    if "ItemSlot" in art.symbols:
        return
    section, art.section = art.section, "common.json"
    art.symbol("ItemSlot", kind="slot")
    art.symbol("LooseItem", kind="loose")
    switch_w, switch_h = 70, 32
    art.symbol("Switch", frames=2, kind="button", labels={"on": 1, "off": 2}, stops=[1, 2], children=[
        place("lit", look(art, "SwitchOn", ON, "#1E6E30", 2), 0, 0, switch_w, switch_h, frames=1),
        place("lit", look(art, "SwitchOff", OFF, "#505050", 2), 0, 0, switch_w, switch_h, frames=2),
        caption("state", "ON", switch_w, switch_h, size=16, color="#FFFFFF", frames=1),
        caption("state", "OFF", switch_w, switch_h, size=16, color="#FFFFFF", frames=2),
    ])
    art.symbol("LoadButton", frames=2, kind="button", labels={"enabled": 1, "disabled": 2}, stops=[1, 2], children=[
        place("greyed", look(art, "Disabled", "#9A9A9AF0", "#6E6E6E", 2), 0, 0, 140, 44, frames=2),
        caption("caption", "Continue", 140, 44, size=16, frames=1),
        caption("caption", "Continue", 140, 30, size=16, color="#5A5A5A", frames=2),
        caption("note", "no saved game", 140, 44, size=11, color="#4A4A4A", frames=2, y=26),
    ])
    dialog(art, SETTINGS, [
        text("title", "Settings", 0, 10, 300, 28, size=20, fill=CLEAR, centred=True),
        text("music", "Music", 40, 52, 90, 24, size=16, fill=CLEAR),
        place("bg_snd", "Switch", 150, 48, switch_w, switch_h),
        text("effects", "Effects", 40, 100, 90, 24, size=16, fill=CLEAR),
        place("e_snd", "Switch", 150, 96, switch_w, switch_h),
        place("rateBtn", button(art, "Btn_Rate", "Rate", 90, 36), 30, 148, 90, 36),
        place("cls", button(art, "Btn_Close", "Close", 90, 36), 180, 148, 90, 36),
    ])
    dialog(art, HOME, [
        text("question", "Go back to the level select? Your game is saved.", 20, 16, 260, 60, size=16, fill=CLEAR,
             centred=True),
        place("hmeYesBtn", button(art, "Btn_Yes", "Yes", 100, 40), 30, 110, 100, 40),
        place("hmeNoBtn", button(art, "Btn_No", "No", 100, 40), 170, 110, 100, 40),
    ])
    dialog(art, HINT, [
        text("question", "Watch a hint? It shows the walkthrough of this level.", 20, 16, 260, 60, size=16,
             fill=CLEAR, centred=True),
        place("vid_Btn", button(art, "Btn_Yes", "Yes", 100, 40), 30, 110, 100, 40),
        place("vidNo_Btn", button(art, "Btn_No", "No", 100, 40), 170, 110, 100, 40),
    ])
    dialog(art, POPUP, [
        text("message", "No network connection. The game waits until the network is back; or quit it here.",
             20, 24, 360, 80, size=16, fill=CLEAR, centred=True),
        place("okBtn", button(art, "Btn_Quit", "Quit", 100, 40), 150, 130, 100, 40),
    ])
    art.symbol("PageBackdrop", kind="screen")
    art.section = section


def panel_item(art, n, i, role):
    """The panel item md<i> of level n: its face, a frame around it once selected, and its piece
    count (shown by the game for an item of several pieces)."""
    w, h = PANEL_ITEM_W, PANEL_ITEM_H
    return art.symbol("PanelItem%d_%d" % (n, i), frames=2, kind="item", labels={"normal": 1, "selected": 2},
                      stops=[1, 2], children=[
                          place("selection", look(art, "Selection", SELECTED + "B0", "#FFFFFF", 4), 0, 0, w, h,
                                frames=2)]
                      + item_face(i, role, w, h, role_w=w - 20)
                      + [text("stxt", "0", w - 20, h - 20, 18, 18, size=14, visible=False, fill="#FFFFFFE0",
                              centred=True)])


def level_clip(art, n, rooms, items, windows, roles=None):
    """rooms: the room picture symbols Clip1..ClipK; items: GAME_Total; windows: the content
    symbols in_1..in_W of the close-up window; roles: the short word of each item that has a
    role a player reads (item id: word). Returns the level clip's symbol name."""
    shared_symbols(art)
    roles = roles or {}
    k = len(rooms)
    frames = k + 2
    room_frames, play_frames = [2, k + 1], [2, k + 2]
    final = k + 2

    content = "PanelContent%d" % n
    art.symbol(content, children=
               [place("nn%d" % s, "ItemSlot", 5, s * SLOT_H + 4, PANEL_ITEM_W, PANEL_ITEM_H) for s in range(items)] +
               [place("md%d" % i, panel_item(art, n, i, roles.get(i)), 1500, 1000, PANEL_ITEM_W, PANEL_ITEM_H)
                for i in range(1, items + 1)])
    # The content stands at y 0 on the first page and moves up a page of 340 at a time; the
    # mask shows one page.
    page = SLOTS_PER_PAGE * SLOT_H
    art.symbol("Panel%d" % n, kind="panel", children=[
        place("CONT_MC", content, 0, 0, 0, 0, mask=[0, 0, 80, page]),
        place("Up_Arr", button(art, "Btn_PanelUp", "next page", 80, 24, size=12), 0, -26, 80, 24),
        place("Down_Arr", button(art, "Btn_PanelDown", "prev. page", 80, 24, size=12), 0, page + 2, 80, 24),
    ])
    flying = []
    for i in range(1, items + 1):
        flying += item_face(i, roles.get(i), FLYING_W, FLYING_H, frames=i)
    art.symbol("FlyingItem%d" % n, frames=items, kind="item", stops=all_frames(items),
               labels={"item%d" % i: i for i in range(1, items + 1)}, children=flying)
    window_frames = len(windows) + 1
    wlabels = {"a%d" % w: w for w in range(1, len(windows) + 1)}
    wlabels["empty"] = window_frames
    art.symbol("CloseUp%d" % n, frames=window_frames, labels=wlabels, stops=all_frames(window_frames),
               children=[place("in_%d" % w, sym, 0, 0, WINDOW_W, WINDOW_H, frames=w) for w, sym in enumerate(windows, 1)])

    # The start page's and the final page's buttons stand clear of the banner's strip.
    rate_y = BANNER_TOP - 36 - 24
    children = [
        place("startPage", "PageBackdrop", 0, 0, STAGE_W, STAGE_H, frames=1),
        text("levelTitle", "Level %d" % n, 0, 70, STAGE_W, 50, frames=1, size=36, color="#F4F1E8", fill=CLEAR,
             centred=True),
        place("play_btn", button(art, "Btn_NewGame", "New game", 140, 44), 330, 170, 140, 44, frames=1),
        place("loadbtn", "LoadButton", 330, 230, 140, 44, frames=1),
        place("finalPage", "PageBackdrop", 0, 0, STAGE_W, STAGE_H, frames=final),
        text("finalTitle", "You escaped!", 0, 60, STAGE_W, 50, frames=final, size=36, color="#F4F1E8", fill=CLEAR,
             centred=True),
        text("scoreLabel", "Score", 290, 140, 100, 34, frames=final, size=22, color="#F4F1E8", fill=CLEAR),
        text("total_txt", "0", 390, 140, 140, 34, frames=final, size=22),
        place("again_btn", button(art, "Btn_Again", "Play again", 140, 44), 180, 240, 140, 44, frames=final),
        place("NextLevel", button(art, "Btn_NextLevel", "Next level", 140, 44), 480, 240, 140, 44, frames=final),
        place("rateBtn", button(art, "Btn_Rate", "Rate", 90, 36), 355, 300, 90, 36, frames=1),
        place("rateBtn", button(art, "Btn_Rate", "Rate", 90, 36), 355, rate_y, 90, 36, frames=final),
    ]
    children += [place("Clip%d" % j, sym, ROOM_X, ROOM_Y, ROOM_W, ROOM_H, frames=j + 1) for j, sym in enumerate(rooms, 1)]
    children += [
        place("PAN_MC", "Panel%d" % n, 10, 62, 80, SLOTS_PER_PAGE * SLOT_H, frames=room_frames),
        place("LeftBtn", button(art, "Btn_Left", "<", 60, 40, size=22), 110, 385, 60, 40, frames=room_frames),
        place("RightBtn", button(art, "Btn_Right", ">", 60, 40, size=22), 630, 385, 60, 40, frames=room_frames),
        place("UpBtn", button(art, "Btn_Up", "^", 60, 40, size=22), 370, 2, 60, 40, frames=room_frames, visible=False),
        place("DownBtn", button(art, "Btn_Down", "back", 60, 40), 370, 385, 60, 40, frames=room_frames, visible=False),
        text("timeLabel", "Time", 110, 12, 50, 24, frames=room_frames, color="#F4F1E8", fill=CLEAR),
        text("TimeTxt", "480", 160, 12, 60, 24, frames=room_frames),
        text("scoreLabel", "Score", 235, 12, 60, 24, frames=room_frames, color="#F4F1E8", fill=CLEAR),
        text("Scoretxt", "0", 295, 12, 80, 24, frames=room_frames),
        # Continue writes the room it restored into sizetxt; a new game leaves the art's dash.
        text("roomLabel", "saved room", 385, 14, 90, 24, frames=room_frames, size=13, color="#F4F1E8", fill=CLEAR),
        text("sizetxt", "-", 470, 12, 36, 24, frames=room_frames),
        place("MUTE_BTN", button(art, "Btn_Settings", "Settings", 80, 32), 540, 8, 80, 32, frames=room_frames),
        place("HINT_BTN", button(art, "Btn_Hint", "Hint", 70, 32), 630, 8, 70, 32, frames=room_frames),
        place("HOME_BTN", button(art, "Btn_Home", "Home", 70, 32), 710, 8, 70, 32, frames=play_frames),
        place("InWind", "CloseUp%d" % n, WINDOW_X, WINDOW_Y, 0, 0, frames=room_frames),
        place("CloseBtn", button(art, "Btn_CloseUp", "X", 30, 30), WINDOW_X + WINDOW_W - 34, WINDOW_Y + 4, 30, 30,
              frames=room_frames, visible=False),
    ]
    for placing, span in ((SETTINGS, room_frames), (HINT, room_frames), (HOME, play_frames), (POPUP, play_frames)):
        name, symbol, x, y, w, h = placing
        children.append(place(name, symbol, x, y, w, h, frames=span, visible=False))
    children.append(place("called", "FlyingItem%d" % n, 1000, 800, FLYING_W, FLYING_H, frames=room_frames))
    labels = {"StartPage": 1, "FinalPage": final}
    labels.update({"a%d" % j: j + 1 for j in range(1, k + 1)})
    return art.symbol("MainGameMc%d" % n, frames=frames, labels=labels, stops=all_frames(frames), children=children)
