// The parameter list file as the writers and the reader share it: the four kinds and
// two layouts, the column titles of the new layout, the number texts, which further
// settings a parameter carries, and the value vectors of one parameter of a station.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

class GridModel;
struct StationData;

// The kinds of list file, by the extension of the name.
enum class ListFileKind { Prm = 0, Text = 1, Xls = 2, None = -1 };

// The kind by the name's last four characters in any letter case: ".PRM", ".CSV" or
// ".TXT", ".XLS"; None for anything else.
[[nodiscard]] ListFileKind ListFileKindOf(const QString& path);

inline constexpr int kOldFieldCount = 6;
inline constexpr int kNewFieldCount = 20;
inline constexpr int kSettingCount = 8;

// The two-value calibration parameters of the list files: 902 to 905, 915 to 920,
// 922, 923, 926 to 929.
[[nodiscard]] bool IsFileCalibrationParam(int paramNo);

// The mark of "no value" of settings 2 to 8: -32768 for 900 to 929, else -1.
[[nodiscard]] float FurtherNoValue(int paramNo);

// A value as a list file writes it: up to seven significant digits, "." as the point.
[[nodiscard]] QString ValueText(float value);

// Titles of fields 7 to 20 of the column-header row, in the user's language.
[[nodiscard]] QStringList FurtherTitles(int languageBase);

// Present (index 0) and updated (index 1) sides of settings 1 to 8 (elements 0 to 7).
struct ValueVectors {
    std::array<float, kSettingCount> Present{};
    std::array<float, kSettingCount> Updated{};
};

// Every value of parameter `paramNo` in the station's data: the first values of its
// number, the programmed-operation step or the calibration pair's second value; the
// marks of FurtherNoValue elsewhere. A number the station lacks gives -1 for setting 1.
[[nodiscard]] ValueVectors GetParamValueVectors(const StationData& data, int paramNo);

// The current station's data; null when the station is not configured.
[[nodiscard]] const StationData* ListStationData();

// The fields of the rows of a list grid as a list file holds them, row 0 the column
// headers: old layout the six cell texts; new layout twenty fields, 5 to 20 from the
// station's data (`data` null: the new-layout value fields stay empty).
[[nodiscard]] std::vector<QStringList> ListFileRows(const GridModel& grid, const StationData* data, bool oldLayout,
                                                    int languageBase);

// The parameter number of a row's first cell: its leading number rounded, 0 for none.
[[nodiscard]] int RowNumber(const QString& text);
