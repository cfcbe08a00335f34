/*
 * Checks how a caption selects one of two box layouts and how a 16-bit function code is turned
 * into check boxes, back into a code, and into cell text. The layout comes first, since both
 * conversions take it and drop the bits for which it has no usable box.
 */
#include "editor/FuncCode.h"

#include <gtest/gtest.h>

namespace {

TEST(FuncCode, TheFileNameInTheCaptionChoosesTheLayout)
{
    struct Case {
        const char* Caption;
        bool Extended;
    };
    // Only the part after the last slash or backslash counts, in either case of letters; a folder
    // named vqp3.dir changes nothing.
    const Case cases[] = {
        {"C:\\data\\vqp3abc.ine", true},  {"/home/u/VQP3.INV", true},       {"No Name", false},
        {"C:\\vqp3.dir\\abc.inv", false}, {"/srv/vqp3.dir/abc.inv", false}, {"vqp2.ine", false},
    };
    for (const Case& c : cases) {
        const FuncLayout layout = FuncLayoutFor(QString::fromUtf8(c.Caption));
        EXPECT_EQ(layout.Extended, c.Extended) << c.Caption;
        EXPECT_EQ(layout.Visible[12], c.Extended);
        EXPECT_EQ(layout.Enabled[8], !c.Extended);
        // Caption numbers run with the box index: 142 + 8 = 150 in the basic layout, 242 + 14 =
        // 256 in the extended one. Zero means no caption.
        EXPECT_EQ(FuncCaptionText(layout, 0), c.Extended ? 242 : 142);
        EXPECT_EQ(FuncCaptionText(layout, 8), c.Extended ? 0 : 150);
        EXPECT_EQ(FuncCaptionText(layout, 14), c.Extended ? 256 : 0);
    }
}

TEST(FuncCode, TheBoxesACodeChecksAndTheCodeTheyGive)
{
    const FuncLayout basic = FuncLayoutFor(QStringLiteral("VXH200.INE"));
    const FuncLayout extended = FuncLayoutFor(QStringLiteral("VQP3200.INE"));
    struct Case {
        const FuncLayout* Layout;
        std::uint16_t In;
        std::uint16_t Back;
    };
    // The basic layout keeps the low twelve bits, so 0x1001 returns as 0x0001. The extended one
    // loses bits 8 and 15, which leaves 0x7EFF.
    const Case cases[] = {
        {&basic, 0x0005, 0x0005}, {&basic, 0x1001, 0x0001},    {&extended, 0x0100, 0x0000},
        {&basic, 0x8000, 0x0000}, {&extended, 0x8000, 0x0000}, {&extended, 0x7EFF, 0x7EFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FuncCodeGet(*c.Layout, FuncCodeSet(*c.Layout, c.In)), c.Back) << c.In;
    }
    FuncChecks all;
    all.fill(true);
    EXPECT_EQ(FuncCodeGet(extended, all), 0x7EFF);
    EXPECT_EQ(FuncCodeGet(basic, all), 0x0FFF);
    EXPECT_TRUE(FuncCodeSet(basic, 0x0005)[2]);
    EXPECT_FALSE(FuncCodeSet(basic, 0x0005)[1]);
}

TEST(FuncCode, CodeTextsAndCells)
{
    EXPECT_EQ(FuncCodeText(0), QStringLiteral("0000"));
    EXPECT_EQ(FuncCodeText(31), QStringLiteral("001F"));
    EXPECT_EQ(FuncCodeText(0xFFFF), QStringLiteral("FFFF"));
    EXPECT_EQ(FuncCodeText(4096), QStringLiteral("1000"));
    struct Case {
        const char* Cell;
        std::uint16_t Code;
    };
    // Reading stops at the first character that is not a hexadecimal digit, or after four digits.
    const Case cases[] = {{"00A1", 0x00A1}, {"", 0}, {"x1", 0}, {"1fz", 0x1F}, {"123456", 0x1234}, {"ffff", 0xFFFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(FuncCodeOfCell(QString::fromUtf8(c.Cell)), c.Code) << c.Cell;
    }
}

}  // namespace
