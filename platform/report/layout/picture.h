// The pictures of bitmap objects.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/report/pages.h"

namespace palko::report {

// The top left part of a picture that is kept: these shares of its width and of its height, and at least one
// pixel each way.
struct Share {
  double width = 1, height = 1;
};

// Reads the file of `folder` that has the file name of `stored_path`, in any case, and keeps `kept` of it.
// Nothing if there is none, or if it is left out. One file is tried: the one of that very spelling if there
// is one, else the first in the order of their bytes.
//
// Only a regular file of at most 256 MiB is read, and only a BMP, PNG or JPEG picture of at most 16,384
// pixels a side and 64 megapixels whose file holds all that its header says, and no more: a PNG's data must
// inflate to the rows that its header claims. All that the report holds for the picture, from the file's data
// through the decoder's own buffers, in the channels and sample bytes that it decodes, to the kept pixels and
// the copy of them that printing takes, may come to at most 256 MiB at any one time; a JPEG may have at most
// 100 scans, and its scans may cover at most 2^30 samples in all, so that it decodes in a second or two. All
// this is judged from the header, the chunks of a PNG and the markers of a JPEG before any pixel is decoded,
// so a picture that claims more costs no more than reading its file. `left_out` is told why one that is there
// is not; a picture is left out too when the system won't give the memory for it, that copy included.
std::optional<Picture> load_picture(const std::filesystem::path& folder, std::string_view stored_path,
                                    Share kept, const std::function<void(const std::string& why)>& left_out);

}  // namespace palko::report
