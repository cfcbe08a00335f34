#include "app/core/CommErrorLookup.h"

namespace {
std::function<int(std::uint32_t)> commErrMapping;
}

void SetCommErrToMsgNo(std::function<int(std::uint32_t)> mapping)
{
    commErrMapping = std::move(mapping);
}

int CommErrToMsgNo(std::uint32_t result)
{
    return commErrMapping ? commErrMapping(result) : static_cast<int>(result & 0xFFFFu);
}
