// Reads the blocks of a definition library. docs/definition-format.md gives every block.
#include "platform/report/store/library.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "platform/report/store/blocks.h"
#include "platform/report/store/bytes.h"
#include "platform/report/store/entry.h"
#include "platform/runtime/text.h"

namespace palko::report {
namespace {

using namespace blocks;
using std::uint16_t;
using std::uint32_t;

// One walk through the blocks of a deliverable. No block can be read twice, so no links can loop.
class BlockReader {
 public:
  explicit BlockReader(const std::filesystem::path& path) : file_(path, std::ios::binary) {
    std::error_code failure;
    size_ = std::filesystem::file_size(path, failure);
    if (failure || !file_) throw Error(failure ? failure.message() : "the file can't be opened");
  }

  size_t size() const { return size_; }

  // Reads `size` bytes at `offset` and insists that they start with `mark`. A short read and a
  // wrong mark give the same error.
  std::string read(size_t offset, std::string_view mark, size_t size = kSize) {
    if (!seen_.insert(offset).second) throw Error("its links loop");
    std::string block(size, '\0');
    // Blocks that follow one another are read without a seek.
    if (offset != position_) file_.seekg(static_cast<std::streamoff>(offset));
    if (!file_.read(block.data(), std::ssize(block)) || !block.starts_with(mark)) {
      throw Error("there is no " + std::string(mark) + " block at offset " + std::to_string(offset));
    }
    position_ = offset + size;
    return block;
  }

 private:
  std::ifstream file_;
  size_t size_ = 0, position_ = 0;
  std::set<size_t> seen_;
};

Error unreadable(const std::filesystem::path& deliverable, const Error& cause) {
  return Error("cannot read the definition library of " + deliverable.string() + ": " + cause.what());
}

// Gives the form in which `read_directory` stores its keys, which is what makes lookups ignore
// case.
std::string entry_name(std::string_view definition) {
  return to_lower(definition).append(kDefinitionExtension);
}

}  // namespace

Library::Library(std::filesystem::path deliverable) : deliverable_(std::move(deliverable)) {
  try {
    read_directory();
  } catch (const Error& cause) {
    throw unreadable(deliverable_, cause);
  }
}

// Goes from the trailer in the last block to the header, then through the tree of directory nodes
// from its root, noting each item's first block and size.
void Library::read_directory() {
  BlockReader file(deliverable_);
  // A file shorter than one block gives offset 0 instead of wrapping below zero, and then fails in
  // `read` for want of a full block.
  const size_t start =
      load<uint32_t>(file.read(std::max(file.size(), kSize) - kSize, trailer::kMark), trailer::kHeader);
  if (file.read(start, header::kMark).compare(header::kVersionAt, kVersion.size(), kVersion) != 0) {
    throw Error("its version is unknown");
  }
  // A stack of nodes still to visit. The order of the visits doesn't affect the listing, because
  // `entries_` sorts by name. A child offset of 0 is no child.
  for (std::vector<size_t> waiting{start + node::kRootAfterHeader}; !waiting.empty();) {
    const std::string block = file.read(waiting.back(), node::kMark, node::kSize);
    waiting.pop_back();
    for (const size_t side : {node::kLeft, node::kRight}) {
      if (const auto child = load<uint32_t>(block, side)) waiting.push_back(child);
    }
    std::string_view rest = std::string_view(block).substr(node::kEntries);
    // Items differ in length with their names, so each one is found only by stepping over the one
    // before it.
    for (auto count = load<uint16_t>(block, node::kCount); count > 0; --count) {
      if (!rest.starts_with(item::kMark)) throw Error("a directory entry is missing");
      const std::string_view name = slice(rest, item::kName, load<uint16_t>(rest, item::kNameLength));
      entries_[to_lower(name)] = {load<uint32_t>(rest, item::kFirstBlock),
                                  load<uint32_t>(rest, item::kEntrySize)};
      rest.remove_prefix(item::kName + name.size());
    }
  }
}

// Opens the file afresh on each call, so the same entry can be read again although one reader
// refuses to repeat a block. An error from the body gets the deliverable's path added.
std::string Library::contents(const Entry& entry) const try {
  BlockReader file(deliverable_);
  std::string bytes;
  // An empty entry has 0 as its first block and reads nothing.
  for (uint32_t next = entry.first_block; next != 0;) {
    const std::string block = file.read(next, data::kMark);
    bytes += slice(block, data::kData, load<uint16_t>(block, data::kLength));
    next = load<uint32_t>(block, data::kNext);
  }
  // Catches a chain that ends too early or runs on too long.
  if (bytes.size() != entry.size) throw Error("an entry's blocks don't add up to its size");
  return bytes;
} catch (const Error& cause) {
  throw unreadable(deliverable_, cause);
}

// The result refers into `entries_`, which doesn't change after construction, so it stays valid as
// long as the library does.
const Library::Entry& Library::definition_entry(std::string_view name) const {
  const auto found = entries_.find(entry_name(name));
  if (found == entries_.end()) {
    throw Error("there is no report " + std::string(name) + " in " + deliverable_.filename().string());
  }
  return found->second;
}

// The map's order makes the result ascending. Cutting at the last dot keeps any earlier dots that
// belong to the name.
std::vector<std::string> Library::names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) {
    if (name.ends_with(kDefinitionExtension)) names.push_back(name.substr(0, name.rfind('.')));
  }
  return names;
}

bool Library::contains(std::string_view name) const { return entries_.contains(entry_name(name)); }

Definition Library::read(std::string_view name) const {
  return decode_definition(to_lower(name), contents(definition_entry(name)));
}

std::string Library::title(std::string_view name) const {
  // Called only for its error, so that an unknown report throws while a report without a title
  // gives an empty string.
  definition_entry(name);
  const auto titles = entries_.find(std::string(kTitlesEntry));
  if (titles == entries_.end()) return "";
  // The tab makes the match cover the whole name: "sales" does not find the line of "sales_old".
  const std::string front = to_lower(name) + '\t';
  for (const std::string& line : split(contents(titles->second), '\n')) {
    if (line.starts_with(front)) return line.substr(front.size());
  }
  return "";
}

}  // namespace palko::report
