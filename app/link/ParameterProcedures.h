// The drive procedures of parameters: reading and writing a parameter with its
// scaling, factory values, E2ROM words, the user-clear list, the programmed
// operation steps, the meter calibration values and the parameter clear. Each
// selects its station, repeats a timed-out request, returns the result code (kept
// in LastResult too) and writes its outputs only on success; optional outputs are
// written when given.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

[[nodiscard]] std::uint32_t ReadParameter(int station, int paramNo, float& value, QString* text = nullptr,
                                          QString* incrementText = nullptr, QString* unitText = nullptr);
// Writes `value` scaled by the parameter's increment (9999 and 8888 as their raw codes),
// read first; within RequestGaps the program paints between the read and the write.
[[nodiscard]] std::uint32_t WriteParameter(int station, int paramNo, float value, QString* text = nullptr,
                                           QString* incrementText = nullptr, QString* unitText = nullptr);
[[nodiscard]] std::uint32_t ReadInitValue(int station, int paramNo, float& value);
// The E2ROM word at the hexadecimal address text, as decimal text.
[[nodiscard]] std::uint32_t ReadE2Rom(int station, const QString& addressText, QString& text);
// The drive's user-clear parameter numbers, ascending, then -1 in every entry left.
[[nodiscard]] std::uint32_t ReadClearTargets(int station, std::span<std::int16_t> list);
// One block of the user-clear list: bit j of `mask` set when parameter `first` + j is
// in it (blocks of 32 from 0 up to 999).
[[nodiscard]] std::uint32_t ReadClearBlock(int station, int first, std::int32_t& mask);
// ReadClearTargets one request at a time: each step reads one block through `block`;
// the list is written once the last block came.
class ClearTargetsRead {
public:
    using BlockRead = std::function<std::uint32_t(int first, std::int32_t& mask)>;
    ClearTargetsRead(BlockRead block, std::span<std::int16_t> list) : block_(std::move(block)), list_(list) {}
    // One block; false once the list is read or a request failed (see Result).
    [[nodiscard]] bool Next();
    [[nodiscard]] std::uint32_t Result() const { return result_; }

private:
    BlockRead block_;
    std::span<std::int16_t> list_;
    int base_ = 0;
    std::vector<std::int16_t> found_;
    std::uint32_t result_ = 0;
};
// Empties the drive's user-clear list, then adds every entry that is not -1.
[[nodiscard]] std::uint32_t WriteClearValue(int station, std::span<const std::int16_t> list);
// One request of WriteClearValue: adds `number` to the list, or empties it with -1.
[[nodiscard]] std::uint32_t WriteClearEntry(int station, int number);
// WriteClearValue one request at a time: the first step empties the list through
// `entry`, each further one adds the next entry that is not -1.
class ClearValueWrite {
public:
    using EntryWrite = std::function<std::uint32_t(int number)>;
    ClearValueWrite(EntryWrite entry, std::span<const std::int16_t> list) : entry_(std::move(entry)), list_(list) {}
    // One request; false once the list is written or a request failed (see Result).
    [[nodiscard]] bool Next();
    [[nodiscard]] std::uint32_t Result() const { return result_; }

private:
    EntryWrite entry_;
    std::span<const std::int16_t> list_;
    std::size_t next_ = 0;
    bool emptied_ = false;
    std::uint32_t result_ = 0;
};
[[nodiscard]] std::uint32_t ReadProgram1(int station, int paramNo, std::uint8_t& direction, float& frequency,
                                         std::int16_t& timeInt, std::int16_t& timeDec);
[[nodiscard]] std::uint32_t ReadProgram2(int station, float& value, std::int16_t& unit);
// Writes one step, its frequency with one decimal; `sentFrequency`, when given, is the
// frequency as it was rounded for sending.
[[nodiscard]] std::uint32_t WriteProgram1(int station, int paramNo, int direction, float frequency, int timeInt,
                                          int timeDec, float* sentFrequency = nullptr);
[[nodiscard]] std::uint32_t WriteProgram2(int station, float value);
// The meter calibration value (32 bits, as the drive gives it) and its checked flag.
[[nodiscard]] std::uint32_t ReadFmAm(int station, int paramNo, int ignored, std::int32_t& proofreading,
                                     std::int16_t& checked);
[[nodiscard]] std::uint32_t WriteFmAm(int station, int paramNo, int kind, std::int32_t proofreading);

// kind 1 all clear, 2 user clear, anything else parameter clear.
[[nodiscard]] std::uint32_t ClearParameters(int station, int kind);
[[nodiscard]] std::uint32_t ReadAutoTuneStatus(int station, std::int16_t& status);
