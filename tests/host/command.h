// The `palko` command as a user runs it, in a scratch folder that holds a small made-up census.
#pragma once

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace palko {

class Command : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(run("palko sample --db c.db --schools 600 --years 2"), 0) << output; }

  // Runs a shell line in the scratch folder; `output` is then what it printed on both streams.
  int run(const std::string& line) {
    const std::string script = "cd " + folder.path().string() +
                               " && PATH=" PALKO_BUILD_DIR "/bin:$PATH && (" + line +
                               ") </dev/null >output 2>&1";
    const int status = std::system(script.c_str());
    std::ostringstream text;
    text << std::ifstream(folder / "output").rdbuf();
    output = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string plain_sql(const std::string& script) {
    std::ofstream(folder / "script.sql") << script;
    EXPECT_EQ(run("sqlite3 -bail c.db <script.sql"), 0) << output;
    return output;
  }

  const std::string compute = "palko compute --db c.db --year 2010-11 --state 27 --yes ";
  ScratchFolder folder;
  std::string output;
};

}  // namespace palko
