#include "platform/db/sqlite/sqlite_driver.h"

#include <algorithm>
#include <map>

#include "platform/db/dialect/parser.h"
#include "platform/db/sqlite/catalog.h"
#include "platform/db/sqlite/server_functions.h"
#include "platform/db/sqlite/snapshot.h"
#include "platform/db/sqlite/transaction.h"
#include "platform/runtime/text.h"

namespace palko::sqlite {
namespace {

using dialect::Kind;

Kind kind_of(const Value& value) {
  if (value.is_number()) return Kind::Number;
  if (value.is_text()) return value.text().empty() ? Kind::Unknown : Kind::Text;
  return value.is_date() ? Kind::Date : Kind::Unknown;
}

// What the statements of one driver share.
struct Session {
  WriterLock writers;  // let go of after the database is closed
  Database database;
  Transaction transaction{database.get()};
  DateTime today = DateTime::now();
  // Counts the drops of tables and views; and for each name in upper case, the count at its last drop.
  long drops = 0;
  std::map<std::string, long> dropped_at{};
};

// A statement translated for inputs of certain kinds. A NULL is untyped: a translation for a number in its
// place may convert what stands beside it ("Nvl( :1, '%' )"), so it needs one of its own.
struct Variant {
  std::vector<std::vector<Kind>> inputs;  // the patterns of kinds for which the translation is the same
  dialect::Translation translation;
  Compiled compiled;

  bool takes(const Row& values) const {
    return std::ranges::any_of(inputs, [&](const std::vector<Kind>& kinds) {
      return std::ranges::equal(values, kinds,
                                [](const Value& value, Kind kind) { return kind_of(value) == kind; });
    });
  }
};

struct Reset {
  void operator()(sqlite3_stmt* statement) const { sqlite3_reset(statement); }
};

// A statement with its inputs bound. It lets go of its locks however its run ends.
using Running = std::unique_ptr<sqlite3_stmt, Reset>;

Running start(const Variant& variant, const Row& inputs) {
  Running running(variant.compiled.get());
  // Translation may drop a constant, and the last input with it.
  const int places = std::min(sqlite3_bind_parameter_count(running.get()), static_cast<int>(inputs.size()));
  for (int place = 1; place <= places; ++place) bind(running.get(), place, inputs[place - 1]);
  return running;
}

class SqliteStatement : public PreparedStatement {
 public:
  SqliteStatement(Session& session, std::string_view text) : session_(session), tree_(dialect::parse(text)) {}

  std::unique_ptr<RowSource> query(const Row& inputs) override {
    if (!tree_.is<dialect::Query>()) throw DatabaseError("the statement is not a SELECT");
    const Variant& variant = variant_for(inputs);
    return take_snapshot(start(variant, inputs).get(), variant.translation.results);
  }

  long long execute(const Row& inputs) override {
    if (tree_.is<dialect::Query>()) throw DatabaseError("a SELECT needs a cursor");
    const auto run = [&] { step(start(variant_for(inputs), inputs).get()); };
    if (tree_.is<dialect::Insert, dialect::Update, dialect::Delete>()) {
      session_.transaction.write(run);
      return sqlite3_changes64(session_.database.get());
    }
    if (tree_.is<dialect::UseRollbackSegment>()) {
      session_.transaction.use_rollback_segment();
      return 0;
    }
    // As on the server, a definition commits even when it fails.
    session_.transaction.commit();
    variants_.clear();
    run();
    if (const auto* drop = std::get_if<dialect::Drop>(&tree_.body))
      session_.dropped_at[to_upper(drop->name)] = ++session_.drops;
    return 0;
  }

 private:
  // A name that was dropped may be back with columns of other kinds.
  void forget_stale_variants() {
    if (drops_seen_ == session_.drops) return;
    for (const std::string& name : relations_) {
      const auto dropped = session_.dropped_at.find(to_upper(name));
      if (dropped != session_.dropped_at.end() && dropped->second > drops_seen_) variants_.clear();
    }
    drops_seen_ = session_.drops;
  }

  const Variant& variant_for(const Row& inputs) {
    if (inputs.size() != tree_.placeholders) {
      throw DatabaseError("the statement takes " + std::to_string(tree_.placeholders) + " values, not " +
                          std::to_string(inputs.size()));
    }
    forget_stale_variants();
    if (!variants_.empty() && !variants_.back().translation.reusable) variants_.clear();
    for (const Variant& variant : variants_) {
      if (variant.takes(inputs)) return variant;
    }
    return add_variant(inputs);
  }

  // Patterns of NULLs change the text only where `Nvl` or `Coalesce` drops one; otherwise they share one
  // compiled statement.
  const Variant& add_variant(const Row& inputs) {
    std::vector<Kind> kinds(inputs.size());
    std::ranges::transform(inputs, kinds.begin(), kind_of);
    Catalog catalog(session_.database.get());
    dialect::Translation translation = dialect::translate(tree_, kinds, catalog);
    relations_ = catalog.names_asked();
    for (Variant& variant : variants_) {
      if (variant.translation.sql != translation.sql || variant.translation.results != translation.results)
        continue;
      variant.inputs.push_back(std::move(kinds));
      return variant;
    }
    Compiled compiled = compile(session_.database.get(), translation.sql);
    return variants_.emplace_back(Variant{{std::move(kinds)}, std::move(translation), std::move(compiled)});
  }

  Session& session_;
  dialect::Statement tree_;
  std::vector<Variant> variants_;
  Names relations_;
  long drops_seen_ = 0;
};

class SqliteDriver : public Driver {
 public:
  SqliteDriver(Database opened, WriterLock writers, std::optional<FileIdentity> file)
      : session_{std::move(writers), std::move(opened)}, file_(file) {
    sqlite3* database = session_.database.get();
    // A misspelt column must not pass for a text, and no bound value may cause a new compilation.
    sqlite3_db_config(database, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);
    run_script(database,
               "PRAGMA case_sensitive_like = ON; PRAGMA secure_delete = OFF; PRAGMA cache_size = -65536");
    add_server_functions(database, session_.today);
  }

  std::unique_ptr<PreparedStatement> prepare(std::string_view statement) override {
    return std::make_unique<SqliteStatement>(session_, statement);
  }
  void commit() override { session_.transaction.commit(); }
  void rollback() override { session_.transaction.rollback(); }
  std::optional<FileIdentity> file() const override { return file_; }

 private:
  Session session_;
  std::optional<FileIdentity> file_;
};

}  // namespace

std::unique_ptr<Driver> make_driver(Database database, WriterLock writers, std::optional<FileIdentity> file) {
  return std::make_unique<SqliteDriver>(std::move(database), std::move(writers), file);
}

}  // namespace palko::sqlite
