// The reference tables read at start from the *.TBL files: alarm texts, monitor
// items, communication-error texts and the input and output terminal names; the
// start-up read of every reference table with its failure mask; the alarm texts of
// an alarm code.
#pragma once

#include "app/core/ReferenceRows.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Each parser reads a whole file's bytes into `table` and returns 0, or the error
// number with `table` unchanged.
[[nodiscard]] int ParseAlarmTable(const std::string& bytes, int codePage, std::vector<AlarmInfo>& table);
[[nodiscard]] int ParseMonitorItemTable(const std::string& bytes, int codePage, std::vector<MonitorItem>& table);
[[nodiscard]] int ParseNakErrTable(const std::string& bytes, int codePage, std::vector<NakErrInfo>& table);
[[nodiscard]] int ParseTerminalTable(const std::string& bytes, int codePage, std::vector<TerminalName>& table);

// The readers: True (-1) when the table is loaded; False (0) with the error number
// after a read error, the table as it was.
[[nodiscard]] bool ReadAlarmTable(int& errNo);
[[nodiscard]] bool ReadMonitorItemTable(int& errNo);
[[nodiscard]] bool ReadNakErrTable(int& errNo);
[[nodiscard]] bool ReadInputTerminalTable(int& errNo);
[[nodiscard]] bool ReadOutputTerminalTable(int& errNo);

// Every reader in start-up order; the failure mask (1 alarms, 2 input terminals,
// 4 monitor items, 8 output terminals, 16 communication errors, 64 troubleshooting,
// 128 trace tables, 256 analyzer table) and the last failing reader's error number.
[[nodiscard]] int ReadAllReferenceTables(int& errNo);

// Start-up: reads every table; on any failure runs `closeSplash`, then shows the
// standard box titled "TableRead Err." and the mask in hexadecimal, then throws ProgramEnd.
void ReadReferenceTables(const std::function<void()>& closeSplash = {});

// The texts of an alarm code (the last row of that code); "unk", "Unknown",
// "Unknown Alarm" and help id 1 when there is none.
void GetAlarmTexts(int code, QString& shortName, QString* name = nullptr, QString* explanation = nullptr,
                   int* helpId = nullptr);
