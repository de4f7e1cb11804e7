// Windows: a library defines one by its attributes and events, and the host opens, draws and closes it.
// Measures are window units; colours are 24-bit RGB with red in the low byte.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace palko {

struct StaticText {
  struct Font {
    std::string face;
    int height = 0;  // in points, negative
    int weight = 400;
    int family = 0, pitch = 0;
  };

  int x = 0, y = 0, width = 0, height = 0;
  std::optional<std::string> text = "";
  bool enabled = true;
  bool border = false;
  int border_style = 0;
  int alignment = 0;
  bool focus_rectangle = true;
  std::uint32_t background = 0;
  Font font{};
};

class Window {
 public:
  struct Attributes {
    std::string title;
    bool title_bar = false;
    bool minimize_box = false;
    int window_type = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t background = 0;
  };

  explicit Window(Attributes initial) : attributes(std::move(initial)) {}
  virtual ~Window() = default;

  Attributes attributes;
  std::vector<const StaticText*> controls;

  // The events, in the order in which they run.
  virtual void create() = 0;
  virtual void open() = 0;
  virtual void close() = 0;
  virtual void destroy() = 0;
};

// A window for as long as it is open. A library exports, under the window's name, a function that makes it.
class OpenWindow {
 public:
  using Maker = Window* (*)();

  // Hands over the parameter in the `message` object, runs `create` and `open`, and has the host show it.
  OpenWindow(Maker make, std::optional<std::string> parameter);
  OpenWindow(const OpenWindow&) = delete;
  OpenWindow& operator=(const OpenWindow&) = delete;
  // Has the host hide it, and runs `close` and `destroy`.
  ~OpenWindow();

 private:
  std::unique_ptr<Window> window_;
};

}  // namespace palko
