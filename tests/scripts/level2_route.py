#!/usr/bin/env python3
"""Writes the scripts that play level 2's whole route, so that the route is written once:

  level2_full_play.esc      the main road: the level select's L2, New game, every room, item and
                            puzzle, the exit door, the level-end advertisement, the final page
                            with the score and next level on to level 3's start page
  level2_home_continue.esc  beside the road: home in the middle of the route and continue, into a
                            zoom view left open halfway through its steps and into the tile
                            rotation behind its inner zoom

Run it after changing the route: python3 tests/scripts/level2_route.py
"""
from route import Route, paths, write

L, spot, steps, state, md, content = paths(2)


class Level2Route(Route):
    """Level 2's route: its digit wheels behind an inner zoom, and hotspots that stay shut."""

    def __init__(self, about):
        super().__init__(2, about)

    def wheels(self, j, i, answer, solve, rest="a4"):
        """Turns each wheel from face 1 to its face of the answer."""
        self.opener(j, i)
        for k, face in enumerate(answer, 1):
            self.taps(steps(j, i), ["c%d" % k] * (face - 1))
        self.w('until %s label "%s" within 2000' % (steps(j, i), rest), "expect level HIT_ARR[%d] 1" % solve)

    def shut(self, j, i):
        self.w("expect %s hand 0" % spot(j, i))


def to_start_page(r):
    r.w("until / label a2 within 5000", "until ad interstitial hidden within 5000", "tap play_btn", "tap next_btns",
        "tap L2", "frames 2", 'expect %s label "StartPage"' % L)


def new_game(r):
    to_start_page(r)
    r.w("tap %s/play_btn" % L, "frames 2", 'expect %s label "a1"' % L, "expect level Score 0", "expect level GAME_Arr []",
        "expect %s/LeftBtn visible 0" % L, "expect %s/RightBtn visible 1" % L,
        "expect %s/Clip1/obj33_0 visible 1" % L, "expect %s/Clip1/obj35_0 visible 1" % L)


def first_half(r):
    """From a new game to the rotation's item 9 and the first items of every room."""
    c, w = r.c, r.w
    c("Room 1: items 33 and 35 in the picture, 12 on the shelf, the switch (clue gate 1), the drawer.")
    w("tap %s/Clip1/obj33_0" % L, "wait 600", "tap %s/Clip1/obj35_0" % L, "wait 600")
    r.open(1, 10); r.take(steps(1, 10), 12); r.down(); r.done(1, 10)
    w("expect %s/obj12_0 visible 0" % spot(1, 10))
    r.open(1, 11); r.tap(steps(1, 11), 1, "a3"); r.down()
    w('expect %s label "a2"' % state(1, 11), "expect %s hand 1" % spot(1, 11))
    r.open(1, 13); r.tap(steps(1, 13), 18, "a3"); r.take(steps(1, 13), 11); r.down(); r.done(1, 13)
    c("Window 1 (item 12) gives item 13; item 12 leaves the panel at once.")
    r.window(12); r.tap(content(1), 22, "a3"); r.take(content(1), 13); r.close()
    r.panel([13, 11, 35, 33])
    c("Room 1 m2: the inner zoom, item 13, then the tile rotation r1 r1 r4 r1 r2 r2 r3 r3 r4 r4.")
    r.opener(1, 2)
    w('expect %s label "a2"' % steps(1, 2))
    r.use(steps(1, 2), 13, 69, "a4")
    w("expect level DOWN_CLIP \"%s\"" % steps(1, 2))
    for b in ["r1", "r1", "r4", "r1", "r2", "r2", "r3", "r3", "r4", "r4"]:
        w("tap %s/puz/%s" % (steps(1, 2), b), "expect input locked", "wait 500")
    w('until %s label "a6" within 2000' % steps(1, 2), "expect level HIT_ARR[68] 1", "expect level DOWN_CLIP null")
    r.take(steps(1, 2), 9); r.down(); r.done(1, 2)
    w('expect %s label "a3"' % state(1, 2))
    r.open(1, 15); r.use(steps(1, 15), 9, 16, "a3"); r.tap(steps(1, 15), 17, "a5"); r.take(steps(1, 15), 10); r.down()
    r.open(1, 9); r.use(steps(1, 9), 11, 19, "a3"); r.use(steps(1, 9), 10, 20, "a5"); r.down()
    w('expect %s label "a3"' % state(1, 9))
    c()
    c("Room 2: item 24 on the bench, the cupboard (item 7), the case (item 5); m11 and m12 stay shut.")
    r.go(2)
    r.shut(2, 11); r.shut(2, 12)
    r.open(2, 2); r.take(steps(2, 2), 24); r.down(); r.done(2, 2)
    r.open(2, 5); r.tap(steps(2, 5), 10, "a3"); r.take(steps(2, 5), 7); r.down()
    r.open(2, 6); r.tap(steps(2, 6), 5, "a3"); r.take(steps(2, 6), 5); r.down()
    c("Room 3: the trunk gives item 16; the cupboard shows item 22, which takes no tap yet.")
    r.go(3)
    r.open(3, 2); r.tap(steps(3, 2), 24, "a3"); r.take(steps(3, 2), 16); r.down()
    r.open(3, 1); w("expect %s/obj22_0 visible 1" % steps(3, 1), "expect %s/obj22_0 hand 0" % steps(3, 1)); r.down()
    c("Room 4: item 19 in the picture, the barrel (item 26), the crate (items 3 and 4), lock R4-3")
    c("2 4 5 (clue gate 1 from room 1's switch) gives item 1; m5 stays shut.")
    r.go(4)
    w("expect %s/RightBtn visible 0" % L)
    r.shut(4, 5)
    w("tap %s/Clip4/obj19_0" % L, "wait 600")
    r.open(4, 4); r.tap(steps(4, 4), 37, "a3"); r.take(steps(4, 4), 26); r.down()
    w("expect %s/clickmc hand 1" % spot(4, 6))
    r.tap(spot(4, 6), 4, "a3"); r.take(spot(4, 6), 3, 4)
    r.wheels(4, 3, [2, 4, 5], 2); r.take(steps(4, 3), 1); r.down(); r.done(4, 3)
    r.panel([1, 4, 3, 26, 19, 16, 5, 7, 24, 35, 33])


def second_half(r):
    """From item 1 to the last step's item 36 and clue gate 62."""
    c, w = r.c, r.w
    r.go(3)
    r.open(3, 4); r.use(steps(3, 4), 1, 3, "a3"); r.take(steps(3, 4), 2); r.down()
    c("Room 2: the urn takes 16 (on the panel's second page) and gives 17; the engine takes 4, 2 and")
    c("5, keeps input locked until its zoom view closes by itself 300 ms later, and then offers item 6")
    c("in the room.")
    r.go(2)
    r.open(2, 3); r.more(); r.use(steps(2, 3), 16, 25, "a3"); r.take(steps(2, 3), 17); r.down()
    r.open(2, 7); r.use(steps(2, 7), 4, 6, "a3"); r.use(steps(2, 7), 2, 7, "a5")
    w("press " + md(5), "tap %s/hitMc" % steps(2, 7), 'until %s label "a7" within 2000' % steps(2, 7),
      "expect input locked", "wait 300", "frames 2", "expect input unlocked", "expect level GME_TOPCOUNT 0",
      "expect level HIT_ARR[9] 1", 'expect %s label "a4"' % state(2, 7))
    r.shut(2, 7)
    r.take(state(2, 7), 6)
    c("Window 2 (item 3) takes item 17 and gives item 18; item 3 leaves the panel.")
    r.window(3); r.use(content(2), 17, 26, "a3"); r.take(content(2), 18); r.close()
    c("Room 1: the chest takes 19 and 18 and gives 20; the vase takes 24 and gives 25.")
    r.go(1)
    r.open(1, 14); r.use(steps(1, 14), 19, 27, "a3"); r.use(steps(1, 14), 18, 28, "a5"); r.take(steps(1, 14), 20); r.down()
    r.open(1, 6); r.use(steps(1, 6), 24, 35, "a3"); r.tap(steps(1, 6), 36, "a5"); r.take(steps(1, 6), 25); r.down()
    c("Room 4: the pump takes 6 and then 7 (clue gate 12) and opens m5, whose note sets clue gate 14.")
    r.go(4)
    w("press " + md(6), "tap %s/hitMc" % spot(4, 7), "expect level HIT_ARR[11] 1",
      'until %s label "a3" within 2000' % spot(4, 7))
    w("press " + md(7), "tap %s/hitMc" % spot(4, 7), "expect level HIT_ARR[12] 1",
      'until %s label "a5" within 2000' % spot(4, 7), "expect level HIT_ARR[13] 1", "expect %s hand 1" % spot(4, 5))
    r.open(4, 5); w("expect level HIT_ARR[14] 1"); r.down()
    c("Room 1: lock R1-4 3 6 6 gives items 8 and 14; the statue takes item 8 (clue gate 21).")
    r.go(1)
    r.wheels(1, 4, [3, 6, 6], 15); r.take(steps(1, 4), 8, 14); r.down(); r.done(1, 4)
    r.open(1, 9); r.use(steps(1, 9), 8, 21, "a7"); r.down()
    w("expect %s hand 1" % spot(1, 9))
    c("Room 2: lock R2-1 3 4 4 3 gives item 15, whose window holds lock R2-4's code behind a tap,")
    c("item 20 and a dial (clue gate 31); lock R2-4 3 7 1 2 then gives item 21 and takes item 15.")
    r.go(2)
    r.wheels(2, 1, [3, 4, 4, 3], 23); r.take(steps(2, 1), 15); r.down(); r.done(2, 1)
    r.go(1); r.done(1, 9); r.go(2)
    r.window(15); r.tap(content(3), 29, "a3"); r.use(content(3), 20, 30, "a5"); r.tap(content(3), 31, "a7"); r.close()
    r.wheels(2, 4, [3, 7, 1, 2], 32); r.take(steps(2, 4), 21); r.down()
    w("expect level OBJECTTAKE_ARR[15][1] 1")
    c("Item 21 into room 1's slot lets room 3's cupboard give item 22; the pot turns it into 23.")
    r.go(1)
    r.open(1, 12); r.use(steps(1, 12), 21, 33, "a3"); r.down()
    w("expect %s hand 1" % spot(1, 12))
    r.go(3)
    r.open(3, 1); r.take(steps(3, 1), 22); r.down(); r.done(3, 1)
    r.open(3, 3); r.use(steps(3, 3), 22, 34, "a3"); r.take(steps(3, 3), 23); r.down()
    c("Room 1's machine takes 23, 25 and 26 (clue gate 40); item 26 stays for its second use.")
    r.go(1); r.done(1, 12)
    r.open(1, 8)
    r.use(steps(1, 8), 23, 38, "a3"); r.use(steps(1, 8), 25, 39, "a5"); r.use(steps(1, 8), 26, 40, "a7")
    w("expect %s visible 1" % md(26)); r.down()
    r.wheels(1, 5, [7, 3, 9], 41); r.take(steps(1, 5), 27); r.down(); r.done(1, 8)
    c("Room 2's frame takes 27 (clue gate 42); room 1's six wheels 3 6 1 4 2 5 give item 28.")
    r.go(2)
    r.open(2, 10); r.use(steps(2, 10), 27, 42, "a3"); r.down()
    r.go(1)
    r.wheels(1, 7, [3, 6, 1, 4, 2, 5], 43); r.take(steps(1, 7), 28); r.down()
    r.go(2); r.done(2, 10)
    r.open(2, 8); r.use(steps(2, 8), 28, 44, "a3"); r.take(steps(2, 8), 29); r.down()
    r.go(1)
    r.open(1, 1); r.use(steps(1, 1), 29, 45, "a3"); r.take(steps(1, 1), 30); r.down()
    c("Room 2's gate takes 30 and closes by itself; m11 opens at once and retires item 26; m12,")
    c("open once m11 is left, shows the order of room 4's three buttons (clue gate 53).")
    r.go(2)
    r.open(2, 9); r.use(steps(2, 9), 30, 46, "a3")
    w("wait 300", "frames 2", "expect level GME_TOPCOUNT 0", "expect level HIT_ARR[48] 1", "expect %s hand 1" % spot(2, 11))
    r.shut(2, 12)
    r.open(2, 11); r.use(steps(2, 11), 26, 49, "a3"); w("expect level HIT_ARR[51] 1"); r.down()
    w("expect level HIT_ARR[52] 1")
    r.open(2, 12); r.tap(steps(2, 12), 53, "a3"); r.down()
    c("Room 4's buttons 1 1 1 1 1 2 2 3 3 3 3 3 3 give items 31 and 32.")
    r.go(4)
    r.opener(4, 1)
    r.taps(steps(4, 1), ["c1"] * 5 + ["c2"] * 2 + ["c3"] * 6)
    w('until %s label "a4" within 2000' % steps(4, 1), "expect level HIT_ARR[54] 1")
    r.take(steps(4, 1), 31, 32); r.down(); r.done(4, 1)
    c("Room 1's cabinet: a tap, items 32, 14, 33 and 31, gives item 34, whose window takes item 35")
    c("(clue gate 60); room 4's lock R4-2 5 6 7 4 then gives items 36 and 37 and takes item 34.")
    r.go(1)
    r.open(1, 3); r.tap(steps(1, 3), 55, "a3")
    for item, flag, until in [(32, 56, "a5"), (14, 57, "a7"), (33, 58, "a9"), (31, 59, "a11")]:
        r.use(steps(1, 3), item, flag, until)
    r.take(steps(1, 3), 34); r.down()
    r.window(34); r.use(content(4), 35, 60, "a3"); r.close()
    r.go(4)
    r.wheels(4, 2, [5, 6, 7, 4], 61); r.take(steps(4, 2), 36, 37); r.down(); r.done(4, 2)
    r.go(1); r.done(1, 3); r.go(4)
    c("Window 5 (item 37) holds the twelve buttons' order behind a tap (clue gate 62).")
    r.window(37); r.tap(content(5), 62, "a3"); r.close()
    r.panel([37, 36])


def last_step(r):
    """Room 2's twelve buttons: a tap, item 36, the order 2 3 8 11 (a wrong press darkens them
    all); 300 ms after the rest state the zoom view closes and the door opens by itself."""
    c, w = r.c, r.w
    c()
    c("The last step: room 2's twelve buttons. A wrong press darkens the lit buttons and starts over.")
    r.go(2)
    r.open(2, 13)
    c("48 seconds of play so far: the countdown shows 480 - 48 and the score 7 x 48.")
    w('expect %s/TimeTxt text "432"' % L, 'expect %s/Scoretxt text "336"' % L)
    r.tap(steps(2, 13), 63, "a3"); r.use(steps(2, 13), 36, 64, "a5")
    b = lambda k: "%s/c%d" % (steps(2, 13), k)
    w("tap " + b(2), "tap " + b(3), "expect %s frame 2" % b(3), "tap " + b(4), "expect %s frame 1" % b(2),
      "expect %s frame 1" % b(4), "expect level Z_13_CLIP2_CLICK_COUNT 0")
    w("tap " + b(2), "tap " + b(3), "tap " + b(8), "tap " + b(11), "expect level HIT_ARR[65] 1", "expect input locked",
      "expect level GAME_Arr []", 'until %s label "a7" within 2000' % steps(2, 13), "expect input unlocked")
    w("wait 300", "frames 2", "expect level HIT_ARR[66] 1", "expect level HIT_ARR[67] 1", "expect input locked",
      "expect %s/LeftBtn visible 0" % L, "expect %s/RightBtn visible 0" % L, "expect flag LevelCompletbg 1")


def full_play():
    r = Level2Route(["Level 2 from the level select's L2 through every room, item and puzzle to the exit door, the",
               "level-end advertisement, the final page with the score, and on to level 3's start page."])
    new_game(r)
    r.c()
    first_half(r)
    r.c()
    second_half(r)
    last_step(r)
    w = r.w
    w('until %s label "a3" within 2000' % spot(2, 14), "expect nMc visible 1", 'expect nMc label "a2"',
      'until %s label "FinalPage" within 10000' % L, "expect input unlocked", "expect flag GAME_LEVEL2_END 1",
      "expect level timers 0", "expect store path2 empty")
    r.c("The score: 7 for each of the 51 seconds of play, the door's opening and the advertisement with them.")
    w('expect %s/total_txt text "357"' % L)
    r.c()
    r.c("Next level: level 3's start page.")
    w("ads close", "tap %s/NextLevel" % L, "expect / label a5", "expect flag LEVEL_NUM 3", "frames 2",
      'expect StartGameMc/MainGameMc3 label "StartPage"')
    return r.text()


def home_and_continue(r):
    """Home from the zoom view that is open, then the level select's L2 and Continue."""
    r.w("tap %s/HOME_BTN" % L, "tap %s/HomeMc/hmeYesBtn" % L, "expect / label a4", "tap L2", "frames 2",
        "expect %s/loadbtn frame 1" % L, "tap %s/loadbtn" % L, "frames 3")


def home_continue():
    r = Level2Route(["Level 2 left in the middle and continued: home with room 1 m6's zoom view open between its",
               "item drop and its tap step, and home from the tile rotation behind its inner zoom."])
    c, w = r.c, r.w
    new_game(r)
    r.c()
    c("Item 24 from room 2's bench into room 1's vase; the vase then waits for its tap.")
    r.go(2)
    r.open(2, 2); r.take(steps(2, 2), 24); r.down()
    r.go(1)
    r.open(1, 6); r.use(steps(1, 6), 24, 35, "a3")
    home_and_continue(r)
    c("The continue enters room 1 with the vase's zoom view open on its tap step, armed.")
    w("expect level CFRAME 1", "expect level GME_TOPCOUNT 6", 'expect %s label "a2"' % spot(1, 6),
      'expect %s label "a3"' % steps(1, 6), "expect %s/clickmc hand 1" % steps(1, 6), "expect input unlocked",
      "expect %s/DownBtn visible 1" % L, "expect %s/RightBtn visible 0" % L, "expect level GAME_Arr []")
    r.tap(steps(1, 6), 36, "a5"); r.take(steps(1, 6), 25); r.down(); r.done(1, 6)
    w('expect %s label "a3"' % state(1, 6))
    c()
    c("Item 13 into the tile board; one rotation, then home with the puzzle shown.")
    r.open(1, 10); r.take(steps(1, 10), 12); r.down()
    r.window(12); r.tap(content(1), 22, "a3"); r.take(content(1), 13); r.close()
    r.opener(1, 2); r.use(steps(1, 2), 13, 69, "a4")
    w("tap %s/puz/r1" % steps(1, 2), "wait 500", "expect %s/puz/m1 frame 3" % steps(1, 2))
    home_and_continue(r)
    c("The inner zoom is not saved: the zoom view opens on the opener, whose tap goes straight to the")
    c("puzzle (item 13 is in), dealt afresh.")
    w("expect level GME_TOPCOUNT 2", 'expect %s label "a1"' % steps(1, 2), "expect level DOWN_CLIP null")
    w("tap %s/clickmc" % steps(1, 2), 'expect %s label "a4"' % steps(1, 2))
    for k, face in enumerate([1, 2, 3, 3, 2, 1, 2, 1, 3], 1):
        w("expect %s/puz/m%d frame %d" % (steps(1, 2), k, face))
    c("Down returns to the opener and keeps the zoom view; a second Down closes it.")
    r.down()
    w('expect %s label "a1"' % steps(1, 2), "expect level GME_TOPCOUNT 2")
    r.down()
    w("expect level GME_TOPCOUNT 0", 'expect %s label "a2"' % state(1, 2), "expect %s hand 1" % spot(1, 2))
    r.panel([25])
    return r.text()


def main():
    write((("level2_full_play.esc", full_play()), ("level2_home_continue.esc", home_continue())))


if __name__ == "__main__":
    main()
