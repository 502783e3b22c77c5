"""Level 2's greybox art: four rooms of hotspots with their room-state clips, step clips, puzzle
controls and rewards (the tile rotation, seven digit-wheel locks and two click orders, one with
lit buttons), the in-room objects of room 4 (a crate that gives two items and a pump that takes
two) and the exit door of room 2, the loose items of rooms 1 and 4, and the contents of the five
close-up windows.

Each clip says as text what it is and what it waits for, every item shows its number and every
clue carries its answer as text, so the level can be played from the screen alone.
"""
from conditions import closeup, done, seen, solved, spot, tapped, used
from level_art import (Kit, WindowLabels, build_level, clue_spot, exit_door, in_room, pickup_spot, room_drop,
                       zoom_spot)

ITEMS = 37

# The items whose role a player reads on their face: the ones that open a close-up window (a
# box to open, or a note with a clue), the tool used at two places and the tile of the board.
ROLES = {12: "open", 3: "open", 15: "open", 34: "open", 37: "clue", 26: "tool", 13: "tile"}

# The clues, each with its answer as text.
CLUE_R1_LOCK4 = ("Room1Lock4", ["For the lock in room 1, spot 4 (3 wheels):", "3 - 6 - 6"])
CLUE_R1_LOCK5 = ("Room1Lock5", ["For the lock in room 1, spot 5 (3 wheels):", "7 - 3 - 9"])
CLUE_R1_LOCK7 = ("Room1Lock7", ["For the lock in room 1, spot 7 (6 wheels):", "3 - 6 - 1 - 4 - 2 - 5"])
CLUE_R2_LOCK1 = ("Room2Lock1", ["For the lock in room 2, spot 1 (4 wheels):", "3 - 4 - 4 - 3"])
CLUE_R2_LOCK4 = ("Room2Lock4", ["For the lock in room 2, spot 4 (4 wheels):", "3 - 7 - 1 - 2"])
CLUE_R4_LOCK2 = ("Room4Lock2", ["For the lock in room 4, spot 2 (4 wheels):", "5 - 6 - 7 - 4"])
CLUE_R4_LOCK3 = ("Room4Lock3", ["For the lock in room 4, spot 3 (3 wheels):", "2 - 4 - 5"])
CLUE_R2_BUTTONS = ("Room2Buttons", ["The 12 buttons in room 2, spot 13:", "press 2, 3, 8, 11"])
CLUE_R4_BUTTONS = ("Room4Buttons", ["The 3 buttons in room 4, spot 1:",
                                    "1, 1, 1, 1, 1, 2, 2,", "3, 3, 3, 3, 3, 3"])

# The tile rotation of room 1 m2: the tiles that each turn button moves, and its goal.
ROTATION_CYCLES = [(1, 2, 3), (4, 5, 6), (7, 8, 9), (3, 4, 7)]
ROTATION_GOAL = ["Goal:", "row 1: face 2", "row 2: face 1", "row 3: face 3"]
ROTATION_SHAPE = [[2, 2, 2], [1, 1, 1], [3, 3, 3]]

AUTO_EXIT = "The zoom view closes by itself"

# The places of item 26, the tool used twice.
ITEM26 = [spot(1, 8), spot(2, 11)]


def lock(kit, wheels, faces, *gate):
    """A lock of digit wheels behind its opener, whose answer counts only once its gate holds."""
    return kit.opener("look at the lock") + kit.gated(kit.wheels(wheels, faces), *gate)


def rooms(kit):
    """The hotspots of each room, m1 first, and the loose items of the room picture; in-room
    objects take their place in the list."""
    k = kit
    room1 = [
        zoom_spot("basket", k.drop(29), [30]),
        zoom_spot("tile board", k.opener("look at the board") + k.drop(13) + k.rotation(ROTATION_CYCLES, ROTATION_GOAL, ROTATION_SHAPE),
                  [9]),
        zoom_spot("cabinet", k.tap("open the cabinet") + k.drop(32) + k.drop(14) + k.drop(33) + k.drop(31), [34]),
        zoom_spot("lock, 3 wheels", lock(k, 3, 10, used(7, spot(4, 7)), seen(spot(4, 5))), [8, 14]),
        zoom_spot("lock, 3 wheels", lock(k, 3, 10, used(26, spot(1, 8))), [27]),
        zoom_spot("vase", k.drop(24) + k.tap("lift the lid"), [25]),
        zoom_spot("lock, 6 wheels", lock(k, 6, 6, used(27, spot(2, 10))), [28]),
        zoom_spot("machine", k.drop(23) + k.drop(25) + k.tool_use(26, ITEM26, spot(1, 8)), clue=CLUE_R1_LOCK5,
                  done_once=solved(spot(1, 5))),
        zoom_spot("statue", k.drop(11) + k.drop(10) + k.drop(8), clue=CLUE_R2_LOCK1, done_once=solved(spot(2, 1))),
        pickup_spot("shelf", 12),
        zoom_spot("switch box", k.tap("press the switch"), clue=CLUE_R4_LOCK3, done_once=solved(spot(4, 3))),
        zoom_spot("slot", k.drop(21), note="Item 22 can now be taken in room 3, spot 1",
                  done_once=used(22, spot(3, 3))),
        zoom_spot("drawer", k.tap("open the drawer"), [11]),
        zoom_spot("chest", k.drop(19) + k.drop(18), [20]),
        zoom_spot("box", k.drop(9) + k.tap("open the box"), [10]),
    ]
    room2 = [
        zoom_spot("lock, 4 wheels", lock(k, 4, 4, used(8, spot(1, 9))), [15]),
        pickup_spot("bench", 24),
        zoom_spot("urn", k.drop(16), [17]),
        zoom_spot("lock, 4 wheels", lock(k, 4, 7, tapped(closeup(15))), [21]),
        zoom_spot("cupboard", k.tap("open the cupboard"), [7]),
        zoom_spot("case", k.tap("open the case"), [5]),
        # Item 6 is offered in the room view once the zoom view has closed.
        zoom_spot("engine", k.drop(4) + k.drop(2) + k.drop(5), pictures=[6], note=AUTO_EXIT + "; item 6 waits in the room"),
        zoom_spot("jar", k.drop(28), [29]),
        zoom_spot("gate", k.drop(30), note=AUTO_EXIT),
        zoom_spot("frame", k.drop(27), clue=CLUE_R1_LOCK7, done_once=solved(spot(1, 7))),
        zoom_spot("crank", k.tool_use(26, ITEM26, spot(2, 11)), locked_until=done(spot(2, 9))),
        zoom_spot("panel", k.tap("open the panel"), clue=CLUE_R4_BUTTONS, locked_until=done(spot(2, 11)),
                  done_once=solved(spot(4, 1))),
        zoom_spot("12 buttons", k.tap("open the cover") + k.drop(36) + k.gated(k.lit_buttons(12), tapped(closeup(37))),
                  note=AUTO_EXIT),
        exit_door(opens_once=done(spot(2, 13))),
    ]
    room3 = [
        pickup_spot("cupboard", 22, offered_once=used(21, spot(1, 12))),
        zoom_spot("trunk", k.tap("open the trunk"), [16]),
        zoom_spot("pot", k.drop(22), [23]),
        zoom_spot("bowl", k.drop(1), [2]),
    ]
    room4 = [
        zoom_spot("3 buttons", k.opener("look at the buttons") + k.gated(k.buttons(3), tapped(spot(2, 12))), [31, 32]),
        zoom_spot("lock, 4 wheels", lock(k, 4, 9, used(35, closeup(34))), [36, 37]),
        zoom_spot("lock, 3 wheels", lock(k, 3, 6, tapped(spot(1, 11))), [1]),
        zoom_spot("barrel", k.tap("open the barrel"), [26]),
        clue_spot("note", CLUE_R1_LOCK4, locked_until=done(spot(4, 7)), done_once=solved(spot(1, 4))),
        in_room("crate: tap it", lambda layout: k.tap("open it", layout=layout)
                + [k.rest([3, 4], layout=layout, note="take them")]),
        room_drop(k, "pump", [6, 7], done="spot 5 opens"),
    ]
    return [(room1, [33, 35]), (room2, []), (room3, []), (room4, [19])]


def windows(kit):
    """The close-up windows' contents, window 1 first, with the item that opens each."""
    w = WindowLabels(kit)
    return [
        (12, w.tap("open it") + [w.rest([13])]),
        (3, w.drop(17) + [w.rest([18])]),
        (15, w.tap("open it") + w.drop(20) + w.tap("turn the dial") + [w.rest(clue=CLUE_R2_LOCK4)]),
        (34, w.drop(35) + [w.rest(clue=CLUE_R4_LOCK2)]),
        (37, w.tap("read it") + [w.rest(clue=CLUE_R2_BUTTONS)]),
    ]


def build(art):
    """Writes level 2's symbols and its level clip; returns the level clip's symbol name."""
    kit = Kit(art, 2, ROLES)
    return build_level(art, kit, rooms(kit), windows(kit), ITEMS)
