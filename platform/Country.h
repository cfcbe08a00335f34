// The country code of the user's locale, as the desktop's "intl" profile gives it.
#pragma once

namespace platform {

inline constexpr int kCountryJapan = 81;
inline constexpr int kCountryUnitedStates = 1;

// From LC_ALL, then LC_MESSAGES, then LANG (the first one set and not empty):
// 81 for a Japanese locale (language "ja" or territory "JP"), otherwise 1.
// A missing, C or POSIX locale counts as English.
[[nodiscard]] int CountryCode();

}  // namespace platform
