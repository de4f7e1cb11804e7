// A host for tests: it installs itself in a fresh host context and records what the libraries ask of it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/host.h"
#include "platform/runtime/value.h"

namespace palko {

// GoogleTest finds this by argument-dependent lookup when it prints a value. Text is quoted, so
// the text '5' and the number 5 look different in a failure.
inline void PrintTo(const Value& value, std::ostream* out) {
  *out << (value.is_null() ? "null" : value.is_text() ? "'" + value.text() + "'" : value.to_string());
}

inline void PrintTo(const Message& message, std::ostream* out) {
  *out << message.title << " | " << message.text;
}

struct RecordingHost : HostServices {
  // `modname` is "Test: "; every other global is null.
  RecordingHost() { host() = {.modname = "Test: ", .services = this}; }
  // The context holds a pointer to this object, so it is emptied here. An earlier host isn't put
  // back: with two alive, the end of either clears the context.
  ~RecordingHost() override { host() = {}; }

  // Every question gets this answer until the test changes it.
  int answer = kNo;
  // Null unless the test sets it, so a request for a path yields none by default.
  std::optional<std::string> save_path;

  // Each list keeps the order of its own calls, but not the order between the lists.
  std::vector<Message> messages;
  std::vector<Question> questions;
  std::vector<SaveRequest> save_requests;
  std::vector<Pointer> pointers;
  bool stopped = false;

  std::vector<std::string> titles() const {
    std::vector<std::string> all;
    for (const Message& message : messages) all.push_back(message.title);
    return all;
  }

  void show_message(const Message& message) override { messages.push_back(message); }
  int ask(const Question& question) override {
    questions.push_back(question);
    return answer;
  }
  std::optional<std::string> choose_save_path(const SaveRequest& request) override {
    save_requests.push_back(request);
    return save_path;
  }
  void set_pointer(Pointer pointer) override { pointers.push_back(pointer); }
  void function_stopped() override { stopped = true; }
  void f_center_screen(Window&) override {}
  void show_window(const Window&) override {}
  void hide_window(const Window&) override {}
};

}  // namespace palko
