/*
 * Collects the keys of one INI section in a single pass over the text and answers lookups from
 * that list. The blank, name and quote rules are separate functions, so that code which edits
 * profile text can follow the same ones. Everything works on bytes in the file's code page, and
 * names passed in must be encoded that way too.
 */
#include "platform/ProfileSection.h"

#include "platform/CodePage.h"

#include <algorithm>

namespace platform {

std::string_view TrimProfileBlanks(std::string_view text)
{
    const char* blanks = " \t";
    const std::size_t b = text.find_first_not_of(blanks);
    if (b == std::string_view::npos) {
        return {};
    }
    // For "  a b " the first non-blank is at 2 and the last at 4, so 3 bytes remain and the inner
    // blank is kept.
    return text.substr(b, text.find_last_not_of(blanks) - b + 1);
}

// Only the bytes A to Z are folded, whatever the locale.
bool EqualProfileNames(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Text after the first ']' is ignored, so "[ A ] x" names "A". "[]" gives an empty name, which is
// still a header, while "[A" is treated as an ordinary line.
std::optional<std::string_view> ProfileSectionName(std::string_view line)
{
    const std::string_view t = TrimProfileBlanks(line);
    if (t.empty() || t.front() != '[') {
        return std::nullopt;
    }
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return TrimProfileBlanks(t.substr(1, close - 1));
}

std::string_view UnquoteProfileValue(std::string_view value)
{
    // The length check keeps a lone quote from serving as both ends. Only one pair of the same
    // kind goes, and blanks inside it stay.
    if (value.size() >= 2 &&
        ((value.front() == '"' && value.back() == '"') || (value.front() == '\'' && value.back() == '\''))) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

ProfileSection::ProfileSection(std::string_view text, std::string_view section)
{
    const std::string_view wanted = TrimProfileBlanks(section);
    bool inSection = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::string_view line = text.substr(pos, end - pos);
        pos = lf == std::string_view::npos ? text.size() : lf + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (const std::optional<std::string_view> name = ProfileSectionName(line)) {
            if (inSection) {
                break;  // only the first section of that name counts
            }
            inSection = EqualProfileNames(*name, wanted);
            continue;
        }
        const std::size_t eq = line.find('=');
        if (inSection && eq != std::string_view::npos) {
            // Pairs are kept in file order, duplicates included; the lookup takes the first match.
            keys_.emplace_back(TrimProfileBlanks(line.substr(0, eq)), TrimProfileBlanks(line.substr(eq + 1)));
        }
    }
}

std::optional<std::string_view> ProfileSection::Value(std::string_view key, std::size_t bufferSize, int codePage) const
{
    const std::string_view wanted = TrimProfileBlanks(key);
    for (const auto& [name, written] : keys_) {
        if (EqualProfileNames(name, wanted)) {
            // Quotes come off before the cut, so they take no room: "abcdef" in quotes with a
            // bufferSize of 4 gives abc. A size of 0 leaves no room instead of wrapping around.
            const std::string_view value = UnquoteProfileValue(written);
            const std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
            return value.substr(0, SafePrefixLength(value, room, codePage));
        }
    }
    return std::nullopt;
}

}  // namespace platform
