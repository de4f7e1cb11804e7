// What a computation, a PDF and an export leave behind when they are killed, run out of room or find the
// database locked: a whole database, a clear error, and nothing lost.
#include "tests/host/command.h"

namespace palko {
namespace {

using testing::HasSubstr;

class Faults : public Command {
 protected:
  // The database's contents, table by table.
  std::string contents() { return plain_sql(".sha3sum"); }
  std::string integrity() { return plain_sql("pragma integrity_check"); }
};

TEST_F(Faults, AKilledComputationLeavesAWholeDatabaseThatComputesAsIfUndisturbed) {
  ASSERT_EQ(run("cp c.db fresh.db"), 0);
  ASSERT_EQ(run(compute), 0) << output;
  const std::string undisturbed = contents();
  // Killed at the start of a step of each group, then run again from there.
  for (const char* step :
       {"f_classroom", "f_p_enr_med", "f_p_ger", "f_sch4net_rte ", "f_sy_sch_tch", "f_vil_summary1"}) {
    SCOPED_TRACE(step);
    ASSERT_EQ(run("cp fresh.db c.db"), 0);
    run(compute + "2>steps & until grep -q '" + std::string(step) +
        "' steps || ! kill -0 $! 2>/dev/null; do sleep 0.01; done; kill -9 $!; wait $!");
    EXPECT_EQ(integrity(), "ok\n");
    ASSERT_EQ(run(compute), 0) << output;
    EXPECT_EQ(contents(), undisturbed);
  }
}

TEST_F(Faults, AFullDiskFailsTheComputationAndTheExportAndLosesNothing) {
  ASSERT_EQ(run(compute + "card"), 0) << output;
  const std::string before = contents();
  // Room for the file as it is, and for little more.
  EXPECT_EQ(run("ulimit -f $(( $(stat -c %s c.db) / 1024 + 16 )); " + compute), 1);
  EXPECT_THAT(output, HasSubstr("disk I/O error"));
  EXPECT_EQ(integrity(), "ok\n");
  ASSERT_EQ(run(compute + "card"), 0) << output;
  EXPECT_EQ(contents(), before);

  const std::string report =
      "palko report --db c.db dw_rep_schoollist_dst TYear=2010-11 --export 2 --to list";
  ASSERT_EQ(run(report + " && cp list.CSV before.CSV"), 0) << output;
  EXPECT_EQ(run("echo old >list.CSV; cp list.CSV old.CSV; ulimit -f 4; " + report), 1);
  EXPECT_EQ(run("cmp list.CSV old.CSV && test $(ls | grep -c CSV) = 3"), 0) << output;
}

TEST_F(Faults, ALockHeldByAnotherProcessIsAClearError) {
  // Another program takes the lock and says so, and holds it until it is told to let go, which is when the
  // command has given up.
  const auto locked = [&](const std::string& command) {
    return run(
        "rm -f orders answers; mkfifo orders answers; sqlite3 c.db <orders >answers & "
        "exec 3>orders 4<answers; printf 'begin exclusive;\\n.shell echo held\\n' >&3; "
        "read -r said <&4 && [ \"$said\" = held ] || exit 99; " +
        command + "; status=$?; exec 3>&- 4<&-; wait; exit $status");
  };
  EXPECT_EQ(locked(compute + "card"), 1);
  EXPECT_THAT(output, HasSubstr("database is locked"));
  EXPECT_EQ(locked("palko report --db c.db dw_rep_schwithwater_dst TYear=2010-11"), 1);
  EXPECT_THAT(output, HasSubstr("database is locked"));
  EXPECT_EQ(integrity(), "ok\n");
  EXPECT_EQ(run(compute + "card"), 0) << output;
}

}  // namespace
}  // namespace palko
