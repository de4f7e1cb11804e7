/*
 * Finds the libraries from the command's own place, whatever the current folder: /opt/x/bin/palko
 * leads to /opt/x/lib/libcardcalc.so.
 */
#include "host/libraries.h"

#include <dlfcn.h>

#include <stdexcept>

namespace palko {

std::filesystem::path library_file(const std::string& library) {
  const std::filesystem::path command = std::filesystem::read_symlink("/proc/self/exe");
  return command.parent_path().parent_path() / "lib" / ("lib" + library + ".so");
}

void* library_symbol(const std::string& library, const std::string& name) {
  void* handle = ::dlopen(library_file(library).c_str(), RTLD_NOW | RTLD_LOCAL);
  // Skipped without a handle, so that `dlerror` still tells why the load failed.
  void* symbol = handle ? ::dlsym(handle, name.c_str()) : nullptr;
  if (!symbol) throw std::runtime_error(::dlerror());
  return symbol;
}

}  // namespace palko
