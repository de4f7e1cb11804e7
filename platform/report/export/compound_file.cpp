/*
 * Fixes the place of each sector before a byte is written, then writes the sectors in that same
 * order. The plan follows from the number of stream sectors alone, and the header, the directory,
 * the table and its index all take their numbers from it. The order of the writes and the
 * numbering in the plan must therefore change together.
 */
#include "platform/report/export/compound_file.h"

#include <algorithm>

#include "platform/report/export/packed.h"

namespace palko::report {
namespace {

constexpr size_t kSector = 512, kLinksPerSector = kSector / 4, kLinksInHeader = 109;
// A shorter stream would belong in a second, finer allocation table.
constexpr size_t kShortestStream = 4096;
constexpr size_t kNone = 0xFFFFFFFF, kEndOfChain = 0xFFFFFFFE, kTableSector = 0xFFFFFFFD,
                 kIndexSector = 0xFFFFFFFC;
constexpr int kUnusedEntry = 0, kStreamEntry = 2, kRootEntry = 5, kBlackNode = 1;

size_t divided_up(size_t amount, size_t unit) { return (amount + unit - 1) / unit; }

// The numbers of sectors of each kind, and where they begin.
struct Plan {
  explicit Plan(size_t stream_sectors) : directory(stream_sectors), table(directory + 1) {
    // The table also lists its own sectors and those of the index, so it grows until all of them
    // fit. A stream of 8 sectors takes 0 to 7, the directory 8 and the table 9, where one sector
    // of 128 links is enough.
    while (table_count * kLinksPerSector < table + table_count + index_count) {
      ++table_count;
      // An index sector holds 127 places, as its last link leads to the next one: 109 table
      // sectors need no index, 110 need one. The minimum keeps the unsigned subtraction from
      // wrapping.
      index_count = divided_up(table_count - std::min(table_count, kLinksInHeader), kLinksPerSector - 1);
    }
    index = table + table_count;
  }

  // The places of `count` sectors of the allocation table, from its `first`.
  std::string table_places(size_t first, size_t count) const {
    std::string links;
    for (size_t i = first; i < first + count; ++i) links += packed<4>(i < table_count ? table + i : kNone);
    return links;
  }

  size_t link(size_t sector) const {
    // The stream's last sector and the directory's single one both end a chain.
    if (sector + 1 < directory) return sector + 1;
    if (sector < table) return kEndOfChain;
    if (sector < index) return kTableSector;
    return sector < index + index_count ? kIndexSector : kNone;
  }

  size_t index_link(size_t i) const { return i < index_count ? index + i : kEndOfChain; }

  size_t directory, table, index = 0, table_count = 0, index_count = 0;
};

std::string header(const Plan& plan) {
  // Version 3.62, little-endian, sectors of 2^9 bytes and small ones of 2^6.
  return padded("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 24) + packed<2>(62, 3, 0xFFFE, 9, 6, 0, 0, 0) +
         packed<4>(0, plan.table_count, plan.directory, 0, kShortestStream, kEndOfChain, 0,
                   plan.index_link(0), plan.index_count) +
         plan.table_places(0, kLinksInHeader);
}

std::string directory_entry(std::string_view name, int type, size_t child, size_t start, size_t size) {
  std::string wide_name;
  for (const char c : name) wide_name += packed<2>(c);
  const bool used = type != kUnusedEntry;
  // The length counts a closing zero of two bytes, so "Root Entry" gives 22.
  return padded(padded(wide_name, 64) + packed<2>(used ? wide_name.size() + 2 : 0) +
                    packed<1>(type, used ? kBlackNode : 0) + packed<4>(kNone, kNone, child),
                116) +
         packed<4>(start, size, 0);
}

}  // namespace

void write_compound_file(std::string_view stream_name, std::string stream, OutputFile& out) {
  // 5000 bytes become 10 sectors, and the directory then states the filled-up size, 5120.
  const Plan plan(divided_up(std::max(stream.size(), kShortestStream), kSector));
  stream.resize(plan.directory * kSector);
  out.write(header(plan));
  out.write(stream);
  // An entry has 128 bytes, so it takes four to fill the directory's sector.
  const std::string unused = directory_entry("", kUnusedEntry, kNone, 0, 0);
  out.write(directory_entry("Root Entry", kRootEntry, 1, kEndOfChain, 0) +
            directory_entry(stream_name, kStreamEntry, kNone, 0, stream.size()) + unused + unused);
  for (size_t sector = 0; sector < plan.table_count * kLinksPerSector; ++sector) {
    out.write(packed<4>(plan.link(sector)));
  }
  for (size_t i = 0; i < plan.index_count; ++i) {
    out.write(plan.table_places(kLinksInHeader + i * (kLinksPerSector - 1), kLinksPerSector - 1) +
              packed<4>(plan.index_link(i + 1)));
  }
}

}  // namespace palko::report
