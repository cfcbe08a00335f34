// The trace panel in both languages at the trace window's normal size: every text of
// the top strip, the cursor readouts and the screens' side panels and plot controls
// reads whole; the ruler has room for its labels above the cursor letters; the cursor
// captions give Alt+A and Alt+B to the cursor bars.
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/TextRoom.h"
#include "app/trace/widgets/TracePanel.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Channel 1 the frequency, channel 2 the input word.
TraceTable Samples()
{
    TraceTable rows(101, TraceValueRow{});
    rows[0] = {1, 1, 15, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999};
    for (std::size_t s = 1; s < rows.size(); ++s) {
        rows[s][0] = static_cast<float>((s - 1) * 10);
        rows[s][1] = 0.5f;
    }
    return rows;
}

class TraceTextRoom : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        const bool japanese = GetParam() == kLanguageJapanese;
        Settings().LanguageBase = GetParam();
        Settings().UiFontName = japanese ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("DejaVu Sans");
        panel = std::make_unique<TracePanel>();
        panel->SetTraceData(Samples());
        panel->resize(1000, 600);
        panel->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        panel.reset();
        Settings().UiFontName.clear();
        Settings().LanguageBase = kLanguageEnglish;
    }
    std::unique_ptr<TracePanel> panel;
};

TEST_P(TraceTextRoom, EveryTextReadsWholeWithOneToFourScreens)
{
    panel->Screen(1).SwitchPage();
    for (int screens = 1; screens <= 4; ++screens) {
        panel->SetSplit(screens);
        QApplication::processEvents();
        EXPECT_EQ(ClippedTexts(*panel), QStringList()) << screens << " screens";
    }
}

TEST_P(TraceTextRoom, TheRulerHoldsItsLabelsAboveTheCursorLetters)
{
    const QFontMetrics metrics(panel->font());
    EXPECT_GE(panel->Ruler().height(), 100 / 15 + 2 * metrics.height());
}

TEST_P(TraceTextRoom, AltAAndAltBGoToTheCursorBars)
{
    QApplication::setActiveWindow(panel.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(panel->CursorLetter(i).text(), i == 0 ? QStringLiteral("&A") : QStringLiteral("&B"));
        QTest::keyClick(panel.get(), i == 0 ? Qt::Key_A : Qt::Key_B, Qt::AltModifier);
        EXPECT_TRUE(panel->CursorBar(i).hasFocus()) << "Alt+" << (i == 0 ? "A" : "B");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TraceTextRoom, ::testing::Values(kLanguageEnglish, kLanguageJapanese));

}  // namespace
