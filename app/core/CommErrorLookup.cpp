#include "app/core/CommErrorLookup.h"

namespace {
std::function<int(std::uint32_t)> commErrMapping;
}

void SetCommErrToMsgNoHook(std::function<int(std::uint32_t)> mapping)
{
    commErrMapping = std::move(mapping);
}

int CommErrToMsgNoHook(std::uint32_t result)
{
    return commErrMapping ? commErrMapping(result) : static_cast<int>(result & 0xFFFFu);
}
