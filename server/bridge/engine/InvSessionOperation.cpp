// The operation and diagnosis operations of InvSession: reset, frequency, control
// word, operation mode, error history, run and stop, trouble data, trace memory.
#include "server/bridge/engine/InvSession.h"
#include "server/bridge/engine/OperationCall.h"
#include "server/bridge/engine/ReplyFields.h"
#include "server/bridge/engine/RequestFields.h"

namespace bridge {

// Drives the inverter and reads back its state, error history and trouble data. Each method
// refuses a bad call first, then checks any selector or index, and then makes a single exchange.
// Reads decode the reply in a lambda given to ReadReply, while writes pass the result of
// WriteCommand to call.Finish. Reset calls ReadCommand directly because it has to inspect the
// result code before reporting it. Frequency and control word use paired codes, the write code
// being the read code plus 0x8000, as in 0504 and 8504.
HResult InvSession::Reset(std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    std::string reply;
    // If the drive does answer, the reply text is dropped and only the result code counts.
    // Failures other than the time-out reach the caller unchanged.
    const auto code = ReadCommand(1, "84E0", "", 4, reply);
    // A drive that resets does not answer: the time-out is the expected outcome.
    return call.Finish(code == comm::kTimeout ? comm::kSuccess : code);
}

HResult InvSession::GetFrequency(std::int16_t sType, std::int32_t* plFrequency, std::int16_t* psDecimalPoint,
                                 std::int16_t* psUnitCode, std::int32_t* plRet)
{
    OperationCall call(plRet, plFrequency, psDecimalPoint, psUnitCode);
    if (const auto early = Refuse(call))
        return *early;
    if (sType != 0 && sType != 1)
        return call.Finish(comm::kBadSelector);
    // Type 0 takes the higher code, 0503, and type 1 the lower, 0502; SetFrequency makes the same
    // choice, so a type means the same in both. The value starts at position 2 here, not at 0 as
    // in the monitor reads.
    return ReadReply(call, 1, sType == 0 ? "0503" : "0502", "", 12, [&](const std::string& reply) {
        *plFrequency = static_cast<std::int32_t>(ReplyField(reply, 2, 7));
        ReadAttribute(reply, 8, psDecimalPoint, psUnitCode);
    });
}

HResult InvSession::SetFrequency(std::int16_t sType, std::int32_t lFrequency, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    if (sType != 0 && sType != 1)
        return call.Finish(comm::kBadSelector);
    std::string data;
    // The frequency must fit the six-digit field. A refusal here is reported as out of range, and
    // nothing is sent.
    if (!AppendField(data, lFrequency, 6))
        return call.Finish(comm::kOutOfRange);
    // Two zeros fill the data up to eight characters: a frequency of 5000 (0x1388) is sent as
    // 00138800.
    return call.Finish(WriteCommand(1, sType == 0 ? "8503" : "8502", data + "00"));
}

HResult InvSession::GetControl(std::int16_t* psControl, std::int32_t* plRet)
{
    OperationCall call(plRet, psControl);
    if (const auto early = Refuse(call))
        return *early;
    return ReadReply(call, 1, "0504", "", 4,
                     [&](const std::string& reply) { *psControl = Low16(ReplyField(reply, 0, 3)); });
}

HResult InvSession::SetControl(std::int16_t sControl, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    // Unsigned16 keeps the bit pattern of a negative control word, so -1 goes out as FFFF and all
    // 16 bits stay usable.
    return call.Finish(WriteCommand(1, "8504", CodeText(Unsigned16(sControl))));
}

HResult InvSession::SetControl2(std::int16_t sControl, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    std::string data;
    // Only the low byte is sent and higher bits are dropped without an error: 0x1234 goes out as
    // 34. After the mask the value always fits two digits, which is why the result of AppendField
    // can be ignored.
    static_cast<void>(AppendField(data, sControl & 0xFF, 2));
    return call.Finish(WriteCommand(0, "FA", data));
}

HResult InvSession::GetMode(std::int16_t* psMode, std::int16_t* psStatus, std::int16_t* psAlarm,
                            std::int16_t* psAutoTuning, std::int32_t* plRet)
{
    OperationCall call(plRet, psMode, psStatus, psAlarm, psAutoTuning);
    if (const auto early = Refuse(call))
        return *early;
    return ReadReply(call, 1, "0510", "", 4, [&](const std::string& reply) {
        // One word packs four results, one hexadecimal digit each from the top down. A reply of
        // 1203 gives mode 1, status 2, alarm 0 and auto-tuning 3.
        const std::int16_t word = Low16(ReplyField(reply, 0, 3));
        *psMode = static_cast<std::int16_t>(word >> 12);
        *psStatus = static_cast<std::int16_t>((word >> 8) & 0x0F);
        *psAlarm = static_cast<std::int16_t>((word >> 4) & 0x0F);
        *psAutoTuning = static_cast<std::int16_t>(word & 0x0F);
    });
}

HResult InvSession::SetMode(std::int16_t sMode, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    // The mode becomes part of the command code below, so this list decides which commands can be
    // sent at all. The value 2 is left out, and 8512 is therefore never sent.
    if (sMode != 0 && sMode != 1 && sMode != 3 && sMode != 4)
        return call.Finish(comm::kBadSelector);
    // The mode travels in the code and the data stays empty: mode 3 sends 8513.
    return call.Finish(WriteCommand(1, CodeText(0x8510 + sMode), ""));
}

HResult InvSession::GetErrorHistory(std::int16_t sIndex, std::int16_t sType, std::int16_t* psContent,
                                    std::int32_t* plValue, std::int16_t* psDecimalPoint, std::int16_t* psUnitCode,
                                    std::int32_t* plRet)
{
    OperationCall call(plRet, psContent, plValue, psDecimalPoint, psUnitCode);
    if (const auto early = Refuse(call))
        return *early;
    if (sIndex < 1 || sIndex > 8)
        return call.Finish(comm::kOutOfRange);
    // The index is tested before the type, so a call with both wrong reports kOutOfRange.
    if (sType < 0 || sType > 4)
        return call.Finish(comm::kBadSelector);
    std::string data;
    static_cast<void>(AppendField(data, sType, 2));
    // The index selects the code and the type travels as data: index 2 with type 3 sends 0632 with
    // 0300. Positions 2 and 3 of the reply are not used.
    return ReadReply(call, 1, CodeText(0x0630 + sIndex), data + "00", 12, [&](const std::string& reply) {
        *psContent = Low16(ReplyField(reply, 0, 1));
        *plValue = static_cast<std::int32_t>(ReplyField(reply, 4, 9));
        ReadAttribute(reply, 10, psDecimalPoint, psUnitCode);
    });
}

HResult InvSession::ClearErrorHistory(std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    return call.Finish(WriteCommand(1, "8628", ""));
}

HResult InvSession::SetControlRun(std::int16_t sControl, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    // The accepted values 2 and 4 are single bits, and they cannot be combined: 6 is refused.
    // Stopping has a method of its own, SetControlStop.
    if (sControl != 2 && sControl != 4)
        return call.Finish(comm::kBadSelector);
    return call.Finish(WriteCommand(1, sControl == 2 ? "852F" : "853F", ""));
}

HResult InvSession::SetControlStop(std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    return call.Finish(WriteCommand(1, "854F", ""));
}

HResult InvSession::GetTraceData(std::int16_t sAddress, std::int16_t* psData, std::int32_t* plRet)
{
    OperationCall call(plRet, psData);
    if (const auto early = Refuse(call))
        return *early;
    // The whole 16-bit address range is accepted. Addresses from 0x8000 up arrive as negative
    // numbers, and Unsigned16 turns them back, so -32768 is sent as 8000.
    return ReadReply(call, 1, "0FE6", CodeText(Unsigned16(sAddress)), 4,
                     [&](const std::string& reply) { *psData = Low16(ReplyField(reply, 0, 3)); });
}

HResult InvSession::GetTroubleA1(std::int32_t* plResult, std::int32_t* plRet)
{
    OperationCall call(plRet, plResult);
    if (const auto early = Refuse(call))
        return *early;
    // The eight digits cover 32 bits, so a reply with its top bit set appears as a negative
    // number.
    return ReadReply(call, 1, "0640", "", 8,
                     [&](const std::string& reply) { *plResult = static_cast<std::int32_t>(ReplyField(reply, 0, 7)); });
}

HResult InvSession::GetTroubleA2(std::int16_t* psResult, std::int32_t* plFrequency, std::int16_t* psDecimalPoint,
                                 std::int16_t* psUnitCode, std::int32_t* plRet)
{
    OperationCall call(plRet, psResult, plFrequency, psDecimalPoint, psUnitCode);
    if (const auto early = Refuse(call))
        return *early;
    // One reply carries two results: a 16-bit word in the first four digits, then a six-digit
    // frequency followed by its own attribute.
    return ReadReply(call, 1, "0641", "", 12, [&](const std::string& reply) {
        *psResult = Low16(ReplyField(reply, 0, 3));
        *plFrequency = static_cast<std::int32_t>(ReplyField(reply, 4, 9));
        ReadAttribute(reply, 10, psDecimalPoint, psUnitCode);
    });
}

HResult InvSession::GetTroubleA3(std::int16_t sType, std::int32_t* plParameter, std::int16_t* psDecimalPoint,
                                 std::int16_t* psUnitCode, std::int32_t* plRet)
{
    OperationCall call(plRet, plParameter, psDecimalPoint, psUnitCode);
    if (const auto early = Refuse(call))
        return *early;
    if (sType < 0 || sType > 2)
        return call.Finish(comm::kBadSelector);
    // Types 0 to 2 give 0642 to 0644, the codes that follow those of GetTroubleA1 and
    // GetTroubleA2. Positions 0 and 1 are skipped, as in GetFrequency.
    return ReadReply(call, 1, CodeText(0x0642 + sType), "", 12, [&](const std::string& reply) {
        *plParameter = static_cast<std::int32_t>(ReplyField(reply, 2, 7));
        ReadAttribute(reply, 8, psDecimalPoint, psUnitCode);
    });
}

}  // namespace bridge
