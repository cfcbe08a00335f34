/*
 * Describes the terminal lamps of a series from fixed tables and lays them out in columns. The
 * specs start with the tables' names; NameNext then replaces the names of lamps that have a
 * location, one drive request a call, with the caller keeping the position between calls.
 */
#include "app/monitor/TerminalLamps.h"

#include "app/core/MonitorLookups.h"
#include "app/monitor/MonitorDrive.h"

namespace {

constexpr int kSeries37 = 37;
constexpr int kSeries247 = 247;

// A row's place in its table is the lamp's index, and PaintLamps lights lamp i from bit i, so the
// rows must stay in bit order. Location and Terminal follow another order: in the 247 table RT is
// lamp 3 but terminal 4 of location 1.
struct Named {
    const char* Name;
    int Location;
    int Terminal;
};

constexpr std::array<Named, kInputLamps> kInputs37 = {{{"STF", 0, 0}, {"STR", 1, 1}, {"DI1", 1, 2}, {"DI2", 1, 3},
                                                        {"DI3", 1, 4}, {"DI4", 2, 1}, {"OH", 0, 0}, {"RES", 0, 0},
                                                        {"", 0, 0}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}}};
// Every input of this series has a location, so naming them all takes twelve calls.
constexpr std::array<Named, kInputLamps> kInputs247 = {{{"STF", 3, 3}, {"STR", 3, 4}, {"AU", 2, 1}, {"RT", 1, 4},
                                                         {"RL", 1, 1}, {"RM", 1, 2}, {"RH", 1, 3}, {"JOG", 2, 2},
                                                         {"MRS", 2, 4}, {"STOP", 3, 1}, {"RES", 3, 2}, {"CS", 2, 3}}};
constexpr std::array<Named, kInputLamps> kInputsOther = {{{"STF", 0, 0}, {"STR", 0, 0}, {"AU", 2, 1}, {"RT", 1, 4},
                                                           {"RL", 1, 1}, {"RM", 1, 2}, {"RH", 1, 3}, {"JOG", 2, 2},
                                                           {"MRS", 0, 0}, {"STP", 0, 0}, {"RES", 0, 0}, {"CS", 2, 3}}};
constexpr std::array<Named, kOutputLamps> kOutputs37 = {
    {{"DO1", 1, 1}, {"DO2", 1, 2}, {"DO3", 1, 3}, {"ABC", 1, 4}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}}};
constexpr std::array<Named, kOutputLamps> kOutputs247 = {
    {{"RUN", 1, 1}, {"SU", 1, 2}, {"IPF", 1, 3}, {"OL", 1, 4}, {"FU", 2, 1}, {"ABC1", 2, 2}, {"ABC2", 2, 3}}};
constexpr std::array<Named, kOutputLamps> kOutputsOther = {
    {{"RUN", 1, 1}, {"SU", 1, 2}, {"IPF", 1, 3}, {"OL", 1, 4}, {"FU", 2, 1}, {"ABC", 2, 2}, {"", 2, 3}}};

LampSpec Spec(const Named& named)
{
    LampSpec spec;
    spec.Name = QString::fromLatin1(named.Name);
    spec.Location = named.Location;
    spec.Terminal = named.Terminal;
    return spec;
}

// Lamp i in column i / lines and line i % lines, the columns 1440 twips apart.
void Place(LampSpec& spec, int i, int lines, int top, int lineHeight, int labelTop)
{
    spec.Left = 120 + 1440 * (i / lines);
    spec.Top = top + lineHeight * (i % lines);
    spec.LabelLeft = 360 + 1440 * (i / lines);
    spec.LabelTop = labelTop + lineHeight * (i % lines);
}

QString FunctionName(bool input, std::uint32_t result, std::int16_t function)
{
    // After a failed read `function` still holds the caller's 0, which would otherwise be named as
    // if the drive had answered it.
    if (result != 0) {
        return QStringLiteral("Unk");
    }
    return input ? InputTerminalFunctionName(function) : OutputTerminalFunctionName(function);
}

// The first lamp from `next` on with a location named through `read` (one request).
template <std::size_t N, typename Read>
bool NameNext(std::array<LampSpec, N>& lamps, int& next, bool input, int series, const Read& read)
{
    // Lamps without a location are passed over without a request. Once `next` reaches N, or if it
    // is negative, a call returns false at once.
    for (; next >= 0 && next < static_cast<int>(N); ++next) {
        LampSpec& lamp = lamps[static_cast<std::size_t>(next)];
        // Location alone decides here, not Shown, so a hidden lamp that has a location is named as
        // well.
        if (lamp.Location != 0) {
            std::int16_t function = 0;
            const std::uint32_t result = read(lamp, function);
            // The label is built from the name the lamp has now. A second pass over the same array
            // would hand in the first pass's label, so a new pass needs fresh specs.
            lamp.Name = MakeTerminalLabel(lamp.Name, FunctionName(input, result, function), series);
            // Moved on after a failed read too, so an unreadable terminal takes one request in a
            // pass and does not hold up the lamps behind it.
            ++next;
            return true;
        }
    }
    return false;
}

}  // namespace

std::array<LampSpec, kInputLamps> InputLampSpecs(int series)
{
    // Any series other than 37 and 247 gets the third table.
    const auto& names = series == kSeries37 ? kInputs37 : series == kSeries247 ? kInputs247 : kInputsOther;
    std::array<LampSpec, kInputLamps> lamps;
    for (int i = 0; i < kInputLamps; ++i) {
        lamps[i] = Spec(names[i]);
        Place(lamps[i], i, 4, 45, 240, 10);
        // Series 37 has eight inputs, two full columns of four; the blank rows that fill up its
        // table stay hidden.
        lamps[i].Shown = !(series == kSeries37 && i >= 8);
    }
    return lamps;
}

std::array<LampSpec, kOutputLamps> OutputLampSpecs(int series)
{
    const auto& names = series == kSeries37 ? kOutputs37 : series == kSeries247 ? kOutputs247 : kOutputsOther;
    std::array<LampSpec, kOutputLamps> lamps;
    for (int i = 0; i < kOutputLamps; ++i) {
        lamps[i] = Spec(names[i]);
        if (series == kSeries247) {
            // Seven lamps in three lines put the last one alone in a third column.
            Place(lamps[i], i, 3, 45, 240, 10);
        } else {
            Place(lamps[i], i, 2, 150, 360, 120);
            // Two lines a column: series 37 shows four lamps in two columns, the others six in
            // three. The seventh is hidden, as it would start a fourth column.
            lamps[i].Shown = i < 6 && !(series == kSeries37 && i >= 4);
        }
    }
    return lamps;
}

bool NameNextInputLamp(std::array<LampSpec, kInputLamps>& lamps, int& next, MonitorDrive& drive, int station,
                       int series)
{
    return NameNext(lamps, next, true, series, [&](const LampSpec& lamp, std::int16_t& function) {
        return drive.ReadInputAssignment(station, lamp.Location, lamp.Terminal, function);
    });
}

bool NameNextOutputLamp(std::array<LampSpec, kOutputLamps>& lamps, int& next, MonitorDrive& drive, int station,
                        int series)
{
    return NameNext(lamps, next, false, series, [&](const LampSpec& lamp, std::int16_t& function) {
        return drive.ReadOutputAssignment(station, lamp.Location, lamp.Terminal, function);
    });
}
