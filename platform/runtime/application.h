// The application object that a library carries, and the five standard global objects that it owns.
// No statement uses them: every statement runs on the host's connection.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace palko {

struct StandardObject {
  std::string class_name;
  // In `message`: the text that the opener of a window hands to it.
  std::optional<std::string> text_parameter{};
};

class Application {
 public:
  explicit Application(std::string name) : name_(std::move(name)) {}
  virtual ~Application() = default;

  std::string appname;
  std::unique_ptr<StandardObject> message, sqlca, sqlda, sqlsa, error;

  // Sets `appname` and creates the five objects; stops, with false, at the first creation that fails.
  bool create();
  // Destroys those that exist, `message` last; stops, with false, at the first destruction that fails.
  bool destroy();

 protected:
  // Null when the object can't be made.
  virtual std::unique_ptr<StandardObject> create_object(const char* class_name);
  virtual bool destroy_object(std::unique_ptr<StandardObject>& object);

 private:
  std::string name_;
};

// The `message` object of the host's application; null when there is none.
StandardObject* message_object();

}  // namespace palko
