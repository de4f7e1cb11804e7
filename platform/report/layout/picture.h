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
// 16,384 pixels a side and 64 megapixels whose file holds all that its header says. The size is read from
// the header first, so a picture that claims more costs no more than its header. `left_out` is told why one
// that is there is not.
std::optional<Picture> load_picture(const std::filesystem::path& folder, std::string_view stored_path,
                                    const std::function<void(const std::string& why)>& left_out);

// The top left part: these shares of the width and of the height, and at least one pixel.
Picture cropped(const Picture& picture, double width_share, double height_share);

}  // namespace palko::report
