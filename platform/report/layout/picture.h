// The pictures of bitmap objects.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/report/pages.h"

namespace palko::report {

// Reads the file of `folder` that has the file name of `stored_path`, in any case. Nothing if there is none,
// or if it holds no picture. Only a regular file is read, and only a BMP, PNG or JPEG picture of at most
// 16,384 pixels a side and 64 megapixels whose file holds all that its header says. Decoding may hold at most
// 256 MiB, counted as the pixels times their channels times the bytes of a sample (two for a 16-bit PNG and
// for the coefficients of a progressive JPEG), and twice over for an interlaced PNG; a JPEG may have at most
// 100 scans. All this is read from the header, and from the markers of a JPEG, before any pixel is decoded,
// so a picture that claims more costs no more than reading its file. `left_out` is told why one that is
// there is not.
std::optional<Picture> load_picture(const std::filesystem::path& folder, std::string_view stored_path,
                                    const std::function<void(const std::string& why)>& left_out);

// The top left part: these shares of the width and of the height, and at least one pixel.
Picture cropped(const Picture& picture, double width_share, double height_share);

}  // namespace palko::report
