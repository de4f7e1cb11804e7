// The frame of a computing function, alone and inside another.
#include "platform/db/computing.h"

#include "tests/platform/db/small_database.h"

namespace palko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Frames : SmallDatabase {
  Frames() { host().tran_orcl = db.get(); }
  RecordingHost user;
  const std::string kDivideByZero = "Update Site Set Funds = 8 / ( Kind - 2 )";
  const std::string kDuplicateArea = "Insert Into Area ( Code ) Values ( '2701' )";
};

TEST_F(Frames, AFrameInsideAnotherLeavesEveryFailureToTheHost) {
  bool went_on = false;
  const bool finished = computing_function([&] {
    db->execute_update(kDivideByZero);
    computing_function([&] { db->execute_insert(kDuplicateArea); });
    went_on = true;
  });
  EXPECT_TRUE(finished && went_on);
  EXPECT_EQ(host().flagerror, 1);
  EXPECT_THAT(db->take_unreported_failures(),
              ElementsAre("division by zero", "UNIQUE constraint failed: Area.Code"));
  EXPECT_THAT(user.messages, IsEmpty());
}

// A stop, or an exception of the body's own, inside the inner frame ends the outer one too.
TEST_F(Frames, WhatEndsAnInnerFrameEndsTheOuterOne) {
  const struct {
    const char* name;
    std::function<void()> inner;
    std::vector<std::string> titles;
  } cases[] = {
      {"a stop", [] { stop_function(); }, {}},
      {"an exception", [] { throw std::out_of_range("no such row"); }, {"Test: Unexpected error"}},
  };
  for (const auto& one : cases) {
    user.messages.clear();
    user.stopped = false;
    bool went_on = false;
    const bool finished = computing_function([&] {
      computing_function(one.inner);
      went_on = true;
    });
    EXPECT_FALSE(finished || went_on) << one.name;
    EXPECT_TRUE(user.stopped) << one.name;
    EXPECT_EQ(user.titles(), one.titles) << one.name;
  }
  // A frame that begins afterwards is an outer one again, and takes no failure of before as its own.
  db->execute_update(kDivideByZero);
  EXPECT_TRUE(computing_function([] {}));
  EXPECT_FALSE(db->has_unreported_failures());
}

// A report that would leave the flag alone does so only in a frame that declares it, and outside any frame.
TEST_F(Frames, OnlyAFrameThatSaysSoLetsAReportLeaveTheFlag) {
  const ErrorReport leave = {.flag = Flag::LeaveAlone};
  const struct {
    const char* name;
    std::function<void()> run;
    int flag;
  } cases[] = {
      {"a frame", [&] { computing_function([&] { error_report("Error in  update", leave); }); }, 1},
      {"a frame that says so",
       [&] { computing_function([&] { error_report("Error in  update", leave); }, FlagLeftAlone::ByDesign); },
       0},
      {"an inner frame that says so, in one that doesn't",
       [&] {
         computing_function([&] {
           computing_function([&] { error_report("Error in  update", leave); }, FlagLeftAlone::ByDesign);
         });
       },
       1},
      {"no frame", [&] { error_report("Error in  update", leave); }, 0},
      {"no frame, after one that doesn't say so",
       [&] {
         computing_function([] {});
         error_report("Error in  update", leave);
       },
       0},
  };
  for (const auto& one : cases) {
    host().flagerror = 0;
    user.messages.clear();
    one.run();
    EXPECT_EQ(host().flagerror, one.flag) << one.name;
    EXPECT_EQ(user.titles(), std::vector<std::string>{"Test: Error in  update"}) << one.name;
  }
}

}  // namespace
}  // namespace palko
