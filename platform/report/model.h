// A report definition: which rows to fetch, how to reduce and order them, and how to lay them out.
// Plain data. Positions and sizes are in layout units; names are compared without regard to case.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace palko::report {

// Whatever the engine refuses or fails to do; the text names the cause.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr double kPointsPerUnitX = 0.164;
inline constexpr double kPointsPerUnitY = 0.1875;

// 24-bit RGB with red in the low byte. A value above that range means no fill.
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0, kWhite = 16777215, kSilver = 12632256;
inline constexpr Colour kBlue = 16711680, kRed = 255, kDarkRed = 128;
inline constexpr Colour kNoFill = 536870912, kNoObjectFill = 553648127, kNoPageFill = 1090519039;

inline constexpr const char* kGeneralFormat = "[general]";

struct Font {
  std::string face = "Arial";
  int points = 8;
  int weight = 400;  // 700 is bold
  bool operator==(const Font&) const = default;
};

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};

enum class Align { Left, Right, Centre, Justify };

struct Style {
  Font font{};
  Align align = Align::Left;
  Colour colour = kBlack;
  Colour background = kNoFill;
  bool opaque = false;
  int border = 0;
  bool operator==(const Style&) const = default;
};

struct Text {
  Box box{};
  Style style{};
  std::string text{};  // "\r" breaks the line, "&&" shows as "&"
  bool operator==(const Text&) const = default;
};

struct Column {
  Box box{};
  Style style{};
  int number = 0;  // of the result column, from 1
  std::string format = kGeneralFormat;
  bool operator==(const Column&) const = default;
};

struct Computed {
  Box box{};
  Style style{};
  std::string expression{};
  std::string format = kGeneralFormat;
  bool operator==(const Computed&) const = default;
};

struct Line {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int pen_width = 5;
  Colour colour = kBlack;
  bool operator==(const Line&) const = default;
};

struct Bitmap {
  Box box{};
  std::string file{};
  bool operator==(const Bitmap&) const = default;
};

enum class GraphKind { Bars = 2, Slices = 4 };

struct Graph {
  Box box{};
  GraphKind kind = GraphKind::Bars;
  std::string title{};
  std::string category{}, values{}, series{};  // expressions; `series` may be empty
  std::string category_label{}, value_label{};
  Font title_font{}, label_font{};
  bool operator==(const Graph&) const = default;
};

struct Nested {
  Box box{};
  std::string definition{};
  std::vector<std::string> arguments{};  // one expression for each of its arguments
  bool operator==(const Nested&) const = default;
};

struct Object {
  std::variant<Text, Column, Computed, Line, Bitmap, Graph, Nested> kind{};
  std::string name{};
  std::string visible{};  // an expression: shown where it is not 0. Empty: always shown.
  bool operator==(const Object&) const = default;
};

struct Band {
  int height = 0;
  Colour background = kNoFill;
  std::vector<Object> objects{};  // in drawing order
  bool operator==(const Band&) const = default;
};

struct Group {
  std::string key{};  // a result column's name
  Band header{}, trailer{};
  bool operator==(const Group&) const = default;
};

enum class ColumnType { Text = 1, Number = 2, DateTime = 3, Decimal = 10 };

struct ResultColumn {
  std::string name{};  // in lower case
  std::string database_name{};
  ColumnType type = ColumnType::Number;
  int width = 0;             // of a text: the database's width plus 1
  int decimals = 0;          // of a decimal
  std::string code_table{};  // "label\tvalue/" for each code
  bool operator==(const ResultColumn&) const = default;
};

enum class ArgumentType { Text = 1, Number = 2, NumberList = 0x10002 };

struct Argument {
  std::string name{};
  ArgumentType type = ArgumentType::Text;
  bool operator==(const Argument&) const = default;
};

struct SortKey {
  std::string column{};
  bool descending = false;
  bool operator==(const SortKey&) const = default;
};

struct Margins {
  int left = 110, right = 110, top = 97, bottom = 97;
  bool operator==(const Margins&) const = default;
};

struct Definition {
  std::string name{};
  std::vector<ResultColumn> columns{};
  std::vector<Argument> arguments{};
  // A SELECT whose host variables are a colon and an argument's name, or the structured select notation.
  // Empty when the host supplies the rows.
  std::string statement{};
  std::string filter{};
  std::vector<SortKey> sort{};
  std::vector<Group> groups{};  // level 1 first
  Band header{}, detail{}, summary{}, footer{};
  Band graph_layer{}, text_layer{};  // of height 0: drawn on the page itself, the texts over the graph
  Colour background = kWhite;
  Margins margins{};
  bool operator==(const Definition&) const = default;
};

}  // namespace palko::report
