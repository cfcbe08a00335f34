// The oscilloscope file (*.odt): 32774 CR LF lines in the code page. Per channel its
// 8192 samples, one a line (a missing sample as an empty item), then its channel
// line; then the view line (span, scroll position) and the settings line (the
// conditions and the trigger point). Texts in double quotes, numbers bare, Booleans
// as #TRUE# and #FALSE#; the reader takes a comma and a line end alike as the end of
// an item.
#pragma once

#include "app/monitor/oscillo/OsiroState.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

// Larger files are refused unread; a full file of extreme values is far smaller.
inline constexpr std::uint64_t kOdtFileLimit = 4u << 20;

[[nodiscard]] std::string OdtFileBytes(const OsiroState& state, int codePage);

// Reads a whole file into `state`: 0, or the run-time error number (62 the file ends
// early, 13 an item of the wrong kind, 6 a number too large for its field, 380 a field
// outside what the window can take: a station other than -1 or 0 to 31, a bit other
// than -1 to 30, a trigger kind above 2, a trigger station outside 0 to 31, a full
// scale not in (0, 32767], a span outside 1 to 8191, a scroll position outside the
// span's range). `state` changes only when the whole file was good. The sampling
// time is brought into 50 to 60000.
[[nodiscard]] int ReadOdtFile(std::string_view bytes, int codePage, OsiroState& state);

// 0, or the run-time error number; a failed save leaves the old file as it was.
[[nodiscard]] int SaveOdtFile(const QString& path, const OsiroState& state, int codePage);
[[nodiscard]] int LoadOdtFile(const QString& path, int codePage, OsiroState& state);
