#include "platform/report/layout/picture.h"

#include <fcntl.h>
#include <stb_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <variant>

#include "platform/runtime/text.h"

namespace palko::report {

namespace {

using Bytes = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

// The pixels of a regular file, or why there are none. A device or a pipe is never opened for reading: it
// could keep the reader waiting for ever.
std::variant<Bytes, std::string> read_pixels(const std::filesystem::path& file, Picture& picture) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return std::string(std::strerror(errno));
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return std::string("it is not a regular file");
  }
  std::FILE* stream = ::fdopen(descriptor, "rb");
  if (!stream) {
    ::close(descriptor);
    return std::string(std::strerror(errno));
  }
  Bytes bytes(stbi_load_from_file(stream, &picture.width, &picture.height, nullptr, STBI_rgb),
              stbi_image_free);
  std::fclose(stream);
  if (!bytes || picture.width < 1 || picture.height < 1) return std::string("it holds no picture");
  return bytes;
}

}  // namespace

std::optional<Picture> load_picture(const std::filesystem::path& folder, std::string_view stored_path,
                                    const std::function<void(const std::string& why)>& left_out) {
  const std::string_view name = stored_path.substr(stored_path.find_last_of("\\/") + 1);
  std::error_code no_folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder, no_folder)) {
    if (!same_name(entry.path().filename().native(), name)) continue;
    Picture picture;
    auto pixels = read_pixels(entry.path(), picture);
    if (const auto* why = std::get_if<std::string>(&pixels)) {
      left_out("the picture " + entry.path().string() + " is left out: " + *why);
      continue;
    }
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    const stbi_uc* rgb = std::get<Bytes>(pixels).get();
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
