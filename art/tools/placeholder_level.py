"""Greybox rooms for a level whose own rooms are not drawn yet: every hotspot of the level's
tables with a room view and an empty zoom view, and the room picture's loose items, so that the
level's start page, new game, continue and rooms can be walked through."""
from artlib import place, text
from common import ROOM_W, ROOM_H, WINDOW_W, WINDOW_H, level_clip

HOT_W, HOT_H = 100, 90


def hotspot_position(i):
    col, row = (i - 1) % 5, (i - 1) // 5
    return 15 + col * 117, 15 + row * 105


def build(art, n, rooms, items, windows):
    """rooms: per room (hotspot count, loose item ids)."""
    art.shared("PlaceholderZoom", kind="zoom", children=[text("note", "(zoom view)", 250, 150, 120, 24)])
    room_symbols = []
    for j, (hotspots, loose) in enumerate(rooms, 1):
        children = []
        for i in range(1, hotspots + 1):
            x, y = hotspot_position(i)
            sym = art.symbol("L%dR%dHotspot%d" % (n, j, i), frames=2, kind="hotspot", labels={"a1": 1, "a2": 2},
                             stops=[1, 2], children=[place("m%d_1" % i, "PlaceholderZoom", -x, -y, ROOM_W, ROOM_H, frames=2)])
            children.append(place("m%d" % i, sym, x, y, HOT_W, HOT_H))
        for k, item in enumerate(loose):
            children.append(place("obj%d_0" % item, "LooseItem", 20 + k * 60, ROOM_H - 60, 44, 44))
        room_symbols.append(art.symbol("L%dRoom%d" % (n, j), kind="room", children=children))
    window_symbols = [art.symbol("L%dWindow%d" % (n, w), kind="dialog", labels={"a1": 1},
                                 children=[text("note", "(close-up %d)" % w, 180, 140, 140, 24)])
                      for w in range(1, windows + 1)]
    return level_clip(art, n, room_symbols, items, window_symbols)
