#pragma once
// A level's art against the conditions that its tables set, as a player reads them: what each
// puzzle's instruction says its answer waits for (its clue gates), what each locked spot's room
// view says opens it, until when a clue spot stays open, what opens an exit door of its own
// spot, how many uses a tool has and where, and the looks of a finished spot and of one not open
// yet. The words are made here from the rows, the tables and the puzzles, so that a table that
// changes without its art fails.
#include <memory>
#include <string>
#include <vector>

#include "tests/game/art_walk.h"
#include "tests/game/level_index.h"

namespace escape::testing {

// How the art names a place and what happens there: "room 5, spot 7", "the close-up of item
// 14"; "item 30 is used in room 5, spot 5", "the button in ... is tapped", "the clue in ... is
// seen", "the puzzle in ... is solved", "room 2, spot 9 is done".
class ConditionWords {
 public:
  ConditionWords(const LevelIndex& index, const LevelTables& tables) : index_(index), tables_(tables) {}
  std::string place(const Place& p) const;
  // What the one script that sets the step flag does, where; "" for a flag without one setter.
  std::string setterOf(int flag) const;
  // The clue gates' words: "(it counts only once a, b and c)".
  std::string countsOnce(const std::vector<int>& gates) const;

 private:
  const LevelIndex& index_;
  const LevelTables& tables_;
};

// "a", "a and b", "a, b and c".
std::string allOf(const std::vector<std::string>& parts);

class LevelWordsTest : public LevelArtTest {
 protected:
  LevelWordsTest(int level, const LevelTables& tables, const kinds::LevelRows& rows)
      : LevelArtTest(level, tables), rows_(rows), index_(rows, tables), words_(index_, tables) {}

  // Each puzzle's puzzle label tells its clue gates.
  void clueGates(const std::vector<std::unique_ptr<Puzzle>>& puzzles);
  // Each spot that starts locked says, in its room view, which spot opens it; a pick-up spot
  // whose offer waits for a flag says what it waits for.
  void locksAndOffers();
  // A spot whose completion waits for a step elsewhere says, in its room view, until when it
  // stays open.
  void openUntil();
  // An exit door of its own spot says what opens it.
  void exitDoor();
  // At each use of a tool, the instruction counts its uses and names the other places.
  void toolUses(const std::vector<kinds::Tool>& tools);
  // A rest state with nothing to take says that it is done; the room view of a finished spot has
  // the done mark (under its rewards, which hide it until they are taken); a locked spot's first
  // room state has the dashed frame of a spot not open yet, which no finished state has.
  void finishedAndLockedLooks();

 private:
  // The text fields of a symbol on a frame, one line, whitespace made single spaces.
  static std::string textOn(const rt::Symbol* s, int frame);
  // Whether a child whose name begins with `prefix` stands on the frame.
  static bool hasChildOn(const rt::Symbol* s, const std::string& prefix, int frame);
  void expectSays(const std::string& text, const std::string& words, const std::string& where);
  // The step clip (or close-up content) of a place of the rows, and its row; null where the art
  // or the rows have none.
  const rt::Symbol* stepClipOf(const Place& p, std::string& where);
  const kinds::StepClipRow* rowOf(const Place& p) const;
  // Frame of the label a<k + 1>, for the k-th of a step clip's label roles.
  int frameOf(const rt::Symbol* clip, size_t k, const std::string& where);
  // A zone hotspot's room-state clip m<i>_2.
  const rt::Symbol* roomState(int j, int i);

  const kinds::LevelRows& rows_;
  LevelIndex index_;
  ConditionWords words_;
};

}  // namespace escape::testing
