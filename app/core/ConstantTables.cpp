/*
 * Copies texts from the string table into the fixed arrays of References(), where they are found
 * by index and no longer by text number. Most groups are a base number plus the index, so status
 * suffix 3 is text 553.
 */
#include "app/core/ConstantTables.h"

#include "app/core/ReferenceData.h"
#include "app/core/StringTable.h"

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
        // The titles lie in two number ranges: kinds 0 to 15 use 43 to 58, and kind 16 goes on at
        // 190.
        References().WindowTable[kind].Title = LoadText(kind <= 15 ? 43 + kind : 190 + kind - 16);
    }
    // The order here sets each filter's index and is not that of the numbers: 130 comes third.
    References().FileFilters = {LoadText(124), LoadText(125), LoadText(130), LoadText(126), LoadText(127),
                                LoadText(128), LoadText(129), LoadText(131), LoadText(132), LoadText(133)};
    References().LoadingText = LoadText(68);
    References().ChangedText = LoadText(1306);
    References().ClickText = LoadText(1017);
    for (int i = 0; i < 8; ++i) {
        References().ModeNames[i] = LoadText(200 + i);
    }
    for (int i = 0; i < 12; ++i) {
        References().StatusSuffixes[i] = LoadText(550 + i);
    }
    for (int i = 0; i < 8; ++i) {
        References().CommErrTexts[i] = LoadText(220 + i);
    }
    References().NakPrefix = LoadText(228);
    for (int code = 0; code < 22; ++code) {
        References().UnitTable[code] = {code, QString::fromLatin1(kUnitTexts[code])};
    }
}
