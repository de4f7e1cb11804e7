// The host's dialogs and windows on standard input and standard error. On a terminal a window is a status
// display that is redrawn in place; elsewhere it is a plain line.
#pragma once

#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/protected_files.h"
#include "platform/runtime/host.h"

namespace palko {

class Terminal : public HostServices {
 public:
  // With `always_yes`, every question is answered Yes without being asked.
  explicit Terminal(bool always_yes = false) : always_yes_(always_yes) {}
  ~Terminal() override;

  // What has happened since the caller last cleared it.
  struct Events {
    bool message_shown = false;  // any message, or a question whatever its answer
    bool error_shown = false;
    bool function_stopped = false;
    bool save_declined = false;  // no path was given when one was asked for
    bool nul_in_path = false;    // the path that was given holds a NUL byte, and was declined
  } events;

  // The files that a path chosen for an export may not name; none are checked when it is null.
  const KeptFiles* protected_files = nullptr;

  // Whether questions are asked, and paths, rather than read from what standard input holds.
  bool interactive() const { return interactive_; }

  void print(const std::string& line);
  // Prints the message that is held back to count its repeats.
  void flush();
  // A function that shows how far a piece of work is: in place on a terminal, elsewhere every few seconds.
  std::function<void(size_t done, size_t total)> progress(std::string work);

  void show_message(const Message& message) override;
  int ask(const Question& question) override;
  std::optional<std::string> choose_save_path(const SaveRequest& request) override;
  // A terminal has no pointer.
  void set_pointer(Pointer) override {}
  void function_stopped() override { events.function_stopped = true; }
  void f_center_screen(Window& window) override;
  void show_window(const Window& window) override;
  void hide_window(const Window& window) override;

 private:
  // Takes the place of the lines last given, below everything printed.
  void show_status(std::vector<std::string> lines);
  std::optional<std::string> read_line(const std::string& prompt);
  bool confirm(const std::string& question, bool by_default);

  bool always_yes_;
  bool redraws_ = ::isatty(STDERR_FILENO) != 0;
  bool interactive_ = redraws_ && ::isatty(STDIN_FILENO) != 0;
  Message held_;
  size_t repeats_ = 0;
  std::vector<std::string> status_;
};

}  // namespace palko
