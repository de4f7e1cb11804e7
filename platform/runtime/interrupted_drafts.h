// Drafts that an interruption removes. A file that is being written goes under a draft name first; when the
// user interrupts the command (SIGINT, SIGTERM or SIGHUP), the drafts are removed and the signal then ends
// the process as it would have. A kill that can't be caught (SIGKILL, a power cut) still leaves a draft
// behind, but never a partial file under the final name.
#pragma once

#include <string>

namespace palko {

// Removed on an interruption while this lives. The first one sets the handlers of the three signals, where
// the program had left them at their defaults.
class InterruptedDraft {
 public:
  explicit InterruptedDraft(std::string path);
  InterruptedDraft(const InterruptedDraft&) = delete;
  InterruptedDraft& operator=(const InterruptedDraft&) = delete;
  // The file is left where it is: it has been removed, or has taken its final name.
  ~InterruptedDraft();

 private:
  std::string path_;
  int slot_ = -1;  // -1 when every slot was taken
};

}  // namespace palko
