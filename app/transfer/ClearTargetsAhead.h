// The single read of the user-clear list (Pr.199) as a pass of steps: each Step reads
// one block of the list ahead through the link (one request); the read itself then runs
// on this link, which answers the station's ReadClearTargets with what the steps read
// and hands every other call to the link.
#pragma once

#include "app/link/ParameterProcedures.h"
#include "app/transfer/TransferLink.h"

class ClearTargetsAhead : public TransferLink {
public:
    ClearTargetsAhead(TransferLink& link, int station);

    // One block (one request); false once the list is read or a request failed.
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
    std::uint32_t WriteClearValue(int station, const GroupList& list) override;

private:
    TransferLink& link_;
    int station_;
    GroupList list_{};
    ClearTargetsRead read_;
    bool over_ = false;
};
