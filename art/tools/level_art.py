"""Greybox art of a level's rooms, the same for every level: the timelines of step clips,
room-state clips, in-room objects and close-up contents, the controls that they place, the
hotspots of a room picture and the level clip around them.

Each clip says as text what it is and what it waits for, every item shows its number and every
clue carries its answer as text, so a level can be played from the screen alone: a puzzle says
which step elsewhere its answer waits for, a locked spot what opens it, a clue spot until when it
stays open, a tool how many uses it has and where (in the words of conditions.py). A finished spot
is greyed with a done mark; a spot not open yet has a dashed frame. A level's own description
(level<N>_art.py) only lists its rooms, spots, clues, close-up windows and those conditions.
"""
import textwrap

from artlib import CLEAR, caption, look, place, text, all_frames
from common import ON, ROOM_W, ROOM_H, SELECTED, item_face, level_clip
from conditions import counts_once, done_once, locked_until, opens_once, tool_uses

ANIMATION_FRAMES = 6    # a step's animation: a fifth of a second at 30 frames a second
DOOR_FRAMES = 12        # the exit door's opening
ITEM_W, ITEM_H = 48, 40
ROOM_ITEM_W, ROOM_ITEM_H = 70, 60   # a loose item of the room picture itself

# The faces of tiles, each in a colour of its own, so that a face is told at a glance.
FACE_FILLS = ["#E05A4F", "#4F8FE0", "#E8C547", "#5DBB63", "#A267D6", "#F08A3C"]
LIT = "#FFE14D"
FAILED = "#D9463B"
# A finished spot is greyed with a "done" mark; a spot not open yet has a dashed frame.
DONE_FILL, DONE_OUTLINE = "#6F6F6F", "#3C3C3C"
DASH = "#262626"


def wrapped(words, chars):
    """Texts are drawn as written: each paragraph broken into lines of at most `chars` characters."""
    return "\n".join(textwrap.fill(p, chars) for p in words.split("\n"))


class Layout:
    """Where a timeline puts its title, the note of each label (with the size of its texts and
    the characters a line of them holds), the control of a wait label, the rewards of its rest
    state and a clue card."""

    def __init__(self, title, note, text_size, control, rewards_y, clue, chars, reward_x=20, reward_pitch=80):
        self.title, self.note, self.text_size, self.chars = title, note, text_size, chars
        self.control, self.rewards_y, self.clue = control, rewards_y, clue
        self.reward_x, self.reward_pitch = reward_x, reward_pitch

    def reward(self, k):
        return self.reward_x + k * self.reward_pitch, self.rewards_y


ZOOM = Layout((12, 16, 18), (12, 44), 14, (190, 80, 220, 130), 250, (110, 90, 380, 100), chars=80)
WINDOW = Layout((12, 16, 18), (12, 44), 14, (140, 80, 220, 120), 240, (60, 90, 380, 100), chars=66)
# An in-room object draws its labels inside its own spot of the room picture.
IN_ROOM = Layout((4, 14, 11), (4, 134), 11, (4, 34, 100, 96), 50, None, reward_x=4, reward_pitch=52, chars=15)
COMPACT_IN_ROOM = Layout((3, 13, 11), (3, 86), 11, (3, 30, 88, 54), 34, None, reward_x=2, reward_pitch=44,
                         chars=13)
# The exit door drawn inside a room-state clip.
DOOR_INSIDE = Layout((4, 14, 11), (4, 40), 11, None, 0, None, chars=15)


class Grid:
    """Where the hotspots stand in a room picture and how a hotspot draws its room view: its
    title, its room-state clip (with the state text, the characters a line of it holds, and the
    reward pictures), the loose item of a pick-up spot, and the layout of an in-room object."""

    def __init__(self, columns, rows, origin, pitch, spot, title, state, state_text, state_rewards, pickup,
                 in_room):
        self.columns, self.rows, self.origin, self.pitch = columns, rows, origin, pitch
        self.spot, self.title, self.state, self.state_text = spot, title, state, state_text
        self.state_rewards, self.pickup, self.in_room = state_rewards, pickup, in_room

    @property
    def slots(self):
        return self.columns * self.rows

    def position(self, i):
        col, row = (i - 1) % self.columns, (i - 1) // self.columns
        return self.origin[0] + col * self.pitch[0], self.origin[1] + row * self.pitch[1]

    def state_reward(self, k):
        x, y, pitch, _ = self.state_rewards
        return x + k * pitch, y

    @property
    def reward_size(self):
        return self.state_rewards[3]


# Two rows of five for rooms of up to ten spots; three rows of six for the crowded rooms.
WIDE = Grid(5, 2, (8, 10), (118, 160), (108, 150), (4, 14, 11), (4, 34, 100, 112), (4, 14, 12, 15),
            (2, 36, 50, (ITEM_W, ITEM_H)), (30, 60), IN_ROOM)
COMPACT = Grid(6, 3, (4, 4), (99, 109), (94, 104), (3, 13, 11), (3, 26, 88, 76), (3, 10, 10, 16),
               (0, 28, 44, (42, 36)), (22, 44), COMPACT_IN_ROOM)


def grid_for(slots):
    return WIDE if slots <= WIDE.slots else COMPACT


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
            children.append(text("note", wrapped(label.note, layout.chars), *layout.note, 0, 0, frames=frames,
                                 size=layout.text_size))
        frame = last + 1
    return art.symbol(name, frames=frame - 1, kind=kind, labels=marks, stops=stops, children=children)


def animation(note):
    return Label(ANIMATION_FRAMES, rests=False, note=note)


def door_labels(layout, opens=None):
    """The exit door: closed on a1 (with what opens it, where its layout has room for that),
    its opening from a2 into a3, open on a3 and a4."""
    words = []
    if opens and layout.control:
        x, y, _, _ = layout.control
        words = [text("opens", wrapped(opens_once(opens), layout.chars), x, y, 0, 0, size=layout.text_size)]
    return [Label(note="closed", controls=words), Label(DOOR_FRAMES, rests=False, note="opening ..."),
            Label(note="open"), Label(note="open")]


def done_mark(art, size):
    """A finished spot's mark: a grey plate that says so, drawn where its rewards stood."""
    w, h = size
    return art.shared("DoneMark%dx%d" % size, kind="panel", fill=DONE_FILL, outline=DONE_OUTLINE, stops=[1],
                      children=[caption("done", "\u2713 done", w, h, size=max(9, min(14, h // 3, (w - 4) // 4)),
                                        color="#F4F4F4")])


def locked_mark(art, size, dash=10, gap=6, width=3):
    """A spot not open yet: a dashed frame around it."""
    w, h = size
    bar = look(art, "Dash", DASH)
    dashes = []
    for x in range(0, w - dash + 1, dash + gap):
        dashes += [(x, 0, dash, width), (x, h - width, dash, width)]
    for y in range(0, h - dash + 1, dash + gap):
        dashes += [(0, y, width, dash), (w - width, y, width, dash)]
    return art.shared("LockedMark%dx%d" % size, fill=CLEAR, outline=CLEAR, stops=[1],
                      children=[place("dash%d" % k, bar, *d) for k, d in enumerate(dashes, 1)])


class Kit:
    """Makes the labels of step clips and the symbols that they place, each symbol once; the
    symbols of level n are named L<n>..."""

    def __init__(self, art, n, roles=None):
        """roles: the short word of each item that has a role a player reads (item id: word)."""
        self.art, self.n, self.roles = art, n, roles or {}

    def name(self, what):
        return "L%d%s" % (self.n, what)

    def once(self, name, **kwargs):
        if name not in self.art.symbols:
            self.art.symbol(name, **kwargs)
        return name

    # Symbols.

    def item(self, n, piece=0, size=(ITEM_W, ITEM_H)):
        """An item's picture: its face, the number large and the word of its role; a piece of a
        multi-piece item names its piece."""
        w, h = size
        role = "piece %d" % piece if piece else self.roles.get(n)
        name = "Item%d" % n + ("Piece%d" % piece if piece else "") + "_%dx%d" % size
        return self.once(self.name(name), kind="item", stops=[1], children=item_face(n, role, w, h))

    def loose(self, n, x, y, piece=0, size=(ITEM_W, ITEM_H)):
        """The loose item obj<n>_0, or obj<n>_<piece> of one piece of a multi-piece item."""
        return place("obj%d_%d" % (n, piece), self.item(n, piece, size), x, y, *size)

    def number_button(self, n, size=(60, 50)):
        return self.once(self.name("Button%d_%dx%d" % ((n,) + size)), kind="button", stops=[1],
                         children=[caption("number", str(n), *size, size=26)])

    def lit_button(self, n, size=(60, 50)):
        """A click-order button that shows frame 1 dark and frame 2 lit."""
        w, h = size
        return self.once(self.name("LitButton%d" % n), frames=2, kind="button", stops=[1, 2],
                         children=[place("light", look(self.art, "Lit", LIT, "#FFFFFF", 3), 0, 0, w, h, frames=2),
                                   caption("number", str(n), w, h, size=26)])

    def faces(self, name, kind, texts, size, fills=None, text_size=None):
        """A control whose frame is its face: one text a frame (in a fill of its own, if given),
        every frame a stop; size is the control's size, in which the face is centred."""
        w, h = size
        children = []
        for f, t in enumerate(texts, 1):
            if fills and fills[f - 1]:
                children.append(place("fill", look(self.art, "Face%s" % fills[f - 1][1:], fills[f - 1]), 0, 0, w, h,
                                      frames=f))
            children.append(caption("face", t, w, h, size=text_size or max(11, min(36, h // 2)), frames=f))
        return self.once(name, frames=len(texts), kind=kind, stops=all_frames(len(texts)), children=children)

    def wheel(self, faces, size=(70, 90)):
        # The frame after the last face is only passed on the way back to face 1.
        return self.faces(self.name("Wheel%d" % faces), "button", [str(f) for f in range(1, faces + 1)] + ["1"],
                          size, text_size=44)

    def tile(self, faces, size):
        """A tile whose frame f shows face f: the number large, in the face's own colour."""
        return self.faces(self.name("Tile%d_%dx%d" % ((faces,) + size)), "button",
                          [str(f) for f in range(1, faces + 1)], size, fills=FACE_FILLS[:faces], text_size=30)

    def face_cells(self, rows, x, y, cell=(36, 30), gap=6):
        """The goal's shape: small copies of the tile faces, row by row (0: no tile there)."""
        w, h = cell
        mini = [self.once(self.name("GoalFace%d" % f), fill=FACE_FILLS[f - 1], outline="#202020",
                          children=[caption("face", str(f), w, h, size=16)])
                for f in range(1, len(FACE_FILLS) + 1)]
        return [place("goalFace%d_%d" % (r, c), mini[f - 1], x + c * (w + gap), y + r * (h + gap), w, h)
                for r, row in enumerate(rows) for c, f in enumerate(row) if f]

    def card(self, key, lines, x, y, w, h, size=28, shape=None):
        """A card of text: a heading line, then lines in the given size (a clue's answer); shape:
        the rows of tile faces that the answer stands for, drawn under the lines."""
        ys = [16] + [46 + k * (size + 4) for k in range(len(lines) - 1)]
        children = [text("line%d" % k, line, 10, ys[k], 0, 0, size=size if k else 16) for k, line in enumerate(lines)]
        bottom = ys[-1] + size + 10
        if shape:
            children += self.face_cells(shape, 10, bottom)
            bottom += len(shape) * 36 + 4
        card = self.once(self.name("Clue%s" % key), kind="panel", fill="#F2EEE4F0", outline="#6A6450", stops=[1],
                         children=children)
        return place("clue", card, x, y, w, max(h, bottom))

    def clue(self, key, lines, size=28, shape=None, layout=ZOOM):
        """A clue card (a clue is (key, lines), (key, lines, size of its answer lines) or (key,
        lines, size, the rows of tile faces that it shows))."""
        return self.card(key, lines, *layout.clue, size=size, shape=shape)

    def control(self, name, symbol, caption, layout):
        x, y, w, h = layout.control
        hint = text("hint", caption, x + 6, y + h // 2 - 8, 0, 0, size=layout.text_size)
        return [place(name, symbol, x, y, w, h), hint]

    # Labels.

    def drop(self, item, layout=ZOOM, note=None):
        """An item drop: the one-frame wait label with the hit zone, and the animation label on the
        very next frame."""
        zone = self.once(self.name("HitZone"), kind="hotspot", stops=[1])
        if note is None:
            note = "Select item %d in the panel, then tap the zone" % item
        return [Label(note=note, controls=self.control("hitMc", zone, "use item %d here" % item, layout),
                      state="needs item %d" % item),
                animation("item %d goes in ..." % item)]

    def tool_use(self, item, places, here, layout=ZOOM):
        """A reusable item use at the place `here`, one of the tool's `places` (their words, in
        conditions' terms): its note counts the tool's uses and names the other places."""
        note = "Select item %d in the panel, then tap the zone\n%s" % (
            item, tool_uses(item, [p for p in places if p != here]))
        return self.drop(item, layout=layout, note=note)

    @staticmethod
    def gated(labels, *conditions):
        """A puzzle's labels whose answer counts only once every condition holds (its clue gate):
        its first label's note says so."""
        first = labels[0]
        first.note += "\n" + counts_once(conditions)
        return labels

    def double_use(self, item, layout=ZOOM):
        """A hit zone that takes a two-piece item twice, one piece a use; the drop marks s1 and s2
        show the uses made. The second use plays on into the animation label right after."""
        zone = self.once(self.name("HitZone"), kind="hotspot", stops=[1])
        marks = [place("s%d" % k, self.faces(self.name("DropMark%d" % k), "panel",
                                             ["use %d: not yet" % k, "use %d: made" % k], (140, 40), fills=[None, ON],
                                             text_size=13),
                       430, 90 + (k - 1) * 50, 140, 40) for k in (1, 2)]
        note = "Select item %d, then tap the zone; it takes one piece a tap, two in all" % item
        return [Label(note=note, controls=self.control("hitMc", zone, "use item %d here" % item, layout) + marks,
                      state="needs item %d twice" % item),
                animation("item %d goes in ..." % item)]

    def tap(self, caption, layout=ZOOM, state="closed", after="opening ..."):
        """A tap label with the tap target; a tap step also has its animation label."""
        target = self.once(self.name("TapTarget"), kind="button", stops=[1])
        label = Label(note="Tap the button", controls=self.control("clickmc", target, caption, layout), state=state)
        return [label] if after is None else [label, animation(after)]

    def opener(self, caption):
        """The opener of an inner zoom or a plain opener: its tap stops the clip on the puzzle."""
        return self.tap(caption, state=None, after=None)

    def wheels(self, count, faces):
        controls = [place("c%d" % k, self.wheel(faces), 310 - count * 45 + (k - 1) * 90, 100, 70, 90)
                    for k in range(1, count + 1)]
        return [Label(note="Tap a wheel to turn it (faces 1 to %d)" % faces, controls=controls, state="locked"),
                animation("the lock opens ...")]

    @staticmethod
    def button_position(count, k):
        per_row = min(count, 6)
        return 300 - per_row * 37 + ((k - 1) % 6) * 75, 90 + ((k - 1) // 6) * 65

    def buttons(self, count):
        controls = [place("c%d" % k, self.number_button(k), *self.button_position(count, k), 60, 50)
                    for k in range(1, count + 1)]
        return [Label(note="Press the buttons in the right order", controls=controls, state="unsolved"),
                animation("solved ...")]

    def lit_buttons(self, count):
        """The click order whose buttons light while the order is right; a wrong press darkens
        them all and the order starts over."""
        controls = [place("c%d" % k, self.lit_button(k), *self.button_position(count, k), 60, 50)
                    for k in range(1, count + 1)]
        return [Label(note="Press the buttons in the right order; a wrong press darkens them all",
                      controls=controls, state="unsolved"),
                animation("solved ...")]

    def keypad(self, lamps):
        """Nine keys in three rows (1 2 3 / 4 5 6 / 7 8 9) and a progress lamp for each stretch
        of the order; lamps: (instance name, the presses it stands for)."""
        controls = [place("c%d" % k, self.number_button(k, (64, 52)), 150 + ((k - 1) % 3) * 80,
                          80 + ((k - 1) // 3) * 62, 64, 52) for k in range(1, 10)]
        controls += [place(name, self.faces(self.name("Lamp%s" % name), "panel",
                                            ["%s (%s): off" % (name, presses), "%s (%s): LIT" % (name, presses)],
                                            (180, 30), fills=[None, LIT], text_size=12),
                           400, 76 + k * 34, 180, 30) for k, (name, presses) in enumerate(lamps)]
        return [Label(note="Press the keys in the right order; a wrong press starts it over", controls=controls,
                      state="unsolved"),
                animation("solved ...")]

    # The board of the line trace: where each button stands, and its three lines (their buttons
    # from one end to the other). 6-7-8 and 2-7-3 cross at 7; 1-4-5 stands apart, below, so that
    # no other three buttons stand in a line.
    TRACE_BUTTONS = {2: (150, 76), 6: (70, 142), 7: (150, 142), 8: (230, 142), 3: (150, 208),
                     1: (290, 262), 4: (370, 262), 5: (450, 262)}
    TRACE_LINES = [(1, 4, 5), (2, 7, 3), (6, 7, 8)]

    def line_trace(self):
        marker = self.faces(self.name("Marker"), "panel", ["not traced", "line traced", "wrong line"], (120, 38),
                            fills=[None, ON, FAILED], text_size=13)
        w, h = 60, 50
        stroke = look(self.art, "TraceLine", "#FFFFFF50", CLEAR)
        controls = []
        for a, _, b in self.TRACE_LINES:
            (ax, ay), (bx, by) = self.TRACE_BUTTONS[a], self.TRACE_BUTTONS[b]
            x0, y0 = min(ax, bx) + w // 2 - 4, min(ay, by) + h // 2 - 4
            controls.append(place("line%d%d" % (a, b), stroke, x0, y0, abs(bx - ax) + 8, abs(by - ay) + 8))
        controls += [place("c%d" % k, self.number_button(k), *self.TRACE_BUTTONS[k], w, h) for k in range(1, 9)]
        controls += [place("m%d" % k, marker, 450, 76 + (k - 1) * 45, 120, 38) for k in range(1, 4)]
        note = "Trace each drawn line: tap its three buttons from one end to the other"
        return [Label(note=note, controls=controls, state="unsolved"), animation("the board opens ...")]

    def tiles(self, count=3, faces=3, columns=3, goal=None):
        """A tile swap: tiles m1..m<count> in rows of `columns`; goal: a card (key, lines, x, y,
        w, h, size) with the goal faces, for a swap whose goal no clue elsewhere shows."""
        rows = -(-count // columns)
        x0 = 300 - (columns * 110 - 20) // 2
        y0, height = (100, 90) if rows == 1 else (64, 64)
        controls = [place("m%d" % k, self.tile(faces, (90, height)), x0 + ((k - 1) % columns) * 110,
                          y0 + ((k - 1) // columns) * 70, 90, height) for k in range(1, count + 1)]
        if goal:
            key, lines, x, y, w, h, size, shape = goal
            controls.append(dict(self.card(key, lines, x, y, w, h, size, shape=shape), name="goal"))
        return [Label(note="Tap two tiles to swap their faces", controls=controls, state="unsolved"),
                animation("the tiles click ...")]

    def rotation(self, cycles, goal, shape):
        """A tile rotation: the child puz with nine tiles m1..m9 in three rows and a rotate
        button r<k> for each cycle of three tiles; goal: the lines of the goal card, shape: its
        rows of faces."""
        tiles = []
        for k in range(1, 10):
            x, y = 150 + ((k - 1) % 3) * 104, 66 + ((k - 1) // 3) * 66
            tiles += [place("m%d" % k, self.tile(3, (84, 60)), x, y, 84, 60),
                      text("tile%d" % k, str(k), x - 14, y + 22, 0, 0, size=12)]
        buttons = []
        for k, cycle in enumerate(cycles, 1):
            words = "turn %s" % "-".join(str(t) for t in cycle)
            symbol = self.once(self.name("RotateButton%d" % k), kind="button", stops=[1],
                               children=[caption("caption", words, 130, 44, size=14)])
            x, y = (460, 66 + (k - 1) * 66) if k < 4 else (150, 268)
            buttons.append(place("r%d" % k, symbol, x, y, 130, 44))
        board = self.once(self.name("RotationBoard"), stops=[1], children=tiles + buttons + [
            text("goal%d" % k, line, 12, 70 + k * 20, 0, 0, size=12 if k else 14) for k, line in enumerate(goal)]
            + self.face_cells(shape, 12, 160, cell=(30, 26), gap=4))
        return [Label(note="Tap a turn button: its three tiles pass their faces on", controls=[place("puz", board)],
                      state="unsolved"),
                animation("the tiles lock ...")]

    def pickup_step(self, item, piece, layout=WINDOW):
        """A wait label whose control is a loose item: taking it moves the clip on."""
        return Label(note="Tap the piece to take it", controls=[self.loose(item, *layout.reward(0), piece=piece)])

    def rest(self, rewards=(), clue=None, layout=ZOOM, note=None, state=None):
        """The rest state; rewards are item ids, or (item, piece) for one piece of an item."""
        pieces = [r if isinstance(r, tuple) else (r, 0) for r in rewards]
        controls = [self.loose(n, *layout.reward(k), piece=p) for k, (n, p) in enumerate(pieces)]
        if clue:
            controls.append(self.clue(*clue, layout=layout))
        if note is None:
            note = "Tap an item to take it" if rewards else ""
        if not rewards and not clue:
            # Nothing to take and nothing to read: the view says that the spot is finished.
            note = "Done. " + note if note else "Done: nothing more to do here"
        if state is None:
            # A finished spot without rewards or a clue shows only its done mark.
            state = "open" if rewards else "clue inside" if clue else ""
        return Label(note=note, controls=controls, state=state)

    def replay(self, clue, layout=ZOOM):
        """A replay label and the animation label after it, both showing the clue that they play."""
        card = self.clue(*clue, layout=layout)
        return [Label(ANIMATION_FRAMES, rests=False, controls=[card]),
                Label(ANIMATION_FRAMES, rests=False, controls=[card])]


class WindowLabels:
    """The kit's labels laid out for the contents of a close-up window."""

    def __init__(self, kit):
        self.kit = kit

    def drop(self, item):
        return self.kit.drop(item, layout=WINDOW)

    def tool_use(self, item, places, here):
        return self.kit.tool_use(item, places, here, layout=WINDOW)

    def tap(self, caption):
        return self.kit.tap(caption, layout=WINDOW)

    def rest(self, rewards=(), clue=None):
        return self.kit.rest(rewards, clue, layout=WINDOW)

    def clue_view(self, clue):
        return [Label(controls=[self.kit.clue(*clue, layout=WINDOW)])]

    def replay(self, clue):
        return self.kit.replay(clue, WINDOW)

    def pickup_step(self, item, piece):
        return self.kit.pickup_step(item, piece, WINDOW)


class Spot:
    """One hotspot of a room picture. A zoom spot has a step clip (steps, then the rest state
    with its rewards or clue) and a room-state clip; a pick-up spot shows its item on both
    views; a clue view shows a clue; an in-room object is drawn by its own timeline, whose
    labels `make_labels` writes for the layout of its room. A spot that starts locked says what
    opens it (`locked_until`), one that stays open for its clue after its own steps says until
    when (`done_once`); both are conditions' words."""

    def __init__(self, kind, title, steps=(), rewards=(), clue=None, pictures=None, states=None, extras=(),
                 make_labels=None, symbol_kind="hotspot", note=None, locked_until=None, done_once=None):
        self.kind, self.title, self.steps, self.rewards, self.clue = kind, title, list(steps), rewards, clue
        self.pictures = rewards if pictures is None else pictures
        self.states, self.extras, self.note = states, list(extras), note
        self.make_labels, self.symbol_kind = make_labels, symbol_kind
        self.locked_until, self.done_once = locked_until, done_once


def zoom_spot(title, steps, rewards=(), clue=None, pictures=None, states=None, extras=(), note=None,
              locked_until=None, done_once=None):
    """pictures: the reward pictures of the room-state clip (the rewards, unless given); states:
    the room-state texts (one a step, then the rest), unless the labels' own; extras: more
    placements on the room-state clip's last label; note: the rest state's note."""
    return Spot("zoom", title, steps, rewards, clue, pictures, states, extras, note=note, locked_until=locked_until,
                done_once=done_once)


def pickup_spot(title, item, offered_once=None):
    """offered_once: the condition before which the item is not offered (it shows, but a tap
    does not take it)."""
    note = "Tap the item to take it" + (", once " + offered_once if offered_once else "")
    return Spot("pickup", title, rewards=[item], note=note)


def clue_spot(title, clue, locked_until=None, done_once=None):
    return Spot("clue", title, clue=clue, locked_until=locked_until, done_once=done_once)


def in_room(title, make_labels, symbol_kind="hotspot"):
    return Spot("in room", title, make_labels=make_labels, symbol_kind=symbol_kind)


def room_drop(kit, title, items, done=""):
    """An in-room object that takes the items one after another by room drops; its last label
    has the done mark (and `done`, what else it says)."""
    def make_labels(layout):
        labels = []
        for item in items:
            labels += kit.drop(item, layout=layout, note="select item %d" % item)
        x, y, w, _ = layout.control
        mark = place("done", done_mark(kit.art, (w, 30)), x, y, w, 30)
        return labels + [Label(note=done, controls=[mark])]
    used = "item %d" % items[0] if len(items) == 1 else "items %s" % ", ".join(str(i) for i in items)
    return in_room("%s: use %s" % (title, used), make_labels)


def exit_door(opens_once=None):
    """opens_once: the condition on which the door opens by itself."""
    return in_room("EXIT DOOR", lambda layout: door_labels(layout, opens_once), symbol_kind="dialog")


def exit_door_clip(kit, name, x, y, w, h):
    """The exit door as the child `door` of another clip (a room-state clip shows it)."""
    symbol = timeline(kit.art, kit.name(name), "dialog", door_labels(DOOR_INSIDE), DOOR_INSIDE, "EXIT DOOR")
    return place("door", symbol, x, y, w, h)


def done_marks(art, grid, pictures):
    """The done mark under each reward picture of a room-state clip's last label (a picture hides
    it until its item is taken), or in the first picture's place when there is none."""
    size = grid.reward_size
    return [place("done%d" % (k + 1), done_mark(art, size), *grid.state_reward(k), *size)
            for k in range(max(1, len(pictures)))]


def room_state(art, kit, name, labels, spot, grid):
    """The room-state clip: one label a step, the reward pictures (and extras) on the last. A spot
    locked at the start has the dashed frame and what opens it on its first label; its last label
    says until when it stays open, or has the done marks under its pictures."""
    states = list(spot.states or [label.state for label in labels if label.state is not None])
    last = len(states)
    if spot.locked_until:
        states[0] = locked_until(spot.locked_until) + ";\n" + states[0]
    if spot.done_once:
        states[-1] += "\n" + done_once(spot.done_once)
    states = [s.strip() for s in states]
    tx, ty, size, chars = grid.state_text
    children = []
    if spot.locked_until:
        children.append(place("locked", locked_mark(art, grid.state[2:]), 0, 0, *grid.state[2:], frames=1))
    if not spot.done_once:
        children += [dict(p, frames=last) for p in done_marks(art, grid, spot.pictures)]
    children += [text("state", wrapped(s, chars), tx, ty, 0, 0, frames=f, size=size)
                 for f, s in enumerate(states, 1) if s]
    children += [dict(kit.loose(n, *grid.state_reward(k), size=grid.reward_size), frames=last)
                 for k, n in enumerate(spot.pictures)]
    children += [dict(p, frames=last) for p in spot.extras]
    return art.symbol(name, frames=last, kind="panel", labels={"a%d" % f: f for f in range(1, last + 1)},
                      stops=all_frames(last), children=children)


def zoom_hotspot(art, kit, name, where, spot, x, y, i, grid):
    """A hotspot of the zoomable range: its room view on frame 1, its zoom view on frame 2 with
    the step clip over the whole room picture."""
    tx, ty, size = grid.title
    room_view = [text("title", spot.title, tx, ty, 0, 0, frames=1, size=size)]
    if spot.kind == "zoom":
        labels = spot.steps + [kit.rest(spot.rewards, spot.clue, note=spot.note)]
        state = room_state(art, kit, name + "State", labels, spot, grid)
        room_view.append(place("m%d_2" % i, state, *grid.state, frames=1))
    elif spot.kind == "pickup":
        labels = [kit.rest(spot.rewards, note=spot.note)]
        item = kit.loose(spot.rewards[0], *grid.pickup)
        room_view += [dict(item, name="done", symbol=done_mark(art, (item["w"], item["h"])), frames=1),
                      dict(item, frames=1)]
    else:
        # A clue view's room view never changes: it says both what opens it and until when.
        labels = [Label(note="Look closely", controls=[kit.clue(*spot.clue, layout=ZOOM)])]
        conditions = [w(c) for w, c in ((locked_until, spot.locked_until), (done_once, spot.done_once)) if c]
        hint = "(a clue)\n" + ";\n".join(conditions) if conditions else "(a clue)"
        _, _, _, chars = grid.state_text
        room_view.append(text("hint", wrapped(hint, chars), grid.state[0], grid.state[1], 0, 0, frames=1, size=size))
        # Its done mark covers those words once the spot is complete: the engine shows it then.
        room_view.append(place("doneMark", done_mark(art, tuple(grid.state[2:])), *grid.state, frames=1, visible=False))
    steps = timeline(art, name + "Steps", "zoom", labels, ZOOM, "%s, spot %d: %s" % (where, i, spot.title))
    children = room_view + [place("m%d_1" % i, steps, -x, -y, ROOM_W, ROOM_H, frames=2)]
    return art.symbol(name, frames=2, kind="hotspot", labels={"a1": 1, "a2": 2}, stops=[1, 2], children=children)


def room_picture(art, kit, j, spots, loose=()):
    """The room picture Clip<j>: its hotspots m1.. in the grid that fits them, and the loose
    items of the room picture itself in the grid's last slots."""
    grid = grid_for(len(spots) + len(loose))
    children = []
    for i, spot in enumerate(spots, 1):
        x, y = grid.position(i)
        name = kit.name("R%dM%d" % (j, i))
        if spot.kind == "in room":
            symbol = timeline(art, name, spot.symbol_kind, spot.make_labels(grid.in_room), grid.in_room, spot.title)
        else:
            symbol = zoom_hotspot(art, kit, name, "Room %d" % j, spot, x, y, i, grid)
        children.append(place("m%d" % i, symbol, x, y, *grid.spot))
    # The loose items take the last slots, apart from the spots.
    for k, item in enumerate(loose):
        children.append(kit.loose(item, *grid.position(grid.slots - len(loose) + 1 + k),
                                  size=(ROOM_ITEM_W, ROOM_ITEM_H)))
    return art.symbol(kit.name("Room%d" % j), kind="room", children=children)


def build_level(art, kit, rooms, windows, items):
    """rooms: per room (spots, loose item ids of its picture); windows: per close-up window
    (the item that opens it, the labels of its content). Returns the level clip's symbol."""
    room_symbols = [room_picture(art, kit, j, spots, loose) for j, (spots, loose) in enumerate(rooms, 1)]
    window_symbols = [timeline(art, kit.name("Window%d" % w), "dialog", labels, WINDOW, "Close-up of item %d" % item)
                      for w, (item, labels) in enumerate(windows, 1)]
    return level_clip(art, kit.n, room_symbols, items, window_symbols, roles=kit.roles)
