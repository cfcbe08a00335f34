// The drive link's mapping of a result code to a message number, which the
// communication-error box needs; the link installs it at start.
#pragma once

#include <cstdint>
#include <functional>

// Installs the drive link's result-code-to-message-number mapping; an empty one removes it.
void SetCommErrToMsgNoHook(std::function<int(std::uint32_t)> mapping);

// The message number of a drive operation's result code, by the installed mapping;
// before one is installed, the low 16 bits of the code.
[[nodiscard]] int CommErrToMsgNoHook(std::uint32_t result);
