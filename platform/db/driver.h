// What a connection needs of a database. Statements arrive in the server's dialect, so a host that has the
// server itself implements these three classes and changes nothing else.
//
// Every operation reports a failure by throwing, `DatabaseError` where the kind of refusal matters.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/db/connection.h"
#include "platform/runtime/file_identity.h"

namespace palko {

struct DatabaseError : std::runtime_error {
  explicit DatabaseError(const std::string& text, Refusal refusal = Refusal::Other)
      : std::runtime_error(text), refusal(refusal) {}
  Refusal refusal;
};

// The rows of a SELECT as of the moment it ran. They outlive commits, writes and their statement.
class RowSource {
 public:
  virtual ~RowSource() = default;
  // Leaves `row` alone at the end.
  virtual bool next(Row& row) = 0;
};

// A statement that can be run any number of times.
class PreparedStatement {
 public:
  virtual ~PreparedStatement() = default;
  virtual std::unique_ptr<RowSource> query(const Row& inputs) = 0;
  // Anything but a SELECT. Gives the number of rows touched; a failure undoes this statement alone.
  virtual long long execute(const Row& inputs) = 0;
};

// Destroying a driver rolls back what is uncommitted.
class Driver {
 public:
  virtual ~Driver() = default;
  // Checks the syntax only: names are looked up when the statement runs.
  virtual std::unique_ptr<PreparedStatement> prepare(std::string_view statement) = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
  // The file that the database is, as the driver opened it, whatever its name leads to since; nothing for a
  // database that is no file of this machine.
  virtual std::optional<FileIdentity> file() const { return std::nullopt; }
};

}  // namespace palko
