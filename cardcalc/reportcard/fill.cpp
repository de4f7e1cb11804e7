#include "cardcalc/reportcard/fill.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "cardcalc/reportcard/card_row.h"
#include "platform/runtime/text.h"

namespace palko {
namespace {

constexpr std::string_view kSameSchoolAndYear =
    "$.SchCd = Palko_KeyVar.SchCd And $.Ac_Year = Palko_KeyVar.Ac_Year";

// The rows that a fill reads, as one condition on them.
std::string condition_of(const Fill& fill) {
  if (fill.schools.empty() || fill.where.empty()) return fill.schools + fill.where;
  return fill.schools + " And ( " + fill.where + " )";
}

std::string from_and_where(const Fill& fill) {
  std::string text = " From Palko_KeyVar" + listed(fill.join, ", $", "") + listed(fill.also_from, ", $", "");
  text += " Where Palko_KeyVar.Ac_Year = :year";
  if (!fill.join.empty()) text += " And " + listed(fill.join, kSameSchoolAndYear, " And ");
  return text;
}

std::string select_of(const Fill& fill) {
  std::string select = "Select " + fill.district;
  for (const Figure& figure : fill.figures) select += ", " + figure.aggregate;
  select += from_and_where(fill);
  if (const std::string condition = condition_of(fill); !condition.empty())
    select += " And ( " + condition + " )";
  select += " Group By " + fill.district;
  if (!fill.having.empty()) select += " Having " + fill.having;
  return select;
}

std::function<void(const Row&)> write_of(const Fill& fill, const Years& years) {
  Names columns;
  for (const Figure& figure : fill.figures) columns.push_back(figure.column);
  if (columns.empty()) return [](const Row&) {};
  return write_district(card_update(columns), years.card);
}

// A fill whose figures add up over the school categories reads one row a district and category, with each
// aggregate once, and not once for each category that it fills.
bool adds_up_over_categories(const Fill& fill) {
  return fill.having.empty() &&
         std::ranges::all_of(fill.figures, [](const Figure& figure) { return !figure.share.empty(); }) &&
         std::ranges::any_of(fill.figures,
                             [](const Figure& figure) { return figure.category != kAllCategories; });
}

// The aggregates that a fill reads for each category, each once.
Names shares_of(const Fill& fill) {
  Names shares;
  for (const Figure& figure : fill.figures) {
    if (std::ranges::find(shares, figure.share) == shares.end()) shares.push_back(figure.share);
  }
  return shares;
}

std::string select_by_category(const Fill& fill, const std::string& aggregates) {
  return "Select " + fill.district + ", Palko_KeyVar.SchCat" + aggregates + from_and_where(fill);
}

std::string group_by_category(const Fill& fill) {
  return " Group By " + fill.district + ", Palko_KeyVar.SchCat";
}

// Each district's row, the district and then the figures, from rows that hold a district, a category and the
// fill's shares. A category without rows leaves its figure NULL.
class ByDistrict {
 public:
  explicit ByDistrict(const Fill& fill) : fill_(fill) {
    const Names shares = shares_of(fill);
    for (const Figure& figure : fill.figures)
      share_at_.push_back(2 + static_cast<size_t>(std::ranges::find(shares, figure.share) - shares.begin()));
  }

  void add(const Row& row) {
    const auto [at, added] = district_at_.try_emplace({row[0].is_null(), row[0].to_string()}, rows_.size());
    if (added) {
      rows_.emplace_back(1 + fill_.figures.size());
      rows_.back().front() = row[0];
    }
    Row& figures = rows_[at->second];
    const double category = row[1].number_or(kAllCategories);
    for (size_t figure = 0; figure < fill_.figures.size(); ++figure) {
      const Value& share = row[share_at_[figure]];
      Value& sum = figures[1 + figure];
      if (fill_.figures[figure].category == kAllCategories) {
        if (!share.is_null()) sum = sum.is_null() ? share : Value(sum.number_or(0) + share.number_or(0));
      } else if (category == fill_.figures[figure].category) {
        sum = share;
      }
    }
  }

  // After a failed fetch the last district may lack categories that were still to come.
  void drop_last() {
    if (!rows_.empty()) rows_.pop_back();
  }

  // Writes the districts and commits, with the messages of `run_pass`.
  void write(const Years& years) {
    const auto write = write_of(fill_, years);
    const StatusCheck check = checks_of(fill_.labels, fill_.failures).write;
    for (const Row& district : rows_) {
      write(district);
      check_status(check);
    }
    connection().commit_transaction();
  }

 private:
  const Fill& fill_;
  std::vector<size_t> share_at_;
  std::vector<Row> rows_;
  std::map<std::pair<bool, std::string>, size_t> district_at_;
};

void run_by_category(const Fill& fill, const Years& years) {
  std::string select = select_by_category(fill, listed(shares_of(fill), ", $", ""));
  if (const std::string condition = condition_of(fill); !condition.empty())
    select += " And ( " + condition + " )";
  select += group_by_category(fill);

  PassChecks checks = checks_of(fill.labels, fill.failures);
  checks.write = {};  // The districts are written once all their rows are read.
  ByDistrict districts(fill);
  if (!for_each_row(select, {years.census}, checks, [&](const Row& row) { districts.add(row); }))
    districts.drop_last();
  districts.write(years);
}

// `Count( x )` or `Sum( x )` over the rows that meet `condition`, as an aggregate over all the rows.
std::string over_rows_that_meet(const std::string& share, const std::string& condition) {
  if (condition.empty()) return share;
  const size_t open = share.find("( ");
  return share.substr(0, open + 2) + "Case When ( " + condition + " ) Then " +
         share.substr(open + 2, share.size() - open - 4) + " End )";
}

// Fills that read the same rows can share one pass over them: each fill's condition then moves into its
// aggregates, and a count of the rows that meet it tells whether a category of a district is one of the
// fill's. A condition with a subquery would then run once for each aggregate.
bool can_share(const Fill& fill) {
  return adds_up_over_categories(fill) && to_lower(condition_of(fill)).find("select") == std::string::npos;
}

// The category rows of several fills, read in one pass, each as the fill's own select would give them.
class SharedRows {
 public:
  void add(size_t fill) { fills_.push_back(fill); }
  size_t size() const { return fills_.size(); }

  // Empty when the shared pass failed; the fill then reads on its own, and reports what fails there.
  std::optional<std::vector<Row>> rows_of(size_t fill, const std::vector<Fill>& fills, const Value& year) {
    if (!read_ && !read(fills, year)) fills_.clear();
    read_ = true;
    const auto at = std::ranges::find(fills_, fill);
    if (at == fills_.end()) return std::nullopt;
    return std::move(rows_[static_cast<size_t>(at - fills_.begin())]);
  }

 private:
  bool read(const std::vector<Fill>& fills, const Value& year) {
    // Schools that every fill counts are chosen once a row, and not again in each aggregate.
    const Fill& first = fills[fills_.front()];
    const bool same_schools =
        std::ranges::all_of(fills_, [&](size_t fill) { return fills[fill].schools == first.schools; });
    std::vector<std::string> conditions;
    for (size_t fill : fills_)
      conditions.push_back(same_schools ? fills[fill].where : condition_of(fills[fill]));

    std::string aggregates;
    std::vector<size_t> share_counts;
    for (const std::string& where : conditions)
      aggregates += where.empty() ? ", Count( 1 )" : ", Count( Case When ( " + where + " ) Then 1 End )";
    for (size_t at = 0; at < fills_.size(); ++at) {
      const Names shares = shares_of(fills[fills_[at]]);
      for (const std::string& share : shares) aggregates += ", " + over_rows_that_meet(share, conditions[at]);
      share_counts.push_back(shares.size());
    }
    std::string select = select_by_category(first, aggregates);
    if (same_schools && !first.schools.empty()) select += " And ( " + first.schools + " )";
    rows_.assign(fills_.size(), {});
    // Nothing is lost in silence: each fill then reads on its own, and reports whatever fails there.
    return for_each_row(select + group_by_category(first), {year}, {.failed_read = FailedRead::Settled},
                        [&](const Row& row) { split(row, share_counts); });
  }

  // Hands each fill its own columns of a category row of a district, if the row is one of the fill's.
  void split(const Row& row, const std::vector<size_t>& share_counts) {
    size_t share = 2 + fills_.size();
    for (size_t at = 0; at < fills_.size(); ++at) {
      if (row[2 + at].number_or(0) > 0) {
        Row own = {row[0], row[1]};
        own.insert(own.end(), row.begin() + static_cast<long>(share),
                   row.begin() + static_cast<long>(share + share_counts[at]));
        rows_[at].push_back(std::move(own));
      }
      share += share_counts[at];
    }
  }

  std::vector<size_t> fills_;
  std::vector<std::vector<Row>> rows_;
  bool read_ = false;
};

// As `run_fill`, over category rows that have been read already. A fill without rows reads on its own, so
// that its failed first fetch is reported as it comes.
void run_fill_over(const Fill& fill, const Years& years, const std::vector<Row>& rows) {
  if (rows.empty()) {
    run_fill(fill, years);
    return;
  }
  if (!fill.reset.empty()) reset_card_columns(fill.reset, years.card);
  ByDistrict districts(fill);
  for (const Row& row : rows) districts.add(row);
  districts.write(years);
}

}  // namespace

void run_fills(const std::vector<Fill>& fills, const Years& years, FlagLeftAlone flag_left_alone) {
  std::map<std::tuple<Names, Names, std::string>, SharedRows> shared;
  std::vector<SharedRows*> reader_of(fills.size(), nullptr);
  for (size_t fill = 0; fill < fills.size(); ++fill) {
    const Fill& of = fills[fill];
    if (!can_share(of)) continue;
    reader_of[fill] = &shared[{of.join, of.also_from, of.district}];
    reader_of[fill]->add(fill);
  }
  for (SharedRows*& reader : reader_of) {
    if (reader && reader->size() < 2) reader = nullptr;
  }

  computing_function(
      [&] {
        set_pointer(Pointer::Busy);
        for (size_t fill = 0; fill < fills.size(); ++fill) {
          std::optional<std::vector<Row>> rows;
          if (reader_of[fill]) rows = reader_of[fill]->rows_of(fill, fills, years.census);
          if (rows) {
            run_fill_over(fills[fill], years, *rows);
          } else {
            run_fill(fills[fill], years);
          }
        }
        set_pointer(Pointer::Normal);
      },
      flag_left_alone);
}

void run_fill(const Fill& fill, const Years& years) {
  if (!fill.reset.empty()) reset_card_columns(fill.reset, years.card);
  if (adds_up_over_categories(fill)) {
    run_by_category(fill, years);
    return;
  }
  run_pass({
      .labels = fill.labels,
      .select = select_of(fill),
      .inputs = {years.census},
      .write = write_of(fill, years),
      .failures = fill.failures,
  });
}

std::string rows_of_school(const std::string& table) {
  return "From " + table + " Where " + listed({table}, kSameSchoolAndYear);
}

}  // namespace palko
