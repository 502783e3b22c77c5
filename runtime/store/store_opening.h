#pragma once
// Opening the SQLite file behind the stores: for writing (an unreadable file is moved aside and a
// fresh one made), or, when it cannot be written, for reading only.
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/store/store_file.h"

namespace rt::store {

struct Opened {
  std::unique_ptr<StoreFile> file;  // null when the file could not be opened so
  std::string words;                // why not, in plain words ("the disk is full")
  std::string detail;               // why not, as the system or the database put it
};

// Opens the file, in a folder that exists and whose lock is held, for writing: makes the schema in
// a new file, and moves a file that is not a readable store file aside (reported in the debug
// output), starting a fresh one, or only the journals beside it when they are not its own. A
// problem of the place (the folder, the disk, another program holding the file, something other
// than a regular file in the way) leaves the files as they are.
Opened openForWriting(const std::filesystem::path& file);

// Opens the file for reading only, when it cannot be written: in place when SQLite can read it
// so, else from a copy in memory, taken only when every saved change is in the file itself (none
// waiting in its journal). Null when neither can be done. Never changes or moves the file.
std::unique_ptr<StoreFile> openForReading(const std::filesystem::path& file);

}  // namespace rt::store
