// The single read or write of the user-clear list (Pr.199) as a pass of steps: each
// Step makes one request ahead through the link (for a write: emptying the list, then
// one entry a step; then, when asked for, the read-back's blocks of the list); the read
// or write itself then runs on this link, which answers the station's WriteClearValue
// and ReadClearTargets with what the steps did and hands every other call to the link.
#pragma once

#include "app/link/ParameterProcedures.h"
#include "app/transfer/TransferLink.h"

#include <optional>

class ClearTargetsAhead : public TransferLink {
public:
    // Reads the station's list ahead.
    ClearTargetsAhead(TransferLink& link, int station);
    // Writes `written` ahead, then reads the list back when `readBack`.
    ClearTargetsAhead(TransferLink& link, int station, const GroupList& written, bool readBack);

    // One request; false once the steps are over (a request failed, or all were made).
    [[nodiscard]] bool Step();

    std::uint32_t ReadParameter(int station, int paramNo, float& value, ParamTexts& texts) override;
    std::uint32_t WriteParameter(int station, int paramNo, float value, ParamTexts& texts) override;
    std::uint32_t ReadAdjust(int station, int paramNo, AdjustTexts& texts) override;
    std::uint32_t WriteAdjust(int station, int paramNo, float analog, float offsetGain, ParamTexts& texts) override;
    std::uint32_t ReadProgram1(int station, int paramNo, ProgramStep& step) override;
    std::uint32_t WriteProgram1(int station, int paramNo, ProgramStep& step) override;
    // The station's list as the steps read it (once they are over), another's from the link.
    std::uint32_t ReadClearTargets(int station, GroupList& list) override;
    std::uint32_t ReadClearBlock(int station, int first, std::int32_t& mask) override;
    // The steps' write of the station's list (once they are over), another's through the link.
    std::uint32_t WriteClearValue(int station, const GroupList& list) override;
    std::uint32_t WriteClearEntry(int station, int number) override;

private:
    TransferLink& link_;
    int station_;
    GroupList written_{};
    std::optional<ClearValueWrite> write_;
    bool writing_ = false;
    bool reading_ = true;
    GroupList list_{};
    ClearTargetsRead read_;
    bool readOver_ = false;
    bool over_ = false;
};
