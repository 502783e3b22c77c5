"""What the route writers of the levels (levelN_route.py) share: the paths of a level's clips, the
lines of a script with its header, the moves and steps that every level's route takes alike, and
the writing of the scripts next to the writers."""
import os

ITEM_FLIGHT_MS = 600  # a pickup's flight into the panel, with a margin
PANEL_PAGE_MS = 350  # the panel's slide to its next or previous page, with a margin


def paths(level):
    """Level n's clip L and the paths below it: hotspot m<i> of room j (spot), its step clip m<i>_1
    (steps) and its room-state clip m<i>_2 (state), panel item md<n> (md), close-up content in_<k>
    (content)."""
    L = f"StartGameMc/MainGameMc{level}"

    def spot(j, i):
        return f"{L}/Clip{j}/m{i}"

    def steps(j, i):
        return f"{spot(j, i)}/m{i}_1"

    def state(j, i):
        return f"{spot(j, i)}/m{i}_2"

    def md(n):
        return f"{L}/PAN_MC/CONT_MC/md{n}"

    def content(k):
        return f"{L}/InWind/in_{k}"

    return L, spot, steps, state, md, content


class Route:
    """The lines of one script of level n, headed by what it plays and by its writer, and the room
    that the player stands in."""

    def __init__(self, level, about):
        self.L, self.spot, self.steps, _, self.md, _ = paths(level)
        self.lines = [f"# {line}" for line in about] + [f"# Written by level{level}_route.py.", ""]
        self.room = 1

    def c(self, *notes):
        """Comment lines, or an empty line."""
        self.lines += [f"# {n}" for n in notes] if notes else [""]

    def w(self, *lines):
        self.lines += lines

    def expect(self, *conditions):
        self.lines += [f"expect {c}" for c in conditions]

    def text(self):
        return "\n".join(self.lines) + "\n"

    # ---- moving about ----

    def go(self, j):
        """The arrows from the current room to room j."""
        while self.room != j:
            step = 1 if j > self.room else -1
            self.w(f"tap {self.L}/{'RightBtn' if step > 0 else 'LeftBtn'}")
            self.room += step
        self.w("frames 2")
        self.expect(f"level CFRAME {j}")

    def open(self, j, i):
        self.w(f"tap {self.spot(j, i)}", "frames 2")

    def down(self):
        self.w(f"tap {self.L}/DownBtn", "frames 2")

    def window(self, item):
        """The panel item pressed: its close-up window opens."""
        self.w(f"press {self.md(item)}", "frames 2")

    def close(self):
        self.w(f"tap {self.L}/CloseBtn")

    def more(self):
        """The panel's next page: the panel shows five items at a time, and a player presses only
        the ones it shows. A pickup's flight slides it back to the first page."""
        self.w(f"tap {self.L}/PAN_MC/Up_Arr", f"wait {PANEL_PAGE_MS}")

    def back(self):
        """The panel's previous page."""
        self.w(f"tap {self.L}/PAN_MC/Down_Arr", f"wait {PANEL_PAGE_MS}")

    def opener(self, j, i):
        """Opens hotspot i and taps the opener of its inner zoom."""
        self.open(j, i)
        self.w(f"tap {self.steps(j, i)}/clickmc")

    # ---- steps ----

    def take(self, clip, *items):
        for n in items:
            self.w(f"tap {clip}/obj{n}_0", f"wait {ITEM_FLIGHT_MS}")

    def tap(self, clip, flag, until):
        """The tap step on the clip's `clickmc`; the clip plays on to `until`."""
        self.w(f"tap {clip}/clickmc")
        self.expect(f"level HIT_ARR[{flag}] 1")
        self.w(f'until {clip} label "{until}" within 2000')

    def use(self, clip, item, flag, until):
        """Selects the item and uses it on the clip's hit zone; the clip plays on to `until`."""
        self.w(f"press {self.md(item)}", f"tap {clip}/hitMc")
        self.expect(f"level HIT_ARR[{flag}] 1")
        self.w(f'until {clip} label "{until}" within 2000')

    def taps(self, clip, children):
        for name in children:
            self.w(f"tap {clip}/{name}")

    # ---- checks ----

    def panel(self, items):
        self.expect(f"level GAME_Arr [{','.join(map(str, items))}]")

    def done(self, j, i):
        self.expect(f"level COMPLETE_ARR{j}[{i}] 1")


def write(scripts):
    """Writes each (file name, text) next to the route writers."""
    here = os.path.dirname(os.path.abspath(__file__))
    for name, text in scripts:
        with open(os.path.join(here, name), "w") as f:
            f.write(text)
