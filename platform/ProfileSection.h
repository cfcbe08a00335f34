// The lookup rules of private-profile text, shared by the profile file functions and
// by readers that hold a whole file in memory: section and key names without regard
// to case, the first section and the first key of a name win, values trimmed with
// one pair of enclosing quotes dropped and cut like a caller's buffer.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The text without the blanks (spaces, tabs) around it.
[[nodiscard]] std::string_view TrimProfileBlanks(std::string_view text);

// True when the names are the same without regard to ASCII case.
[[nodiscard]] bool EqualProfileNames(std::string_view a, std::string_view b);

// The name of a "[name]" line (blanks around it dropped), if the line is one.
[[nodiscard]] std::optional<std::string_view> ProfileSectionName(std::string_view line);

// A trimmed value without one pair of enclosing double or single quotes.
[[nodiscard]] std::string_view UnquoteProfileValue(std::string_view value);

// The keys of the first section of a name in profile text (bytes in a code page).
class ProfileSection {
public:
    ProfileSection(std::string_view text, std::string_view section);

    // The value of the first key named `key`, trimmed and unquoted, cut to
    // `bufferSize` - 1 bytes of `codePage` (never inside a double-byte character);
    // nullopt when the section or the key is missing.
    [[nodiscard]] std::optional<std::string_view> Value(std::string_view key, std::size_t bufferSize,
                                                        int codePage) const;

private:
    std::vector<std::pair<std::string_view, std::string_view>> keys_;  // name, value as written
};

}  // namespace platform
