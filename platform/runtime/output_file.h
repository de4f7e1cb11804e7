// A file that appears whole or not at all.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/interrupted_drafts.h"

namespace palko {

// Writes beside the target and takes its place only at `commit`, so a failure leaves no partial file and an
// existing file whole; an interruption removes the draft. A file that is replaced passes its permissions on
// to the new one. Every failure throws std::runtime_error with the path and the cause.
class OutputFile {
 public:
  explicit OutputFile(std::filesystem::path target);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  void write(std::string_view bytes);
  void commit();

 private:
  void flush();
  [[noreturn]] void fail() const;

  std::filesystem::path target_;
  std::optional<mode_t> permissions_;  // of the file that is replaced
  std::string draft_;
  std::optional<InterruptedDraft> interrupted_;
  std::string buffer_;
  int descriptor_ = -1;
};

}  // namespace palko
