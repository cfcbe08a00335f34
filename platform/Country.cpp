/*
 * Picks one of two country codes from the first locale variable that is set and not empty; later
 * variables are not consulted, even when that one is not Japanese.
 */
#include "platform/Country.h"

#include <cstdlib>
#include <string_view>

namespace platform {

int CountryCode()
{
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string_view locale(value);
        // "ja_JP.UTF-8" is cut to "ja_JP", then split into "ja" and "JP".
        locale = locale.substr(0, locale.find_first_of(".@"));
        std::string_view language = locale.substr(0, locale.find('_'));
        std::size_t underscore = locale.find('_');
        std::string_view territory = underscore == std::string_view::npos ? "" : locale.substr(underscore + 1);
        return (language == "ja" || territory == "JP") ? kCountryJapan : kCountryUnitedStates;
    }
    return kCountryUnitedStates;
}

}  // namespace platform
