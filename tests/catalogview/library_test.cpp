/*
 * Compares the report definitions in the built cardcalc and catalogview libraries by encoding what
 * is read from each; both must have been built beforehand.
 */
#include <gtest/gtest.h>

#include "platform/report/store/entry.h"
#include "platform/report/store/library.h"
#include "platform/runtime/names.h"

namespace palko {
namespace {

// The first call opens both libraries, and they stay open for later calls. Every name but cardcalc
// gives catalogview.
const report::Library& library(const char* deliverable) {
  static const report::Library cardcalc(PALKO_BUILD_DIR "/lib/libcardcalc.so"),
      catalogview(PALKO_BUILD_DIR "/lib/libcatalogview.so");
  return std::string_view(deliverable) == "cardcalc" ? cardcalc : catalogview;
}

std::string stored(const char* deliverable, const std::string& name) {
  return report::encode_definition(library(deliverable).read(name));
}

// The reports that the catalogue carries as they are in cardcalc, some of them under another name.
TEST(CatalogueLibrary, SharedReportsAreStoredAsInCardcalcAndTheOthersDiffer) {
  const Names same = expand(
      "dw_rep_schwith{0femtch,1classroom,1teacher,enrless50,ptrmore100}_dst "
      "dw_rep_schwith{,out}{bboard,comp,electricity,pground,ramps,water}_dst "
      "dw_rep_schwithout{bldg,classroom,teacher}_dst dw_rep_schby{cls,enr,scr,water,schtype}_dst "
      "dw_rep_schestd1994{,_withbldg}_dst dw_rep_withoutfacilities_dst");
  // 5 + 12 + 3 + 5 + 2 + 1 names; a pattern that expanded to fewer would let the loop pass
  // unnoticed.
  ASSERT_EQ(same.size(), 28u);
  for (const std::string& name : same)
    EXPECT_EQ(stored("catalogview", name), stored("cardcalc", name)) << name;

  for (const std::string& name : expand("dw_rep_schby{age,bldstatus,bndrywall,cls,enr}_dst")) {
    // Drops the 7 characters of "dw_rep_", so dw_rep_schbyage_dst becomes dw_srep_schbyage_dst.
    const std::string copy = "dw_srep_" + name.substr(7);
    EXPECT_EQ(stored("catalogview", copy), stored("cardcalc", name)) << copy;
  }

  const Names different =
      expand("dw_rep_schwith{,out}toilet{c,g}_dst dw_rep_facilities_dst dw_rep_schby{mgt,ptr,tch}_dst");
  for (const std::string& name : different)
    EXPECT_NE(stored("catalogview", name), stored("cardcalc", name)) << name;

  size_t namesakes = 0;
  for (const std::string& name : library("catalogview").names())
    namesakes += library("cardcalc").contains(name);
  // The 28 equal and 8 different names make up all 36, so a new shared name fails here until it is
  // put in one of the lists.
  EXPECT_EQ(namesakes, 36u);
  EXPECT_EQ(library("catalogview").names().size(), 100u);
}

}  // namespace
}  // namespace palko
