// The container of an Excel workbook: a compound file that holds one stream. Sectors have 512 bytes.
//
//   header | the stream | directory | allocation table | index of that table, past the header's 109 entries
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/output_file.h"

namespace palko::report {

// The name is ASCII. The stream is filled up with zeros to whole sectors.
void write_compound_file(std::string_view stream_name, std::string stream, OutputFile& out);

}  // namespace palko::report
