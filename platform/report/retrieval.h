// Running a definition's retrieve statement. Every operation that fails throws `Error`.
#pragma once

#include "platform/report/report.h"

namespace palko::report {

// One occurrence of a colon and an argument's name in a statement.
struct HostVariable {
  size_t offset = 0, length = 0;
  size_t argument = 0;  // its position in the argument list
};

// In text order. Colons inside quotes and comments don't count; a name that is no argument is refused.
std::vector<HostVariable> host_variables(std::string_view statement, const std::vector<Argument>& arguments);

// The definition's statement as SQL, whichever notation it is kept in.
std::string select_of(const Definition& definition);

// Refuses values that differ from the argument list in number or type. Null suits every type.
void check_arguments(const Definition& definition, const std::vector<ArgumentValue>& values);

// Gives each value the type of its result column; refuses a row that doesn't fit them.
void conform(Row& row, const std::vector<ResultColumn>& columns);

// The rows in the database's order. Every value is bound; an empty or null number list matches nothing.
std::vector<Row> fetch_rows(Connection& connection, const Definition& definition,
                            const std::vector<ArgumentValue>& values);

}  // namespace palko::report
