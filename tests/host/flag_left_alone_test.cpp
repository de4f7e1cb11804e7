// The functions whose refusals may leave `flagerror` alone are the known ones. Every other frame raises the
// flag with each error report (platform/db/computing.h), so a new refusal in one of them can't pass for a
// harmless one; a frame that says `FlagLeftAlone::ByDesign` anywhere else in the libraries fails here, by
// its file, and needs its case in the message tests with the flag that each of its refusals leaves.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "host/library_list.h"
#include "tests/host/command.h"

namespace palko {
namespace {

TEST(FlagLeftAlone, OnlyTheKnownFramesLetAReportLeaveTheFlag) {
  const std::map<std::string, int> known = {
      // The card's builder of the year's rows, and the kitchen sheds' missing rows.
      {"cardcalc/reportcard/data_reported_from.cpp", 1},
      {"cardcalc/reportcard/f_rep_card_kitshed_sch_open2003.cpp", 1},
      // The media of instruction and the populations.
      {"cardcalc/reportcard/f_p_enr_med.cpp", 1},
      {"cardcalc/reportcard/f_p_ger.cpp", 1},
      {"cardcalc/reportcard/f_pop_ger_transfer.cpp", 1},
      // The transfers from the earlier copy of the card.
      {"cardcalc/reportcard/f_old_transfer.cpp", 1},
      {"cardcalc/reportcard/f_old_transfer_gerner.cpp", 1},
      // The publication's incentives and materials, not its school committees.
      {"cardcalc/publication/incentives.cpp", 2},
      {"cardcalc/publication/materials.cpp", 1},
      // Every band builder.
      {"trendcalc/bands/frame.cpp", 1},
  };
  std::map<std::string, int> found;
  for (const LibraryTraits& library : kLibraries) {
    const std::filesystem::path root = std::filesystem::path(PALKO_SOURCE_DIR) / library.name;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      const std::string text = text_of(entry.path());
      int uses = 0;
      for (size_t at = text.find("FlagLeftAlone::ByDesign"); at != std::string::npos;
           at = text.find("FlagLeftAlone::ByDesign", at + 1)) {
        ++uses;
      }
      if (uses > 0) found[std::filesystem::relative(entry.path(), PALKO_SOURCE_DIR).string()] = uses;
    }
  }
  EXPECT_EQ(found, known);
}

}  // namespace
}  // namespace palko
