// Flushes level records into a store until it is killed. The kill test kills it at random
// moments to show that a kill during a flush leaves one whole record in the file.
//
// Usage: escape_store_flush_loop <database file> <first generation>
// Record n (counting from 0) carries the generation <first generation> + n in every value. One
// byte goes to standard output when the store is open, and one after every finished flush.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/store/level_one_record.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <database file> <first generation>\n", argv[0]);
    return 2;
  }
  rt::StoreDatabase db(argv[1]);
  rt::LocalStore& store = db.store("path1");
  if (write(STDOUT_FILENO, "r", 1) != 1) return 3;
  for (long generation = std::strtol(argv[2], nullptr, 10);; ++generation) {
    store_test::fill(store, store_test::stampedRecord(generation));
    if (!store.flush()) return 4;
    if (write(STDOUT_FILENO, "f", 1) != 1) return 3;
  }
}
