// The monitor and configuration operations of InvSession: running values,
// terminals, identity of the drive and the parameter-unit code.
#include <algorithm>
#include <cctype>

#include "server/bridge/engine/InvSession.h"
#include "server/bridge/engine/OperationCall.h"
#include "server/bridge/engine/ReplyFields.h"
#include "server/bridge/engine/RequestFields.h"

namespace bridge {

namespace {

// Turns requests for running values, terminal states and drive identity into coded exchanges and
// decodes the replies. The methods build an OperationCall from the result and output pointers,
// leave early if the call is refused, check any selector or index, and only then talk to the
// drive. The reads give ReadReply a command code, request data, a reply length and a lambda that
// cuts fields out by character position. SetPuCode goes the other way and sends assembled text
// with WriteCommand. LocationOutputs carries the five output pointers that the two location reads
// share.
struct LocationOutputs {
    std::int16_t* terminal1;
    std::int16_t* terminal2;
    std::int16_t* terminal3;
    std::int16_t* terminal4;
    std::int16_t* status;
};

// Both location commands answer in this layout: four two-digit terminal fields in positions 0 to 7
// and the status in 10 and 11, with 8 and 9 skipped. The bounds given to ReplyField are inclusive,
// so 0, 1 means two characters. The pointers are used without a test, so callers must have checked
// them.
void ReadLocation(const std::string& reply, const LocationOutputs& out)
{
    *out.terminal1 = Low16(ReplyField(reply, 0, 1));
    *out.terminal2 = Low16(ReplyField(reply, 2, 3));
    *out.terminal3 = Low16(ReplyField(reply, 4, 5));
    *out.terminal4 = Low16(ReplyField(reply, 6, 7));
    *out.status = Low16(ReplyField(reply, 10, 11));
}

}  // namespace

HResult InvSession::Read(std::int16_t sType, std::int32_t* plValue, std::int16_t* psDecimalPoint,
                         std::int16_t* psUnitCode, std::int32_t* plRet)
{
    // Every pointer that the lambda writes through is listed here, because the lambda dereferences
    // them without a test of its own. A new output parameter has to be added to this list as well.
    OperationCall call(plRet, plValue, psDecimalPoint, psUnitCode);
    if (const auto early = Refuse(call))
        return *early;
    if (sType < 0 || sType > 255)
        return call.Finish(comm::kOutOfRange);
    // The type is added to the base code: type 1 sends 0671 and type 255 sends 076F. The value is
    // hexadecimal text, so 001388 in positions 0 to 5 is stored as 5000.
    return ReadReply(call, 1, CodeText(0x0670 + sType), "", 8, [&](const std::string& reply) {
        *plValue = static_cast<std::int32_t>(ReplyField(reply, 0, 5));
        ReadAttribute(reply, 6, psDecimalPoint, psUnitCode);
    });
}

HResult InvSession::Read2(std::int16_t sType, std::int32_t* plValue, std::int16_t* psDecimalPoint,
                          std::int16_t* psUnitCode, std::int32_t* plRet)
{
    OperationCall call(plRet, plValue, psDecimalPoint, psUnitCode);
    if (const auto early = Refuse(call))
        return *early;
    if (sType < 0 || sType > 255)
        return call.Finish(comm::kOutOfRange);
    // The reply layout is that of Read, but the base is lower and the two code ranges overlap:
    // type 112 (0x70) sends 0670 here, which Read sends for type 0.
    return ReadReply(call, 1, CodeText(0x0600 + sType), "", 8, [&](const std::string& reply) {
        *plValue = static_cast<std::int32_t>(ReplyField(reply, 0, 5));
        ReadAttribute(reply, 6, psDecimalPoint, psUnitCode);
    });
}

HResult InvSession::GetInput(std::int16_t* psTerminal, std::int32_t* plRet)
{
    OperationCall call(plRet, psTerminal);
    if (const auto early = Refuse(call))
        return *early;
    return ReadReply(call, 1, "0623", "", 8,
                     [&](const std::string& reply) { *psTerminal = Low16(ReplyField(reply, 0, 3)); });
}

HResult InvSession::GetOutput(std::int16_t* psTerminal, std::int32_t* plRet)
{
    OperationCall call(plRet, psTerminal);
    if (const auto early = Refuse(call))
        return *early;
    return ReadReply(call, 1, "0624", "", 8,
                     [&](const std::string& reply) { *psTerminal = Low16(ReplyField(reply, 0, 3)); });
}

HResult InvSession::GetInputLocation(std::int16_t sIndex, std::int16_t* psTerminalX1, std::int16_t* psTerminalX2,
                                     std::int16_t* psTerminalX3, std::int16_t* psTerminalX4, std::int16_t* psStatus,
                                     std::int32_t* plRet)
{
    OperationCall call(plRet, psTerminalX1, psTerminalX2, psTerminalX3, psTerminalX4, psStatus);
    if (const auto early = Refuse(call))
        return *early;
    if (sIndex < 1 || sIndex > 9)
        return call.Finish(comm::kOutOfRange);
    // The index counts from 1 and the base lies one below the first code, so 1 to 9 give 0650 to
    // 0658.
    return ReadReply(call, 1, CodeText(0x064F + sIndex), "", 12, [&](const std::string& reply) {
        // The braces fill LocationOutputs by position. All five pointers have the same type, so a
        // swapped pair would still compile and would exchange two results.
        ReadLocation(reply, {psTerminalX1, psTerminalX2, psTerminalX3, psTerminalX4, psStatus});
    });
}

HResult InvSession::GetOutputLocation(std::int16_t sIndex, std::int16_t* psTerminalY1, std::int16_t* psTerminalY2,
                                      std::int16_t* psTerminalY3, std::int16_t* psTerminalY4, std::int16_t* psStatus,
                                      std::int32_t* plRet)
{
    OperationCall call(plRet, psTerminalY1, psTerminalY2, psTerminalY3, psTerminalY4, psStatus);
    if (const auto early = Refuse(call))
        return *early;
    if (sIndex < 1 || sIndex > 6)
        return call.Finish(comm::kOutOfRange);
    // Indexes 1 to 6 give 065A to 065F, just above the codes of the input terminals.
    return ReadReply(call, 1, CodeText(0x0659 + sIndex), "", 12, [&](const std::string& reply) {
        ReadLocation(reply, {psTerminalY1, psTerminalY2, psTerminalY3, psTerminalY4, psStatus});
    });
}

HResult InvSession::GetOptionInput(std::int32_t* plTerminal, std::int32_t* plRet)
{
    OperationCall call(plRet, plTerminal);
    if (const auto early = Refuse(call))
        return *early;
    // Eight digits fill all 32 bits, so the sign bit of the result is simply the top terminal bit.
    // Treat the value as a bit pattern, not as a number.
    return ReadReply(call, 1, "062A", "", 12, [&](const std::string& reply) {
        *plTerminal = static_cast<std::int32_t>(ReplyField(reply, 0, 7));
    });
}

HResult InvSession::GetOptionOutput(std::int32_t* plTerminal, std::int32_t* plRet)
{
    OperationCall call(plRet, plTerminal);
    if (const auto early = Refuse(call))
        return *early;
    return ReadReply(call, 1, "062B", "", 12, [&](const std::string& reply) {
        *plTerminal = static_cast<std::int32_t>(ReplyField(reply, 0, 7));
    });
}

HResult InvSession::GetModelCode(std::int16_t* psModel, std::int16_t* psCapacity, std::int16_t* psVoltage,
                                 std::int32_t* plRet)
{
    OperationCall call(plRet, psModel, psCapacity, psVoltage);
    if (const auto early = Refuse(call))
        return *early;
    // The fields differ in width: two digits, four digits and one digit, with position 7 unread. A
    // reply of 12003420 gives model 0x12, capacity 0x0034 and voltage 2.
    return ReadReply(call, 1, "0500", "", 8, [&](const std::string& reply) {
        *psModel = Low16(ReplyField(reply, 0, 1));
        *psCapacity = Low16(ReplyField(reply, 2, 5));
        *psVoltage = Low16(ReplyField(reply, 6, 6));
    });
}

HResult InvSession::GetOption(std::int16_t sIndex, std::string* option, std::int32_t* plRet)
{
    OperationCall call(plRet, option);
    if (const auto early = Refuse(call))
        return *early;
    if (sIndex < 1 || sIndex > 3)
        return call.Finish(comm::kOutOfRange);
    // Indexes 1 to 3 give 0620 to 0622. The upper limit matters, since 4 would send 0623, the code
    // of GetInput. The reply is handed over as text, without conversion to a number.
    return ReadReply(call, 1, CodeText(0x061F + sIndex), "", 4, [&](const std::string& reply) { *option = reply; });
}

HResult InvSession::SetPuCode(std::int16_t sCode, const std::string* version, const std::string* subNum,
                              std::int32_t* plRet)
{
    OperationCall call(plRet);
    // The two strings are inputs and are not passed to call, so their null test stands beside
    // call.Missing(). It has to come before the length check below, which dereferences them.
    if (call.Missing() || version == nullptr || subNum == nullptr)
        return call.PointerError();
    if (!open_)
        return call.Finish(comm::kNotOpen);
    std::string data;
    if (sCode < 0 || !AppendField(data, sCode, 2))
        return call.Finish(comm::kBadSelector);
    // The data text has no separators, so the exact lengths are what keep each part in its
    // position.
    if (version->size() != 4 || subNum->size() != 1)
        return call.Finish(comm::kTextLength);
    // The result is eight characters: code, version, sub-number and a closing 0. Code 1 with
    // version 12ab and sub-number c becomes 0112ABC0 once the letters are raised.
    data += *version + *subNum + "0";
    // The lambda takes an unsigned char because toupper has undefined behaviour for negative
    // values other than EOF, which a plain char can hold.
    std::transform(data.begin(), data.end(), data.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return call.Finish(WriteCommand(1, "8500", data));
}

HResult InvSession::GetVersion(std::int16_t sType, std::string* version, std::string* subNum, std::int32_t* plRet)
{
    OperationCall call(plRet, version, subNum);
    if (const auto early = Refuse(call))
        return *early;
    if (sType != 0 && sType != 1)
        return call.Finish(comm::kBadSelector);
    // The order differs from the one SetPuCode sends: here the sub-number comes first, at position
    // 0, and the version takes the last four characters. Positions 1 to 3 are skipped.
    return ReadReply(call, 3, CodeText(0x0FD0 + sType), "", 8, [&](const std::string& reply) {
        *subNum = reply.substr(0, 1);
        *version = reply.substr(4, 4);
    });
}

HResult InvSession::GetRegionCode(std::int16_t* psCode, std::int32_t* plRet)
{
    OperationCall call(plRet, psCode);
    if (const auto early = Refuse(call))
        return *early;
    // The result is the character code, not the digit's value: a '2' in position 1 gives 50. The
    // code sent equals the one GetVersion uses for type 1, but another position is read.
    return ReadReply(call, 3, "0FD1", "", 8, [&](const std::string& reply) {
        *psCode = static_cast<std::int16_t>(static_cast<signed char>(reply[1]));
    });
}

}  // namespace bridge
