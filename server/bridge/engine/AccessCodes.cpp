/*
 * Builds the codes from the defaults, replacing each one on its own when getenv finds its
 * variable; their length is checked later, in ReleaseLevel.
 */
#include "server/bridge/engine/AccessCodes.h"

#include <cstdlib>

namespace bridge {

AccessCodes AccessCodes::FromSettings()
{
    AccessCodes codes;
    if (const char* level2 = std::getenv("TALBRIDGE_LEVEL2_CODE"))
        codes.level2 = level2;
    if (const char* level3 = std::getenv("TALBRIDGE_LEVEL3_CODE"))
        codes.level3 = level3;
    return codes;
}

}  // namespace bridge
