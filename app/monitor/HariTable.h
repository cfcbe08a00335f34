// The needle table of the meters: 102 needle tips in dial coordinates (x and y from
// -1000 to 1000, y up), entry k for k percent of the full scale, read from the
// installed file Hari.dat (six numbers a record: X, Y and four unused ones).
#pragma once

#include <QString>

#include <array>
#include <string_view>

struct HariPoint {
    float X = 0.0f;
    float Y = 0.0f;
    std::array<float, 4> Spare{};
};

inline constexpr int kHariPoints = 102;
using HariTable = std::array<HariPoint, kHariPoints>;

struct HariReadResult {
    int Records = 0;  // entries read
    int Error = 0;    // the run-time error that ended the reading, 0 when none
};

// Reads records into entries 0, 1, ... until the end of the text (tested before each
// record) or entry 101; the entries not read keep their values.
[[nodiscard]] HariReadResult ParseHariTable(std::string_view text, HariTable& table);

// Reads the file; a missing file is error 53 with no entry read.
[[nodiscard]] HariReadResult ReadHariTable(const QString& path, HariTable& table);

// The path of the needle table in the program folder.
[[nodiscard]] QString HariTablePath();
