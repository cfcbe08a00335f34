// The standard message box of the servers' registration messages: no owner
// window, an OK button. A program with a window system installs a hook that shows
// it there; without one the caption and the text go to standard error.
#pragma once

#include <string_view>

namespace comrt {

using MessageBoxHook = void (*)(std::string_view caption, std::string_view text);

// Installs the hook (nullptr restores standard error) and returns the previous one.
MessageBoxHook SetStandardMessageBoxHook(MessageBoxHook hook);
void ShowStandardMessageBox(std::string_view caption, std::string_view text);
// The box of a process without a window system: "caption: text" on standard error.
void WriteMessageToStandardError(std::string_view caption, std::string_view text);

}  // namespace comrt
