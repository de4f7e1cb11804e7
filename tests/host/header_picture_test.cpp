// The header picture of a report, printed or left out, and what it costs the report.
#include <sys/resource.h>
#include <sys/wait.h>
#include <zlib.h>

#include <set>

#include "tests/host/command.h"

namespace palko {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

std::string little_endian(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

std::string big_endian(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = size - 1; i >= 0; --i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

// A BMP of 24-bit pixels: its header of 54 bytes, which claims `width` × `height` pixels, and then the
// pixels, blue, green and red, from the bottom row up. A row of pixels takes a multiple of 4 bytes.
std::string bmp(std::uint32_t width, std::uint32_t height, const std::string& pixels) {
  return "BM" + little_endian(54 + pixels.size(), 4) + little_endian(0, 4) + little_endian(54, 4) +
         little_endian(40, 4) + little_endian(width, 4) + little_endian(height, 4) + little_endian(1, 2) +
         little_endian(24, 2) + std::string(24, '\0') /* no compression, and sizes that may be 0 */ + pixels;
}

// The same with `pixel_bytes` bytes of one grey.
std::string bmp(std::uint32_t width, std::uint32_t height, std::uint32_t pixel_bytes) {
  return bmp(width, height, std::string(pixel_bytes, '\x5a'));
}

// A zlib stream of `parts`, each of them `count` times over. Each part is compressed once, apart from what
// comes before it, so that a stream of some GB is made in a moment.
std::string zlib_stream(const std::vector<std::pair<std::string, long long>>& parts) {
  z_stream deflating{};
  EXPECT_EQ(deflateInit2(&deflating, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
  const auto deflated = [&](const std::string& bytes, int flush) {
    std::string out(deflateBound(&deflating, bytes.size()) + 64, '\0');
    deflating.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    deflating.avail_in = bytes.size();
    deflating.next_out = reinterpret_cast<Bytef*>(out.data());
    deflating.avail_out = out.size();
    EXPECT_NE(deflate(&deflating, flush), Z_STREAM_ERROR);
    out.resize(out.size() - deflating.avail_out);
    return out;
  };
  std::string stream = "\x78\xDA";
  uLong check = adler32(0, nullptr, 0);
  for (const auto& [bytes, count] : parts) {
    const std::string part = deflated(bytes, Z_FULL_FLUSH);
    const uLong part_check = adler32(1, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    for (long long i = 0; i < count; ++i) {
      stream += part;
      check = adler32_combine(check, part_check, static_cast<z_off_t>(bytes.size()));
    }
  }
  stream += deflated("", Z_FINISH);
  deflateEnd(&deflating);
  return stream + big_endian(check, 4);
}

std::string png_chunk(const std::string& type, const std::string& data) {
  const std::string checked = type + data;
  const uLong check = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
  return big_endian(data.size(), 4) + checked + big_endian(check, 4);
}

// A PNG of `width` × `height` pixels of `depth` bits a sample, of the colour type `colour`, plain or
// interlaced, whose image data is `data`, and whose chunks before it are `before`.
std::string png_file(std::uint32_t width, std::uint32_t height, int depth, int colour, bool interlaced,
                     const std::string& data, const std::string& before = "") {
  return "\x89PNG\r\n\x1a\n" +
         png_chunk("IHDR", big_endian(width, 4) + big_endian(height, 4) + static_cast<char>(depth) +
                               static_cast<char>(colour) + std::string(2, '\0') +
                               static_cast<char>(interlaced)) +
         before + png_chunk("IDAT", data) + png_chunk("IEND", "");
}

// A PNG of `width` × `height` pixels of four 16-bit samples, interlaced in seven passes or not, whose data
// holds at most `rows` rows of each pass.
std::string png(std::uint32_t width, std::uint32_t height, bool interlaced, std::uint32_t rows = ~0U) {
  // Where each pass starts, and how far apart its pixels are.
  struct Pass {
    std::uint32_t x, y, dx, dy;
  };
  const std::vector<Pass> passes =
      interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                 : std::vector<Pass>{{0, 0, 1, 1}};
  std::vector<std::pair<std::string, long long>> parts;
  for (const auto& [x, y, dx, dy] : passes) {
    const std::uint32_t across = width > x ? (width - x + dx - 1) / dx : 0;
    const std::uint32_t down = height > y ? (height - y + dy - 1) / dy : 0;
    if (across > 0) parts.emplace_back('\0' + std::string(8 * across, '\x7f'), std::min(down, rows));
  }
  return png_file(width, height, 16, 6, interlaced, zlib_stream(parts));
}

// A progressive JPEG of `width` × `height` pixels of `components` components, grey or colour, of which every
// 8 × 8 block has a first coefficient of 0 and nothing else, in a scan of them all that comes `scans` times.
// Its tables: every quantiser 1, and one code of one bit for a difference of 0; the coded data of a scan is
// one byte, and a decoder reads zero bits after it.
std::string progressive_jpeg(int scans, std::uint32_t width = 8, std::uint32_t height = 8,
                             int components = 1) {
  std::string bytes = "\xFF\xD8";
  bytes += "\xFF\xDB" + big_endian(67, 2) + '\0' + std::string(64, '\1');
  // Each component: its number, a sampling of 1 by 1, and the first quantiser.
  std::string frame, scan;
  for (int component = 1; component <= components; ++component) {
    frame += std::string{static_cast<char>(component), '\x11', '\0'};
    scan += std::string{static_cast<char>(component), '\0'};  // the first tables
  }
  bytes += "\xFF\xC2" + big_endian(8 + frame.size(), 2) + '\x08' + big_endian(height, 2) +
           big_endian(width, 2) + static_cast<char>(components) + frame;
  bytes += "\xFF\xC4" + big_endian(20, 2) + '\0' + '\1' + std::string(16, '\0');
  // The first coefficient only; a code 0, and the rest of the byte.
  for (int time = 0; time < scans; ++time) {
    bytes += "\xFF\xDA" + big_endian(6 + scan.size(), 2) + static_cast<char>(components) + scan +
             std::string(3, '\0') + '\x7F';
  }
  return bytes + "\xFF\xD9";
}

// The pixels that a picture claims would not fit into this much memory: it is told as it should be only when
// it is judged by its header. The address sanitizer reserves far more than this for itself.
#if defined(__SANITIZE_ADDRESS__)
const std::string kMemoryLimit;
#else
const std::string kMemoryLimit = "ulimit -v 524288; ";
#endif

const std::string kReport = "palko report --db c.db dw_srep_enrtch_summary_dst TYear=2010-11 ";
// The report's picture is C:\Palko2010\Palko2010_RepHeader_Wide.bmp.
const std::string kPicture = "pictures/palko2010_repheader_wide.BMP";

class HeaderPicture : public Command {
 protected:
  void SetUp() override {
    Command::SetUp();
    ASSERT_EQ(run("mkdir pictures"), 0) << output;
  }

  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / "pictures" / name, std::ios::binary) << bytes;
  }

  // Runs the report with the pictures; `output` is then what it printed. Returns its exit status, and what
  // the run held at most, in KiB.
  std::pair<int, long> run_measured() {
    const pid_t child = start({"report", "--db", "c.db", "dw_srep_enrtch_summary_dst", "TYear=2010-11",
                               "--pdf", "shown.pdf", "--pictures", "pictures"});
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    output = text_of(folder / "output");
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
  }
};

// A pipe in its place would never give a picture, nor let the report end.
TEST_F(HeaderPicture, IsLeftOutWithTheReasonAndThePageIsPrintedWithoutIt) {
  ASSERT_EQ(run(kReport + "--pdf plain.pdf"), 0) << output;
  const std::string grey_row = std::string(1, '\0') + "\x10\x20";
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"mkfifo", "", "it is not a regular file"},
      {"touch", "", "it holds no picture"},
      {"echo text >", "", "it holds no picture"},
      {"cp made", bmp(40'000, 1, 0), "it is too large"},
      {"cp made", bmp(64, 8'388'624, 2'048 - 54), "it is too large"},
      {"cp made", bmp(16'385, 1, 49'156), "it is too large"},
      {"cp made", bmp(1, 16'385, 4 * 16'385), "it is too large"},
      {"cp made", bmp(8'000, 8'001, 0), "it is too large"},
      {"cp made", bmp(4, 2, 2 * 12 - 1), "it is shorter than its header says"},
      {"cp made", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10),
       "it holds no picture"},  // cut inside its header
      {"cp made", std::string("GIF89a\1\0\1\0\0\0\0", 13), "it is not a BMP, PNG or JPEG picture"},
      {"cp made", progressive_jpeg(101), "it has more than 100 scans"},
      {"cp made", progressive_jpeg(20'000), "it has more than 100 scans"},
      // Cut in its one scan, and before it: the decoder would make up the rest.
      {"cp made", progressive_jpeg(1).substr(0, 117), "it is shorter than its header says"},
      {"cp made", progressive_jpeg(1).substr(0, 110), "it is shorter than its header says"},
      // Three components of one byte a sample and two of coefficients, and the pixels of three: 16,384 ×
      // 1,400 × 12 bytes pass 256 MiB, while the kept pixels take 16,384 × 774 × 8.
      {"cp made", progressive_jpeg(1, 16'384, 1'400, 3),
       "it would take more than 256 MiB to decode and print"},
      // 100 scans of 16,384 × 656 samples pass 2^30 by 0.1%.
      {"cp made", progressive_jpeg(100, 16'384, 656), "its scans would take too long to decode"},
      // Two grey rows of two pixels, as the header says; a third row; one row, and the first of another.
      {"cp made", png_file(2, 2, 8, 0, false, zlib_stream({{grey_row, 3}})),
       "its data inflates to more than its header says"},
      {"cp made", png_file(2, 2, 8, 0, false, zlib_stream({{grey_row, 1}, {"\0", 1}})),
       "it is shorter than its header says"},
      // The rows of four samples of two bytes a pixel, with a filter byte each, and the pixels as they are
      // decoded, twice over for an interlaced picture: 2 × 16,384 × (1 + 8 × 16,384) / 8 and 2 × 8 rows
      // of 8 × 16,384 pass 256 MiB long before any data is read.
      {"cp made", png(16'384, 1'025, true, 0), "it would take more than 256 MiB to decode and print"},
      {"cp made", png(16'384, 2'049, false, 0), "it would take more than 256 MiB to decode and print"},
  };
  for (const auto& [make, bytes, why] : cases) {
    SCOPED_TRACE(make + testing::PrintToString(bytes.substr(0, 30)));
    std::ofstream(folder / "made") << bytes;
    ASSERT_EQ(run("rm -f pictures/*; " + std::string(make) + " " + kPicture), 0);
    EXPECT_EQ(run(kMemoryLimit + kReport + "--pdf shown.pdf --pictures pictures"), 0) << output;
    EXPECT_EQ(output, "palko: the picture " + kPicture + " is left out: " + why + "\n");
    EXPECT_EQ(run("for f in plain shown; do pdftotext $f.pdf - | sed 's/[0-9:]* [AP]M//' >$f.txt; done;"
                  "cmp plain.txt shown.txt && test $(pdfimages -list shown.pdf | wc -l) = 2"),
              0)
        << output;
  }
}

// Whatever a picture claims, the report holds at most 256 MiB for it beside what it holds anyway. A picture
// that would pass that is left out before its pixels are decoded, or its data inflated past what its header
// claims, or its file read to its end where the file is larger than that.
TEST_F(HeaderPicture, CostsTheReportAtMostItsBudget) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's own memory hides what the command holds";
#endif
  const auto [plain_status, plain] = run_measured();
  ASSERT_EQ(plain_status, 0) << output;
  const long budget = 256 * 1024;  // KiB
  // 16,384 grey pixels a row, each row the same.
  std::string grey_row(1 + 16'384, '\0');
  for (size_t x = 1; x < grey_row.size(); ++x) grey_row[x] = static_cast<char>(x * 7);
  const auto grey = [&](std::uint32_t height) {
    return png_file(16'384, height, 8, 0, false, zlib_stream({{grey_row, height}}));
  };
  const std::tuple<const char*, std::string, const char*, long> cases[] = {
      // A grey pixel and some 2 GB of zeros besides.
      {"2 GB",
       png_file(1, 1, 8, 0, false,
                zlib_stream({{std::string(2, '\0'), 1}, {std::string(1 << 20, '\0'), 1'907}})),
       "its data inflates to more than its header says", 16 * 1024},
      // 16,384 × 2,158 pixels are kept, of four bytes each, and a copy of them for the PDF.
      {"grey", grey(3'904), "it would take more than 256 MiB to decode and print", 16 * 1024},
      {"scans", progressive_jpeg(100, 16'384, 3'904), "its scans would take too long to decode", 16 * 1024},
      {"claims", bmp(8'000, 8'001, 0), "it is too large", 16 * 1024},
      // 16,384 × 1,990 kept pixels of 8 bytes are 249 MiB; 16,384 × 2,048 are 256 MiB, and 16,384 × 2,049
      // more.
      {"most", grey(3'600), "", budget},
      {"all", grey(3'705), "", budget + 4 * 1024},
      {"more", grey(3'706), "it would take more than 256 MiB to decode and print", 16 * 1024},
  };
  for (const auto& [name, bytes, why, most] : cases) {
    SCOPED_TRACE(name);
    ASSERT_EQ(run("rm -f pictures/*"), 0);
    put("palko2010_repheader_wide.BMP", bytes);
    const auto [status, peak] = run_measured();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, *why ? "palko: the picture " + kPicture + " is left out: " + why + "\n" : "");
    EXPECT_LT(peak - plain, most);
  }
  // The same grey picture, in the memory that the report had: the report prints without it.
  ASSERT_EQ(run("rm -f pictures/*"), 0);
  put("palko2010_repheader_wide.BMP", grey(3'904));
  EXPECT_EQ(run("ulimit -v 450000; " + kReport + "--pdf shown.pdf --pictures pictures"), 0) << output;
  EXPECT_THAT(output, HasSubstr("it would take more than 256 MiB"));
}

// Within the budget, but not within what the system gives: at each limit on the data that the report may
// hold, the decoder's own buffers, the kept pixels, or the copy of them that the PDF takes at its end can't
// be had, or all of them can. The report prints its page every time, with the picture or without it.
TEST_F(HeaderPicture, IsLeftOutWhenMemoryRunsShort) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's own memory counts as data";
#endif
  ASSERT_EQ(run(kReport + "--pdf plain.pdf && pdftotext plain.pdf - | sed 's/[0-9:]* [AP]M//' >plain.txt"), 0)
      << output;
  std::string grey_row(1 + 16'384, '\x40');
  grey_row[0] = '\0';
  put("palko2010_repheader_wide.BMP", png_file(16'384, 2'400, 8, 0, false, zlib_stream({{grey_row, 2'400}})));
  const std::string left_out =
      "palko: the picture " + kPicture + " is left out: there is not enough memory to read it\n";
  std::set<std::string> outcomes;
  for (int limit = 30'000; limit <= 300'000; limit += 10'000) {
    SCOPED_TRACE(limit);
    EXPECT_EQ(
        run("ulimit -d " + std::to_string(limit) + "; " + kReport + "--pdf shown.pdf --pictures pictures"), 0)
        << output;
    const bool shown = output.empty();
    EXPECT_TRUE(shown || output == left_out) << output;
    outcomes.insert(output);
    EXPECT_EQ(
        run("pdftotext shown.pdf - | sed 's/[0-9:]* [AP]M//' | cmp plain.txt - && pdfimages -list shown.pdf | wc -l"),
        0)
        << output;
    EXPECT_EQ(output, shown ? "3\n" : "2\n");
  }
  EXPECT_EQ(outcomes, (std::set<std::string>{"", left_out}));
}

// A file of some GB is not read to its end, nor is each spelling of the name tried in turn.
TEST_F(HeaderPicture, TriesOneFileOfTheName) {
  ASSERT_EQ(run("truncate -s 4G " + kPicture), 0);
  EXPECT_EQ(run(kReport + "--pdf shown.pdf --pictures pictures"), 0) << output;
  EXPECT_EQ(output, "palko: the picture " + kPicture + " is left out: it is larger than 256 MiB\n");

  // Six spellings of a picture whose last scan is cut, none of them the name's own: the first in the order
  // of their bytes is tried, and told of.
  ASSERT_EQ(run("rm -f pictures/*"), 0);
  const std::string cut = progressive_jpeg(100, 16'384, 640);
  for (const char* name :
       {"palko2010_repheader_wide.bmp", "PALKO2010_REPHEADER_WIDE.BMP", "Palko2010_RepHeader_Wide.BMP",
        "palko2010_RepHeader_wide.bmp", "PALKO2010_repheader_WIDE.bmp", "Palko2010_Repheader_Wide.bMp"})
    put(name, cut.substr(0, cut.size() - 3));
  EXPECT_EQ(run(kReport + "--pdf shown.pdf --pictures pictures"), 0) << output;
  EXPECT_EQ(
      output,
      "palko: the picture pictures/PALKO2010_REPHEADER_WIDE.BMP is left out: it is shorter than its header says\n");
  // The name's own spelling goes before the others.
  put("Palko2010_RepHeader_Wide.bmp", bmp(2, 2, 16));
  EXPECT_EQ(run(kReport + "--pdf shown.pdf --pictures pictures"), 0) << output;
  EXPECT_EQ(output, "");
}

// Its height is cut to that of its band, so only its width is compared.
TEST_F(HeaderPicture, IsPrintedWithinTheLimits) {
  const std::pair<std::string, const char*> cases[] = {
      {bmp(16'384, 1, 3 * 16'384), "16384"},
      {bmp(1, 16'384, 4 * 16'384), "1"},
      {bmp(5, 3, 3 * 16 - 1), "5"},  // all but the padding at the end of the last row
      {progressive_jpeg(100), "8"},
      {png(3, 5, true), "3"},
      {png(2, 2, false), "2"},
  };
  for (const auto& [bytes, width] : cases) {
    SCOPED_TRACE(width);
    put("palko2010_repheader_wide.BMP", bytes);
    EXPECT_EQ(run(kMemoryLimit + kReport + "--pdf shown.pdf --pictures pictures"), 0) << output;
    EXPECT_EQ(output, "");
    EXPECT_EQ(run("pdfimages -list shown.pdf | tail -n +3 | awk '{print $4}'"), 0);
    EXPECT_EQ(output, std::string(width) + "\n");
  }
}

// Each kind of pixel gives its red, green and blue, grey as all three and without its alpha. The band keeps
// the top 361 of the picture's 653 units: the top 2 rows of 4.
TEST_F(HeaderPicture, PrintsTheColoursOfEachKindOfPixel) {
  // The first row, and then the second three times, each with its filter byte.
  const auto rows = [](const std::string& first, const std::string& second) {
    return zlib_stream({{'\0' + first, 1}, {'\0' + second, 3}});
  };
  const std::string as_rgb =
      "\x10\x10\x10\x20\x20\x20\x30\x30\x30"
      "\x40\x40\x40\x50\x50\x50\x60\x60\x60"s;
  const std::string rgb =
      "\x01\x02\x03\x04\x05\x06\x07\x08\x09"
      "\x0a\x0b\x0c\x0d\x0e\x0f\x11\x12\x13"s;
  const std::string palette = png_chunk("PLTE", rgb);
  const std::tuple<const char*, std::string, std::string> cases[] = {
      {"grey", png_file(3, 4, 8, 0, false, rows("\x10\x20\x30"s, "\x40\x50\x60"s)), as_rgb},
      {"grey of 4 bits, times 17", png_file(3, 4, 4, 0, false, rows("\x12\x30"s, "\x45\x60"s)),
       "\x11\x11\x11\x22\x22\x22\x33\x33\x33"
       "\x44\x44\x44\x55\x55\x55\x66\x66\x66"s},
      {"grey of 16 bits",
       png_file(3, 4, 16, 0, false, rows("\x10\xFF\x20\x00\x30\x80"s, "\x40\x01\x50\x02\x60\x03"s)), as_rgb},
      {"grey and alpha",
       png_file(3, 4, 8, 4, false, rows("\x10\x00\x20\x80\x30\xFF"s, "\x40\x01\x50\x02\x60\x03"s)), as_rgb},
      {"grey, with a transparent one",
       png_file(3, 4, 8, 0, false, rows("\x10\x20\x30"s, "\x40\x50\x60"s), png_chunk("tRNS", "\0\x20"s)),
       as_rgb},
      {"palette", png_file(3, 4, 8, 3, false, rows("\0\1\2"s, "\3\4\5"), palette), rgb},
      {"palette, with alpha",
       png_file(3, 4, 8, 3, false, rows("\0\1\2"s, "\3\4\5"), palette + png_chunk("tRNS", "\x80"s)), rgb},
      {"colour", png_file(3, 4, 8, 2, false, rows(rgb.substr(0, 9), rgb.substr(9))), rgb},
      {"colour and alpha of 16 bits",
       png_file(
           3, 4, 16, 6, false,
           rows(
               "\x01\x99\x02\x99\x03\x99\xFF\xFF\x04\x00\x05\x00\x06\x00\x00\x00\x07\x01\x08\x01\x09\x01\x80\x80"s,
               "\x0a\0\x0b\0\x0c\0\0\0\x0d\0\x0e\0\x0f\0\0\0\x11\0\x12\0\x13\0\0\0"s)),
       rgb},
      // From the bottom row up, blue first, each row of 9 bytes and 3 of padding.
      {"BMP",
       bmp(3, 4,
           std::string(24, '\0') + "\x0c\x0b\x0a\x0f\x0e\x0d\x13\x12\x11"s + std::string(3, '\0') +
               "\x03\x02\x01\x06\x05\x04\x09\x08\x07"s + std::string(3, '\0')),
       rgb},
  };
  for (const auto& [kind, bytes, pixels] : cases) {
    SCOPED_TRACE(kind);
    put("palko2010_repheader_wide.BMP", bytes);
    EXPECT_EQ(
        run(kReport + "--pdf shown.pdf --pictures pictures && rm -f shown-*; pdfimages shown.pdf shown"), 0)
        << output;
    EXPECT_EQ(output, "");
    EXPECT_EQ(text_of(folder / "shown-000.ppm"), "P6\n3 2\n255\n" + pixels);
  }
  // The first coefficient of each block is 0: a middle grey.
  put("palko2010_repheader_wide.BMP", progressive_jpeg(3));
  EXPECT_EQ(run(kReport + "--pdf shown.pdf --pictures pictures && rm -f shown-*; pdfimages shown.pdf shown"),
            0)
      << output;
  EXPECT_EQ(text_of(folder / "shown-000.ppm"), "P6\n8 4\n255\n" + std::string(8 * 4 * 3, '\x80'));
}

}  // namespace
}  // namespace palko
