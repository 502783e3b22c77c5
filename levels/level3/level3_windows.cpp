// Level 3's close-up windows: the rows of their contents in_1 to in_8. Window 3 is the chain
// window: four drops and a use of item 3 in turn, piece 1 of item 16 by its pick-up step and
// piece 2 at its rest. Windows 4 and 8 show clues.
#include "levels/level3/level3_rows.h"

namespace escape::level3 {

using namespace kinds;

const std::vector<WindowRow> kWindows = {
    window(1, {drop(8, 15), drop(9, 16)}, {14}),
    window(2, {reuse(3, 17)}, {15}).retiring(3, kItem3Uses, 19),
    // Item 3's retirement runs on a7, each time the chain waits there for item 18.
    window(3, {drop(15, 21), drop(13, 22), reuse(3, 23), drop(18, 24).retiringFirst(), pickUpStep(16, 1), drop(17, 25)})
        .retiring(3, kItem3Uses, 26)
        .offeringPieces({{16, 2}}),
    window(4, {tapStep(34)}, {}, "Z_IN_WIN_CLIP_CLICK"),  // clue gate of room 4 m6
    window(5, {tapStep(37)}, {18}, "Z_IN_WIN_CLIP_CLICK5"),
    window(6, {tapStep(42)}, {30}, "Z_IN_WIN_CLIP_CLICK6"),
    window(7, {drop(30, 43)}, {31}),
    window(8, {drop(31, 44)}),  // clue gate of room 2 m5
};

}  // namespace escape::level3
