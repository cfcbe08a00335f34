/*
 * Makes the requests of one user-clear transfer a step at a time and later replays their outcome
 * through the TransferLink interface. A caller repeats Step until it returns false; the write
 * phase, if there is one, runs before the read phase. After that, ReadClearTargets and
 * WriteClearValue answer from the stored results when the station (and, for a write, the list)
 * matches, and otherwise send a real request.
 */
#include "app/transfer/ClearTargetsAhead.h"

// `list_` is declared before `read_`, so it already exists when `read_` is given it to fill.
ClearTargetsAhead::ClearTargetsAhead(TransferLink& link, int station)
    : link_(link), station_(station),
      read_([this](int first, std::int32_t& mask) { return link_.ReadClearBlock(station_, first, mask); }, list_)
{
}

ClearTargetsAhead::ClearTargetsAhead(TransferLink& link, int station, const GroupList& written, bool readBack)
    : ClearTargetsAhead(link, station)
{
    written_ = written;
    // The write gets this object's own copy, because the caller's list may be gone by the time the
    // steps run.
    write_.emplace([this](int number) { return link_.WriteClearEntry(station_, number); }, written_);
    writing_ = true;
    reading_ = readBack;
}

bool ClearTargetsAhead::Step()
{
    if (over_) {
        return false;
    }
    if (writing_) {
        writing_ = write_->Next();
        // A write that ended well with a read-back wanted leaves `over_` false, so Step returns
        // true and the next call starts the read.
        over_ = !writing_ && (write_->Result() != 0 || !reading_);
        return !over_;
    }
    // Kept apart from `over_`: a sequence that ended with the write leaves `readOver_` false, and
    // ReadClearTargets then asks the link.
    readOver_ = !read_.Next();
    over_ = readOver_;
    return !over_;
}

std::uint32_t ClearTargetsAhead::ReadParameter(int station, int paramNo, float& value, ParamTexts& texts)
{
    return link_.ReadParameter(station, paramNo, value, texts);
}

std::uint32_t ClearTargetsAhead::WriteParameter(int station, int paramNo, float value, ParamTexts& texts)
{
    return link_.WriteParameter(station, paramNo, value, texts);
}

std::uint32_t ClearTargetsAhead::ReadAdjust(int station, int paramNo, AdjustTexts& texts)
{
    return link_.ReadAdjust(station, paramNo, texts);
}

std::uint32_t ClearTargetsAhead::WriteAdjust(int station, int paramNo, float analog, float offsetGain,
                                             ParamTexts& texts)
{
    return link_.WriteAdjust(station, paramNo, analog, offsetGain, texts);
}

std::uint32_t ClearTargetsAhead::ReadProgram1(int station, int paramNo, ProgramStep& step)
{
    return link_.ReadProgram1(station, paramNo, step);
}

std::uint32_t ClearTargetsAhead::WriteProgram1(int station, int paramNo, ProgramStep& step)
{
    return link_.WriteProgram1(station, paramNo, step);
}

std::uint32_t ClearTargetsAhead::ReadClearTargets(int station, GroupList& list)
{
    if (station != station_ || !readOver_) {
        return link_.ReadClearTargets(station, list);
    }
    // After a failed read the caller's list keeps its contents and just the status tells of the
    // failure.
    if (read_.Result() == 0) {
        list = list_;
    }
    return read_.Result();
}

std::uint32_t ClearTargetsAhead::ReadClearBlock(int station, int first, std::int32_t& mask)
{
    return link_.ReadClearBlock(station, first, mask);
}

std::uint32_t ClearTargetsAhead::WriteClearValue(int station, const GroupList& list)
{
    if (station != station_ || !write_ || writing_ || list != written_) {
        return link_.WriteClearValue(station, list);
    }
    return write_->Result();
}

std::uint32_t ClearTargetsAhead::WriteClearEntry(int station, int number)
{
    return link_.WriteClearEntry(station, number);
}
