// Drafts: files that are being made under a name of their own, beside the name that each will take once it is
// whole. When the command is interrupted or ended by a signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGPIPE),
// the drafts are removed and the signal then ends the process as it would have, at once and without a word;
// where the signal is ignored at its default, as it is for process 1 of a process namespace, the process
// ends with the status 128 and the signal's number. A draft is removed through its folder, which it holds
// open: wherever the folder has been moved or renamed meanwhile. A kill that can't be caught (SIGKILL, a
// power cut) still leaves a draft, and its companion, behind, but never a partial file under the final name,
// and a draft that is left behind never stands in the way of a later one.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace palko {

// Sets the handlers of the signals that the program had left at their defaults, as the first draft does. A
// program that may be process 1 of a namespace, whose signals at their defaults are ignored, calls it first,
// so that these signals end it before it has made a draft too.
void handle_interruptions();

class Draft {
 public:
  // The length of a draft's name, in bytes.
  static constexpr size_t kNameLength = 15;

  // Makes a new file in `folder`, named ".palko-" and eight random letters and digits, open for writing, and
  // when `companion` is given an empty file beside it of the same name followed by `companion`: the journal
  // that SQLite keeps beside a database would otherwise be one that another run left, taken for this one's.
  // Each is made only where no file has the name, and the set is made again under another name while one is
  // taken. No interruption comes between making the files and listing them for removal. The first draft sets
  // the handlers of the signals that the program had left at their defaults. Throws std::system_error with
  // the cause, and then has made no file.
  Draft(const std::filesystem::path& folder, mode_t mode, const char* companion = nullptr);
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  // Removes the files, unless the draft has taken its name.
  ~Draft();

  // The folder as it was given, and the draft's name in it; empty once the draft is taken or kept.
  const std::string& path() const { return path_; }
  // The folder, wherever it has gone since, open for the calls that take a folder (renameat2, unlinkat), and
  // the draft's name in it.
  int folder() const { return folder_; }
  const char* name() const { return listed_[0].name.c_str(); }
  // Open for writing until `close`.
  int descriptor() const { return descriptor_; }
  void close();
  // The draft has taken its final name: its companion is removed, and nothing else is.
  void taken();
  // What stands under the draft's name now stays there, and its companion too: nothing is removed.
  void kept();
  // Gives the draft's file the name `to` as well, by a link, which never replaces a file, and drops the
  // draft's own name. False, with errno telling why, where the link can't be made.
  bool link_as(const std::filesystem::path& to) const;

  // Where a draft is listed for removal: its folder and its name there.
  struct Listed {
    int folder;
    std::string name;
  };

 private:
  std::string path_;
  int folder_ = -1;
  int descriptor_ = -1;
  Listed listed_[2] = {{-1, ""}, {-1, ""}};  // the draft and its companion, when there is one
  int slots_[2] = {-1, -1};                  // where they are listed; -1 when every slot was taken
};

// Whether renameat2 refused its flags because the file system, or the system, can't rename so.
bool refuses_rename_flags(int cause);

// Holds the signals that remove the drafts back while it lives; one that comes meanwhile is delivered at its
// end. A step that puts another file under a draft's name for a moment, or leaves one there, holds them.
class HeldInterruptions {
 public:
  HeldInterruptions();
  HeldInterruptions(const HeldInterruptions&) = delete;
  HeldInterruptions& operator=(const HeldInterruptions&) = delete;
  ~HeldInterruptions();

 private:
  sigset_t before_;
};

}  // namespace palko
