#pragma once
// Reading a whole file the game was given (the art's files, a script): only a regular file, never
// a device, a pipe or a directory, which could be read without end or hang; at most a stated
// size; and, where the file must belong to a directory, only when its real path (symbolic links
// followed) lies inside that directory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

struct FileRead {
  std::optional<std::string> text;
  std::string error;  // why it cannot be read, one line, without the file's name
};

// Reads `path` whole. `inside`, when given, is the directory the file's real path must lie in.
FileRead readRegularFile(const std::filesystem::path& path, size_t limit,
                         const std::optional<std::filesystem::path>& inside = std::nullopt);

// Why a file cannot be opened, for an errno value ("no such file", "permission denied", ...).
std::string openFailure(int error);

// What a file that is not a regular file is, by its mode: "a directory", "a pipe", "a symbolic
// link", ...
std::string fileKind(unsigned mode);

// Whether `file` lies below the directory `dir`; both are real paths (links followed).
bool liesBelow(const std::filesystem::path& dir, const std::filesystem::path& file);

}  // namespace rt
