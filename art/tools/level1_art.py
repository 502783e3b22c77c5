"""Level 1's greybox art: five rooms of hotspots with their room-state clips, step clips, puzzle
controls and rewards, the two in-room objects (room 2's hook and room 4's exit door), the loose
item of room 1, and the contents of the seven close-up windows.

Each clip says as text what it is and what it waits for, every item shows its number and every
clue carries its answer as text, so the level can be played from the screen alone.
"""
from conditions import closeup, done, seen, solved, spot, tapped, used
from level_art import (Kit, WindowLabels, build_level, clue_spot, exit_door, pickup_spot, room_drop,
                       zoom_spot)

ITEMS = 41

# The items whose role a player reads on their face: the ones that open a close-up window (a
# box to open, or a note with a clue) and the tool used at two places.
ROLES = {5: "open", 6: "open", 11: "open", 15: "open", 14: "clue", 36: "clue", 40: "clue", 13: "tool"}


# The clues, each with its answer as text.
CLUE_R1_LOCK = ("Room1Lock", ["For the lock in room 1 (2 wheels):", "3 - 7"])
CLUE_R2_LOCK = ("Room2Lock", ["For the lock in room 2 (4 wheels):", "4 - 1 - 3 - 4"])
CLUE_R3_LOCK = ("Room3Lock", ["For the lock in room 3 (3 wheels):", "1 - 3 - 2"])
CLUE_R4_LOCK = ("Room4Lock", ["For the lock in room 4 (4 wheels):", "1 - 3 - 5 - 4"])
CLUE_R3_BOARD = ("Room3Board", ["The board in room 3 has three lines:", "1-4-5   2-7-3   6-7-8"])
CLUE_R4_TILES = ("Room4Tiles", ["The tiles in room 4, left to right:", "face 3, face 1, face 2"], 28, [[3, 1, 2]])
CLUE_R4_BUTTONS = ("Room4Buttons", ["The 2 buttons in room 4:", "press 2, 2, 1, 1"])
CLUE_R5_FOUR = ("Room5FourButtons", ["The 4 buttons in room 5:", "press 1, 3"])
CLUE_R5_NINE_START = ("Room5NineButtonsStart", ["The 9 buttons in room 5 begin with:", "2, 9 ..."])
CLUE_R5_NINE_END = ("Room5NineButtonsEnd", ["The 9 buttons in room 5 end with:", "... 4 (after 2, 9)"])
CLUE_R5_TWELVE = ("Room5TwelveButtons", ["The 12 buttons in room 5:", "press 1, 3, 6, 8, 9, 11"])

# The places of item 13, the tool used twice.
ITEM13 = [spot(1, 5), spot(2, 7)]


def rooms(kit):
    """The hotspots of each room, m1 first; in-room objects take their place in the list."""
    k = kit
    room1 = [
        zoom_spot("lock, 2 wheels", k.opener("look at the lock") + k.gated(k.wheels(2, 8), used(30, spot(5, 5))), [31]),
        pickup_spot("shelf", 11),
        zoom_spot("box", k.drop(26), [30]),
        zoom_spot("drawer", k.drop(1), [2]),
        zoom_spot("panel", k.tool_use(13, ITEM13, spot(1, 5)), [14]),
        zoom_spot("cupboard", k.drop(18), [19]),
        zoom_spot("chest", k.drop(20), [21]),
        zoom_spot("safe", k.drop(38), [39]),
    ]
    room2 = [
        zoom_spot("vase", k.drop(19), [20]),
        zoom_spot("cabinet", k.drop(27) + k.drop(28), [29]),
        zoom_spot("lock, 4 wheels", k.opener("look at the lock") + k.gated(k.wheels(4, 4), tapped(closeup(36))), [37]),
        zoom_spot("machine", k.drop(8) + k.drop(7) + k.drop(9), [10]),
        pickup_spot("table", 1),
        zoom_spot("basket", k.drop(23), [24]),
        zoom_spot("locked box", k.tool_use(13, ITEM13, spot(2, 7)), [26, 27], locked_until=done(spot(2, 9))),
        pickup_spot("floor", 9),
        room_drop(k, "hook", [25]),
    ]
    room3 = [
        clue_spot("picture", CLUE_R5_TWELVE, locked_until=done(spot(3, 10)), done_once=solved(spot(5, 6))),
        zoom_spot("frame", k.drop(12), clue=CLUE_R4_LOCK, done_once=solved(spot(4, 4))),
        zoom_spot("crate", k.drop(33), [34]),
        zoom_spot("screen", k.drop(24) + k.replay(CLUE_R4_TILES), clue=CLUE_R4_TILES, done_once=solved(spot(4, 7))),
        zoom_spot("board", k.opener("look at the board") + k.gated(k.line_trace(), used(2, spot(5, 9))), [3]),
        pickup_spot("stool", 35),
        zoom_spot("bag", k.drop(22), [23]),
        pickup_spot("rug", 16),
        zoom_spot("lock, 3 wheels", k.opener("look at the lock") + k.gated(k.wheels(3, 3), used(35, spot(5, 1))), [36]),
        zoom_spot("hatch", k.drop(31)),
    ]
    room4 = [
        zoom_spot("jar", k.drop(3), [4]),
        zoom_spot("slot", k.drop(37), clue=CLUE_R5_FOUR, done_once=solved(spot(5, 2))),
        zoom_spot("switch", k.drop(41)),
        zoom_spot("lock, 4 wheels", k.opener("look at the lock") + k.gated(k.wheels(4, 5), used(12, spot(3, 2))), [13]),
        zoom_spot("2 buttons", k.gated(k.buttons(2), tapped(closeup(40))), [41]),
        zoom_spot("pot", k.drop(21), [22]),
        zoom_spot("tiles", k.opener("look at the tiles") + k.gated(k.tiles(), used(24, spot(3, 4))), [25]),
        zoom_spot("lamp", k.drop(32), [33]),
        exit_door(opens_once=done(spot(4, 3))),
    ]
    room5 = [
        zoom_spot("statue", k.drop(34) + k.drop(35), clue=CLUE_R3_LOCK, done_once=solved(spot(3, 9))),
        zoom_spot("4 buttons", k.opener("look at the buttons") + k.gated(k.buttons(4), used(37, spot(4, 2))), [38]),
        zoom_spot("chest", k.drop(4), [5, 6]),
        zoom_spot("9 buttons", k.opener("look at the buttons")
                  + k.gated(k.buttons(9), seen(closeup(14)), seen(spot(5, 7))), [15]),
        zoom_spot("clock", k.tap("open the clock", state="closed") + k.drop(29) + k.drop(30), clue=CLUE_R1_LOCK,
                  done_once=solved(spot(1, 1))),
        zoom_spot("12 buttons", k.opener("look at the buttons") + k.gated(k.buttons(12), seen(spot(3, 1))), [32]),
        clue_spot("note", CLUE_R5_NINE_END, done_once=solved(spot(5, 4))),
        zoom_spot("desk", k.drop(39), [40]),
        zoom_spot("socket", k.drop(2), clue=CLUE_R3_BOARD, done_once=solved(spot(3, 5))),
    ]
    return [room1, room2, room3, room4, room5]


def windows(kit):
    """The close-up windows' contents, window 1 first, with the item that opens each."""
    w = WindowLabels(kit)
    return [
        (5, w.tap("open it") + [w.rest([7])]),
        (6, w.tap("open it") + [w.rest([8])]),
        (11, w.tap("open it") + w.drop(10) + [w.rest([12, 17])]),
        (14, w.clue_view(CLUE_R5_NINE_START)),
        (15, w.drop(16) + w.drop(17) + [w.rest([18])]),
        (36, w.tap("read it") + [w.rest(clue=CLUE_R2_LOCK)]),
        (40, w.tap("read it") + w.replay(CLUE_R4_BUTTONS) + [w.rest(clue=CLUE_R4_BUTTONS)]),
    ]


def build(art):
    """Writes level 1's symbols and its level clip; returns the level clip's symbol name."""
    kit = Kit(art, 1, ROLES)
    loose = {1: [28]}
    spots = [(room, loose.get(j, [])) for j, room in enumerate(rooms(kit), 1)]
    return build_level(art, kit, spots, windows(kit), ITEMS)
