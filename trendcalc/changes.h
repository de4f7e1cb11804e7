// The schools and villages whose change mark is 0, and the pass that clears their districts for a rebuild.
#pragma once

#include <string>
#include <vector>

#include "platform/db/cursor_pass.h"

namespace palko {

// A table whose rows belong to a school, or to a village, and a year.
struct JoinedTable {
  enum Kind { Inner, Outer };
  std::string name;
  Kind kind = Inner;
};

// The From and Where clauses over the changed rows of the register, named K, or of the village master, named
// V. Their one input is the year; further conditions may follow with " And".
std::string changed_schools(const std::vector<JoinedTable>& joined = {});
std::string changed_villages(const std::vector<JoinedTable>& joined = {});

// The statement that lists the districts with a changed school.
std::string changed_districts();

struct DeletePass {
  std::string table;
  std::string condition{};  // where only some of a district's rows are the caller's
  std::string area_column = "BlkCd";
  std::string districts = changed_districts();
  PassChecks checks{};
};

// Deletes the year's rows of each district, whole, and commits.
void delete_pass(const Value& year, const DeletePass& pass);

}  // namespace palko
