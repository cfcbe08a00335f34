/*
 * Reads alarm history entries through the diagnosis link and turns them into texts for cells,
 * detail labels and the pop-up. A read that fails is not passed on as a result code: its short
 * error text takes the place of the value. The display functions therefore look at the failure
 * text before the alarm code.
 */
#include "app/diagnosis/AlarmReads.h"

#include "app/core/MonitorLookups.h"
#include "app/core/ReferenceTables.h"
#include "app/core/StringTable.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"

namespace {

constexpr int kPowerOnKind = 4;
constexpr int kAccumulateText = 2054;
constexpr int kHourText = 2055;

QString JoinedName(int code)
{
    QString shortName;
    QString name;
    GetAlarmTexts(code, shortName, &name);
    return shortName + QStringLiteral(":") + name;
}

}  // namespace

StationFlagList ConfiguredStationFlags()
{
    int flags[kAlarmStations];
    FillStationFlags(flags);
    StationFlagList list{};
    for (std::size_t s = 0; s < list.size(); ++s) {
        // Any nonzero value counts as configured.
        list[s] = flags[s] != 0;
    }
    return list;
}

AlarmEntry ReadAlarmEntry(DiagnosisLink& link, int station, int entry)
{
    std::int16_t code = 0;
    QString text;
    const std::uint32_t result = link.ReadAlarmHistory(station, entry, kPowerOnKind, code, text);
    // On failure the code and text variables are ignored, so the entry holds code 0, an empty time
    // and the failure text.
    return result == kResultOk ? AlarmEntry{code, text, {}} : AlarmEntry{0, {}, CommErrMsg(result)};
}

QString AlarmCellText(const AlarmEntry& entry)
{
    // A failed entry also has code 0, so testing the code first would show it as an empty cell.
    if (!entry.Failure.isEmpty()) {
        return entry.Failure;
    }
    if (entry.AlarmCode == 0) {
        return {};
    }
    QString shortName;
    GetAlarmTexts(entry.AlarmCode, shortName);
    return shortName;
}

std::optional<AlarmDetails> AlarmDetailsOf(const AlarmEntry& entry)
{
    if (!entry.Failure.isEmpty() || entry.AlarmCode == 0) {
        return std::nullopt;
    }
    QString explanation;
    QString shortName;
    QString name;
    GetAlarmTexts(entry.AlarmCode, shortName, &name, &explanation);
    // The time label is built as short name, colon, name, line break, text 2054, a space, the
    // power-on time and text 2055; no space is added before the last part.
    return AlarmDetails{shortName + QStringLiteral(":") + name + QLatin1Char('\n') + LoadText(kAccumulateText) +
                            QLatin1Char(' ') + entry.PowerOnTime + LoadText(kHourText),
                        explanation};
}

void ReadAlarmRunKind(DiagnosisLink& link, int station, int kind, AlarmRunData& data)
{
    std::int16_t code = 0;
    QString text;
    const std::uint32_t result = link.ReadAlarmHistory(station, 1, kind, code, text);
    // Kinds 1 to 4 go to places 0 to 3; a kind outside that range would index past the array.
    QString& cell = data.Values[static_cast<std::size_t>(kind - 1)];
    if (result != kResultOk) {
        cell = CommErrMsg(result);
        return;
    }
    cell = text;
    // The alarm name is taken from the kind 1 read alone; later kinds change just their own value.
    if (kind == 1) {
        data.Latest = JoinedName(code);
    }
}

NewestAlarm ReadNewestAlarm(DiagnosisLink& link, int station)
{
    NewestAlarm alarm;
    std::int16_t code = 0;
    QString text;
    // Entry 1 is the newest, and kind 0 asks for the code without a value text.
    const std::uint32_t result = link.ReadAlarmHistory(station, 1, 0, code, text);
    if (result != kResultOk) {
        // Both names get the failure text, so the parenthesised text below is built the same way
        // for success and failure.
        alarm.ShortName = alarm.Name = CommErrMsg(result);
    } else {
        alarm.Read = true;
        GetAlarmTexts(code, alarm.ShortName, &alarm.Name, nullptr, &alarm.HelpId);
    }
    alarm.AlarmText = QStringLiteral("(") + alarm.ShortName + QStringLiteral(")");
    return alarm;
}
