"""Level 1's greybox art: five rooms of hotspots with their room-state clips, step clips, puzzle
controls and rewards, the two in-room objects (room 2's hook and room 4's exit door), the loose
item of room 1, and the contents of the seven close-up windows.

Each clip says as text what it is and what it waits for, every item shows its number and every
clue carries its answer as text, so the level can be played from the screen alone.
"""
from artlib import place, text, all_frames
from common import ROOM_W, ROOM_H, level_clip

ANIMATION_FRAMES = 6    # a step's animation: a fifth of a second at 30 frames a second
DOOR_FRAMES = 12        # the exit door's opening
ITEMS = 41

# Hotspots stand in the room picture in two rows of five.
SPOT_W, SPOT_H = 108, 150
ITEM_W, ITEM_H = 48, 40


def spot_position(i):
    col, row = (i - 1) % 5, (i - 1) // 5
    return 8 + col * 118, 10 + row * 160


class Layout:
    """Where a timeline puts its title, the note of each label (with the size of its texts),
    the control of a wait label, the rewards of its rest state and a clue card."""

    def __init__(self, title, note, text_size, control, rewards_y, clue):
        self.title, self.note, self.text_size = title, note, text_size
        self.control, self.rewards_y, self.clue = control, rewards_y, clue

    def reward(self, k):
        return 20 + k * 80, self.rewards_y


ZOOM = Layout((12, 16, 18), (12, 44), 14, (190, 80, 220, 130), 250, (110, 90, 380, 100))
WINDOW = Layout((12, 16, 18), (12, 44), 14, (140, 80, 220, 120), 240, (60, 90, 380, 100))
IN_ROOM = Layout((4, 14, 11), (4, 134), 11, (4, 34, 100, 96), 0, None)


class Label:
    """One label of a timeline: its length, whether the clip rests on it (code stops it there;
    animation frames must not stop, code plays them through), its note, the placements that
    stand on its frames only, and the room-state text of the step that it waits for."""

    def __init__(self, frames=1, rests=True, note="", controls=(), state=None):
        self.frames, self.rests, self.note = frames, rests, note
        self.controls, self.state = list(controls), state


def span(first, last):
    return first if first == last else [first, last]


def timeline(art, name, kind, labels, layout, title):
    """A symbol with the labels a1, a2, ... in order, each control placed on its label's frames
    only, so that it is made afresh whenever the label is entered."""
    tx, ty, size = layout.title
    children = [text("title", title, tx, ty, 0, 0, size=size)]
    marks, stops, frame = {}, [], 1
    for k, label in enumerate(labels, 1):
        first, last = frame, frame + label.frames - 1
        marks["a%d" % k] = first
        if label.rests:
            stops += range(first, last + 1)
        frames = span(first, last)
        children += [dict(p, frames=frames) for p in label.controls]
        if label.note:
            children.append(text("note", label.note, *layout.note, 0, 0, frames=frames, size=layout.text_size))
        frame = last + 1
    return art.symbol(name, frames=frame - 1, kind=kind, labels=marks, stops=stops, children=children)


class Kit:
    """Makes the labels of step clips and the symbols that they place, each symbol once."""

    def __init__(self, art):
        self.art = art

    def once(self, name, **kwargs):
        if name not in self.art.symbols:
            self.art.symbol(name, **kwargs)
        return name

    # Symbols.

    def item(self, n):
        return self.once("L1Item%d" % n, kind="item", stops=[1],
                         children=[text("label", "item %d" % n, 3, 16, 0, 0, size=12)])

    def loose(self, n, x, y):
        return place("obj%d_0" % n, self.item(n), x, y, ITEM_W, ITEM_H)

    def number_button(self, n):
        return self.once("L1Button%d" % n, kind="button", stops=[1],
                         children=[text("number", str(n), 22, 14, 0, 0, size=24)])

    def faces(self, name, kind, texts, x, y, size):
        """A control whose frame is its face: one text a frame, every frame a stop."""
        return self.once(name, frames=len(texts), kind=kind, stops=all_frames(len(texts)),
                         children=[text("face", t, x, y, 0, 0, frames=f, size=size) for f, t in enumerate(texts, 1)])

    def wheel(self, faces):
        # The frame after the last face is only passed on the way back to face 1.
        return self.faces("L1Wheel%d" % faces, "button", [str(f) for f in range(1, faces + 1)] + ["1"],
                          24, 30, 32)

    def clue(self, key, lines, layout):
        x, y, w, h = layout.clue
        card = self.once("L1Clue%s" % key, kind="panel", stops=[1],
                         children=[text("line%d" % k, line, 10, 16 + k * 30, 0, 0, size=28 if k else 16)
                                   for k, line in enumerate(lines)])
        return place("clue", card, x, y, w, h)

    def control(self, name, symbol, caption, layout):
        x, y, w, h = layout.control
        hint = text("hint", caption, x + 6, y + h // 2 - 8, 0, 0, size=layout.text_size)
        return [place(name, symbol, x, y, w, h), hint]

    # Labels.

    def drop(self, item, layout=ZOOM, reusable=False, note=None):
        """An item drop (or reusable use): the one-frame wait label with the hit zone, and the
        animation label on the very next frame."""
        zone = self.once("L1HitZone", kind="hotspot", stops=[1])
        if note is None:
            note = "Select item %d in the panel, then tap the zone" % item
            if reusable:
                note += " (the item is kept for one more use)"
        return [Label(note=note, controls=self.control("hitMc", zone, "use item %d here" % item, layout),
                      state="needs item %d" % item),
                animation("item %d goes in ..." % item)]

    def tap(self, caption, layout=ZOOM, state=None, after="opening ..."):
        """A tap label with the tap target; a tap step also has its animation label."""
        target = self.once("L1TapTarget", kind="button", stops=[1])
        label = Label(note="Tap the button", controls=self.control("clickmc", target, caption, layout), state=state)
        return [label] if after is None else [label, animation(after)]

    def opener(self, caption):
        """The opener of an inner zoom or a plain opener: its tap stops the clip on the puzzle."""
        return self.tap(caption, after=None)

    def wheels(self, count, faces):
        controls = [place("c%d" % k, self.wheel(faces), 310 - count * 45 + (k - 1) * 90, 100, 70, 90)
                    for k in range(1, count + 1)]
        return [Label(note="Tap a wheel to turn it (faces 1 to %d)" % faces, controls=controls, state="locked"),
                animation("the lock opens ...")]

    def buttons(self, count):
        per_row = min(count, 6)
        controls = [place("c%d" % k, self.number_button(k), 300 - per_row * 37 + ((k - 1) % 6) * 75,
                          90 + ((k - 1) // 6) * 65, 60, 50) for k in range(1, count + 1)]
        return [Label(note="Press the buttons in the right order", controls=controls, state="unsolved"),
                animation("solved ...")]

    def line_trace(self):
        marker = self.faces("L1Marker", "panel", ["empty", "ok", "failed"], 8, 14, 14)
        controls = [place("c%d" % k, self.number_button(k), 80 + ((k - 1) % 4) * 80, 90 + ((k - 1) // 4) * 70, 60, 50)
                    for k in range(1, 9)]
        controls += [place("m%d" % k, marker, 450, 80 + (k - 1) * 45, 100, 38) for k in range(1, 4)]
        return [Label(note="Trace a line: tap three buttons in a row; three lines solve it", controls=controls,
                      state="unsolved"),
                animation("the board opens ...")]

    def tiles(self):
        tile = self.faces("L1Tile", "button", ["face %d" % f for f in range(1, 4)], 14, 34, 20)
        controls = [place("m%d" % k, tile, 145 + (k - 1) * 110, 100, 90, 90) for k in range(1, 4)]
        return [Label(note="Tap two tiles to swap their faces", controls=controls, state="unsolved"),
                animation("the tiles click ...")]

    def rest(self, rewards=(), clue=None, layout=ZOOM):
        controls = [self.loose(n, *layout.reward(k)) for k, n in enumerate(rewards)]
        if clue:
            controls.append(self.clue(*clue, layout))
        note = "Tap an item to take it" if rewards else ""
        state = "open" if rewards else "clue inside" if clue else "done"
        return Label(note=note, controls=controls, state=state)

    def replay(self, clue, layout=ZOOM):
        """A replay label and the animation label after it, both showing the clue that they play."""
        card = self.clue(*clue, layout)
        return [Label(ANIMATION_FRAMES, rests=False, controls=[card]),
                Label(ANIMATION_FRAMES, rests=False, controls=[card])]


def animation(note):
    return Label(ANIMATION_FRAMES, rests=False, note=note)


# The clues, each with its answer as text.
CLUE_R1_LOCK = ("Room1Lock", ["For the lock in room 1 (2 wheels):", "3 - 7"])
CLUE_R2_LOCK = ("Room2Lock", ["For the lock in room 2 (4 wheels):", "4 - 1 - 3 - 4"])
CLUE_R3_LOCK = ("Room3Lock", ["For the lock in room 3 (3 wheels):", "1 - 3 - 2"])
CLUE_R4_LOCK = ("Room4Lock", ["For the lock in room 4 (4 wheels):", "1 - 3 - 5 - 4"])
CLUE_R3_BOARD = ("Room3Board", ["The board in room 3 has three lines:", "1-4-5   2-7-3   6-7-8"])
CLUE_R4_TILES = ("Room4Tiles", ["The tiles in room 4, left to right:", "face 3, face 1, face 2"])
CLUE_R4_BUTTONS = ("Room4Buttons", ["The 2 buttons in room 4:", "press 2, 2, 1, 1"])
CLUE_R5_FOUR = ("Room5FourButtons", ["The 4 buttons in room 5:", "press 1, 3"])
CLUE_R5_NINE_START = ("Room5NineButtonsStart", ["The 9 buttons in room 5 begin with:", "2, 9 ..."])
CLUE_R5_NINE_END = ("Room5NineButtonsEnd", ["The 9 buttons in room 5 end with:", "... 4 (after 2, 9)"])
CLUE_R5_TWELVE = ("Room5TwelveButtons", ["The 12 buttons in room 5:", "press 1, 3, 6, 8, 9, 11"])


def zoom_spot(title, steps, rewards=(), clue=None):
    return ("zoom", title, steps, rewards, clue)


def pickup_spot(title, item):
    return ("pickup", title, item)


def clue_spot(title, clue):
    return ("clue", title, clue)


def room_drop(title, item):
    return ("room drop", title, item)


def exit_door():
    return ("door", "EXIT DOOR")


def rooms(kit):
    """The hotspots of each room, m1 first; in-room objects take their place in the list."""
    k = kit
    room1 = [
        zoom_spot("lock, 2 wheels", k.opener("look at the lock") + k.wheels(2, 8), [31]),
        pickup_spot("shelf", 11),
        zoom_spot("box", k.drop(26), [30]),
        zoom_spot("drawer", k.drop(1), [2]),
        zoom_spot("panel", k.drop(13, reusable=True), [14]),
        zoom_spot("cupboard", k.drop(18), [19]),
        zoom_spot("chest", k.drop(20), [21]),
        zoom_spot("safe", k.drop(38), [39]),
    ]
    room2 = [
        zoom_spot("vase", k.drop(19), [20]),
        zoom_spot("cabinet", k.drop(27) + k.drop(28), [29]),
        zoom_spot("lock, 4 wheels", k.opener("look at the lock") + k.wheels(4, 4), [37]),
        zoom_spot("machine", k.drop(8) + k.drop(7) + k.drop(9), [10]),
        pickup_spot("table", 1),
        zoom_spot("basket", k.drop(23), [24]),
        zoom_spot("locked box", k.drop(13, reusable=True), [26, 27]),
        pickup_spot("floor", 9),
        room_drop("hook", 25),
    ]
    room3 = [
        clue_spot("picture", CLUE_R5_TWELVE),
        zoom_spot("frame", k.drop(12), clue=CLUE_R4_LOCK),
        zoom_spot("crate", k.drop(33), [34]),
        zoom_spot("screen", k.drop(24) + k.replay(CLUE_R4_TILES), clue=CLUE_R4_TILES),
        zoom_spot("board", k.opener("look at the board") + k.line_trace(), [3]),
        pickup_spot("stool", 35),
        zoom_spot("bag", k.drop(22), [23]),
        pickup_spot("rug", 16),
        zoom_spot("lock, 3 wheels", k.opener("look at the lock") + k.wheels(3, 3), [36]),
        zoom_spot("hatch", k.drop(31)),
    ]
    room4 = [
        zoom_spot("jar", k.drop(3), [4]),
        zoom_spot("slot", k.drop(37), clue=CLUE_R5_FOUR),
        zoom_spot("switch", k.drop(41)),
        zoom_spot("lock, 4 wheels", k.opener("look at the lock") + k.wheels(4, 5), [13]),
        zoom_spot("2 buttons", k.buttons(2), [41]),
        zoom_spot("pot", k.drop(21), [22]),
        zoom_spot("tiles", k.opener("look at the tiles") + k.tiles(), [25]),
        zoom_spot("lamp", k.drop(32), [33]),
        exit_door(),
    ]
    room5 = [
        zoom_spot("statue", k.drop(34) + k.drop(35), clue=CLUE_R3_LOCK),
        zoom_spot("4 buttons", k.opener("look at the buttons") + k.buttons(4), [38]),
        zoom_spot("chest", k.drop(4), [5, 6]),
        zoom_spot("9 buttons", k.opener("look at the buttons") + k.buttons(9), [15]),
        zoom_spot("clock", k.tap("open the clock", state="closed") + k.drop(29) + k.drop(30), clue=CLUE_R1_LOCK),
        zoom_spot("12 buttons", k.opener("look at the buttons") + k.buttons(12), [32]),
        clue_spot("note", CLUE_R5_NINE_END),
        zoom_spot("desk", k.drop(39), [40]),
        zoom_spot("socket", k.drop(2), clue=CLUE_R3_BOARD),
    ]
    return [room1, room2, room3, room4, room5]


def windows(kit):
    """The close-up windows' contents, window 1 first, with the item that opens each."""
    k = kit

    def drop(item):
        return k.drop(item, layout=WINDOW)

    def tap(caption):
        return k.tap(caption, layout=WINDOW)

    def rest(rewards=(), clue=None):
        return k.rest(rewards, clue, layout=WINDOW)

    return [
        (5, tap("open it") + [rest([7])]),
        (6, tap("open it") + [rest([8])]),
        (11, tap("open it") + drop(10) + [rest([12, 17])]),
        (14, [Label(controls=[k.clue(*CLUE_R5_NINE_START, WINDOW)])]),
        (15, drop(16) + drop(17) + [rest([18])]),
        (36, tap("read it") + [rest(clue=CLUE_R2_LOCK)]),
        (40, tap("read it") + k.replay(CLUE_R4_BUTTONS, WINDOW) + [rest(clue=CLUE_R4_BUTTONS)]),
    ]


def room_state(art, kit, name, labels, rewards):
    """The room-state clip: one label a step, the reward pictures on the last."""
    states = [label.state for label in labels if label.state]
    last = len(states)
    children = [text("state", s, 4, 14, 0, 0, frames=f, size=12) for f, s in enumerate(states, 1)]
    children += [dict(kit.loose(n, 2 + k * 50, 36), frames=last) for k, n in enumerate(rewards)]
    return art.symbol(name, frames=last, kind="panel", labels={"a%d" % f: f for f in range(1, last + 1)},
                      stops=all_frames(last), children=children)


def zoom_hotspot(art, kit, name, where, spot, x, y, i):
    """A hotspot of the zoomable range: its room view on frame 1, its zoom view on frame 2 with
    the step clip over the whole room picture."""
    kind, title = spot[0], spot[1]
    room_view = [text("title", title, 4, 14, 0, 0, frames=1, size=11)]
    if kind == "zoom":
        _, _, steps, rewards, clue = spot
        labels = steps + [kit.rest(rewards, clue)]
        state = room_state(art, kit, name + "State", labels, rewards)
        room_view.append(place("m%d_2" % i, state, 4, 34, 100, 112, frames=1))
    elif kind == "pickup":
        rewards = [spot[2]]
        labels = [kit.rest(rewards)]
        room_view.append(dict(kit.loose(spot[2], 30, 60), frames=1))
    else:
        labels = [Label(note="Look closely", controls=[kit.clue(*spot[2], ZOOM)])]
        room_view.append(text("hint", "(a clue)", 4, 34, 0, 0, frames=1, size=11))
    steps = timeline(art, name + "Steps", "zoom", labels, ZOOM, "%s, spot %d: %s" % (where, i, title))
    children = room_view + [place("m%d_1" % i, steps, -x, -y, ROOM_W, ROOM_H, frames=2)]
    return art.symbol(name, frames=2, kind="hotspot", labels={"a1": 1, "a2": 2}, stops=[1, 2], children=children)


def in_room_object(art, kit, name, spot):
    """Room 2's hook (the room drop) or room 4's exit door: labels on their own timeline."""
    if spot[0] == "room drop":
        labels = kit.drop(spot[2], layout=IN_ROOM, note="select item %d" % spot[2]) + [Label(note="done")]
        return timeline(art, name, "hotspot", labels, IN_ROOM, "%s: use item %d" % (spot[1], spot[2]))
    labels = [Label(note="closed"), Label(DOOR_FRAMES, rests=False, note="opening ..."),
              Label(note="open"), Label(note="open")]
    return timeline(art, name, "dialog", labels, IN_ROOM, spot[1])


def build(art):
    """Writes level 1's symbols and its level clip; returns the level clip's symbol name."""
    kit = Kit(art)
    room_symbols = []
    for j, spots in enumerate(rooms(kit), 1):
        children = []
        for i, spot in enumerate(spots, 1):
            x, y = spot_position(i)
            name = "L1R%dM%d" % (j, i)
            if spot[0] in ("room drop", "door"):
                symbol = in_room_object(art, kit, name, spot)
            else:
                symbol = zoom_hotspot(art, kit, name, "Room %d" % j, spot, x, y, i)
            children.append(place("m%d" % i, symbol, x, y, SPOT_W, SPOT_H))
        if j == 1:
            children.append(place("obj28_0", kit.item(28), *spot_position(9), 70, 60))
        room_symbols.append(art.symbol("L1Room%d" % j, kind="room", children=children))
    window_symbols = [timeline(art, "L1Window%d" % w, "dialog", labels, WINDOW, "Close-up of item %d" % item)
                      for w, (item, labels) in enumerate(windows(kit), 1)]
    return level_clip(art, 1, room_symbols, ITEMS, window_symbols)
