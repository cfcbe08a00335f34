// The dispatch of every instruction code of a simulated drive: a table from code
// ranges to the answer each gives, searched in order, the first match answering.
#include "tools/drivesim/Drive.h"

namespace drivesim {

namespace {

// Parameter numbers run from 0 to 999, so a parameter range ends 0x3E7 above its base. That keeps
// the read range below 0x0462 and the write range at 0x8000 below 0x8461, the lowest of the other
// codes on either side.
constexpr int kParamCount = 1000;

}  // namespace

// Finds the first route whose range holds the code and lets its handler answer. Order matters
// where ranges overlap: the two wide monitor ranges stand last, because they also span 0x0620 to
// 0x065F and the analyzer reads 0x0700, 0x0706 and 0x0707. A new code inside a monitor range must
// be placed above them, or Monitor would answer it.
Reply Drive::Dispatch(int code, const std::string& data, Clock::time_point now)
{
    using Handler = Reply (*)(Drive & d, int code, const std::string& data, Clock::time_point now);
    // A code range with both ends included; a single code has first equal to last.
    struct Route {
        int first;
        int last;
        // A plain function pointer, so the handlers are lambdas without captures and receive the
        // drive as `d`. Being written inside a member function, they may use its private members.
        Handler handle;
    };
    // A word of four hexadecimal digits in the data, or nullopt.
    static constexpr auto word = [](const std::string& data) -> std::optional<std::uint32_t> {
        std::uint32_t value = 0;
        // The length is tested as well as the digits, so "1F" is refused while "001F" gives 31.
        return data.size() == 4 && ParseHex(data, value) ? std::optional<std::uint32_t>(value) : std::nullopt;
    };
    // Built once and shared by the drives, so an entry must not hold state of one drive. Handlers
    // that serve a range mostly subtract a base to get a number or index; 0x0631 to 0x0638, for
    // instance, become history entries 1 to 8.
    static const Route kRoutes[] = {
        {0, kParamCount - 1, [](Drive& d, int c, const std::string& data, Clock::time_point) {
             return d.ReadParameter(c, data);
         }},
        {0x2000, 0x2000 + kParamCount - 1, [](Drive& d, int c, const std::string& data, Clock::time_point) {
             // Same read as in the range from 0: codes 0x0009 and 0x2009 both read parameter 9.
             return d.ReadParameter(c - 0x2000, data);
         }},
        {0x4000, 0x4000 + kParamCount - 1,
         [](Drive& d, int c, const std::string&, Clock::time_point) { return d.ReadInitValue(c - 0x4000); }},
        {0x8000, 0x8000 + kParamCount - 1, [](Drive& d, int c, const std::string& data, Clock::time_point now) {
             // Code 0x8009 writes parameter 9. The time goes along because a write can start
             // something timed, such as the trace.
             return d.WriteParameter(c - 0x8000, data, now);
         }},
        {0xA000, 0xA000 + kParamCount - 1, [](Drive& d, int c, const std::string& data, Clock::time_point now) {
             // Takes the same path as the range at 0x8000, so 0xA009 also writes parameter 9.
             return d.WriteParameter(c - 0xA000, data, now);
         }},
        {0x8510, 0x8511, [](Drive& d, int c, const std::string&, Clock::time_point) { return d.SetMode(c - 0x8510); }},
        {0x8513, 0x8514, [](Drive& d, int c, const std::string&, Clock::time_point) { return d.SetMode(c - 0x8510); }},
        {0x84F8, 0x84FA,
         [](Drive& d, int c, const std::string& data, Clock::time_point) { return d.ParameterClear(c, data); }},
        {0x8700, 0x8704, [](Drive& d, int c, const std::string& data, Clock::time_point now) {
             // The code is passed on whole, not as an offset, so AnalyzerCommand compares against
             // the full values 0x8700 to 0x8704.
             return d.AnalyzerCommand(c, data, now);
         }},
        {0x0620, 0x0622,
         [](Drive& d, int c, const std::string&, Clock::time_point) {
             // The index runs from 0 to 2, so the model must provide three options.
             return Reply::WithData(d.model_.options[static_cast<std::size_t>(c - 0x0620)]);
         }},
        {0x0631, 0x0638,
         [](Drive& d, int c, const std::string& data, Clock::time_point) { return d.History(c - 0x0630, data); }},
        {0x0642, 0x0644, [](Drive& d, int c, const std::string&, Clock::time_point) { return d.Setting(c); }},
        {0x0650, 0x0658,
         [](Drive& d, int c, const std::string&, Clock::time_point) { return d.Location(false, c - 0x064F); }},
        {0x065A, 0x065F,
         [](Drive& d, int c, const std::string&, Clock::time_point) { return d.Location(true, c - 0x0659); }},
        {0x0462, 0x0462, [](Drive& d, int, const std::string& data, Clock::time_point) { return d.ReadClearList(data); }},
        {0x8461, 0x8461, [](Drive& d, int, const std::string& data, Clock::time_point) { return d.ClearList(data); }},
        {0x0505, 0x0505,
         [](Drive& d, int, const std::string&, Clock::time_point now) {
             // The status is worked out for the given time, as a running tuning moves on with it.
             return Reply::WithData(Hex(static_cast<std::uint32_t>(d.AutoTuneStatus(now)), 4));
         }},
        {0x0F04, 0x0F04, [](Drive& d, int, const std::string& data, Clock::time_point) { return d.E2Rom(false, data); }},
        {0x8F04, 0x8F04, [](Drive& d, int, const std::string& data, Clock::time_point) { return d.E2Rom(true, data); }},
        {0x84E0, 0x84E0,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             // The reset is done before the reply is formed, and that reply is Silent rather than
             // Accepted.
             d.Reset();
             return Reply::Silent();
         }},
        {0x0502, 0x0503,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             // Twelve characters in fixed places: a set frequency of 6000 (0x1770) gives "00",
             // "001770", "41" and "00".
             return Reply::WithData("00" + Hex(d.motion_.SetFrequency(), 6) + Hex((2 << 5) | 1, 2) + "00");
         }},
        {0x8502, 0x8503, [](Drive& d, int, const std::string& data, Clock::time_point) { return d.WriteFrequency(data); }},
        {0x0504, 0x0504,
         [](Drive& d, int, const std::string&, Clock::time_point) { return Reply::WithData(Hex(d.StatusWord(), 4)); }},
        {0x8504, 0x8504,
         [](Drive& d, int, const std::string& data, Clock::time_point now) {
             const std::optional<std::uint32_t> value = word(data);
             // Four digits reach at most 0xFFFF, so the cast to int keeps the value. Anything else
             // in the data is refused before the drive is touched.
             return value ? d.Control(static_cast<int>(*value), now) : Reply::Refused(kNakFormat);
         }},
        {0x0510, 0x0510,
         [](Drive& d, int, const std::string&, Clock::time_point now) { return Reply::WithData(Hex(d.ModeWord(now), 4)); }},
        {0x8628, 0x8628,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             d.history_.clear();
             return Reply::Accepted();
         }},
        {0x852F, 0x852F, [](Drive& d, int, const std::string&, Clock::time_point now) { return d.Control(0x02, now); }},
        {0x853F, 0x853F, [](Drive& d, int, const std::string&, Clock::time_point now) { return d.Control(0x04, now); }},
        {0x854F, 0x854F, [](Drive& d, int, const std::string&, Clock::time_point now) { return d.Control(0x00, now); }},
        {0x0FE6, 0x0FE6,
         [](Drive& d, int, const std::string& data, Clock::time_point) {
             const std::optional<std::uint32_t> address = word(data);
             if (!address)
                 return Reply::Refused(kNakFormat);
             // Reads the trace memory directly, while 0x0FE0 and 0x0FF0 go through Memory, which
             // chooses between trace memory and E2ROM by the address.
             return Reply::WithData(Hex(d.Trace().Word(static_cast<std::uint16_t>(*address)), 4));
         }},
        {0x0FE0, 0x0FE0, [](Drive& d, int, const std::string& data, Clock::time_point) { return d.Memory(1, data); }},
        {0x0FF0, 0x0FF0, [](Drive& d, int, const std::string& data, Clock::time_point) { return d.Memory(2, data); }},
        {0x0640, 0x0640,
         [](Drive& d, int, const std::string&, Clock::time_point) { return Reply::WithData(Hex(d.troubleA1_, 8)); }},
        {0x0641, 0x0641,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             // Until a frequency has been set together with the A2 word, the set frequency is
             // reported in its place. The reply has 4 + 6 + 2 digits.
             return Reply::WithData(Hex(d.troubleA2_, 4) +
                                    Hex(d.troubleA2Frequency_.value_or(d.motion_.SetFrequency()), 6) +
                                    Hex((2 << 5) | 1, 2));
         }},
        {0x0623, 0x0623,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             // Bits 1 and 2 of the status word are merged into the input terminals: inputs 0x0001
             // with status 0x0003 read as "00030000".
             return Reply::WithData(Hex(d.inputBits_ | (d.StatusWord() & 0x06), 4) + "0000");
         }},
        {0x0624, 0x0624,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             return Reply::WithData(Hex(d.OutputBits(), 4) + "0000");
         }},
        {0x062A, 0x062A,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             // The input bits alone, without the status bits that 0x0623 merges in, and eight
             // digits wide instead of four.
             return Reply::WithData(Hex(d.inputBits_, 8) + "0000");
         }},
        {0x062B, 0x062B,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             // The same output bits as 0x0624, in eight digits instead of four.
             return Reply::WithData(Hex(d.OutputBits(), 8) + "0000");
         }},
        {0x0500, 0x0500,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             // Eight characters: two of model code, four of capacity, one of voltage class and a
             // closing zero. Hex keeps the low digits, so a voltage class above 15 would lose its
             // upper part.
             return Reply::WithData(Hex(static_cast<std::uint32_t>(d.model_.modelCode), 2) +
                                    Hex(static_cast<std::uint32_t>(d.model_.capacityCode), 4) +
                                    Hex(static_cast<std::uint32_t>(d.model_.voltageClass), 1) + "0");
         }},
        {0x8500, 0x8500, [](Drive& d, int, const std::string& data, Clock::time_point) { return d.SetPuCode(data); }},
        {0x0FD0, 0x0FD0,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             return Reply::WithData(std::string(1, d.model_.subNumber) + "000" + d.model_.version);
         }},
        {0x0FD1, 0x0FD1,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             // Differs from 0x0FD0 in the region after the sub-number, followed by two zeros
             // instead of three.
             return Reply::WithData(std::string(1, d.model_.subNumber) + d.model_.region + "00" + d.model_.version);
         }},
        {0x8F5A, 0x8F5A, [](Drive& d, int, const std::string& data, Clock::time_point) { return d.Release(2, data); }},
        {0x8FA5, 0x8FA5, [](Drive& d, int, const std::string& data, Clock::time_point) { return d.Release(3, data); }},
        {0x0700, 0x0700,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             // Two digits of status, then two of error: a start refused for a zero stroke limit
             // reads "0304". The analyzer is not advanced here, so a measurement whose time is up
             // reads as 1 until Analyzer::Advance has run.
             return Reply::WithData(Hex(static_cast<std::uint32_t>(d.analyzer_.Status()), 2) +
                                    Hex(static_cast<std::uint32_t>(d.analyzer_.Error()), 2));
         }},
        {0x0706, 0x0706,
         [](Drive& d, int, const std::string&, Clock::time_point) {
             // Capacity code 75 gives 39789, sent as "00009B6D".
             return Reply::WithData(Hex(Analyzer::RatingTorque(d.model_.capacityCode), 8));
         }},
        {0x0707, 0x0707,
         [](Drive& d, int, const std::string& data, Clock::time_point) {
             const std::optional<std::uint32_t> index = word(data);
             // The limit matches the 256 samples, which Torque and Speed index directly. Malformed
             // data gets the range refusal here too, not the format one.
             if (!index || *index > 255)
                 return Reply::Refused(kNakRange);
             // Torque first, then speed. After a measurement at 100 % torque, index 0 reads
             // "07D00000", since the sequence starts positive and the machine at rest.
             return Reply::WithData(Hex(d.analyzer_.Torque(static_cast<int>(*index)), 4) +
                                    Hex(d.analyzer_.Speed(static_cast<int>(*index)), 4));
         }},
        {0x0600, 0x066F,
         [](Drive& d, int c, const std::string&, Clock::time_point now) { return d.Monitor(c - 0x0600, now); }},
        {0x0670, 0x076F,
         [](Drive& d, int c, const std::string&, Clock::time_point now) { return d.Monitor(c - 0x0670, now); }},
    };
    // The last two routes both count monitor items from 0, so 0x0605 and 0x0675 ask for the same
    // item 5. Codes that the routes above leave free fall through to them: 0x0630 is item 0x30.
    for (const Route& route : kRoutes) {
        if (code >= route.first && code <= route.last)
            return route.handle(*this, code, data, now);
    }
    // Reached by codes in the gaps between ranges, such as 0x8512 between the mode commands.
    return Reply::Refused(kNakInstruction);
}

}  // namespace drivesim
