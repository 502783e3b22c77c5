// Level 3's close-up windows: the rows of their contents in_1 to in_8. Window 3 is the chain
// window: four drops and a use of item 3 in turn, piece 1 of item 16 by its pick-up step and
// piece 2 at its rest. Windows 4 and 8 show clues.
#include "levels/level3/level3_rows.h"

namespace escape::level3 {

using namespace kinds;

const std::vector<WindowRow> kWindows = {
    window(1, {drop(Item{8}, Flag{15}), drop(Item{9}, Flag{16})}, {Item{14}}),
    window(2, {reuse(kItem3.item, Flag{17})}, {Item{15}}).retiring(kItem3, Flag{19}),
    // Item 3's retirement runs on a7, each time the chain waits there for item 18.
    window(3,
           {drop(Item{15}, Flag{21}), drop(Item{13}, Flag{22}), reuse(kItem3.item, Flag{23}),
            drop(Item{18}, Flag{24}).retiringFirst(), pickUpStep(Item{16}, 1), drop(Item{17}, Flag{25})})
        .retiring(kItem3, Flag{26})
        .offeringPieces({{Item{16}, 2}}),
    window(4, {tapStep(Flag{34})}, {}, "Z_IN_WIN_CLIP_CLICK"),  // clue gate of room 4 m6
    window(5, {tapStep(Flag{37})}, {Item{18}}, "Z_IN_WIN_CLIP_CLICK5"),
    window(6, {tapStep(Flag{42})}, {Item{30}}, "Z_IN_WIN_CLIP_CLICK6"),
    window(7, {drop(Item{30}, Flag{43})}, {Item{31}}),
    window(8, {drop(Item{31}, Flag{44})}),  // clue gate of room 2 m5
};

}  // namespace escape::level3
