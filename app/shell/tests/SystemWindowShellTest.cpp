// The system settings window inside the main window: it is the window of kind 0
// opened at start, and what it confirms reaches the main window's station box and
// selector, the menus that need a system and the file save items.
#include "app/shell/frmMainFlame.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemData.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/LinkSession.h"
#include "app/params/testsupport/ListModel.h"
#include "app/shell/ChildBook.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/ShellState.h"
#include "app/system/ChosenModel.h"
#include "app/system/SystemConfig.h"
#include "app/system/widgets/frmSysEdit.h"
#include "grid/view/GridView.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The reply queued in boxes.answers before New is called, so its question is answered without a
// user.
constexpr int kYes = 6;

// Each test builds its own main window on the stack, after SetUp has put the shared settings and
// system state back to a known start.
class SystemWindowInShell : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure();
        Settings().CommandLineArgs.clear();
        // With no arguments and no default file the main window starts on no system, so the
        // Confirmed button is still off when a test begins.
        Settings().DefaultSysFile.clear();
        ResetSystemConfig();
    }
    void TearDown() override
    {
        // The test's window is gone by now, but objects it left to deleteLater wait for an event
        // loop that no longer turns. They are deleted here, before the state they may still use is
        // reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetShell();
        ClearOpenKinds();
        ResetSystemConfig();
    }

    ListModelFixture model;
    BoxRecorder boxes;
};

TEST_F(SystemWindowInShell, AConfirmedSystemReachesTheMainWindow)
{
    // Emptied before the window is built, so no station left by another test is in the list
    // compared below.
    SystemData().StationTable = SystemHeader();
    frmMainFlame window;
    window.resize(1000, 700);
    window.show();
    auto* system = dynamic_cast<frmSysEdit*>(window.Children().ActiveWidget());
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->ConfirmedButton()->isEnabled());
    // Stands in for the user in the model dialog. An ASSERT that fails in here leaves the lambda,
    // not the test.
    system->modelDialogHook = [] {
        ASSERT_TRUE(ChooseOk(SystemConfig().Chosen, FindModel(QStringLiteral("VQ-M320")), 0, {99, 99, 99}));
    };
    // The arguments are grid and row. Row 3 of the left grid is station 02 (3 - 1), and row 2 of
    // the right grid is station 17 (16 + 2 - 1).
    system->Commands().OpenModelDialog(0, 3);
    system->Commands().OpenModelDialog(1, 2);
    EXPECT_TRUE(system->ConfirmedButton()->isEnabled());
    system->Commands().Confirmed();
    const MainMenus& m = window.Menus();
    EXPECT_EQ(SystemData().ConfiguredStations, (QStringList{"02", "17"}));
    // The flags hold -1 for true and 0 for false.
    EXPECT_EQ(Shell().SystemLoaded, -1);
    EXPECT_EQ(SystemData().ListModified, -1);
    EXPECT_TRUE(m.Parameter->menuAction()->isEnabled());
    EXPECT_TRUE(m.Save->menuAction()->isEnabled());
    EXPECT_TRUE(window.Strips().StationBox->isEnabled());
    EXPECT_FALSE(m.Test->menuAction()->isEnabled());  // OFFLINE

    // New clears it again.
    boxes.answers.assign({kYes});
    system->Commands().New();
    EXPECT_EQ(window.Strips().StationBox->text(), QStringLiteral("--"));
    EXPECT_FALSE(window.Strips().StationBox->isEnabled());
    EXPECT_FALSE(m.Parameter->menuAction()->isEnabled());
    EXPECT_FALSE(m.Save->menuAction()->isEnabled());
    EXPECT_EQ(Shell().SystemLoaded, 0);
}

TEST_F(SystemWindowInShell, TheWindowSharesTheChildWindowsShortcuts)
{
    frmMainFlame window;
    window.show();
    auto* system = dynamic_cast<frmSysEdit*>(window.Children().ActiveWidget());
    ASSERT_NE(system, nullptr);
    system->Grid(0)->setFocus();
    // The key goes to the focused grid inside the child window, not to the main window.
    QTest::keyClick(system->Grid(0), Qt::Key_O, Qt::AltModifier);
    // Alt+O switches the line: without servers the open fails and says so.
    EXPECT_EQ(boxes.boxes.size() + boxes.standardBoxes.size(), 1u);
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
}

TEST_F(SystemWindowInShell, AnotherWindowTakingOverWarnsOfUnconfirmedChanges)
{
    frmMainFlame window;
    window.show();
    auto* system = dynamic_cast<frmSysEdit*>(window.Children().ActiveWidget());
    ASSERT_NE(system, nullptr);
    system->modelDialogHook = [] {
        ASSERT_TRUE(ChooseOk(SystemConfig().Chosen, FindModel(QStringLiteral("VQ-M320")), 0, {99, 99, 99}));
    };
    // Chosen but not confirmed: this is the change the warning is about.
    system->Commands().OpenModelDialog(0, 3);
    EXPECT_TRUE(boxes.boxes.empty());
    window.Children().Open(7);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("Some data are undefined. Select")));
}

TEST_F(SystemWindowInShell, OtherWindowsRefuseNew)
{
    frmMainFlame window;
    window.show();
    auto* system = dynamic_cast<frmSysEdit*>(window.Children().ActiveWidget());
    ASSERT_NE(system, nullptr);
    // Nothing was changed, so this opening adds no box and the one counted below comes from New.
    window.Children().Open(7);
    system->Commands().New();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("When you change the system settings")));
}

}  // namespace
