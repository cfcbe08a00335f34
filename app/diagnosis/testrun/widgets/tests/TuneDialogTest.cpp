// The tuning parameter dialog on the offscreen platform over a small model: its rows
// by series, rows left empty for what the model or the station lacks, the values
// shown, an entry taken, Help, OFFLINE Block Write, OK, and its headings and buttons
// whole in both languages.
#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/TextRoom.h"
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/params/testsupport/QuietPanel.h"
#include "app/link/LinkSession.h"
#include "app/params/ListRows.h"
#include "app/params/ParamHelp.h"
#include "app/params/ParamRecord.h"
#include "app/params/StationParamAccess.h"
#include "app/params/testsupport/StationFixture.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the tuning parameter dialog without a drive: records and a model name go into station 0's
// parameter data, the dialog builds its grid from them, and the tests read the grid back or work
// it through clicks and keys. The records hold Pr.81 and Pr.800 for each model, so a list without
// them comes from the model's series, while the gap after Pr.83 comes from a record that is not
// there. Settings, the help opener, the link session and the parameter data are shared by the
// whole process, so the fixture sets them before a dialog is built and clears most of them
// afterwards.
const std::vector<std::string> kTuneRecords = {
    "0,9,1009,Electronic thermal O/L relay,A,0.01,-1,-1,16,1,0,1,0,500",
    "0,71,1071,Applied motor,,1,-1,-1,0,1,0,1,0,123",
    "0,80,1080,Motor capacity,kW,0.01,-1,-1,9999,1,0,2,0.4,55,9999,9999",
    "0,81,1081,Number of motor poles,,1,-1,-1,9999,1,0,2,2,10,9999,9999",
    "0,83,1083,Rated motor voltage,V,0.1,-1,-1,200,1,0,1,0,1000",
    "0,96,1096,Auto tuning setting/status,,1,-1,-1,0,1,0,1,0,101",
    "0,800,1800,Control method selection,,1,-1,-1,20,1,0,1,0,20",
};

class TuneDialog : public ::testing::Test {
protected:
    // A model of `name` with kTuneRecords (Pr.84 left out) at station 0.
    void Use(const std::string& name)
    {
        // Use puts the language back to English, so a test that wants another language has to set
        // it after this call.
        Settings().LanguageBase = kLanguageEnglish;
        BuildConstantTables();
        station.Configure("TUNE.INE", ModelText(name, "0025", "3.7", "16", kTuneRecords), QString::fromStdString(name),
                          3.7f);
    }
    void TearDown() override
    {
        // The help test's opener holds a reference to a list local to that test, so it must not
        // stay installed for the next one.
        SetHelpOpener({});
        ResetLinkSession();
        ResetParams();
        SystemData().ListModified = 0;
    }
    static std::vector<int> Numbers(GridModel& grid)
    {
        // Rows count from 1 because row 0 holds the headings. An empty number cell becomes 0,
        // which is how the expected lists mark a row left empty.
        std::vector<int> numbers;
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            numbers.push_back(grid.Text(1, r).isEmpty() ? 0 : grid.Text(1, r).toInt());
        }
        return numbers;
    }
    static int RowOf(GridModel& grid, int paramNo)
    {
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            if (grid.Text(1, r).toInt() == paramNo) {
                return r;
            }
        }
        // 0 means not found, but it is also the heading row: look only for parameters the model is
        // known to list.
        return 0;
    }

    StationFixture station;
    QuietPanel panel;
    BoxRecorder boxes;
};

TEST_F(TuneDialog, ListsTheParametersOfTheSeriesAndLeavesTheRowOfAMissingOneEmpty)
{
    const struct {
        const char* model;
        std::vector<int> numbers;
    } cases[] = {
        {"VQ-L320", {9, 71, 80, 83, 0, 96}},
        {"VQ-P340", {9, 71, 80, 81, 83, 0, 96, 800}},
        {"VQ-K340", {9, 71, 80, 81, 83, 0, 96}},
    };
    // The same station is configured anew on each pass, so the dialog has to follow the model set
    // last.
    for (const auto& c : cases) {
        Use(c.model);
        frmATuneDialog1 dialog({panel, {}});
        GridModel& grid = dialog.Grid();
        EXPECT_EQ(Numbers(grid), c.numbers) << c.model;
        // The empty row stands right below Pr.83: row 5 on VQ-L320, where Pr.83 is in row 4, and
        // row 6 on VQ-P340, where Pr.81 moves it down by one.
        const int empty = RowOf(grid, 83) + 1;
        // Numbers would also give 0 for a cell reading "0", so the cells themselves are checked,
        // the hidden column 3 included.
        for (int col = 1; col <= 6; ++col) {
            EXPECT_TRUE(grid.Text(col, empty).isEmpty()) << c.model << " column " << col;
        }
    }
}

TEST_F(TuneDialog, ShowsFactoryPresentAndUpdatedValuesByTheirIncrement)
{
    Use("VQ-K340");
    // Present 3.7 and updated 5.5 differ, so a mix-up of columns 5 and 6 would show.
    ASSERT_TRUE(SetStationParam(0, 80, 3.7f, 5.5));
    // A present value of -1 stands for no value and must show as an empty cell, not as "-1".
    ASSERT_TRUE(SetStationParam(0, 71, -1.0f));
    frmATuneDialog1 dialog({panel, {}});
    GridModel& grid = dialog.Grid();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("  Parameter for the auto tuning."));
    EXPECT_EQ(grid.Text(2, 0), QStringLiteral("Name"));
    EXPECT_EQ(grid.Text(6, 0), QStringLiteral("Updated Val"));
    // Column 3 is hidden yet still filled: the increment is read from it below.
    EXPECT_TRUE(grid.ColumnHidden(3));
    const int r9 = RowOf(grid, 9);
    EXPECT_EQ(grid.Text(2, r9), QStringLiteral("Electronic thermal O/L relay"));
    EXPECT_EQ(grid.Text(3, r9), QStringLiteral("0.01"));
    // The increment gives the decimals: 16 with 0.01 reads "16.00".
    EXPECT_EQ(grid.Text(4, r9), QStringLiteral("16.00"));
    const int r80 = RowOf(grid, 80);
    // 9999 is shown bare, although Pr.80 has the same 0.01 increment that turns 3.7 into "3.70".
    EXPECT_EQ(grid.Text(4, r80), QStringLiteral("9999"));
    EXPECT_EQ(grid.Text(5, r80), QStringLiteral("3.70"));
    EXPECT_EQ(grid.Text(6, r80), QStringLiteral("5.50"));
    const int r71 = RowOf(grid, 71);
    EXPECT_TRUE(grid.Text(5, r71).isEmpty());
    EXPECT_TRUE(grid.Text(6, r71).isEmpty());
    // The dialog opens with the Updated Val cell of the first row active, ready for an entry.
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_EQ(grid.ActiveCol(), 6);
}

TEST_F(TuneDialog, AnEntryIsStoredAsTheUpdatedValueAndAnOutOfRangeOneIsNot)
{
    Use("VQ-K340");
    frmATuneDialog1 dialog({panel, {}});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    GridModel& grid = dialog.Grid();
    GridView& view = dialog.View(0);
    const int r96 = RowOf(grid, 96);
    // The first character goes to the view, which opens the cell editor; the rest and Return go to
    // that editor. The ASSERT inside leaves only the lambda, so the checks after the call still
    // run.
    const auto type = [&](const QString& text) {
        SelectUpdatedCell(grid, r96);
        view.setFocus();
        QTest::keyClicks(&view, text.left(1));
        auto* editor = view.findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    };
    // The letter is dropped while typing: "1x01" ends as 101, the highest value Pr.96's record
    // allows.
    type(QStringLiteral("1x01"));
    float present = 0.0f;
    float updated = 0.0f;
    ASSERT_TRUE(GetStationParam(0, 96, present, &updated));
    EXPECT_EQ(updated, 101.0f);
    EXPECT_EQ(grid.Text(6, r96), QStringLiteral("101"));
    // 500 is above that limit, so the 101 stored before has to survive.
    type(QStringLiteral("500"));
    ASSERT_TRUE(GetStationParam(0, 96, present, &updated));
    EXPECT_EQ(updated, 101.0f);
}

TEST_F(TuneDialog, HelpOpensTheActiveRowsParameter)
{
    Use("VQ-L320");
    std::vector<long> opened;
    SetHelpOpener([&](const QString&, long context) { opened.push_back(context); });
    frmATuneDialog1 dialog({panel, {}});
    GridModel& grid = dialog.Grid();
    SelectUpdatedCell(grid, RowOf(grid, 96));
    dialog.HelpButton()->click();
    SelectUpdatedCell(grid, RowOf(grid, 83) + 1);
    dialog.HelpButton()->click();
    // The help context is the third field of the record, 1096 for Pr.96; the empty row has no
    // record and opens context 1.
    EXPECT_EQ(opened, (std::vector<long>{1096, 1}));
}

TEST_F(TuneDialog, OfflineBlockWriteIsRefused)
{
    Use("VQ-L320");
    int batches = 0;
    ListHooks hooks;
    // Counting the calls shows that the refusal comes before the batch hook is reached, not from
    // its answer.
    hooks.Batch = [&](ListWindow&, BatchOperation, bool) {
        ++batches;
        return BatchAnswer{};
    };
    frmATuneDialog1 dialog({panel, hooks});
    dialog.WriteButton()->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1224));
    EXPECT_EQ(batches, 0);
}

TEST_F(TuneDialog, EveryHeadingAndButtonReadsWholeInBothLanguagesInTheWindowsFont)
{
    for (const char* model : {"VQ-P340", "VQ-L320"}) {
        for (const int language : {kLanguageEnglish, kLanguageJapanese}) {
            Use(model);
            Settings().LanguageBase = language;
            // The font has to be in place before the dialog is built and lasts for one pass, as
            // the widths measured depend on it.
            const ScopedAppFont font(WindowFontFor(language == kLanguageJapanese));
            QStringList clipped;
            int updatedWidth = 0;
            // ShowTuneParameterDialog blocks in its own event loop, so the checks are queued first
            // and run inside it. The OK click at their end is what lets the call return.
            QTimer::singleShot(0, [&] {
                QWidget* host = QApplication::activeModalWidget();
                ASSERT_NE(host, nullptr);
                auto* dialog = host->findChild<frmATuneDialog1*>();
                ASSERT_NE(dialog, nullptr);
                QApplication::processEvents();
                clipped = ClippedHeadings(*dialog->View(0).horizontalHeader()) + ClippedTexts(*host);
                // Header sections count from 0, so grid column 6, the updated value, is section 5.
                updatedWidth = dialog->View(0).horizontalHeader()->sectionSize(5);
                dialog->OkButton()->click();
            });
            ShowTuneParameterDialog({panel, {}}, nullptr);
            EXPECT_EQ(clipped, QStringList()) << model << " " << language;
            EXPECT_GT(updatedWidth, QFontMetrics(WindowFontFor(language == kLanguageJapanese)).horizontalAdvance(LoadText(1028)))
                << model << " " << language;
        }
    }
    // TearDown leaves the language alone, so it is put back here.
    Settings().LanguageBase = kLanguageEnglish;
}

TEST_F(TuneDialog, OkClosesTheModalDialog)
{
    Use("VQ-P340");
    int rows = 0;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        auto* dialog = modal->findChild<frmATuneDialog1*>();
        ASSERT_NE(dialog, nullptr);
        // The count is taken while the dialog lives. It stays 0 if the lambda leaves early, so the
        // 8 expected below also proves the dialog was found.
        rows = dialog->Grid().MaxRows();
        dialog->OkButton()->click();
    });
    // Cleared right before the call, so that a mark found afterwards can only come from the
    // dialog.
    SystemData().ListModified = 0;
    ShowTuneParameterDialog({panel, {}}, nullptr);
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(SystemData().ListModified, 0) << "nothing typed, nothing changed";
}

}  // namespace
