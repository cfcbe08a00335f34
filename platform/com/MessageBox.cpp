#include "platform/com/MessageBox.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace comrt {
namespace {

// Shared by every server in the process: servers reach the program's copy of
// this state because programs export their symbols (see CMakeLists.txt).
std::atomic<MessageBoxHook>& Hook()
{
    static std::atomic<MessageBoxHook> hook{nullptr};
    return hook;
}

}  // namespace

MessageBoxHook SetStandardMessageBoxHook(MessageBoxHook hook)
{
    return Hook().exchange(hook);
}

void ShowStandardMessageBox(std::string_view caption, std::string_view text)
{
    if (MessageBoxHook hook = Hook().load()) {
        hook(caption, text);
        return;
    }
    WriteMessageToStandardError(caption, text);
}

void WriteMessageToStandardError(std::string_view caption, std::string_view text)
{
    const std::string line = std::string(caption) + ": " + std::string(text) + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace comrt
