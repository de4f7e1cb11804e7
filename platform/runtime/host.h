// What the libraries get from the host application: its globals and its dialogs, pointer and windows.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

// Marks a function that the host looks up by name.
#define PALKO_EXPORT extern "C" __attribute__((visibility("default")))

namespace palko {

class Application;
class Connection;
class KeptFiles;
class Window;

enum class Pointer { Normal = 0, Busy = 8 };

struct Message {
  enum class Kind { Information, Error };
  std::string title;
  std::string text;
  Kind kind = Kind::Information;

  bool operator==(const Message&) const = default;
};

enum class Icon { Question = 3 };
enum class Buttons { YesNo = 4 };
inline constexpr int kYes = 1;
inline constexpr int kNo = 2;

struct Question {
  std::string title;
  std::string text;
  Icon icon;
  Buttons buttons;
  int default_button;
};

struct SaveRequest {
  std::string title;
  std::string default_extension;
  std::string filter;
};

// The one seam between the libraries and the user. The libraries never print.
class HostServices {
 public:
  virtual ~HostServices() = default;

  virtual void show_message(const Message& message) = 0;
  // The number of the chosen button.
  virtual int ask(const Question& question) = 0;
  // The full path that the user confirmed, or nothing.
  virtual std::optional<std::string> choose_save_path(const SaveRequest& request) = 0;
  virtual void set_pointer(Pointer pointer) = 0;
  // The running function gives up after a failure, and may leave statements uncommitted.
  virtual void function_stopped() = 0;

  virtual void f_center_screen(Window& window) = 0;
  virtual void show_window(const Window& window) = 0;
  virtual void hide_window(const Window& window) = 0;
};

// The host sets these before it calls a function; the functions read them at each use.
struct HostContext {
  Connection* tran_orcl = nullptr;
  std::optional<std::string> gyear;    // the academic year, such as "2009-10"
  std::string modname;                 // the front of error titles
  std::optional<int> flagerror;        // only ever set to 1 by the functions
  std::optional<int> flagroll;         // 0 asks for the rollback-segment statement
  std::optional<std::string> gstatcd;  // the state code
  std::optional<int> tpos;             // the export choice, 1 to 19

  HostServices* services = nullptr;
  Application* application = nullptr;
  const KeptFiles* kept_files = nullptr;  // those that no output may replace
};

HostContext& host();

// The only exception that a library lets through to the host.
class RuntimeError : public std::runtime_error {
 public:
  static constexpr int kNullObjectReference = 502;

  RuntimeError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// The object behind a reference; runtime error 502 if there is none.
template <class T>
T& required(T* object, const char* name) {
  if (!object) {
    throw RuntimeError(RuntimeError::kNullObjectReference, std::string("Null object reference: ") + name);
  }
  return *object;
}

inline HostServices& host_services() { return required(host().services, "the host's services"); }

}  // namespace palko
