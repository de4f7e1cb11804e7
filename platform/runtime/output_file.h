// A file that appears whole or not at all.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/interrupted_drafts.h"

namespace palko {

// Writes a draft beside the place where the target's name lands (`landing_place`), and gives it that place
// only at `commit`, so a failure leaves no partial file and an existing file whole; an interruption removes
// the draft. A file that is replaced passes its permissions on to the new one, but not its set-user-id,
// set-group-id or sticky bit. A target that would replace one of the host's kept files (`host().kept_files`)
// is refused when it is opened, and again at `commit`, where its name may lead elsewhere by then: nothing is
// replaced then, and the draft is removed. Every failure throws std::runtime_error with the path and the
// cause.
class OutputFile {
 public:
  explicit OutputFile(std::filesystem::path target);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void write(std::string_view bytes);
  void commit();

 private:
  void flush();
  void refuse_kept(const char* why) const;
  [[noreturn]] void fail() const;

  std::filesystem::path target_;       // as it was given
  std::filesystem::path place_;        // where it lands
  std::filesystem::path shown_;        // in failures: the place of a file that exists, else the name given
  std::optional<mode_t> permissions_;  // of the file that is replaced
  std::optional<Draft> draft_;
  std::string buffer_;
};

}  // namespace palko
