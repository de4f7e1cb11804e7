#include "platform/db/database_file.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/db/sqlite/sqlite_driver.h"
#include "platform/db/sqlite/transaction.h"
#include "platform/runtime/kept_files.h"

namespace palko {
namespace {

namespace fs = std::filesystem;

constexpr int kApplicationId = 0x50414c4b;  // "PALK"

// An absolute path can't be taken for one of SQLite's special names.
sqlite::Database open_file(const fs::path& file, std::optional<FileIdentity>* opened = nullptr) {
  return sqlite::open(fs::absolute(file), opened);
}

std::unique_ptr<Connection> connect(sqlite::Database database, sqlite::WriterLock writers = {},
                                    std::optional<FileIdentity> file = std::nullopt) {
  return std::make_unique<Connection>(sqlite::make_driver(std::move(database), std::move(writers), file));
}

std::unique_ptr<Connection> mark_and_connect(sqlite::Database database) {
  // Large pages keep the widest rows in one piece. A file that is still being made has nothing to lose in a
  // power cut, so its connection doesn't wait for the disk.
  sqlite::run_script(database.get(),
                     "PRAGMA page_size = 16384; PRAGMA synchronous = OFF; PRAGMA application_id = " +
                         std::to_string(kApplicationId));
  return connect(std::move(database));
}

bool is_ours(sqlite3* database) {
  const sqlite::Compiled mark = sqlite::compile(database, "SELECT application_id FROM pragma_application_id");
  return sqlite::step(mark.get()) && sqlite3_column_int(mark.get(), 0) == kApplicationId;
}

std::string cannot_create(const fs::path& file) { return "cannot create " + file.string() + ": "; }

// SQLite keeps its journal, its log and its shared memory beside the database where its name leads, under
// that name followed by "-journal", "-wal" or "-shm": a database whose journal can't be named can't be
// written. The journal's name must fit the file system's limit, and its path both the system's limit and
// SQLite's own, which is shorter. A new database is made first under its draft's name, beside it. Says why
// the journal can't be named; nothing when it can.
std::optional<std::string> no_room_for_its_journal(const fs::path& file, bool is_new = false) {
  constexpr std::string_view kLongest = "-journal";
  const fs::path place = landing_place(file);
  long most = ::pathconf(place.parent_path().c_str(), _PC_NAME_MAX);
  if (most < 0) most = NAME_MAX;
  const size_t name = place.filename().native().size();
  if (name + kLongest.size() > static_cast<size_t>(most))
    return "its name is too long for the files kept beside it";
  const size_t path = place.native().size() + (is_new ? std::max(Draft::kNameLength, name) - name : 0);
  const auto longest_path = std::min<size_t>(sqlite3_vfs_find(nullptr)->mxPathname, PATH_MAX - 1);
  if (path + kLongest.size() <= longest_path) return std::nullopt;
  return "its path is too long: the journal kept beside it would have a path of " +
         std::to_string(path + kLongest.size()) + " bytes, past the " + std::to_string(longest_path) +
         " that the database takes";
}

// Why the last call that would have made a file failed.
std::string why_not_made() { return errno == EEXIST ? "it already exists" : std::strerror(errno); }

// Marks the new file `made`, and names `shown` in every failure.
std::unique_ptr<Connection> connect_new(const fs::path& made, const fs::path& shown) {
  try {
    return mark_and_connect(open_file(made));
  } catch (const DatabaseError& error) {
    throw std::runtime_error(cannot_create(shown) + error.what());
  }
}

// What the draft is on the disk before its name is given to it, as SQLite didn't wait for the disk.
void write_through(const Draft& draft) {
  const int descriptor = ::openat(draft.folder(), draft.name(), O_RDONLY | O_CLOEXEC);
  const bool written = descriptor >= 0 && ::fsync(descriptor) == 0;
  const int cause = errno;
  if (descriptor >= 0) ::close(descriptor);
  if (!written) throw std::runtime_error(std::strerror(cause));
}

// Gives the draft the name `to` unless a file has that name.
void rename_unless_taken(const Draft& draft, const fs::path& to) {
  if (::renameat2(draft.folder(), draft.name(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  // A file system that can't rename so still makes links, which never replace a file.
  if (!refuses_rename_flags(errno) || !draft.link_as(to)) throw std::runtime_error(why_not_made());
}

}  // namespace

std::unique_ptr<Connection> create_database(const fs::path& file) {
  if (file == ":memory:") return mark_and_connect(sqlite::open(file));
  std::FILE* made = std::fopen(file.c_str(), "wx");
  if (!made) throw std::runtime_error(cannot_create(file) + why_not_made());
  std::fclose(made);
  try {
    return connect_new(file, file);
  } catch (...) {
    std::error_code ignored;
    fs::remove(file, ignored);
    throw;
  }
}

std::unique_ptr<Connection> open_database(const fs::path& file, Writing writing) {
  try {
    std::error_code ignored;
    if (fs::is_directory(file, ignored)) throw DatabaseError("it is a folder");
    // Looked at without being opened, so that a pipe is never waited on.
    if (fs::exists(file, ignored) && !fs::is_regular_file(file, ignored))
      throw DatabaseError("it is not a regular file");
    if (!fs::is_regular_file(file, ignored)) throw DatabaseError("no such file");
    if (const auto too_long = no_room_for_its_journal(file)) throw DatabaseError(*too_long);
    sqlite::WriterLock writers = writing == Writing::Alone ? sqlite::WriterLock(file) : sqlite::WriterLock();
    std::optional<FileIdentity> opened;
    sqlite::Database database = open_file(file, &opened);
    sqlite3_busy_timeout(database.get(), sqlite::Transaction::kWaitMilliseconds);
    if (!is_ours(database.get())) throw DatabaseError("it is not a Palko database");
    return connect(std::move(database), std::move(writers), opened);
  } catch (const DatabaseError& error) {
    throw std::runtime_error("cannot open " + file.string() + ": " + error.what());
  }
}

NewDatabase::NewDatabase(fs::path file) : file_(std::move(file)) {
  if (std::error_code unknown; fs::is_directory(file_, unknown))
    throw std::runtime_error(cannot_create(file_) + "it is a folder");
  // A link that leads nowhere is taken too: the database would be made where it leads.
  if (std::error_code absent; fs::exists(fs::symlink_status(file_, absent)))
    throw std::runtime_error(cannot_create(file_) + "it already exists");
  if (file_ == ":memory:") {
    connection_ = create_database(file_);
    return;
  }
  if (const auto too_long = no_room_for_its_journal(file_, true))
    throw std::runtime_error(cannot_create(file_) + *too_long);
  try {
    const fs::path folder = file_.parent_path();
    draft_.emplace(folder.empty() ? "." : folder, 0666, "-journal");
  } catch (const std::system_error& failure) {
    throw std::runtime_error(cannot_create(file_) + std::strerror(failure.code().value()));
  }
  draft_->close();
  connection_ = connect_new(draft_->path(), file_);
}

NewDatabase::~NewDatabase() { connection_.reset(); }

void NewDatabase::complete() {
  connection_.reset();
  if (!draft_) return;
  try {
    write_through(*draft_);
    rename_unless_taken(*draft_, file_);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(cannot_create(file_) + error.what());
  }
  draft_->taken();
}

}  // namespace palko
