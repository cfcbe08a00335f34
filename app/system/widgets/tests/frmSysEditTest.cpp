// The system settings window and its dialogs on the offscreen platform: moving
// past the ends of a grid, opening the model dialog, where the dialog lies, what
// it offers and what OK may confirm.
#include "app/system/widgets/frmSysEdit.h"
#include "app/system/widgets/frmKisyuSet.h"
#include "app/system/widgets/frmSysSyogoErr.h"

#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/system/ChosenModel.h"
#include "app/system/SystemConfig.h"
#include "app/system/SystemWindowHost.h"
#include "grid/view/GridView.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A host that is offline and has no other windows open, so the window can be tried without a link.
class QuietHost : public SystemWindowHost {
public:
    int loaded = 0;
    QString stationBox;
    bool OtherWindowsOpen() override { return false; }
    bool Online() override { return false; }
    int& SystemLoaded() override { return loaded; }
    void SetUiReady(bool) override {}
    void SetStationBox(const QString& text) override { stationBox = text; }
    void EnableStationSelector(bool) override {}
    void EnableSystemMenus(bool, bool) override {}
    void EnableFileSaveItems(bool) override {}
    QString TitleBarText() override { return QStringLiteral("System Settings"); }
    void ClearDriveModeLabel() override {}
    void ApplyUiFont(QWidget&) override {}
    bool CommonKeyDown(int, Qt::KeyboardModifiers) override { return false; }
};

// Gives each test a shown window over a model table of two entries: one with three capacities and
// an option, and one with neither.
class SysEditWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The texts the tests compare, such as "Result of checking", are the English ones.
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        // These tables are global, so what an earlier test or fixture left in them has to go
        // before the models are added.
        ResetSystemData();
        ResetSystemConfig();
        ResetModelTable();
        AddModel(QStringLiteral("VQ-K340"), {0.4f, 0.75f, 1.5f}, {QStringLiteral("OPT-AX1")});
        AddModel(QStringLiteral("VX-EMPTY"), {}, {});
        window_ = std::make_unique<frmSysEdit>(host_);
        window_->show();
        // Focus, key and mouse tests need a window that is really on the screen, with its cells
        // laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override
    {
        // The window is destroyed before the data it shows is reset.
        window_.reset();
        ResetSystemData();
        ResetSystemConfig();
        ResetModelTable();
    }
    static void AddModel(const QString& name, std::vector<float> capacities, QStringList options)
    {
        ModelInfo m;
        m.Name = name;
        // The size is taken before the next line moves the vector away; afterwards it could no
        // longer be relied on.
        m.ICapacity.assign(capacities.size(), 1.0f);
        m.Capacity = std::move(capacities);
        m.Option = std::move(options);
        m.Paramater = 10;
        ModelTable().Models.push_back(m);
    }
    // Turns the grid's column and row, both counted from 1, into a model index counted from 0:
    // Cell(1, 1, 3) is index(2, 0).
    QModelIndex Cell(int g, int col, int row) { return window_->GridData(g).index(row - 1, col - 1); }

    BoxRecorder boxes_;
    QuietHost host_;
    std::unique_ptr<frmSysEdit> window_;
};

TEST_F(SysEditWindowTest, MovingPastEitherEndContinuesInTheOtherGrid)
{
    struct Case {
        int from;
        int col;
        int row;
        Qt::Key key;
        int to;
        int toRow;
    };
    // Each grid has 6 columns and 16 rows. Tab in the last cell leads to row 1 of the other grid
    // and Backtab in the first cell to its row 16, in both directions between the grids.
    const Case cases[] = {
        {1, 6, 16, Qt::Key_Tab, 0, 1},
        {0, 6, 16, Qt::Key_Tab, 1, 1},
        {0, 1, 1, Qt::Key_Backtab, 1, 16},
        {1, 1, 1, Qt::Key_Backtab, 0, 16},
    };
    for (const Case& c : cases) {
        GridView* from = window_->Grid(c.from);
        from->setFocus();
        window_->GridData(c.from).SetActiveCell(c.col, c.row);
        QTest::keyClick(from, c.key);
        EXPECT_TRUE(window_->Grid(c.to)->hasFocus()) << c.from << " " << c.key;
        EXPECT_EQ(window_->GridData(c.to).ActiveRow(), c.toRow);
        // Column 1 is expected after Backtab as well, not the last column.
        EXPECT_EQ(window_->GridData(c.to).ActiveCol(), 1);
        // The highlight has to move with the focus, so that only one of the two grids shows a
        // marked row.
        EXPECT_TRUE(Highlighted(window_->GridData(c.to)));
        EXPECT_FALSE(Highlighted(window_->GridData(c.from)));
    }
}

TEST_F(SysEditWindowTest, TheDialogOpensFromRowsAndSpaceButNotFromTheHeader)
{
    int opened = 0;
    int station = -1;
    // Takes the dialog's place: it counts the call and then cancels the choice. The variable
    // called station holds the grid number, which is 1 for the right grid.
    window_->modelDialogHook = [&] {
        ++opened;
        station = SystemConfig().Chosen.Grid;
        ChooseCancel(SystemConfig().Chosen);
    };
    GridView* right = window_->Grid(1);
    // A double click on the header reaches the same grid but belongs to no row, so nothing may
    // open.
    QTest::mouseDClick(right->horizontalHeader()->viewport(), Qt::LeftButton, {},
                       right->horizontalHeader()->viewport()->rect().center());
    EXPECT_EQ(opened, 0);
    QTest::mouseDClick(right->viewport(), Qt::LeftButton, {}, right->visualRect(Cell(1, 1, 3)).center());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(station, 1);
    right->setFocus();
    // Space works on the active cell, which therefore has to be set first.
    window_->GridData(1).SetActiveCell(2, 4);
    QTest::keyClick(right, Qt::Key_Space);
    EXPECT_EQ(opened, 2);
}

TEST_F(SysEditWindowTest, ChoosingAModelFillsTheRowAndEnablesBoth)
{
    window_->modelDialogHook = [] {
        ModelChoice& c = SystemConfig().Chosen;
        // Capacity index 1 of {0.4, 0.75, 1.5} is the 0.75 expected below, and option index 0 is
        // OPT-AX1. A failing ASSERT leaves only this hook, not the test.
        ASSERT_TRUE(ChooseOk(c, 0, 1, {0, 99, 99}));
    };
    window_->Commands().OpenModelDialog(0, 6);
    EXPECT_EQ(window_->GridData(0).Text(2, 6), "VQ-K340");
    EXPECT_EQ(window_->GridData(0).Text(3, 6), "0.75");
    EXPECT_EQ(window_->GridData(0).Text(4, 6), "OPT-AX1");
    // A chosen model has to make the system count as changed and open both ways on, New and
    // Confirmed.
    EXPECT_TRUE(window_->NewButton()->isEnabled());
    EXPECT_TRUE(window_->ConfirmedButton()->isEnabled());
    EXPECT_TRUE(window_->Commands().Changed());
}

TEST_F(SysEditWindowTest, TheModelDialogLiesInTheHalfOppositeItsGrid)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (int g : {0, 1}) {
        SystemConfig().Chosen = ModelChoice();
        SystemConfig().Chosen.Grid = g;
        frmKisyuSet dialog;
        // For the left grid the dialog's left edge lies on the middle of the screen, for the right
        // grid its right edge. On a screen 800 wide, a dialog 300 wide starts at 400 or at 100,
        // leaving its own grid uncovered.
        const int edge = g == 0 ? dialog.x() : dialog.x() + dialog.width();
        EXPECT_EQ(edge, screen.width() / 2) << g;
    }
}

TEST_F(SysEditWindowTest, ModelDialogWithoutModelOrCapacities)
{
    // The dialog takes its starting state from Chosen, so this has to be set before the dialog is
    // built.
    SystemConfig().Chosen = ModelChoice();
    frmKisyuSet none;
    // With no model chosen the list stands on its first entry, and each option list keeps a single
    // entry although it is disabled.
    EXPECT_EQ(none.ModelList()->currentIndex(), 0);
    EXPECT_FALSE(none.CapacityList()->isEnabled());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(none.OptionList(i)->isEnabled());
        EXPECT_EQ(none.OptionList(i)->count(), 1);
    }
    // OK is accepted without a model and leaves Model at -1 with an empty Flag.
    QTest::mouseClick(none.OkButton(), Qt::LeftButton);
    EXPECT_EQ(SystemConfig().Chosen.Model, -1);
    EXPECT_EQ(SystemConfig().Chosen.Flag, "");

    SystemConfig().Chosen = ModelChoice();
    SystemConfig().Chosen.Model = 2;  // VX-EMPTY
    frmKisyuSet empty;
    empty.show();
    EXPECT_EQ(empty.CapacityList()->count(), 0);
    QTest::mouseClick(empty.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(empty.isVisible());  // OK is refused: no capacity to confirm
    // Escape counts as Cancel: Model goes from 2 to -1, so the choice that was open is dropped and
    // not kept.
    QTest::keyClick(&empty, Qt::Key_Escape);
    EXPECT_EQ(SystemConfig().Chosen.Model, -1);
    EXPECT_EQ(SystemConfig().Chosen.Capacity, -1);
}

TEST_F(SysEditWindowTest, TheResultListShowsTheLinesInOrder)
{
    // Two lines are enough to show that the order is kept; the title is checked in English, as set
    // up by the fixture.
    frmSysSyogoErr dialog({QStringLiteral("a"), QStringLiteral("b")});
    ASSERT_EQ(dialog.List()->count(), 2);
    EXPECT_EQ(dialog.List()->item(1)->text(), "b");
    EXPECT_EQ(dialog.windowTitle(), "Result of checking");
}

}  // namespace
