/*
 * Writes the fixed code tables of both censuses. Categories and managements go unchanged into a
 * table of each census, and the water sources go into both as well, but with a visibility column
 * in the older one. The remaining tables exist for the current census only.
 */
#include "host/sample/captions.h"

#include "host/sample/table_writer.h"

namespace palko {

void fill_captions(Connection& db) {
  const std::vector<Row> categories = {
      {0, "All Categories"},
      {1, "Primary only"},
      {2, "Primary with Upper Primary"},
      {3, "Primary with Upper Primary and Secondary"},
      {4, "Upper Primary only"},
      {5, "Upper Primary with Secondary"},
      {9, "No Response"},
  };
  const std::vector<Row> managements = {
      {0, "All Managements"}, {1, "Department of Education"}, {2, "Welfare and Other Departments"},
      {3, "Local Body"},      {4, "Private Aided"},           {5, "Private Unaided"},
      {6, "Others"},          {7, "Central Government"},      {8, "Unrecognised"},
      {9, "No Response"},     {97, "Madarsa, Recognised"},    {98, "Madarsa, Unrecognised"},
  };
  const std::vector<Row> water_sources = {
      {1, "Hand pump"}, {2, "Well"}, {3, "Tap water"}, {4, "Others"}, {5, "None"}, {9, "No Response"},
  };

  // Each call has a writer of its own that ends with the table. A row needs one value for each
  // column of the pattern, in the pattern's order.
  const auto fill = [&](std::string_view table, std::string_view columns, const std::vector<Row>& rows) {
    TableWriter writer(db, table, columns);
    for (const Row& row : rows) writer.add(row);
  };
  // The element type has to be std::string: the table names are joined with +, which two string
  // literals don't allow.
  for (const std::string census : {"Palko", "Orva2k"}) {
    fill(census + "_SchCat", "SchCat_{Id,Desc}", categories);
    fill(census + "_SchMgt", "SchMgt_{Id,Desc}", managements);
  }
  fill("Palko_Water", "Water_{Id,Desc}", water_sources);
  fill("Palko_BldStatus", "BldStatus_{Id,Desc}",
       {{1, "Private"},
        {2, "Rented"},
        {3, "Government"},
        {4, "Rent-free"},
        {5, "No building"},
        {9, "No Response"}});
  fill("Palko_BndryWall", "BndryWall_{Id,Desc}",
       {{1, "Pucca"},
        {2, "Pucca but broken"},
        {3, "Barbed wire"},
        {4, "Hedges"},
        {5, "None"},
        {9, "No Response"}});
  // The third value is the code of the parent category: contract teachers (11) come under para
  // teachers (4), and the others have no parent.
  fill("Palko_TchCat", "TchCat_{Id,Desc,Parent}",
       {{1, "Head teacher", kNull},
        {2, "Acting head teacher", kNull},
        {3, "Teacher", kNull},
        {4, "Para teacher", kNull},
        {5, "Part-time teacher", kNull},
        {6, "Community teacher", kNull},
        {9, "No Response", kNull},
        {11, "Contract teacher", 4}});

  // The older census offers its user every source but "No Response"; 0 means visible.
  TableWriter older_water(db, "Orva2k_Water", "Water_{Id,Desc} Visible_YN");
  // Source 9 gets 1 and is hidden; sources 1 to 5 get 0.
  for (const Row& source : water_sources) older_water.add({source[0], source[1], source[0] == 9 ? 1 : 0});
}

}  // namespace palko
