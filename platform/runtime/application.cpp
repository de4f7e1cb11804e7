/*
 * Makes and destroys the standard objects through two virtual steps, `create_object` and
 * `destroy_object`, which a derived application can replace.
 */
#include "platform/runtime/application.h"

#include <algorithm>
#include <array>

#include "platform/runtime/host.h"

namespace palko {

bool Application::create() {
  appname = name_;
  // Objects made before a failure stay in their members, where `destroy` finds them.
  return (message = create_object("message")) && (sqlca = create_object("transaction")) &&
         (sqlda = create_object("dynamicdescriptionarea")) && (sqlsa = create_object("dynamicstagingarea")) &&
         (error = create_object("error"));
}

bool Application::destroy() {
  // The array holds the members' addresses, so that each step can empty the member itself. An
  // empty member counts as destroyed, which lets `destroy` follow a `create` that stopped halfway.
  return std::ranges::all_of(std::array{&sqlca, &sqlda, &sqlsa, &error, &message},
                             [this](auto* object) { return !*object || destroy_object(*object); });
}

std::unique_ptr<StandardObject> Application::create_object(const char* class_name) {
  return std::unique_ptr<StandardObject>(new (std::nothrow) StandardObject{class_name});
}

bool Application::destroy_object(std::unique_ptr<StandardObject>& object) {
  object.reset();
  return true;
}

StandardObject* message_object() { return host().application ? host().application->message.get() : nullptr; }

}  // namespace palko
