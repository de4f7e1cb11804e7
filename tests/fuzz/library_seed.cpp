// Writes a small definition library, rebuilt from the definitions of a deliverable, as the first input of the
// library fuzzer: library_seed DELIVERABLE OUTPUT.
#include <fstream>
#include <iostream>

#include "platform/report/store/entry.h"
#include "platform/report/store/library.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: library_seed DELIVERABLE OUTPUT\n";
    return 2;
  }
  const palko::report::Library library(argv[1]);
  std::vector<palko::report::LibraryEntry> entries;
  for (const std::string& name : library.names()) {
    entries.push_back({name, library.title(name), palko::report::encode_definition(library.read(name))});
    if (entries.size() == 3) break;
  }
  std::ofstream(argv[2], std::ios::binary) << palko::report::with_library("", std::move(entries));
}
