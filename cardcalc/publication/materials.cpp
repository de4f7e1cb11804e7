// Textbooks, teaching-learning equipment and sports material by class.
#include "cardcalc/publication/pass.h"
#include "cardcalc/publication/tables.h"

namespace palko {

void f_sch4net_txtbktlesports(const char* tac_year, const char* tstatcd) {
  publish(
      [&] {
        // Keys are made for the whole year, while the update below is limited to one state; other
        // states' new rows hold only their key until their own run.
        insert_key_rows("DATA4NET_TXTBK", PublishedSchools::of_year(tac_year),
                        {.declaring = "Error in  declaring school",
                         .fetching = "Error in  Fetching school",
                         .flag = Flag::LeaveAlone});

        PublishedColumns columns;
        for (const std::string& grade : expand("C{1..12}")) {
          // Restarts for each class, since ItemId numbers the materials and not the columns.
          // C3_Tle is thus column C3 of the row with ItemId 2.
          int item = 0;
          for (const char* material : {"_Txt", "_Tle", "_Spo"})
            columns.pivot(grade + material, grade, {{"ItemId", ++item}});
        }
        // This pass keeps the default flag, unlike the one above.
        update_figures("DATA4NET_TXTBK", columns,
                       PublishedSchools::of_state(tac_year, tstatcd, {"Palko_TxtBkTleSports"}),
                       {.declaring = "Error in  declaring txtbk",
                        .opening = "Error in  opening txtbk cursor",
                        .fetching = "Error in  Fetching txtbk",
                        .writing = "Error in  UPDATE txtbk"});
      },
      FlagLeftAlone::ByDesign);
}

}  // namespace palko
