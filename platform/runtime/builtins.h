// The built-in functions that the libraries call. Dialogs and the pointer go to the host's services.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/host.h"
#include "platform/runtime/value.h"

namespace palko {

// Shows information. A failure is shown with `error_report` instead, so that the host can tell them apart.
void message_box(std::string title, std::string text);
// The number of the chosen button: `kYes` or `kNo`.
int message_box_ask(std::string title, std::string text, Icon icon, Buttons buttons, int default_button);
void set_pointer(Pointer pointer);

// 1 when the user confirmed a file: `path` then holds its full path and `name` its file name.
int file_save_dialog(std::string title, std::string& path, std::string& name, std::string default_extension,
                     std::string filter);

std::string concat_strings(std::string_view a, std::string_view b);
// The first `count` characters.
std::string left_string(std::string_view text, size_t count);

}  // namespace palko
