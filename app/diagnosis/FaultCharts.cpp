/*
 * Works out likely reasons for a drive symptom from live readings of one station. Each Diagnose
 * function starts with an empty ChartReadings, fills it read by read, and picks numbered texts
 * according to the series, the drive's state and its parameters. Some failed reads end the
 * diagnosis early, and what was gathered before them is still returned; others leave a gap or an
 * error text and the work goes on. The terminal lamps come from two bit words whose lamp order
 * must agree with the labels.
 */
#include "app/diagnosis/FaultCharts.h"

#include "app/core/MonitorLookups.h"
#include "app/core/ReferenceData.h"
#include "app/core/ReferenceTables.h"
#include "app/core/StringTable.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSeriesP = 37;
constexpr int kSeriesL = 191;
constexpr int kSeriesN = 85;
constexpr int kSeriesMJ = 170;
constexpr int kSeriesM = 245;

constexpr int kMonitorOutputFrequency = 1537;
constexpr int kMonitorOutputCurrent = 1538;
constexpr int kMonitorSetFrequency = 1541;
constexpr int kMonitorMotorSpeed = 1542;
constexpr int kFirstModeText = 3095;
constexpr int kBitStf = 0;
constexpr int kBitStr = 1;
constexpr int kBitStop = 9;
constexpr int kAlarmState = 3;
constexpr int kModePuJog = 3;

const QString kCrLf = QStringLiteral("\r\n");
// Parameters 80 and 81 are compared with this as text, so it also serves as the starting value for
// a parameter that is not read.
const QString kNoSetting = QStringLiteral("9999");

// Texts by number joined with CR LF, none after the last.
QString Lines(std::initializer_list<int> numbers)
{
    QStringList lines;
    for (int n : numbers) {
        lines << LoadText(n);
    }
    // Three numbers give two line breaks. A caller that adds further text must put its own break
    // after the result.
    return lines.join(kCrLf);
}

bool IsSeries(int series, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), series) != codes.end();
}

QString MonitorText(DiagnosisLink& link, int station, int code)
{
    MonitorReading reading;
    const std::uint32_t result = link.ReadMonitor(station, code, reading);
    // A failed read shows its error text in the value's place, so one missing monitor value does
    // not stop a diagnosis.
    return result == kResultOk ? reading.text : ReadErrorText(result);
}

int OutputMonitor(int series)
{
    // Series P shows the motor speed in the output row, the others the output frequency.
    return series == kSeriesP ? kMonitorMotorSpeed : kMonitorOutputFrequency;
}

// The lamps of both terminal words; a word that cannot be read lights nothing.
// `inputs` keeps the input word, 0 when it could not be read; the result of that read
// is returned.
std::uint32_t ReadLamps(DiagnosisLink& link, int station, int series, ChartReadings& r, std::int32_t& inputs)
{
    inputs = 0;
    const std::uint32_t result = link.ReadInputTerminals(station, inputs);
    // Clearing the word on failure keeps every input lamp dark, whatever the call left behind. The
    // caller needs the returned result to tell this from inputs that are really all off.
    if (result != kResultOk) {
        inputs = 0;
    }
    std::int32_t outputs = 0;
    // A failed output read is not reported; it just leaves the output lamps dark.
    if (link.ReadOutputTerminals(station, outputs) != kResultOk) {
        outputs = 0;
    }
    r.Lamps = TerminalLamps(series, inputs, outputs);
    return result;
}

bool Running(const OperationModeReading& m)
{
    // A nonzero statusLow counts as running whatever runState says, so an alarm state can count as
    // running as well.
    return m.statusLow != 0 || m.runState == 1 || m.runState == 2;
}

}  // namespace

std::array<QString, kLampCount> LampLabels(int series)
{
    // The positions must match TerminalLamps. Series P has eight inputs, four outputs and five
    // unused places; the others have twelve inputs followed by five outputs.
    if (series == kSeriesP) {
        return {"STF", "STR", "DI1", "DI2", "DI3", "DI4", "OH", "RES", "DO1", "DO2", "DO3", "ABC", "", "", "", "", ""};
    }
    return {"STF", "STR", "STOP", "RH", "RM", "RL", "JOG", "RT", "MRS", "RES", "AU", "CS", "RUN", "SU", "IPF", "OL",
            "FU"};
}

LampStates TerminalLamps(int series, std::int32_t inputs, std::int32_t outputs)
{
    // Lamp of each input bit from bit 0 on, and the first lamp of the output bits.
    static constexpr std::array<int, 12> kOtherInputs = {0, 1, 10, 7, 5, 4, 3, 6, 8, 2, 9, 11};
    // Lamps without a bit stay off, such as the last five places of series P.
    LampStates lamps{};
    const bool p = series == kSeriesP;
    const int inputBits = p ? 8 : static_cast<int>(kOtherInputs.size());
    for (int bit = 0; bit < inputBits; ++bit) {
        // Series P uses the bit number as the lamp number; the others go through the table. Input
        // word 516 has bits 2 and 9 set, which light lamps 10 (AU) and 2 (STOP).
        lamps[static_cast<std::size_t>(p ? bit : kOtherInputs[static_cast<std::size_t>(bit)])] =
            IsBitSet(inputs, bit) == 1;
    }
    const int firstOutputLamp = p ? 8 : 12;
    const int outputBits = p ? 4 : 5;
    for (int bit = 0; bit < outputBits; ++bit) {
        lamps[static_cast<std::size_t>(firstOutputLamp + bit)] = IsBitSet(outputs, bit) == 1;
    }
    return lamps;
}

QString ReadErrorText(std::uint32_t result)
{
    return QStringLiteral("Err.") + QString::number(CommErrToMsgNo(result));
}

QString ModeText(int mode)
{
    // Modes 0 to 7 map to texts 3095 to 3102, so mode 3 loads 3098; any other mode gives an empty
    // text.
    return mode >= 0 && mode <= 7 ? LoadText(kFirstModeText + mode) : QString();
}

bool AppendTroubleTexts(const std::vector<DiagBitText>& table, std::int32_t word, QString& reasons)
{
    bool matched = false;
    for (const DiagBitText& row : table) {
        // The mask is rounded to a whole number and kept in 64 bits, so a mask for bit 31
        // (2147483648) fits. A negative word is sign-extended and still matches it.
        const auto mask = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(row.Mask)));
        if ((mask & static_cast<std::int64_t>(word)) != 0) {
            // Texts are added in table order, each with a line break, and several rows may match
            // one word.
            reasons += row.Text + kCrLf;
            matched = true;
        }
    }
    return matched;
}

ChartReadings DiagnoseFrequency(DiagnosisLink& link, int station, int series)
{
    ChartReadings r;
    OperationModeReading mode;
    // A failed mode read leaves the mode text empty and the diagnosis goes on.
    if (link.ReadOperationMode(station, mode) == kResultOk) {
        r.Mode = ModeText(mode.mode);
    }
    r.Values[kOutputRow] = MonitorText(link, station, OutputMonitor(series));
    QString pr80 = kNoSetting;
    // The listed series skip the read, so pr80 stays "9999" for them and the later tests see no
    // setting.
    if (!IsSeries(series, {kSeriesP, kSeriesN, kSeriesMJ, kSeriesM})) {
        float value = 0;
        const std::uint32_t result = link.ReadParameter(station, 80, value, pr80);
        if (result != kResultOk) {
            r.Reasons = ReadErrorText(result);
            return r;
        }
    }
    // Series L is decided by parameter 80 alone and returns before any terminal is read.
    if (series == kSeriesL) {
        if (pr80 != kNoSetting) {
            r.Reasons = LoadText(3138) + kCrLf;
        }
        r.Reasons += Lines({3140, 3141, 3142});
        return r;
    }
    if (IsSeries(series, {kSeriesN, kSeriesMJ})) {
        r.Reasons = Lines({3141, 3142});
        return r;
    }
    std::int32_t inputs = 0;
    (void)ReadLamps(link, station, series, r, inputs);
    QString pr81 = kNoSetting;
    bool pr81Read = true;
    // By now L, N and MJ have returned. M and P keep "9999" for both parameters, so they cannot
    // get text 3138 below.
    if (!IsSeries(series, {kSeriesM, kSeriesP})) {
        float value = 0;
        pr81Read = link.ReadParameter(station, 81, value, pr81) == kResultOk;
    }
    // The text needs both parameters set. A failed read of parameter 81 merely drops this hint,
    // while a failed read of parameter 80 ended the diagnosis above.
    if (pr81Read && pr80 != kNoSetting && pr81 != kNoSetting) {
        r.Reasons = LoadText(3138) + kCrLf;
    }
    QString setting;
    std::int32_t word = 0;
    // Series P takes the setting from a monitor read, and its word stays 0, which leads to its
    // fixed list below. For the others, one trouble read gives both the setting and the word.
    if (series == kSeriesP) {
        MonitorReading reading;
        if (link.ReadMonitor(station, kMonitorSetFrequency, reading) == kResultOk) {
            setting = reading.text;
        }
    } else {
        std::int16_t a2 = 0;
        const std::uint32_t result = link.ReadTroubleA2(station, a2, setting);
        if (result != kResultOk) {
            // The error is added after a parameter hint already found, and the setting row is left
            // unfilled.
            r.Reasons += ReadErrorText(result);
            return r;
        }
        word = a2;
    }
    r.Values[kSettingRow] = setting;
    if (word != 0) {
        (void)AppendTroubleTexts(References().TroubleA2, word, r.Reasons);
    } else if (series == kSeriesP) {
        r.Reasons += Lines({3143, 3144, 3145, 3141, 3142});
    } else {
        r.Reasons += Lines({3139, 3141, 3142});
    }
    return r;
}

ChartReadings DiagnoseNoRotation(DiagnosisLink& link, int station, int series)
{
    ChartReadings r;
    OperationModeReading mode;
    const std::uint32_t modeResult = link.ReadOperationMode(station, mode);
    if (modeResult == kResultOk) {
        r.Mode = ModeText(mode.mode);
    }
    // Both values are read before the series split, so they are filled for all series.
    r.Values[kOutputRow] = MonitorText(link, station, OutputMonitor(series));
    r.Values[kCurrentRow] = MonitorText(link, station, kMonitorOutputCurrent);
    // These series are judged from the operation mode reading alone, with no setting, lamps or
    // trouble word.
    if (IsSeries(series, {kSeriesL, kSeriesMJ, kSeriesN})) {
        if (modeResult != kResultOk) {
            r.Reasons = ReadErrorText(modeResult);
        } else if (mode.runState == kAlarmState) {
            // The alarm test comes before the statusLow test; otherwise an alarm with statusLow 0
            // would give text 3170 instead of 3171.
            r.Reasons = LoadText(3171);
        } else if (mode.statusLow == 0) {
            r.Reasons = LoadText(3170);
        } else {
            r.Reasons = Lines({3172, 3173, 3174, 3175});
        }
        return r;
    }
    r.Values[kSettingRow] = MonitorText(link, station, kMonitorSetFrequency);
    std::int32_t inputs = 0;
    (void)ReadLamps(link, station, series, r, inputs);
    std::int32_t word = 0;
    // Series P skips this read and keeps word 0, which selects its own five-line list.
    if (series != kSeriesP) {
        const std::uint32_t result = link.ReadTroubleA1(station, word);
        if (result != kResultOk) {
            r.Reasons = ReadErrorText(result);
            return r;
        }
    }
    if (word == 0) {
        r.Reasons = series == kSeriesP ? Lines({3176, 3177, 3178, 3175, 3179}) : LoadText(3186);
    } else if (!AppendTroubleTexts(References().TroubleA1, word, r.Reasons)) {
        // A nonzero word that matches no table row gives the same text as word 0 does outside
        // series P.
        r.Reasons = LoadText(3186);
    }
    return r;
}

ChartReadings DiagnoseNoStop(DiagnosisLink& link, int station, int series, int symptom)
{
    ChartReadings r;
    r.Values[kSettingRow] = MonitorText(link, station, kMonitorSetFrequency);
    r.Values[kOutputRow] = MonitorText(link, station, OutputMonitor(series));
    r.Values[kCurrentRow] = MonitorText(link, station, kMonitorOutputCurrent);
    std::int32_t inputs = 0;
    const std::uint32_t inputResult = ReadLamps(link, station, series, r, inputs);
    // The fixed list is chosen after the values and lamps are read, so the chart is filled for
    // other symptoms too.
    if (symptom != 4) {
        r.Reasons = Lines({3216, 3217, 3218, 3219, 3220});
        return r;
    }
    const bool stf = IsBitSet(inputs, kBitStf) == 1;
    const bool str = IsBitSet(inputs, kBitStr) == 1;
    // This test must come first: a failed read leaves the inputs at 0, which would otherwise look
    // like no signal and give text 3186.
    if (inputResult != kResultOk) {
        r.Reasons = ReadErrorText(inputResult);
    } else if (stf && !str) {
        r.Reasons = LoadText(3211) + kCrLf;
    } else if (str && !stf) {
        r.Reasons = LoadText(3212) + kCrLf;
    } else if (IsBitSet(inputs, kBitStop) == 1) {
        r.Reasons = LoadText(3213) + kCrLf;
    } else {
        r.Reasons = series == kSeriesP ? Lines({3186, 3196}) : LoadText(3186);
    }
    return r;
}

ChartReadings DiagnoseModeSelection(DiagnosisLink& link, int station, int symptom)
{
    ChartReadings r;
    OperationModeReading mode;
    const std::uint32_t modeResult = link.ReadOperationMode(station, mode);
    if (modeResult != kResultOk) {
        // A failed mode read does not end this diagnosis; parameter 79 is still read, and the run
        // lamp keeps its starting value.
        r.Reasons = ReadErrorText(modeResult);
    } else if (Running(mode)) {
        // The closing line break separates these lines from a hint added at the end.
        r.Reasons = Lines({3310, 3308}) + kCrLf;
        r.RunLamp = true;
    } else if (mode.runState == 0) {
        r.RunLamp = false;
    }
    float pr79 = 0;
    QString text;
    const std::uint32_t result = link.ReadParameter(station, 79, pr79, text);
    if (result != kResultOk) {
        // This replaces the reasons found so far, including the texts for a running drive.
        r.Reasons = ReadErrorText(result);
        return r;
    }
    r.ParamPanel = text;
    const int value = static_cast<int>(pr79);
    // The hints are for whole numbers. A value such as 1.5 becomes 1, differs from the original
    // and ends here without a hint.
    if (static_cast<float>(value) != pr79) {
        return r;
    }
    int hint = 0;
    // Symptom 9 and the rest read the same value differently: value 1 gives hint 3311 for symptom
    // 9 and none otherwise, while value 8 gives 3313 for both.
    if (symptom == 9) {
        hint = (value == 1 || value == 4) ? 3311 : value == 8 ? 3313 : 0;
    } else {
        hint = (value == 2 || value == 3) ? 3331 : value == 5 ? 3332 : value == 7 ? 3312 : value == 8 ? 3313 : 0;
    }
    if (hint != 0) {
        r.Reasons += LoadText(hint);
    }
    return r;
}

ChartReadings DiagnoseParamWrite(DiagnosisLink& link, int station)
{
    ChartReadings r;
    OperationModeReading mode;
    const std::uint32_t modeResult = link.ReadOperationMode(station, mode);
    // Unlike the mode selection diagnosis, this one stops here, since the tests that follow depend
    // on the mode reading.
    if (modeResult != kResultOk) {
        r.Reasons = ReadErrorText(modeResult);
        return r;
    }
    if (mode.mode != kModePu && mode.mode != kModePuJog) {
        r.Reasons = LoadText(3409) + kCrLf;
    }
    const bool running = Running(mode);
    // Lamps and the alarm panel are set to off and empty only for a drive that is clearly idle; in
    // other states, what is not set below keeps its starting value.
    if (mode.runState == 0 && mode.statusLow == 0) {
        r.RunLamp = false;
        r.AlarmLamp = false;
        r.AlarmPanel = QString();
    }
    if (mode.runState == kAlarmState) {
        r.AlarmLamp = true;
        std::int16_t code = 0;
        QString unused;
        // Entry 1 with kind 0 fetches just the newest alarm's code, which is all the short name
        // needs.
        const std::uint32_t result = link.ReadAlarmHistory(station, 1, 0, code, unused);
        QString shortName;
        if (result == kResultOk) {
            GetAlarmTexts(code, shortName);
        }
        r.AlarmPanel = result == kResultOk ? shortName : ReadErrorText(result);
    }
    if (running) {
        r.Reasons += LoadText(3410) + kCrLf;
        r.RunLamp = true;
    }
    float pr77 = 0;
    QString text;
    const std::uint32_t result = link.ReadParameter(station, 77, pr77, text);
    if (result != kResultOk) {
        // The error is added to the mode and running reasons, which stay visible.
        r.Reasons += ReadErrorText(result);
        return r;
    }
    r.ParamPanel = text;
    // For a stopped drive, value 1 gives text 3411. Any other value gives 3186, but just when no
    // reason was found before, so a wrong mode shows 3409 alone. For a running drive, value 2 is
    // told apart from the rest.
    if (!running && pr77 == 1.0f) {
        r.Reasons += LoadText(3411);
    } else if (!running) {
        if (r.Reasons.isEmpty()) {
            r.Reasons = LoadText(3186);
        }
    } else if (pr77 == 2.0f) {
        r.Reasons += Lines({3412, 3413});
    } else {
        r.Reasons += LoadText(3414) + kCrLf + LoadText(3415) + Lines({3412, 3413});
    }
    return r;
}

void ClickParamWriteLamps(std::uint32_t& lamp0, std::uint32_t& lamp1)
{
    // The lamps work as a pair: from off, clicks give green and off, then off and red, then green
    // and off again. Only lamp0 decides; the old value of lamp1 is overwritten.
    if (lamp0 == kLampOff) {
        lamp0 = kLampGreen;
        lamp1 = kLampOff;
    } else {
        lamp0 = kLampOff;
        lamp1 = kLampRed;
    }
}
