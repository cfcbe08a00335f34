// One model definition file (*.INV Japanese, *.INE English) read from or written to
// bytes: the [Inverter] machine information and the [Paramater] records, one record
// per line. Needs none of the program's globals, so every program that reads or
// writes these files (main program, editor, drive simulator) uses it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A setting range: Min to Max when Min is below Max, else the single value Min.
struct SettingRange {
    float Max = 0.0f;
    float Min = 0.0f;
};

// A read condition: Kind "MODE", "OP" or a parameter number; Flags bit 0 "not",
// bit 1 "range" (then Extra is the upper end).
struct PrCond {
    QString Kind;
    std::uint8_t Flags = 0;
    QString Value;
    QString Extra;
};

// One [Paramater] record; the texts stay as the file holds them. Ranges holds the
// pairs of the line: RangeCount of them, or for RangeCount 0 the one pair the line
// may carry.
struct ParamRecord {
    std::int16_t CondCount = 0;
    QString Pr;
    QString HelpId;
    QString Name;
    QString Unit;
    QString Min[3];
    QString Factory;
    QString FuncCode;
    QString RangeCheck;
    std::int16_t RangeCount = 0;
    std::vector<SettingRange> Ranges;
    std::vector<PrCond> Conds;
};

// The [Inverter] section; every value is the file's text except the count.
struct MachineInfo {
    QString Name;
    QString TypeCode;
    QString VCapacity;
    QString Code;
    QStringList Capacity;
    QStringList ICapacity;
    QStringList Option;
    std::int16_t Paramater = 0;
    QString SoftWareVersion;
};

// The keys of one INI section read the way the private-profile functions read them:
// names without regard to case, the first key of a name wins, values trimmed, one
// pair of enclosing quotes dropped, cut to 127 bytes.
class IniSection {
public:
    // The section `name` of `bytes` (the first section of that name).
    IniSection(std::string_view bytes, std::string_view name, int codePage);

    // True with the value when the key is present and not empty.
    [[nodiscard]] bool Read(std::string_view key, QString& value) const;

private:
    std::vector<std::pair<std::string, std::string>> keys_;
    int codePage_;
};

// The header line of the parameter section.
inline constexpr std::string_view kParamSectionHeader = "[Paramater]";

// 932 for a name ending in ".INV" (any case), else 1252.
[[nodiscard]] int ModelFileCodePage(const QString& fileName);

// Fills `info` from the [Inverter] section. A missing Name stops at once and leaves
// `info` untouched; other missing keys keep their fields (TypeCode becomes empty).
// False with a description when Paramater is not a 16-bit number.
[[nodiscard]] bool ReadMachineInfo(const IniSection& inverter, MachineInfo& info, QString& error);

// The offset just past the "[Paramater]" line (exact match), or npos.
[[nodiscard]] std::size_t FindParamSection(std::string_view bytes);

// Why a record line could not be read.
enum class RecordFault {
    EndsEarly,   // the line ends before the fields its counts call for
    NotANumber,  // a count, range bound or condition flags field holds text
    TooLarge,    // a number does not fit its field
    Negative,    // a count below 0
    LeftOver,    // fields after the last one the counts call for
};

struct RecordError {
    RecordFault Fault = RecordFault::EndsEarly;
    QString Description;
};

// One record line; a record is one line and reading never runs into the next. A
// RangeCount 0 record may carry one pair or none: none when the read conditions
// then end exactly with the line, else one. False with the fault (and `record`
// unchanged) when a count, range bound or flags field is not a number that fits,
// a count is negative, the line ends inside the record or fields are left over.
[[nodiscard]] bool ParseParamRecord(std::string_view line, int codePage, ParamRecord& record, RecordError& error);
// The same with the description only.
[[nodiscard]] bool ParseParamRecord(std::string_view line, int codePage, ParamRecord& record, QString& error);

// A whole file: machine information and every record line after "[Paramater]".
struct ModelFileContents {
    MachineInfo Info;
    std::vector<ParamRecord> Records;
};

// Blank lines in the record section are skipped. False with a description (and
// `out` unchanged) when the file has no "[Paramater]" line or a record is malformed;
// the record count is not checked against Paramater.
[[nodiscard]] bool ParseModelFile(std::string_view bytes, int codePage, ModelFileContents& out, QString& error);

// The parameter number (second field, leading number rounded half to even; 0 when
// it does not fit an Integer) of every record line after "[Paramater]", blank lines
// skipped; false when there is no such line.
[[nodiscard]] bool ReadParamNumbers(std::string_view bytes, std::vector<int>& numbers);

// The record line of a parameter (without the line end): RangeCount pairs, or the
// one pair of a RangeCount 0 record that carries one.
[[nodiscard]] std::string FormatParamRecord(const ParamRecord& record, int codePage);

// The whole file, CR LF after every line; Paramater written as the record count.
[[nodiscard]] std::string FormatModelFile(const MachineInfo& info, const std::vector<ParamRecord>& records,
                                          int codePage);

// A single-precision number in general form, up to seven significant digits, "." as
// the decimal point whatever the locale.
[[nodiscard]] QString SingleToText(float value);

// A number field of a record (blanks around it allowed) read into its type: nullopt
// when it is read, else NotANumber or TooLarge (and `value` unchanged).
[[nodiscard]] std::optional<RecordFault> ReadRecordNumber(std::string_view item, std::int16_t& value);
[[nodiscard]] std::optional<RecordFault> ReadRecordNumber(std::string_view item, std::uint8_t& value);
[[nodiscard]] std::optional<RecordFault> ReadRecordNumber(std::string_view item, float& value);
