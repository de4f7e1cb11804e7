// An open database with the host context set up around it, for as long as a command works on it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "host/compute/run.h"
#include "host/terminal.h"
#include "platform/db/database_file.h"
#include "platform/runtime/application.h"

namespace palko {

class Workspace {
 public:
  // Throws std::runtime_error when the file is no usable database or a library is missing. A command that
  // writes the database's tables opens it `Writing::Alone`, and is refused while another such command runs.
  Workspace(const std::filesystem::path& database, bool always_yes, Writing writing = Writing::Shared);
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  ~Workspace();

  // Runs a call into a library on a connection whose status is 0. Afterwards it shows the failures that the
  // library did not report, and rolls back whatever was left uncommitted.
  Outcome supervise(const std::string& function, const std::function<void()>& call);

  Terminal terminal;

 private:
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<Application> application_;
};

}  // namespace palko
