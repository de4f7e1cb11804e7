// Writes a definition as its records. docs/definition-format.md gives every record.
#include <unordered_map>

#include "platform/report/expr/syntax.h"
#include "platform/report/retrieval.h"
#include "platform/report/store/bytes.h"
#include "platform/report/store/entry.h"
#include "platform/report/store/records.h"

namespace palko::report {
namespace {

using namespace records;
using std::uint32_t;

// `index` counts 32-bit fields, not bytes: field 7 starts at byte 28.
void set_field(std::string& record, size_t index, uint32_t value) {
  store<uint32_t>(record, 4 * index, value);
}

// The records so far. Strings, values and fonts are pooled; every other record is one of its own.
class RecordList {
 public:
  // The list's size after the push is the new record's number, so the first record is 1 and 0
  // stays free to mean none.
  Reference add(std::string bytes) {
    records_.push_back(std::move(bytes));
    return records_.size();
  }
  // Zero-filled, so a field that is never set reads as 0, which is none where a reference belongs.
  Reference blank(size_t size) { return add(std::string(size, '\0')); }
  void set(Reference record, size_t index, uint32_t value) { set_field(records_[record - 1], index, value); }

  // The stored text ends with a NUL, so one inside it would look like an early end and is refused.
  Reference string(const std::string& text) {
    if (text.find('\0') != std::string::npos) throw Error("a text with a NUL in it can't be stored");
    return pooled(text + '\0');
  }
  // An empty text becomes no record at all, whereas `string` would store one that holds just the
  // NUL.
  Reference string_or_none(const std::string& text) { return text.empty() ? 0 : string(text); }

  Reference value(ValueKind kind, const std::string& source) {
    return pooled(kind.size, {{kTag, kind.tag}, {kSource, string(source)}});
  }

  // The source text is part of the pooled bytes by reference, so the same value with another
  // source or measure gets a record of its own. Without a source, 12 is stored with the text "12".
  Reference number(std::int32_t value, Measure measure = Measure::None, const std::string& source = "") {
    return pooled(kNumber.size, {{kTag, kNumber.tag},
                                 {kSource, string(source.empty() ? std::to_string(value) : source)},
                                 {kNumberValue, value},
                                 {kNumberMeasure, static_cast<uint32_t>(measure)}});
  }

  Reference expression(const std::string& source) {
    if (source.empty()) return 0;
    // Tested before parsing, so commented-out source never reaches the parser and is kept as it
    // was written.
    if (is_commented_out(source)) return value(kCommentedOut, source);
    return value(parse_expression(source).contains_aggregate() ? kAggregate : kExpression, source);
  }

  // The height is the negated point size: 10 points become the number -10. Equal fonts share one
  // record because the face and numbers are pooled too, which makes the references in the record
  // equal.
  Reference font(const Font& font) {
    return pooled(font::kSize, {{font::kFace, value(kText, font.face)},
                                {font::kHeight, number(-font.points)},
                                {font::kWeight, number(font.weight)}});
  }

  // The count takes the first two bytes, and item `i` takes fields 1 + 2i and 2 + 2i. Three items
  // need 28 bytes, the last of them in fields 5 and 6. An empty list is no record.
  Reference list(const std::vector<std::pair<Reference, uint32_t>>& items) {
    if (items.empty()) return 0;
    std::string record(list_size(items.size()), '\0');
    store<std::uint16_t>(record, 0, items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      set_field(record, 1 + 2 * i, items[i].first);
      set_field(record, 2 + 2 * i, items[i].second);
    }
    return add(std::move(record));
  }

  // Makes `record` the one after `previous`, which may be none.
  void chain(Reference previous, Reference record) {
    set(record, kPrevious, previous);
    // The first of a chain has nothing before it, and number 0 has no place in `records_`.
    if (previous) set(previous, kNext, record);
  }

  // Records are written in the order they were added. That position is their number, so reordering
  // them here would break every reference.
  std::string entry() const {
    std::string bytes(kMagic);
    const auto append = [&](size_t number) {
      bytes.append(4, '\0');
      store<uint32_t>(bytes, bytes.size() - 4, number);
    };
    append(records_.size());
    for (const std::string& record : records_) {
      append(record.size());
      bytes += record;
    }
    return bytes;
  }

 private:
  Reference pooled(const std::string& bytes) {
    // A missing key is inserted with 0, which no record has as its number, so 0 here means not
    // stored yet. `add` leaves the pool alone, so `known` stays valid across the call.
    Reference& known = pool_[bytes];
    if (!known) known = add(bytes);
    return known;
  }

  // Strings and values named in `fields` are already stored when this runs, as their references
  // are arguments. They therefore have lower numbers than the record built here.
  Reference pooled(size_t size, std::initializer_list<std::pair<size_t, uint32_t>> fields) {
    std::string record(size, '\0');
    for (const auto& [index, value] : fields) set_field(record, index, value);
    return pooled(record);
  }

  std::vector<std::string> records_;
  // Keyed by the complete bytes of a record, references included.
  std::unordered_map<std::string, Reference> pool_;
};

// Writes the attributes of one object.
struct FieldWriter {
  RecordList& list;
  Reference record;

  void set(size_t index, uint32_t value) { list.set(record, index, value); }
  void measure(size_t index, int value, Measure measure) { set(index, list.number(value, measure)); }
  template <class Number>
  void number(size_t index, Number value) {
    set(index, list.number(static_cast<std::int32_t>(value)));
  }
  // The list of permitted choices is not used for writing. It is accepted because the shared
  // `object_fields` templates pass it.
  template <class Choice>
  void choice(size_t index, Choice value, std::initializer_list<Choice>) {
    number(index, value);
  }
  void background_mode(size_t index, bool opaque) {
    number(index, opaque ? object::kOpaque : object::kTransparent);
  }
  // Stored as a plain integer in the field, unlike `number`, which stores a reference to a number
  // record.
  void column_number(size_t index, int number) { set(index, number); }
  void font(size_t index, const Font& font) { set(index, list.font(font)); }
  void text(size_t index, const std::string& text, ValueKind kind) { set(index, list.value(kind, text)); }
  void expression(size_t index, const std::string& source) { set(index, list.expression(source)); }
  // Field 0 holds the count and the references follow, so three expressions take 16 bytes. With
  // none, the field still refers to a list whose count is 0, unlike `list`, which gives no record.
  void expressions(size_t index, const std::vector<std::string>& sources) {
    const Reference items = list.blank(4 + 4 * sources.size());
    list.set(items, 0, sources.size());
    for (size_t i = 0; i < sources.size(); ++i) list.set(items, i + 1, list.expression(sources[i]));
    set(index, items);
  }
};

// Walks the definition once, adding records to `list_` as it goes. An encoder serves for one call
// of `entry`, because the header must be record 1 and the list is not emptied afterwards.
class Encoder {
 public:
  explicit Encoder(const Definition& definition) : definition_(definition) {}

  std::string entry() {
    const Reference record = list_.add(std::string(header::kMark).append(header::kSize - 4, '\0'));
    for (const auto& [index, member] : header::kBands) {
      const Band& content = definition_.*member;
      const bool is_layer = member == &Definition::graph_layer || member == &Definition::text_layer;
      // The two layers are left out, with 0 in their field, when they equal a default band. The
      // other four bands are written even if they are empty.
      if (!is_layer || content != Band{}) list_.set(record, index, write_band(content));
    }
    list_.set(record, header::kFirstGroup, write_groups());
    // Must follow the bands and groups: writing their objects fills `column_objects_`, from which
    // the table's column blocks take their references.
    list_.set(record, header::kTable, write_table());
    list_.set(record, header::kBackground, definition_.background);
    for (const auto& [index, member] : header::kMargins)
      list_.set(record, index, definition_.margins.*member);
    return list_.entry();
  }

 private:
  // The band's record is made before its objects, since each of them stores the band's number as
  // its owner. The objects are chained in order, and an empty band keeps 0 as both first and last.
  Reference write_band(const Band& content) {
    FieldWriter fields{list_, list_.blank(band::kSize)};
    fields.measure(band::kHeight, content.height, Measure::Vertical);
    fields.number(band::kBackground, content.background);
    Reference previous = 0;
    for (const Object& each : content.objects) {
      const Reference record = write_object(each, fields.record);
      list_.chain(previous, record);
      if (!previous) fields.set(band::kFirst, record);
      previous = record;
    }
    fields.set(band::kLast, previous);
    return fields.record;
  }

  // Takes a copy because the `object_fields` templates, shared by both directions, want attributes
  // they may change.
  Reference write_object(Object content, Reference owner) {
    const object::Kind kind = object::kKinds[content.kind.index()];
    FieldWriter fields{list_, list_.blank(kind.size)};
    fields.set(object::kName, list_.string_or_none(content.name));
    if (!content.visible.empty()) {
      // The condition travels as the source text of a number record with the value 1, behind the
      // `kVisibleWhere` prefix.
      fields.set(object::kVisible,
                 list_.number(1, Measure::None, std::string(kVisibleWhere) + content.visible));
    }
    fields.set(object::kBand, owner);
    fields.set(object::kKind, kind.code);
    std::visit([&](auto& attributes) { object_fields(fields, attributes); }, content.kind);
    if (const auto* shown = std::get_if<Column>(&content.kind))
      column_objects_.emplace(shown->number, fields.record);
    return fields.record;
  }

  // Returns the first group of the chain, or 0 if there are none. Levels count up from
  // `kFirstLevel`: 0x10000, then 0x10001.
  Reference write_groups() {
    Reference first = 0, previous = 0;
    uint32_t level = group::kFirstLevel;
    for (const Group& each : definition_.groups) {
      const Reference record = list_.blank(group::kSize);
      list_.chain(previous, record);
      list_.set(record, group::kHeader, write_band(each.header));
      list_.set(record, group::kTrailer, write_band(each.trailer));
      list_.set(record, group::kLevel, level++);
      list_.set(record, group::kKey, list_.value(kAggregate, each.key));
      if (!first) first = record;
      previous = record;
    }
    return first;
  }

  // Built as a local string because its length depends on the columns: 316 bytes and 64 more for
  // each. It joins the list last, once all that it refers to has a number.
  Reference write_table() {
    std::string record(table::kSize, '\0');
    // The stored count is one more than the number of columns, so three columns give 4.
    // `kCountByte` is a byte offset, not a field index.
    store<std::uint16_t>(record, table::kCountByte, definition_.columns.size() + 1);
    for (size_t i = 0; i < definition_.columns.size(); ++i) record += column_block(i + 1);

    std::vector<std::pair<Reference, uint32_t>> sort, arguments;
    for (const SortKey& key : definition_.sort)
      sort.emplace_back(list_.value(kAggregate, key.column), key.descending);
    for (const auto& [name, type] : definition_.arguments) {
      arguments.emplace_back(list_.string(name), static_cast<uint32_t>(type));
    }
    set_field(record, table::kSort, list_.list(sort));
    set_field(record, table::kArguments, list_.list(arguments));
    if (!definition_.filter.empty())
      set_field(record, table::kFilter, list_.value(kFilter, definition_.filter));
    write_statement(record);
    return list_.add(std::move(record));
  }

  // The block is part of the table record, not a record itself, so its field indexes count from
  // the start of the block.
  std::string column_block(int number) {
    const ResultColumn& content = definition_.columns[number - 1];
    std::string block(column::kSize, '\0');
    // A result column that no object shows gets 0 from the lookup.
    set_field(block, column::kObject, column_objects_[number]);
    set_field(block, column::kName, list_.string(content.name));
    set_field(block, column::kDatabaseName, list_.string(content.database_name));
    set_field(block, column::kCodeTable, list_.string_or_none(content.code_table));
    set_field(block, column::kNumber, number);
    set_field(block, column::kWidth, content.width);
    // The decimals fill the top byte and the type the one below: 2 decimals with type 3 give
    // 0x02030000.
    set_field(block, column::kType, content.decimals << 24 | static_cast<uint32_t>(content.type) << 16);
    return block;
  }

  // Replaces each host variable in the statement with the one-byte mark and lists its text and
  // argument in the same order. For "a = :n" with a variable at offset 4 of length 2, the stored
  // text is "a = " and the mark, and the list holds ":n". The offsets must ascend without overlap,
  // as `copied` marks where the last variable ended.
  void write_statement(std::string& table_record) {
    const std::string& statement = definition_.statement;
    std::vector<std::pair<Reference, uint32_t>> variables;
    std::string marked;
    size_t copied = 0;
    for (const auto& [offset, length, argument] : host_variables(statement, definition_.arguments)) {
      variables.emplace_back(list_.string(statement.substr(offset, length)), argument);
      marked += statement.substr(copied, offset - copied) + kHostVariableMark;
      copied = offset + length;
    }
    set_field(table_record, table::kHostVariables, list_.list(variables));
    set_field(table_record, table::kStatement, list_.string_or_none(marked + statement.substr(copied)));
  }

  // Held by reference, so the definition must outlive the encoder.
  const Definition& definition_;
  RecordList list_;
  std::unordered_map<int, Reference> column_objects_;  // the first that shows each result column
};

}  // namespace

std::string encode_definition(const Definition& definition) { return Encoder(definition).entry(); }

}  // namespace palko::report
