#pragma once
// The instance names and frame labels that the game addresses in the art, made in one place.
// Every name that carries a number (a room, a hotspot, an item, a label) is built here.
#include <cstddef>
#include <string>

namespace escape::art {

inline std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// "a<k>": the k-th positional label of a screen, room, close-up window or step clip.
inline std::string label(int k) { return numbered("a", k); }
// "Clip<j>": room j's picture on the level clip.
inline std::string roomPicture(int room) { return numbered("Clip", room); }
// "m<i>": hotspot i of a room picture (also an in-room object or the exit door).
inline std::string hotspot(int i) { return numbered("m", i); }
// "m<i>_1": the step clip inside hotspot i's zoom view.
inline std::string stepClip(int i) { return hotspot(i) + "_1"; }
// "m<i>_2": the room-state clip of hotspot i, drawn in the room view.
inline std::string roomState(int i) { return hotspot(i) + "_2"; }
// "doneMark": the mark a hotspot's room view shows once the hotspot is complete, where the art
// gives it one (a spot whose room view has no room-state clip to show its last state).
inline constexpr const char* kDoneMark = "doneMark";
// "obj<item>_<piece>": a loose item; piece 0 for an item of a single piece.
inline std::string looseItem(int item, int piece = 0) { return numbered("obj", item) + "_" + std::to_string(piece); }
// The piece number of a loose item's name, the number after its last underscore; 0 when there is none.
inline int looseItemPiece(const std::string& name) {
  const std::size_t underscore = name.rfind('_');
  if (underscore == std::string::npos) return 0;
  try {
    return std::stoi(name.substr(underscore + 1));
  } catch (...) {
    return 0;
  }
}
// "md<item>": an item's clip in the panel.
inline std::string panelItem(int item) { return numbered("md", item); }
// "nn<k>": the k-th slot of the panel's page.
inline std::string panelSlot(int k) { return numbered("nn", k); }
// "s<k>": the k-th drop mark of a double use.
inline std::string dropMark(int k) { return numbered("s", k); }
// "in_<k>": close-up window k's content clip.
inline std::string windowContent(int k) { return numbered("in_", k); }
// "L<level>": a level button of the level select screen.
inline std::string levelButton(int level) { return numbered("L", level); }
// "MainGameMc<level>": the level clip of that level, on the game screen's StartGameMc.
inline std::string levelClip(int level) { return numbered("MainGameMc", level); }

}  // namespace escape::art
