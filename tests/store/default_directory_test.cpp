// Where the game keeps its stores when it is not told otherwise, and that opening makes it.
#include <cstdlib>
#include <optional>

#include "tests/store/store_test.h"

namespace store_test {
namespace {

// The saved values are matched to these names by position.
constexpr const char* kVariables[] = {"ESCAPE_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Sets the three variables for one case and puts the old values back afterwards.
class Environment {
 public:
  Environment() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // Copied, since later changes to the environment may invalidate the pointer. An unset
      // variable is kept as nullopt, apart from one set to empty text.
      saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~Environment() {
    for (size_t i = 0; i < saved_.size(); ++i) set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  // Null removes the variable, while empty text sets it to empty; the cases below need both.
  static void set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST(StoreDirectory, ComesFromTheGameVariableThenTheDataHomeThenHome) {
  struct Case {
    const char* name;
    const char* gameDir;
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // With a data home of "data", which is not absolute, the answer falls through to the home
  // directory: /home/p/.local/share/escape.
  const Case cases[] = {
      {"game variable first", "/games/escape", "/data", "/home/p", "/games/escape"},
      {"empty game variable counts as unset", "", "/data", "/home/p", "/data/escape"},
      {"data home", nullptr, "/data", "/home/p", "/data/escape"},
      {"relative data home is ignored", nullptr, "data", "/home/p", "/home/p/.local/share/escape"},
      {"home", nullptr, nullptr, "/home/p", "/home/p/.local/share/escape"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made before the variables are changed and destroyed at the end of each round, so every case
    // starts from the real environment and leaves it restored.
    Environment environment;
    Environment::set("ESCAPE_DATA_DIR", c.gameDir);
    Environment::set("XDG_DATA_HOME", c.dataHome);
    Environment::set("HOME", c.home);
    EXPECT_EQ(rt::StoreDatabase::defaultDirectory(), fs::path(c.expected));
  }
}

TEST_F(StoreTest, OpeningMakesTheMissingDirectories) {
  // Two levels, "data" and "escape", are asked for below the test's folder, so making only the
  // last one would not be enough.
  const fs::path file = dir_ / "data" / "escape" / rt::StoreDatabase::kFileName;
  rt::StoreDatabase db(file);
  db.store("path1").set("CFRAME", 1);
  EXPECT_TRUE(db.store("path1").flush());
  EXPECT_TRUE(fs::is_regular_file(file));
  // The first log line is read only when the check fails, that is, when there is one.
  EXPECT_TRUE(log_.empty()) << log_.front();
}

}  // namespace
}  // namespace store_test
