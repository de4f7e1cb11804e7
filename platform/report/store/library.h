// The definition library at the end of a deliverable file. docs/definition-format.md gives every block.
//
//   the program | padding to 512 | HDR* | FRE* | NOD*... | DAT*... | FRE*... | TRL*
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
  // The report's title in plain words.
  std::string title(std::string_view name) const;

 private:
  struct Entry {
    std::uint32_t first_block = 0, size = 0;
  };
  void read_directory();
  std::string contents(const Entry& entry) const;
  const Entry& definition_entry(std::string_view name) const;

  std::filesystem::path deliverable_;
  std::map<std::string, Entry> entries_;  // by name and extension, in lower case
};

struct LibraryEntry {
  std::string name;  // without an extension
  std::string title;
  std::string bytes;  // from `encode_definition`
};

// The bytes of a deliverable with these definitions as its library, in the place of any that it had.
std::string with_library(std::string file, std::vector<LibraryEntry> definitions);

}  // namespace palko::report
