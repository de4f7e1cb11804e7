// What the tests that read every stored definition's statement share: the definitions that have one, the
// statement as the database layer reads it, and the census column that an expression stands for.
#pragma once

#include <functional>
#include <string>

#include "host/library_list.h"
#include "platform/db/dialect/parser.h"
#include "platform/report/model.h"
#include "platform/report/store/library.h"
#include "platform/report/structured_select.h"
#include "platform/runtime/text.h"

namespace palko {

// Each definition of the built libraries that carry reports, by its name, save those without a statement.
// Tells how many it gave.
inline size_t each_stored_query(
    const std::function<void(const std::string& name, const report::Definition& definition)>& take) {
  size_t given = 0;
  for (const LibraryTraits& library : kLibraries) {
    if (!library.carries_reports) continue;
    const report::Library definitions(std::string(PALKO_BUILD_DIR "/lib/lib") + std::string(library.name) +
                                      ".so");
    for (const std::string& name : definitions.names()) {
      const report::Definition definition = definitions.read(name);
      if (definition.statement.empty()) continue;
      ++given;
      take(name, definition);
    }
  }
  return given;
}

// The definition's SELECT, its structured notation turned into SQL first. Throws where it can't be read.
inline dialect::Statement statement_of(const report::Definition& definition) {
  return dialect::parse(report::StructuredSelect::is_notation(definition.statement)
                            ? report::StructuredSelect::parse(definition.statement).sql()
                            : definition.statement);
}

// The column that the expression is, alone or in `Nvl( column, n )`; null for anything else.
inline const dialect::Expression* column_of(const dialect::Expression& expression) {
  using Is = dialect::Expression::Is;
  if (expression.is == Is::Column) return &expression;
  if (expression.is == Is::Call && to_upper(expression.name) == "NVL" && expression.operands.size() == 2 &&
      expression.operands[0].is == Is::Column && expression.operands[1].is == Is::Literal)
    return &expression.operands[0];
  return nullptr;
}

}  // namespace palko
