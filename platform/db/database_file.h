// Connections to an embedded database in one file. Both functions throw std::runtime_error with one clear
// line, and then have made or changed no file.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/db/connection.h"

namespace palko {

// Makes an empty database, marked as ours. Refuses a path that exists. ":memory:" makes one without a file.
std::unique_ptr<Connection> create_database(const std::filesystem::path& file);

// Refuses a missing, foreign or damaged file, and one that stays locked beyond a short wait.
std::unique_ptr<Connection> open_database(const std::filesystem::path& file);

}  // namespace palko
