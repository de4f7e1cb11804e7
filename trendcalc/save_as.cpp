/*
 * One-based `tpos` picks a row of the choices table, and that row fixes the format, headings and
 * extension, while `tcase` settles only where the path comes from.
 */
#include "trendcalc/save_as.h"

#include "platform/db/computing.h"
#include "platform/report/export/save_rows.h"
#include "trendcalc/export_choices.h"

namespace palko {
namespace {

void save(const report::Report* dw_1, const char* path, const ExportChoice& choice) {
  const report::Report& displayed = required(dw_1, "dw_1");
  try {
    // Thrown inside the try, so a null path ends in the same error report as a failed write.
    if (!path) throw report::Error("No file name was given");
    // With `tpos` 3, "villages" becomes "villages.DBF".
    report::save_rows_as(displayed, concat_strings(path, choice.file_extension), choice.format,
                         choice.headings);
  } catch (const std::exception& failure) {
    error_report("Error in saving report", {.text = failure.what()});
  }
}

}  // namespace

// It needs no connection, and so has no `computing_function` around it.
void f_saveas(const char* rep_name, const report::Report* dw_1, std::optional<int> tcase) {
  // An unset `tpos` becomes 0, which the range check below turns away.
  const int tpos = host().tpos.value_or(0);
  if (tpos < 1 || tpos > std::ssize(kExportChoices)) return;
  const ExportChoice& choice = kExportChoices[tpos - 1];

  if (tcase == kSaveAtOnce) {
    save(dw_1, rep_name, choice);
  } else if (tcase == kAskForPath) {
    std::string docname, named;
    // Any result but 1 ends the call with nothing saved.
    if (file_save_dialog("Save Report As...", docname, named, choice.dialog_extension,
                         choice.dialog_filter) == 1) {
      save(dw_1, docname.c_str(), choice);
    }
  }
}

}  // namespace palko
