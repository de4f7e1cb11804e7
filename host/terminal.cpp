/*
 * Talks to the user over standard error and standard input. Messages are held back so that repeats
 * can be counted, and `flush` prints the held one before anything else appears. Status lines, such
 * as progress or a window's box, stay below the printed text: `print` and `read_line` take them
 * off the screen, do their work and put them back.
 */
#include "host/terminal.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <utility>

#include "platform/runtime/text.h"
#include "platform/runtime/window.h"

namespace palko {
namespace {

using namespace std::chrono_literals;

// Windows are measured in finer units than characters; these two convert between them.
constexpr int kUnitsPerColumn = 20;
constexpr int kUnitsPerRow = 64;

winsize screen_size() {
  winsize size{};
  // When standard error is no terminal, or gives no width, 80 by 24 is assumed.
  if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return {.ws_row = 24, .ws_col = 80};
  return size;
}

// Cut or filled up to `width` characters.
std::string fitted(const std::string& text, size_t width, const std::string& filler) {
  std::string line(characters(text, 0, width));
  // Counts characters and not bytes, since the filler may be a box line of several bytes.
  for (size_t length = character_count(line); length < width; ++length) line += filler;
  return line;
}

// The export appends this to the chosen path, so that is the file whose replacement must be confirmed.
std::string appended_extension(const SaveRequest& request) {
  return request.default_extension == "SYLK" ? ".XLS" : "." + to_upper(request.default_extension);
}

std::string window_text(const Window& window) {
  std::vector<std::string> texts;
  for (const StaticText* control : window.controls) texts.push_back(control->text.value_or(""));
  return join(texts, " ");
}

}  // namespace

Terminal::~Terminal() {
  // Flushing puts the status lines back, so they are erased after it.
  flush();
  show_status({});
}

void Terminal::print(const std::string& line) {
  flush();
  // A copy is needed, because erasing the status replaces `status_`.
  const std::vector<std::string> status = status_;
  show_status({});
  std::cerr << line + '\n';
  show_status(status);
}

void Terminal::flush() {
  // The count is reset before printing, because `print` calls `flush` again; that inner call finds
  // zero and returns.
  const size_t times = std::exchange(repeats_, 0);
  if (times == 0) return;
  std::string line(trimmed(held_.title));
  if (!held_.text.empty()) line += (line.ends_with(':') ? " " : ": ") + held_.text;
  print(times == 1 ? line : line + " (" + std::to_string(times) + " times)");
}

// The function returned refers to this terminal and mustn't outlive it. It shows nothing until the
// first pause is over, so short work leaves no trace. Where lines can't be redrawn, each report
// stays on the screen, hence the longer pause.
std::function<void(size_t, size_t)> Terminal::progress(std::string work) {
  const std::chrono::milliseconds pause = redraws_ ? 100ms : 3s;
  auto due = std::chrono::steady_clock::now() + pause;
  return [this, work = std::move(work), pause, due](size_t done, size_t total) mutable {
    if (done >= total) return show_status({});
    if (std::chrono::steady_clock::now() < due) return;
    due = std::chrono::steady_clock::now() + pause;
    const std::string line = work + ": " + std::to_string(done) + " of " + std::to_string(total);
    redraws_ ? show_status({line}) : print(line);
  };
}

void Terminal::show_message(const Message& message) {
  events.message_shown = true;
  if (message.kind == Message::Kind::Error) events.error_shown = true;
  // Two equal messages and then another print the first once, with "(2 times)", when the other
  // arrives. The newest stays held until the next flush.
  if (message != held_) flush();
  held_ = message;
  ++repeats_;
}

int Terminal::ask(const Question& question) {
  events.message_shown = true;
  const std::string text = question.title + ": " + question.text;
  // When nobody can be asked, the answer is No whatever the default button, unless `always_yes_`
  // is set. The question and its answer are then shown as a message.
  if (interactive_ && !always_yes_) return confirm(text, question.default_button == kYes) ? kYes : kNo;
  show_message({question.title, question.text + (always_yes_ ? " Yes" : " No")});
  return always_yes_ ? kYes : kNo;
}

// Asks until a path is accepted. An empty line or the end of the input counts as declining, which
// also ends the loop when input doesn't come from a person.
std::optional<std::string> Terminal::choose_save_path(const SaveRequest& request) {
  const std::string label(trimmed(split(request.filter, ',').front()));
  for (;;) {
    const std::string path = read_line(request.title + " " + label + ": ").value_or("");
    if (path.empty()) {
      events.save_declined = true;
      return std::nullopt;
    }
    // The file would be named by what stands before it.
    if (path.find('\0') != std::string::npos) {
      events.nul_in_path = true;
      return std::nullopt;
    }
    const std::string extension = appended_extension(request), file = path + extension;
    const auto refusal = protected_files ? export_refusal(path, extension, *protected_files) : std::nullopt;
    if (refusal) {
      print("palko: " + *refusal);
      continue;
    }
    // Without a person to ask, an existing file is accepted for replacement. A refused replacement
    // asks for another path.
    if (!interactive_ || !std::filesystem::exists(file) || confirm(file + " exists. Replace it?", false)) {
      // The path goes back without the extension, which has been added just for the checks.
      return std::filesystem::absolute(path);
    }
  }
}

void Terminal::f_center_screen(Window& window) {
  const winsize screen = screen_size();
  // On 80 columns, or 1600 units, a window 800 wide starts at 400, which is column 20. One wider
  // than the screen starts at 0.
  window.attributes.x = std::max(0, (screen.ws_col * kUnitsPerColumn - window.attributes.width) / 2);
  window.attributes.y = std::max(0, (screen.ws_row * kUnitsPerRow - window.attributes.height) / 2);
}

// The window keeps its place across the screen, but follows the printed lines down so that it hides none.
void Terminal::show_window(const Window& window) {
  if (!redraws_) return print(window.attributes.title + " " + window_text(window));
  const std::string indent(window.attributes.x / kUnitsPerColumn, ' ');
  // On a narrow screen the box is made narrower, so that its right border stays in sight.
  const int room = screen_size().ws_col - static_cast<int>(indent.size());
  // The two border characters are taken off the width: 800 units are 40 columns, so 38 inside. At
  // least one column is left.
  const auto inside =
      static_cast<size_t>(std::max(1, std::min(window.attributes.width / kUnitsPerColumn, room) - 2));
  show_status({indent + "┌" + fitted("─ " + window.attributes.title + " ", inside, "─") + "┐",
               indent + "│" + fitted(" " + window_text(window), inside, " ") + "│",
               indent + "└" + fitted("", inside, "─") + "┘"});
}

void Terminal::hide_window(const Window&) { show_status({}); }

void Terminal::show_status(std::vector<std::string> lines) {
  std::string output;
  // Goes up by the number of lines shown last, so the cursor must still be just below them.
  // Anything else written to the screen has to erase the status first.
  if (!status_.empty()) output = "\033[" + std::to_string(status_.size()) + "F\033[J";  // up, and erase below
  // A line wider than the screen would wrap and take two rows, and the next move up would fall
  // short. The uncut lines are kept, so a redraw fits the width of that moment.
  for (const std::string& line : lines) output.append(characters(line, 0, screen_size().ws_col)) += '\n';
  std::cerr << output;
  status_ = std::move(lines);
}

std::optional<std::string> Terminal::read_line(const std::string& prompt) {
  flush();
  const std::vector<std::string> status = status_;
  show_status({});
  if (interactive_) std::cerr << prompt;
  std::string line;
  // At the end of the input there is no answer, which differs from an empty line.
  const bool answered = static_cast<bool>(std::getline(std::cin, line));
  show_status(status);
  return answered ? std::optional(line) : std::nullopt;
}

bool Terminal::confirm(const std::string& question, bool by_default) {
  while (const auto line = read_line(question + (by_default ? " [Y/n] " : " [y/N] "))) {
    const std::string answer = to_lower(trimmed(*line));
    if (answer.empty()) return by_default;
    if (answer == "y" || answer == "yes") return true;
    if (answer == "n" || answer == "no") return false;
  }
  // The end of the input means no, even where an empty line would mean yes.
  return false;
}

}  // namespace palko
