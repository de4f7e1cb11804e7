/*
 * Builds the three village summary reports as forms: a figure is one selected column, shown in the
 * header band as a cell of a ruled table. summary() makes the query from figure_columns(), then
 * hands a Form one Section after another; add() draws each at y_ and moves y_ below it, so the
 * order of the calls is the order on the page. Query and sections meet only by column name, so a
 * name in a section's figures has to be in figure_columns() too.
 */
#include "hamletview/reports/families.h"
#include "reportkit/member.h"
#include "reportkit/query.h"

namespace palko::reportkit {
namespace {

constexpr Span kSpan{119, 3319};
constexpr int kRow = 73;
// The sections fill their lines from these patterns, so the last group has to vary fastest: pr_rec
// and pr_unrec share a line, and pup_rec starts the next.
constexpr const char* kInstitutions = "{pr,pup,up,pupsec,puphsec,upsec,uphsec,sec,sechsec,hsec}_{rec,unrec}";
constexpr const char* kCentres = "{nfe,ash,egs,oth}{,_enr_b,_enr_g,_tch_m,_tch_f}";
constexpr const char* kPrePrimary = "{bal,ang,ind,ppa}{,_enr_b,_enr_g,_tch_m,_tch_f}";

// The order of the names does not matter to the form, since a cell finds its column by name.
Names figure_columns() {
  return expand("village habitat hab_{pr,upr}") + expand(kInstitutions) + expand(kCentres) +
         expand(kPrePrimary) +
         expand("{t,g,sc,st,o}pop_{610,1113}_{b,g} enr_{p,up}_unrec {nec,doc}_{611,1214}{b,g}");
}

// A ruled part of the form. Its figures fill the lines from left to right.
struct Section {
  std::string heading{};
  Names labels{};
  std::string figures{};  // patterns
  std::string corner{};   // over the labels
  Names upper{};          // a heading for each column; equal neighbours share it
  Names lower{};
  bool numbered = false;
};

// The lines of a section share its figures equally, one in each column; its headings, if it has any, stand
// one over each column, and the upper ones are there whenever the lower ones are.
int columns_of(const Section& section, size_t figures) {
  // 20 figures over 10 lines give 2 columns; 21 would also divide to 2 but throw, as 2 * 10 is not
  // 21. A wrong count of headings throws too, so add() can index upper and lower by column without
  // a check of its own.
  const size_t lines = section.labels.size(), columns = lines == 0 ? 0 : figures / lines;
  const bool headed = !section.upper.empty() || !section.lower.empty();
  if (lines == 0 || columns * lines != figures || (headed && section.upper.size() != columns) ||
      (!section.lower.empty() && section.lower.size() != columns)) {
    throw report::Error("the section \"" + section.heading + "\" has " + std::to_string(figures) +
                        " figures for " + std::to_string(lines) + " lines, with " +
                        std::to_string(section.upper.size()) + " upper and " +
                        std::to_string(section.lower.size()) + " lower headings");
  }
  return static_cast<int>(columns);
}

// Keeps a reference to the definition, which has to outlive the form.
class Form {
 public:
  Form(Definition& definition, const Page& page, std::string prefix)
      : definition_(definition), prefix_(std::move(prefix)), y_(lay_out_page(definition, page, kSpan)) {}

  void add(const Section& section) {
    if (!section.heading.empty()) {
      objects().push_back(object(definition_, section.heading,
                                 {kSpan.left, y_ + 30, kSpan.right - kSpan.left, 64},
                                 {{.points = 9, .weight = 700}}));
      y_ += 105;
    }
    const Names figures = expand(section.figures);
    const int columns = columns_of(section, figures.size());
    // Up to 5 columns are 430 wide, more are 270. The 5 of the centres start at 3319 - 5 * 430 =
    // 1169, the 10 of the age groups at 3319 - 10 * 270 = 619; the labels get what is left.
    const int width = columns > 5 ? 270 : 430, first = kSpan.right - columns * width;
    const int labels = kSpan.left + (section.numbered ? 200 : 0);
    // Cells draw no top edge, so the section needs this one.
    objects().push_back(horizontal_rule(kSpan.left, kSpan.right, y_));

    const int heading_rows = !section.upper.empty() + !section.lower.empty();
    if (heading_rows > 0) {
      if (section.numbered) cell("Sl. no", kSpan.left, labels, y_, heading_rows, Align::Centre);
      cell(section.corner, labels, first, y_, heading_rows, Align::Centre);
      // Walks the runs of equal upper headings; the first column of a run decides whether the
      // whole run is divided. For the centres, "Number of centres" has an empty lower heading and
      // takes both rows from 1169 to 1599, while the two "Enrolment" columns merge from 1599 to
      // 2459 over Boys and Girls, split at 2029.
      for (int i = 0, next = 0; i < columns; i = next) {
        while (next < columns && section.upper[next] == section.upper[i]) ++next;
        const bool divided = heading_rows == 2 && !section.lower[i].empty();
        cell(section.upper[i], first + i * width, first + next * width, y_, divided ? 1 : heading_rows,
             Align::Centre);
        for (int j = i; divided && j < next; ++j) {
          cell(section.lower[j], first + j * width, first + (j + 1) * width, y_ + kRow, 1, Align::Centre);
        }
      }
      y_ += heading_rows * kRow;
    }
    for (size_t line = 0; line < section.labels.size(); ++line, y_ += kRow) {
      if (section.numbered) cell(std::to_string(line + 1), kSpan.left, labels, y_, 1, Align::Centre);
      cell(section.labels[line], labels, first, y_, 1, Align::Left);
      for (int i = 0; i < columns; ++i) {
        cell(value_of(prefix_ + figures[line * columns + i]), first + i * width, first + (i + 1) * width, y_,
             1, Align::Right);
      }
    }
  }

 private:
  std::vector<report::Object>& objects() { return definition_.header.objects; }

  // The rules are drawn even for empty content, so a blank corner still closes the grid. The left
  // edge is drawn only at the margin; elsewhere the neighbour's right edge already stands there.
  void cell(const Content& content, int left, int right, int top, int rows, Align align) {
    const int bottom = top + rows * kRow;
    const Box box{left + 14, (top + bottom - kLineHeight) / 2, right - left - 28, kLineHeight};
    if (!content.empty()) objects().push_back(object(definition_, content, box, {kPlain, align}));
    if (left == kSpan.left) objects().push_back(vertical_rule(left, top, bottom));
    objects().push_back(vertical_rule(right, top, bottom));
    objects().push_back(horizontal_rule(left, right, bottom));
  }

  Definition& definition_;
  std::string prefix_;
  int y_;
};

enum class Scope { AnyArea, OneBlock };

Definition summary(const std::string& name, Scope scope) {
  return building(name, [&] {
    const bool block = scope == Scope::OneBlock;
    // The form gets the same prefix as the query, so hab_pr is both selected and looked up as
    // orva2kr_vilsummary_hab_pr.
    const std::string prefix = block ? "" : "orva2kr_vilsummary_";
    constexpr auto kNumber = report::ArgumentType::Number;
    // The block report reads the figures of one block code. The others compare j characters of
    // BlkCd, from position i, with the area's code: i = 1 and j = 4 with a four-character code
    // take in every block of a district.
    Query query{
        .tables = {"Palko_R_VilSummary"},
        .conditions = {"Ac_Year = :year", block ? "BlkCd = :blkcd" : "Substr( BlkCd, :i, :j ) = :Tdistcd"}};
    query.arguments =
        block ? std::vector<report::Argument>{{"blkcd"}, {"year"}}
              : std::vector<report::Argument>{{"i", kNumber}, {"j", kNumber}, {"Tdistcd"}, {"year"}};
    for (const std::string& column : figure_columns()) {
      // Nvl counts a null as 0, so a column that is null in all the matched rows sums to 0 and not
      // to null.
      query.select({block ? decimal_item(column)
                          : number_item("Sum( Nvl( " + column + ", 0 ) )", column).named(prefix + column)});
    }
    Definition definition = define(name, query);
    // The height is a constant that add() does not adjust, so a new or longer section needs a new
    // one; the age group section alone takes 105 + 4 * 73 = 397.
    definition.header.height = block ? 3925 : 3561;
    definition.detail.height = 5;

    // The wider reports learn their level only when they run, from the argument j, so this
    // expression depends on that argument's name.
    const Content title =
        block
            ? Content("V i l l a g e   d a t a   :   B l o c k   l e v e l   s u m m a r y   r e p o r t  ")
            : value_of(
                  "if(j = 4,'V i l l a g e   d a t a   :   Di s t r i c t   l e v e l   s u m m a r y   r e p o r t' ,"
                  "if(j = 6, 'V i l l a g e   d a t a   :   B l o c k   l e v e l   s u m m a r y   r e p o r t' ,"
                  "'V i l l a g e   d a t a   :   S t a t e   l e v e l   s u m m a r y   r e p o r t' ))");
    Form form(definition,
              village_page(title,
                           {area_caption("State", "stat_t"), area_caption("District", "dist_t"),
                            area_caption("Block", "blk_t"), fixed_caption("Year :", value_of("year"), 450)},
                           block ? "BLKSUMM-VIL ]" : "[VIL-01 ]"),
              prefix);
    // The empty first entry lets the heading of the count column fill both rows.
    const Names staffed{"", "Boys", "Girls", "Male", "Female"};
    const Names stages = expand("Enrolment{,} Teachers{,}");
    form.add({"A. Villages/Habitations",
              {"Number of villages/wards", "Number of habitations",
               "Number of habitations without primary school within 1km",
               std::string("Number of ") + (block ? "habitation" : "habitations") +
                   " without upper primary school within 3 km"},
              "village habitat hab_{pr,upr}"});
    form.add({.heading = "B. Number of educational institutions",
              .labels = {"Primary school only", "Primary and upper primary school",
                         "Upper primary school only", "Primary and upper primary with secondary",
                         "Primary and upper primary with higher secondary", "Upper primary with secondary",
                         "Upper primary with higher secondary", "Secondary only",
                         "Secondary with higher secondary", "Higher secondary/inter/junior college/PUC"},
              .figures = kInstitutions,
              .corner = "Category",
              .upper = {"Recognized", "Unrecognized"},
              .numbered = true});
    form.add({"C. NFE/AS/EGS centres",
              {"NFE", "AS", "EGS", "Others"},
              kCentres,
              "Nature of centre",
              Names{"Number of centres"} + stages,
              staffed});
    form.add(
        {"D. Pre-primary education facilities",
         {"Balwadi", "Anganwadi", "Independent pre-primary school", "Pre-primary attached to regular school"},
         kPrePrimary,
         "Type of facility",
         Names{"Total"} + stages,
         staffed});
    // This part takes the letter E, which moves the next one to F.
    if (block) {
      form.add({"E. School going age group population(current year)",
                {"6-10 yrs", "11-13 yrs"},
                "{t,g,sc,st,o}pop_610_{b,g} {t,g,sc,st,o}pop_1113_{b,g}",
                "",
                expand("{All,General,SC,ST,OBC}{,}"),
                expand("{,,,,}{Boys,Girls}")});
    }
    form.add({std::string(block ? "F" : "E") + ". Population(household survey) and out of school children",
              {"Number of children attending unrecognized primary schools",
               "Number of children attending unrecognized upper primary schools"},
              "enr_{p,up}_unrec"});
    // Without a heading add() skips the step of 105, so this table follows directly on the one
    // above, under the same letter.
    form.add({"",
              {"Number of never enrolled children", "Number of dropout children"},
              "{nec,doc}_{611,1214}{b,g}",
              "Out of school children",
              {"Age 6 - 11", "Age 6 - 11", "Age 12 - 14", "Age 12 - 14"},
              expand("{,}{Boys,Girls}")});
    return definition;
  });
}

}  // namespace

// The two AnyArea reports share query and layout and differ only in name.
std::vector<Definition> village_summaries() {
  return {summary("dw_d_vilsummary", Scope::AnyArea), summary("dw_rep_vilsummary", Scope::AnyArea),
          summary("dw_b_vilsummary", Scope::OneBlock)};
}

}  // namespace palko::reportkit
