// Reads a definition back from its records. docs/definition-format.md gives every record.
#include <algorithm>

#include "platform/report/store/bytes.h"
#include "platform/report/store/entry.h"
#include "platform/report/store/records.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

using namespace records;
using std::uint32_t;
using Record = std::string_view;

// Far beyond any paper, and small enough that sums of measures can't overflow.
constexpr int kLargestMeasure = 1'000'000;
constexpr int kLargestFont = 1'000;

// Positions passed here count words of four bytes: index 3 is bytes 12 to 15.
uint32_t field(Record record, size_t index) { return load<uint32_t>(record, 4 * index); }

int within(int value, int least, int most) {
  if (value < least || value > most) throw Error("the value " + std::to_string(value) + " is out of range");
  return value;
}

template <class Choice>
Choice one_of(uint32_t code, std::initializer_list<Choice> choices) {
  const auto choice = static_cast<Choice>(code);
  if (std::ranges::find(choices, choice) == choices.end())
    throw Error("unknown code " + std::to_string(code));
  return choice;
}

// The records of an entry. Every reference is checked as it is followed.
class RecordIndex {
 public:
  // After the magic come a four-byte count and the records, each behind its four-byte length. Two
  // records of 8 and 4 bytes thus make an entry of the magic and 4 + 12 + 8 = 24 bytes. The
  // records are views, so `bytes` must outlive the index.
  explicit RecordIndex(std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) throw Error("it is no report definition");
    size_t at = kMagic.size() + 4;
    // Nothing is reserved by the count: a count that is too large ends in an `Error` from `slice`
    // or `load` as soon as the bytes run out.
    for (auto count = load<uint32_t>(bytes, kMagic.size()); count > 0; --count) {
      records_.push_back(slice(bytes, at + 4, load<uint32_t>(bytes, at)));
      at += 4 + records_.back().size();
    }
    if (at != bytes.size()) throw Error("its records don't fill the entry");
    claimed_.resize(records_.size());
  }

  Record at(Reference reference) const {
    // References count from 1. Zero stands for "none", so callers that allow it must test for it
    // before they come here.
    if (reference < 1 || reference > records_.size())
      throw Error("there is no record " + std::to_string(reference));
    return records_[reference - 1];
  }

  Record sized(Reference reference, size_t size) const {
    if (at(reference).size() != size) wrong_kind(reference);
    return at(reference);
  }

  // A group or an object is in one chain, once; so no chain can loop.
  Record claim(Reference reference) {
    // `at` comes first because it also proves that the index into `claimed_` is in range.
    const Record record = at(reference);
    if (claimed_[reference - 1]) throw Error("record " + std::to_string(reference) + " is linked twice");
    claimed_[reference - 1] = true;
    return record;
  }

  std::string string(Reference reference) const {
    if (!reference) return "";
    const Record record = at(reference);
    // The one zero byte must be the last, so an empty string is a record of one byte, and a record
    // with a zero byte further in is refused.
    if (record.empty() || record.find('\0') != record.size() - 1) wrong_kind(reference);
    return std::string(record.substr(0, record.size() - 1));
  }

  Record value(Reference reference, std::initializer_list<ValueKind> kinds) const {
    const Record record = at(reference);
    const auto matches = [&](ValueKind kind) {
      // The size is compared first, so the tag is not read from a record too short to have one.
      return record.size() == kind.size && field(record, kTag) == kind.tag;
    };
    if (std::ranges::none_of(kinds, matches)) wrong_kind(reference);
    return record;
  }

  std::string source(Reference reference, std::initializer_list<ValueKind> kinds) const {
    // Two steps: the reference leads to a value record, whose source field leads to the string. No
    // reference gives an empty source.
    return reference ? string(field(value(reference, kinds), kSource)) : "";
  }

  std::string expression(Reference reference) const {
    return source(reference, {kExpression, kAggregate, kCommentedOut, kText});
  }

  // Unlike `source`, this refuses a zero reference. The word is taken as signed, so 0xFFFFFFF4 is
  // -12.
  std::int32_t number(Reference reference) const { return field(value(reference, {kNumber}), kNumberValue); }

  std::vector<std::pair<Reference, uint32_t>> list(Reference reference) const {
    if (!reference) return {};
    // The count is in the first two bytes, and the pairs start at word 1: with 3 items the last
    // pair is words 5 and 6. `sized` then checks that the record has just the length this count
    // calls for.
    std::vector<std::pair<Reference, uint32_t>> items(load<std::uint16_t>(at(reference), 0));
    const Record record = sized(reference, list_size(items.size()));
    for (size_t i = 0; i < items.size(); ++i) items[i] = {field(record, 1 + 2 * i), field(record, 2 + 2 * i)};
    return items;
  }

 private:
  [[noreturn]] static void wrong_kind(Reference reference) {
    throw Error("record " + std::to_string(reference) + " is of the wrong kind");
  }

  std::vector<Record> records_;
  std::vector<bool> claimed_;
};

// Reads the attributes of one object.
struct FieldReader {
  // The methods take a position in `record` and the member to fill. In most cases the word there
  // is a reference that is followed through `index`, not the value itself.
  const RecordIndex& index;
  Record record;

  std::int32_t number_at(size_t at) const { return index.number(field(record, at)); }
  void measure(size_t at, int& value, Measure) {
    value = within(number_at(at), -kLargestMeasure, kLargestMeasure);
  }
  template <class Number>
  void number(size_t at, Number& value) {
    value = number_at(at);
  }
  template <class Choice>
  void choice(size_t at, Choice& value, std::initializer_list<Choice> choices) {
    value = one_of(number_at(at), choices);
  }
  // Any number other than `kOpaque` leaves the background not opaque; none is refused.
  void background_mode(size_t at, bool& opaque) { opaque = number_at(at) == object::kOpaque; }
  // An exception among these methods: the number is in the object's own record, in the low two
  // bytes of the word.
  void column_number(size_t at, int& number) { number = load<std::uint16_t>(record, 4 * at); }
  void font(size_t at, Font& font) {
    FieldReader fields{index, index.sized(field(record, at), font::kSize)};
    fields.text(font::kFace, font.face, kText);
    // Heights are stored negative: -12 gives 12 points, while 0 and positive heights are refused.
    font.points = -within(fields.number_at(font::kHeight), -kLargestFont, -1);
    fields.number(font::kWeight, font.weight);
  }
  void text(size_t at, std::string& text, ValueKind kind) { text = index.source(field(record, at), {kind}); }
  void expression(size_t at, std::string& source) { source = index.expression(field(record, at)); }
  void expressions(size_t at, std::vector<std::string>& sources) {
    const Record items = index.at(field(record, at));
    // Word 0 is the count and the references follow from word 1. A count beyond the record's end
    // makes `field` throw; a zero reference adds an empty expression, so the later ones keep their
    // places.
    for (size_t i = 1; i <= field(items, 0); ++i) sources.push_back(index.expression(field(items, i)));
  }
};

// An object with the default attributes of the kind that has this code.
template <size_t Alternative = 0>
Object blank_object(std::uint16_t code) {
  // Tries the kinds one after another at compile time. A kind's place in `kKinds` is also its
  // alternative in `Object::kind`, so the two must keep the same order. This branch ends the
  // recursion once no code has matched.
  if constexpr (Alternative == std::size(object::kKinds)) {
    throw Error("unknown object kind " + std::to_string(code));
  } else {
    if (object::kKinds[Alternative].code != code) return blank_object<Alternative + 1>(code);
    return {decltype(Object::kind)(std::in_place_index<Alternative>)};
  }
}

Object read_object(const RecordIndex& index, Reference reference) {
  // The kind has to be known before the record's size can be checked, since each kind has its own
  // size.
  Object content = blank_object(load<std::uint16_t>(index.at(reference), 4 * object::kKind));
  FieldReader fields{index, index.sized(reference, object::kKinds[content.kind.index()].size)};
  content.name = index.string(field(fields.record, object::kName));
  const std::string visible = index.source(field(fields.record, object::kVisible), {kNumber});
  // A condition is kept as the source of a number, behind a prefix that is cut off here. A source
  // without the prefix leaves `visible` at its default.
  if (visible.starts_with(kVisibleWhere)) content.visible = visible.substr(kVisibleWhere.size());
  std::visit([&](auto& attributes) { object_fields(fields, attributes); }, content.kind);
  return content;
}

Band read_band(RecordIndex& index, Reference reference) {
  if (!reference) return {};
  FieldReader fields{index, index.sized(reference, band::kSize)};
  Band content{.height = within(fields.number_at(band::kHeight), 0, kLargestMeasure)};
  fields.number(band::kBackground, content.background);
  Reference last = 0;
  // Each object is claimed as the loop leaves it. If a chain leads back to an earlier object, that
  // one is read a second time and `claim` then throws, so the loop ends. Claims hold for the whole
  // entry, so two bands can't share an object either.
  for (Reference next = field(fields.record, band::kFirst); next; next = field(index.claim(next), kNext)) {
    content.objects.push_back(read_object(index, last = next));
  }
  // The band also names its last object, which must be the one where the chain ended. For an empty
  // band both are 0.
  if (last != field(fields.record, band::kLast)) throw Error("a band's list of objects is broken");
  return content;
}

ResultColumn read_column(const RecordIndex& index, Record block) {
  // One word packs two values: bits 16 to 23 are the type code and the top byte is the decimals,
  // so 0x02030000 means code 3 with 2 decimals. The low half is ignored.
  const uint32_t type = field(block, column::kType);
  return {.name = index.string(field(block, column::kName)),
          .database_name = index.string(field(block, column::kDatabaseName)),
          .type = one_of(type >> 16 & 0xff,
                         {ColumnType::Text, ColumnType::Number, ColumnType::DateTime, ColumnType::Decimal}),
          .width = within(field(block, column::kWidth), 0, kLargestMeasure),
          .decimals = static_cast<int>(type >> 24),
          .code_table = index.string(field(block, column::kCodeTable))};
}

std::string read_statement(const RecordIndex& index, Record table_record,
                           const std::vector<Argument>& arguments) {
  // The stored text has a mark in place of each host variable, so n variables leave n + 1 pieces.
  // The pieces "a = ", " and b = " and "" with :x and :y give "a = :x and b = :y".
  const auto pieces = split(index.string(field(table_record, table::kStatement)), kHostVariableMark);
  const auto variables = index.list(field(table_record, table::kHostVariables));
  if (pieces.size() != variables.size() + 1) throw Error("its host variables don't fit its statement");
  std::string statement = pieces.front();
  for (size_t i = 0; i < variables.size(); ++i) {
    const std::string variable = index.string(variables[i].first);
    // The low half of the word is the argument's position, from 0. The name must agree with that
    // argument, or the statement would later be bound by a name that means another one.
    const size_t position = variables[i].second & 0xffff;
    if (position >= arguments.size() || !same_name(variable, ":" + arguments[position].name)) {
      throw Error("the host variable " + variable + " doesn't fit its argument");
    }
    statement += variable + pieces[i + 1];
  }
  return statement;
}

void read_table(const RecordIndex& index, Reference reference, Definition& definition) {
  // The stored count is one more than the number of columns: 4 means 3, and 0 is refused.
  // `kCountByte` is an offset in bytes, not in words.
  const size_t count = within(load<std::uint16_t>(index.at(reference), table::kCountByte) - 1, 0, 0xffff);
  const Record record = index.sized(reference, table::kSize + count * column::kSize);
  for (size_t i = 0; i < count; ++i) {
    // The block runs on to the end of the record; `read_column` reads it by offsets from its
    // start.
    definition.columns.push_back(read_column(index, record.substr(table::kSize + i * column::kSize)));
  }
  for (const auto& [key, direction] : index.list(field(record, table::kSort))) {
    definition.sort.push_back({index.source(key, {kAggregate}), (direction & 0xff) == 1});
  }
  for (const auto& [name, type] : index.list(field(record, table::kArguments))) {
    definition.arguments.push_back(
        {index.string(name),
         one_of(type, {ArgumentType::Text, ArgumentType::Number, ArgumentType::NumberList})});
  }
  definition.filter = index.source(field(record, table::kFilter), {kFilter});
  // Must follow the loop over the arguments, because the host variables are checked against them.
  definition.statement = read_statement(index, record, definition.arguments);
}

}  // namespace

// The handler covers the whole body, so an `Error` from any depth gets the definition's name in
// front; other exceptions pass unchanged. The result holds its own strings and doesn't need
// `bytes` afterwards.
Definition decode_definition(std::string_view name, std::string_view bytes) try {
  RecordIndex index(bytes);
  const Record record = index.sized(1, header::kSize);
  if (!record.starts_with(header::kMark)) throw Error("its first record is no definition header");

  Definition definition{.name = std::string(name), .background = field(record, header::kBackground)};
  read_table(index, field(record, header::kTable), definition);
  // The same `index` serves the bands here and those of the groups below, so that its claims cover
  // them all.
  for (const auto& [at, member] : header::kBands) definition.*member = read_band(index, field(record, at));
  for (const auto& [at, member] : header::kMargins) {
    definition.margins.*member = within(field(record, at), 0, kLargestMeasure);
  }
  // The chain's order becomes the order of `groups`, which `Rows` takes as the levels from the
  // outermost inwards.
  for (Reference next = field(record, header::kFirstGroup); next; next = field(index.claim(next), kNext)) {
    const Record link = index.sized(next, group::kSize);
    definition.groups.push_back({index.source(field(link, group::kKey), {kAggregate}),
                                 read_band(index, field(link, group::kHeader)),
                                 read_band(index, field(link, group::kTrailer))});
  }
  return definition;
} catch (const Error& error) {
  throw Error("the definition " + std::string(name) + " is damaged: " + error.what());
}

}  // namespace palko::report
