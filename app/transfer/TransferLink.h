// The drive operations a batch or a single transfer uses, for the current station:
// the link's parameter, adjustment, programmed-operation and user-group procedures.
// The program uses DriveTransferLink; tests put a recording stand-in in its place.
#pragma once

#include "app/core/StationRecords.h"
#include "app/link/CalibrationProcedures.h"

#include <QString>

#include <array>
#include <cstdint>

struct ParamTexts {
    QString value;
    QString increment;
    QString unit;
};

using GroupList = std::array<std::int16_t, 16>;

class TransferLink {
public:
    virtual ~TransferLink() = default;
    // Each returns the link's result code (0 success) and fills its outputs on success only.
    [[nodiscard]] virtual std::uint32_t ReadParameter(int station, int paramNo, float& value, ParamTexts& texts) = 0;
    [[nodiscard]] virtual std::uint32_t WriteParameter(int station, int paramNo, float value, ParamTexts& texts) = 0;
    [[nodiscard]] virtual std::uint32_t ReadAdjust(int station, int paramNo, AdjustTexts& texts) = 0;
    [[nodiscard]] virtual std::uint32_t WriteAdjust(int station, int paramNo, float analog, float offsetGain,
                                                    ParamTexts& texts) = 0;
    [[nodiscard]] virtual std::uint32_t ReadProgram1(int station, int paramNo, ProgramStep& step) = 0;
    // On success the step's frequency is the one sent (one decimal).
    [[nodiscard]] virtual std::uint32_t WriteProgram1(int station, int paramNo, ProgramStep& step) = 0;
    [[nodiscard]] virtual std::uint32_t ReadClearTargets(int station, GroupList& list) = 0;
    // One request of ReadClearTargets: the block of 32 parameter numbers from `first`
    // as a bit mask (see ClearTargetsRead).
    [[nodiscard]] virtual std::uint32_t ReadClearBlock(int station, int first, std::int32_t& mask) = 0;
    [[nodiscard]] virtual std::uint32_t WriteClearValue(int station, const GroupList& list) = 0;
    // One request of WriteClearValue: adds `number` to the list, or empties it with -1
    // (see ClearValueWrite).
    [[nodiscard]] virtual std::uint32_t WriteClearEntry(int station, int number) = 0;
};
