// The machine-analyzer operations of InvSession.
#include "server/bridge/engine/InvSession.h"
#include "server/bridge/engine/OperationCall.h"
#include "server/bridge/engine/ReplyFields.h"
#include "server/bridge/engine/RequestFields.h"

namespace bridge {

HResult InvSession::Start(std::int16_t sCode, std::int16_t sCycle, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    if (sCode != 0 && sCode != 1)
        return call.Finish(comm::kBadSelector);
    // sCycle counts only together with sCode 1; with sCode 0 any value passes, because it is not
    // sent.
    if (sCode == 1 && (sCycle < 0 || sCycle > 2))
        return call.Finish(comm::kBadSelector);
    // The cycle check above keeps the data at four characters: sCode 1 with sCycle 2 sends "0102",
    // while sCode 0 sends "0000".
    return call.Finish(WriteCommand(1, "8700", sCode == 0 ? std::string("0000") : "010" + std::to_string(sCycle)));
}

HResult InvSession::SetTorque(std::int16_t sTorque, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    // No range check here: every 16-bit value goes into the request, and a refusal can only come
    // back as the result of WriteCommand.
    return call.Finish(WriteCommand(1, "8701", CodeText(Unsigned16(sTorque))));
}

HResult InvSession::SetStrokeLimit(std::int16_t sStrokeLimit, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    return call.Finish(WriteCommand(1, "8702", CodeText(Unsigned16(sStrokeLimit))));
}

HResult InvSession::SetAxisDirection(std::int16_t sAxisDirection, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    // Checked before the request is built, so a wrong direction never reaches the line.
    if (sAxisDirection != 0 && sAxisDirection != 1)
        return call.Finish(comm::kBadSelector);
    return call.Finish(WriteCommand(1, "8703", CodeText(sAxisDirection)));
}

HResult InvSession::SetFilterTimeConst(std::int16_t sFilterTimeConst, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    return call.Finish(WriteCommand(1, "8704", CodeText(Unsigned16(sFilterTimeConst))));
}

HResult InvSession::GetStatus(std::int16_t* psTuning, std::int16_t* psError, std::int32_t* plRet)
{
    // Handing the outputs to the call object lets Refuse report a missing one before the lambda
    // below writes through the pointers.
    OperationCall call(plRet, psTuning, psError);
    if (const auto early = Refuse(call))
        return *early;
    // The positions given to ReplyField include both ends, so the four characters split into 0 to
    // 1 and 2 to 3.
    return ReadReply(call, 1, "0700", "", 4, [&](const std::string& reply) {
        *psTuning = Low16(ReplyField(reply, 0, 1));
        *psError = Low16(ReplyField(reply, 2, 3));
    });
}

HResult InvSession::GetRatingTorque(std::int32_t* plRatingTorque, std::int32_t* plRet)
{
    OperationCall call(plRet, plRatingTorque);
    if (const auto early = Refuse(call))
        return *early;
    // All eight characters form one value, hence the 32-bit cast where the other replies use
    // Low16.
    return ReadReply(call, 1, "0706", "", 8, [&](const std::string& reply) {
        *plRatingTorque = static_cast<std::int32_t>(ReplyField(reply, 0, 7));
    });
}

HResult InvSession::GetData(std::int16_t sIndex, std::int16_t* psTorque, std::int16_t* psCycle, std::int32_t* plRet)
{
    OperationCall call(plRet, psTorque, psCycle);
    if (const auto early = Refuse(call))
        return *early;
    // An index such as 256 ends here with kOutOfRange and no request is sent.
    if (sIndex < 0 || sIndex > 255)
        return call.Finish(comm::kOutOfRange);
    // One request brings both values of the same index: characters 0 to 3 hold the torque, 4 to 7
    // the cycle.
    return ReadReply(call, 1, "0707", CodeText(sIndex), 8, [&](const std::string& reply) {
        *psTorque = Low16(ReplyField(reply, 0, 3));
        *psCycle = Low16(ReplyField(reply, 4, 7));
    });
}

}  // namespace bridge
