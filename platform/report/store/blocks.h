// The blocks of a definition library: their marks, their sizes and the byte offsets of their fields.
// docs/definition-format.md gives every block.
#pragma once

#include <string_view>

namespace palko::report::blocks {

inline constexpr size_t kSize = 512;
inline constexpr std::string_view kVersion = "0500";

inline constexpr std::string_view kDefinitionExtension = ".dwo";
// Lines of a definition's name, a tab and its title.
inline constexpr std::string_view kTitlesEntry = "titles.txt";

namespace header {
inline constexpr std::string_view kMark = "HDR*", kSignature{"Palko library\0", 14};
inline constexpr size_t kVersionAt = 18;
}  // namespace header

namespace free_space {
inline constexpr std::string_view kMark = "FRE*";
inline constexpr size_t kNext = 4, kBitmap = 8, kBlocksCovered = (kSize - kBitmap) * 8;
}  // namespace free_space

namespace node {
inline constexpr std::string_view kMark = "NOD*";
inline constexpr size_t kSize = 3072, kLeft = 4, kParent = 8, kRight = 12, kFree = 16, kCount = 18,
                        kEntries = 32;
// The root follows the header and the first free-space block.
inline constexpr size_t kRootAfterHeader = 2 * blocks::kSize;
}  // namespace node

namespace item {
inline constexpr std::string_view kMark = "ENT*";
inline constexpr size_t kFirstBlock = 8, kEntrySize = 12, kNameLength = 22, kName = 24;
}  // namespace item

namespace data {
inline constexpr std::string_view kMark = "DAT*";
inline constexpr size_t kNext = 4, kLength = 8, kData = 10, kCapacity = kSize - kData;
}  // namespace data

namespace trailer {
inline constexpr std::string_view kMark = "TRL*";
inline constexpr size_t kHeader = 4;
}  // namespace trailer

}  // namespace palko::report::blocks
