"""Level 3's greybox art: four rooms of hotspots with their room-state clips, step clips, puzzle
controls and rewards (two tile swaps, four digit-wheel locks, the five-key click order and the
sequence panel with its progress lamps, the double use of the two-piece item 16 with its drop
marks), the exit door inside the room-state clip of room 2 m1, the loose item of room 2, and the
contents of the eight close-up windows, among them the chain window that gives the two pieces of
item 16.

Each clip says as text what it is and what it waits for, every item shows its number and every
clue carries its answer as text, so the level can be played from the screen alone.
"""
from conditions import closeup, done, solved, spot, tapped, used
from level_art import Kit, WindowLabels, build_level, exit_door_clip, pickup_spot, zoom_spot

ITEMS = 35

# The items whose role a player reads on their face: the ones that open a close-up window (a
# box to open, or a note with a clue), the tool used three times, the exit key, the tiles of
# the boards and the item of two pieces (the panel shows how many are held).
ROLES = {10: "open", 12: "open", 11: "open", 24: "open", 29: "open", 26: "open", 28: "open", 22: "clue",
         3: "tool", 35: "exit key", 21: "tile", 19: "tile", 16: "pieces"}

# The clues, each with its answer as text.
CLUE_R1_LOCK5 = ("Room1Lock5", ["For the lock in room 1, spot 5 (4 wheels):", "9 - 4 - 7 - 10"])
CLUE_R3_LOCK3 = ("Room3Lock3", ["For the lock in room 3, spot 3 (4 wheels):", "3 - 1 - 2 - 3"])
CLUE_R4_LOCK10 = ("Room4Lock10", ["For the lock in room 4, spot 10 (3 wheels):", "4 - 5 - 1"])
CLUE_R2_KEYS = ("Room2Keys", ["The 5 keys in room 2, spot 5:", "press 1, 3, 5"])
CLUE_R4_SEQUENCE = ("Room4Sequence", ["The 9 keys in room 4, spot 6 (28 presses):",
                                      "1, 4, 7, 5, 3, 6, 9   (First)", "2, 5, 8   (Second)",
                                      "1, 5, 9, 3, 5, 7   (Third)", "1, 2, 3, 5, 8   (Fourth)",
                                      "1, 2, 3, 5, 7, 8, 9   (Fifth)"], 18)

# The tile swaps have no clue elsewhere: each shows its goal beside its tiles, as a card
# (key, lines, x, y, w, h, size of the lines after the first, the goal's rows of faces).
GOAL_R1_TILES = ("Room1TileGoal", ["Goal, left to right:", "face 2, face 4, face 5, face 3, face 1",
                                   "tiles 1, 2, 3 swap among themselves; so do tiles 3, 4, 5"],
                 35, 196, 530, 60, 16, [[2, 4, 5, 3, 1]])
GOAL_R4_TILES = ("Room4TileGoal", ["Goal:", "face 2   face 4", "face 5   face 6", "face 3   face 1",
                                   "swap neighbours only"], 412, 64, 180, 100, 16, [[2, 4], [5, 6], [3, 1]])

# The sequence panel's lamps, each with the presses of its stretch.
LAMPS = [("First", "presses 1-7"), ("Second", "presses 8-10"), ("Third", "presses 11-16"),
         ("Fourth", "presses 17-21"), ("Fifth", "presses 22-28")]

AUTO_EXIT = "The zoom view closes by itself"

# The places of item 3, the tool used three times.
ITEM3 = [spot(4, 4), closeup(12), closeup(11)]


def lock(kit, wheels, faces, *gate):
    """A lock of digit wheels behind its opener, whose answer counts only once its gate holds."""
    return kit.opener("look at the lock") + kit.gated(kit.wheels(wheels, faces), *gate)


def rooms(kit):
    """The hotspots of each room, m1 first, and the loose items of the room picture."""
    k = kit
    room1 = [
        zoom_spot("chest", k.drop(7), [8, 9]),
        zoom_spot("key box", k.drop(34), [35], note="Tap an item to take it: item 35 is the exit key"),
        zoom_spot("tile board", k.opener("look at the board") + k.drop(21) + k.tiles(5, 5, 5, GOAL_R1_TILES), [22]),
        pickup_spot("shelf", 24),
        zoom_spot("lock, 4 wheels", lock(k, 4, 10, tapped(spot(4, 5))), [10, 11]),
        pickup_spot("stool", 1),
    ]
    # The exit door stands on the last label of m1's room-state clip, below its state text.
    door = exit_door_clip(k, "R2M1Door", 0, 30, 100, 80)
    room2 = [
        zoom_spot("exit lock", k.drop(35), states=["needs item 35", "key used"], extras=[door], note=AUTO_EXIT),
        zoom_spot("drawer", k.tap("open the drawer"), [27]),
        pickup_spot("table", 12),
        zoom_spot("cabinet", k.drop(20), [21]),
        zoom_spot("5 keys", k.opener("look at the keys") + k.gated(k.buttons(5), used(31, closeup(28))), [32]),
        zoom_spot("socket", k.drop(1), clue=CLUE_R3_LOCK3, done_once=solved(spot(3, 3))),
    ]
    room3 = [
        zoom_spot("pedestal", k.double_use(16), [19]),
        zoom_spot("frame", k.drop(25), clue=CLUE_R4_LOCK10, done_once=solved(spot(4, 10))),
        zoom_spot("lock, 4 wheels", lock(k, 4, 3, used(1, spot(2, 6))), [2, 3]),
        zoom_spot("crate", k.drop(5), [6]),
        pickup_spot("shelf", 13),
        zoom_spot("basket", k.drop(32), [33]),
        zoom_spot("trunk", k.drop(27), [28]),
    ]
    room4 = [
        zoom_spot("jar", k.drop(4), [5]),
        zoom_spot("lever", k.tap("pull the lever"), note=AUTO_EXIT + "; spot 5 opens"),
        zoom_spot("pot", k.drop(6), [7]),
        zoom_spot("machine", k.drop(2) + k.tool_use(3, ITEM3, spot(4, 4)), [4]),
        # m5's room-state clip follows m2's step, which unlocks it.
        zoom_spot("panel", k.tap("open the panel"), clue=CLUE_R1_LOCK5, states=["closed", "open"],
                  locked_until=done(spot(4, 2)), done_once=solved(spot(1, 5))),
        zoom_spot("sequence panel", k.opener("look at the panel") + k.gated(k.keypad(LAMPS), tapped(closeup(22))), [25]),
        zoom_spot("tile board", k.opener("look at the board") + k.drop(19) + k.tiles(6, 6, 2, GOAL_R4_TILES), [20]),
        zoom_spot("safe", k.drop(14), [17]),
        zoom_spot("vase", k.drop(33), [34]),
        zoom_spot("lock, 3 wheels", lock(k, 3, 5, used(25, spot(3, 2))), [26]),
    ]
    return [(room1, []), (room2, [29]), (room3, []), (room4, [])]


def windows(kit):
    """The close-up windows' contents, window 1 first, with the item that opens each."""
    w = WindowLabels(kit)
    # Window 3 takes four items and item 3 in turn; it gives piece 1 of item 16 by the pick-up
    # step on a9 and piece 2 on its rest state a12.
    chain = (w.drop(15) + w.drop(13) + w.tool_use(3, ITEM3, closeup(11)) + w.drop(18)
             + [w.pickup_step(16, 1)] + w.drop(17) + [w.rest([(16, 2)])])
    return [
        (10, w.drop(8) + w.drop(9) + [w.rest([14])]),
        (12, w.tool_use(3, ITEM3, closeup(12)) + [w.rest([15])]),
        (11, chain),
        (22, w.tap("read it") + [w.rest(clue=CLUE_R4_SEQUENCE)]),
        (24, w.tap("open it") + [w.rest([18])]),
        (29, w.tap("open it") + [w.rest([30])]),
        (26, w.drop(30) + [w.rest([31])]),
        (28, w.drop(31) + [w.rest(clue=CLUE_R2_KEYS)]),
    ]


def build(art):
    """Writes level 3's symbols and its level clip; returns the level clip's symbol name."""
    kit = Kit(art, 3, ROLES)
    return build_level(art, kit, rooms(kit), windows(kit), ITEMS)
