// The sweep of the main window's actions knows every control it meets: each menu
// entry of the real main window ONLINE against drivesim, each of the main window's
// own buttons and each button of the windows the entries open has a case the sweep
// runs or a reason it is left, so a new one fails here until the sweep has it.
#include "app/shell/bench/ActionSweep.h"
#include "app/shell/bench/OnlineMainWindow.h"
#include "app/shell/bench/SweepCases.h"

#include <gtest/gtest.h>

#include <string>

TEST(ActionSweepCoverage, EveryEntryAndButtonOfTheOpenedWindowsHasACaseOrAReason)
{
    std::string error;
    OnlineMainWindow main(error);
    ASSERT_EQ(error, "");
    ActionSweep sweep(main, kSweepVariants[0]);
    ASSERT_TRUE(sweep.Run(false, error)) << error;
    std::string uncovered;
    for (const QStringList& control : sweep.Uncovered()) {
        uncovered += control.value(0).toStdString() + " (" + control.value(1).toStdString() + ")\n";
    }
    EXPECT_EQ(uncovered, "");
}

TEST(ActionSweepCoverage, ASkipForEveryWindowOrEveryButtonHoldsWhereItSays)
{
    const struct {
        const char* key;
        bool skipped;
    } cases[] = {
        {"mnuParameter/mnuAllList > cmdHelp", true},
        {"Main > cmdHelp", true},
        {"mnuParameter/mnuAllList > cmdHelpful", false},
        {"mnuFile/mnuFileExit", true},
        {"mnuDisplay/mnuTrace", false},
        {"mnuHelpMenu/mnuAbout > OK", true},
        {"mnuHelpMenu/mnuAbout > OK > Close", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SweepSkipReason(QString::fromLatin1(c.key)) != nullptr, c.skipped) << c.key;
    }
    EXPECT_NE(FindSweepCase(QStringLiteral("mnuDisplay/mnuTrace")), nullptr);
}
