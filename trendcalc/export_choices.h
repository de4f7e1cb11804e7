// The export choices, in the order of `tpos`: how `f_saveas` asks for a path and writes the file, and what
// the command's help calls each choice.
#pragma once

#include "platform/report/export/save_rows.h"

namespace palko {

struct ExportChoice {
  const char* dialog_filter;
  const char* dialog_extension;
  const char* file_extension;
  report::FileFormat format;
  report::Headings headings;
  const char* help = nullptr;  // none for the second of a pair, which adds the column headings
};

namespace export_choices {

using enum report::FileFormat;
using enum report::Headings;

inline constexpr ExportChoice kExportChoices[] = {
    {" CSV(*.csv),*.csv", "CSV", ".CSV", Csv, Without, "CSV"},
    {"CSV with  headers(*.csv),*.csv", "CSV", ".CSV", Csv, With},
    {"dBASE 2 (*.DBF),*.DBF", "DBF", ".DBF", Dbase2, With, "dBASE II"},
    {"dBASE 3 (*.DBF),*.DBF", "DBF", ".DBF", Dbase3, With, "dBASE III"},
    {"DIF (*.DIF),*.DIF", "DIF", ".DIF", Dif, With, "DIF"},
    {"Excel (*.XLS),*.XLS", "XLS", ".XLS", Excel, Without, "Excel"},
    {"Excel with headers (*.XLS),*.XLS", "XLS", ".XLS", Excel, With},
    {"HTML Table (*.HTM),*.HTM", "HTM", ".HTM", Html, With, "HTML table"},
    {"Orva@S Report (*.PSR),*.PSR", "PSR", ".PSR", ReportFile, With, "report file"},
    {"SQL (*.SQL),*.SQL", "SQL", ".SQL", Sql, With, "SQL"},
    {"SYLK (*.XLS),*.XLS", "SYLK", ".XLS", Sylk, Without, "SYLK"},
    {"SYLK with headers (*.XLS),*.XLS", "SYLK", ".XLS", Sylk, With},
    {"Text (*.txt),*.txt", "TXT", ".TXT", Text, Without, "text"},
    {"Text with headers (*.txt),*.txt", "txt", ".TXT", Text, With},
    {"Excel Work sheet (*.WKS),*.WKS", "WKS", ".WKS", Wks, Without, "WKS"},
    {"Excel Work sheet with headers (*.WKS),*.WKS", "WKS", ".WKS", Wks, With},
    {"WK1 (*.XLS),*.XLS", "WK1", ".WK1", Wk1, Without, "WK1"},
    {"WK1 with headers (*.XLS),*.XLS", "WK1", ".WK1", Wk1, With},
    {"Windows metafile (*.WMF),*.WMF", "WMF", ".WMF", Metafile, With, "Windows metafile"},
};

}  // namespace export_choices

using export_choices::kExportChoices;

}  // namespace palko
