// Writes the blocks of a definition library. docs/definition-format.md gives every block.
// Every time stamp is left 0, so that the same entries always give the same bytes.
#include <span>

#include "platform/report/store/blocks.h"
#include "platform/report/store/bytes.h"
#include "platform/report/store/library.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

using namespace blocks;
using std::uint16_t;
using std::uint32_t;

// Contents by name and extension.
using Entries = std::map<std::string, std::string>;
// The names that one directory node holds.
using NodeNames = std::vector<std::string>;

// Follows the trailer back to the header and cuts the file there. A file without a trailer mark in
// its last block, or whose trailer doesn't lead to a header mark, is left as it is. The size is
// tested first so that the subtraction can't wrap.
void remove_library(std::string& file) {
  if (file.size() < kSize || file.compare(file.size() - kSize, 4, trailer::kMark) != 0) return;
  const size_t start = load<uint32_t>(file, file.size() - kSize + trailer::kHeader);
  if (start < file.size() && file.compare(start, 4, header::kMark) == 0) file.resize(start);
}

// Returns the new block's offset.
size_t append_block(std::string& file, std::string_view front, size_t size = kSize) {
  // The block starts where the file ends, and `resize` fills the rest of it with zeros, so links
  // not yet set read as none.
  const size_t offset = file.size();
  file.append(front).resize(offset + size);
  return offset;
}

// Fills each node in turn with as many names as fit. The map is sorted, so every name in a node
// comes before those of the next, which the search tree relies on. There is one empty node if
// there are no entries.
std::vector<NodeNames> divide_into_nodes(const Entries& entries) {
  std::vector<NodeNames> nodes(1);
  size_t used = node::kEntries;
  for (const auto& [name, bytes] : entries) {
    const size_t size = item::kName + name.size();
    // Such a name would not fit even in an empty node, so starting another would not help.
    if (node::kEntries + size > node::kSize) throw Error("the name " + name + " is too long");
    if (used + size > node::kSize) {
      nodes.emplace_back();
      used = node::kEntries;
    }
    nodes.back().push_back(name);
    used += size;
  }
  return nodes;
}

// Appends the nodes as a balanced search tree, root first, and notes where each name's item is.
size_t append_tree(std::string& file, std::span<const NodeNames> nodes, size_t parent,
                   std::map<std::string, size_t>& items) {
  if (nodes.empty()) return 0;
  // With five nodes the third is the root, two go to the left and two to the right.
  const size_t middle = nodes.size() / 2;
  const size_t offset = append_block(file, node::kMark, node::kSize);
  size_t at = offset + node::kEntries;
  for (const std::string& name : nodes[middle]) {
    items[name] = at;
    // The mark and version together must be `kFirstBlock` bytes long, or `replace` would shift the
    // rest of the node.
    file.replace(at, item::kFirstBlock, std::string(item::kMark).append(kVersion));
    store<uint16_t>(file, at + item::kNameLength, name.size());
    file.replace(at + item::kName, name.size(), name);
    at += item::kName + name.size();
  }
  store<uint32_t>(file, offset + node::kParent, parent);
  store<uint16_t>(file, offset + node::kFree, offset + node::kSize - at);
  store<uint16_t>(file, offset + node::kCount, nodes[middle].size());
  store<uint32_t>(file, offset + node::kLeft, append_tree(file, nodes.first(middle), offset, items));
  store<uint32_t>(file, offset + node::kRight, append_tree(file, nodes.subspan(middle + 1), offset, items));
  return offset;
}

// `link` is where the offset of the first block belongs.
void append_data(std::string& file, std::string_view bytes, size_t link) {
  // Each round stores its block's offset at `link`, then moves `link` to that block's own next
  // field. The last one stays 0 and ends the chain. Empty contents add no block and leave the
  // item's link at 0.
  for (size_t at = 0; at < bytes.size(); at += data::kCapacity) {
    const std::string_view piece = bytes.substr(at, data::kCapacity);
    const size_t offset = append_block(file, data::kMark);
    store<uint32_t>(file, link, offset);
    store<uint16_t>(file, offset + data::kLength, piece.size());
    file.replace(offset + data::kData, piece.size(), piece);
    link = offset + data::kNext;
  }
}

// Marks every block from the header to the trailer, which is still to come, as in use.
void fill_bitmaps(std::string& file, size_t start) {
  // The one added is the trailer. Counted anew at each use, because every further bitmap block
  // makes the file longer and needs a bit of its own.
  const auto block_count = [&] { return (file.size() - start) / kSize + 1; };
  std::vector<size_t> bitmaps{start + kSize};
  while (bitmaps.size() * free_space::kBlocksCovered < block_count()) {
    const size_t offset = append_block(file, free_space::kMark);
    store<uint32_t>(file, bitmaps.back() + free_space::kNext, offset);
    bitmaps.push_back(offset);
  }
  for (size_t block = 0; block < block_count(); ++block) {
    const size_t bit = block % free_space::kBlocksCovered;
    char& byte = file[bitmaps[block / free_space::kBlocksCovered] + free_space::kBitmap + bit / 8];
    // Bits run from the highest down: block 10 of a bitmap is 0x20 in its second byte.
    byte = static_cast<char>(byte | 0x80 >> bit % 8);
  }
}

}  // namespace

std::string with_library(std::string file, std::vector<LibraryEntry> definitions) {
  Entries entries;
  for (LibraryEntry& definition : definitions) {
    const std::string name = to_lower(definition.name);
    // Names are compared in lower case, so two that differ only in case are refused.
    if (!entries.emplace(name + std::string(kDefinitionExtension), std::move(definition.bytes)).second) {
      throw Error("two definitions are named " + name);
    }
    // A line break in a title would split its line, and `title` looks for one line for each
    // report.
    entries[std::string(kTitlesEntry)] += name + '\t' + replace_all(definition.title, "\n", " ") + '\n';
  }

  remove_library(file);
  // Rounds up to whole blocks of 512 bytes: 1000 becomes 1024, and 1024 stays.
  file.resize((file.size() + kSize - 1) / kSize * kSize);
  const size_t start =
      append_block(file, std::string(header::kMark).append(header::kSignature).append(kVersion));
  // Must come straight after the header, where `fill_bitmaps` expects the first bitmap; the root
  // node has to follow at once, since the reader finds it at a fixed distance from the header.
  append_block(file, free_space::kMark);
  std::map<std::string, size_t> items;
  // Comes before the data, as each entry's size and first block are written into the items placed
  // here.
  append_tree(file, divide_into_nodes(entries), 0, items);
  for (const auto& [name, bytes] : entries) {
    store<uint32_t>(file, items[name] + item::kEntrySize, bytes.size());
    append_data(file, bytes, items[name] + item::kFirstBlock);
  }
  // Runs once all nodes and data are in place, but before the trailer, which it counts in advance.
  fill_bitmaps(file, start);
  store<uint32_t>(file, append_block(file, trailer::kMark) + trailer::kHeader, start);
  return file;
}

}  // namespace palko::report
