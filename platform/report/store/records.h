// The records of a stored definition: their sizes, and which 32-bit field holds what.
// docs/definition-format.md gives every record.
// The writer and the reader both follow this one description.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/report/model.h"

namespace palko::report::records {

// A record's number, from 1; 0 is none.
using Reference = std::uint32_t;

inline constexpr std::string_view kMagic{"PDW0505\0", 8};
inline constexpr char kHostVariableMark = '\x01';
inline constexpr std::string_view kVisibleWhere = "1\t";

// A value record holds its tag in field 0 and its source text in field 1.
struct ValueKind {
  std::uint32_t tag;
  size_t size;
};
inline constexpr ValueKind kFilter{0x22, 20}, kAggregate{0x23, 36}, kNumber{0x24, 28}, kText{0x25, 24};
inline constexpr ValueKind kFormat{0x26, 28}, kExpression{0x29, 40}, kCommentedOut{0x800000f7, 16};
inline constexpr size_t kTag = 0, kSource = 1, kNumberValue = 5, kNumberMeasure = 6;

enum class Measure { None, Horizontal, Vertical };

namespace header {
inline constexpr std::string_view kMark{"pdw\0", 4};
inline constexpr size_t kSize = 852, kTable = 7, kFirstGroup = 14, kBackground = 38;
inline constexpr std::pair<size_t, Band Definition::*> kBands[] = {
    {8, &Definition::header},   {9, &Definition::footer},       {10, &Definition::detail},
    {11, &Definition::summary}, {12, &Definition::graph_layer}, {13, &Definition::text_layer}};
inline constexpr std::pair<size_t, int Margins::*> kMargins[] = {
    {100, &Margins::left}, {101, &Margins::right}, {102, &Margins::top}, {103, &Margins::bottom}};
}  // namespace header

// Groups and objects are chained through their first two fields.
inline constexpr size_t kNext = 0, kPrevious = 1;

namespace band {
inline constexpr size_t kSize = 64, kHeight = 2, kBackground = 3, kFirst = 4, kLast = 5;
}

namespace group {
inline constexpr size_t kSize = 44, kHeader = 2, kTrailer = 3, kLevel = 7, kKey = 10;
inline constexpr std::uint32_t kFirstLevel = 0x10000;
}  // namespace group

namespace font {
inline constexpr size_t kSize = 60, kFace = 1, kHeight = 3, kWeight = 7;
}

namespace object {
inline constexpr size_t kName = 2, kVisible = 3, kBand = 4, kKind = 8;
inline constexpr int kTransparent = 1, kOpaque = 2;

struct Kind {
  std::uint16_t code;
  size_t size;
};
// In the order of the alternatives of `Object::kind`.
inline constexpr Kind kKinds[] = {{7, 80}, {1, 116}, {2, 94}, {4, 80}, {0, 84}, {9, 1176}, {11, 76}};
}  // namespace object

namespace table {
inline constexpr size_t kSize = 316, kSort = 1, kHostVariables = 2, kArguments = 3, kFilter = 21;
inline constexpr size_t kStatement = 26, kCountByte = 226;
}  // namespace table

// One block for each result column follows the table record's fixed part.
namespace column {
inline constexpr size_t kSize = 64, kObject = 2, kName = 3, kDatabaseName = 4, kCodeTable = 7;
inline constexpr size_t kNumber = 12, kWidth = 13, kType = 14;
}  // namespace column

// A sort, host-variable or argument list: a u16 count, then from field 1 on two fields for each item.
inline constexpr size_t list_size(size_t items) { return 4 + 8 * items; }

// `Fields` moves each attribute between the model and the field of that index, in its own direction.

template <class Fields>
void box_fields(Fields& fields, size_t first, Box& box) {
  fields.measure(first, box.x, Measure::Horizontal);
  fields.measure(first + 1, box.y, Measure::Vertical);
  fields.measure(first + 2, box.height, Measure::Vertical);
  fields.measure(first + 3, box.width, Measure::Horizontal);
}

template <class Fields>
void style_fields(Fields& fields, size_t alignment, Style& style) {
  fields.font(9, style.font);
  fields.background_mode(10, style.opaque);
  fields.number(11, style.background);
  fields.number(12, style.colour);
  fields.choice(alignment, style.align, {Align::Left, Align::Right, Align::Centre, Align::Justify});
  fields.number(alignment + 1, style.border);
}

template <class Fields>
void object_fields(Fields& fields, Text& text) {
  style_fields(fields, 13, text.style);
  box_fields(fields, 15, text.box);
  fields.text(19, text.text, kText);
}

template <class Fields>
void object_fields(Fields& fields, Column& column) {
  style_fields(fields, 17, column.style);
  box_fields(fields, 13, column.box);
  fields.text(19, column.format, kFormat);
  fields.column_number(22, column.number);
}

template <class Fields>
void object_fields(Fields& fields, Computed& computed) {
  style_fields(fields, 19, computed.style);
  box_fields(fields, 13, computed.box);
  fields.text(17, computed.format, kFormat);
  fields.expression(18, computed.expression);
}

template <class Fields>
void object_fields(Fields& fields, Line& line) {
  fields.measure(12, line.pen_width, Measure::None);
  fields.number(13, line.colour);
  fields.measure(16, line.x1, Measure::Horizontal);
  fields.measure(17, line.y1, Measure::Vertical);
  fields.measure(18, line.x2, Measure::Horizontal);
  fields.measure(19, line.y2, Measure::Vertical);
}

template <class Fields>
void object_fields(Fields& fields, Bitmap& bitmap) {
  fields.text(9, bitmap.file, kText);
  box_fields(fields, 10, bitmap.box);
}

template <class Fields>
void object_fields(Fields& fields, Graph& graph) {
  box_fields(fields, 9, graph.box);
  fields.choice(13, graph.kind, {GraphKind::Bars, GraphKind::Slices});
  fields.expression(19, graph.category);
  fields.expression(20, graph.series);
  fields.expression(21, graph.values);
  fields.text(22, graph.title, kText);
  fields.text(23, graph.category_label, kText);
  fields.text(24, graph.value_label, kText);
  fields.font(25, graph.title_font);
  fields.font(26, graph.label_font);
}

template <class Fields>
void object_fields(Fields& fields, Nested& nested) {
  box_fields(fields, 9, nested.box);
  fields.text(15, nested.definition, kText);
  fields.expressions(17, nested.arguments);
}

}  // namespace palko::report::records
