// The operation, monitor, diagnosis, identity, analyzer and trace instructions of
// a simulated drive.
#include <sstream>

#include "tools/drivesim/Drive.h"
#include "tools/drivesim/MonitorItems.h"

namespace drivesim {

namespace {

// Carries a request through the simulated drive and builds its reply. Handle first calls Advance,
// which brings motion, trace, analyzer and tuning up to the given time, then passes a short-form
// request to Control and the others to Dispatch. The handlers share the parameter map values_, the
// alarm, the release flags and motion_. Tuning progress is written back into parameter 96, where
// AutoTuneStatus and Control read it again. Time enters through the now argument, so state that
// depends on it is current only after Advance.
constexpr char kLevel2Code[] = "6815";
constexpr char kLevel3Code[] = "6816";
constexpr auto kTuneStage = std::chrono::milliseconds(700);
constexpr int kTraceStart = 538;
constexpr int kTraceStatusItem = 38;
// Maximum frequency, acceleration time, its reference frequency, tuning setting,
// stall prevention and the trace settings other than the channel sources.
constexpr std::pair<int, std::uint32_t> kBehaviourDefaults[] = {
    {1, 12000}, {7, 50},         {8, 50},         {20, 6000},  {22, 1500}, {96, 0},  {530, 1},
    {531, 3},   {532, kRaw9999}, {533, kRaw9999}, {534, 1000}, {535, 0},   {536, 80}};

// Function codes of the terminals of each input (9) and output (6) location.
int InputFunction(int location, int terminal)
{
    // Location 1 starts at code 0, so terminal 4 of location 3 gives 2 * 4 + 3 = 11.
    return (location - 1) * 4 + terminal - 1;
}
int OutputFunction(int location, int terminal)
{
    // Location 1 has irregular codes and needs the table; later locations count up from 100, so
    // terminal 1 of location 3 gives 104.
    static constexpr int kFirst[4] = {0, 1, 3, 99};
    return location == 1 ? kFirst[terminal - 1] : 100 + (location - 2) * 4 + terminal - 1;
}

// The run command a station holds: what the PC last told it.
const char* CommandName(Motion::Direction command)
{
    switch (command) {
    case Motion::Direction::Forward:
        return "forward";
    case Motion::Direction::Reverse:
        return "reverse";
    case Motion::Direction::Stopped:
        break;
    }
    return "stop";
}

}  // namespace

Drive::Drive(StationModel model, Clock::time_point now)
    : model_(std::move(model)), motion_(model_.ratedCurrent, model_.voltageClass, now)
{
    // Factory values go in first because try_emplace below leaves an existing entry alone: a
    // model's own factory value wins over the behaviour default.
    for (const ParamSpec& spec : model_.params)
        values_[spec.number] = spec.factory;
    // The drive's own behaviour needs these even where the model lists none.
    for (const auto& [number, value] : kBehaviourDefaults)
        values_.try_emplace(number, value);
    for (int channel = 520; channel <= 529; ++channel)
        values_.try_emplace(channel, kRaw9999);
    // The E2ROM words that tell a drive's variant: the eighth letter of the model
    // name, "E" (994 at 10 or more), "S" (994 below 10, 856 zero) or none of them.
    const char variant = model_.name.size() > 7 ? model_.name[7] : '\0';
    e2rom_[994] = variant == 'E' ? 10 : 5;
    e2rom_[856] = variant == 'S' ? 0 : 1;
}

// Must run before state is read or changed at a new time. TraceStatus is called for its side
// effect, as it moves the trace to its next stage and keeps the recording on completion.
void Drive::Advance(Clock::time_point now)
{
    motion_.Advance(now, Value(7), Value(20));
    static_cast<void>(TraceStatus(now));
    analyzer_.Advance(now);
    // The call clears tuning_ when the last stage is over, so the final status is stored once and
    // later calls leave parameter 96 alone.
    if (tuning_)
        values_[96] = static_cast<std::uint32_t>(AutoTuneStatus(now));
}

// Derives the stage from the time since tuneStart_: with 700 ms stages, a setting of 101 gives 101
// at first, 102 from 700 ms and 103 from 1400 ms. The final call clears tuning_ but does not store
// its result; Advance does that.
int Drive::AutoTuneStatus(Clock::time_point now)
{
    // The hundred is taken from the stored value, which works throughout a tuning because each
    // stored status keeps it.
    const int base = Value(96) >= 100 ? 100 : 0;
    if (!tuning_)
        return static_cast<int>(Value(96));
    const auto elapsed = now - tuneStart_;
    if (elapsed < kTuneStage)
        return base + 1;
    if (elapsed < 2 * kTuneStage)
        return base + 2;
    tuning_ = false;
    return base + 3;
}

// Advance comes first, so a tuning whose time has already run out counts as finished by itself:
// its own status stays and the result is false.
bool Drive::EndTuning(int status, Clock::time_point now)
{
    Advance(now);
    if (!tuning_)
        return false;
    tuning_ = false;
    values_[96] = static_cast<std::uint32_t>(status);
    return true;
}

void Drive::EndAnalyzerWith(Analyzer::Ending ending, int errorCode, Clock::time_point now)
{
    Advance(now);
    analyzer_.EndWith(ending, errorCode);
}

// Both releases are withdrawn, so the codes must be sent again before a clear or an E2ROM write.
// Parameters and the alarm history stay.
void Drive::Reset()
{
    motion_.CoastToStop();
    alarm_ = 0;
    statusSuffix_ = 0;
    level2_ = false;
    level3_ = false;
    tuning_ = false;
}

// Takes a snapshot of the motion at the given time. The newest entry goes to the front and the
// ninth drops off, so index 0 is the latest alarm.
void Drive::AddHistory(int alarmCode, Clock::time_point now)
{
    Advance(now);
    HistoryEntry entry;
    entry.code = alarmCode & 0xFF;
    entry.frequency = motion_.OutputFrequency();
    entry.current = motion_.Monitor(2, now).raw;
    entry.voltage = motion_.Monitor(3, now).raw;
    entry.hours = motion_.Monitor(20, now).raw;
    history_.insert(history_.begin(), entry);
    if (history_.size() > 8)
        history_.resize(8);
}

void Drive::Trip(int alarmCode, Clock::time_point now)
{
    // Code 0 clears the alarm without a history entry and without touching the motion.
    if (alarmCode == 0) {
        alarm_ = 0;
        return;
    }
    // The history entry must come before CoastToStop, so that it holds the frequency, current and
    // voltage from the moment of the alarm.
    AddHistory(alarmCode, now);
    alarm_ = alarmCode & 0xFF;
    motion_.CoastToStop();
    tuning_ = false;
}

// Checks only that the model lists the number, not the range; WriteParameter calls Accepts
// beforehand. Behaviour defaults the model does not list cannot be changed here.
bool Drive::SetParameterRaw(int number, std::uint32_t raw, Clock::time_point now)
{
    if (model_.Find(number) == nullptr)
        return false;
    values_[number] = raw;
    // Parameters 520 to 536 feed RecordTrace, so a change makes the unkept trace memory stale.
    if (number >= 520 && number <= 536)
        traceDirty_ = true;
    if (number == kTraceStart)
        TraceCommand(raw, now);
    return true;
}

// Unlike Value, this hides numbers the model does not list, even when values_ holds a behaviour
// default for them.
std::optional<std::uint32_t> Drive::ParameterRaw(int number) const
{
    if (model_.Find(number) == nullptr)
        return std::nullopt;
    const auto found = values_.find(number);
    return found == values_.end() ? model_.Find(number)->factory : found->second;
}

// Running forward at speed gives 0x01 + 0x02 + 0x08 = 0x0B; an alarm adds 0x80.
std::uint16_t Drive::StatusWord() const
{
    const Motion::Direction turning = motion_.Turning();
    std::uint16_t word = 0;
    if (turning != Motion::Direction::Stopped)
        word |= 0x01;
    if (turning == Motion::Direction::Forward)
        word |= 0x02;
    if (turning == Motion::Direction::Reverse)
        word |= 0x04;
    if (motion_.AtSpeed())
        word |= 0x08;
    if (alarm_ != 0)
        word |= 0x80;
    return word;
}

std::uint16_t Drive::OutputBits() const
{
    const std::uint16_t status = StatusWord();
    std::uint16_t bits = 0;
    if (status & 0x01)
        bits |= 0x1;  // RUN
    if (status & 0x08)
        bits |= 0x2;  // SU
    if (alarm_ != 0)
        bits |= 0x8;  // ABC
    return bits;
}

// Packs the mode into bits 12 to 15, the run state into 10 and 11, at-speed into 8, the suffix
// from bit 4 and tuning into bit 0. Mode 2, forward at speed, with suffix 0 and no tuning gives
// 0x2500. An alarm overrides the direction with run state 3.
std::uint16_t Drive::ModeWord(Clock::time_point now)
{
    const Motion::Direction turning = motion_.Turning();
    int runState = turning == Motion::Direction::Forward ? 1 : turning == Motion::Direction::Reverse ? 2 : 0;
    if (alarm_ != 0)
        runState = 3;
    const int low = motion_.AtSpeed() ? 1 : 0;
    // The remainder lets 101 and 102 count like 1 and 2.
    const int tuning = AutoTuneStatus(now) % 100 == 1 || AutoTuneStatus(now) % 100 == 2 ? 1 : 0;
    return static_cast<std::uint16_t>((mode_ << 12) | (((runState << 2) | low) << 8) | (statusSuffix_ << 4) | tuning);
}

Reply Drive::Control(int bits, Clock::time_point now)
{
    // Under an alarm a command with no bits set is still accepted, so a stop gets through.
    if (alarm_ != 0 && bits != 0)
        return Reply::Refused(kNakMode);
    // Forward wins when both direction bits are set.
    const auto wanted = (bits & 0x02) != 0   ? Motion::Direction::Forward
                        : (bits & 0x04) != 0 ? Motion::Direction::Reverse
                                             : Motion::Direction::Stopped;
    const int tuneSetting = static_cast<int>(Value(96));
    // With 96 at 1 or 101, a run command starts the tuning clock instead of the motor.
    if (wanted != Motion::Direction::Stopped && (tuneSetting == 1 || tuneSetting == 101)) {
        tuning_ = true;
        tuneStart_ = now;
        return Reply::Accepted();
    }
    // A stop during tuning leaves 8 in parameter 96. That is not a start value, so the next run
    // command reaches the motor.
    if (wanted == Motion::Direction::Stopped && tuning_) {
        tuning_ = false;
        values_[96] = 8;
    }
    motion_.Run(wanted);
    return Reply::Accepted();
}

Reply Drive::Monitor(int item, Clock::time_point now)
{
    MonitorValue v = SeriesMonitor(motion_, model_.modelCode, item, now);
    if (item == kTraceStatusItem)
        v.raw = static_cast<std::uint32_t>(TraceStatus(now));
    // The last byte holds the decimals from bit 5 up and the unit below: 2 decimals with unit 1
    // give 0x41.
    return Reply::WithData(Hex(v.raw, 6) + Hex(static_cast<std::uint32_t>((v.decimals << 5) | v.unit), 2));
}

// Index 1 is the newest alarm. The first two digits of the data choose the value returned, 0 to 4;
// the other two are not examined.
Reply Drive::History(int index, const std::string& data) const
{
    std::uint32_t type = 0;
    if (data.size() != 4 || !ParseHex(data.substr(0, 2), type) || type > 4)
        return Reply::Refused(kNakFormat);
    // Index 0 wraps to a huge unsigned number, so it falls into the default entry like an index
    // past the end.
    const std::size_t i = static_cast<std::size_t>(index - 1);
    const HistoryEntry entry = i < history_.size() ? history_[i] : HistoryEntry{};
    static constexpr int kAttributes[5] = {0, (2 << 5) | 1, (2 << 5) | 2, (1 << 5) | 3, 11};
    const std::uint32_t values[5] = {0, entry.frequency, entry.current, entry.voltage, entry.hours};
    return Reply::WithData(Hex(static_cast<std::uint32_t>(entry.code), 2) + "00" + Hex(values[type], 6) +
                           Hex(static_cast<std::uint32_t>(kAttributes[type]), 2));
}

Reply Drive::Location(bool outputs, int index) const
{
    std::string data;
    for (int terminal = 1; terminal <= 4; ++terminal) {
        const int function = outputs ? OutputFunction(index, terminal) : InputFunction(index, terminal);
        data += Hex(static_cast<std::uint32_t>(function), 2);
    }
    // The turning direction is merged into the inputs at bits 1 and 2, so a run commanded by the
    // PC shows at terminals 2 and 3 of location 1.
    const std::uint32_t word = outputs ? OutputBits() : inputBits_ | (StatusWord() & 0x06);
    return Reply::WithData(data + "00" + Hex((word >> ((index - 1) * 4)) & 0xF, 2));
}

Reply Drive::AnalyzerCommand(int code, const std::string& data, Clock::time_point now)
{
    std::uint32_t value = 0;
    if (data.size() != 4 || !ParseHex(data, value))
        return Reply::Refused(kNakFormat);
    // Four hex digits give at most 0xFFFF, so the cast loses nothing.
    const auto word = static_cast<std::uint16_t>(value);
    switch (code) {
    case 0x8700:
        if (value == 0) {
            analyzer_.Stop();
        } else if (value >= 0x100 && value <= 0x102) {
            analyzer_.Start(static_cast<int>(value - 0x100), Analyzer::RatingTorque(model_.capacityCode) / 10000.0,
                            now);
        } else {
            return Reply::Refused(kNakRange);
        }
        return Reply::Accepted();
    case 0x8701:
        analyzer_.SetTorque(word);
        return Reply::Accepted();
    case 0x8702:
        analyzer_.SetStrokeLimit(word);
        return Reply::Accepted();
    case 0x8703:
        if (value > 1)
            return Reply::Refused(kNakRange);
        analyzer_.SetAxisDirection(word);
        return Reply::Accepted();
    default:
        analyzer_.SetFilterTimeConst(word);
        return Reply::Accepted();
    }
}

// Level 2 opens the parameter clears and level 3 the E2ROM writes. A wrong code is refused but
// does not withdraw a release already given.
Reply Drive::Release(int level, const std::string& data)
{
    if (data != (level == 2 ? kLevel2Code : kLevel3Code))
        return Reply::Refused(kNakLocked);
    (level == 2 ? level2_ : level3_) = true;
    return Reply::Accepted();
}

Reply Drive::Memory(int words, const std::string& data)
{
    std::uint32_t address = 0;
    if (data.size() != 4 || !ParseHex(data, address))
        return Reply::Refused(kNakFormat);
    std::string text;
    for (int w = 0; w < words; ++w) {
        // Addresses advance by 2 per word and wrap at 16 bits, so 0xFFFE is followed by 0x0000.
        const auto at = static_cast<std::uint16_t>(address + 2 * w);
        const auto e2 = e2rom_.find(at);
        // From 0x6000 up the word comes from the trace memory, below that from e2rom_, where an
        // unset word reads as 0.
        text += Hex(at >= 0x6000 ? Trace().Word(at) : e2 == e2rom_.end() ? 0 : e2->second, 4);
    }
    return Reply::WithData(text);
}

Reply Drive::Handle(const Request& request, Clock::time_point now)
{
    // Running this first lets each handler see the state of this moment, such as a tuning that has
    // just ended.
    Advance(now);
    if (request.shortForm) {
        std::uint32_t bits = 0;
        if (request.instruction != "FA")
            return Reply::Refused(kNakInstruction);
        if (request.data.size() != 2 || !ParseHex(request.data, bits))
            return Reply::Refused(kNakFormat);
        return Control(static_cast<int>(bits), now);
    }
    std::uint32_t code = 0;
    if (!ParseHex(request.instruction, code))
        return Reply::Refused(kNakInstruction);
    return Dispatch(static_cast<int>(code), request.data, now);
}

Reply Drive::SetMode(int mode)
{
    mode_ = mode;
    return Reply::Accepted();
}

// The code must be 0x0642 to 0x0644, as it indexes the table directly: 0x0643 reads parameter 8. A
// number the model does not list still answers, with attribute 0.
Reply Drive::Setting(int code) const
{
    static constexpr int kParams[3] = {7, 8, 22};
    const int number = kParams[code - 0x0642];
    const ParamSpec* spec = model_.Find(number);
    const int attribute = spec != nullptr ? spec->Attribute() : 0;
    return Reply::WithData("00" + Hex(Value(number), 6) + Hex(static_cast<std::uint32_t>(attribute), 2) + "00");
}

// The value is in hundredths of a hertz: 001770 is 6000, or 60.00 Hz. It may not exceed parameter
// 1, and the last two of the eight digits are not examined.
Reply Drive::WriteFrequency(const std::string& data)
{
    std::uint32_t value = 0;
    if (data.size() != 8 || !ParseHex(data.substr(0, 6), value))
        return Reply::Refused(kNakFormat);
    if (value > Value(1))
        return Reply::Refused(kNakRange);
    motion_.SetFrequency(value);
    return Reply::Accepted();
}

// Only the first two characters must be hex; the next four are kept as text and the seventh as a
// single character.
Reply Drive::SetPuCode(const std::string& data)
{
    std::uint32_t value = 0;
    if (data.size() != 8 || !ParseHex(data.substr(0, 2), value))
        return Reply::Refused(kNakFormat);
    puCode_ = static_cast<int>(value);
    puVersion_ = data.substr(2, 4);
    puSubNumber_ = data[6];
    return Reply::Accepted();
}

std::string Drive::Describe(Clock::time_point now)
{
    Advance(now);
    std::ostringstream text;
    text << model_.name << " mode " << mode_ << " alarm " << alarm_ << " set " << motion_.SetFrequency() / 100.0
         << " Hz output " << motion_.OutputFrequency() / 100.0 << " Hz status " << Hex(StatusWord(), 4) << " command "
         << CommandName(motion_.Command()) << " tuning " << AutoTuneStatus(now) << " trace " << traceState_;
    for (std::size_t i = 0; i < fmAm_.size(); ++i)
        text << (i == 0 ? " fm " : " am ") << fmAm_[i] << " kind " << fmAmKind_[i];
    for (const auto& [number, tenths] : analogInput_)
        text << " input " << number << " " << tenths;
    for (const auto& [number, a] : adjust_)
        text << " adjust " << number << " " << a.analog << " " << a.offsetGain;
    text << " " << analyzer_.Describe();
    return text.str();
}

}  // namespace drivesim
