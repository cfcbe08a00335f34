/*
 * Keeps one process-wide mapping and applies it to result codes; with none installed, 0x00010005
 * gives 5.
 */
#include "app/core/CommErrorLookup.h"

namespace {

std::function<int(std::uint32_t)>& Mapping()
{
    // Created on first use, so it can be installed during static initialisation too.
    static std::function<int(std::uint32_t)> installed;
    return installed;
}

}  // namespace

void SetCommErrToMsgNoHook(std::function<int(std::uint32_t)> mapping)
{
    Mapping() = std::move(mapping);
}

int CommErrToMsgNoHook(std::uint32_t result)
{
    const std::function<int(std::uint32_t)>& mapping = Mapping();
    return mapping ? mapping(result) : static_cast<int>(result & 0xFFFFu);
}
