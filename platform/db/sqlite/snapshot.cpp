/*
 * Packs a query's rows into strings while the constructor steps the statement, and unpacks them in
 * the same order in `next`. Nothing marks the end of a row: the number of kinds is the width for
 * both sides, so `put` and `take` must agree on every byte.
 */
#include "platform/db/sqlite/snapshot.h"

#include <cstdint>
#include <cstring>
#include <list>

namespace palko::sqlite {
namespace {

using dialect::Kind;

// These fill the low two bits of a head, so there is no room for a fifth.
enum Tag : uint64_t { kAbsent, kCount, kDouble, kBytes };

// A threshold, not a limit: the row that crosses it is still finished in the same chunk.
constexpr size_t kChunkSize = 1 << 18;

void put_head(std::string& chunk, Tag tag, uint64_t number = 0) {
  // For the count 300 the head is 300 * 4 + 1 = 1201, written as the bytes B1 09. Counts up to 31
  // fit in one byte.
  uint64_t head = number << 2 | tag;
  for (; head >= 0x80; head >>= 7) chunk += static_cast<char>(head | 0x80);
  chunk += static_cast<char>(head);
}

void put(std::string& chunk, sqlite3_value* value) {
  const int type = sqlite3_value_type(value);
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
    const double number = sqlite3_value_double(value);
    // `is_whole` keeps the number below 1e18, so the shift by two bits can't overflow.
    if (number >= 0 && is_whole(number)) return put_head(chunk, kCount, static_cast<uint64_t>(number));
    if (!std::isfinite(number)) throw DatabaseError("numeric overflow");
    put_head(chunk, kDouble);
    chunk.append(reinterpret_cast<const char*>(&number), sizeof number);
  } else {
    // An empty text is stored as NULL, with a size of 0 and no bytes after the head.
    const std::string_view text = type == SQLITE_NULL ? "" : text_of(value);
    put_head(chunk, text.empty() ? kAbsent : kBytes, text.size());
    chunk += text;
  }
}

class Snapshot : public RowSource {
 public:
  Snapshot(sqlite3_stmt* statement, std::vector<Kind> kinds) : kinds_(std::move(kinds)) {
    const int width = static_cast<int>(kinds_.size());
    while (step(statement)) {
      // Chunks change only between rows, which lets `next` drop one as soon as its last row is
      // read. Without rows there is no chunk, and `next` returns false at once.
      if (chunks_.empty() || chunks_.back().size() >= kChunkSize) {
        if (!chunks_.empty()) chunks_.back().shrink_to_fit();
        chunks_.emplace_back();
      }
      for (int column = 0; column < width; ++column)
        put(chunks_.back(), sqlite3_column_value(statement, column));
    }
  }

  bool next(Row& row) override {
    if (chunks_.empty()) return false;
    row.resize(kinds_.size());
    for (size_t column = 0; column < row.size(); ++column) row[column] = take(kinds_[column]);
    if (place_ == chunks_.front().size()) {
      chunks_.pop_front();
      place_ = 0;
    }
    return true;
  }

 private:
  std::string_view take_bytes(size_t count) {
    place_ += count;
    return {chunks_.front().data() + place_ - count, count};
  }

  uint64_t take_head() {
    uint64_t head = 0;
    for (int shift = 0;; shift += 7) {
      const uint64_t byte = static_cast<unsigned char>(take_bytes(1)[0]);
      head |= (byte & 0x7f) << shift;
      if (byte < 0x80) return head;
    }
  }

  Value take(Kind kind) {
    const uint64_t head = take_head();
    switch (head & 3) {
      case kCount:
        return head >> 2;
      case kDouble: {
        double number = 0;
        // The bytes may lie at any address, so they are copied rather than read through a double
        // pointer.
        std::memcpy(&number, take_bytes(sizeof number).data(), sizeof number);
        return number;
      }
      case kBytes: {
        const std::string_view text = take_bytes(head >> 2);
        // A text in a date column that doesn't read as an ISO date is passed on as text.
        const auto date = kind == Kind::Date ? DateTime::from_iso(text) : std::nullopt;
        return date ? Value(*date) : Value(text);
      }
      default:
        return kNull;
    }
  }

  std::vector<Kind> kinds_;
  std::list<std::string> chunks_;  // each holds whole rows
  size_t place_ = 0;               // in the first chunk
};

}  // namespace

std::unique_ptr<RowSource> take_snapshot(sqlite3_stmt* statement, const std::vector<Kind>& kinds) {
  return std::make_unique<Snapshot>(statement, kinds);
}

}  // namespace palko::sqlite
