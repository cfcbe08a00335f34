// Copying a file column into each kind of list: the all-list merge, the lists that look
// their parameters up, programmed-operation steps and calibration pairs, the overwrite
// question, the range check, the modified flag and a window that closes mid-copy.
#include "app/paramfiles/FileColumnCopy.h"
#include "app/paramfiles/ListFileReader.h"
#include "app/paramfiles/ListFileWriter.h"
#include "ListFilesFixture.h"

#include "app/core/ReferenceData.h"
#include "app/core/StringTable.h"

namespace {

// Answers for the overwrite question; only Yes lets the copy go on, and the tests also try -1 as
// an answer that is neither.
constexpr int kYes = 6;
constexpr int kNo = 7;
// Six titles make the old layout; a test that needs the new one adds fourteen more.
const QString kHead = QStringLiteral("NO.,Name,Min,Factory,Present,Updated\r\n");

class FileColumnCopyTest : public ListFilesTest {
protected:
    // Parses text that starts at the title row and expects no error, so a wrong test text fails
    // here and not later in the copy.
    StationData File(const QString& text)
    {
        ListFileContents contents;
        EXPECT_EQ(ParseListText(text, false, {}, contents), ListFileError::None);
        return contents.Record;
    }
    QStringList Column(int col)
    {
        QStringList texts;
        for (int r = 1; r <= window.grid.MaxRows(); ++r) {
            texts << window.grid.Text(col, r);
        }
        return texts;
    }
    // Empties only the grid cells, which keeps the overwrite question away. The model keeps its
    // updated values, so a test can tell a cleared value from one left alone.
    void EmptyUpdated()
    {
        for (int r = 1; r <= window.grid.MaxRows(); ++r) {
            window.grid.SetText(6, r, {});
        }
    }
};

// The list's rows are Pr.0, 1, 79, 201, 240, 902 and 905. The file's 50 lands in row 2 and its 2
// in row 5; Pr.7 has no row. Pr.79 comes after 240 in the file, when its place in the list has
// already gone by, so it is cleared like the rows the file lacks.
TEST_F(FileColumnCopyTest, AllListTakesTheFileAndClearsWhatItLacks)
{
    EmptyUpdated();
    // Pr.1 and 240 only, a number the model lacks, and a row out of order.
    const StationData file = File(kHead + "1,A,1,0,,50\r\n7,X,1,0,,3\r\n240,P,1,0,,2\r\n79,M,1,0,,4\r\n");
    const ColumnCopyResult r = CopyFileColumn(window, 0, file, 1, true);
    EXPECT_TRUE(r.Copied);
    EXPECT_EQ(Column(6), (QStringList{"", "50", "", "", "2", "", ""}));
    EXPECT_FLOAT_EQ(model.Value(0).Updated, -1.0f);
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 50.0f);
    EXPECT_FLOAT_EQ(model.Value(79).Updated, -1.0f);  // passed over: out of order
    EXPECT_FLOAT_EQ(model.Value(902).Updated, -1.0f);
    EXPECT_FLOAT_EQ(ExtraArray(902)[1], 2.5f);  // the second value stays when Pr.902 is not in the file
    EXPECT_EQ(model.Data().ProgramUpdated[0].Direction, 2);  // steps stay when not in the file
    EXPECT_FLOAT_EQ(model.Value(0).Present, 6.0f);
    EXPECT_EQ(SystemData().ListModified, -1);
    EXPECT_TRUE(boxes.boxes.empty());
}

// Pr.5000 matches no row, so nothing is copied and the cleared values are the only change; that
// alone must set ListModified to -1.
TEST_F(FileColumnCopyTest, ClearingAloneMarksTheDataModified)
{
    EmptyUpdated();
    (void)CopyFileColumn(window, 0, File(kHead + "5000,A,1,0,,1\r\n"), 1, true);
    EXPECT_FLOAT_EQ(model.Value(0).Updated, -1.0f);
    EXPECT_EQ(SystemData().ListModified, -1);
}

// In a new file the further fields come in pairs, present before updated. For Pr.201 the pairs are
// 1 and 2, 30.5 and 40, 1 and 2, 30 and 0; column 0 takes the first of each, giving direction 1,
// frequency 30.5 and time 1 and 30. Pr.902 likewise takes 7 and 0.5, not 8 and 2.5.
TEST_F(FileColumnCopyTest, PresentColumnStepsAndCalibrationPairsFromANewFile)
{
    EmptyUpdated();
    // The line break is cut from the six titles so that fourteen more can follow on the same row,
    // twenty in all.
    const StationData file = File(kHead.left(kHead.size() - 2) + ",a,b,c,d,e,f,g,h,i,j,k,l,m,n\r\n" +
                                  "0,T,1,0,3,4,,,,,,,,,,,,,,\r\n"
                                  "201,S,1,0,,,1,2,30.5,40,1,2,30,0,,,,,,\r\n"
                                  "902,C,1,0,7,8,0.5,2.5,,,,,,,,,,,,\r\n");
    EXPECT_TRUE(CopyFileColumn(window, 0, file, 0, false).Copied);
    EXPECT_FLOAT_EQ(model.Value(0).Updated, 3.0f);
    const ProgramStep& step = model.Data().ProgramUpdated[0];
    EXPECT_EQ(step.Direction, 1);
    EXPECT_FLOAT_EQ(step.Frequency, 30.5f);
    EXPECT_EQ(step.TimeInt, 1);
    EXPECT_EQ(step.TimeDec, 30);
    EXPECT_EQ(window.grid.Text(5, 4), References().ChangedText);
    EXPECT_FLOAT_EQ(model.Value(902).Updated, 7.0f);
    EXPECT_FLOAT_EQ(ExtraArray(902)[1], 0.5f);
}

// The row for Pr.201 is in the file, but the old layout has no step fields, so the step keeps
// direction 2.
TEST_F(FileColumnCopyTest, OldFileLeavesTheStepsAlone)
{
    EmptyUpdated();
    (void)CopyFileColumn(window, 0, File(kHead + "201,S,1,0,,5\r\n"), 1, true);
    EXPECT_EQ(model.Data().ProgramUpdated[0].Direction, 2);
}

TEST_F(FileColumnCopyTest, OverwriteQuestionWheneverTheUpdatedColumnHoldsData)
{
    const StationData file = File(kHead + "1,A,1,0,,50\r\n");
    struct Case {
        int rows;
        int answer;
        bool copied;
    };
    // Both No and -1 refuse the copy. The one-row cases make sure that a value in the very first
    // row is enough to raise the question.
    for (const Case c : {Case{7, kNo, false}, Case{7, -1, false}, Case{1, kNo, false}, Case{1, kYes, true}}) {
        // Refilled for each case, since an accepted copy changes the list and the row count was
        // cut down.
        Fill();
        window.grid.SetMaxRows(c.rows);
        window.grid.SetText(6, 1, QStringLiteral("1.5"));
        boxes.boxes.clear();
        boxes.answers = {c.answer};
        const float before = model.Value(1).Updated;
        EXPECT_EQ(CopyFileColumn(window, 0, file, 1, true).Copied, c.copied) << c.rows << " " << c.answer;
        ASSERT_EQ(boxes.boxes.size(), 1U);
        EXPECT_EQ(boxes.boxes[0].message, LoadText(1286));
        // Even with the grid cut to one row, Pr.1 gets its 50 in the model, although its own row
        // is no longer shown.
        EXPECT_FLOAT_EQ(model.Value(1).Updated, c.copied ? 50.0f : before);
    }
}

// Pr.0 with 31 and Pr.1 with 500 are out of range and Pr.79 with 8 is not, hence a count of 2. The
// copy does not refuse such values; it stores them and marks them.
TEST_F(FileColumnCopyTest, OutOfRangeValuesAreStoredAndShownRed)
{
    EmptyUpdated();
    const ColumnCopyResult r = CopyFileColumn(window, 0, File(kHead + "0,T,1,0,,31\r\n1,A,1,0,,500\r\n79,M,1,0,,8\r\n"), 1, true);
    EXPECT_EQ(r.OutOfRange, 2);
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 500.0f);
    EXPECT_EQ(window.grid.Text(6, 2), QStringLiteral("500"));
    EXPECT_EQ(window.grid.Format(6, 2).Fore, QColor(255, 0, 0));
    EXPECT_NE(window.grid.Format(6, 3).Fore, QColor(255, 0, 0));
    // ParamValid is indexed by the position of the definition, not by the parameter number.
    EXPECT_FALSE(Params().ParamValid[static_cast<std::size_t>(FindParamDefPosition(1))]);
    EXPECT_TRUE(Params().ParamValid[static_cast<std::size_t>(FindParamDefPosition(79))]);
}

TEST_F(FileColumnCopyTest, FunctionalTabIndividualAndBasicListsLookTheirParametersUp)
{
    // The functional list's second tab (bit 2): Pr.0, 79 and 201.
    struct TabWindow : FakeListWindow {
        TabWindow() : FakeListWindow(ListKind::Functional, 2) {}
        GridModel other;
        // The unused grid comes first, so the grid under test is the second tab's.
        std::vector<GridModel*> Grids() override { return {&other, &grid}; }
    } tab;
    SetupGridColumns(tab.grid);
    tab.grid.SetMaxRows(3);
    const StationData file = File(kHead + "79,M,1,0,,4\r\n0,T,1,0,,2\r\n0,T,1,0,,9\r\n1,A,1,0,,7\r\n");
    (void)CopyFileColumn(tab, 0, file, 1, true);
    // Pr.79 stands before Pr.0 in the file and both are found, unlike in the all list, where order
    // matters. Pr.201 is not in the file and stays empty.
    EXPECT_EQ((QStringList{tab.grid.Text(6, 1), tab.grid.Text(6, 2), tab.grid.Text(6, 3)}),
              (QStringList{"2", "4", ""}));  // the first of duplicate rows wins
    EXPECT_FLOAT_EQ(model.Value(1).Updated, -1.0f);  // not on the tab: unchanged
    EXPECT_FLOAT_EQ(model.Value(201).Updated, -1.0f);

    FakeListWindow individual(ListKind::Individual1, 3);
    // -1 marks an unused slot; only the first two slots are then given parameters, Pr.1 and
    // Pr.240.
    model.Data().Kobetu1.fill(-1);
    model.Data().Kobetu1[0] = 1;
    model.Data().Kobetu1[1] = 240;
    SetupGridColumns(individual.grid);
    individual.grid.SetMaxRows(2);
    (void)CopyFileColumn(individual, 0, file, 1, true);
    EXPECT_EQ((QStringList{individual.grid.Text(6, 1), individual.grid.Text(6, 2)}), (QStringList{"7", ""}));
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 7.0f);
    // Pr.240 is on this list but not in the file, so its updated value is cleared.
    EXPECT_FLOAT_EQ(model.Value(240).Updated, -1.0f);
}

// The window closes while events are let through for the second time, after the rows of Pr.0 and
// Pr.1 are written. The copy must stop there: Pr.79 keeps its 2 instead of the file's 4.
TEST_F(FileColumnCopyTest, WindowClosedMidCopyIsNotTouchedAgain)
{
    EmptyUpdated();
    bool open = true;
    int pumps = 0;
    window.hooks.LetEventsThrough = [&] {
        if (++pumps == 2) {
            open = false;
        }
    };
    const ColumnCopyResult r =
        CopyFileColumn(window, 0, File(kHead + "0,T,1,0,,2\r\n1,A,1,0,,5\r\n79,M,1,0,,4\r\n"), 1, true, [&] { return open; });
    EXPECT_FALSE(r.WindowLeft);
    EXPECT_EQ(pumps, 2);
    EXPECT_EQ(Column(6), (QStringList{"2", "5", "", "", "", "", ""}));
    EXPECT_FLOAT_EQ(model.Value(79).Updated, 2.0f);
}

TEST_F(FileColumnCopyTest, SavedThenCopiedIntoTheSameStationSavesTheSameBytes)
{
    for (const int oldFormat : {0, 1}) {
        SetValues();
        Fill();
        const QString path = QString::fromStdString(dir.File("round.prm"));
        ASSERT_TRUE(SaveListFile(window, path, oldFormat));
        const std::string first = dir.Read("round.prm");
        // Updated values, the first step and the second value of Pr.902 are all wiped, so equal
        // bytes at the end can only come from the copied file. The refill then empties the shown
        // column, and no overwrite question is asked.
        for (ParamValue& v : model.Data().Values) {
            v.Updated = -1.0f;
        }
        model.Data().ProgramUpdated[0] = ProgramStep{};
        ExtraArray(902)[1] = -1.0f;
        Fill();
        const ListFileRead read = ReadListFile(path, ListFileKind::Prm);
        ASSERT_TRUE(read.Read);
        ASSERT_TRUE(CopyFileColumn(window, 0, SystemData().FileParams.at(0), 1, read.OldLayout == 1).Copied);
        if (oldFormat == 1) {
            // An old file carries the list's texts and no steps: the values as shown.
            EXPECT_FLOAT_EQ(model.Value(0).Updated, 1.5f);
            continue;
        }
        // The list is filled again from the model before saving, so that the second file shows
        // what the copy stored.
        Fill();
        ASSERT_TRUE(SaveListFile(window, path, oldFormat));
        EXPECT_EQ(dir.Read("round.prm"), first);
    }
}

}  // namespace
