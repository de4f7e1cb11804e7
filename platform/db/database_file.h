// Connections to an embedded database in one file. Every operation throws std::runtime_error with one clear
// line, and then has made or changed no file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/db/connection.h"
#include "platform/runtime/interrupted_drafts.h"

namespace palko {

// Makes an empty database, marked as ours. Refuses a path that exists. ":memory:" makes one without a file.
std::unique_ptr<Connection> create_database(const std::filesystem::path& file);

// Whether a connection shares the writing with other processes' connections. Every connection reads, and
// writes as the database's own locks allow; one that writes `Alone` is the only one of its kind on the file
// for as long as it is open.
enum class Writing { Shared, Alone };

// Refuses a missing, foreign or damaged file, anything but a regular file (without opening it), one whose
// name or path is too long for the files kept beside it (as `NewDatabase` does), and one that stays locked
// beyond a short wait. `Alone` refuses at once a file that another such connection holds. The
// connection knows the file that it has open (`Connection::database_file`).
std::unique_ptr<Connection> open_database(const std::filesystem::path& file,
                                          Writing writing = Writing::Shared);

// A database that is made as a draft beside its path (`Draft`), and takes the path only once it is complete:
// an interrupted or failed one leaves nothing there. ":memory:" makes one without a file.
class NewDatabase {
 public:
  // Refuses a path that exists, and says so of a folder; and a name or a path too long for the files kept
  // beside the database, its journal's being the name and "-journal" where the name leads. A path that is
  // too long is refused with the length that its journal's would have and the most that the database takes.
  explicit NewDatabase(std::filesystem::path file);
  NewDatabase(const NewDatabase&) = delete;
  NewDatabase& operator=(const NewDatabase&) = delete;
  // Removes the draft, unless the database is complete.
  ~NewDatabase();

  Connection& connection() { return *connection_; }
  // Closes the connection and gives the file its path; refuses if another file has taken the path meanwhile.
  void complete();

 private:
  std::filesystem::path file_;
  std::optional<Draft> draft_;  // with its journal; none at ":memory:"
  std::unique_ptr<Connection> connection_;
};

}  // namespace palko
