// The rows of a list: each parameter class written by ShowParamRow, the range text,
// the check of entered values, the all list and the individual lists, and the
// setting panel following the row.
#include "app/params/ListRows.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/IndividualLists.h"
#include "app/params/ListFill.h"
#include "app/params/ParamClasses.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/ListModel.h"

#include <gtest/gtest.h>

namespace {

// Checks how list rows are written, edited, selected and filled, using a small model at station 0
// and a window without a screen. Tests either write one row through ShowParamRow or build the
// whole list with FillList, then compare grid cells, stored values, validity flags and the panel.
// The model, Params() and SystemData() are shared global state, so the fixture configures them
// before each test. Rows are found by parameter number, whereas stored values and flags are
// indexed by definition position. The red colour is the mark of an invalid updated value.
const QColor kRed(255, 0, 0);

class ListRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure();
        SetupGridColumns(window.grid);
        // Starts with no pending change, since the flag lives in the global system data and
        // outlasts a test.
        SystemData().ListModified = 0;
    }
    void TearDown() override { Params().Pr21Value = 0; }

    // Writes the parameter's row into row 1 with a full refresh and gives its cells.
    QStringList Row(int paramNo)
    {
        // Going through zero rows drops the previous parameter's row, so the cells read below come
        // from this call.
        window.grid.SetMaxRows(0);
        window.grid.SetMaxRows(1);
        ShowParamRow(window.grid, 1, 0, FindParamDefPosition(paramNo), true);
        QStringList cells;
        for (int c = 1; c <= 6; ++c) {
            cells.push_back(window.grid.Text(c, 1));
        }
        return cells;
    }

    ListModelFixture model;
    FakeListWindow window;
    BoxRecorder boxes;
};

// Present values are cut to the increment's decimals, not rounded: 60.126 at 0.01 gives 60.12.
// Special and step parameters show a text instead of their number, and the button in column 6
// replaces the updated value.
TEST_F(ListRowsTest, EachParameterClassFillsItsRow)
{
    model.Value(1) = {1, 60.126f, 50.5f};
    model.Value(7) = {7, 5.25f, 7.123f};
    model.Value(199) = {199, 3, 2};
    // An updated value of -1 means none was entered. The changed text of Pr.201 therefore comes
    // from ProgramUpdated[0], and Pr.202, whose entry is untouched, stays blank.
    model.Value(201).Updated = -1;
    model.Data().ProgramUpdated[0].Direction = 1;
    // With 1 here the time parameters use their second increment, 0.01; with 0, as at the end of
    // the test, Pr.8 shows 0.1s.
    Params().Pr21Value = 1;
    struct Case {
        int paramNo;
        QStringList cells;
        bool button;
    };
    const Case cases[] = {
        {1, {"1", "Maximum frequency", "0.01Hz", "120", "60.12", "50.50"}, false},
        {7, {"7", "Acceleration time", "0.01s", "5", "5.25", "7.123"}, false},
        {199, {"199", "User's initial value setting", "1", "0", "There is a changed value", ""}, true},
        {201, {"201", "Program set 1", "-", "0", "There is a changed value", ""}, true},
        {202, {"202", "Program set 2", "-", "0", "", ""}, true},
        {900, {"900", "FM terminal calibration", "-", "0", "", ""}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Row(c.paramNo), c.cells) << c.paramNo;
        const CellFormat f = window.grid.Format(6, 1);
        EXPECT_EQ(f.Type == CellType::Button, c.button) << c.paramNo;
        if (c.button) {
            EXPECT_EQ(f.ButtonText, QStringLiteral("Click"));
        }
    }
    Params().Pr21Value = 0;
    EXPECT_EQ(Row(8).at(2), QStringLiteral("0.1s"));
}

TEST_F(ListRowsTest, AnInvalidValueIsRedAndARefreshKeepsButtonsAndNames)
{
    const int d = FindParamDefPosition(1);
    // The flag is set by hand because ShowParamRow only reads it. The colour follows the flag,
    // which is indexed by definition position and not by parameter number.
    Params().ParamValid[static_cast<std::size_t>(d)] = false;
    model.Value(1).Updated = 500;
    Row(1);
    EXPECT_EQ(window.grid.Format(6, 1).Fore, kRed);
    Row(199);
    window.grid.SetText(2, 1, "kept");
    // The last argument false asks for a refresh without rebuilding, so the name cell written
    // above must survive along with the button.
    ShowParamRow(window.grid, 1, 0, FindParamDefPosition(199), false);
    EXPECT_EQ(window.grid.Format(6, 1).Type, CellType::Button);
    EXPECT_EQ(window.grid.Text(2, 1), QStringLiteral("kept"));
}

// A Present Setting too long for its column wraps, its row as high as its lines; the
// row is one line high again once the text goes.
TEST_F(ListRowsTest, APresentSettingThatWrapsSetsItsRowsHeight)
{
    GridModel& grid = window.grid;
    grid.SetMaxRows(1);
    grid.SetColumnWidth(5, 1000);
    // The height of one line is measured while the cell is still empty, to compare with both later
    // states.
    const double line = grid.MaxTextRowHeight(1);
    ShowPresentText(grid, 1, QStringLiteral("There is a changed value"));
    // Half a line of margin proves at least two lines without fixing where the text breaks.
    EXPECT_GT(grid.RowHeight(1), 1.5 * line);
    ShowPresentText(grid, 1, QString());
    EXPECT_DOUBLE_EQ(grid.RowHeight(1), line);
}

TEST_F(ListRowsTest, RangeTexts)
{
    struct Case {
        int paramNo;
        QString text;
    };
    // The texts follow the records' limits: equal limits collapse to one number (Pr.5), an upper
    // limit of -1 leaves the end open (Pr.6), and an extra permitted value follows a comma
    // (Pr.240). Pr.4 is not in the model and gives an empty text.
    const Case cases[] = {{1, "0 to 120"}, {5, "5"}, {6, "0 to"}, {240, "0 to 400,9999"}, {9, "0 to 500"}, {4, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(RangeText(c.paramNo), c.text) << c.paramNo;
    }
}

// An entry outside the range is still stored and shown, only marked invalid and red. The return
// value tells whether the entry could be placed, not whether it is in range: it is false for Pr.4,
// which the model lacks, and for a grid without rows.
TEST_F(ListRowsTest, EnteredValuesAreStoredShownAndMarked)
{
    FillList(window, true);
    struct Case {
        int paramNo;
        QString entry;
        QString shown;
        float stored;
        bool valid;
    };
    // The cell cuts 1.2345 to 1.234 while the stored value keeps all digits. An entry is limited
    // to six characters, so 1234567 is stored as 123456. Text after a number is ignored, text
    // without one counts as 0, and an empty entry stores -1 and is valid. Pr.240 accepts 400 and
    // the separate value 9999 but not 500. Pr.9 has no counted range in its record, so even 0 is
    // invalid.
    const Case cases[] = {
        {1, "1.2345", "1.234", 1.2345f, true},
        {1, "121", "121", 121, false},
        {1, "", "", -1, true},
        {5, "5", "5", 5, true},
        {5, "6", "6", 6, false},
        {6, "0", "0", 0, true},
        {6, "3", "3", 3, false},
        {240, "400", "400", 400, true},
        {240, "9999", "9999", 9999, true},
        {240, "500", "500", 500, false},
        {9, "0", "0", 0, false},
        {1, "12abc", "12", 12, true},
        {1, "abc", "0", 0, true},
        {1, "1234567", "123456", 123456, false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the check at the end shows that invalid and empty entries also
        // mark the list as modified.
        SystemData().ListModified = 0;
        ASSERT_TRUE(ValidateUpdatedValue(window.grid, c.paramNo, c.entry)) << c.entry.toStdString();
        int row = 0;
        for (int r = 1; r <= window.grid.MaxRows(); ++r) {
            row = RowParamNo(window.grid, r) == c.paramNo ? r : row;
        }
        EXPECT_EQ(window.grid.Text(6, row), c.shown) << c.entry.toStdString();
        EXPECT_FLOAT_EQ(model.Value(c.paramNo).Updated, c.stored) << c.entry.toStdString();
        EXPECT_EQ(Params().ParamValid[static_cast<std::size_t>(FindParamDefPosition(c.paramNo))], c.valid)
            << c.paramNo << " " << c.entry.toStdString();
        EXPECT_EQ(window.grid.Format(6, row).Fore == kRed, !c.valid) << c.entry.toStdString();
        EXPECT_EQ(SystemData().ListModified, -1);
    }
    EXPECT_FALSE(ValidateUpdatedValue(window.grid, 4, "1"));
    GridModel empty;
    EXPECT_FALSE(ValidateUpdatedValue(empty, 1, "1"));
    EXPECT_TRUE(boxes.boxes.empty());
}

// The fifteen rows follow the record order with repeated numbers merged, so the three records of
// Pr.201 share row 10 and Pr.202 follows in row 11.
TEST_F(ListRowsTest, TheAllListHasOneRowPerParameterAndThePanelFollows)
{
    FillList(window, true);
    ASSERT_EQ(window.grid.MaxRows(), kListRows);
    // Filling alone leaves the panel empty; it shows a parameter once a row has been selected and
    // the list is filled again.
    EXPECT_TRUE(window.panel.paramNo.isEmpty());
    SelectUpdatedCell(window.grid, 1);
    FillList(window, false);
    EXPECT_EQ(RowParamNo(window.grid, 10), 201);
    EXPECT_EQ(RowParamNo(window.grid, 11), 202);
    EXPECT_EQ(RowParamNo(window.grid, 14), 902);
    EXPECT_EQ(RowParamNo(window.grid, 15), 906);
    EXPECT_EQ(window.grid.Format(1, 2).Back, QColor(0xC0, 0xFF, 0xFF));
    EXPECT_GT(window.grid.RowHeight(1), 0);
    EXPECT_EQ(window.panel.paramNo, QStringLiteral("1"));
    EXPECT_EQ(window.panel.range, QStringLiteral("0 to 120"));

    NextRowOnEnter(13, window);
    EXPECT_EQ(window.grid.ActiveRow(), 2);
    EXPECT_EQ(window.grid.SelectionFirst(), 2);
    EXPECT_EQ(window.panel.paramNo, QStringLiteral("5"));
    // On the last row Enter has nowhere to go: the active row stays, and the grid's focus count
    // stands at two after the two Enters.
    window.grid.SetActiveCell(6, kListRows);
    NextRowOnEnter(13, window);
    EXPECT_EQ(window.grid.ActiveRow(), kListRows);
    EXPECT_EQ(window.focused, 2);

    window.panel.paramNo = QStringLiteral("202");
    JumpToParam(13, window);
    EXPECT_EQ(window.grid.ActiveRow(), 11);
    EXPECT_EQ(window.grid.TopRow(), 11);
    // The help context is the third field of the parameter's record, 1202 for Pr.202.
    EXPECT_EQ(window.grid.HelpContext(), 1202);
    // Pr.77 is not in the list, so the jump is undone in the panel: its number returns to that of
    // the active row.
    window.panel.paramNo = QStringLiteral("77");
    JumpToParam(13, window);
    EXPECT_EQ(window.panel.paramNo, QStringLiteral("202"));
    EXPECT_EQ(window.grid.ActiveRow(), 11);
}

// After a write the set-value box shows the written row's present value, only when the
// panel shows that row of a list with a setting panel and its value is typed there.
TEST_F(ListRowsTest, AfterAWriteThePanelShowsTheValueSentForItsTypedRow)
{
    FillList(window, true);
    FakeListWindow tuning(ListKind::AutoTune, static_cast<int>(ListKind::AutoTune) + 1);
    SetupGridColumns(tuning.grid);
    // One row with a bare number is enough here; this case differs from the first only in the kind
    // of list.
    tuning.grid.SetMaxRows(1);
    tuning.grid.SetText(1, 1, QStringLiteral("1"));
    GridModel otherGrid;
    const struct {
        const char* name;
        FakeListWindow& list;
        GridModel& grid;
        int active;  // the active row's parameter
        int written;
        bool shown;
    } cases[] = {
        {"the active typed row", window, window.grid, 1, 1, true},
        {"another row", window, window.grid, 5, 1, false},
        {"a step", window, window.grid, 202, 202, false},
        {"a calibration", window, window.grid, 902, 902, false},
        {"another grid", window, otherGrid, 1, 1, false},
        {"a list without the panel", tuning, tuning.grid, 1, 1, false},
    };
    for (const auto& c : cases) {
        GridModel& grid = c.list.grid;
        int active = 0;
        int written = 0;
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            // Takes the first row with the number, and 0 would mean that the list lacks it.
            active = RowParamNo(grid, r) == c.active && active == 0 ? r : active;
            written = RowParamNo(grid, r) == c.written && written == 0 ? r : written;
        }
        ASSERT_GT(active, 0) << c.name;
        SelectUpdatedCell(grid, active);
        // The leading blank checks that the panel receives the trimmed text. The panel starts from
        // 59.999, which differs from the cell, so an untouched box can be told from an updated
        // one.
        grid.SetText(5, written, QStringLiteral(" 59.99"));
        c.list.panel.value = QStringLiteral("59.999");
        ShowSentValue(c.list, c.grid, written);
        EXPECT_EQ(c.list.panel.value, QLatin1String(c.shown ? "59.99" : "59.999")) << c.name;
    }
}

TEST_F(ListRowsTest, EachRowTakesTheFirstRecordOfItsParameter)
{
    model.Configure(kGroupedRecords);
    auto& values = model.Data().Values;
    for (std::size_t d = 0; d < values.size(); ++d) {
        // Each record gets a value of its own, 10 plus its position. Pr.240 is the fifth record,
        // after three for Pr.201, and must show 14; a row counting parameters instead of records
        // would show 12.
        values[d].Present = static_cast<float>(10 + d);
    }
    FillList(window, true);
    const struct {
        int paramNo;
        // Empty means the present text of this row is not compared, as for steps and calibrations.
        QString present;
    } rows[] = {{1, "10.00"}, {201, ""}, {240, "14"}, {902, ""}, {906, "17"}};
    ASSERT_EQ(window.grid.MaxRows(), static_cast<int>(std::size(rows)));
    for (int r = 1; r <= window.grid.MaxRows(); ++r) {
        const auto& expected = rows[r - 1];
        EXPECT_EQ(RowParamNo(window.grid, r), expected.paramNo) << r;
        if (!expected.present.isEmpty()) {
            EXPECT_EQ(window.grid.Text(5, r), expected.present) << r;
        }
    }

    FakeListWindow individual(ListKind::Individual1, 2);
    SetupGridColumns(individual.grid);
    IndividualList entries;
    // Entries of -1 mark the end of an individual list, so the rest of the array must hold it.
    entries.fill(-1);
    const std::vector<std::int16_t> members = {201, 240, 902, 906};
    std::copy(members.begin(), members.end(), entries.begin());
    int count = 0;
    FillIndividualRows(individual, count, 0, entries);
    ASSERT_EQ(individual.grid.MaxRows(), 4);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(RowParamNo(individual.grid, r), members[static_cast<std::size_t>(r - 1)]) << r;
    }
    EXPECT_EQ(individual.grid.Text(5, 2), QStringLiteral("14"));
    EXPECT_EQ(individual.grid.Text(5, 4), QStringLiteral("17"));
}

// The entry goes to the row of the typed number while row 1 stays selected and untouched. The
// cases build on each other: the third empties Pr.7, and the refused ones after it must leave it
// empty.
TEST_F(ListRowsTest, ThePanelsEntryGoesToTheRowOfItsNumber)
{
    FillList(window, true);
    SelectUpdatedCell(window.grid, 1);
    const int row7 = 4;
    ASSERT_EQ(RowParamNo(window.grid, row7), 7);
    struct Case {
        QString number;
        QString value;
        bool taken;
        QString shown;
        float stored;
        bool red;
        bool refused;  // aloud, the value emptied from the box
    };
    // A value out of range, 4000 against a limit of 3600, is taken and marked red. Blanks around
    // the number are ignored. A missing, unreadable or unknown number is refused with a box, but
    // if the value is empty too nothing is said.
    const Case cases[] = {
        {"7", "1.2345", true, "1.234", 1.2345f, false, false},
        {"7", "4000", true, "4000", 4000, true, false},
        {" 7 ", "", true, "", -1, false, false},
        {"", "5", false, "", -1, false, true},
        {"x", "5", false, "", -1, false, true},
        {"4", "5", false, "", -1, false, true},
        {"", "", false, "", -1, false, false},
    };
    for (const Case& c : cases) {
        window.panel.paramNo = c.number;
        window.panel.value = c.value;
        boxes.boxes.clear();
        EXPECT_EQ(TakePanelEntry(window), c.taken) << c.number.toStdString() << "/" << c.value.toStdString();
        EXPECT_EQ(window.grid.Text(6, row7), c.shown) << c.value.toStdString();
        EXPECT_FLOAT_EQ(model.Value(7).Updated, c.stored) << c.value.toStdString();
        EXPECT_EQ(window.grid.Format(6, row7).Fore == kRed, c.red) << c.value.toStdString();
        EXPECT_EQ(window.grid.Text(6, 1), QString());
        EXPECT_EQ(window.grid.ActiveRow(), 1);
        ASSERT_EQ(boxes.boxes.size(), c.refused ? 1u : 0u) << c.number.toStdString();
        if (c.refused) {
            EXPECT_EQ(boxes.boxes[0].message, LoadText(1034));
            EXPECT_EQ(window.panel.value, QString());
        } else {
            EXPECT_EQ(window.panel.value, c.value);
        }
    }
}

TEST_F(ListRowsTest, NoStationConfiguredShowsMessage17AndChangesNothing)
{
    FillList(window, true);
    // Station 5 is not configured. The fill and the entry each show one box, and the rows of the
    // earlier fill remain.
    SystemData().CurrentStation = 5;
    FillList(window, true);
    EXPECT_FALSE(ValidateUpdatedValue(window.grid, 1, "3"));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1247));
    EXPECT_EQ(window.grid.MaxRows(), kListRows);
    SystemData().CurrentStation = 0;
}

TEST_F(ListRowsTest, IndividualLists)
{
    // Counting stops at the first -1, so the 7 behind the gap is left out and the count is 2.
    // Pr.12 counts although the model lacks it. A list without any -1 gives its full size, 32.
    auto& list = model.Data().Kobetu1;
    list.fill(-1);
    list[0] = 5;
    list[1] = 12;
    list[3] = 7;
    EXPECT_EQ(IndividualListCount(1), 2);
    list.fill(1);
    EXPECT_EQ(IndividualListCount(1), 32);

    struct Case {
        std::vector<std::int16_t> entries;
        int rows;
        std::vector<int> shown;
    };
    // Rows are made for all three entries, but only entries in the model's order are filled. In
    // 79, 1, 7 the later two come before Pr.79 in the model, so just 79 appears; an unknown number
    // such as 4 also leaves its row empty.
    const Case cases[] = {
        {{79, 1, 7}, 3, {79}},
        {{1, 7, 79}, 3, {1, 7, 79}},
        {{201, 202, 1}, 3, {201, 202}},
        {{201, 900, 4}, 3, {201, 900}},
    };
    FakeListWindow individual(ListKind::Individual1, 2);
    SetupGridColumns(individual.grid);
    for (const Case& c : cases) {
        IndividualList entries;
        entries.fill(-1);
        std::copy(c.entries.begin(), c.entries.end(), entries.begin());
        individual.grid.SetMaxRows(0);
        int rows = 0;
        FillIndividualRows(individual, rows, 0, entries);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(individual.grid.MaxRows(), c.rows);
        std::vector<int> shown;
        // DataRowCount covers just the rows that hold data, while MaxRows also counts those left
        // empty.
        for (int r = 1; r <= individual.grid.DataRowCount(); ++r) {
            shown.push_back(RowParamNo(individual.grid, r));
        }
        EXPECT_EQ(shown, c.shown) << c.entries[0];
    }
    IndividualList none;
    none.fill(-1);
    int rows = 0;
    FillIndividualRows(individual, rows, 0, none);
    // A list without entries has nothing to set, so the panel's boxes are disabled.
    EXPECT_FALSE(individual.panel.enabled);
}

}  // namespace
