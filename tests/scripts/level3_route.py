#!/usr/bin/env python3
"""Writes the scripts that play level 3, so that its route is written once:

  level3_full_play.esc      the main road: the level select's L3, New game, every room, item and
                            puzzle (the double use of item 16, the chain window and its pick-up
                            step, the sequence panel with its lamps), the exit door inside room 2
                            m1's room view, the level-end advertisement, the final page with the
                            score, and next level back to the level select
  level3_home_continue.esc  beside the road: home halfway through the chain window's steps and
                            with the double use half done in an open zoom view, then continue

Run it after changing the route: python3 tests/scripts/level3_route.py
"""
from route import ITEM_FLIGHT_MS, Route, paths, write

L, spot, steps, state, md, content = paths(3)


class Player(Route):
    """Level 3's route, which checks what the screen and the level object show after each move."""

    def __init__(self, about):
        super().__init__(3, about)

    # ---- moving about ----

    def enter(self, j, i, opener=False):
        self.open(j, i)
        self.expect(f"level GME_TOPCOUNT {i}")
        if opener:
            self.w(f"tap {steps(j, i)}/clickmc")

    def leave(self):
        self.down()
        self.expect("level GME_TOPCOUNT 0")

    def open_window(self, item, k):
        self.window(item)
        self.expect(f'{L}/InWind label "a{k}"', f"{L}/CloseBtn visible 1")

    def close_window(self):
        self.close()
        self.expect(f'{L}/InWind label "empty"')

    # ---- steps ----

    def pick(self, clip, *items):
        for n in items:
            self.take(clip, n)
            self.expect(f"{clip}/obj{n}_0 visible 0")

    def turn(self, j, i, faces, solve, rest="a4"):
        """Digit wheels behind an inner zoom: each wheel from face 1 to its face of the answer."""
        self.enter(j, i, opener=True)
        for k, face in enumerate(faces, 1):
            self.w(*[f"tap {steps(j, i)}/c{k}"] * (face - 1))
        self.w(f'until {steps(j, i)} label "{rest}" within 2000')
        self.expect(f"level HIT_ARR[{solve}] 1", "level DOWN_CLIP null", "input unlocked")

    def swap(self, j, i, pairs):
        for a, b in pairs:
            self.w(f"tap {steps(j, i)}/m{a}", f"tap {steps(j, i)}/m{b}")
            self.expect("input locked")
            self.w("wait 400")

    def keys(self, clip, keys, hold_ms):
        for k in keys:
            self.w(f"tap {clip}/c{k}", f"wait {hold_ms}")

    # ---- checks ----

    def complete(self, j, *hotspots):
        self.expect(*[f"level COMPLETE_ARR{j}[{i}] 1" for i in hotspots])
        self.expect(*[f"{spot(j, i)} hand 0" for i in hotspots])

    def still_open(self, j, *hotspots):
        self.expect(*[f"level COMPLETE_ARR{j}[{i}] 0" for i in hotspots])
        self.expect(*[f"{spot(j, i)} hand 1" for i in hotspots])


def to_start_page(p):
    p.w("until / label a2 within 5000", "until ad interstitial hidden within 5000", "tap play_btn",
         "tap next_btns", "tap L3", "frames 2")
    p.expect("flag LEVEL_NUM 3", f'{L} label "StartPage"')


def new_game(p):
    to_start_page(p)
    p.w(f"tap {L}/play_btn", "frames 2")
    p.expect(f'{L} label "a1"', "level Score 0", "level GAME_Arr []", f"{L}/LeftBtn visible 0",
             f"{L}/RightBtn visible 1", "level COMPLETE_ARR4[5] 1", "level HITCOUNT 0")


def first_items(p):
    """The pick-up spots, room 2's picture, the drawer, the socket and room 3's first lock."""
    p.c("Room 1's pick-up spots: item 24 on the shelf, item 1 on the stool.")
    p.enter(1, 4); p.pick(steps(1, 4), 24); p.leave(); p.complete(1, 4)
    p.expect(f"{spot(1, 4)}/obj24_0 visible 0")
    p.enter(1, 6); p.pick(steps(1, 6), 1); p.leave(); p.complete(1, 6)
    p.c()
    p.c("Room 2: item 29 in the picture, item 12 on the table, the drawer's tap gives item 27;")
    p.c("item 1 into the socket sets the clue gate of room 3's lock, which keeps the socket open.")
    p.go(2)
    p.w(f"tap {L}/Clip2/obj29_0", f"wait {ITEM_FLIGHT_MS}")
    p.enter(2, 3); p.pick(steps(2, 3), 12); p.leave(); p.complete(2, 3)
    p.enter(2, 2); p.tap(steps(2, 2), 40, "a3"); p.pick(steps(2, 2), 27); p.leave(); p.complete(2, 2)
    p.expect(f'{state(2, 2)} label "a2"')
    p.enter(2, 6); p.use(steps(2, 6), 1, 1, "a3"); p.leave()
    p.expect(f'{state(2, 6)} label "a2"'); p.still_open(2, 6)
    p.c()
    p.c("Room 3: item 13 on the shelf; item 27 into the trunk gives item 28; the lock 3 1 2 3")
    p.c("gives items 2 and 3.")
    p.go(3)
    p.enter(3, 5); p.pick(steps(3, 5), 13); p.leave(); p.complete(3, 5)
    p.enter(3, 7); p.use(steps(3, 7), 27, 41, "a3"); p.pick(steps(3, 7), 28); p.leave(); p.complete(3, 7)
    p.turn(3, 3, [3, 1, 2, 3], 2); p.pick(steps(3, 3), 2, 3); p.leave(); p.complete(3, 3)
    p.panel([3, 2, 28, 13, 12, 29, 24])


def room4_first(p):
    """Room 4's machine, jar and lever (which unlocks m5), and the chain 5 -> 6 -> 7 -> 8, 9."""
    p.c()
    p.c("Room 4: m5 is locked. The machine takes item 2, then item 3, which comes back to the panel")
    p.c("still selected, and gives item 4; the jar takes item 4 and gives item 5.")
    p.go(4)
    p.expect(f"{L}/RightBtn visible 0", f"{spot(4, 5)} hand 0")
    p.enter(4, 4); p.use(steps(4, 4), 2, 3, "a3")
    p.w(f"press {md(3)}", f"tap {steps(4, 4)}/hitMc")
    p.expect(f"{md(3)} visible 0", "level HIT_ARR[4] 1")
    p.w(f'until {steps(4, 4)} label "a5" within 2000')
    p.expect(f"{md(3)} visible 1", f"{md(3)} frame 2", "level HIT_ARR[18] 0")
    p.pick(steps(4, 4), 4); p.leave(); p.complete(4, 4)
    p.expect(f'{state(4, 4)} label "a3"')
    p.enter(4, 1); p.use(steps(4, 1), 4, 5, "a3"); p.pick(steps(4, 1), 5); p.leave(); p.complete(4, 1)
    p.c("The lever: its zoom view closes by itself 300 ms after its rest, and its room view opens m5.")
    p.enter(4, 2); p.tap(steps(4, 2), 10, "a3")
    p.expect("input unlocked", "level HIT_ARR[11] 0")
    p.w("wait 300", "frames 2")
    p.expect("level GME_TOPCOUNT 0", "level HIT_ARR[11] 1", "level HIT_ARR[12] 1", f'{state(4, 2)} label "a2"',
             f'{state(4, 5)} label "a2"')
    p.complete(4, 2); p.still_open(4, 5)
    p.c("m5's tap sets the clue gate of room 1's lock; m5 stays open until that lock is solved.")
    p.enter(4, 5); p.tap(steps(4, 5), 13, "a3"); p.leave(); p.still_open(4, 5)
    p.c()
    p.c("Item 5 into room 3's crate gives item 6; item 6 into room 4's pot gives item 7; item 7 into")
    p.c("room 1's chest gives items 8 and 9; room 1's lock 9 4 7 10 gives items 10 and 11.")
    p.go(3)
    p.enter(3, 4); p.use(steps(3, 4), 5, 7, "a3"); p.pick(steps(3, 4), 6); p.leave(); p.complete(3, 4)
    p.go(4)
    p.enter(4, 3); p.use(steps(4, 3), 6, 8, "a3"); p.pick(steps(4, 3), 7); p.leave(); p.complete(4, 3)
    p.go(1)
    p.enter(1, 1); p.use(steps(1, 1), 7, 9, "a3"); p.pick(steps(1, 1), 8, 9); p.leave(); p.complete(1, 1)
    p.turn(1, 5, [9, 4, 7, 10], 14); p.pick(steps(1, 5), 10, 11); p.leave(); p.complete(1, 5)
    p.expect(f'{state(1, 5)} label "a2"')
    p.panel([11, 10, 9, 8, 3, 28, 13, 12, 29, 24])


def small_windows(p):
    """Windows 1, 2, 5 and 6: each gives one item and lets its opening item go."""
    p.c()
    p.c("Window 1 (item 10) takes items 8 and 9 and gives item 14; window 2 (item 12) takes item 3,")
    p.c("which comes back, and gives item 15; windows 5 (item 24) and 6 (item 29) give items 18 and")
    p.c("30 for a tap. Each opening item leaves the panel when its item is taken.")
    p.open_window(10, 1)
    p.use(content(1), 8, 15, "a3"); p.use(content(1), 9, 16, "a5"); p.pick(content(1), 14)
    p.close_window()
    p.c("Items 12, 24 and 29 are on the panel's second page; item 3 is on its first.")
    p.more(); p.open_window(12, 2)
    p.back(); p.use(content(2), 3, 17, "a3")
    p.expect(f"{md(3)} visible 1", "level HIT_ARR[19] 0")
    p.pick(content(2), 15); p.close_window()
    for item, k, flag, gives in [(24, 5, 37, 18), (29, 6, 42, 30)]:
        p.more(); p.open_window(item, k)
        p.tap(content(k), flag, "a3")
        p.pick(content(k), gives); p.close_window()
    p.panel([30, 18, 15, 14, 11, 3, 28, 13])
    p.c("Item 14 into room 4's safe gives item 17; room 1's lock is solved, so m5 is complete.")
    p.go(4)
    p.complete(4, 5)
    p.enter(4, 8); p.use(steps(4, 8), 14, 20, "a3"); p.pick(steps(4, 8), 17); p.leave(); p.complete(4, 8)


def chain_window(p, stop_at_a9=None):
    """Window 3 (item 11): items 15, 13, the third use of item 3 (its retirement), item 18, then
    piece 1 of item 16 by the pick-up step, item 17, and piece 2 at the rest. `stop_at_a9`, when
    given, is called while the window waits on its pick-up step, before piece 1 is taken."""
    c = content(3)
    p.c()
    p.c("The chain window (item 11): items 15 and 13; item 3's third use retires it on a7; item 18.")
    p.open_window(11, 3)
    p.use(c, 15, 21, "a3")
    p.c("Item 13 is on the panel's second page, item 3 on its first.")
    p.more(); p.use(c, 13, 22, "a5")
    p.back(); p.w(f"press {md(3)}", f"tap {c}/hitMc")
    p.expect("level HIT_ARR[23] 1")
    p.w(f'until {c} label "a7" within 2000')
    p.expect("level HIT_ARR[26] 1", "level HIT_ARR[18] 0", "level HIT_ARR[19] 0", f"{c}/hitMc hand 1")
    p.use(c, 18, 24, "a9")
    if stop_at_a9:
        stop_at_a9(p)
    p.c("The pick-up step: piece 1 flies into the panel; when it lands the window moves on to a10.")
    p.expect(f"{c}/obj16_1 hand 1", "input unlocked")
    p.w(f"tap {c}/obj16_1", "wait 400")
    p.expect(f'{c} label "a9"', "input locked")
    p.w("wait 200")
    p.expect(f'{c} label "a10"', f'{md(16)}/stxt text "1"', f"{c}/hitMc hand 1", "input unlocked")
    p.use(c, 17, 25, "a12")
    p.c("Piece 2 joins piece 1 without a flight; item 11 leaves the panel at once.")
    p.w(f"tap {c}/obj16_2")
    p.expect(f'{md(16)}/stxt text "2"', "input unlocked", f'{c} label "a12"', f"{c}/obj16_2 visible 0")
    p.panel([16, 30, 28])
    p.close_window()


def double_use(p):
    p.c()
    p.c("Room 3's pedestal takes item 16 twice, one piece a tap: the first use fills mark 1 and leaves")
    p.c("one piece, unselected; the second fills mark 2 and gives item 19.")
    p.go(3)
    z = steps(3, 1)
    p.enter(3, 1)
    p.expect(f"{z}/s1 frame 1", f"{z}/s2 frame 1", f"{z}/hitMc hand 1")
    p.w(f"press {md(16)}", f"tap {z}/hitMc")
    p.expect("level HIT_ARR[49] 1", "level HITCOUNT 1", f"{z}/s1 frame 2", f'{md(16)}/stxt text "1"',
             f"{md(16)} frame 1", f'{z} label "a1"')
    p.w(f"tap {z}/hitMc")
    p.expect("level HIT_ARR[50] 0")
    p.w(f"press {md(16)}", f"tap {z}/hitMc")
    p.expect("level HIT_ARR[50] 1", "level HITCOUNT 0", f'{z} label "a2"', "input locked")
    p.w(f'until {z} label "a3" within 2000')
    p.expect("level HIT_ARR[51] 1", "input unlocked")
    p.panel([30, 28])
    p.pick(z, 19); p.leave(); p.complete(3, 1)
    p.expect(f'{state(3, 1)} label "a2"')


def tiles_and_sequence(p):
    p.c()
    p.c("Room 4's board takes item 19; its tiles swap 1-2, 2-4, 3-5, 4-6 and give item 20; item 20")
    p.c("into room 2's cabinet gives item 21; room 1's board takes item 21, its tiles swap 1-2, 3-4,")
    p.c("2-3, 3-5 and give item 22.")
    p.go(4)
    p.enter(4, 7, opener=True)
    p.expect(f'level DOWN_CLIP "{steps(4, 7)}"')
    p.use(steps(4, 7), 19, 30, "a4")
    p.swap(4, 7, [(1, 2), (2, 4), (3, 5), (4, 6)])
    p.w(f'until {steps(4, 7)} label "a6" within 2000')
    p.expect("level HIT_ARR[29] 1", "level DOWN_CLIP null")
    p.pick(steps(4, 7), 20); p.leave(); p.complete(4, 7)
    p.expect(f'{state(4, 7)} label "a3"')
    p.go(2)
    p.enter(2, 4); p.use(steps(2, 4), 20, 31, "a3"); p.pick(steps(2, 4), 21); p.leave(); p.complete(2, 4)
    p.go(1)
    p.enter(1, 3, opener=True)
    p.use(steps(1, 3), 21, 33, "a4")
    p.swap(1, 3, [(1, 2), (3, 4), (2, 3), (3, 5)])
    p.w(f'until {steps(1, 3)} label "a6" within 2000')
    p.expect("level HIT_ARR[32] 1")
    p.pick(steps(1, 3), 22); p.leave(); p.complete(1, 3)
    p.expect(f'{state(1, 3)} label "a3"')
    p.c()
    p.c("Window 4 (item 22) shows the sequence; its tap sets the panel's clue gate.")
    p.open_window(22, 4)
    p.tap(content(4), 34, "a3")
    p.close_window()
    p.panel([22, 30, 28])
    p.c("The sequence panel: 28 presses; each lamp lights at the end of its stretch, and the last")
    p.c("press takes item 22 and gives item 25.")
    p.go(4)
    p.enter(4, 6, opener=True)
    z = steps(4, 6)
    p.expect(f'{z} label "a2"', "level DOWN_CLIP null", f"{z}/First frame 1")
    stretches = [("First", [1, 4, 7, 5, 3, 6, 9]), ("Second", [2, 5, 8]), ("Third", [1, 5, 9, 3, 5, 7]),
                 ("Fourth", [1, 2, 3, 5, 8]), ("Fifth", [1, 2, 3, 5, 7, 8, 9])]
    for lamp, keys in stretches:
        p.expect(f"{z}/{lamp} frame 1")
        p.keys(z, keys[:-1], 300)
        p.w(f"tap {z}/c{keys[-1]}")
        p.expect(f"{z}/{lamp} frame 2", "input locked")
        p.w("wait 300")
    p.expect("level HIT_ARR[35] 1", f'{z} label "a3"')
    p.w(f'until {z} label "a4" within 2000')
    p.expect("level HIT_ARR[35] 1", "input unlocked")
    p.panel([30, 28])
    p.pick(z, 25); p.leave(); p.complete(4, 6)


def the_last_clues(p):
    p.c()
    p.c("Item 25 into room 3's frame sets the gate of room 4's lock 4 5 1, which gives item 26;")
    p.c("window 7 (item 26) takes item 30 and gives item 31; window 8 (item 28) takes item 31 and")
    p.c("shows room 2's keys: 1, 3, 5.")
    p.go(3)
    p.enter(3, 2); p.use(steps(3, 2), 25, 38, "a3"); p.leave(); p.still_open(3, 2)
    p.go(4)
    p.turn(4, 10, [4, 5, 1], 39); p.pick(steps(4, 10), 26); p.leave(); p.complete(4, 10)
    p.go(3)
    p.complete(3, 2)
    p.open_window(26, 7); p.use(content(7), 30, 43, "a3"); p.pick(content(7), 31); p.close_window()
    p.open_window(28, 8); p.use(content(8), 31, 44, "a3"); p.close_window()
    p.panel([28])
    p.c("Room 2's keys 1, 3, 5 take item 28 and give item 32; 32 into room 3's basket gives 33;")
    p.c("33 into room 4's vase gives 34; 34 into room 1's key box gives the exit key, item 35.")
    p.go(2)
    p.complete(2, 6)
    p.enter(2, 5, opener=True)
    p.expect("level DOWN_CLIP null")
    p.keys(steps(2, 5), [1, 3, 5], 100)
    p.w(f'until {steps(2, 5)} label "a4" within 2000')
    p.expect("level HIT_ARR[45] 1")
    p.panel([])
    p.pick(steps(2, 5), 32); p.leave(); p.complete(2, 5)
    p.go(3)
    p.enter(3, 6); p.use(steps(3, 6), 32, 46, "a3"); p.pick(steps(3, 6), 33); p.leave(); p.complete(3, 6)
    p.go(4)
    p.enter(4, 9); p.use(steps(4, 9), 33, 47, "a3"); p.pick(steps(4, 9), 34); p.leave(); p.complete(4, 9)
    p.complete(4, *range(1, 11))
    p.go(1)
    p.enter(1, 2); p.use(steps(1, 2), 34, 48, "a3"); p.pick(steps(1, 2), 35); p.leave()
    p.complete(1, *range(1, 7))
    p.panel([35])


def exit_door(p):
    door = f"{state(2, 1)}/door"
    p.c()
    p.c("The exit key: input stays locked from its drop until the zoom view closes by itself 300 ms")
    p.c("after the rest; room 2 m1's room view then shows the door, which opens on the next pass.")
    p.go(2)
    p.complete(2, *range(2, 7))
    p.enter(2, 1); p.use(steps(2, 1), 35, 52, "a3")
    p.expect("input locked", "level HIT_ARR[53] 0")
    p.w("wait 250")
    p.expect("input locked", "level HIT_ARR[53] 0", "level GME_TOPCOUNT 1")
    p.w("until level HIT_ARR[53] 1 within 100")
    p.c("The delay ends on a frame pass: the door's first label and the room's entry run in it.")
    p.expect("level GME_TOPCOUNT 0", f'{state(2, 1)} label "a2"', "level HIT_ARR[54] 1", "input locked",
             "flag LevelCompletbg 1", f"{door} playing 1")
    p.w("frames 2")
    p.expect(f"{L}/LeftBtn visible 0", f"{L}/RightBtn visible 0", f"{L}/DownBtn visible 0", "input locked")
    p.w(f'until {door} label "a3" within 2000')
    p.expect("nMc visible 1", 'nMc label "a2"', "flag FinalAdShow 1")


def full_play():
    p = Player(["Level 3 from the level select's L3 through New game, every room, item and puzzle, to the exit",
                "door inside room 2 m1's room view, the level-end advertisement, the final page with the score,",
                "and next level, which after the last level leads back to the level select."])
    new_game(p)
    p.c()
    first_items(p)
    room4_first(p)
    small_windows(p)
    chain_window(p)
    double_use(p)
    tiles_and_sequence(p)
    the_last_clues(p)
    exit_door(p)
    p.w(f'until {L} label "FinalPage" within 10000')
    p.expect("input unlocked", "flag GAME_LEVEL3_END 1", "level timers 0", "store path3 empty")
    p.c("The score: 7 for each of the 51 seconds of play.")
    p.expect(f'{L}/total_txt text "357"')
    p.c()
    p.c("Next level: there is none after level 3, so the level select stays.")
    p.w("ads close", f"tap {L}/NextLevel", "frames 2")
    p.expect("/ label a4", "flag LEVEL_NUM 3", "flag Obj3 null")
    return p.text()


def home_and_continue(p):
    p.w(f"tap {L}/HOME_BTN", f"tap {L}/HomeMc/hmeYesBtn")
    p.expect("/ label a4", "store path3 CFRAME %d" % p.room)
    p.w("tap L3", "frames 2")
    p.expect(f"{L}/loadbtn frame 1")
    p.w(f"tap {L}/loadbtn", "frames 3")
    p.expect(f"level CFRAME {p.room}")


def beside_the_road():
    p = Player(["Level 3 left in the middle and continued: home while the chain window waits on its pick-up",
                "step (the window is not saved: the continue opens none, and the chain comes back to a9), and",
                "home with room 3 m1's zoom view open after the first use of item 16 (the continue reopens it",
                "with mark 1 filled and the rebuilt piece count), then on to the second use."])
    new_game(p)
    p.c()
    first_items(p)
    room4_first(p)
    small_windows(p)

    def home_at_a9(p):
        p.c()
        p.c("Home while window 3 waits on a9: the continue opens no window; item 11 opens it again")
        p.c("on a9, with piece 1 offered.")
        home_and_continue(p)
        p.expect(f'{L}/InWind label "empty"', "level HIT_ARR[24] 1", "level HIT_ARR[26] 1")
        p.panel([17, 30, 11, 28])
        p.open_window(11, 3)
        p.expect(f'{content(3)} label "a9"', f"{content(3)}/obj16_1 visible 1")

    chain_window(p, stop_at_a9=home_at_a9)
    p.c()
    p.c("Room 3 m1: one use of item 16, then home with its zoom view open.")
    p.go(3)
    z = steps(3, 1)
    p.enter(3, 1)
    p.w(f"press {md(16)}", f"tap {z}/hitMc")
    p.expect("level HIT_ARR[49] 1", "level HITCOUNT 1", f"{z}/s1 frame 2")
    home_and_continue(p)
    p.c("The zoom view comes back open with mark 1 filled; the count is rebuilt from the flags:")
    p.c("both pieces taken, the first use made, so one piece is left.")
    p.expect("level GME_TOPCOUNT 1", f'{spot(3, 1)} label "a2"', f'{z} label "a1"', f"{z}/s1 frame 2",
             f"{z}/s2 frame 1", "level HITCOUNT 1", f'{md(16)}/stxt text "1"', f"{md(16)} frame 1",
             f"{L}/DownBtn visible 1", f"{L}/LeftBtn visible 0")
    p.w(f"press {md(16)}", f"tap {z}/hitMc")
    p.expect("level HIT_ARR[50] 1", f'{z} label "a2"')
    p.w(f'until {z} label "a3" within 2000')
    p.expect("level HIT_ARR[51] 1", "input unlocked", f"{z}/obj19_0 hand 1")
    p.panel([30, 28])
    p.pick(z, 19); p.leave(); p.complete(3, 1)
    p.expect(f'{state(3, 1)} label "a2"', f"{state(3, 1)}/obj19_0 visible 0", f"{L}/LeftBtn visible 1")
    return p.text()


def main():
    write((("level3_full_play.esc", full_play()), ("level3_home_continue.esc", beside_the_road())))


if __name__ == "__main__":
    main()
