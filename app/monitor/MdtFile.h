// The data display file (*.mdt): four records, rows 0 to 3, of two lines each. Line
// 1 holds the row's station text and item number; line 2 what the row's panel shows,
// laid out by the file key of that item number (its display mode in the rows common
// to every series): 255 nothing, 2 twelve input lamps (0/1), 4 six output lamps, 8 one
// text, 16 two range-lamp colours, anything else the present and maximum texts.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Line 2 of a record, and what a row keeps of it.
struct DataRowContents {
    QString NowText;
    QString MaxText;
    QString SoftText;
    std::array<bool, 12> Inputs{};
    std::array<bool, 6> Outputs{};
    std::array<std::int32_t, 2> RangeColors{};
};

struct MdtRecord {
    QString Station;  // "05", or "--" with no station configured
    int ItemNo = 0;
    DataRowContents Contents;
};

// The file key of an item number.
[[nodiscard]] int MdtFileKey(int itemNo);

// Appends one record (two lines) in the code page.
void AppendMdtRecord(std::string& bytes, const MdtRecord& record, int key, int codePage);

// Reads record `index` (lines 2 x index and the next) of the file: line 2 by the key
// of the record's own item number. 0, or the run-time error number (62 when the file
// ends before the record, 13 for text in a number field), `record` then unchanged.
[[nodiscard]] int ReadMdtRecord(std::string_view bytes, int index, int codePage, MdtRecord& record);
