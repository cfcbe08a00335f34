/*
 * Looks up and changes single values in INI files, working on the raw bytes of the file. Names and
 * values are first encoded to the file's code page, so comparisons, cuts and edits happen on bytes
 * and the rest of the text is never converted. Reading goes through ProfileSection; writing splits
 * the text into lines, locates the section and key, makes one edit in memory and replaces the file
 * as a whole.
 */
#include "platform/PrivateProfile.h"

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/ProfileSection.h"

#include <sys/stat.h>

#include <fstream>
#include <ios>
#include <iterator>
#include <optional>
#include <vector>

namespace platform {
namespace {

// Offsets rather than views, so they can be used to edit the text, but they hold only until the
// first edit. "a=1\r\nb" gives {0, 3, 5} and {5, 6, 6}; on a last line without a break, next
// equals end.
struct Line {
    std::size_t begin;  // offset of the first byte of the line
    std::size_t end;    // offset just past the text, before CR/LF
    std::size_t next;   // offset of the next line
};

std::vector<Line> SplitLines(const std::string& text)
{
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lf = text.find('\n', pos);
        std::size_t next = lf == std::string::npos ? text.size() : lf + 1;
        std::size_t end = lf == std::string::npos ? text.size() : lf;
        if (end > pos && text[end - 1] == '\r') {
            --end;
        }
        lines.push_back({pos, end, next});
        pos = next;
    }
    return lines;
}

struct KeyLine {
    std::string_view name;
    std::string_view value;
    std::size_t valueBegin;  // offset of the raw value in the file text
};

// The first '=' splits the line, so a value may contain more of them. A line without one is no
// key. The views in the result point into `text` and end with any change to it.
std::optional<KeyLine> ParseKey(const std::string& text, const Line& line)
{
    std::string_view l(text.data() + line.begin, line.end - line.begin);
    std::size_t eq = l.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyLine{TrimProfileBlanks(l.substr(0, eq)), TrimProfileBlanks(l.substr(eq + 1)), line.begin + eq + 1};
}

// keyLine is set only when sectionLine is, and lastContentLine means something only then.
struct Located {
    std::optional<std::size_t> sectionLine;  // index of the "[section]" line
    std::optional<std::size_t> keyLine;      // index of the key's line
    std::size_t lastContentLine = 0;         // last non-blank line of the section
};

Located Locate(const std::string& text, const std::vector<Line>& lines, std::string_view section, std::string_view key)
{
    Located found;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view l(text.data() + lines[i].begin, lines[i].end - lines[i].begin);
        if (auto name = ProfileSectionName(l)) {
            if (inSection) {
                break;  // only the first section of that name counts
            }
            if (EqualProfileNames(*name, TrimProfileBlanks(section))) {
                inSection = true;
                found.sectionLine = i;
                // The header counts as content, so a key added to an empty section lands directly
                // below it.
                found.lastContentLine = i;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (!TrimProfileBlanks(l).empty()) {
            found.lastContentLine = i;
        }
        // The first match is kept, but the loop runs on to find the section's last line with
        // content.
        if (!found.keyLine) {
            auto k = ParseKey(text, lines[i]);
            if (k && EqualProfileNames(k->name, TrimProfileBlanks(key))) {
                found.keyLine = i;
            }
        }
    }
    return found;
}

// A file whose mode gives nobody write access is left as it is, also by a user who
// could replace it.
bool MarkedReadOnly(const std::string& path)
{
    struct stat mode {};
    // Any write bit is enough: 0644 & 0222 leaves 0200, while 0444 leaves 0. A missing file does
    // not count as read-only.
    return stat(path.c_str(), &mode) == 0 && (mode.st_mode & 0222) == 0;
}

std::optional<std::string> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    try {
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            return std::nullopt;
        }
        return text;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;  // opened but not readable, such as a folder of that name
    }
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::size_t bufferSize, const std::string& path, int codePage)
{
    if (bufferSize == 0) {
        return {};
    }
    // The default is encoded as well, so it is cut by the same byte rule as a value from the file,
    // and a character the code page lacks comes back as "?".
    std::string raw = EncodeCodePage(defaultValue, codePage);
    if (auto text = ReadAll(path)) {
        const ProfileSection found(*text, EncodeCodePage(section, codePage));
        if (auto value = found.Value(EncodeCodePage(key, codePage), bufferSize, codePage)) {
            // The value is a view, so it is copied while the file text and the section still
            // exist.
            raw = std::string(*value);
        }
    }
    // A value that was found is already cut to this length, so this matters for the default. A
    // bufferSize of 5 leaves 4 bytes; the early return for 0 keeps the subtraction from wrapping.
    raw.resize(SafePrefixLength(raw, bufferSize - 1, codePage));
    return DecodeCodePage(raw, codePage);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path, int codePage)
{
    if (MarkedReadOnly(path)) {
        return false;
    }
    std::string text;
    if (auto existing = ReadAll(path)) {
        text = std::move(*existing);
    } else {
        std::ifstream probe(path);
        if (probe.good()) {
            return false;  // present but unreadable
        }
    }
    const std::string sec = EncodeCodePage(section, codePage);
    const std::string k = EncodeCodePage(key, codePage);
    const std::string v = EncodeCodePage(value, codePage);

    auto lines = SplitLines(text);
    Located at = Locate(text, lines, sec, k);
    if (at.keyLine) {
        const Line& line = lines[*at.keyLine];
        std::size_t eq = text.find('=', line.begin);
        // Everything after '=' up to the line break is replaced, including blanks and quotes
        // around the old value, while the key keeps its spelling: "Key = 1 " set to 2 becomes "Key
        // =2".
        text.replace(eq + 1, line.end - (eq + 1), v);
    } else if (at.sectionLine) {
        const Line& last = lines[at.lastContentLine];
        std::string insert = k + "=" + v + "\r\n";
        if (last.next == last.end) {  // the file ends on this line without a line break
            insert = "\r\n" + insert;
        }
        // The new key goes after the last line with content, so blank lines that set off the next
        // section stay below it.
        text.insert(last.next, insert);
    } else {
        // An unfinished last line is ended first, or the new header would become part of it. An
        // empty file starts directly with the header.
        if (!text.empty() && text.back() != '\n') {
            text += "\r\n";
        }
        text += "[" + sec + "]\r\n" + k + "=" + v + "\r\n";
    }
    return WriteFileAtomically(path, text);
}

bool CanWritePrivateProfile(const std::string& path)
{
    struct stat mode {};
    // stat follows links, so a link to a regular file is accepted. A missing file passes here and
    // is decided by whether its folder takes a new one.
    const bool other = stat(path.c_str(), &mode) == 0 && !S_ISREG(mode.st_mode);
    return !other && !MarkedReadOnly(path) && CanCreateBeside(path);
}

}  // namespace platform
