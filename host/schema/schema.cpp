/*
 * Turns the SQL texts built into the program into single statements and runs them in order,
 * spelling out column patterns on the way.
 */
#include "host/schema/schema.h"

#include "host/statements.h"
#include "platform/runtime/names.h"
#include "platform/runtime/text.h"

namespace palko {
namespace {

constexpr const char* kSubjects[] = {
#include "schema_subjects.inc"
};

// "A{1,2} Date," gives "A1 Date, A2 Date,". A line that declares no columns stays as it is.
std::string spelled_out(std::string_view line) {
  for (const std::string_view type : {" Varchar2(", " Number", " Date"}) {
    const size_t at = line.find(type);
    if (at == std::string_view::npos) continue;
    const std::string_view comma = line.ends_with(',') ? "," : "";
    // The comma is set aside so that it doesn't end up within each declaration, and is put back
    // once after the last column.
    const std::string declaration(line.substr(at, line.size() - at - comma.size()));
    return listed(expand(line.substr(0, at)), "$" + declaration).append(comma);
  }
  return std::string(line);
}

}  // namespace

void create_schema(Connection& db) {
  for (const char* subject : kSubjects) {
    std::string statement;
    for (const std::string& line : split(subject, '\n')) {
      if (line.starts_with("--")) continue;
      statement += spelled_out(trimmed(line)) + " ";
      if (!line.ends_with(';')) continue;
      // A statement ends at a line whose last character is a semicolon, and is sent without it.
      // Text after the last such line isn't run.
      require(db, db.execute_immediate(trimmed(statement.substr(0, statement.rfind(';')))));
      statement.clear();
    }
  }
}

}  // namespace palko
