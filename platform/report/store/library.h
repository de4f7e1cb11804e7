// The definition library at the end of a deliverable file. docs/definition-format.md gives every block.
//
//   the program | padding to 512 | HDR* | FRE*... | NOD*... | DAT*... | TRL*
//
// Every operation that fails throws `Error`, a damaged library included.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/model.h"

namespace palko::report {

class Library {
 public:
  // Reads the directory and no definition.
  explicit Library(std::filesystem::path deliverable);

  // Of the report definitions, in ascending order. Names are looked up without regard to case.
  std::vector<std::string> names() const;
  bool contains(std::string_view name) const;
  Definition read(std::string_view name) const;
  // The entry's comment: the report's title in plain words.
  std::string title(std::string_view name) const;

 private:
  struct Entry {
    std::uint32_t first_block = 0, size = 0;
    std::string comment;
  };
  const Entry& entry(std::string_view name) const;

  std::filesystem::path deliverable_;
  std::map<std::string, Entry> entries_;
};

struct LibraryEntry {
  std::string name;  // without an extension
  std::string comment;
  std::string bytes;  // from `encode_definition`
};

// The bytes of a deliverable with these entries as its library, in the place of any that it had.
std::string with_library(std::string deliverable, std::vector<LibraryEntry> entries);

}  // namespace palko::report
