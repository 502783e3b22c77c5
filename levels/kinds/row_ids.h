#pragma once
// The numbers that a level's rows name, each of a type of its own, so that an item cannot stand
// where a step flag is expected: Item{29} is item 29 (its panel item md29, its loose item
// obj29_0), Flag{45} is step flag 45 (entry 45 of HIT_ARR). Item{} and Flag{} name none.
#include <compare>
#include <vector>

namespace escape::kinds {

struct Item {
  int id = 0;
  explicit operator bool() const { return id != 0; }
  auto operator<=>(const Item&) const = default;
};

struct Flag {
  int n = 0;
  explicit operator bool() const { return n != 0; }
  auto operator<=>(const Flag&) const = default;
};

// One piece of an item of several pieces.
struct Piece {
  Item item;
  int piece = 1;
};

// A tool used at several places: the item and the step flags of all its uses, named once per
// level. The rest state of each use removes it once every use is done (the tool retirement).
struct Tool {
  Item item;
  std::vector<Flag> uses;
};

// The item numbers, as the engine's offer lists take them.
inline std::vector<int> ids(const std::vector<Item>& items) {
  std::vector<int> out;
  for (Item i : items) out.push_back(i.id);
  return out;
}

}  // namespace escape::kinds
