// The header picture: its file is judged by its header, and by what decoding and printing it would cost,
// before any pixel is decoded. Besides the decoder's own reading of the size, two formats are read here:
//
// PNG: an 8-byte signature, then chunks, each a 4-byte big-endian length, a 4-byte type, the data and a
// 4-byte check. The first chunk is the header; the data of the IDAT chunks, one after another, is a zlib
// stream that inflates to the rows, each a filter byte and then its pixels' samples, of each of the seven
// passes of an interlaced picture or of the one of a plain one. A tRNS chunk gives each pixel an alpha
// sample.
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
//   start  C0 to CF but C4, C8, CC: the frame, whose data is the precision, the height and the width (2
//          bytes each), the number of components and, for each, its number, its sampling (horizontal in
//          the high half, vertical in the low) and its quantiser. C2, C6, CA, CE: a progressive frame, whose
//          scans each add to every coefficient of the picture. A scan's header starts with its number of
//          components.
#include "platform/report/layout/picture.h"

#include <fcntl.h>
#include <stb_image.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/text.h"

namespace palko::report {

namespace {

using Bytes = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

// At most some hundreds of MiB for the pixels, however large the picture claims to be.
constexpr int kLongestSide = 16'384;
constexpr long long kMostPixels = 64'000'000;
// What the picture may hold at any one time, from its file to the pixels that print it.
constexpr long long kMostBytes = 256LL << 20;
// A real JPEG has a few dozen scans at most, and each costs a pass over the samples of its components.
constexpr int kMostScans = 100;
constexpr long long kMostScanSamples = 1LL << 30;
// Each kept pixel in the picture, which the drawing reads where it is, and in the copy that the PDF's drawing
// takes of it when it lets the picture go, at the end.
constexpr long long kKeptPixelBytes = 4 + 4;
// What else printing the pages may take, at most, while the picture is held.
constexpr size_t kSpareBytes = 16 << 20;

constexpr const char* kShorter = "it is shorter than its header says";

// How the files of the formats that are printed begin. Their decoding takes one pass over the pixels, and
// stops or runs out of bytes where the file ends; a decoder of another format may run for ever on a cut file.
constexpr std::string_view kBmp = "BM", kPng = "\x89PNG\r\n\x1a\n", kJpeg = "\xFF\xD8";
constexpr std::string_view kSignatures[] = {kBmp, kPng, kJpeg};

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

// The bytes of a file a block at a time, so that a walk over all of them takes a call for each block, not
// for each byte.
class Blocks {
 public:
  explicit Blocks(std::FILE* stream) : stream_(stream) {}

  int next() { return at_ < end_ || refill() ? buffer_[at_++] : EOF; }

  bool skip(long long count) {
    if (count < 0) return false;
    if (count <= static_cast<long long>(end_ - at_)) {
      at_ += count;
      return true;
    }
    count -= static_cast<long long>(end_ - at_);
    at_ = end_ = 0;
    return std::fseek(stream_, count, SEEK_CUR) == 0;
  }

  // Moves to the next byte `wanted`, if there is one.
  bool to(unsigned char wanted) {
    for (;;) {
      if (const void* found = std::memchr(buffer_.data() + at_, wanted, end_ - at_)) {
        at_ = static_cast<const unsigned char*>(found) - buffer_.data();
        return true;
      }
      if (!refill()) return false;
    }
  }

  // Up to `count` bytes, fewer only where the file ends.
  std::string_view take(size_t count) {
    if (end_ - at_ < count) {
      std::memmove(buffer_.data(), buffer_.data() + at_, end_ - at_);
      end_ -= at_;
      at_ = 0;
      end_ += std::fread(buffer_.data() + end_, 1, std::min(count, buffer_.size()) - end_, stream_);
    }
    const std::string_view taken(reinterpret_cast<const char*>(buffer_.data()) + at_,
                                 std::min(count, end_ - at_));
    at_ += taken.size();
    return taken;
  }

 private:
  bool refill() {
    at_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), stream_);
    return end_ > 0;
  }

  std::FILE* stream_;
  std::array<unsigned char, 1 << 16> buffer_{};
  size_t at_ = 0, end_ = 0;
};

long long big_endian(std::string_view bytes) {
  long long value = 0;
  for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

// What holding a picture costs, in bytes, at the most costly moment of each step: while it is decoded, when
// only its decoded pixels and the kept ones are left, and while it prints.
struct Cost {
  long long decoding = 0, decoded = 0;

  long long most(long long kept_pixels) const {
    return std::max({decoding, decoded + 4 * kept_pixels, kKeptPixelBytes * kept_pixels});
  }
};

// The samples of a pixel of each colour type, and as the decoder gives them, with an alpha sample that a tRNS
// chunk adds; a palette's index stands for three samples.
struct PngColour {
  int stored, given;
};

std::optional<PngColour> png_colour(int type, bool transparency) {
  switch (type) {
    case 0:
      return PngColour{1, 1 + transparency};
    case 2:
      return PngColour{3, 3 + transparency};
    case 3:
      return PngColour{1, 3 + transparency};
    case 4:
      return PngColour{2, 2};
    case 6:
      return PngColour{4, 4};
    default:
      return std::nullopt;
  }
}

// The length of the rows that the header of a PNG claims, as they are stored before compression.
long long png_rows_length(long long width, long long height, long long pixel_bits, bool interlaced) {
  // Where each pass starts, and how far apart its pixels are.
  struct Pass {
    int x, y, dx, dy;
  };
  constexpr Pass kSeven[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  constexpr Pass kOne[] = {{0, 0, 1, 1}};
  long long length = 0;
  for (const auto& [x, y, dx, dy] :
       interlaced ? std::span<const Pass>(kSeven) : std::span<const Pass>(kOne)) {
    const long long across = width > x ? (width - x + dx - 1) / dx : 0;
    const long long down = height > y ? (height - y + dy - 1) / dy : 0;
    if (across > 0) length += down * (1 + (across * pixel_bits + 7) / 8);
  }
  return length;
}

// The chunks of a PNG that matter to its cost: the bytes of its data, how long they inflate to, up to one
// more than `most`, and whether they end as a zlib stream ends.
struct PngData {
  long long stored = 0, inflated = 0;
  bool ends = false, transparency = false;
};

PngData png_data(std::FILE* stream, long long most) {
  PngData found;
  z_stream inflating{};
  if (inflateInit(&inflating) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&inflating, inflateEnd);
  std::vector<unsigned char> into(1 << 16);
  bool inflates = true;  // until the stream ends, fails or passes `most`
  const auto inflate_all = [&](std::string_view data) {
    inflating.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    inflating.avail_in = static_cast<uInt>(data.size());
    while (inflates && inflating.avail_in > 0) {
      inflating.next_out = into.data();
      inflating.avail_out = static_cast<uInt>(into.size());
      const int result = inflate(&inflating, Z_NO_FLUSH);
      found.inflated = static_cast<long long>(inflating.total_out);
      found.ends = result == Z_STREAM_END;
      inflates = result == Z_OK && found.inflated <= most;
    }
  };
  Blocks blocks(stream);
  blocks.skip(kPng.size());
  while (inflates) {
    const std::string_view head = blocks.take(8);
    if (head.size() < 8) break;
    long long left = big_endian(head.substr(0, 4));
    const std::string type(head.substr(4));
    if (type == "IEND") break;
    if (type == "tRNS") found.transparency = true;
    if (type == "IDAT") {
      found.stored += left;
      while (inflates && left > 0) {
        const std::string_view data = blocks.take(std::min<long long>(left, 1 << 16));
        if (data.empty()) return found;
        left -= static_cast<long long>(data.size());
        inflate_all(data);
      }
    }
    if (!blocks.skip(left + 4)) break;
  }
  return found;
}

// What holding a picture would cost at most, in bytes, or why it is not printed.
using Judgement = std::variant<long long, std::string>;

Judgement within_budget(const Cost& cost, long long kept_pixels) {
  if (const long long most = cost.most(kept_pixels); most <= kMostBytes) return most;
  return "it would take more than " + std::to_string(kMostBytes >> 20) + " MiB to decode and print";
}

// Why a PNG is not printed, if it is not. What its header claims is judged before its data is read.
Judgement png_judged(std::FILE* stream, const Picture& picture, long long kept_pixels) {
  const std::string header(Blocks(stream).take(29));
  std::rewind(stream);
  if (header.size() < 29) return "it holds no picture";
  const int depth = static_cast<unsigned char>(header.at(24)),
            type = static_cast<unsigned char>(header.at(25));
  const bool interlaced = header.at(28) == 1;
  const auto stored = png_colour(type, false);
  if (!stored) return "it holds no picture";
  const long long rows =
      png_rows_length(picture.width, picture.height, 1LL * stored->stored * depth, interlaced);

  // The decoder gathers the stored data in a buffer that doubles as it grows, and inflates it into one as
  // long as the rows of a plain picture, which also doubles for the longer rows of an interlaced one. It
  // builds the pixels from the rows, and an interlaced picture from each pass's in turn; their samples of
  // 16 bits are then narrowed to 8 into a new copy.
  const auto cost = [&](const PngData& data) {
    const long long samples =
        1LL * picture.width * picture.height * png_colour(type, data.transparency)->given;
    const long long sample_bytes = depth == 16 ? 2 : 1;
    const long long rows_held = interlaced ? 2 * rows : rows;
    return Cost{.decoding = std::max({2 * data.stored + rows_held,
                                      rows_held + samples * sample_bytes * (interlaced ? 2 : 1),
                                      depth == 16 ? 3 * samples : 0}),
                .decoded = samples};
  };
  if (Judgement claimed = within_budget(cost({}), kept_pixels); std::holds_alternative<std::string>(claimed))
    return claimed;
  const PngData data = png_data(stream, rows);
  std::rewind(stream);
  if (data.inflated > rows) return "its data inflates to more than its header says";
  if (data.inflated < rows || !data.ends) return kShorter;
  return within_budget(cost(data), kept_pixels);
}

// The segments of a JPEG, as far as they go: how many scans, up to one more than `most`, and the samples
// that they cover; the frame; and whether the picture ends as a JPEG ends.
struct JpegSegments {
  int scans = 0;
  long long scan_components = 0;
  bool progressive = false, ends = false;
  int components = 0, widest_sampling = 1, highest_sampling = 1;
};

JpegSegments jpeg_segments(std::FILE* stream, int most) {
  JpegSegments found;
  Blocks blocks(stream);
  // The code after a marker's FF, or EOF.
  const auto code = [&] {
    int next = blocks.next();
    while (next == 0xFF) next = blocks.next();
    return next;
  };
  blocks.skip(kJpeg.size());
  while (found.scans <= most && blocks.to(0xFF)) {
    blocks.next();
    const int marker = code();
    if (marker == EOF) break;
    if (marker == 0xD9) {
      found.ends = true;
      break;
    }
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    const std::string_view length = blocks.take(2);
    if (length.size() < 2) break;
    const std::string data(blocks.take(std::min<long long>(big_endian(length) - 2, 6 + 3 * 4)));
    const bool is_frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (is_frame && data.size() >= 6) {
      found.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
      found.components = static_cast<unsigned char>(data[5]);
      for (size_t at = 7; at < data.size(); at += 3) {
        found.widest_sampling = std::max(found.widest_sampling, static_cast<unsigned char>(data[at]) >> 4);
        found.highest_sampling = std::max(found.highest_sampling, data[at] & 0xF);
      }
    }
    if (marker == 0xDA && !data.empty()) {
      ++found.scans;
      found.scan_components += static_cast<unsigned char>(data[0]);
    }
    if (!blocks.skip(big_endian(length) - 2 - static_cast<long long>(data.size()))) break;
  }
  return found;
}

// The size of the kept part, with no pixels yet.
Picture kept_size(const Picture& whole, Share kept) {
  const auto part = [](int length, double share) {
    return std::clamp(static_cast<int>(std::lround(length * share)), 1, length);
  };
  return {part(whole.width, kept.width), part(whole.height, kept.height)};
}

// Why a JPEG is not printed, if it is not.
Judgement jpeg_judged(std::FILE* stream, const Picture& picture, long long kept_pixels) {
  const JpegSegments segments = jpeg_segments(stream, kMostScans);
  std::rewind(stream);
  if (segments.scans > kMostScans) return "it has more than " + std::to_string(kMostScans) + " scans";
  if (!segments.ends) return kShorter;
  // The decoder keeps each component in whole blocks of its largest sampling, and a progressive JPEG's
  // coefficients of two bytes a sample besides, and then sets the pixels in one channel or three.
  const auto whole_blocks = [](long long pixels, int sampling) {
    return (pixels + 8 * sampling - 1) / (8 * sampling) * 8 * sampling;
  };
  const long long plane = whole_blocks(picture.width, segments.widest_sampling) *
                          whole_blocks(picture.height, segments.highest_sampling);
  if (segments.scan_components * plane > kMostScanSamples) return "its scans would take too long to decode";
  const long long pixels = 1LL * picture.width * picture.height * (segments.components >= 3 ? 3 : 1);
  return within_budget(
      {.decoding = segments.components * plane * (segments.progressive ? 3 : 1) + pixels, .decoded = pixels},
      kept_pixels);
}

// Why the picture of `source` is not printed, if it is not; its size is then in `picture`, and its
// channels as they are decoded in `channels`. Only the header is read, and the chunks of a PNG and the
// markers of a JPEG.
Judgement judged(Source& source, Picture& picture, int& channels, Share kept) {
  char head[8];
  const std::string_view start(head, std::fread(head, 1, sizeof head, source.stream));
  std::rewind(source.stream);
  const bool is_printed = std::ranges::any_of(
      kSignatures, [&](std::string_view signature) { return start.starts_with(signature); });
  const bool is_picture =
      stbi_info_from_callbacks(&kFromSource, &source, &picture.width, &picture.height, &channels);
  std::rewind(source.stream);
  if (!is_picture) return "it holds no picture";
  if (!is_printed) return "it is not a BMP, PNG or JPEG picture";
  if (picture.width > kLongestSide || picture.height > kLongestSide ||
      1LL * picture.width * picture.height > kMostPixels) {
    return "it is too large";
  }
  const Picture part = kept_size(picture, kept);
  const long long kept_pixels = 1LL * part.width * part.height;
  if (start.starts_with(kPng)) return png_judged(source.stream, picture, kept_pixels);
  if (start.starts_with(kJpeg)) return jpeg_judged(source.stream, picture, kept_pixels);
  const long long pixels = 1LL * picture.width * picture.height * channels;
  return within_budget({.decoding = pixels, .decoded = pixels}, kept_pixels);
}

// The kept part of the decoded pixels, which have `channels` samples each: grey, grey and alpha, red, green
// and blue, or those and alpha.
Picture kept_part(const stbi_uc* decoded, int channels, const Picture& whole, Share kept) {
  Picture picture = kept_size(whole, kept);
  picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
  const bool grey = channels < 3;
  for (int y = 0; y < picture.height; ++y) {
    const stbi_uc* sample = decoded + static_cast<size_t>(y) * whole.width * channels;
    for (int x = 0; x < picture.width; ++x, sample += channels) {
      const std::uint32_t red = sample[0], green = sample[grey ? 0 : 1], blue = sample[grey ? 0 : 2];
      picture.pixels.push_back(red << 16 | green << 8 | blue);
    }
  }
  return picture;
}

// Whether `bytes` more could be had now. The PDF's drawing takes a copy of the kept pixels when it lets the
// picture go, at the end, and a run that memory then runs short for would end with no pages; so room for that
// copy, and some to spare, is asked for a moment before the picture is kept.
bool has_room_for(size_t bytes) {
  bytes = std::max<size_t>(bytes, 1);
  void* room = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) return false;
  ::munmap(room, bytes);
  return true;
}

std::variant<Picture, std::string> decoded(Source& source, Share kept) {
  Picture whole;
  int channels = 0;
  const Judgement judgement = judged(source, whole, channels, kept);
  if (const auto* why = std::get_if<std::string>(&judgement)) return *why;
  Bytes bytes(stbi_load_from_callbacks(&kFromSource, &source, &whole.width, &whole.height, &channels, 0),
              stbi_image_free);
  if (!bytes) {
    // The decoder tells of some failures to get memory, and fails without a word at others.
    const char* failure = stbi_failure_reason();
    if ((failure && std::string_view(failure) == "outofmem") || !has_room_for(std::get<long long>(judgement)))
      throw std::bad_alloc();
    return source.ran_out ? kShorter : "it holds no picture";
  }
  if (source.ran_out) return kShorter;
  if (whole.width < 1 || whole.height < 1) return std::string("it holds no picture");
  Picture picture = kept_part(bytes.get(), channels, whole, kept);
  bytes.reset();
  if (!has_room_for(picture.pixels.size() * sizeof(std::uint32_t) + kSpareBytes)) throw std::bad_alloc();
  return picture;
}

// The pixels of a regular file, or why there are none. A device or a pipe is never opened for reading: it
// could keep the reader waiting for ever.
std::variant<Picture, std::string> read_picture(const std::filesystem::path& file, Share kept) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return std::string(std::strerror(errno));
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return std::string("it is not a regular file");
  }
  if (status.st_size > kMostBytes) {
    ::close(descriptor);
    return "it is larger than " + std::to_string(kMostBytes >> 20) + " MiB";
  }
  std::FILE* stream = ::fdopen(descriptor, "rb");
  if (!stream) {
    ::close(descriptor);
    return std::string(std::strerror(errno));
  }
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> closing(stream, std::fclose);
  Source source{stream};
  try {
    return decoded(source, kept);
  } catch (const std::bad_alloc&) {
    return std::string("there is not enough memory to read it");
  }
}

}  // namespace

std::optional<Picture> load_picture(const std::filesystem::path& folder, std::string_view stored_path,
                                    Share kept, const std::function<void(const std::string& why)>& left_out) {
  const std::string_view name = stored_path.substr(stored_path.find_last_of("\\/") + 1);
  std::vector<std::filesystem::path> matches;
  std::error_code no_folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder, no_folder)) {
    if (same_name(entry.path().filename().native(), name)) matches.push_back(entry.path());
  }
  // The very spelling first, then the others in the order of their bytes.
  const auto chosen = std::ranges::min_element(matches, {}, [&](const std::filesystem::path& match) {
    std::string spelling = match.filename().native();
    return std::pair(spelling != name, std::move(spelling));
  });
  if (chosen == matches.end()) return std::nullopt;
  auto picture = read_picture(*chosen, kept);
  if (auto* why = std::get_if<std::string>(&picture)) {
    left_out("the picture " + chosen->string() + " is left out: " + *why);
    return std::nullopt;
  }
  return std::get<Picture>(std::move(picture));
}

}  // namespace palko::report
