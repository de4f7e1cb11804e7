/*
 * Opens the window that hamletview's `w_message` makes and checks what it asks of a recording
 * host: the order of centring, showing and hiding, the pointer changes, and the error raised
 * without an application set up.
 */
#include <gmock/gmock.h>

#include "host/libraries.h"
#include "platform/runtime/application.h"
#include "platform/runtime/window.h"
#include "tests/support/recording_host.h"

namespace palko {
namespace {

using testing::ElementsAre;

struct MessageWindow : testing::Test, RecordingHost {
  void f_center_screen(Window& window) override { note("centred", window); }
  void show_window(const Window& window) override { note("shown", window); }
  void hide_window(const Window& window) override { note("hidden", window); }
  void note(const std::string& event, const Window& window) {
    // Title and text run together: "Working..." and "Counting" give "shown Working...Counting". A
    // null text reads "null", so it differs from an empty one, which adds nothing.
    events.push_back(event + " " + window.attributes.title + window.controls.at(0)->text.value_or("null"));
  }

  std::vector<std::string> events;
  OpenWindow::Maker w_message = library_function<Window*()>("hamletview", "w_message");
};

TEST_F(MessageWindow, IsCentredBeforeItsTextIsSetAndKeepsThePointerBusy) {
  Application application("test");
  application.create();
  host().application = &application;
  {
    // The window must die with this block: its closing brings the hidden event and the normal
    // pointer expected below.
    const OpenWindow window(w_message, "Counting");
    EXPECT_THAT(pointers, ElementsAre(Pointer::Busy));
  }
  EXPECT_THAT(events,
              ElementsAre("centred Working...", "shown Working...Counting", "hidden Working...Counting"));
  EXPECT_THAT(pointers, ElementsAre(Pointer::Busy, Pointer::Normal));

  // A null argument reaches the control as null, not as empty text.
  const OpenWindow window(w_message, std::nullopt);
  EXPECT_EQ(events.back(), "shown Working...null");
}

TEST_F(MessageWindow, RaisesError502WithoutAMessageObject) {
  EXPECT_THAT([&] { OpenWindow(w_message, "Counting"); },
              testing::Throws<RuntimeError>(testing::Property(&RuntimeError::number, 502)));
}

}  // namespace
}  // namespace palko
