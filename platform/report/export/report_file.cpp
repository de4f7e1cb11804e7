/*
 * Saves a report's snapshot as bytes and reads it back. `Writer` and `Reader` mirror each other:
 * what one puts, the other takes in the same order, so a change to one needs the matching change
 * in the other. The reader cuts piece after piece off the front of a view of the whole file. A
 * nested report goes through the same code as the outermost one.
 */
#include "platform/report/export/report_file.h"

#include <fstream>
#include <sstream>

#include "platform/report/export/packed.h"
#include "platform/report/export/writers.h"
#include "platform/report/store/bytes.h"
#include "platform/report/store/entry.h"

namespace palko::report {
namespace {

constexpr std::string_view kSignature = "PALKO REPORT 1\n";
constexpr int kDeepestNesting = 16;

class Writer {
 public:
  explicit Writer(OutputFile& out) : out_(out) {}

  void put(const Snapshot& snapshot) {
    put_text(snapshot.definition.name);
    put_text(encode_definition(snapshot.definition));
    put(snapshot.arguments);
    put(snapshot.rows);
    put(snapshot.nested);
  }

 private:
  template <class T>
  void put(const std::vector<T>& list) {
    out_.write(packed<4>(list.size()));
    for (const T& item : list) put(item);
  }

  void put(const ArgumentValue& argument) {
    out_.write(std::holds_alternative<NumberList>(argument) ? "L" : "V");
    std::visit([this](const auto& held) { put(held); }, argument);
  }

  void put(const Value& value) {
    // Null is the tag alone. The text "ab" takes seven bytes: T, the length 02 00 00 00, then the
    // two letters.
    out_.write(value.is_null() ? "-" : value.is_number() ? "N" : value.is_text() ? "T" : "D");
    if (value.is_number()) put(value.number());
    if (value.is_text() || value.is_date()) put_text(value.to_string());
  }

  void put(double number) { out_.write(packed_double(number)); }
  void put_text(std::string_view text) { out_.write(packed<4>(text.size()).append(text)); }

  OutputFile& out_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  Snapshot file() {
    if (!rest_.starts_with(kSignature)) throw Error("it is not a report file");
    take(kSignature.size());
    Snapshot whole = snapshot();
    if (!rest_.empty()) throw Error("it goes on after the report");
    return whole;
  }

 private:
  Snapshot snapshot() {
    // Counts open levels, not reports: sixteen may lie inside each other, the outermost included.
    // Siblings don't add up, because the count goes down again once a report is read.
    if (++depth_ > kDeepestNesting) throw Error("its reports are nested too deeply");
    // Read in a statement of its own, as the order in which a call's arguments are evaluated is
    // unspecified. The braces below do run from left to right, and the three lists rely on that.
    const std::string_view name = text();
    Snapshot read{decode_definition(name, text()), list(&Reader::argument), list(&Reader::row),
                  list(&Reader::snapshot)};
    --depth_;
    return read;
  }

  // Nothing is reserved, since a damaged count may be huge.
  template <class T>
  std::vector<T> list(T (Reader::*item)()) {
    std::vector<T> items;
    for (size_t left = count(); left > 0; --left) items.push_back((this->*item)());
    return items;
  }

  ArgumentValue argument() {
    const char kind = take(1)[0];
    if (kind == 'L') return list(&Reader::number);
    if (kind == 'V') return value();
    throw Error("an argument is damaged");
  }

  Value value() {
    const char kind = take(1)[0];
    if (kind == '-') return kNull;
    if (kind == 'N') return number();
    if (kind == 'T') return text();
    // Text is read for D only, so an unknown tag and a date that `from_iso` refuses end at the
    // same error.
    if (const auto date = kind == 'D' ? DateTime::from_iso(text()) : std::nullopt) return *date;
    throw Error("a value is damaged");
  }

  Row row() { return list(&Reader::value); }
  double number() { return std::bit_cast<double>(load<std::uint64_t>(take(8), 0)); }
  std::string_view text() { return take(count()); }
  size_t count() { return load<std::uint32_t>(take(4), 0); }

  std::string_view take(size_t size) {
    const std::string_view bytes = slice(rest_, 0, size);
    rest_.remove_prefix(size);
    return bytes;
  }

  std::string_view rest_;
  int depth_ = 0;
};

}  // namespace

void write_report_file(const Sheet& sheet, OutputFile& out) {
  out.write(kSignature);
  Writer(out).put(sheet.report().snapshot());
}

Report read_report_file(const std::filesystem::path& file) {
  try {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("it cannot be opened");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The reader holds only a view, so `bytes` must live through this call. An empty file fails at
    // the signature.
    return Report::restore(Reader(bytes.view()).file());
  } catch (const Error& cause) {
    // The reader's messages go on from here, as in "cannot read a.rep: it is not a report file".
    throw Error("cannot read " + file.string() + ": " + cause.what());
  }
}

}  // namespace palko::report
