// The basic-settings rows' units and the option line's six-byte pieces in both code
// pages.
#include "app/shell/BasicSettingsPrintout.h"
#include "app/views/BasicRowCheck.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

namespace {

// Checks two text helpers of the basic-settings printout against tables of cases: the unit printed
// for a row, and the option name cut or padded to six bytes. Row numbers without a unit, among
// them 0, 14 and -1, must give an empty text.
TEST(BasicSettingsPrintout, UnitsByRow)
{
    const std::vector<std::pair<int, QString>> cases = {
        {0, ""},      {1, ""},  {2, "kW"}, {3, "P"}, {4, "Hz"}, {5, "A"}, {6, "V"}, {7, ""},
        {8, "r/min"}, {9, "s"}, {10, "s"}, {11, ""}, {12, ""},  {13, ""}, {14, ""}, {-1, ""},
    };
    for (const auto& [row, unit] : cases) {
        EXPECT_EQ(BasicSettingUnit(row), unit) << row;
    }
}

TEST(BasicSettingsPrintout, OptionPiecesOfSixBytes)
{
    struct Case {
        QString name;
        int codePage;
        QString piece;
    };
    // Width counts in bytes of the code page, not characters. Three kanji of two bytes fill the
    // piece; with "A" in front, 1 + 2 + 2 makes five, the third kanji no longer fits whole, and a
    // space fills the sixth byte.
    const std::vector<Case> cases = {
        {"OPT1", platform::kCodePageWestern, "OPT1  "},
        {"  OPT1  ", platform::kCodePageWestern, "OPT1  "},
        {"OPTIONAB", platform::kCodePageWestern, "OPTION"},
        {"", platform::kCodePageWestern, "      "},
        {"", platform::kCodePageJapanese, "      "},
        {QString::fromUtf8("表示器"), platform::kCodePageJapanese, QString::fromUtf8("表示器")},
        {QString::fromUtf8("表示器付"), platform::kCodePageJapanese, QString::fromUtf8("表示器")},
        {QStringLiteral("A") + QString::fromUtf8("表示器"), platform::kCodePageJapanese,
         QStringLiteral("A") + QString::fromUtf8("表示") + QStringLiteral(" ")},
        {QString::fromUtf8("ｱｲｳｴｵｶｷ"), platform::kCodePageJapanese, QString::fromUtf8("ｱｲｳｴｵｶ")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OptionPiece(c.name, c.codePage), c.piece) << c.name.toStdString();
    }
}

}  // namespace
