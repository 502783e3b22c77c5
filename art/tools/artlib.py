"""Small helpers for writing the game's art as JSON symbols.

The art is data: symbols with frames, labels, stop actions and child placements. These helpers
only keep the JSON short to write; every name and label comes from the art descriptions that
call them.
"""
import json
import os


class Art:
    """All symbols of the game; each is written to the file of the section it was made in."""

    def __init__(self):
        self.symbols = {}
        self.section_of = {}
        self.section = "common.json"

    def symbol(self, name, frames=1, kind=None, labels=None, stops=None, children=None, **extra):
        if name in self.symbols:
            raise ValueError("symbol %s written twice" % name)
        s = {"frames": frames}
        if kind:
            s["kind"] = kind
        if labels:
            s["labels"] = labels
        if stops is not None:
            s["stops"] = sorted(stops)
        if children:
            s["children"] = children
        s.update(extra)
        self.symbols[name] = s
        self.section_of[name] = self.section
        return name

    def shared(self, name, **kwargs):
        """A symbol that several files use: written once, to common.json."""
        if name not in self.symbols:
            section, self.section = self.section, "common.json"
            self.symbol(name, **kwargs)
            self.section = section
        return name

    def sections(self):
        return sorted(set(self.section_of.values()))

    def write(self, directory):
        for section in self.sections():
            doc = {"symbols": {n: s for n, s in self.symbols.items() if self.section_of[n] == section}}
            with open(os.path.join(directory, section), "w") as f:
                json.dump(doc, f, indent=1, sort_keys=True)
                f.write("\n")


def place(name, symbol, x=0, y=0, w=0, h=0, frames=None, visible=True, **extra):
    p = {"name": name, "symbol": symbol, "x": x, "y": y, "w": w, "h": h}
    if frames is not None:
        p["frames"] = frames
    if not visible:
        p["visible"] = False
    p.update(extra)
    return p


def text(name, content, x=0, y=0, w=100, h=20, frames=None, size=14, visible=True, color=None, fill=None,
         centred=False):
    """A text field; color and fill ("#RRGGBB" or "#RRGGBBAA") are its text colour and its
    background (CLEAR for none), and a centred text stands in the middle of its area."""
    p = {"name": name, "text": content, "x": x, "y": y, "w": w, "h": h, "fontSize": size}
    if frames is not None:
        p["frames"] = frames
    if not visible:
        p["visible"] = False
    if color:
        p["color"] = color
    if fill:
        p["fill"] = fill
    if centred:
        p["align"] = "center"
    return p


CLEAR = "#00000000"


def caption(name, content, w, h, size=14, color=None, frames=None, y=0):
    """A text centred on a control of size w x h, without a background of its own."""
    return text(name, content, 0, y, w, h - y, frames=frames, size=size, color=color, fill=CLEAR, centred=True)


def look(art, name, fill, outline=None, width=0):
    """A plain shape: a symbol drawn only as its fill and outline, shared by every file."""
    extra = {"fill": fill, "outline": outline or CLEAR}
    if width:
        extra["outlineWidth"] = width
    return art.shared(name, **extra)


def labels(count, first_frame=1, prefix="a"):
    """Labels a1..a<count> on consecutive frames from first_frame."""
    return {"%s%d" % (prefix, k): first_frame + k - 1 for k in range(1, count + 1)}


def all_frames(frames):
    return list(range(1, frames + 1))


def art_dir():
    return os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
