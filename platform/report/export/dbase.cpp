// dBASE II (ASCII) and dBASE III (Latin-1) tables: a header, then records of fixed width, then 1A.
//
//   II:   02 | u16 records | month day year | u16 record size | 32 x field | end mark      521 bytes
//         field:  name[11] | type | u8 width | u16 0 | u8 decimals; 0D follows the last one
//   III:  03 | year month day | u32 records | u16 header size | u16 record size | 20 bytes | fields | 0D
//         field:  name[11] | type | u32 0 | u8 width | u8 decimals | 14 bytes
//   record:  a blank, then every field as text; a null is all blanks
//
// Only dBASE III has dates, and those have no time of day. Any other column of dates goes as ISO text.
#include <algorithm>

#include "platform/report/export/packed.h"
#include "platform/report/export/writers.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

struct Version {
  size_t fields, records, record_size;
  Charset charset;
  bool has_dates;
};

constexpr Version kDbase2{32, 65535, 1000, Charset::Ascii, false};
constexpr Version kDbase3{128, 1'000'000'000, 4000, Charset::Latin1, true};

enum FieldType : char { kCharacter = 'C', kNumeric = 'N', kDate = 'D' };

struct Field {
  std::string name;
  FieldType type = kCharacter;
  size_t width = 1, decimals = 0;
};

FieldType field_type(const Sheet& sheet, size_t x, const Version& version) {
  const auto all_are = [&](auto is_fit) {
    return std::ranges::all_of(sheet.rows(),
                               [&](const Row& row) { return row[x].is_null() || is_fit(row[x]); });
  };
  const auto is_day = [](const Value& value) { return value.is_date() && !has_time(value.date()); };
  const ColumnType type = sheet.columns()[x].type;
  if (type == ColumnType::DateTime) return version.has_dates && all_are(is_day) ? kDate : kCharacter;
  return type != ColumnType::Text && all_are(std::mem_fn(&Value::is_number)) ? kNumeric : kCharacter;
}

size_t decimals_of(std::string_view number) {
  const size_t point = number.find('.');
  return point == number.npos ? 0 : number.size() - point - 1;
}

// Without the blanks that fill the field.
std::string field_text(const Value& value, const Field& field, const Version& version) {
  const std::string text = value.to_string();
  if (field.type == kCharacter) return single_bytes(text, {version.charset});
  if (field.type == kDate) return replace_all(text, "-", "");
  const size_t decimals = decimals_of(text);
  if (value.is_null() || decimals == field.decimals) return text;
  return text + (decimals == 0 ? "." : "") + std::string(field.decimals - decimals, '0');
}

// As wide as the column is declared, or as its values need.
Field measured_field(std::string name, const Sheet& sheet, size_t x, const Version& version) {
  Field field{std::move(name), field_type(sheet, x, version)};
  if (field.type == kDate) field.width = 8;
  if (field.type == kCharacter) field.width = std::clamp(sheet.columns()[x].width - 1, 1, 254);
  if (field.type == kNumeric) {
    for (const Row& row : sheet.rows())
      field.decimals = std::max(field.decimals, decimals_of(row[x].to_string()));
  }
  for (const Row& row : sheet.rows())
    field.width = std::max(field.width, field_text(row[x], field, version).size());
  require_at_most(15, "decimals in the field " + field.name, field.decimals);
  require_at_most(field.type == kNumeric ? 19 : 254, "characters in the field " + field.name, field.width);
  return field;
}

size_t record_size(const std::vector<Field>& fields) {
  size_t size = 1;
  for (const Field& field : fields) size += field.width;
  return size;
}

std::vector<Field> measured_fields(const Sheet& sheet, const Version& version) {
  require_at_most(version.fields, "fields", sheet.columns().size());
  require_at_most(version.records, "records", sheet.rows().size());
  std::vector<Field> fields;
  for (const std::string& name : sheet.field_names(10)) {
    fields.push_back(measured_field(name, sheet, fields.size(), version));
  }
  require_at_most(version.record_size, "bytes in a record", record_size(fields));
  return fields;
}

void write_records(const Sheet& sheet, const std::vector<Field>& fields, const Version& version,
                   OutputFile& out) {
  for (const Row& row : sheet.rows()) {
    out.write(" ");
    for (size_t x = 0; x < fields.size(); ++x) {
      const std::string text = field_text(row[x], fields[x], version),
                        blanks(fields[x].width - text.size(), ' ');
      out.write(fields[x].type == kNumeric ? blanks + text : text + blanks);
    }
  }
  out.write("\x1A");
}

}  // namespace

void write_dbase2(const Sheet& sheet, OutputFile& out) {
  const std::vector<Field> fields = measured_fields(sheet, kDbase2);
  const DateTime today = DateTime::now();
  std::string header = packed<1>(2) + packed<2>(sheet.rows().size()) +
                       packed<1>(today.month, today.day, today.year % 100) + packed<2>(record_size(fields));
  for (const Field& field : fields) {
    header += padded(field.name, 11) + packed<1>(char{field.type}, field.width, 0, 0, field.decimals);
  }
  out.write(padded(header + '\r', 521));
  write_records(sheet, fields, kDbase2, out);
}

void write_dbase3(const Sheet& sheet, OutputFile& out) {
  constexpr int kCodePage1252 = 3;
  const std::vector<Field> fields = measured_fields(sheet, kDbase3);
  const DateTime today = DateTime::now();
  out.write(padded(packed<1>(3, today.year - 1900, today.month, today.day) + packed<4>(sheet.rows().size()) +
                       packed<2>(32 * (fields.size() + 1) + 1, record_size(fields)),
                   29) +
            packed<1>(kCodePage1252, 0, 0));
  for (const Field& field : fields) {
    out.write(padded(
        padded(field.name, 11) + packed<1>(char{field.type}, 0, 0, 0, 0, field.width, field.decimals), 32));
  }
  out.write("\r");
  write_records(sheet, fields, kDbase3, out);
}

}  // namespace palko::report
