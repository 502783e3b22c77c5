// Level 2, room 1: the rows of its fifteen hotspots. m2 holds the tile rotation behind an inner
// zoom and the drop of item 13; m8 and m9 (and m11, m12) are clue hotspots, open until the
// puzzles that they feed are solved; m8 shares item 26 with room 2 m11.
#include "levels/level2/level2_rows.h"

namespace escape::level2 {

using namespace kinds;

const RoomRows kRoom1 = {{
    hotspot(1, {drop(Item{29}, Flag{45})}, {Item{30}}),
    // The tile rotation, behind the drop of item 13.
    hotspot(2, {drop(Item{13}, Flag{69}).behind(Opener::Inner), puzzle(Flag{68}, Opener::None)}, {Item{9}}),
    hotspot(3,
            {tapStep(Flag{55}), drop(Item{32}, Flag{56}), drop(Item{14}, Flag{57}), drop(Item{33}, Flag{58}),
             drop(Item{31}, Flag{59})},
            {Item{34}}),
    hotspot(4, {puzzle(Flag{15}, Opener::Inner)}, {Item{8}, Item{14}}),  // digit wheels 3, 6, 6; clue gates 12, 14
    hotspot(5, {puzzle(Flag{41}, Opener::Inner)}, {Item{27}}),           // digit wheels 7, 3, 9; clue gate 40
    hotspot(6, {drop(Item{24}, Flag{35}), tapStep(Flag{36})}, {Item{25}}),
    hotspot(7, {puzzle(Flag{43}, Opener::Inner)}, {Item{28}}),  // digit wheels 3, 6, 1, 4, 2, 5; clue gate 42
    hotspot(8, {drop(Item{23}, Flag{38}), drop(Item{25}, Flag{39}), reuse(kItem26.item, Flag{40})})
        .retiring(kItem26, Flag{50}),
    hotspot(9, {drop(Item{11}, Flag{19}), drop(Item{10}, Flag{20}), drop(Item{8}, Flag{21})}),
    pickUpSpot(10, {Item{12}}),
    hotspot(11, {tapStep(Flag{1})}),
    hotspot(12, {drop(Item{21}, Flag{33})}),
    hotspot(13, {tapStep(Flag{18})}, {Item{11}}),
    hotspot(14, {drop(Item{19}, Flag{27}), drop(Item{18}, Flag{28})}, {Item{20}}),
    hotspot(15, {drop(Item{9}, Flag{16}), tapStep(Flag{17})}, {Item{10}}),
}, {}};

}  // namespace escape::level2
