// `palko init` and `palko sample`.
#include "host/commands/commands.h"
#include "host/schema/schema.h"
#include "host/terminal.h"
#include "platform/db/database_file.h"
#include "platform/db/driver.h"

namespace palko {
namespace {

// A database that could not be finished leaves nothing behind, and a failure of the database names it.
bool make_database(const std::filesystem::path& file, const std::function<void(Connection&)>& fill) {
  NewDatabase database(file);
  try {
    create_schema(database.connection());
    fill(database.connection());
  } catch (const DatabaseError& failure) {
    throw std::runtime_error("cannot create " + file.string() + ": " + failure.what());
  }
  database.complete();
  return true;
}

}  // namespace

bool init_command(const Options& options) {
  return make_database(options.db, [](Connection&) {});
}

bool sample_command(const Options& options) {
  Terminal terminal;
  return make_database(options.db, [&](Connection& db) {
    fill_sample(db, options.sample, terminal.progress("Making the sample"));
  });
}

}  // namespace palko
