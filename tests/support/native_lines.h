// A census read apart from the database layer, for expected figures that don't pass through it: a connection
// of its own on the file, in SQLite's own dialect.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace palko {

// Runs `statements`, which may change the file too, and gives every row that they select, its columns joined
// by "|" and a NULL written "null". Throws with SQLite's text, and the statements, where the file can't be
// opened or a statement fails.
std::vector<std::string> native_lines(const std::filesystem::path& file, const std::string& statements);

}  // namespace palko
