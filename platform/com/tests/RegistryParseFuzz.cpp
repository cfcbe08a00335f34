// Any bytes as a class registry file: either refused, or read into a tree whose
// text form reads back to the same tree.
#include "platform/com/RegistryTree.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto tree = comrt::RegistryTree::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tree)
        return 0;
    const std::string text = tree->Serialize();
    const auto again = comrt::RegistryTree::Parse(text);
    if (!again || again->Serialize() != text)
        std::abort();
    return 0;
}
