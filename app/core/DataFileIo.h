// Saving and loading a data file of a tagged format (the analyzer's and the trace's)
// on disk, with the messages the user gets: a save goes through a temporary file, so
// a failed one leaves the old file whole and is reported; a load refuses a file above
// the format's size limit unread and changes nothing unless the whole file was good.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What a format's reader made of a file's bytes: read, not a file of the format (its
// tag differs), or bad (the reader gives the run-time error number).
enum class DataFileError { None, ForeignTag, Bad };

// The format's reader: takes what it needs from the bytes; on Bad sets `errNo`.
using DataFileReader = std::function<DataFileError(std::string_view bytes, int& errNo)>;

// Writes `bytes`; false after message 500 with the run-time error when it could not.
[[nodiscard]] bool SaveDataFile(const QString& path, const std::string& bytes);

// Reads the file and gives its bytes to `read`. True when the reader took them; a
// foreign file gives message 450, an unreadable, too large or bad one message 500
// with its run-time error.
[[nodiscard]] bool LoadDataFile(const QString& path, std::uint64_t limit, const DataFileReader& read);
