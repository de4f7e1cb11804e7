#include "platform/report/layout/picture.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/runtime/text.h"

namespace palko::report {

std::optional<Picture> load_picture(const std::filesystem::path& folder, std::string_view stored_path) {
  const std::string_view name = stored_path.substr(stored_path.find_last_of("\\/") + 1);
  std::error_code no_folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder, no_folder)) {
    if (!same_name(entry.path().filename().native(), name)) continue;
    Picture picture;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(entry.path().c_str(), &picture.width, &picture.height, nullptr, STBI_rgb), stbi_image_free);
    if (!bytes || picture.width < 1 || picture.height < 1) continue;
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    const stbi_uc* rgb = bytes.get();
    for (Colour& pixel : picture.pixels) {
      pixel = rgb[0] | rgb[1] << 8 | rgb[2] << 16;
      rgb += STBI_rgb;
    }
    return picture;
  }
  return std::nullopt;
}

Picture cropped(const Picture& picture, double width_share, double height_share) {
  const auto part = [](int whole, double share) {
    return std::clamp(static_cast<int>(std::lround(whole * share)), 1, whole);
  };
  Picture kept{part(picture.width, width_share), part(picture.height, height_share)};
  auto row = picture.pixels.begin();
  for (int y = 0; y < kept.height; ++y, row += picture.width) {
    kept.pixels.insert(kept.pixels.end(), row, row + kept.width);
  }
  return kept;
}

}  // namespace palko::report
