// The tables and views of an SQLite database, as translation asks for them.
#pragma once

#include "platform/db/dialect/translate.h"
#include "platform/db/sqlite/handles.h"

namespace palko::sqlite {

// Serves one translation, and remembers what that rests on.
class Catalog : public dialect::Catalog {
 public:
  explicit Catalog(sqlite3* database) : database_(database) {}

  std::optional<dialect::Relation> find(std::string_view name) override;
  std::vector<dialect::Relation> all() override;

  const Names& names_asked() const { return names_asked_; }

 private:
  sqlite3* database_;
  Names names_asked_;
};

}  // namespace palko::sqlite
