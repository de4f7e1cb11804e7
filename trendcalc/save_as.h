// The export of a displayed report, in the choice that the host has put into `tpos`.
#pragma once

#include <optional>

#include "platform/report/report.h"
#include "platform/runtime/host.h"

namespace palko {

// The modes of `tcase`.
inline constexpr int kSaveAtOnce = 1, kAskForPath = 2;

// With `kSaveAtOnce` it saves under `rep_name`, and with `kAskForPath` under a path that it asks for; the
// choice's extension is appended to either. Any other mode, or a `tpos` outside 1 to 19, does nothing. A
// failed save shows the error report and leaves no partial file.
PALKO_EXPORT void f_saveas(const char* rep_name, const report::Report* dw_1, std::optional<int> tcase);

}  // namespace palko
