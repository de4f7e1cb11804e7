// The host's calls of a library's functions: a call with the wrong number of arguments is refused, by the
// same words whether the user typed them or the host passed them.
#include <gmock/gmock.h>

#include "host/functions.h"
#include "host/usage.h"

namespace palko {
namespace {

TEST(Functions, ACallWithTheWrongNumberOfArgumentsNamesTheFunctionAndWhatItTakes) {
  const struct {
    const char* function;
    Row arguments;
    const char* message;
  } cases[] = {
      {"f_d_indicators", {}, "f_d_indicators takes YEAR"},
      {"f_keydata", {"2010-11"}, "f_keydata takes no arguments"},
      {"f_p_enrolment_pyear", {"2009-10"}, "f_p_enrolment_pyear takes YEAR YEARS_BACK"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { call_function(c.function, c.arguments); },
                testing::ThrowsMessage<UsageError>(c.message));
    const std::vector<std::string> words(c.arguments.size(), "2010-11");
    EXPECT_THAT([&] { parse_arguments(c.function, words); }, testing::ThrowsMessage<UsageError>(c.message));
  }
}

}  // namespace
}  // namespace palko
