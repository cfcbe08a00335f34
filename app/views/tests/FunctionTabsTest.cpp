// The functional list's tabs: captions and offered tabs by series, which tabs a
// parameter stands on by its function mask, and the keys that step through the bar.
#include "app/views/FunctionTabs.h"

#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/params/FunctionalLists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FunctionTabs : public ::testing::TestWithParam<int> {
protected:
    // The language is a global setting, so TearDown puts English back for whatever test runs next.
    void SetUp() override { Settings().LanguageBase = GetParam(); }
    void TearDown() override { Settings().LanguageBase = kLanguageEnglish; }
};

TEST_P(FunctionTabs, CaptionTextsAndOfferedTabsBySeries)
{
    const struct {
        int series;
        int offered;
        std::vector<int> hidden;
    } cases[] = {{37, 14, {8}}, {247, 12, {12, 13, 14}}, {245, 12, {12, 13, 14}}, {0, 12, {12, 13, 14}}};
    // Offered and hidden tabs add up to fifteen in each case, 14 + 1 or 12 + 3.
    for (const auto& c : cases) {
        int offered = 0;
        std::vector<int> hidden;
        for (int tab = 0; tab < kFunctionTabs; ++tab) {
            const QString caption = TabCaption(c.series, tab);
            EXPECT_FALSE(caption.isEmpty()) << c.series << " tab " << tab;
            // A tab that is not offered still has a caption: for tab 12 of series 247 it is a
            // single blank in English. It passes the emptiness check above and is told apart here.
            if (TabOffered(caption)) {
                ++offered;
            } else {
                hidden.push_back(tab);
            }
        }
        EXPECT_EQ(offered, c.offered) << c.series;
        EXPECT_EQ(hidden, c.hidden) << c.series;
    }
    // Series 37 has a text number for each tab, the hidden tab 8 included (1508). Series 85 has
    // 1050 to 1061 and none from tab 12 on.
    for (int tab = 0; tab < kFunctionTabs; ++tab) {
        EXPECT_EQ(TabCaptionText(37, tab), 1500 + tab);
        EXPECT_EQ(TabCaptionText(85, tab), tab < 12 ? std::optional<int>(1050 + tab) : std::nullopt);
    }
}

TEST(FunctionTabsEnglish, SeriesThirtySevenHasTheControlTabs)
{
    // The captions below are the English ones, and this test is outside the fixture that sets the
    // language.
    Settings().LanguageBase = kLanguageEnglish;
    const struct {
        int series;
        int tab;
        const char* caption;
    } cases[] = {
        {37, 0, "Motor"},           {37, 7, "V/F Control"},       {37, 12, "Speed Control"},
        {37, 13, "Torque Control"}, {37, 14, "Position Control"}, {247, 0, "Motor,Torque"},
        {247, 7, "Magnetic Flux"},  {247, 11, "Sp Running"},      {247, 12, " "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TabCaption(c.series, c.tab), QString::fromUtf8(c.caption)) << c.series << " tab " << c.tab;
    }
}

TEST(FunctionTabsMembership, TabsOfAFunctionMask)
{
    // Bit n of the mask stands for tab n: 0x41 is 64 + 1, bits 6 and 0, and 0x4000 is bit 14.
    const struct {
        int mask;
        std::vector<int> tabs;
    } cases[] = {{0, {}},
                 {1, {0}},
                 {0x41, {0, 6}},
                 {0x4000, {14}},
                 {0x7FFF, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}};
    for (const auto& c : cases) {
        std::vector<int> tabs;
        // Runs one past each end of the bar, since -1 and 15 must belong to no mask, not even
        // 0x7FFF with all fifteen bits set.
        for (int tab = -1; tab <= kFunctionTabs; ++tab) {
            if (OnFunctionTab(c.mask, tab)) {
                tabs.push_back(tab);
            }
        }
        EXPECT_EQ(tabs, c.tabs) << c.mask;
    }
}

TEST(FunctionTabsKeys, CtrlTabAndCtrlPageKeysStepRoundTheBar)
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Shift turns Ctrl+Tab round, whether the key arrives as Tab or as Backtab, but
    // Ctrl+Shift+PageDown does nothing. The keypad flag makes no difference, while Alt added to
    // Ctrl+Tab stops the step.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int step;
    } keys[] = {
        {Qt::Key_Tab, ctrl, 1},
        {Qt::Key_Tab, ctrlShift, -1},
        {Qt::Key_Backtab, ctrlShift, -1},
        {Qt::Key_PageDown, ctrl, 1},
        {Qt::Key_PageUp, ctrl, -1},
        {Qt::Key_PageDown, ctrl | Qt::KeypadModifier, 1},
        {Qt::Key_Tab, Qt::NoModifier, 0},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 0},
        {Qt::Key_PageDown, ctrlShift, 0},
        {Qt::Key_Tab, ctrl | Qt::AltModifier, 0},
        {Qt::Key_Right, ctrl, 0},
    };
    for (const auto& k : keys) {
        EXPECT_EQ(TabStepOfKey(k.key, k.modifiers), k.step) << k.key << " " << k.modifiers.toInt();
    }
    // The step wraps: 11 of 12 goes on to 0, and 0 goes back to 11. A lone tab stays where it is,
    // and an empty bar gives -1 for no tab.
    const struct {
        int current;
        int count;
        int step;
        int tab;
    } steps[] = {{0, 12, 1, 1}, {11, 12, 1, 0}, {0, 12, -1, 11}, {5, 14, -1, 4}, {0, 1, 1, 0}, {0, 0, 1, -1}};
    for (const auto& s : steps) {
        EXPECT_EQ(SteppedTab(s.current, s.count, s.step), s.tab) << s.current << " of " << s.count;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FunctionTabs, ::testing::Values(kLanguageEnglish, kLanguageJapanese));

}  // namespace
