/*
 * Chooses the text numbers, units, data codes and range texts of the calibration dialogs from the
 * parameter, series and model. AnalogTextsFor combines a table lookup for caption and heading with
 * separate rules for the option wording and the entry's unit. The functions keep no state, so they
 * can be called in any order. The heading override and LinkedParam share one series test, so a
 * series added there changes both.
 */
#include "app/transfer/special/AnalogTexts.h"

#include "app/core/StringTable.h"
#include "app/link/VbNumbers.h"
#include "app/params/ParamDef.h"

#include <algorithm>

namespace {

constexpr int kSeriesSpeed = 37;
constexpr int kRangeTo = 1032;

// The option captions and the present and entry labels of one wording.
struct Wording {
    std::array<int, 3> Options;
    int Present;
    int Entry;
};
constexpr Wording kVoltage{{1349, 1350, 1351}, 1357, 1358};
constexpr Wording kCurrent{{1352, 1353, 1354}, 1360, 1361};
constexpr Wording kVoltageCurrent{{1425, 1426, 1427}, 1430, 1431};

// Caption and heading per parameter: series 37, the voltage/current models, any other model.
struct CaptionRow {
    int ParamNo;
    int Speed[2];
    int VoltageCurrent[2];
    int Other[2];
};
// Each pair holds the caption, then the heading. Parameters such as 917 have numbers for series 37
// only, and their zero pairs elsewhere select the parameter's own name.
constexpr std::array<CaptionRow, 14> kCaptions{{
    {902, {1380, 1381}, {1417, 1419}, {1340, 1341}},
    {903, {1382, 1383}, {1418, 1423}, {1344, 1345}},
    {904, {1384, 1385}, {1421, 1420}, {1342, 1343}},
    {905, {1386, 1387}, {1422, 1424}, {1346, 1347}},
    {917, {1388, 1389}, {0, 0}, {0, 0}},
    {918, {1390, 1391}, {0, 0}, {0, 0}},
    {919, {1392, 1393}, {0, 0}, {0, 0}},
    {920, {1394, 1395}, {0, 0}, {0, 0}},
    {922, {1363, 1364}, {1363, 1364}, {1363, 1364}},
    {923, {1365, 1366}, {1365, 1366}, {1365, 1366}},
    {926, {1396, 1397}, {0, 0}, {0, 0}},
    {927, {1398, 1399}, {0, 0}, {0, 0}},
    {928, {1400, 1401}, {0, 0}, {0, 0}},
    {929, {1402, 1403}, {0, 0}, {0, 0}},
}};

bool LinkedSeries(int series)
{
    return series == 85 || series == 170 || series == 191;
}

// The order of the tests matters: series 37 gets the voltage wording whatever the parameter.
// Elsewhere 904 gets the combined wording on a voltage/current model and the current wording on
// others, while 922 gets the voltage wording on both.
const Wording& WordingFor(int paramNo, int series, bool voltageCurrent)
{
    if (series == kSeriesSpeed) {
        return kVoltage;
    }
    const bool terminal24 = paramNo >= 902 && paramNo <= 905;
    if (voltageCurrent && terminal24) {
        return kVoltageCurrent;
    }
    return paramNo == 904 || paramNo == 905 ? kCurrent : kVoltage;
}

QString RangeOf(const ParamDef& def)
{
    // A definition without ranges falls back to a default ParamRange, as front() must not be
    // called on an empty list. Of several ranges only the first is shown.
    const ParamRange range = def.Ranges.empty() ? ParamRange{} : def.Ranges.front();
    return GeneralNumber(range.Min) + LoadText(kRangeTo) + GeneralNumber(range.Max) + def.Unit;
}

}  // namespace

// Series 37 is excluded before the name counts, so the same name prefix gives false there.
bool IsVoltageCurrentModel(const QString& modelName, int series)
{
    return series != kSeriesSpeed && modelName.startsWith(QLatin1String("VQ-M44"));
}

AnalogTexts AnalogTextsFor(int paramNo, int series, const QString& modelName)
{
    AnalogTexts texts;
    const bool voltageCurrent = IsVoltageCurrentModel(modelName, series);
    const auto row = std::find_if(kCaptions.begin(), kCaptions.end(),
                                  [paramNo](const CaptionRow& r) { return r.ParamNo == paramNo; });
    if (row != kCaptions.end()) {
        const int* pair = series == kSeriesSpeed ? row->Speed : voltageCurrent ? row->VoltageCurrent : row->Other;
        texts.Caption = pair[0];
        texts.Heading = pair[1];
        // On the linked series 903 and 905 take another heading than the table's: 903 on series 85
        // gets 1367 in place of 1345, while 902 keeps 1341.
        if (!voltageCurrent && series != kSeriesSpeed && LinkedSeries(series)) {
            texts.Heading = paramNo == 903 ? 1367 : paramNo == 905 ? 1368 : texts.Heading;
        }
    }
    const Wording& wording = WordingFor(paramNo, series, voltageCurrent);
    texts.Options = wording.Options;
    texts.PresentLabel = wording.Present;
    texts.EntryLabel = wording.Entry;
    // On series 37 the parameter decides what the entry measures: 904 gives caption 1405 in %, 919
    // gives 1406 in %, and 917 falls through to 1404 in r/min. Other series use Hz throughout.
    if (series == kSeriesSpeed) {
        const bool torque = paramNo == 904 || paramNo == 905 || paramNo == 928 || paramNo == 929;
        const bool flux = paramNo == 919 || paramNo == 920;
        texts.EntryCaption = torque ? 1405 : flux ? 1406 : 1404;
        texts.EntryUnit = torque || flux ? QStringLiteral("%") : QStringLiteral("r/min");
    } else {
        texts.EntryCaption = 1356;
        texts.EntryUnit = QStringLiteral("Hz");
    }
    return texts;
}

int MethodDataCode(int method)
{
    constexpr std::array<int, 3> kCodes{2, 1, 0};
    // Clamping keeps the index inside the table: -1 is treated as method 0 and sends 2, and 5 is
    // treated as method 2 and sends 0.
    return kCodes[static_cast<std::size_t>(std::clamp(method, 0, 2))];
}

int LinkedParam(int paramNo, int series)
{
    if (paramNo != 903 && paramNo != 905) {
        return 0;
    }
    // The two linked parameters are neighbours, so 905 adds one: on series 191 it gives 38 + 1 =
    // 39, on series 247 it gives 126.
    const int offset = paramNo == 903 ? 0 : 1;
    if (LinkedSeries(series)) {
        return 38 + offset;
    }
    if (series == 247) {
        return 125 + offset;
    }
    return 0;
}

QString CalibrationRangeText(int paramNo, std::span<const ParamDef> defs)
{
    for (const ParamDef& def : defs) {
        // A record in volts is passed over, not taken as the end, so a later record of the same
        // parameter can still supply the text.
        if (def.ParamNo == paramNo && def.Unit != QLatin1String("V")) {
            return QStringLiteral(", ") + RangeOf(def);
        }
    }
    return QString();
}

QString TemperatureRangeText(int paramNo, std::span<const ParamDef> defs)
{
    QString text;
    for (const ParamDef& def : defs) {
        if (def.ParamNo != paramNo) {
            continue;
        }
        // The comma goes in only before a second or later record, so a single range stands without
        // one.
        if (!text.isEmpty()) {
            text += QLatin1Char(',');
        }
        text += RangeOf(def);
    }
    return text;
}
