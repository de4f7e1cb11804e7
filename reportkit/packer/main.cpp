// The packer: checks a library's report definitions and appends them to its file.
//
//   palko_packer LIBRARY FILE
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/library_list.h"
#include "library_definitions.h"
#include "platform/report/contents.h"
#include "platform/report/report.h"
#include "platform/report/store/entry.h"
#include "platform/report/store/library.h"
#include "platform/runtime/output_file.h"
#include "reportkit/member.h"
#include "reportkit/packer/title.h"

namespace palko::reportkit {
namespace {

using namespace report;

std::vector<Definition> definitions_of(const std::string& library) {
  for (const LibraryDefinitions& carried : kLibraryDefinitions) {
    if (carried.library == library) return carried.definitions();
  }
  if (std::ranges::count(kLibraries, library, &LibraryTraits::name) > 0) return {};
  throw Error("there is no library " + library);
}

// A definition must open, and must come back from its stored form as it went in.
LibraryEntry checked_entry(const Definition& definition, const std::vector<Definition>& library) {
  const Report opened(definition, [&](std::string_view name) {
    const auto position = position_of(library, name);
    if (!position) throw Error("there is no report " + std::string(name));
    return library[*position];
  });
  std::string bytes = encode_definition(definition);
  if (decode_definition(definition.name, bytes) != definition) {
    throw Error(definition.name + ": the stored form can't hold it");
  }
  return {definition.name, plain_title(definition), std::move(bytes)};
}

void pack(const std::string& library, const std::filesystem::path& file) {
  const std::vector<Definition> definitions = definitions_of(library);
  std::vector<LibraryEntry> entries;
  // Each is checked on its own, so that what fails names it.
  for (const Definition& definition : definitions) {
    entries.push_back(building(definition.name, [&] { return checked_entry(definition, definitions); }));
  }

  std::ostringstream program;
  if (!(program << std::ifstream(file, std::ios::binary).rdbuf()))
    throw Error("cannot read " + file.string());
  OutputFile output(file);
  output.write(with_library(program.str(), std::move(entries)));
  output.commit();
}

}  // namespace
}  // namespace palko::reportkit

int main(int argc, char** argv) try {
  if (argc != 3) {
    std::cerr << "usage: palko_packer LIBRARY FILE\n";
    return 2;
  }
  palko::reportkit::pack(argv[1], argv[2]);
} catch (const std::exception& error) {
  std::cerr << "palko_packer: " << error.what() << '\n';
  return 1;
}
