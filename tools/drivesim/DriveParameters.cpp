// The parameter instructions of a simulated drive: ordinary parameters, program
// steps, calibration and adjustment values, initial values, the user clear list,
// the parameter clears and the E2ROM words.
#include "tools/drivesim/Drive.h"

namespace drivesim {

namespace {

// Reads, writes and clears the drive's stored values as fixed-width hex text. ReadParameter and
// WriteParameter sort a number by range first, into program steps, the timer, meter calibration or
// adjustments, and only then look it up in the model. Each group has its own store and data
// layout. Ordinary writes go through SetParameterRaw, which also drives the trace, and then
// through LinkMaximumFrequencies. Clears need the level 2 release and E2ROM writes the level 3
// release. Malformed, out-of-range or locked requests are refused before anything is stored.
constexpr int kFirstStep = 201;
constexpr int kTimerStep = 231;
constexpr int kMaximumFrequency = 1;
constexpr int kHighSpeedMaximum = 18;
// The order follows the instruction codes from 0x84F8, since ParameterClear uses the offset as the
// index.
constexpr char kClearGuards[3][5] = {"9696", "9966", "5A5A"};

// Accepts upper case only, and empty text passes, so the caller must check the length as well.
bool IsHexText(const std::string& text)
{
    return text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

// Covers 201 to 230; the timer at 231 is left out because its data is shorter.
bool IsStep(int n)
{
    return n >= kFirstStep && n < kTimerStep;
}
bool IsFmAm(int n)
{
    return n == 900 || n == 901;
}
bool IsAdjust(int n)
{
    return n >= 902 && n <= 939;
}

// Decimals in bits 5 and 6, unit code in bits 0 to 4. A step's frequency is kept
// in tenths of a hertz, as the PC writes it, up to 400.0 Hz; its second time part
// (seconds or minutes) up to 59.
constexpr int kStepDecimals = 1;
// One decimal with unit 1 gives 0x21.
constexpr int kStepAttribute = (kStepDecimals << 5) | 1;
constexpr std::uint32_t kStepMaxFrequency = 4000;
constexpr std::uint32_t kStepMaxSecondPart = 59;
constexpr int kPercentOneDecimal = (1 << 5) | 5;
constexpr int kHzTwoDecimals = (2 << 5) | 1;

}  // namespace

// Fills digits from the right, pads with zeros and silently drops what does not fit: 0x12345 at
// width 4 gives 2345.
std::string Hex(std::uint32_t value, int width)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

// At most eight digits, which just fill 32 bits. Lower case is refused. After a failure the value
// may hold the digits read so far, so it must not be used.
bool ParseHex(const std::string& text, std::uint32_t& value)
{
    if (text.empty() || text.size() > 8)
        return false;
    value = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return false;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

Reply Drive::ReadParameter(int number, const std::string& data)
{
    if (IsStep(number)) {
        if (data != "1000")
            return Reply::Refused(kNakFormat);
        const ProgramStep& step = program_[static_cast<std::size_t>(number - kFirstStep)];
        // The direction sits from bit 5 up with a fixed 1 below it: direction 2 gives 0x41.
        const int timeByte = (step.direction << 5) | 1;
        return Reply::WithData(Hex(static_cast<std::uint32_t>(step.timeDec), 2) +
                               Hex(static_cast<std::uint32_t>(step.timeInt), 2) + Hex(step.frequency, 4) +
                               Hex(static_cast<std::uint32_t>(timeByte), 2) + Hex(kStepAttribute, 2));
    }
    if (number == kTimerStep) {
        if (!data.empty())
            return Reply::Refused(kNakFormat);
        const ProgramStep& timer = program_.back();
        return Reply::WithData("00" + Hex(static_cast<std::uint32_t>(timer.timeDec), 2) +
                               Hex(static_cast<std::uint32_t>(timer.timeInt), 2) + "04");
    }
    if (IsFmAm(number)) {
        if (data != "1000" && data != "0000")
            return Reply::Refused(kNakFormat);
        const std::size_t i = static_cast<std::size_t>(number - 900);
        // A limit of 0 means no limit; otherwise the last byte turns to 1 once the written value
        // reaches it.
        const bool atLimit = meterLimit_[i] != 0 && fmAm_[i] >= meterLimit_[i];
        return Reply::WithData("0000" + Hex(fmAm_[i], 6) + Hex(atLimit ? 1 : 0, 2));
    }
    if (IsAdjust(number)) {
        if (data == "1000") {
            // The analog input now present at the terminal.
            return Reply::WithData(Hex(AnalogInput(number), 4) + "00" + Hex(kPercentOneDecimal, 2));
        }
        if (data == "0000") {
            // A calibration never written reads as zeros and stays unwritten.
            const auto it = adjust_.find(number);
            const Adjustment a = it != adjust_.end() ? it->second : Adjustment{};
            return Reply::WithData(Hex(a.analog, 4) + Hex(a.offsetGain, 6) + Hex(kHzTwoDecimals, 2));
        }
        return Reply::Refused(kNakFormat);
    }
    const ParamSpec* spec = model_.Find(number);
    if (spec == nullptr)
        return Reply::Refused(kNakInstruction);
    if (!data.empty())
        return Reply::Refused(kNakFormat);
    return Reply::WithData("0000" + Hex(Value(number), 6) + Hex(static_cast<std::uint32_t>(spec->Attribute()), 2));
}

std::optional<std::string> Drive::StepText(int number) const
{
    if (!IsStep(number))
        return std::nullopt;
    const ProgramStep& step = program_[static_cast<std::size_t>(number - kFirstStep)];
    return "raw " + std::to_string(step.frequency) + " decimals " + std::to_string(kStepDecimals) +
           " direction " + std::to_string(step.direction) + " time " + std::to_string(step.timeInt) + " " +
           std::to_string(step.timeDec);
}

// Returns 0 for an unknown number and does not ask the model, so it also finds the behaviour
// defaults the model does not list.
std::uint32_t Drive::Value(int number) const
{
    const auto it = values_.find(number);
    return it != values_.end() ? it->second : 0;
}

std::uint32_t Drive::AnalogInput(int number) const
{
    const auto it = analogInput_.find(number);
    // Until one is set, each terminal shows its own made-up input: 905 gives 400 + 30 = 430
    // tenths, or 43.0.
    return it != analogInput_.end() ? it->second : static_cast<std::uint32_t>(400 + (number - 902) * 10);
}

// Sets the value from which a read of 900 or 901 reports the limit as reached; 0 turns that off.
bool Drive::SetMeterLimit(int number, std::uint32_t limit)
{
    if (!IsFmAm(number))
        return false;
    meterLimit_[static_cast<std::size_t>(number - 900)] = limit;
    return true;
}

bool Drive::SetAnalogInput(int number, std::uint32_t tenths)
{
    // The value must fit the four hex digits of a read and the 16 bits of a stored calibration.
    if (!IsAdjust(number) || tenths > 0xFFFF)
        return false;
    analogInput_[number] = tenths;
    return true;
}

// A number the model does not list answers with zeros instead of a refusal, unlike ReadParameter.
Reply Drive::ReadInitValue(int number) const
{
    const ParamSpec* spec = model_.Find(number);
    if (spec == nullptr)
        return Reply::WithData("000000000000");
    return Reply::WithData("00" + Hex(spec->factory, 6) + Hex(static_cast<std::uint32_t>(spec->Attribute()), 2) + "00");
}

Reply Drive::WriteParameter(int number, const std::string& data, Clock::time_point now)
{
    std::uint32_t value = 0;
    if (IsStep(number) || number == kTimerStep) {
        const bool timer = number == kTimerStep;
        if (data.size() != (timer ? 4u : 12u) || !IsHexText(data))
            return Reply::Refused(kNakFormat);
        // Works on a copy, so a refused write leaves the stored step whole, and a timer write
        // keeps the frequency and direction already there. The timer lands at index 30, which must
        // be the last element because ReadParameter fetches it with back().
        ProgramStep step = program_[static_cast<std::size_t>(number - kFirstStep)];
        std::uint32_t timeDec = 0, timeInt = 0, frequency = 0, direction = 0;
        static_cast<void>(ParseHex(data.substr(0, 2), timeDec));
        static_cast<void>(ParseHex(data.substr(2, 2), timeInt));
        if (!timer) {
            // As an example, 051000025810 holds the time parts 5 and 16, frequency 0x258 = 600
            // (60.0 Hz) and direction 1. The final digit must be hex but is otherwise not used.
            static_cast<void>(ParseHex(data.substr(4, 6), frequency));
            static_cast<void>(ParseHex(data.substr(10, 1), direction));
            if (frequency > kStepMaxFrequency || direction > 2 || timeDec > kStepMaxSecondPart)
                return Reply::Refused(kNakRange);
            step.frequency = frequency;
            step.direction = static_cast<int>(direction);
        }
        // This bound catches both time parts of the timer; for a step the first part was already
        // held to 59.
        if (timeDec > 99 || timeInt > 99)
            return Reply::Refused(kNakRange);
        step.timeDec = static_cast<int>(timeDec);
        step.timeInt = static_cast<int>(timeInt);
        program_[static_cast<std::size_t>(number - kFirstStep)] = step;
        return Reply::Accepted();
    }
    if (IsFmAm(number)) {
        // The first two digits give the kind, 00 or 01, and the other six the value.
        if (data.size() != 8 || !ParseHex(data.substr(2), value) ||
            (data.substr(0, 2) != "01" && data.substr(0, 2) != "00")) {
            return Reply::Refused(kNakFormat);
        }
        const std::size_t i = static_cast<std::size_t>(number - 900);
        fmAm_[i] = value;
        fmAmKind_[i] = data.substr(0, 2) == "00" ? 0 : 1;
        return Reply::Accepted();
    }
    if (IsAdjust(number)) {
        std::uint32_t analog = 0, gain = 0, dataCode = 0;
        if (data.size() != 12 || !ParseHex(data.substr(0, 4), analog) || !ParseHex(data.substr(4, 6), gain) ||
            !ParseHex(data.substr(10, 1), dataCode)) {
            return Reply::Refused(kNakFormat);
        }
        // Checked before adjust_ is indexed, which would create an entry: a refused write leaves
        // an unwritten calibration unwritten. The gain has two decimals, so 40000 is 400.00 Hz.
        if (dataCode > 2 || gain > 40000)
            return Reply::Refused(kNakRange);
        Adjustment& a = adjust_[number];
        // Code 0 stores the analog value sent, code 1 the input now present at the terminal, and
        // code 2 keeps the old analog value and changes only the offset or gain.
        if (dataCode == 0)
            a.analog = static_cast<std::uint16_t>(analog);
        if (dataCode == 1)
            a.analog = static_cast<std::uint16_t>(AnalogInput(number));
        a.offsetGain = gain;
        return Reply::Accepted();
    }
    const ParamSpec* spec = model_.Find(number);
    if (spec == nullptr)
        return Reply::Refused(kNakInstruction);
    if (data.size() != 8 || data.substr(6) != "00" || !ParseHex(data.substr(0, 6), value)) {
        return Reply::Refused(kNakFormat);
    }
    if (!spec->Accepts(value))
        return Reply::Refused(kNakRange);
    if (!SetParameterRaw(number, value, now))
        return Reply::Refused(kNakInstruction);
    LinkMaximumFrequencies(number, value, now);
    // Writing 96 abandons a running tuning; otherwise the next Advance would overwrite the new
    // value with a progress status.
    if (number == 96)
        tuning_ = false;
    return Reply::Accepted();
}

// Keeps parameters 1 and 18 equal by copying whichever was written to the other. It stores through
// SetParameterRaw rather than WriteParameter, so the copy does not trigger another one.
void Drive::LinkMaximumFrequencies(int written, std::uint32_t raw, Clock::time_point now)
{
    if (written != kMaximumFrequency && written != kHighSpeedMaximum)
        return;
    const int linked = written == kMaximumFrequency ? kHighSpeedMaximum : kMaximumFrequency;
    const ParamSpec* from = model_.Find(written);
    const ParamSpec* to = model_.Find(linked);
    if (to == nullptr)
        return;
    // The wider type keeps the multiplication by tens from overflowing 32 bits.
    std::uint64_t value = raw;
    // These two raw values are markers, not frequencies, so they are copied without scaling.
    const bool special = raw == kRaw9999 || raw == kRaw8888;
    // Rescales between the decimals of the two parameters: 12000 with two decimals becomes 1200
    // with one. Going down, the division cuts off the extra digits.
    for (int d = from->decimals; !special && d < to->decimals; ++d)
        value *= 10;
    for (int d = to->decimals; !special && d < from->decimals; ++d)
        value /= 10;
    static_cast<void>(SetParameterRaw(linked, static_cast<std::uint32_t>(value), now));
}

// Adds one number per call; 0xFFFF empties the list. Adding a number twice changes nothing, as the
// list is a set.
Reply Drive::ClearList(const std::string& data)
{
    std::uint32_t index = 0;
    if (data.size() != 4 || !ParseHex(data, index))
        return Reply::Refused(kNakFormat);
    if (index == 0xFFFF) {
        clearList_.clear();
        return Reply::Accepted();
    }
    if (index > 999)
        return Reply::Refused(kNakRange);
    clearList_.insert(static_cast<int>(index));
    return Reply::Accepted();
}

// Returns 32 numbers as a mask, with bit 0 for the base: with 1 and 7 listed, base 0 gives
// 00000082.
Reply Drive::ReadClearList(const std::string& data) const
{
    std::uint32_t base = 0;
    if (data.size() != 4 || !ParseHex(data, base))
        return Reply::Refused(kNakFormat);
    std::uint32_t mask = 0;
    for (int bit = 0; bit < 32; ++bit) {
        if (clearList_.count(static_cast<int>(base) + bit) != 0)
            mask |= 1u << bit;
    }
    return Reply::WithData(Hex(mask, 8));
}

// The code must be 0x84F8 to 0x84FA, giving kinds 0 to 2. Kinds 0 and 1 reset the model's
// parameters and the program, and kind 1 also the calibrations; kind 2 resets only parameters on
// the clear list. The E2ROM words and the list itself stay.
Reply Drive::ParameterClear(int code, const std::string& data)
{
    const int kind = code - 0x84F8;
    if (data != kClearGuards[kind])
        return Reply::Refused(kNakRange);
    if (!level2_)
        return Reply::Refused(kNakLocked);
    // A clear is refused while the motor turns, even with the right guard and release.
    if (motion_.Turning() != Motion::Direction::Stopped)
        return Reply::Refused(kNakMode);
    for (const ParamSpec& spec : model_.params) {
        if (kind == 2 && clearList_.count(spec.number) == 0)
            continue;
        values_[spec.number] = spec.factory;
    }
    if (kind == 1) {
        fmAm_ = {};
        fmAmKind_ = {};
        adjust_.clear();
    }
    if (kind != 2)
        program_ = {};
    // The values were stored directly, past SetParameterRaw, so the trace settings must be marked
    // as changed here.
    traceDirty_ = true;
    return Reply::Accepted();
}

// A read sends a four-digit address, a write adds a four-digit word. Only writes need the level 3
// release, and the format is checked before the lock.
Reply Drive::E2Rom(bool write, const std::string& data)
{
    std::uint32_t address = 0, word = 0;
    if (data.size() != (write ? 8u : 4u) || !ParseHex(data.substr(0, 4), address))
        return Reply::Refused(kNakFormat);
    if (!write) {
        const auto it = e2rom_.find(static_cast<std::uint16_t>(address));
        return Reply::WithData(Hex(it == e2rom_.end() ? 0 : it->second, 4));
    }
    if (!ParseHex(data.substr(4), word))
        return Reply::Refused(kNakFormat);
    if (!level3_)
        return Reply::Refused(kNakLocked);
    e2rom_[static_cast<std::uint16_t>(address)] = static_cast<std::uint16_t>(word);
    return Reply::Accepted();
}

}  // namespace drivesim
