// A text set in its box: its lines, where they stand and how large, and what setting it costs.
#include "platform/report/layout/canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "platform/report/render/typeface.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

// The lines of a paragraph at most `room` wide at a size of 1, as the rule reads: each line as many words
// from where it starts as are at most `room` wide together, blanks between them, or its first word alone;
// a paragraph that is too wide only for blanks at its end stays whole. Every line is measured whole.
std::vector<std::string_view> within(std::string_view rest, double room, bool bold) {
  std::vector<std::string_view> lines;
  while (text_width(rest, 1, bold) > room) {
    // A word ends before a blank that follows a letter, and at the end.
    std::vector<size_t> ends;
    for (size_t at = 1; at < rest.size(); ++at) {
      if (rest[at] == ' ' && rest[at - 1] != ' ' && rest.find_first_not_of(' ') < at) ends.push_back(at);
    }
    ends.push_back(rest.size());
    size_t line = ends.front();
    for (const size_t end : ends) {
      if (text_width(rest.substr(0, end), 1, bold) <= room) line = end;
    }
    const std::string_view after = trimmed(rest.substr(line));
    if (after.empty()) break;
    lines.push_back(rest.substr(0, line));
    rest = after;
  }
  lines.push_back(rest);
  return lines;
}

// The text as the rule sets it: as large as it fits, at most at its own size; broken into lines where that
// lets it be larger, trying each size from the largest that a line fits down by 4% at a time; from the top,
// and aligned.
std::vector<TextItem> as_the_rule_sets(std::string_view text, const Rectangle& box,
                                       const Lettering& lettering) {
  const std::vector<std::string> kept = split(text.substr(0, text.find_last_not_of(" \r\n") + 1), '\n');
  std::vector<std::string_view> lines(kept.begin(), kept.end());
  const auto largest = [&](const std::vector<std::string_view>& set) {
    double widest = 0;
    for (const std::string_view line : set) widest = std::max(widest, text_width(line, 1, lettering.bold));
    return std::min({lettering.size, box.width / widest, box.height / (1 + 1.15 * (set.size() - 1.0))});
  };
  double size = largest(lines);
  const std::vector<std::string_view> paragraphs = lines;
  for (double tried = std::min(lettering.size, box.height / (1 + 1.15)); tried > size; tried *= 0.96) {
    std::vector<std::string_view> broken;
    for (const std::string_view paragraph : paragraphs) {
      for (const std::string_view line : within(paragraph, box.width / tried, lettering.bold))
        broken.push_back(line);
    }
    if (largest(broken) > size) size = largest(broken), lines = broken;
  }
  std::vector<TextItem> items;
  const double shift = lettering.align == Align::Right ? 1 : lettering.align == Align::Centre ? 0.5 : 0;
  double baseline = box.y + std::min((box.height - size * 1.15 * lines.size()) / 2, 0.75) + 0.905 * size;
  for (const std::string_view line : lines) {
    const double width = text_width(line, 1, lettering.bold) * size;
    if (!line.empty()) {
      items.push_back({.text = std::string(line),
                       .origin = {box.x + (box.width - width) * shift, baseline},
                       .width = width,
                       .size = size,
                       .bold = lettering.bold,
                       .colour = lettering.colour});
    }
    baseline += size * 1.15;
  }
  return items;
}

std::vector<TextItem> set(std::string_view text, const Rectangle& box, const Lettering& lettering) {
  Canvas canvas;
  canvas.text(text, box, lettering);
  std::vector<TextItem> items;
  for (const Item& item : canvas.items) items.push_back(std::get<TextItem>(item));
  return items;
}

void expect_same(const std::vector<TextItem>& got, const std::vector<TextItem>& wanted) {
  ASSERT_EQ(got.size(), wanted.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].text, wanted[i].text);
    EXPECT_EQ(got[i].origin.x, wanted[i].origin.x);
    EXPECT_EQ(got[i].origin.y, wanted[i].origin.y);
    EXPECT_EQ(got[i].width, wanted[i].width);
    EXPECT_EQ(got[i].size, wanted[i].size);
  }
}

// To the last bit of every measure: a line that moved by any amount would show.
TEST(Canvas, SetsEachTextAsTheRuleSetsIt) {
  const std::tuple<std::string, Rectangle, Lettering> cases[] = {
      {"Total", {10, 20, 100, 12}, {}},
      {"Enrolment by school category and management", {0, 0, 60, 40}, {.size = 9, .bold = true}},
      {"Enrolment by school category and management", {0, 0, 60, 8}, {}},
      {"  blanks before,  between   and after  ", {5, 5, 40, 30}, {.align = Align::Right}},
      {"Anupshahr\nKhurja Dehat\n\nSikandrabad", {0, 0, 50, 60}, {.size = 10, .align = Align::Centre}},
      {"Pneumonoultramicroscopicsilicovolcanoconiosis and more", {0, 0, 30, 30}, {}},
      {"लोहरदगा जिला के विद्यालय Lohardaga", {0, 0, 40, 30}, {.size = 8}},
      {"Çaykara Ümraniye Şile", {0, 0, 25, 30}, {}},
      {"trailing breaks\r\n \n", {0, 0, 20, 30}, {}},
      // A line that is too wide only for the blanks at its end keeps them, as its paragraph isn't the last.
      {"Sikandrabad Khurja   \nX", {0, 0, 30, 40}, {.align = Align::Right}},
      {"Sikandrabad   \nKhurja Dehat Anupshahr", {0, 0, 14, 40}, {.align = Align::Centre}},
  };
  for (const auto& [text, box, lettering] : cases) {
    SCOPED_TRACE(text);
    expect_same(set(text, box, lettering), as_the_rule_sets(text, box, lettering));
  }

  // Names of many words, of each length, in boxes of each shape.
  const std::vector<std::string> words = {"Rampur",     "Khurd",   "Kalan",   "a",          "Nagar",
                                          "Government", "Upper",   "Primary", "School",     "No.",
                                          "12",         "(Girls)", "",        "Devi-Ahilya"};
  std::mt19937 random(35);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int count = std::uniform_int_distribution(1, round < 250 ? 12 : 400)(random);
    for (int i = 0; i < count; ++i) {
      text += words[random() % words.size()];
      text += random() % 9 == 0 ? "\n" : random() % 7 == 0 ? "  " : " ";
    }
    const Rectangle box{0, 0, std::uniform_real_distribution(5.0, 200.0)(random),
                        std::uniform_real_distribution(3.0, 80.0)(random)};
    const Lettering lettering{.size = std::uniform_real_distribution(6.0, 14.0)(random),
                              .bold = random() % 2 == 0};
    SCOPED_TRACE(text);
    expect_same(set(text, box, lettering), as_the_rule_sets(text, box, lettering));
  }
}

// Measuring the whole rest of a text for each of its lines, and again for each size tried, would take some
// 16 times as long for four times the text.
TEST(Canvas, SetsALongTextInTimeInProportionToItsLength) {
  const auto seconds = [](size_t length) {
    std::string name;
    while (name.size() < length) name += "Rampur Khurd Kalan ";
    const auto started = std::chrono::steady_clock::now();
    set(name, {0, 0, 120, 12}, {});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  const double shorter = std::min(seconds(72'000), seconds(72'000));
  const double longer = seconds(288'000);
  EXPECT_LT(longer / shorter, 8) << shorter << " s for 72,000 letters, " << longer << " s for 288,000";
}

}  // namespace
}  // namespace palko::report
