// The monkey's journal of inputs: however many lines come, it holds no more than its bound in
// memory, gives every line back, in order, and knows how long they are written out.
#include "tests/monkey/journal.h"

#include <gtest/gtest.h>

#include <sstream>

namespace escape::monkey {
namespace {

TEST(InputJournal, HoldsABoundedNumberOfLinesInMemoryAndGivesEveryLineBackInOrder) {
  constexpr size_t kBound = 64;
  InputJournal journal(kBound);
  ASSERT_EQ(journal.error(), "");
  std::string expected;
  size_t most = 0;
  for (int i = 0; i < 50000; ++i) {
    const std::string line = "tapat " + std::to_string(i % 800) + " " + std::to_string(i);
    journal.add(line);
    expected += line + '\n';
    most = std::max(most, journal.inMemory());
  }
  EXPECT_LT(most, kBound);
  EXPECT_EQ(journal.size(), 50000u);
  EXPECT_EQ(journal.bytes(), expected.size());
  std::ostringstream out;
  EXPECT_TRUE(journal.writeTo(out));
  EXPECT_TRUE(out.str() == expected) << "the lines given back differ from those added";
  // Read back again, and after more lines: nothing is consumed by reading.
  journal.add("frames 2");
  std::ostringstream again;
  EXPECT_TRUE(journal.writeTo(again));
  EXPECT_TRUE(again.str() == expected + "frames 2\n");
  EXPECT_EQ(journal.error(), "");
}

}  // namespace
}  // namespace escape::monkey
