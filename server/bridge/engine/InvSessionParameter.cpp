// The parameter operations of InvSession: ordinary parameters, programmed
// operation, calibration and adjustment values, clears, auto-tuning and E2ROM.
#include "server/bridge/engine/InvSession.h"
#include "server/bridge/engine/OperationCall.h"
#include "server/bridge/engine/ReplyFields.h"
#include "server/bridge/engine/RequestFields.h"

namespace bridge {

namespace {

// Reads and writes numbered parameters, and adds clears, auto-tuning status and E2ROM access. The
// number decides which methods apply: the range tests here split 0 to 999 without overlap into
// plain parameters, program steps 201 to 230, the pair 900 and 901, and the adjustments 902 to
// 939, while 231 belongs to GetProgram2 and SetProgram2. Each group has its own data layout, so a
// number outside a method's group is refused before anything is sent. Codes are then formed by
// adding a fixed offset to the number, and ReadReply, ReadCommand or WriteCommand carries out the
// exchange.
bool IsPlainParameter(std::int16_t n)
{
    return (n >= 0 && n <= 200) || (n >= 232 && n <= 899) || (n >= 940 && n <= 999);
}
bool IsProgramStep(std::int16_t n)
{
    return n >= 201 && n <= 230;
}
bool IsFmAm(std::int16_t n)
{
    return n == 900 || n == 901;
}
bool IsAdjust(std::int16_t n)
{
    return n >= 902 && n <= 939;
}
bool IsType01(std::int16_t t)
{
    return t == 0 || t == 1;
}

// Read code of a parameter: the number itself (type 0) or 0x2000 + number (type 1).
std::string ReadCode(std::int16_t index, std::int16_t type)
{
    // Any type other than 0 takes the second branch, so callers must have passed IsType01 first.
    // Parameter 7 gives 0007 for type 0 and 2007 for type 1.
    return CodeText(type == 0 ? index : 0x2000 + index);
}
// Gives the matching read code plus 0x8000, so parameter 7 of type 1 is read with 2007 and written
// with A007. As in ReadCode, the type must already be known to be 0 or 1.
std::string WriteCode(std::int16_t index, std::int16_t type)
{
    return CodeText(type == 0 ? 0x8000 + index : 0xA000 + index);
}

// The guard words that the drive expects with each of the three clear commands.
constexpr const char* kClearGuards[] = {"9696", "9966", "5A5A"};
// Paired with kClearGuards by position, so both arrays must keep the same order and length.
// ParameterClear uses one index for the two.
constexpr const char* kClearCodes[] = {"84F8", "84F9", "84FA"};

}  // namespace

HResult InvSession::GetInitValue(std::int16_t sIndex, std::int32_t* plInitValue, std::int16_t* psDecimalPoint,
                                 std::int16_t* psUnitCode, std::int32_t* plRet)
{
    OperationCall call(plRet, plInitValue, psDecimalPoint, psUnitCode);
    if (const auto early = Refuse(call))
        return *early;
    // Unlike GetParameter, this accepts the whole range from 0 to 999, including the numbers of
    // the program and adjustment groups.
    if (sIndex < 0 || sIndex > 999)
        return call.Finish(comm::kOutOfRange);
    // The offset 0x4000 sets these codes apart from the current values: parameter 999 (0x3E7) is
    // asked for with 43E7. The value starts at position 2, whereas GetParameter finds it at 4.
    return ReadReply(call, 1, CodeText(0x4000 + sIndex), "", 12, [&](const std::string& reply) {
        *plInitValue = static_cast<std::int32_t>(ReplyField(reply, 2, 7));
        ReadAttribute(reply, 8, psDecimalPoint, psUnitCode);
    });
}

HResult InvSession::GetParameter(std::int16_t sIndex, std::int16_t sType, std::int32_t* plValue,
                                 std::int16_t* psDecimalPoint, std::int16_t* psUnitCode, std::int32_t* plRet)
{
    OperationCall call(plRet, plValue, psDecimalPoint, psUnitCode);
    if (const auto early = Refuse(call))
        return *early;
    // The number is tested before the type, so a call with both wrong reports kOutOfRange.
    if (!IsPlainParameter(sIndex))
        return call.Finish(comm::kOutOfRange);
    if (!IsType01(sType))
        return call.Finish(comm::kBadSelector);
    return ReadReply(call, 1, ReadCode(sIndex, sType), "", 12, [&](const std::string& reply) {
        *plValue = static_cast<std::int32_t>(ReplyField(reply, 4, 9));
        ReadAttribute(reply, 10, psDecimalPoint, psUnitCode);
    });
}

HResult InvSession::GetProgram1(std::int16_t sIndex, std::int16_t sType, std::int16_t* psDirection,
                                std::int32_t* plFrequency, std::int16_t* psDecimalPoint, std::int16_t* psUnitCode,
                                std::int16_t* psTimeInt, std::int16_t* psTimeDec, std::int16_t* psTimeUnit,
                                std::int32_t* plRet)
{
    OperationCall call(plRet, psDirection, plFrequency, psDecimalPoint, psUnitCode, psTimeInt, psTimeDec, psTimeUnit);
    if (const auto early = Refuse(call))
        return *early;
    if (!IsProgramStep(sIndex))
        return call.Finish(comm::kOutOfRange);
    if (!IsType01(sType))
        return call.Finish(comm::kBadSelector);
    // The fraction of the time comes before its whole part in the reply, and SetProgram1 sends the
    // two in the same order.
    return ReadReply(call, 1, ReadCode(sIndex, sType), "1000", 12, [&](const std::string& reply) {
        *psTimeDec = Low16(ReplyField(reply, 0, 1));
        *psTimeInt = Low16(ReplyField(reply, 2, 3));
        *plFrequency = static_cast<std::int32_t>(ReplyField(reply, 4, 7));
        // Two results share this byte: the low five bits are the time unit and the top three the
        // direction. 0x45 gives unit 5 and direction 2.
        const std::uint32_t timeByte = ReplyField(reply, 8, 9);
        *psTimeUnit = static_cast<std::int16_t>(timeByte & 0x1F);
        *psDirection = static_cast<std::int16_t>((timeByte >> 5) & 0x07);
        // The attribute is split by hand here, with five bits for the unit and the next two for
        // the decimal point; the top bit is dropped. 0x41 gives unit 1 and decimal point 2.
        const std::uint32_t attribute = ReplyField(reply, 10, 11);
        *psUnitCode = static_cast<std::int16_t>(attribute & 0x1F);
        *psDecimalPoint = static_cast<std::int16_t>((attribute >> 5) & 0x03);
    });
}

HResult InvSession::GetProgram2(std::int16_t sIndex, std::int16_t sType, std::int16_t* psTimeInt,
                                std::int16_t* psTimeDec, std::int16_t* psUnitCode, std::int32_t* plRet)
{
    OperationCall call(plRet, psTimeInt, psTimeDec, psUnitCode);
    if (const auto early = Refuse(call))
        return *early;
    if (sIndex != 231)
        return call.Finish(comm::kOutOfRange);
    if (sType != 0)
        return call.Finish(comm::kBadSelector);
    // The number 231 is 0xE7, so this is the read partner of the 80E7 that SetProgram2 sends. The
    // mask keeps the low five bits of the unit byte, as GetProgram1 does.
    return ReadReply(call, 1, CodeText(231), "", 8, [&](const std::string& reply) {
        *psTimeDec = Low16(ReplyField(reply, 2, 3));
        *psTimeInt = Low16(ReplyField(reply, 4, 5));
        *psUnitCode = static_cast<std::int16_t>(ReplyField(reply, 6, 7) & 0x1F);
    });
}

HResult InvSession::GetFmAm(std::int16_t sIndex, std::int16_t sType, std::int32_t* plProofreading,
                            std::int16_t* psFmCheck, std::int32_t* plRet)
{
    OperationCall call(plRet, plProofreading, psFmCheck);
    if (const auto early = Refuse(call))
        return *early;
    if (!IsFmAm(sIndex))
        return call.Finish(comm::kOutOfRange);
    if (!IsType01(sType))
        return call.Finish(comm::kBadSelector);
    // Here the type is carried in the request data and not in the code, which is why ReadCode is
    // not used: 900 gives 0384 for both types. Only the lowest bit of the last byte becomes the
    // check flag.
    return ReadReply(call, 1, CodeText(sIndex), sType == 0 ? "1000" : "0000", 12, [&](const std::string& reply) {
        *plProofreading = static_cast<std::int32_t>(ReplyField(reply, 4, 9));
        *psFmCheck = static_cast<std::int16_t>(ReplyField(reply, 10, 11) & 0x01);
    });
}

// Shared first step of AnalogMonitor and GetAdjust. It returns a plain result code and leaves
// call.Finish to the caller, so GetAdjust can go on to a second exchange within the same call. The
// range test for the index lives here, and a bad index is refused before anything is sent.
std::int32_t InvSession::AnalogMonitorExchange(std::int16_t sIndex, std::string& reply)
{
    if (!IsAdjust(sIndex))
        return comm::kOutOfRange;
    return ReadCommand(1, CodeText(sIndex), "1000", 8, reply);
}

HResult InvSession::AnalogMonitor(std::int16_t sIndex, std::int16_t* psValue, std::int16_t* psDecimalPoint,
                                  std::int16_t* psUnitCode, std::int32_t* plRet)
{
    OperationCall call(plRet, psValue, psDecimalPoint, psUnitCode);
    if (const auto early = Refuse(call))
        return *early;
    std::string reply;
    // A result code other than zero counts as failure, which relies on kSuccess being zero. The
    // reply is decoded only after this test.
    if (const auto code = AnalogMonitorExchange(sIndex, reply))
        return call.Finish(code);
    *psValue = Low16(ReplyField(reply, 0, 3));
    // Value and attribute are not adjacent: positions 4 and 5 are skipped.
    ReadAttribute(reply, 6, psDecimalPoint, psUnitCode);
    return call.Finish(comm::kSuccess);
}

HResult InvSession::GetAdjust(std::int16_t sIndex, std::int16_t sType, std::int16_t* psAnalog,
                              std::int16_t* psAnalogPoint, std::int16_t* psAnalogUnit, std::int32_t* plOffsetGain,
                              std::int16_t* psOffsetGainPoint, std::int16_t* psOffsetGainUnit, std::int32_t* plRet)
{
    OperationCall call(plRet, psAnalog, psAnalogPoint, psAnalogUnit, plOffsetGain, psOffsetGainPoint, psOffsetGainUnit);
    if (const auto early = Refuse(call))
        return *early;
    // Keeps the reply of the first exchange, because the second reply has no attribute for the
    // analog value. The index range is checked inside AnalogMonitorExchange, so it needs no test
    // here.
    std::string monitor;
    if (const auto code = AnalogMonitorExchange(sIndex, monitor))
        return call.Finish(code);
    // This test follows the first exchange, so an error from that exchange is reported ahead of a
    // wrong type.
    if (sType != 0)
        return call.Finish(comm::kBadSelector);
    // The request data 0000 tells this read apart from the monitor read, which sends 1000 with the
    // same code. The lambda refers to the local monitor, so it must run before this method
    // returns.
    return ReadReply(call, 1, CodeText(sIndex), "0000", 12, [&](const std::string& reply) {
        *psAnalog = Low16(ReplyField(reply, 0, 3));
        // Taken from the first reply, while the value above it comes from the second. The
        // attribute at position 10 of the second reply belongs to the offset or gain.
        ReadAttribute(monitor, 6, psAnalogPoint, psAnalogUnit);
        *plOffsetGain = static_cast<std::int32_t>(ReplyField(reply, 4, 9));
        ReadAttribute(reply, 10, psOffsetGainPoint, psOffsetGainUnit);
    });
}

HResult InvSession::SetParameter(std::int16_t sIndex, std::int16_t sType, std::int32_t lValue, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    if (!IsPlainParameter(sIndex))
        return call.Finish(comm::kOutOfRange);
    if (!IsType01(sType))
        return call.Finish(comm::kBadSelector);
    std::string data;
    if (!AppendField(data, lValue, 6))
        return call.Finish(comm::kOutOfRange);
    // Six value digits and two zeros make eight characters: writing 5000 (0x1388) to parameter 7
    // with type 0 sends 8007 with 00138800.
    return call.Finish(WriteCommand(1, WriteCode(sIndex, sType), data + "00"));
}

HResult InvSession::SetProgram1(std::int16_t sIndex, std::int16_t sType, std::int16_t sDirection,
                                std::int32_t lFrequency, std::int16_t sTimeInt, std::int16_t sTimeDec,
                                std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    if (!IsProgramStep(sIndex))
        return call.Finish(comm::kOutOfRange);
    if (!IsType01(sType))
        return call.Finish(comm::kBadSelector);
    std::string data;
    // The calls run from left to right and each appends to data, so their order is the order on
    // the wire: fraction, whole part, frequency. The first field that does not fit ends the chain,
    // and nothing is sent.
    if (!AppendField(data, sTimeDec, 2) || !AppendField(data, sTimeInt, 2) || !AppendField(data, lFrequency, 6)) {
        return call.Finish(comm::kOutOfRange);
    }
    if (sDirection < 0 || sDirection > 2)
        return call.Finish(comm::kBadSelector);
    // The range test above leaves only 0 to 2, which always fit one digit, so the result needs no
    // check. With the closing 0 the data comes to twelve characters.
    static_cast<void>(AppendField(data, sDirection, 1));
    return call.Finish(WriteCommand(1, WriteCode(sIndex, sType), data + "0"));
}

HResult InvSession::SetProgram2(std::int16_t sIndex, std::int16_t sType, std::int16_t sTimeInt, std::int16_t sTimeDec,
                                std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    if (sIndex != 231)
        return call.Finish(comm::kOutOfRange);
    if (sType != 0)
        return call.Finish(comm::kBadSelector);
    std::string data;
    // The fraction goes first, as in SetProgram1. The data is these four digits alone, with no
    // unit, although GetProgram2 reads one back.
    if (!AppendField(data, sTimeDec, 2) || !AppendField(data, sTimeInt, 2))
        return call.Finish(comm::kOutOfRange);
    return call.Finish(WriteCommand(1, "80E7", data));
}

HResult InvSession::SetFmAm(std::int16_t sIndex, std::int16_t sType, std::int32_t lProofreading, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    if (!IsFmAm(sIndex))
        return call.Finish(comm::kOutOfRange);
    if (!IsType01(sType))
        return call.Finish(comm::kBadSelector);
    // The type leads the data as a two-digit prefix, and type 0 is the one that sends 01. Type 0
    // with a value of 1000 (0x3E8) gives 010003E8.
    std::string data = sType == 0 ? "01" : "00";
    if (!AppendField(data, lProofreading, 6))
        return call.Finish(comm::kOutOfRange);
    return call.Finish(WriteCommand(1, CodeText(0x8000 + sIndex), data));
}

HResult InvSession::SetAdjust(std::int16_t sIndex, std::int16_t sType, std::int16_t sAnalog, std::int32_t lOffsetGain,
                              std::int16_t sDataCode, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    if (!IsAdjust(sIndex))
        return call.Finish(comm::kOutOfRange);
    if (sType != 0)
        return call.Finish(comm::kBadSelector);
    std::string data;
    // Unsigned16 limits the value to 16 bits, which always fit four digits, so a negative analog
    // value is sent as its bit pattern and is not refused.
    static_cast<void>(AppendField(data, Unsigned16(sAnalog), 4));
    if (!AppendField(data, lOffsetGain, 6))
        return call.Finish(comm::kOutOfRange);
    if (sDataCode < 0 || sDataCode > 2)
        return call.Finish(comm::kBadSelector);
    static_cast<void>(AppendField(data, sDataCode, 1));
    // Four analog digits, six for offset or gain, the data code and a closing 0 make twelve
    // characters.
    return call.Finish(WriteCommand(1, CodeText(0x8000 + sIndex), data + "0"));
}

HResult InvSession::ParameterClear(std::int16_t sType, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    if (sType < 0 || sType > 2)
        return call.Finish(comm::kBadSelector);
    // The test above is also the bounds check for both arrays. Type 1 sends 84F9 with the guard
    // 9966.
    return call.Finish(WriteCommand(1, kClearCodes[sType], kClearGuards[sType]));
}

HResult InvSession::SetClearValue(std::int16_t sIndex, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    // The value -1 is let through on purpose of the range test and goes out as FFFF; the other
    // accepted values are the parameter numbers 0 to 999.
    if (sIndex < -1 || sIndex > 999)
        return call.Finish(comm::kOutOfRange);
    return call.Finish(WriteCommand(1, "8461", CodeText(Unsigned16(sIndex))));
}

HResult InvSession::GetAutoTuning(std::int16_t* psStatus, std::int32_t* plRet)
{
    OperationCall call(plRet, psStatus);
    if (const auto early = Refuse(call))
        return *early;
    return ReadReply(call, 1, "0505", "", 4,
                     [&](const std::string& reply) { *psStatus = Low16(ReplyField(reply, 0, 3)); });
}

HResult InvSession::GetClearValueInfo(std::int16_t sIndex, std::int32_t* plInfo, std::int32_t* plRet)
{
    OperationCall call(plRet, plInfo);
    if (const auto early = Refuse(call))
        return *early;
    // The index is sent as request data without a range test, so any 16-bit value goes out,
    // whereas SetClearValue accepts only -1 to 999.
    return ReadReply(call, 1, "0462", CodeText(Unsigned16(sIndex)), 8,
                     [&](const std::string& reply) { *plInfo = static_cast<std::int32_t>(ReplyField(reply, 0, 7)); });
}

HResult InvSession::GetE2ROM(std::int16_t sAddress, std::int16_t* psData, std::int32_t* plRet)
{
    OperationCall call(plRet, psData);
    if (const auto early = Refuse(call))
        return *early;
    // Addresses cover the full 16 bits, with the upper half arriving as negative numbers. The
    // first argument is 3 for both E2ROM commands, while the other exchanges in this group of
    // methods use 1.
    return ReadReply(call, 3, "0F04", CodeText(Unsigned16(sAddress)), 4,
                     [&](const std::string& reply) { *psData = Low16(ReplyField(reply, 0, 3)); });
}

HResult InvSession::SetE2ROM(std::int16_t sAddress, std::int16_t sData, std::int32_t* plRet)
{
    OperationCall call(plRet);
    if (const auto early = Refuse(call))
        return *early;
    // Address and data are joined without a separator, the address first: address 16 with data -1
    // is sent as 0010FFFF. No range is checked, since every 16-bit pattern can be expressed.
    return call.Finish(WriteCommand(3, "8F04", CodeText(Unsigned16(sAddress)) + CodeText(Unsigned16(sData))));
}

}  // namespace bridge
