/*
 * Ties a window's events to the life of one object: the constructor runs the opening ones before
 * the window is shown, and the destructor hides it before the closing ones.
 */
#include "platform/runtime/window.h"

#include "platform/runtime/application.h"
#include "platform/runtime/host.h"

namespace palko {

OpenWindow::OpenWindow(Maker make, std::optional<std::string> parameter) : window_(make()) {
  // Stored before `create`, so that the first event can already read it.
  if (StandardObject* message = message_object()) message->text_parameter = std::move(parameter);
  window_->create();
  window_->open();
  host_services().show_window(*window_);
}

OpenWindow::~OpenWindow() {
  host().services->hide_window(*window_);
  window_->close();
  window_->destroy();
}

}  // namespace palko
