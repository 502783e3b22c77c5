#include "tests/monkey/saved_games.h"

#include <fstream>
#include <system_error>

#include "runtime/core/file_read.h"
#include "runtime/store/local_store.h"

namespace escape::monkey {
namespace {

namespace fs = std::filesystem;

// Far more than the stores of three levels ever take; a bound on what a replay holds in memory.
constexpr size_t kLargestFile = size_t{64} << 20;

// Whether a file of that name is one the stores keep in their folder: the database, its
// journals, its lock and any copy of it set aside all begin with the database's own name.
bool storeFile(const std::string& name) {
  return name.starts_with(fs::path(rt::StoreDatabase::kFileName).stem().string() + ".");
}

// A file itself, not a link to one.
bool plainFile(const fs::directory_entry& entry, std::error_code& ec) {
  return fs::is_regular_file(entry.symlink_status(ec));
}

}  // namespace

std::optional<SavedGames> SavedGames::read(const fs::path& folder, std::string& error) {
  SavedGames saved;
  std::error_code ec;
  if (!fs::exists(folder, ec) && !ec) return saved;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    if (!plainFile(*it, ec)) {
      error = file.string() + ": not a file, which a folder of saved games does not hold";
      return std::nullopt;
    }
    const rt::FileRead bytes = rt::readRegularFile(file, kLargestFile);
    if (!bytes.text) {
      error = file.string() + ": " + bytes.error;
      return std::nullopt;
    }
    saved.files_.emplace_back(file.filename().string(), *bytes.text);
  }
  if (ec) {
    error = folder.string() + ": " + ec.message();
    return std::nullopt;
  }
  return saved;
}

bool SavedGames::writeTo(const fs::path& folder, std::string& error) const {
  std::error_code ec;
  const fs::file_status there = fs::symlink_status(folder, ec);
  if (there.type() == fs::file_type::not_found) ec.clear();
  if (!ec && fs::exists(there)) {
    if (!fs::is_directory(there)) {
      error = folder.string() + ": there already and not a folder; it is left as it is";
      return false;
    }
    // Judged whole before anything in it goes.
    std::vector<fs::path> earlier;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (!plainFile(*it, ec) || !storeFile(it->path().filename().string())) {
        error = folder.string() + ": there already and holds " + it->path().filename().string() +
                ", which is not a saved game; the folder is left as it is";
        return false;
      }
      earlier.push_back(it->path());
    }
    for (const fs::path& file : earlier) {
      if (!ec) fs::remove(file, ec);
    }
  } else if (!ec) {
    fs::create_directories(folder, ec);
  }
  if (ec) {
    error = folder.string() + ": " + ec.message();
    return false;
  }
  for (const auto& [name, bytes] : files_) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      error = (folder / name).string() + ": cannot be written";
      return false;
    }
  }
  return true;
}

}  // namespace escape::monkey
