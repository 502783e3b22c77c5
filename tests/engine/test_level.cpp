/*
 * Scripts the test level by hooking functions to clip labels, on top of static tables that
 * describe its items, rooms and windows. Opening a zoom view or a window hooks the clip inside it,
 * whose labels then act in turn: one waits for an item, the next locks input and sets the step's
 * flag, and the rest unlocks input and offers what was won. HIT_ARR carries the progress, so a
 * clip entered again skips the drops already made.
 */
#include "tests/engine/test_level.h"

#include "engine/art_names.h"

namespace escape::testing {

const LevelTables& TestLevel::tables() {
  static const LevelTables t = [] {
    LevelTables l;
    l.number = 1;
    l.items = 7;
    // Indexed by item number, with entry 0 as a filler: entry 5 is 2 because item 5 comes in two
    // pieces.
    l.pieces = {1, 1, 1, 1, 1, 2, 1, 1};
    l.steps = 9;
    // Each completion row belongs to the hotspot at its position. No script here sets step 4, so
    // m3 does not complete and can be opened again and again.
    l.rooms = {
        RoomTable{.hotspots = 3, .zoomable = 3, .looseItems = {1, 2, 7},
                  .completion = byHotspot({{take(3)}, {step(3)}, {step(4)}})}
            .leading({.right = "a2"}),
        RoomTable{.hotspots = 2, .zoomable = 2, .looseItems = {4}, .locked = {1},
                  .completion = byHotspot({{take(6)}, {step(5)}})}
            .leading({.left = "a1"}),
    };
    // Position gives the window: item 7 opens window 1, which is finished once item 6 is taken,
    // and item 6 opens window 2, whose entry never completes.
    l.windowItems = {7, 6};
    l.windowContents = {{itemEntry(6)}, {neverEntry()}};
    return l;
  }();
  return t;
}

void TestLevel::steps(rt::ClipRef clip, std::vector<std::function<void(rt::ClipRef)>> labels) {
  for (size_t k = 0; k < labels.size(); ++k) {
    const std::string label = art::label(static_cast<int>(k + 1));
    // The role is copied into the hook because the vector is gone by the time the label is
    // reached.
    hook(clip, label, "step " + label, [clip, fn = labels[k]] { fn(clip); });
  }
}

std::function<void(rt::ClipRef)> TestLevel::waitFor(int item, int flag, const char* skipTo, bool reusable) {
  return [this, item, flag, skipTo, reusable](rt::ClipRef c) {
    // A drop already made jumps over its animation: with flag 1 set, m1 goes from a1 to a3, and
    // with flag 2 set as well, on to a5.
    if (HIT_ARR[flag] == 1) return c.gotoAndStop(skipTo);
    c.gotoAndStop(c.frame());
    EnabledFunc();
    armItemUse(c.child("hitMc"), item, c, reusable);
  };
}

// The flag is set as the animation starts, and the playhead is not stopped. Input stays locked
// until the next label's role unlocks it, so such a role must follow.
std::function<void(rt::ClipRef)> TestLevel::animate(int flag) {
  return [this, flag](rt::ClipRef) {
    DisabledFunc();
    HIT_ARR[flag] = 1;
  };
}

void TestLevel::ZOOM_SHOTS_FUN(int room) {
  rt::ClipRef picture = roomPicture(room);
  for (int i = 1; i <= tables().rooms[static_cast<size_t>(room - 1)].hotspots; ++i) {
    rt::ClipRef h = picture.child(art::hotspot(i));
    hook(h, "a1", "room view", [h, this, room, i]() mutable {
      h.gotoAndStop("a1");
      if (room == 1 && i == 1) h.child("m1_2").gotoAndStop(HIT_ARR[2] ? "a2" : "a1");
    });
    hook(h, "a2", "zoom view", [h, this, room, i]() mutable {
      h.gotoAndStop("a2");
      rt::ClipRef s = h.child(art::stepClip(i));
      // Wraps what a rest offers so that the clip is first held in place and input unlocked after
      // the animation before it.
      auto rest = [this](std::function<void(rt::ClipRef)> more) {
        return [this, more](rt::ClipRef c) {
          c.gotoAndStop(c.frame());
          EnabledFunc();
          more(c);
        };
      };
      if (room == 1 && i == 1) {
        steps(s, {waitFor(1, 1, "a3"), animate(1), waitFor(2, 2, "a5"), animate(2), rest([this](rt::ClipRef c) {
                    SINGLE_OBJECT_PROC_FUN(c, {3});
                    MULTIPLE_OBJECT_PROC_FUN(c, {5}, {{1, 2}});
                  })});
      } else if (room == 1 && i == 2) {
        // A reusable use hides item 3 but keeps it in the panel, so the rest has to show it again.
        steps(s, {waitFor(3, 3, "a3", true), animate(3), rest([this](rt::ClipRef) { panelItem(3).setVisible(true); })});
      } else if (room == 1 && i == 3) {
        steps(s, {[this](rt::ClipRef c) {
                    c.gotoAndStop("a1");
                    rt::ClipRef opener = c.child("clickmc");
                    opener.setHandCursor(true);
                    // The tap removes itself so that it cannot fire inside the inner zoom.
                    // DOWN_CLIP tells Down which clip to send back, and the role at a1 then adds
                    // the tap anew.
                    opener.addTap(tap("opener", [this, c](rt::ClipRef o) {
                      o.removeTap("opener");
                      DOWN_CLIP = c;
                      rt::ClipRef(c).gotoAndStop("a2");
                    }));
                  },
                  [](rt::ClipRef c) { c.gotoAndStop("a2"); }});
      } else if (room == 2 && i == 2) {
        // Flag 9 is set when the timer fires, so a later visit to this rest starts no further
        // exit. Passing the hotspot itself lets the engine tell whether that view is still the
        // open one.
        steps(s, {waitFor(4, 5, "a3"), animate(5), rest([this, h](rt::ClipRef) {
                    if (HIT_ARR[9]) return;
                    after(150, "auto exit", [this, h] {
                      HIT_ARR[9] = 1;
                      EnabledFunc();
                      DOWN_SET_FUN(h);
                    });
                  })});
      } else {
        steps(s, {[](rt::ClipRef c) { c.gotoAndStop("a1"); }});
      }
    });
  }
}

// Window 1 follows the same wait, animate and rest pattern as a hotspot, so opening it again with
// flag 6 set leads straight to item 6.
void TestLevel::IN_WIN_FUN(int window) {
  Z_IN_WIN_CLIP.gotoAndStop(art::label(window));
  rt::ClipRef content = Z_IN_WIN_CLIP.child(art::windowContent(window));
  if (window == 1) {
    steps(content, {waitFor(4, 6, "a3"), animate(6), [this](rt::ClipRef c) {
                      c.gotoAndStop("a3");
                      EnabledFunc();
                      SINGLE_OBJECT_PROC_FUN(c, {6});
                    }});
  } else {
    steps(content, {[](rt::ClipRef c) { c.gotoAndStop("a1"); }});
  }
}

}  // namespace escape::testing
