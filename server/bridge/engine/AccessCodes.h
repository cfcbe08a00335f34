// The two access codes that release a drive's access levels 2 and 3. They are
// server settings (environment variables TALBRIDGE_LEVEL2_CODE and
// TALBRIDGE_LEVEL3_CODE), never written to any log or output.
#pragma once

#include <string>

namespace bridge {

struct AccessCodes {
    std::string level2 = "6815";
    std::string level3 = "6816";

    // The defaults, each replaced by its environment variable when that is set.
    [[nodiscard]] static AccessCodes FromSettings();
};

}  // namespace bridge
