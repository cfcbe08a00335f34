#include "app/core/ConstantTables.h"

#include "app/core/StringTable.h"

std::array<WindowInfo, kWindowKindCount> WindowTable;
std::array<UnitInfo, 22> UnitTable;
std::array<QString, 8> ModeNames;
std::array<QString, 12> StatusSuffixes;
std::array<QString, 8> CommErrTexts;
QString NakPrefix;
FileFilterTexts FileFilters;
QString LoadingText;
QString ChangedText;
QString ClickText;

namespace {

// The unit texts by unit code, the same in both languages.
constexpr const char* kUnitTexts[22] = {
    "",   "Hz", "A",  "V",     "s", "%",     "kW", "r/min", "ohm", "mH", "min",
    "hr", "mA", "Hz", "r/min", "",  "r/min", "",   "K",     "ms",  "",   "rad",
};

}  // namespace

void BuildConstantTables()
{
    for (int kind = 0; kind < kWindowKindCount; ++kind) {
        WindowTable[kind].Title = LoadText(kind <= 15 ? 43 + kind : 190 + kind - 16);
    }
    FileFilters = {LoadText(124), LoadText(125), LoadText(130), LoadText(126), LoadText(127),
                   LoadText(128), LoadText(129), LoadText(131), LoadText(132), LoadText(133)};
    LoadingText = LoadText(68);
    ChangedText = LoadText(1306);
    ClickText = LoadText(1017);
    for (int i = 0; i < 8; ++i) {
        ModeNames[i] = LoadText(200 + i);
    }
    for (int i = 0; i < 12; ++i) {
        StatusSuffixes[i] = LoadText(550 + i);
    }
    for (int i = 0; i < 8; ++i) {
        CommErrTexts[i] = LoadText(220 + i);
    }
    NakPrefix = LoadText(228);
    for (int code = 0; code < 22; ++code) {
        UnitTable[code] = {code, QString::fromLatin1(kUnitTexts[code])};
    }
}
