// Level 2's close-up windows: the rows of their contents in_1 to in_5. Windows 1 and 2 give an
// item; windows 3, 4 and 5 set the clue gates of room 2 m4, room 4 m2 and room 2 m13.
#include "levels/level2/level2_rows.h"

namespace escape::level2 {

using namespace kinds;

const std::vector<WindowRow> kWindows = {
    window(1, {tapStep(Flag{22})}, {Item{13}}, "Z_IN_WIN_CLIP_CLICK"),
    window(2, {drop(Item{17}, Flag{26})}, {Item{18}}),
    window(3,
           {tapStep(Flag{29}, "Z_IN_WIN_CLIP_CLICK1"), drop(Item{20}, Flag{30}),
            tapStep(Flag{31}, "Z_IN_WIN_CLIP_CLICK2")}),
    window(4, {drop(Item{35}, Flag{60})}),
    window(5, {tapStep(Flag{62})}, {}, "Z_IN_WIN_CLIP_CLICK5"),
};

}  // namespace escape::level2
