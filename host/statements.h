// The host's own statements. Unlike the libraries', each throws DatabaseError (a std::runtime_error) when it
// fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"

namespace palko {

// Throws the connection's last failure unless `succeeded`.
void require(Connection& db, bool succeeded);

std::vector<Row> select_rows(Connection& db, std::string_view select, const Row& inputs = {});

// Makes the view anew. A view takes no inputs, so values stand in `select` as `sql_literal` gives them.
void replace_view(Connection& db, const std::string& name, const std::string& select);

}  // namespace palko
