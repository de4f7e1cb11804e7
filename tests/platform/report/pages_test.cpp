/*
 * Checks how a report's bands are laid out on pages, by reading back the text items that each page
 * holds. Most tests start from one listing definition, change a band or two, restore a report with
 * numbered rows and ask Pages for the count and the pages. Helpers sort a page's texts from top to
 * bottom, so that a test can compare them with the order in which the bands should print. The last
 * test does the same for a page with a graph, where it compares the places and sizes of the labels
 * instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/report/pages.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

using testing::ElementsAre;

// The three helpers place their boxes side by side, at 0, 600 and 1200 units, so that objects of
// one band don't cover each other. Only the text can be moved down, for bands with more than one
// line.
Object text(std::string shown, int y = 0) { return {Text{.box = {0, y, 500, 57}, .text = std::move(shown)}}; }
Object column(int number) { return {Column{.box = {600, 0, 500, 57}, .number = number}}; }
Object computed(std::string expression) {
  return {Computed{.box = {1200, 0, 900, 57}, .expression = std::move(expression)}};
}

// A page of A4 upright holds 4,296 units down within the margins: with a header and a footer of 100, 58
// details of 70.
Definition listing() {
  // Between header and footer 4,296 - 200 = 4,096 units remain, and 58 details of 70 take 4,060 of
  // them. The 36 left over are too few for the summary, so it competes with the rows for room.
  // Column 1 is the label, which the header repeats.
  return {.name = "listing",
          .columns = {{"label", "label", ColumnType::Text, 9}, {"part"}},
          .header = {.height = 100, .objects = {text("Head"), column(1)}},
          .detail = {.height = 70, .objects = {column(1)}},
          .summary = {.height = 70, .objects = {text("Total")}},
          .footer = {.height = 100, .objects = {computed("'Page ' + page() + ' of ' + pageCount()")}}};
}

Report with_rows(Definition definition, size_t count, size_t per_part = 1) {
  Snapshot snapshot{.definition = std::move(definition)};
  for (size_t row = 1; row <= count; ++row) {
    // Counts parts from 0 by whole division: with per_part 2, rows 1 to 5 get parts 0, 0, 1, 1, 2.
    // With the default of 1 each row is a part of its own.
    const size_t part = (row - 1) / per_part;
    snapshot.rows.push_back({"r" + std::to_string(row), static_cast<double>(part)});
  }
  return Report::restore(std::move(snapshot));
}

// The texts of a page from top to bottom, and those of one line in their drawing order.
std::vector<std::string> texts_of(const Page& page) {
  // The pointers lead into the page's own items, so the page must live until the texts are copied
  // below. That holds for a temporary passed straight in, and it lets the sort move pointers
  // instead of whole items.
  std::vector<const TextItem*> items;
  for (const Item& item : page.items) {
    if (const auto* text = std::get_if<TextItem>(&item)) items.push_back(text);
  }
  // The sort has to be stable: texts on one baseline compare equal, and callers count on "Head"
  // coming before the column beside it.
  std::ranges::stable_sort(items, {}, [](const TextItem* item) { return item->origin.y; });
  std::vector<std::string> texts;
  for (const TextItem* item : items) texts.push_back(item->text);
  return texts;
}

// Needs a page of the listing with at least one row behind it. Without rows the header's column
// shows nothing, and the cut at the front would take a text of the body instead.
std::vector<std::string> body_of(const Page& page) {
  std::vector<std::string> texts = texts_of(page);
  return {texts.begin() + 2, texts.end() - 1};  // without the header's two texts and the footer's one
}

TEST(Pagination, FillsPagesAndKeepsTheLastRowWithTheSummary) {
  // The last row and the summary move as one block. 57 rows of 70 and the summary need 58 x 70 =
  // 4,060 units and fit; with 58 rows the block would end at 4,130, so row 58 goes over with the
  // summary and page one keeps 57. With 117 rows the first two pages fill up and row 117 is left
  // for the third.
  struct Case {
    int height;  // of a detail
    size_t rows;
    std::vector<size_t> details;  // on each page
  };
  // Details of 64 fill the 4,096 units between header and footer exactly: a block that ends at the floor
  // stays on its page, whether it is a row alone or the last row with the summary.
  for (const auto& [height, rows, details] :
       {Case{70, 57, {57}}, Case{70, 58, {57, 1}}, Case{70, 116, {58, 57, 1}}, Case{70, 117, {58, 58, 1}},
        Case{70, 120, {58, 58, 4}}, Case{64, 63, {63}}, Case{64, 64, {63, 1}}, Case{64, 65, {64, 1}},
        Case{64, 127, {64, 63}}, Case{64, 128, {64, 63, 1}}}) {
    Definition definition = listing();
    // Giving the summary the height of a detail makes it count as one more row, so the expected
    // splits follow from whole rows.
    definition.detail.height = definition.summary.height = height;
    const Report report = with_rows(definition, rows);
    const Pages pages(report);
    // Stops the test on a wrong count, as the loop below asks for a page for each entry of
    // details.
    ASSERT_EQ(pages.count(), details.size()) << rows << " rows of " << height;
    size_t first = 1;
    double footer_line = 0;
    for (size_t index = 0; index < details.size(); ++index) {
      const Page page = pages.page(index);
      const std::vector<std::string> texts = texts_of(page);
      const bool last = index + 1 == details.size();
      // The 3 are the header's two texts and the footer's one; the summary adds one on the last
      // page.
      EXPECT_EQ(texts.size(), 3 + details[index] + (last ? 1 : 0))
          << rows << " rows of " << height << ", page " << index + 1;
      // The header's column shows the page's first row, and the footer stands below everything, at the same
      // place on every page.
      EXPECT_EQ(texts[1], "r" + std::to_string(first));
      // The first detail below the header, which must be the same row that the header's column
      // shows.
      EXPECT_EQ(texts[2], "r" + std::to_string(first));
      EXPECT_EQ(texts.back(), "Page " + std::to_string(index + 1) + " of " + std::to_string(details.size()));
      // The footer is found by its text, since its place among the items isn't part of what is
      // tested. No other text of the listing starts with "Page ".
      const auto footer = std::ranges::find_if(page.items, [](const Item& item) {
        const auto* shown = std::get_if<TextItem>(&item);
        return shown && shown->text.starts_with("Page ");
      });
      ASSERT_NE(footer, page.items.end());
      if (index == 0) footer_line = std::get<TextItem>(*footer).origin.y;
      EXPECT_EQ(std::get<TextItem>(*footer).origin.y, footer_line) << "page " << index + 1;
      if (last) {
        EXPECT_EQ(texts[texts.size() - 2], "Total");
      }
      first += details[index];
    }
  }
}

TEST(Pagination, NeverEndsOnABlankPage) {
  Definition definition = listing();
  definition.summary = {};
  // 58 rows fill one page. With the listing's own summary they would take two, so this shows that
  // an empty summary neither takes room nor pulls the last row over.
  const Report report = with_rows(definition, 58);
  const Pages pages(report);
  ASSERT_EQ(pages.count(), 1U);
  EXPECT_EQ(texts_of(pages.page(0)).back(), "Page 1 of 1");
}

TEST(Pagination, PrintsHeaderSummaryAndFooterOfAReportWithoutRows) {
  const Report report = with_rows(listing(), 0);
  const Pages pages(report);
  ASSERT_EQ(pages.count(), 1U);
  // The header's column has no row to show, so "Head" stands alone in it, and the footer still
  // counts one page.
  EXPECT_THAT(texts_of(pages.page(0)), ElementsAre("Head", "Total", "Page 1 of 1"));
}

TEST(Pagination, LeavesNoGroupHeaderAloneAtTheFootOfAPage) {
  Definition definition = listing();
  definition.groups = {
      {.key = "part",
       .header = {.height = 70, .objects = {computed("'Part ' + part")}},
       .trailer = {.height = 70, .objects = {computed("'Sum ' + Sum( part for group 1 )")}}}};
  // Different part sizes let the page breaks fall at different places within a group. 150 rows
  // divide evenly by 2, 3 and 5, but 7 leaves a last group of 3 rows, whose trailer must print as
  // well.
  for (const size_t per_part : {2, 3, 5, 7}) {
    const Report report = with_rows(definition, 150, per_part);
    const Pages pages(report);
    std::vector<std::string> all;
    for (size_t index = 0; index < pages.count(); ++index) {
      const std::vector<std::string> body = body_of(pages.page(index));
      // Has to stop the test here, because back() and front() below need a text to look at.
      ASSERT_FALSE(body.empty());
      EXPECT_FALSE(body.back().starts_with("Part ")) << per_part << " a part, page " << index + 1;
      // A trailer at the top of a page would be parted from its group, so at least one row must
      // come over with it.
      EXPECT_FALSE(body.front().starts_with("Sum ")) << per_part << " a part, page " << index + 1;
      all.insert(all.end(), body.begin(), body.end());
    }
    // Every row and every group's header and trailer print once, in order.
    std::vector<std::string> expected;
    for (size_t row = 1; row <= 150; ++row) {
      const size_t part = (row - 1) / per_part;
      if ((row - 1) % per_part == 0) expected.push_back("Part " + std::to_string(part));
      expected.push_back("r" + std::to_string(row));
      if (row % per_part == 0 || row == 150) {
        // Every row of a group holds the same part, so the sum is the part times the rows in the
        // group. For 7 a part, row 150 lies in part 21, which has 150 - 147 = 3 rows, giving "Sum
        // 63".
        expected.push_back("Sum " + std::to_string(part * (row - part * per_part)));
      }
    }
    expected.push_back("Total");
    EXPECT_EQ(all, expected) << per_part << " a part";
  }
}

TEST(Pagination, ScalesABandTallerThanThePageDownToFit) {
  Definition definition = listing();
  // The row is more than twice as tall as the 4,096 units of room. The second text sits near its
  // lower edge, so it would fall off the paper if the band were cut or left at its size.
  definition.detail = {.height = 9000, .objects = {column(1), text("foot of the row", 8900)}};
  const Report report = with_rows(definition, 3);
  const Pages pages(report);
  ASSERT_EQ(pages.count(), 3U);
  for (size_t index = 0; index < pages.count(); ++index) {
    const Page page = pages.page(index);
    // Two texts from the header, two from the row and one from the footer make 5. Each row takes a
    // page of its own, and the summary still finds room below the last.
    EXPECT_EQ(texts_of(page).size(), index < 2 ? 5U : 6U);  // the last with the summary
    for (const Item& item : page.items) {
      if (const auto* shown = std::get_if<TextItem>(&item)) {
        EXPECT_LT(shown->bounds().bottom(), page.height);
      }
    }
  }
}

TEST(Pagination, TurnsThePaperForAWideReportAndMakesWideFiguresSmallerInsteadOfCuttingThem) {
  Definition definition = listing();
  // The box ends at 4,200 units, far right of the listing's other objects, which end at 2,100.
  // That width is what makes the page wider than high.
  definition.detail.objects.push_back({Computed{.box = {4000, 0, 200, 57}, .expression = "'12,34,56,789'"}});
  const Report report = with_rows(definition, 1);
  // The page is copied out, so it outlives the temporary Pages.
  const Page page = Pages(report).page(0);
  EXPECT_GT(page.width, page.height);
  const auto narrow = std::ranges::find_if(page.items, [](const Item& item) {
    const auto* shown = std::get_if<TextItem>(&item);
    // Positions on the page are in points, so the box's left edge is converted before comparing.
    // Nothing else in the listing starts that far to the right.
    return shown && shown->origin.x > 4000 * kPointsPerUnitX;
  });
  ASSERT_NE(narrow, page.items.end());
  const auto& figure = std::get<TextItem>(*narrow);
  // The whole text together with a width inside the box and a smaller size shows that the figure
  // was shrunk and not cut.
  EXPECT_EQ(figure.text, "12,34,56,789");
  EXPECT_LE(figure.width, 200 * kPointsPerUnitX);
  EXPECT_LT(figure.size, 8);
}

TEST(Pagination, RunsANestedReportOverThePagesWithItsHeaderAndMovesWhatFollowsItDown) {
  Definition inner = listing();
  inner.name = "inner";
  inner.header = {.height = 80, .objects = {text("Inner head")}};
  inner.footer = inner.summary = {};
  Snapshot nested{.definition = inner};
  // 150 rows of 70 make 10,500 units, more than two pages of 4,096 can hold, which is where the
  // three pages come from.
  for (int row = 1; row <= 150; ++row) nested.rows.push_back({"i" + std::to_string(row), 0});

  Definition outer = listing();
  outer.summary = {};
  // As designed, "after" starts at 160, exactly where the nested box ends (60 + 100). The nested
  // rows need far more than those 100 units, so "after" has to move down, over two page breaks.
  // The nested object finds its report by the definition's name, "inner".
  outer.detail = {
      .height = 200,
      .objects = {
          text("before"), {Nested{.box = {0, 60, 2000, 100}, .definition = "inner"}}, text("after", 160)}};
  const Report report =
      Report::restore({.definition = outer, .rows = {{"r1", 0}}, .nested = {std::move(nested)}});
  const Pages pages(report);
  ASSERT_EQ(pages.count(), 3U);
  std::vector<std::string> body;
  for (size_t index = 0; index < pages.count(); ++index) {
    std::vector<std::string> texts = texts_of(pages.page(index));
    EXPECT_EQ(texts.front(), "Head");
    EXPECT_EQ(texts.back(), "Page " + std::to_string(index + 1) + " of 3");
    // The nested report's header opens every page on which its rows stand.
    const auto first_row =
        std::ranges::find_if(texts, [](const std::string& t) { return t.starts_with("i"); });
    // The small "i" keeps "Inner head" from matching. The check also guards the step back to the
    // text before it.
    ASSERT_NE(first_row, texts.end());
    EXPECT_EQ(*std::prev(first_row), "Inner head") << "page " << index + 1;
    // Must come after the look at first_row, since erasing invalidates the iterator. What remains
    // at the front is the outer header's "Head" and "r1", cut off in the next step with the
    // footer.
    std::erase_if(texts, [](const std::string& t) { return t == "Inner head"; });
    body.insert(body.end(), texts.begin() + 2, texts.end() - 1);
  }
  std::vector<std::string> expected = {"before"};
  for (int row = 1; row <= 150; ++row) expected.push_back("i" + std::to_string(row));
  expected.push_back("after");
  // "before" and "after" must appear once each, although the one outer row that holds them runs
  // over three pages.
  EXPECT_EQ(body, expected);
}

// Forty districts with long names, and a figure each.
Report district_graph(GraphKind kind) {
  Snapshot snapshot{.definition = {.name = "graph",
                                   .columns = {{"district_name", "n", ColumnType::Text, 36}, {"schools"}},
                                   .graph_layer = {.objects = {{Graph{.box = {0, 0, 4400, 2900},
                                                                      .kind = kind,
                                                                      .title = "Schools by District",
                                                                      .category = "district_name",
                                                                      .values = "schools",
                                                                      .category_label = "District",
                                                                      .value_label = "Schools"}}}}}};
  for (int district = 1; district <= 40; ++district) {
    // Each district gets a figure of its own, from 1037 for the first to 1000 + 37 x 40 = 2480 for
    // the last. The test looks for these two to see that both ends of the series are labelled.
    snapshot.rows.push_back({"Upper Subansiri North " + std::to_string(district), 1000 + 37.0 * district});
  }
  return Report::restore(std::move(snapshot));
}

TEST(Graph, KeepsEveryLabelOfFortyDistrictsReadableAndApart) {
  for (const GraphKind kind : {GraphKind::Bars, GraphKind::Slices}) {
    const Report report = district_graph(kind);
    const Pages pages(report);
    ASSERT_EQ(pages.count(), 1U);
    const Page page = pages.page(0);
    std::vector<TextItem> texts;
    for (const Item& item : page.items) {
      if (const auto* shown = std::get_if<TextItem>(&item)) texts.push_back(*shown);
    }
    std::string all;
    for (const TextItem& shown : texts) {
      // The space between texts lets a search match across two lines of a label when they follow
      // each other, such as "North" and "40".
      all += shown.text + " ";
      EXPECT_GE(shown.size, 4) << shown.text;
      const Rectangle ink = shown.bounds();
      EXPECT_GE(ink.x, 0);
      EXPECT_LE(ink.right(), page.width);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      // Starting at i + 1 compares each pair once and no text with itself.
      for (size_t j = i + 1; j < texts.size(); ++j) {
        // Only one box of the pair is drawn in, by half a point on each side, so two labels may
        // run into each other by up to that much before they count as overlapping.
        Rectangle a = texts[i].bounds(), b = texts[j].bounds();
        // Lines of one label may touch.
        a = {a.x + 0.5, a.y + 0.5, a.width - 1, a.height - 1};
        EXPECT_FALSE(a.overlaps(b)) << texts[i].text << " over " << texts[j].text;
      }
    }
    for (const std::string word :
         {"Schools by District", "District", "Schools", "Subansiri", "North 40", "2480", "1037"}) {
      EXPECT_THAT(all, testing::HasSubstr(word)) << static_cast<int>(kind);
    }
  }
}

}  // namespace
}  // namespace palko::report
