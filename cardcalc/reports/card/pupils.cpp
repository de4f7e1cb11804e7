// The card's tables about pupils.
#include "cardcalc/reports/card/panels.h"
#include "platform/runtime/text.h"
#include "reportkit/member.h"

namespace palko::reportkit::card {
namespace {

const Names kGrades = expand("I II III IV V VI VII VIII");

// A stage's enrolment is the field `enr_<stage>_0506`, whatever the year.
constexpr const char* kStagePupils = "enr_@_0506";

// One row for both stages: the cell is written with "@" and appears once for "p" and once for
// "up", after the label.
Cells by_stage(const char* text, const Cell& cell) {
  return Cells{label(text)} + for_member("p", {cell}) + for_member("up", {cell});
}

// The headings of the card's own year and of some years before it, the oldest first.
Cells years(Edition edition, int earlier) {
  Cells cells;
  for (int back = earlier; back >= 0; --back) {
    const auto two_digits = [](int less) {
      // Taking the last two digits as text keeps a leading zero. If TYear is 2010-11, one year
      // back reads 09-10. TYear must begin with the four digits of a year.
      return "Right( String( Number( Left( TYear, 4 ) ) - " + std::to_string(less) + " ), 2 )";
    };
    if (edition == Edition::Of2006) {
      // Gives 2001-02 for four years back and 2005-06 for none. The fixed "-0" before the second
      // year holds only while that year has one digit, so `earlier` can't exceed 6.
      cells.push_back(heading(std::to_string(2005 - back) + "-0" + std::to_string(6 - back)));
    } else {
      cells.push_back(
          heading(value_of(back == 0 ? "TYear" : two_digits(back) + " + '-' + " + two_digits(back - 1))));
    }
  }
  return cells;
}

Cell transition_rate() {
  // Pupils now in class VI, without its repeaters, against last year's class V. With 85 pupils, 5
  // of them repeaters, after a class of 100, it shows 80.0. The fields enrc6 and enrpyc5 get their
  // names in enrolment().
  return field(per_cent("( enrc6 - rep_c6 )", "enrpyc5"), kTenths).named("trans").hidden_if({"$ > 100"});
}

Cell retention_rate() { return field(at_most_100(per_cent("( enrc5 - rep_c5 )", "enrpy4c1")), kTenths); }

Cell gender_parity() {
  // Boys are what remains of the total: 480 girls among 1000 pupils give 480 / 520, shown as 0.92.
  // Nulls among the girls count as 0, so one empty class doesn't blank the index.
  const std::string girls = "( " + listed(expand("enr_g_c{1..5}"), known("$"), " + ") + " )";
  return field(girls + " / ( " + total("enrc{1..5}") + " - " + girls + " )", kTwoDecimals);
}

// The current edition takes a gross ratio above 175 for a wrong population, and hides what rests on it.
Panel enrolment_ratios(Edition edition) {
  const bool current = edition == Edition::Of2011;
  Cells gross, net;
  // Each net ratio gets a name that matches its gross one, so in the current edition nerp2@ is
  // also hidden when gerp2@ is above 175. The "@" in that rule is filled in later, together with
  // the cell's own.
  const auto add_net = [&](const std::string& value, const std::string& name) {
    const Names rules = {"$ = 0", "$ > 100"};
    net.push_back(field(value, kTenths)
                      .named("ner" + name)
                      .hidden_if(current ? rules + ("ger" + name + " > 175") : rules));
  };
  for (const std::string back : {"2", "1"}) {
    const std::string name = "p" + back + "@";
    gross.push_back(count("ger@_py" + back, kTenths)
                        .named("ger" + name)
                        .hidden_if(current ? Names{"$ = 0", "$ > 175"} : Names{"$ = 0"}));
    add_net(known("ner@_py" + back), name);
  }
  // The card's own year is worked out from the enrolment and the population, while earlier years
  // come as ready ratios. The older edition turns a null into 0 and then hides the 0; the current
  // one leaves it null.
  gross.push_back(current ? field(per_cent(kStagePupils, "pop_ger_@"), kTenths).named("ger@")
                          : share(kStagePupils, "pop_ger_@").named("ger@").hidden_if({"$ = 0"}));
  // A null becomes 0, which the first rule hides. The cap means that the rule "$ > 100" never
  // hides this year's value.
  add_net(at_most_100(known(per_cent("ner@_cy", "pop_ger_@"))), "@");

  return {widths(330, 3, 200),
          {Cells{caption("GER / NER")} + years(edition, 2),
           Cells{label("GER (Primary)")} + for_member("p", gross),
           Cells{label("NER (Primary)")} + for_member("p", net),
           Cells{label("GER(U.Prim)")} + for_member("up", gross),
           Cells{label("NER(U.Prim)")} + for_member("up", net)}};
}

// A share below 1 per cent shows three decimals.
Cell fine_share(const std::string& value, const std::string& name, const std::string& small,
                const std::string& small_name) {
  // Two faces share the cell, and their conditions exclude each other: 12.34 shows as 12.3 and
  // 0.437 as 0.437, while exactly 1 takes the first form. Each face is named before its condition
  // is set, so the condition tests that face's own field.
  return field(value, kTenths)
      .named(name)
      .hidden_if({"$ < 1"})
      .otherwise(field(small, "0.000").named(small_name).hidden_if({"$ >= 1"}));
}

// A social group's share of all pupils, and its girls' share of the group.
struct SocialGroup {
  std::string name, pupils, girls;
  const char *text, *girls_text;
  bool at_most_100 = false;
  std::string small_suffix = "@m0";  // names the share's three-decimal form
};

Rows social_group(const SocialGroup& group) {
  const std::string value = known(per_cent(group.pupils, kStagePupils));
  // The three-decimal form takes the value without the cap, which makes no difference because it
  // is hidden from 1 upwards.
  return {by_stage(group.text, fine_share(group.at_most_100 ? at_most_100(value) : value, group.name + "@",
                                          value, group.name + group.small_suffix)),
          by_stage(group.girls_text, share(group.girls, group.pupils))};
}

Cells stage_headings(const char* title) {
  return Cells{caption(title)} + headings({"Primary", "Upper primary"});
}

// Repetition, drop-out and promotion of the classes `from`, whose pupils went on to the classes `to`.
Cells flow_row(const std::string& text, const std::string& name, const std::string& from,
               const std::string& to) {
  // `from` and `to` may be patterns, so the same code serves one class and a group of them. The
  // enrpyc and enrc fields are named in enrolment().
  const std::string before = total("enrpyc" + from);
  const Cell repetition = share(total("rep_c" + from), before).named("rr@").hidden_if({"$ = 0"});
  // Without a next class there is nothing to measure promotion by, so drop-out and promotion show
  // "#".
  if (to.empty())
    return for_member(
        name, {label(text), repetition, label("#").aligned(Align::Right), label("#").aligned(Align::Right)});

  // Rounded, so that two rates which add up to exactly 100 never leave a negative trace.
  const Names implausible = {"dor@ < 0", "pr@ = 0"};
  // Drop-out is what the other two rates leave. With 200 pupils last year, 10 repeating and 180
  // now in the next class, 5 of them repeaters, repetition is 5.0, promotion 87.5 and drop-out
  // 7.5. The conditions name the fields instead of using "$", so drop-out and promotion disappear
  // together.
  const Cell drop_out =
      field("Round( 100 - ( rr@ + pr@ ), 9 )", kTenths).named("dor@").hidden_if(implausible);
  const Cell promotion = share("( " + total("enrc" + to) + " - " + total("rep_c" + to) + " )", before)
                             .named("pr@")
                             .hidden_if(implausible);
  return for_member(name, {label(text), repetition, drop_out, promotion});
}

// The language of the medium at position "@", or a blank.
std::string medium_name() {
  // Codes and languages are paired by position: 1 is Assamese, 29 French, 98 Un-Specified and 99
  // Others. A new language must go in at the same place in both lists.
  const Names codes = expand("{1..29,98,99}");
  const Names languages = expand(
      "Assamese Bengali Gujarati Hindi Kannada Kashmiri Konkani Malayalam Manipuri Marathi Nepali Oriya Punjabi "
      "Sanskrit Sindhi Tamil Telugu Urdu English Bodo Mising Dogri Khasi Garo Mizo Bhutia Lepcha limbo French "
      "Un-Specified Others");
  check_as_many(codes.size(), "codes of media", languages.size(), "languages");
  // Builds nested Ifs, one for each code, inside an outer one that gives a blank when the medium
  // has no pupils in categories 1 to 5. An unlisted code falls through to a blank as well. The
  // blank must stay a single space, because media() compares with it.
  std::string name = "If( " + total("enr_med@_{1..5}") + " = 0, ' ', ";
  for (size_t i = 0; i < codes.size(); ++i)
    name += "If( enr_med@ = " + codes[i] + ", '" + languages[i] + "', ";
  // One parenthesis closes each code's If, and one more closes the outer If.
  return name + "' ' " + std::string(codes.size() + 1, ')');
}

}  // namespace

Panel enrolment(Edition edition) {
  Cells grade, primary = {label("Total Pr.")}, upper_primary = {label("Total U.P")};
  for (const std::string back : {"4", "3", "2", "1"}) {
    const std::string name = back == "1" ? "enrpy" : "enrpy" + back;
    const auto earlier = [&](const std::string& value, const char* suffix) {
      return field(value, kGrouped).named(name + suffix).hidden_if({"$ = 0"});
    };
    // The null is replaced in the class's own field, so the stage totals, which add up those named
    // fields, need no test of their own. A zero is hidden in the earlier years but shown in the
    // current one.
    grade.push_back(earlier(known("enr_py" + back + "_c@"), "c@"));
    primary.push_back(earlier(total(name + "c{1..5}"), "p"));
    upper_primary.push_back(earlier(total(name + "c{6..8}"), "up"));
  }
  grade.push_back(count("enr_cy_c@").named("enrc@"));
  primary.push_back(field(total("enrc{1..5}"), kGrouped).named("enr_p_0506"));
  upper_primary.push_back(field(total("enrc{6..8}"), kGrouped).named("enr_up_0506"));

  Rows rows = Rows{{caption("Enrolment*").wide(6)}, Cells{heading("Grade")} + years(edition, 4)} +
              rows_for(kGrades, grade) + Rows{in_bold(primary), in_bold(upper_primary)};
  if (edition == Edition::Of2011) {
    // In this edition the two rates close the enrolment table. The older edition has them in a
    // panel of their own, made in ratios_and_social_groups.
    rows.push_back({caption("Transition rate (Primary to Upper Primay)").wide(5), transition_rate()});
    rows.push_back({caption("Retention rate (Primary level)").wide(5), retention_rate()});
  }
  return {widths(240, 5, 230), rows};
}

Strip ratios_and_social_groups(Edition edition) {
  const Rows sc_and_st =
      social_group({"sc", "sc_enr@_cy", "scg_enr@_cy", "% SC enrolment", "% SC girls to SC enrolment"}) +
      social_group({"st", "st_enr@_cy", "stg_enr@_cy", "% ST enrolment", "% ST girls to ST enrolment"});
  // The older edition has four panels, with the rates and the parity index in the first. The
  // current one has three: it joins OBC to SC and ST, and puts the index below the Muslim
  // enrolment.
  if (edition == Edition::Of2006) {
    return {
        {{400, 130},
         {{caption("Transition rate\rPrim. to U. Prim"), transition_rate()},
          {caption("Primary Level\rRetention rate"), retention_rate()},
          {caption("GPI"), gender_parity()}}},
        enrolment_ratios(edition),
        {{570, 200, 330}, Rows{stage_headings("SC/ST Enrolment")} + sc_and_st},
        {{400, 200, 330},
         Rows{stage_headings("OBC Enrolment")} +
             social_group({"obc", "obc_@", "obc_g_@", "% OBC\rEnrolment", "% OBC girls to\rOBC Enrolment"})},
    };
  }
  return {
      enrolment_ratios(edition),
      {{680, 260, 340},
       Rows{stage_headings("SC, ST & OBC Enrolment")} + sc_and_st +
           social_group({"obc", "obc_@", "obc_g_@", "% OBC enrolment", "% OBC girls to OBC enr."})},
      {{580, 260, 340},
       Rows{stage_headings("Muslim Enrolment")} +
           social_group({.name = "muslim",
                         .pupils = "muslim_@",
                         .girls = "muslim_g_@",
                         .text = "% Muslim\rEnrolment",
                         .girls_text = "% Muslim girls to\rMuslim Enrolment",
                         .at_most_100 = true,
                         .small_suffix = "@0"}) +
           Cells{caption("Gender Parity Index\r(GPI) Primary level").wide(2), gender_parity()}},
  };
}

Panel flow_rates() {
  Rows rows = {{caption("Flow rates").wide(4)}, headings({"Grade", "R.R.", "D.O.R.", "P.R."})};
  for (int grade = 1; grade <= 8; ++grade) {
    const std::string number = std::to_string(grade);
    rows.push_back(flow_row(kGrades[grade - 1], number, number, grade < 8 ? std::to_string(grade + 1) : ""));
    if (grade == 5) rows.push_back(in_bold(flow_row("I - V", "15", "{1..5}", "{2..6}")));
  }
  return {widths(170, 3, 180), rows};
}

Panel girls_and_disabled() {
  constexpr const char* kStems = "enr_{g,dis_b,dis_g}_c";
  Cells totals = {label("Total")};
  for (const std::string& stem : expand(kStems)) {
    // Each class is tested for null separately, so one missing class doesn't blank the total.
    totals.push_back(field(listed(expand(stem + "{1..8}"), known("$"), " + "), kGrouped));
  }
  return {{170, 240, 200, 200},
          Rows{{caption("Enrolment of children").wide(4)},
               {heading("Grade").tall(2), heading("All Girls").tall(2), heading("With disability").wide(2)},
               headings({"Boys", "Girls"})} +
              rows_for(kGrades, counts(std::string(kStems) + "@")) + in_bold(totals)};
}

Panel examinations(Edition edition) {
  const std::string passed = known("pass_@");
  const Cells figures = {
      field(edition == Edition::Of2011 ? at_most_100(passed) : passed, kTenths).hidden_if({"$ = 0"}),
      count("pass_60_@", kTenths).hidden_if({"$ = 0"})};
  // The members follow the order of the labels: "V boys" reads pass_b5 and "VIII girls" reads
  // pass_g8.
  return {{230, 240, 260},
          Rows{{caption("Examination results\r(Previous academic year)").wide(3)},
               headings({"Terminal\rgrade", "% Passed", "Passed\rwith >60%"})} +
              rows_for({"V boys", "V girls", "VIII boys", "VIII girls"}, figures, "b5 g5 b8 g8")};
}

Panel media(Edition edition) {
  Cells names = {heading("Category")}, figures;
  for (const std::string& position : expand("{1..5}")) {
    // Here "@" is the position of the medium and is filled in at once, naming the headings med1 to
    // med5. In the figures below, "@" stays open for the school category.
    names = names + for_member(position, {heading(value_of(medium_name()).named("med@"))});
    // A column whose heading is blank stays blank instead of showing zeros. String makes the count
    // a text, so both outcomes of the If are of one type.
    figures.push_back(
        field("If( med" + position + " = ' ', ' ', String( " + known("enr_med" + position + "_@") + " ) )"));
  }
  const std::string title = "Enrolment by medium of instructions";
  return {widths(220, 5, 240),
          Rows{{caption(edition == Edition::Of2011 ? title + " *" : title).wide(6)}, names} +
              rows_for(kShortCategories, figures)};
}

// The share of pupils who are too young or too old for their class.
Panel grossness() {
  const auto figure = [](const char* stage, const char* name) {
    // The column holds the pupils to be taken away from 100 per cent: 900 of 1000 leaves 10.0.
    // With no enrolment the result is null, which the first condition hides; values below 0 or
    // above 99 are hidden too.
    const Cell cell = field("100 - " + per_cent(known("grossness_@"), kStagePupils), kTenths);
    return for_member(
        stage, {cell.named(name).hidden_if({"IsNull( $ )", "$ < 0", "$ > 99"}).aligned(Align::Centre)});
  };
  return {{340},
          {{caption("% Total\rGrossness")},
           {heading("Primary")},
           figure("p", "gross_pr"),
           {heading("Upper Primary")},
           figure("up", "gross_upr")}};
}

Panel incentives() {
  const Cells sexes = headings({"Boys", "Girls"});
  // The pattern runs through boys and girls of the primary stage and then of the upper one, as the
  // headings do, so "Text books" reads book_p_b, book_p_g, book_up_b and book_up_g. The empty
  // heading covers the first column of both heading rows, which leaves the second row just the
  // four sexes.
  return {widths(250, 4, 185),
          Rows{{caption("Incentives : Number of beneficiaries\r(Previous academic year)").wide(5)},
               {heading("").tall(2), heading("Primary").wide(2), heading("Upper primary").wide(2)},
               sexes + sexes} +
              rows_for({"Text books", "Uniform", "Attendance", "Stationery"},
                       counts("@_{p,up}_{b,g}", kWhole), "book uniform attend station")};
}

}  // namespace palko::reportkit::card
