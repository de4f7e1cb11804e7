// The header picture: its file is judged by its header, and by what decoding it would cost, before any pixel
// is decoded. Besides the decoder's own reading of the size, two formats are read here:
//
// PNG: an 8-byte signature, then chunks, each a 4-byte big-endian length, a 4-byte type, the data and a
// 4-byte check. The first chunk is the header:
//
//   offset  0        8        12      16      20       24     25      26     27     28
//           89 PNG.. 00000013 "IHDR"  width   height   depth  colour  comp.  filter interlace (1: seven
//           passes)
//
// JPEG: segments, each a marker FF and a code, most followed by a 2-byte big-endian length that counts itself
// and the segment's data. A scan (DA) is followed by its coded data, in which FF 00 is a byte FF, FF D0 to
// FF D7 are restarts and any other FF code is the next marker; FF may be repeated before a code.
//
//   FF D8  (FF Cn len frame)  (FF DB len tables)  ...  FF DA len scan-header  coded data  ...  FF D9
//   start  C2, C6, CA, CE: a progressive frame, whose scans each add to every coefficient of the picture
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
#include <optional>
#include <string_view>
#include <variant>

#include "platform/runtime/text.h"

namespace palko::report {

namespace {

using Bytes = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

// At most some hundreds of MiB for the pixels, however large the picture claims to be.
constexpr int kLongestSide = 16'384;
constexpr long long kMostPixels = 64'000'000;
// What decoding may hold: the pixels, with their channels and the bytes of each sample. A real JPEG has a few
// dozen scans at most, and each costs a pass over the whole picture.
constexpr long long kMostDecodingBytes = 256LL << 20;
constexpr int kMostScans = 100;

// How the files of the formats that are printed begin. Their decoding takes one pass over the pixels, and
// stops or runs out of bytes where the file ends; a decoder of another format may run for ever on a cut file.
constexpr std::string_view kSignatures[] = {"BM", "\x89PNG\r\n\x1a\n", "\xFF\xD8"};

// The file as the decoder reads it. The decoder reads ahead in blocks and asks for the next one only when it
// needs a byte more, so a read that finds nothing left means that the file is shorter than its header says:
// a BMP's decoder would give the missing pixels as black.
struct Source {
  std::FILE* stream;
  bool ran_out = false;
};

int read_bytes(void* source, char* data, int size) {
  auto& [stream, ran_out] = *static_cast<Source*>(source);
  const size_t count = std::fread(data, 1, size, stream);
  if (count == 0 && size > 0) ran_out = true;
  return static_cast<int>(count);
}

void skip_bytes(void* source, int count) {
  std::FILE* stream = static_cast<Source*>(source)->stream;
  std::fseek(stream, count, SEEK_CUR);
  // The seek clears the end of file, by which the decoder stops; reading a byte sets it again.
  if (const int next = std::fgetc(stream); next != EOF) std::ungetc(next, stream);
}

int at_end(void* source) {
  std::FILE* stream = static_cast<Source*>(source)->stream;
  return std::feof(stream) || std::ferror(stream);
}

constexpr stbi_io_callbacks kFromSource{read_bytes, skip_bytes, at_end};

// The segments of a JPEG, as far as they go: how many scans, up to one more than `most`, and whether the
// frame is progressive.
struct JpegSegments {
  int scans = 0;
  bool progressive = false;
};

JpegSegments jpeg_segments(std::FILE* stream, int most) {
  JpegSegments found;
  const auto skip = [&](long count) { return count >= 0 && std::fseek(stream, count, SEEK_CUR) == 0; };
  // The code after a marker's FF, or EOF.
  const auto code = [&] {
    int next = std::getc(stream);
    while (next == 0xFF) next = std::getc(stream);
    return next;
  };
  if (!skip(2)) return found;  // the start, FF D8, which the signature has shown
  for (int byte = std::getc(stream); byte != EOF && found.scans <= most; byte = std::getc(stream)) {
    if (byte != 0xFF) continue;  // coded data, or stray bytes between segments
    const int marker = code();
    if (marker == EOF || marker == 0xD9) break;
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    const int high = std::getc(stream), low = std::getc(stream);
    if (low == EOF) break;
    if (marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE) found.progressive = true;
    if (marker == 0xDA) ++found.scans;
    if (!skip((high << 8 | low) - 2)) break;
  }
  return found;
}

// The bytes of each sample that decoding holds, and how many copies of the picture: a 16-bit PNG's samples
// take two bytes, an interlaced one is put together from its passes in a second picture, and a progressive
// JPEG keeps a coefficient of two bytes for each sample until its last scan.
std::optional<std::string> decoding_cost(std::FILE* stream, std::string_view start, const Picture& picture,
                                         int channels) {
  long long sample_bytes = 1, copies = 1;
  if (start.starts_with(kSignatures[1])) {
    unsigned char header[29] = {};
    const size_t got = std::fread(header, 1, sizeof header, stream);
    if (got == sizeof header) {
      if (header[24] == 16) sample_bytes = 2;
      if (header[28] == 1) copies = 2;
    }
  } else if (start.starts_with(kSignatures[2])) {
    const JpegSegments segments = jpeg_segments(stream, kMostScans);
    if (segments.scans > kMostScans) return "it has more than " + std::to_string(kMostScans) + " scans";
    if (segments.progressive) sample_bytes = 2;
  }
  std::rewind(stream);
  if (1LL * picture.width * picture.height * channels * sample_bytes * copies > kMostDecodingBytes)
    return "it would take more than " + std::to_string(kMostDecodingBytes >> 20) + " MiB to decode";
  return std::nullopt;
}

// Why the picture of `source` is not printed, if it is not; else its size is in `picture`. Only the header
// is read, and the markers of a JPEG.
std::optional<std::string> judged(Source& source, Picture& picture) {
  char head[8];
  const std::string_view start(head, std::fread(head, 1, sizeof head, source.stream));
  std::rewind(source.stream);
  const bool is_printed = std::ranges::any_of(
      kSignatures, [&](std::string_view signature) { return start.starts_with(signature); });
  int channels = 0;
  const bool is_picture =
      stbi_info_from_callbacks(&kFromSource, &source, &picture.width, &picture.height, &channels);
  std::rewind(source.stream);
  if (!is_picture) return "it holds no picture";
  if (!is_printed) return "it is not a BMP, PNG or JPEG picture";
  if (picture.width > kLongestSide || picture.height > kLongestSide ||
      1LL * picture.width * picture.height > kMostPixels) {
    return "it is too large";
  }
  return decoding_cost(source.stream, start, picture, channels);
}

std::variant<Bytes, std::string> decoded(Source& source, Picture& picture) {
  if (auto why = judged(source, picture)) return *std::move(why);
  Bytes bytes(
      stbi_load_from_callbacks(&kFromSource, &source, &picture.width, &picture.height, nullptr, STBI_rgb),
      stbi_image_free);
  if (!bytes || picture.width < 1 || picture.height < 1) return std::string("it holds no picture");
  if (source.ran_out) return std::string("it is shorter than its header says");
  return bytes;
}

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
  Source source{stream};
  auto pixels = decoded(source, picture);
  std::fclose(stream);
  return pixels;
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
