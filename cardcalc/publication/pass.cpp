/*
 * Builds the SQL that fills the published tables and runs it as passes over a cursor. A caller
 * gathers columns, picks its schools, and hands both to an insert or update function inside
 * `publish`. Reading and writing share one order, the figures and then school code and year, so a
 * fetched row serves unchanged as the inputs of the write. Names and expressions are pasted into
 * the SQL text, while year and state travel as inputs.
 */
#include "cardcalc/publication/pass.h"

namespace palko {
namespace {

PassChecks checks_of(const PassTexts& texts) {
  const ErrorReport variant = {.flag = texts.flag};
  return {.before_open = {texts.declaring, variant},
          .open = {texts.opening, variant},
          .first_fetch = {texts.fetching, variant},
          .write = {texts.writing, variant}};
}

// The figures, then the key: the order in which both kinds of write take their inputs.
std::string select_of(const PublishedColumns& columns, const PublishedSchools& schools) {
  // One pivoted column groups the whole query, so a plain column from `copy` can't stand beside
  // it.
  return "Select " + listed(columns.values, "$, ", "") + "K.SchCd, K.Ac_Year" + schools.clauses +
         (columns.pivoted ? " Group By K.SchCd, K.Ac_Year" : "");
}

std::string insert_of(const std::string& table, Names columns) {
  columns.insert(columns.end(), {"SchCd", "Ac_Year"});
  return "Insert Into " + table + " ( " + listed(columns) + " ) Values ( " + listed(columns, ":$") + " )";
}

}  // namespace

void publish(const std::function<void()>& passes, FlagLeftAlone flag_left_alone) {
  computing_function(
      [&] {
        set_pointer(Pointer::Busy);
        passes();
        set_pointer(Pointer::Normal);
      },
      flag_left_alone);
}

PublishedSchools PublishedSchools::of_year(const Value& year) {
  return {" From Palko_KeyVar K Where K.Ac_Year = :year", {year}};
}

PublishedSchools PublishedSchools::of_state(const Value& year, const Value& state, const Names& tables) {
  // The inputs below follow the placeholders, the year and then the state, which is matched with
  // the first two characters of the school code.
  return {" From Palko_KeyVar K" + listed(tables, ", $", "") +
              " Where K.Ac_Year = :year And Substr( K.SchCd, 1, 2 ) = :state" +
              listed(tables, " And $.SchCd = K.SchCd And $.Ac_Year = K.Ac_Year", ""),
          {year, state}};
}

PublishedColumns& PublishedColumns::copy(const std::string& table, std::string_view pattern) {
  for (const std::string& name : expand(pattern)) add(name, table + "." + name);
  return *this;
}

PublishedColumns& PublishedColumns::add(std::string name, std::string value) {
  names.push_back(std::move(name));
  values.push_back(std::move(value));
  return *this;
}

PublishedColumns& PublishedColumns::pivot(std::string name, std::string figure,
                                          const std::vector<std::pair<std::string, int>>& codes) {
  for (const auto& [column, code] : codes) {
    // Each code wraps the expression so far: min_b with gradeprupr 5 and incent_type 1 becomes
    // Decode( incent_type, 1, Decode( gradeprupr, 5, min_b ) ), null on rows with other codes. Max
    // then skips the nulls.
    figure = "Decode( " + column + ", " + std::to_string(code) + ", " + figure + " )";
  }
  pivoted = true;
  return add(std::move(name), "Max( " + figure + " )");
}

void insert_key_rows(const std::string& table, const PublishedSchools& schools, const PassTexts& texts) {
  Connection& db = connection();
  const std::string insert = insert_of(table, {});
  for_each_row(select_of({}, schools) + " Order By K.SchCd", schools.inputs, checks_of(texts),
               [&](const Row& key) {
                 // A school that has its row already is the expected refusal, so a second run
                 // leaves that row as it was.
                 if (!db.execute_insert(insert, key)) db.expect_refusal(Refusal::DuplicateKey);
               });
  db.commit_transaction();
}

void insert_figures(const std::string& table, const PublishedColumns& columns,
                    const PublishedSchools& schools, const PassTexts& texts) {
  Connection& db = connection();
  const std::string insert = insert_of(table, columns.names);
  for_each_row(select_of(columns, schools), schools.inputs, checks_of(texts),
               [&](const Row& row) { db.execute_insert(insert, row); });
  db.commit_transaction();
}

void update_figures(const std::string& table, const PublishedColumns& columns,
                    const PublishedSchools& schools, const PassTexts& texts) {
  // The row's last two values land in :school and :year by position, so the key must stay at the
  // end of both statements.
  update_pass(select_of(columns, schools), schools.inputs, checks_of(texts),
              "Update " + table + " Set " + listed(columns.names, "$ = :$") +
                  " Where SchCd = :school And Ac_Year = :year");
}

}  // namespace palko
