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
// only at `commit`, so a failure leaves no partial file and an existing file whole; a failure or an
// interruption removes the draft, wherever its folder has gone. A file that is replaced passes its
// permissions on to the new one, but not its set-user-id, set-group-id or sticky bit. Only a regular file is
// written: a name that leads to a pipe, a terminal or a device is refused. A target that would replace one of
// the host's kept files (`host().kept_files`) is refused when it is opened, and again at `commit`, where its
// name may lead elsewhere by then. There the draft takes the place by an exchange of names (renameat2's
// RENAME_EXCHANGE), or, where no file stands, by a rename that replaces nothing (RENAME_NOREPLACE); what it
// displaced is then judged by itself, and a kept file that had been moved to the place meanwhile is
// exchanged back: it stands at the place as before, and the draft is removed. Nothing is replaced then.
// Where the file system can't rename so (renameat2 refuses the flags), a file that stands at the place is
// replaced by a plain rename after the last check, so that a kept file moved there in the moment between
// them is lost; a place where no file stands is taken by a link, which never replaces one, on a file system
// that makes links. Every failure throws std::runtime_error with the path and the cause.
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
  void land();
  void land_without_flags();
  // What the draft, once at the place, has displaced or stands in the name of that must stay: a kept file,
  // known by itself, a name beside the database, or a folder. Nothing when there is none.
  std::optional<std::string> kept_at_landing(bool exchanged) const;
  [[noreturn]] void fail() const;

  std::filesystem::path target_;       // as it was given
  std::filesystem::path place_;        // where it lands
  std::filesystem::path shown_;        // in failures: the place of a file that exists, else the name given
  std::optional<mode_t> permissions_;  // of the file that is replaced
  std::optional<Draft> draft_;
  std::string buffer_;
};

}  // namespace palko
