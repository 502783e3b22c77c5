"""The words of what the greybox art tells a player about a spot's conditions: the place where
something has to happen first (a puzzle counts only once its clue is known, a locked spot opens
once another spot is done), how long a clue spot stays open, and the places of a tool's uses.

A place reads as the art's own titles do: spot(5, 7) is "room 5, spot 7", closeup(14) is "the
close-up of item 14", the close-up window that item 14 opens.
"""


def spot(room, i):
    return "room %d, spot %d" % (room, i)


def closeup(item):
    return "the close-up of item %d" % item


# What happens at a place, as a condition.

def used(item, place):
    return "item %d is used in %s" % (item, place)


def tapped(place):
    return "the button in %s is tapped" % place


def seen(place):
    return "the clue in %s is seen" % place


def solved(place):
    return "the puzzle in %s is solved" % place


def done(place):
    return "%s is done" % place


def all_of(conditions):
    """One condition or several: "a", "a and b", "a, b and c"."""
    if isinstance(conditions, str):
        return conditions
    conditions = list(conditions)
    return conditions[0] if len(conditions) == 1 else ", ".join(conditions[:-1]) + " and " + conditions[-1]


# The sentences that the art writes with them.

def counts_once(conditions):
    """A puzzle's clue gate: before it, a right answer counts for nothing, as a wrong one does."""
    return "(it counts only once %s)" % all_of(conditions)


def locked_until(condition):
    return "locked until %s" % condition


def done_once(condition):
    """A spot that stays open after its own steps, for its clue, until a step elsewhere is made."""
    return "done once %s" % condition


def opens_once(condition):
    return "opens once %s" % condition


def tool_uses(item, others):
    """A reusable tool's words at one of its places: how many uses it has, where the others are,
    and that it leaves the panel after the last of them, whatever their order."""
    count = len(others) + 1
    last = "both" if count == 2 else "all %d" % count
    return "(item %d has %d uses: %s; it leaves the panel after %s)" % (
        item, count, all_of(["here"] + ["in " + p for p in others]), last)
