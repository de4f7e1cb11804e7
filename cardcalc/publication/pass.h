// The passes that the publication functions are made of. Each reads a cursor, writes a row of the published
// table for each of its rows, and commits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/cursor_pass.h"
#include "platform/runtime/names.h"

namespace palko {

// Runs a function's passes under the busy pointer, in the frame of a computing function.
void publish(const std::function<void()>& passes, FlagLeftAlone flag_left_alone = FlagLeftAlone::Never);

// The literals of a pass's error reports. An empty one is a point that the pass doesn't check.
struct PassTexts {
  std::string declaring, opening, fetching, writing;
  Flag flag = Flag::Raise;
};

// The register's schools of a year, named K.
struct PublishedSchools {
  std::string clauses;  // From and Where
  Row inputs;

  static PublishedSchools of_year(const Value& year);
  // Only those that have a row in each of the tables.
  static PublishedSchools of_state(const Value& year, const Value& state, const Names& tables = {});
};

// Published columns, and the expression that each is read from.
struct PublishedColumns {
  Names names;
  Names values;
  bool pivoted = false;  // the values gather several rows of a school

  // Columns with the same names as in the census table.
  PublishedColumns& copy(const std::string& table, std::string_view pattern);
  PublishedColumns& add(std::string name, std::string value);
  // The figure in the school's row that has these codes; null without such a row.
  PublishedColumns& pivot(std::string name, std::string figure,
                          const std::vector<std::pair<std::string, int>>& codes);
};

// Inserts a row that holds only its key for each school that has none.
void insert_key_rows(const std::string& table, const PublishedSchools& schools, const PassTexts& texts);

void insert_figures(const std::string& table, const PublishedColumns& columns,
                    const PublishedSchools& schools, const PassTexts& texts);
// A school without a row is passed over.
void update_figures(const std::string& table, const PublishedColumns& columns,
                    const PublishedSchools& schools, const PassTexts& texts);

}  // namespace palko
