/*
 * Forwards each transfer operation to the free function of the same name, unpacking the text and
 * step structures where that function takes separate arguments. Statuses come back unchanged, 0
 * meaning success. The leading `::` is essential: inside the class the plain name finds the member
 * first, so ReadAdjust, for one, would call itself without end.
 */
#include "app/transfer/DriveTransferLink.h"

#include "app/link/ParameterProcedures.h"

std::uint32_t DriveTransferLink::ReadParameter(int station, int paramNo, float& value, ParamTexts& texts)
{
    return ::ReadParameter(station, paramNo, value, &texts.value, &texts.increment, &texts.unit);
}

std::uint32_t DriveTransferLink::WriteParameter(int station, int paramNo, float value, ParamTexts& texts)
{
    return ::WriteParameter(station, paramNo, value, &texts.value, &texts.increment, &texts.unit);
}

std::uint32_t DriveTransferLink::ReadAdjust(int station, int paramNo, AdjustTexts& texts)
{
    return ::ReadAdjust(station, paramNo, texts);
}

std::uint32_t DriveTransferLink::WriteAdjust(int station, int paramNo, float analog, float offsetGain,
                                             ParamTexts& texts)
{
    AdjustWritten written;
    const std::uint32_t r = ::WriteAdjust(station, paramNo, analog, offsetGain, 0, &written);
    // The texts are replaced on success alone; after a failed write the caller's `texts` still
    // holds what it held before.
    if (r == 0) {
        texts = {written.offsetGain, written.offsetGainIncrement, written.offsetGainUnit};
    }
    return r;
}

std::uint32_t DriveTransferLink::ReadProgram1(int station, int paramNo, ProgramStep& step)
{
    return ::ReadProgram1(station, paramNo, step.Direction, step.Frequency, step.TimeInt, step.TimeDec);
}

std::uint32_t DriveTransferLink::WriteProgram1(int station, int paramNo, ProgramStep& step)
{
    // The step's own frequency is passed by value to be sent and by address as well, so the
    // procedure can change the caller's step.
    return ::WriteProgram1(station, paramNo, step.Direction, step.Frequency, step.TimeInt, step.TimeDec,
                           &step.Frequency);
}

std::uint32_t DriveTransferLink::ReadClearTargets(int station, GroupList& list)
{
    return ::ReadClearTargets(station, list);
}

std::uint32_t DriveTransferLink::ReadClearBlock(int station, int first, std::int32_t& mask)
{
    return ::ReadClearBlock(station, first, mask);
}

std::uint32_t DriveTransferLink::WriteClearValue(int station, const GroupList& list)
{
    return ::WriteClearValue(station, list);
}

std::uint32_t DriveTransferLink::WriteClearEntry(int station, int number)
{
    return ::WriteClearEntry(station, number);
}
