/*
 * Forwards dialogs and the pointer to the host's services, and works the string functions out on
 * the spot. With no services set, a forwarded call throws the runtime error of `required`.
 */
#include "platform/runtime/builtins.h"

#include <filesystem>

#include "platform/runtime/text.h"

namespace palko {

void message_box(std::string title, std::string text) {
  // `kind` is left at its default, Information.
  host_services().show_message({std::move(title), std::move(text)});
}

int message_box_ask(std::string title, std::string text, Icon icon, Buttons buttons, int default_button) {
  return host_services().ask({std::move(title), std::move(text), icon, buttons, default_button});
}

void set_pointer(Pointer pointer) { host_services().set_pointer(pointer); }

int file_save_dialog(std::string title, std::string& path, std::string& name, std::string default_extension,
                     std::string filter) {
  const auto chosen =
      host_services().choose_save_path({std::move(title), std::move(default_extension), std::move(filter)});
  // Without a confirmed file, `path` and `name` keep what the caller had in them.
  if (!chosen) return 0;
  path = *chosen;
  // The part after the last slash: "/tmp/out/list.txt" gives "list.txt".
  name = std::filesystem::path(path).filename();
  return 1;
}

std::string concat_strings(std::string_view a, std::string_view b) { return std::string(a).append(b); }

std::string left_string(std::string_view text, size_t count) {
  return std::string(characters(text, 0, count));
}

}  // namespace palko
