#pragma once
// Whether the journals found beside the stores' database belong to it. SQLite replays a log or a
// rollback journal into the database it lies beside, whichever database wrote it: a stray journal
// of another database would spoil a good file, and so would a check made on the file itself,
// before the file is judged. So the journals are first replayed on a copy, beside the database.
#include <filesystem>
#include <string>

namespace rt::store {

enum class Journals {
  belong,   // replayed, they leave the stores (or nothing yet): the database is opened with them
  foreign,  // they spoil a database that is good without them: they are not its own
  damaged,  // the database is no store with them or without them
  unknown,  // the copy could not be made or checked (a full disk, say)
};

struct JournalCheck {
  Journals journals;
  // What spoils the database: with its journals when they are foreign, without them when it is
  // damaged; or why it could not be seen.
  std::string why;
};

// Checks the journals beside the database. Nothing of the database's own files is written; the
// copy is gone again when it returns. Only while the folder's lock is held, as the copy has one
// name in the folder.
JournalCheck checkJournals(const std::filesystem::path& database);

}  // namespace rt::store
