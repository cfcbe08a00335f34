// The transfer operations through the program's drive link.
#pragma once

#include "app/transfer/TransferLink.h"

// Implements TransferLink without any data members: the station is named on each call, so one
// object can serve several stations and no call depends on an earlier one made through it.
class DriveTransferLink : public TransferLink {
public:
    [[nodiscard]] std::uint32_t ReadParameter(int station, int paramNo, float& value, ParamTexts& texts) override;
    [[nodiscard]] std::uint32_t WriteParameter(int station, int paramNo, float value, ParamTexts& texts) override;
    [[nodiscard]] std::uint32_t ReadAdjust(int station, int paramNo, AdjustTexts& texts) override;
    // `texts` receives the offset/gain text, its increment and its unit as written, but only when
    // the status is 0.
    [[nodiscard]] std::uint32_t WriteAdjust(int station, int paramNo, float analog, float offsetGain,
                                            ParamTexts& texts) override;
    [[nodiscard]] std::uint32_t ReadProgram1(int station, int paramNo, ProgramStep& step) override;
    // `step` is not const because its Frequency can be overwritten during the write.
    [[nodiscard]] std::uint32_t WriteProgram1(int station, int paramNo, ProgramStep& step) override;
    [[nodiscard]] std::uint32_t ReadClearTargets(int station, GroupList& list) override;
    [[nodiscard]] std::uint32_t ReadClearBlock(int station, int first, std::int32_t& mask) override;
    [[nodiscard]] std::uint32_t WriteClearValue(int station, const GroupList& list) override;
    [[nodiscard]] std::uint32_t WriteClearEntry(int station, int number) override;
};
