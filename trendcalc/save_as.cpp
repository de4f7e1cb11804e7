#include "trendcalc/save_as.h"

#include "platform/db/computing.h"
#include "platform/report/export/save_rows.h"

namespace palko {
namespace {

using enum report::FileFormat;
using enum report::Headings;

struct Choice {
  const char* dialog_filter;
  const char* dialog_extension;
  const char* file_extension;
  report::FileFormat format;
  report::Headings headings;
};

// In the order of `tpos`.
constexpr Choice kChoices[] = {
    {" CSV(*.csv),*.csv", "CSV", ".CSV", Csv, Without},
    {"CSV with  headers(*.csv),*.csv", "CSV", ".CSV", Csv, With},
    {"dBASE 2 (*.DBF),*.DBF", "DBF", ".DBF", Dbase2, With},
    {"dBASE 3 (*.DBF),*.DBF", "DBF", ".DBF", Dbase3, With},
    {"DIF (*.DIF),*.DIF", "DIF", ".DIF", Dif, With},
    {"Excel (*.XLS),*.XLS", "XLS", ".XLS", Excel, Without},
    {"Excel with headers (*.XLS),*.XLS", "XLS", ".XLS", Excel, With},
    {"HTML Table (*.HTM),*.HTM", "HTM", ".HTM", Html, With},
    {"Orva@S Report (*.PSR),*.PSR", "PSR", ".PSR", ReportFile, With},
    {"SQL (*.SQL),*.SQL", "SQL", ".SQL", Sql, With},
    {"SYLK (*.XLS),*.XLS", "SYLK", ".XLS", Sylk, Without},
    {"SYLK with headers (*.XLS),*.XLS", "SYLK", ".XLS", Sylk, With},
    {"Text (*.txt),*.txt", "TXT", ".TXT", Text, Without},
    {"Text with headers (*.txt),*.txt", "txt", ".TXT", Text, With},
    {"Excel Work sheet (*.WKS),*.WKS", "WKS", ".WKS", Wks, Without},
    {"Excel Work sheet with headers (*.WKS),*.WKS", "WKS", ".WKS", Wks, With},
    {"WK1 (*.XLS),*.XLS", "WK1", ".WK1", Wk1, Without},
    {"WK1 with headers (*.XLS),*.XLS", "WK1", ".WK1", Wk1, With},
    {"Windows metafile (*.WMF),*.WMF", "WMF", ".WMF", Metafile, With},
};

void save(const report::Report* dw_1, const char* path, const Choice& choice) {
  const report::Report& displayed = required(dw_1, "dw_1");
  try {
    if (!path) throw report::Error("No file name was given");
    report::save_rows_as(displayed, concat_strings(path, choice.file_extension), choice.format,
                         choice.headings);
  } catch (const std::exception& failure) {
    error_report("Error in saving report", {.text = failure.what()});
  }
}

}  // namespace

// It needs no connection, and so has no `computing_function` around it.
void f_saveas(const char* rep_name, const report::Report* dw_1, std::optional<int> tcase) {
  const int tpos = host().tpos.value_or(0);
  if (tpos < 1 || tpos > std::ssize(kChoices)) return;
  const Choice& choice = kChoices[tpos - 1];

  if (tcase == kSaveAtOnce) {
    save(dw_1, rep_name, choice);
  } else if (tcase == kAskForPath) {
    std::string docname, named;
    if (file_save_dialog("Save Report As...", docname, named, choice.dialog_extension,
                         choice.dialog_filter) == 1) {
      save(dw_1, docname.c_str(), choice);
    }
  }
}

}  // namespace palko
