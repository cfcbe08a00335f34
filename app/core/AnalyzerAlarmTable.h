// The machine analyzer's error texts by code, read at start from AnaAlrmJ.TBL /
// AnaAlrmE.TBL in the language folder.
#pragma once

#include "app/core/ReferenceRows.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// 0, or the error number with `table` unchanged.
[[nodiscard]] int ParseAnalyzerAlarmTable(const std::string& bytes, int codePage, std::vector<AnalyzerAlarmRow>& table);

// False with the error number after a read error, the table as it was.
[[nodiscard]] bool ReadAnalyzerAlarmTable(int& errNo);

// The message of the code, else of code 0, else "Machine Analyzer Error!".
[[nodiscard]] QString GetAnalyzerErrorText(int code);
