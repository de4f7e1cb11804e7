// The working-message window: one line of text that the host shows while long work runs.
#include "hamletview/exports.h"
#include "platform/runtime/application.h"
#include "platform/runtime/builtins.h"
#include "platform/runtime/window.h"

namespace palko {
namespace {

// 0xC0C0C0, equal parts of red, green and blue; window and text share it, so the text has no patch
// of another colour behind it.
constexpr std::uint32_t kSilver = 12632256;

class MessageWindow : public Window {
 public:
  MessageWindow()
      : Window({
            .title = "Working...",
            .title_bar = true,
            .minimize_box = true,
            .window_type = 2,
            .x = 1075,
            .y = 965,
            .width = 1098,
            .height = 385,
            .background = kSilver,
        }) {}

  void create() override {
    st_message = std::make_unique<StaticText>(StaticText{
        .x = 19,
        .y = 85,
        .width = 1038,
        .height = 77,
        .enabled = false,
        .border = true,
        .border_style = 5,
        .alignment = 1,
        .focus_rectangle = false,
        .background = kSilver,
        .font = {.face = "Arial", .height = -8, .weight = 400, .family = 2, .pitch = 2},
    });
    // The list holds a plain pointer; st_message remains the owner.
    controls = {st_message.get()};
  }

  void open() override {
    set_pointer(Pointer::Busy);
    host_services().f_center_screen(*this);
    // The text comes from whoever opens the window, through the message object. create() has to
    // run first, as st_message is null until then.
    required(st_message.get(), "st_message").text = required(message_object(), "message").text_parameter;
  }

  void close() override { set_pointer(Pointer::Normal); }

  void destroy() override {
    // Cleared first, so that the list never points to a deleted control.
    controls.clear();
    st_message.reset();
  }

 private:
  std::unique_ptr<StaticText> st_message;
};

}  // namespace

// Nothing here deletes the window; that falls to the caller.
Window* w_message() { return new MessageWindow; }

}  // namespace palko
