// Level 1's close-up windows: the rows of their contents in_1 to in_7. Windows 4, 6 and 7 show
// clues; window 7 replays its clue at every opening after its tap.
#include "levels/level1/level1_rows.h"

namespace escape::level1 {

using namespace kinds;

const std::vector<WindowRow> kWindows = {
    window(1, {tapStep(Flag{6})}, {Item{7}}, "Z_IN_WIN_CLIP_CLICK"),
    window(2, {tapStep(Flag{7})}, {Item{8}}, "Z_IN_WIN_CLIP_CLICK1"),
    window(3, {tapStep(Flag{11}), drop(Item{10}, Flag{12})}, {Item{12}, Item{17}}, "Z_IN_WIN_CLIP_CLICK2"),
    clueWindow(4, Flag{16}),
    window(5, {drop(Item{16}, Flag{19}), drop(Item{17}, Flag{20})}, {Item{18}}),
    window(6, {tapStep(Flag{51})}, {}, "Z_IN_WIN_CLIP_CLICK6"),
    window(7, {tapStep(Flag{57}), replay(Flag{57}, false)}, {}, "Z_IN_WIN_CLIP_CLICK7"),
};

}  // namespace escape::level1
