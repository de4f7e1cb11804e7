// The fixture of most tests: an empty census on the real database layer, installed as the host's connection,
// with `gyear` "2010-11" and `gstatcd` "27". A helper that fails throws, and so fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/connection.h"
#include "platform/report/report.h"
#include "tests/support/recording_host.h"
#include "tests/support/scratch_folder.h"

namespace palko {

inline constexpr const char* kYear = "2010-11";

using Fields = std::vector<std::pair<std::string, Value>>;

struct SchoolKeys {
  std::string block = "270101";  // its first four characters are the district
  std::string year = kYear;
  Value cat = 1, mgt = 1, area = 1, type = 3, status = 0;
  std::string code{};  // empty: the next free one in the block's village 001
};

class Census {
 public:
  // A school's rows of one year.
  struct School {
    Census& census;
    std::string code;
    SchoolKeys keys;

    // Adds a row to any table that is keyed by school and year.
    School& with(const std::string& table, Fields fields = {});
    // Changes the school's row of the register.
    School& set(const Fields& fields);
    School& master(Fields fields = {}) { return with("Palko_Master", std::move(fields)); }
    School& building(Fields fields = {}) { return with("Palko_BldEqp", std::move(fields)); }
    School& enrolment(Fields fields = {}) { return with("Palko_TotEnrolment", std::move(fields)); }
    // Takes the next serial number.
    School& teacher(Fields fields = {});
    // The analytical summary, with the register's codes.
    School& summary(Fields fields = {});
  };

  // Has state 27 ("STATE") and the code tables' captions, the rows 0 included, but no district.
  Census();

  // Adds a register row with the change mark 0, and its district ("DISTRICT 2701"), block ("BLOCK 270101"),
  // cluster and village if they are new.
  School school(const SchoolKeys& keys = {});
  // Like every write of the fixture, this commits and leaves the status 0.
  void insert(const std::string& table, const Fields& fields);
  // A script in the embedded database's own SQL, past the dialect: for triggers and dropped tables.
  void native(const std::string& script);

  // In the server's dialect, on the host's connection, so uncommitted work is seen.
  std::vector<Row> rows(const std::string& select);
  // The one row, or the one value, that the statement must yield.
  Row row(const std::string& select);
  Value value(const std::string& select);

  // Opens a definition from a built library ("cardcalc") and retrieves it.
  report::Report retrieve(const std::string& library, const std::string& name,
                          std::vector<report::ArgumentValue> arguments);
  // The named figures of its first row ("schools total_enrolment", in braces too), for the year and with
  // every other of its `arguments` null, as one text.
  std::string first_row(const std::string& library, const std::string& name, size_t arguments,
                        const std::string& columns);

  Connection& db() { return *connection_; }
  std::filesystem::path file() const { return folder_ / "census.db"; }

  RecordingHost user;

 private:
  ScratchFolder folder_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace palko
