/*
 * Joins both database names with the shared suffixes, so a suffix added there appears here too.
 */
#include "runtime/store/store_files.h"

#include "runtime/store/local_store.h"

namespace rt::store {

std::vector<std::string> folderFileNames() {
  std::vector<std::string> names;
  // Two bases with three suffixes each give eight names; the lock makes nine.
  for (std::string_view base : {std::string_view(StoreDatabase::kFileName), kCheckCopyName}) {
    names.emplace_back(base);
    for (std::string_view suffix : kSideFileSuffixes) names.push_back(std::string(base) + std::string(suffix));
  }
  names.emplace_back(StoreDatabase::kLockFileName);
  return names;
}

}  // namespace rt::store
