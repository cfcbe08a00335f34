/*
 * Drives the sheet that asks for confirmation before the machine analyzer moves a motor, and
 * checks which number each way of leaving it returns and which texts and window buttons it has.
 * The fixture builds the English text tables before each test and resets references and settings
 * afterwards, so no test sees another's state. Answer() opens a fresh sheet, acts on it from
 * inside its own event loop and returns the sheet's answer, leaving the displayed target text in
 * shownTarget for the caller to compare.
 */
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ReferenceData.h"
#include "app/core/Settings.h"
#include "app/analyzer/widgets/frmAnalyzeStart.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class frmAnalyzeStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
    }
    void TearDown() override
    {
        ResetReferences();
        ResetSettings();
    }

    // The answer of a sheet on which `act` is done once it shows.
    int Answer(const std::function<void(frmAnalyzeStart&)>& act)
    {
        frmAnalyzeStart sheet{TraceHooks()};
        // Confirm returns only once the sheet is left, so the action has to be queued before the
        // call; the zero timer fires as soon as the sheet's event loop runs.
        QTimer::singleShot(0, &sheet, [&] {
            // A hidden label counts as empty, so a text that is set but not shown fails the
            // comparison too.
            shownTarget = sheet.TargetLabel().isVisible() ? sheet.TargetLabel().text() : QString();
            act(sheet);
        });
        return sheet.Confirm(QStringLiteral("The machine analyzer will vibrate the motor of Node 03 (VQ-P340)."));
    }
    QString shownTarget;
};

TEST_F(frmAnalyzeStartTest, OnlyOkAnswersOne)
{
    const struct {
        const char* way;
        std::function<void(frmAnalyzeStart&)> act;
        // Esc and the close box must give the same 2 as Cancel, so that nothing but OK can start a
        // run.
        int answer;
    } cases[] = {
        {"OK", [](frmAnalyzeStart& s) { s.OkButton().click(); }, 1},
        {"Cancel", [](frmAnalyzeStart& s) { s.CancelButton().click(); }, 2},
        {"Esc", [](frmAnalyzeStart& s) { QTest::keyClick(&s, Qt::Key_Escape); }, 2},
        {"close box", [](frmAnalyzeStart& s) { s.close(); }, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Answer(c.act), c.answer) << c.way;
        EXPECT_EQ(shownTarget, QStringLiteral("The machine analyzer will vibrate the motor of Node 03 (VQ-P340)."))
            << "the station and its model under the heading";
    }
}

TEST_F(frmAnalyzeStartTest, TheSheetShowsItsLinesAndTheWindowsCaption)
{
    frmAnalyzeStart sheet{TraceHooks()};
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Machine Analyzer Operation"));
    EXPECT_EQ(sheet.OkButton().text(), QStringLiteral("OK"));
    EXPECT_EQ(sheet.CancelButton().text(), QStringLiteral("Cancel"));
    const auto* heading = sheet.findChild<QLabel*>(QStringLiteral("lblText4282"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Do you want to start the machine analyzer operation?"));
    EXPECT_TRUE(heading->font().bold());
    const auto* last = sheet.findChild<QLabel*>(QStringLiteral("lblText4288"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(), QStringLiteral("For your safety, do not perform until you have read through HELP carefully."));
    EXPECT_FALSE(sheet.findChild<QLabel*>(QStringLiteral("lblText4285"))->font().bold());
    EXPECT_FALSE(sheet.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(sheet.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

}  // namespace
