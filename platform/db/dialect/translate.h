// Turns a statement of the server's dialect into SQLite text that gives the server's answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/dialect/syntax.h"

namespace palko::dialect {

// The tables and views of the database.
class Catalog {
 public:
  virtual ~Catalog() = default;
  virtual std::optional<Relation> find(std::string_view name) = 0;
  virtual std::vector<Relation> all() = 0;
};

struct Translation {
  std::string sql;            // input n is "?n"
  std::vector<Kind> results;  // of a query
  bool reusable = true;       // false when the text holds what the dictionary says at this moment
};

// The text is right for inputs of these kinds, `Kind::Unknown` standing for NULL; a NULL in the place of a
// known kind may fail where the untyped NULL doesn't ("Nvl( :1, '%' )"). Throws `DatabaseError` for an
// unknown name and for whatever the server would refuse or we can't express.
Translation translate(const Statement& statement, const std::vector<Kind>& inputs, Catalog& catalog);

// SQLite keeps no types for a view's columns, so our definitions carry them. Empty for any other text.
std::vector<Type> view_column_types(std::string_view definition);

}  // namespace palko::dialect
