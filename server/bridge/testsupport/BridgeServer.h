// The TalbridgeInv module in the program folder, and a message box hook that
// records the messages shown, for the server's tests.
#pragma once

#include "platform/com/MessageBox.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

inline std::string ProgramFile(const std::string& name)
{
    const char* dir = std::getenv("KELDARE_PROGRAM_DIR");
    return std::string(dir ? dir : ".") + "/" + name;
}

inline std::string BridgePath()
{
    return ProgramFile("libTalbridgeInv.so");
}

// Records every standard message box shown while it lives.
class MessageCapture {
public:
    MessageCapture()
    {
        Shown().clear();
        previous_ = comrt::SetStandardMessageBoxHook(&Record);
    }
    ~MessageCapture() { comrt::SetStandardMessageBoxHook(previous_); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    static std::vector<std::pair<std::string, std::string>>& Shown()
    {
        static std::vector<std::pair<std::string, std::string>> shown;
        return shown;
    }

private:
    static void Record(std::string_view caption, std::string_view text) { Shown().emplace_back(caption, text); }

    comrt::MessageBoxHook previous_ = nullptr;
};
