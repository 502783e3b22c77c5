#!/usr/bin/env python3
"""Writes the scripts that play level 1's whole route, so that the route is written once:

  level1_full_play.esc     the main road: the level select, every room, item and puzzle, the exit
                           door, the level-end advertisement, the final page and level 2's start
  level1_after_door.esc    the app sent away while the door's advertisement runs: the continue
                           goes straight to the final page, and play again starts afresh

Run it after changing the route: python3 tests/scripts/level1_route.py
"""
import os

L = "StartGameMc/MainGameMc1"


class Script:
    def __init__(self):
        self.lines = []
        self.room = 1

    def c(self, s=""):
        self.lines.append(("# " + s) if s else "")

    def w(self, s):
        self.lines.append(s)

    def text(self):
        return "\n".join(self.lines) + "\n"


def spot(j, i):
    return "%s/Clip%d/m%d" % (L, j, i)


def steps(j, i):
    return "%s/m%d_1" % (spot(j, i), i)


def md(n):
    return "%s/PAN_MC/CONT_MC/md%d" % (L, n)


def window(k):
    return "%s/InWind/in_%d" % (L, k)


def to_start_page(s):
    """From start-up to level 1's start page."""
    w = s.w
    w("until / label a2 within 5000")
    w("until ad interstitial hidden within 5000")
    w("tap play_btn")
    w("tap next_btns")
    w("tap L1")
    w("frames 2")
    w('expect %s label "StartPage"' % L)


def start(s):
    """From start-up to a new game of level 1."""
    w = s.w
    to_start_page(s)
    w("tap %s/play_btn" % L)
    w("frames 2")
    w('expect %s label "a1"' % L)
    w("expect level Score 0")
    w("expect level GAME_Arr []")
    w("expect %s/LeftBtn visible 0" % L)
    w("expect %s/RightBtn visible 1" % L)


def route(s):
    """Every step of the level but the last, in an order that each item and clue allows."""
    c, w = s.c, s.w

    def go(j):
        while s.room != j:
            w("tap %s/%s" % (L, "RightBtn" if j > s.room else "LeftBtn"))
            s.room += 1 if j > s.room else -1
        w("frames 2")
        w("expect level CFRAME %d" % j)

    def open_(j, i):
        w("tap " + spot(j, i))
        w("frames 2")

    def down():
        w("tap %s/DownBtn" % L)
        w("frames 2")

    def take(clip, n):
        w("tap %s/obj%d_0" % (clip, n))
        w("wait 600")

    def drop(j, i, item, flag, until):
        w("press " + md(item))
        w("tap %s/hitMc" % steps(j, i))
        w("expect level HIT_ARR[%d] 1" % flag)
        w('until %s label "%s" within 2000' % (steps(j, i), until))

    def panel(items):
        w("expect level GAME_Arr [%s]" % ",".join(map(str, items)))

    def done(j, i):
        w("expect level COMPLETE_ARR%d[%d] 1" % (j, i))

    def tapmany(clip, names):
        for n in names:
            w("tap %s/%s" % (clip, n))

    c("The loose items at hand: 28 in room 1's picture, the pick-up spots of rooms 1 to 3.")
    w(f"tap {L}/Clip1/obj28_0"); w("wait 600")
    open_(1, 2); take(steps(1, 2), 11); down(); done(1, 2)
    go(2)
    open_(2, 5); take(steps(2, 5), 1); down(); done(2, 5)
    open_(2, 8); take(steps(2, 8), 9); down(); done(2, 8)
    c("Room 2 m7 stays shut until the hook m9 is used.")
    w(f"expect {spot(2,7)} hand 0")
    go(3)
    w(f"expect {spot(3,1)} hand 0")
    open_(3, 6); take(steps(3, 6), 35); down()
    open_(3, 8); take(steps(3, 8), 16); down()
    panel([16, 35, 9, 1, 11, 28])
    c()
    c("Item 1 into room 1's drawer gives item 2, which powers room 5's socket: the gate of the board.")
    go(1)
    open_(1, 4); drop(1, 4, 1, 1, "a3"); take(steps(1, 4), 2); down(); done(1, 4)
    w(f"expect {L}/Clip1/m4/m4_2 label \"a2\"")
    go(5)
    w(f"expect {L}/RightBtn visible 0")
    open_(5, 9); drop(5, 9, 2, 2, "a3"); down()
    w(f"expect {spot(5,9)} hand 1")
    c("Room 3's board: the three lines 1-4-5, 2-7-3, 6-7-8 give item 3.")
    go(3)
    open_(3, 5); w(f"tap {steps(3,5)}/clickmc")
    tapmany(steps(3, 5), ["c1", "c4", "c5", "c2", "c7", "c3", "c6", "c7", "c8"])
    w(f"until {steps(3,5)} label \"a4\" within 2000"); w("expect level HIT_ARR[62] 1")
    take(steps(3, 5), 3); down(); done(3, 5)
    go(5); w("expect level COMPLETE_ARR5[9] 1")
    go(4)
    open_(4, 1); drop(4, 1, 3, 4, "a3"); take(steps(4, 1), 4); down()
    go(5)
    open_(5, 3); drop(5, 3, 4, 5, "a3"); take(steps(5, 3), 5); take(steps(5, 3), 6); down(); done(5, 3)
    c()
    c("Close-up windows 1 and 2 (items 5 and 6) give items 7 and 8.")
    for item, k, flag, gives in [(5, 1, 6, 7), (6, 2, 7, 8)]:
        w(f"press {md(item)}"); w("frames 2")
        w(f"tap {window(k)}/clickmc"); w(f"expect level HIT_ARR[{flag}] 1")
        w(f"until {window(k)} label \"a3\" within 2000")
        take(window(k), gives)
        w(f"tap {L}/CloseBtn")
    panel([8, 7, 16, 35, 9, 11, 28])
    c("Room 2's machine takes 8, 7 and 9 in turn and gives item 10.")
    go(2)
    open_(2, 4)
    drop(2, 4, 8, 8, "a3"); drop(2, 4, 7, 9, "a5"); drop(2, 4, 9, 10, "a7")
    take(steps(2, 4), 10); down(); done(2, 4)
    c("Window 3 (item 11): a tap, then item 10, gives items 12 and 17; item 11 leaves the panel.")
    w(f"press {md(11)}"); w("frames 2")
    w(f"tap {window(3)}/clickmc"); w(f"until {window(3)} label \"a3\" within 2000")
    w(f"press {md(10)}"); w(f"tap {window(3)}/hitMc"); w(f"until {window(3)} label \"a5\" within 2000")
    take(window(3), 12); take(window(3), 17); w(f"tap {L}/CloseBtn")
    panel([17, 12, 16, 35, 28])
    c("Item 12 in room 3's frame shows the code of room 4's lock, 1 3 5 4, which gives item 13.")
    go(3)
    open_(3, 2); drop(3, 2, 12, 13, "a3"); down()
    w(f"expect {spot(3,2)} hand 1")
    go(4)
    open_(4, 4); w(f"tap {steps(4,4)}/clickmc")
    tapmany(steps(4, 4), ["c2"] * 2 + ["c3"] * 4 + ["c4"] * 3)
    w(f"until {steps(4,4)} label \"a4\" within 2000"); w("expect level HIT_ARR[14] 1")
    take(steps(4, 4), 13); down(); done(4, 4)
    go(3); done(3, 2)
    c("Item 13 at room 1's panel (it stays in the panel for its second use) gives item 14.")
    go(1)
    open_(1, 5); w(f"press {md(13)}"); w(f"tap {steps(1,5)}/hitMc")
    w(f"until {steps(1,5)} label \"a3\" within 2000"); w(f"expect {md(13)} visible 1")
    take(steps(1, 5), 14); down(); done(1, 5)
    c("Window 4 (item 14) and room 5 m7 give the two halves of the nine buttons' order 2 9 4.")
    w(f"press {md(14)}"); w("frames 2"); w("expect level HIT_ARR[16] 1"); w(f"tap {L}/CloseBtn")
    go(5)
    open_(5, 7); w("expect level HIT_ARR[17] 1"); down()
    open_(5, 4); w(f"tap {steps(5,4)}/clickmc")
    tapmany(steps(5, 4), ["c2", "c9", "c4"])
    w(f"until {steps(5,4)} label \"a4\" within 2000"); w("expect level HIT_ARR[18] 1")
    take(steps(5, 4), 15); down(); done(5, 4); done(5, 7)
    panel([15, 13, 17, 16, 35, 28])
    c("Window 5 (item 15) takes 16, then 17, and gives item 18.")
    w(f"press {md(15)}"); w("frames 2")
    w(f"press {md(16)}"); w(f"tap {window(5)}/hitMc"); w(f"until {window(5)} label \"a3\" within 2000")
    w(f"press {md(17)}"); w(f"tap {window(5)}/hitMc"); w(f"until {window(5)} label \"a5\" within 2000")
    take(window(5), 18); w(f"tap {L}/CloseBtn")
    c()
    c("The chain 18 -> 19 -> 20 -> 21 -> 22 -> 23 -> 24 through rooms 1 to 4.")
    chain = [(1, 6, 18, 21, 19), (2, 1, 19, 22, 20), (1, 7, 20, 23, 21), (4, 6, 21, 24, 22), (3, 7, 22, 25, 23), (2, 6, 23, 26, 24)]
    for j, i, item, flag, gives in chain:
        go(j); open_(j, i); drop(j, i, item, flag, "a3"); take(steps(j, i), gives); down(); done(j, i)
    c("Item 24 in room 3's screen plays the tiles' clue; it replays at the next visit.")
    go(3)
    open_(3, 4); drop(3, 4, 24, 27, "a5"); down()
    open_(3, 4); w(f"until {steps(3,4)} label \"a5\" within 2000"); down()
    c("Room 4's tiles: swap 1 and 2, then 1 and 3, gives item 25.")
    go(4)
    open_(4, 7); w(f"tap {steps(4,7)}/clickmc")
    w(f"tap {steps(4,7)}/m1"); w(f"tap {steps(4,7)}/m2"); w("wait 500")
    w(f"tap {steps(4,7)}/m1"); w(f"tap {steps(4,7)}/m3")
    w(f"until {steps(4,7)} label \"a4\" within 2000"); w("expect level HIT_ARR[28] 1")
    take(steps(4, 7), 25); down(); done(4, 7)
    go(3); done(3, 4)
    c("Item 25 on room 2's hook unlocks m7 at once; item 13's second use there retires it.")
    go(2)
    w(f"press {md(25)}"); w(f"tap {spot(2,9)}/hitMc"); w("expect level HIT_ARR[29] 1")
    w(f"until {spot(2,9)} label \"a3\" within 2000"); w(f"expect {spot(2,7)} hand 1")
    open_(2, 7); w(f"press {md(13)}"); w(f"tap {steps(2,7)}/hitMc")
    w(f"until {steps(2,7)} label \"a3\" within 2000"); w("expect level HIT_ARR[33] 1")
    take(steps(2, 7), 26); take(steps(2, 7), 27); down(); done(2, 7)
    panel([27, 26, 35, 28])
    go(1)
    open_(1, 3); drop(1, 3, 26, 36, "a3"); take(steps(1, 3), 30); down(); done(1, 3)
    go(2)
    open_(2, 2); drop(2, 2, 27, 34, "a3"); drop(2, 2, 28, 35, "a5"); take(steps(2, 2), 29); down(); done(2, 2)
    c("Room 5's clock: a tap, items 29 and 30; it shows room 1's code 3 7, which gives item 31.")
    go(5)
    open_(5, 5); w(f"tap {steps(5,5)}/clickmc"); w(f"until {steps(5,5)} label \"a3\" within 2000")
    drop(5, 5, 29, 38, "a5"); drop(5, 5, 30, 39, "a7"); down()
    go(1)
    open_(1, 1); w(f"tap {steps(1,1)}/clickmc")
    tapmany(steps(1, 1), ["c1"] * 2 + ["c2"] * 6)
    w(f"until {steps(1,1)} label \"a4\" within 2000"); take(steps(1, 1), 31); down(); done(1, 1)
    c("Item 31 into room 3's hatch: the zoom view closes by itself and m1, the twelve buttons'")
    c("clue, opens.")
    go(3)
    open_(3, 10); drop(3, 10, 31, 41, "a3"); w("wait 200"); w("frames 2")
    w("expect level GME_TOPCOUNT 0"); w("expect level HIT_ARR[42] 1"); w("expect level HIT_ARR[43] 1"); done(3, 10)
    open_(3, 1); w("expect level HIT_ARR[44] 1"); down()
    go(5)
    done(5, 5)
    open_(5, 6); w(f"tap {steps(5,6)}/clickmc")
    tapmany(steps(5, 6), ["c1", "c3", "c6", "c8", "c9", "c11"])
    w(f"until {steps(5,6)} label \"a4\" within 2000"); take(steps(5, 6), 32); down(); done(5, 6)
    go(4)
    open_(4, 8); drop(4, 8, 32, 46, "a3"); take(steps(4, 8), 33); down()
    go(3)
    done(3, 1)
    open_(3, 3); drop(3, 3, 33, 47, "a3"); take(steps(3, 3), 34); down()
    c("Room 5's statue takes 34 and 35 and shows room 3's code 1 3 2, which gives item 36.")
    go(5)
    open_(5, 1); drop(5, 1, 34, 48, "a3"); drop(5, 1, 35, 49, "a5"); down()
    panel([])
    go(3)
    open_(3, 9); w(f"tap {steps(3,9)}/clickmc")
    tapmany(steps(3, 9), ["c2"] * 2 + ["c3"])
    w(f"until {steps(3,9)} label \"a4\" within 2000"); take(steps(3, 9), 36); down(); done(3, 9)
    c("Window 6 (item 36) shows room 2's code 4 1 3 4; the lock takes item 36 and gives item 37.")
    w(f"press {md(36)}"); w("frames 2"); w(f"tap {window(6)}/clickmc")
    w(f"until {window(6)} label \"a3\" within 2000"); w("expect level HIT_ARR[51] 1"); w(f"tap {L}/CloseBtn")
    go(2)
    open_(2, 3); w(f"tap {steps(2,3)}/clickmc")
    tapmany(steps(2, 3), ["c1"] * 3 + ["c3"] * 2 + ["c4"] * 3)
    w(f"until {steps(2,3)} label \"a4\" within 2000"); panel([]); take(steps(2, 3), 37); down(); done(2, 3)
    go(4)
    open_(4, 2); drop(4, 2, 37, 53, "a3"); down()
    go(5)
    open_(5, 2); w(f"tap {steps(5,2)}/clickmc")
    tapmany(steps(5, 2), ["c1", "c3"])
    w(f"until {steps(5,2)} label \"a4\" within 2000"); take(steps(5, 2), 38); down(); done(5, 2)
    go(4); done(4, 2)
    go(1)
    open_(1, 8); drop(1, 8, 38, 55, "a3"); take(steps(1, 8), 39); down()
    go(5)
    open_(5, 8); drop(5, 8, 39, 56, "a3"); take(steps(5, 8), 40); down()
    c("Window 7 (item 40) shows the two buttons' order 2 2 1 1, which gives item 41.")
    w(f"press {md(40)}"); w("frames 2"); w(f"tap {window(7)}/clickmc")
    w(f"until {window(7)} label \"a5\" within 2000"); w("expect level HIT_ARR[57] 1"); w(f"tap {L}/CloseBtn")
    go(4)
    open_(4, 5)
    tapmany(steps(4, 5), ["c2", "c2", "c1", "c1"])
    w(f"until {steps(4,5)} label \"a3\" within 2000"); panel([]); take(steps(4, 5), 41); down(); done(4, 5)
    c()


def last_step(s):
    """Item 41 into room 4's switch: 150 ms after its rest the zoom view closes, the room entry
    runs again and the door opens by itself."""
    c, w = s.c, s.w
    c()
    c("The last step: item 41 into room 4's switch. 150 ms after its rest the zoom view closes, the")
    c("room entry runs again and the door opens by itself.")
    w("tap " + spot(4, 3))
    w("frames 2")
    c("48 seconds of play so far: the countdown shows 480 - 48 and the score 7 x 48.")
    w('expect %s/TimeTxt text "432"' % L)
    w('expect %s/Scoretxt text "336"' % L)
    w("press " + md(41))
    w("tap %s/hitMc" % steps(4, 3))
    w("expect level HIT_ARR[59] 1")
    w('until %s label "a3" within 2000' % steps(4, 3))
    w("wait 200")
    w("frames 2")
    w("expect level HIT_ARR[60] 1")
    w("expect level HIT_ARR[61] 1")
    w("expect input locked")
    w("expect %s/LeftBtn visible 0" % L)
    w("expect %s/RightBtn visible 0" % L)
    w("expect flag LevelCompletbg 1")


def to_the_door(about):
    """A script that plays level 1 from start-up until its door has opened."""
    s = Script()
    for line in about:
        s.c(line)
    s.c("Written by level1_route.py.")
    s.c()
    start(s)
    s.c()
    route(s)
    last_step(s)
    return s


def full_play():
    s = to_the_door(["Level 1 from the level select through every room, item and puzzle to the exit door, the",
                     "level-end advertisement, the final page with the score, and on to level 2's start page."])
    w = s.w
    w('until %s label "a3" within 2000' % spot(4, 9))
    w("expect nMc visible 1")
    w('expect nMc label "a2"')
    w('until %s label "FinalPage" within 10000' % L)
    w("expect input unlocked")
    w("expect flag GAME_LEVEL1_END 1")
    w("expect level timers 0")
    s.c("Two more seconds passed during the door's opening and the advertisement: 7 x 50.")
    w('expect %s/total_txt text "350"' % L)
    s.c()
    s.c("Next level: level 2's start page.")
    w("ads close")
    w("tap %s/NextLevel" % L)
    w("expect / label a5")
    w("expect flag LEVEL_NUM 2")
    w("frames 2")
    w('expect StartGameMc/MainGameMc2 label "StartPage"')
    return s.text()


def after_door():
    s = to_the_door(["Level 1 played to its exit door; while the door's advertisement runs, the app goes to the",
                     "background and the system closes it. Continuing that game goes straight to the final page,",
                     "without advertisement, and play again from there starts the level afresh."])
    c, w = s.c, s.w
    w('until nMc label "a2" within 2000')
    w("app deactivate")
    w("expect store path1 CFRAME 4")
    w("restart")
    c()
    c("Back in the app: the saved game is offered and continues into room 4, whose open door ends play.")
    to_start_page(s)
    w("expect %s/loadbtn frame 1" % L)
    w("tap %s/loadbtn" % L)
    w("frames 2")
    w('expect %s label "FinalPage"' % L)
    w('expect nMc label "a1"')
    w("expect flag FinalAdShow 0")
    w("expect input unlocked")
    w("expect level timers 0")
    c("Play again: the start page offers no continue, and a new game starts from nothing.")
    w("tap %s/again_btn" % L)
    w('expect %s label "StartPage"' % L)
    w("expect store path1 empty")
    w("tap %s/play_btn" % L)
    w("frames 2")
    w('expect %s label "a1"' % L)
    w("expect level GAME_Arr []")
    w("expect level HIT_ARR[61] 0")
    w("expect level Score 0")
    w("expect %s/Clip1/obj28_0 visible 1" % L)
    w("expect %s hand 1" % spot(1, 2))
    return s.text()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, text in (("level1_full_play.esc", full_play()), ("level1_after_door.esc", after_door())):
        with open(os.path.join(here, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
