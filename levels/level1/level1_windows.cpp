// Level 1's close-up windows: the rows of their contents in_1 to in_7. Windows 4, 6 and 7 show
// clues; window 7 replays its clue at every opening after its tap.
#include "levels/level1/level1_rows.h"

namespace escape::level1 {

using namespace kinds;

const std::vector<WindowRow> kWindows = {
    window(1, {tapStep(6)}, {7}, "Z_IN_WIN_CLIP_CLICK"),
    window(2, {tapStep(7)}, {8}, "Z_IN_WIN_CLIP_CLICK1"),
    window(3, {tapStep(11), drop(10, 12)}, {12, 17}, "Z_IN_WIN_CLIP_CLICK2"),
    clueWindow(4, 16),
    window(5, {drop(16, 19), drop(17, 20)}, {18}),
    window(6, {tapStep(51)}, {}, "Z_IN_WIN_CLIP_CLICK6"),
    window(7, {tapStep(57), replay(57, false)}, {}, "Z_IN_WIN_CLIP_CLICK7"),
};

}  // namespace escape::level1
