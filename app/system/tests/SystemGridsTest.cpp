// The system grids: set-up, filling from the station table, following the cursor,
// the model dialog's results on a row.
#include "app/system/SystemGrids.h"
#include "app/system/ChosenModel.h"

#include "SystemFixture.h"

namespace {

class SystemGridsTest : public SystemFixture {
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        SetupSystemGrid(models_[0], 0);
        SetupSystemGrid(models_[1], 1);
    }
    [[nodiscard]] QStringList RowTexts(int station) const
    {
        QStringList t;
        // Columns count from 1, and column 1 is the station number.
        for (int col = 1; col <= kGridCols; ++col) {
            t << models_[static_cast<std::size_t>(GridOfStation(station))].Text(col, RowOfStation(station));
        }
        return t;
    }
};

TEST_F(SystemGridsTest, SetUpWritesHeadersWidthsAndStationNumbersOnce)
{
    EXPECT_EQ(models_[0].MaxRows(), 16);
    EXPECT_EQ(models_[0].MaxCols(), 6);
    const QStringList headers{"Node", "Model", "Size", "OP1", "OP2", "OP3"};
    const double widths[] = {530, 1490, 620, 680, 680, 680};
    for (int col = 1; col <= 6; ++col) {
        EXPECT_EQ(models_[1].Text(col, 0), headers[col - 1]);
        EXPECT_DOUBLE_EQ(models_[1].ColumnWidth(col), widths[col - 1]);
    }
    EXPECT_DOUBLE_EQ(models_[0].RowHeight(1), 255);
    EXPECT_DOUBLE_EQ(models_[0].RowHeight(16), 255);
    // Row 0 is the header, so stations 0 to 15 sit in rows 1 to 16 of the first grid and 16 to 31
    // in the same rows of the second.
    EXPECT_EQ(models_[0].Text(1, 1), "00");
    EXPECT_EQ(models_[0].Text(1, 16), "15");
    EXPECT_EQ(models_[1].Text(1, 1), "16");
    EXPECT_EQ(models_[1].Text(1, 16), "31");
    EXPECT_FALSE(models_[0].Look().RowHeaders);
    EXPECT_TRUE(Highlighted(models_[0]));
    EXPECT_TRUE(Highlighted(models_[1]));
}

TEST_F(SystemGridsTest, LoadSystemGridShowsRegionalFormsAndDropsUnknownModels)
{
    Configure(0, QStringLiteral("VQ-M440-EC"), 0.75f, {QStringLiteral("OPT-CC1")});
    Configure(17, QStringLiteral("VQ-M440-CH"), 75.0f);
    Configure(5, QStringLiteral("VQ-GONE"), 1.5f);
    Configure(6, QStringLiteral("VQ-K340"), 4.4f);  // a capacity the model does not list
    LoadSystemGrid(grids_);
    // The size shown is the current that goes with the capacity: 0.75 is at position 1, whose
    // current 2.3 appears as 00023.
    EXPECT_EQ(RowTexts(0), (QStringList{"00", "VQ-M440-EC", "00023", "OPT-CC1", "", ""}));
    EXPECT_EQ(RowTexts(17), (QStringList{"17", "VQ-M440-CH", "S75", "", "", ""}));
    // VQ-GONE is not in the model table, so the row is blanked and the station table loses the
    // entry too.
    EXPECT_EQ(RowTexts(5), (QStringList{"05", "", "", "", "", ""}));
    EXPECT_EQ(RowTexts(6), (QStringList{"06", "VQ-K340", "4.4", "", "", ""}));
    EXPECT_TRUE(SystemData().StationTable.Station[5].ModelName.Trimmed().isEmpty());
    // The model position is stored plus 1, while capacity and option positions count from 0.
    EXPECT_EQ(Row(0).ModelIndex, ModelIndex(QStringLiteral("VQ-M440-EC")) + 1);
    EXPECT_EQ(Row(0).CapacityIndex, 1);
    EXPECT_EQ(Row(0).OptionIndex[0], 0);
    // The station keeps its model and shows the plain 4.4, but 99 marks the capacity as not found.
    EXPECT_EQ(Row(6).CapacityIndex, 99);
    EXPECT_EQ(Row(5).ModelIndex, 99);
}

TEST_F(SystemGridsTest, ShowStationTableShowsPlainCapacitiesAndRefillsEveryRow)
{
    Configure(0, QStringLiteral("VQ-M440-EC"), 0.75f);
    // An unconfirmed edit left in the buffer by a window closed with Yes to 306.
    EditRow(0, QStringLiteral("VQ-K340"), 3.7f);
    EditRow(9, QStringLiteral("VQ-K340"), 3.7f);
    ShowStationTable(grids_);
    // Here the capacity is shown as 0.75, where LoadSystemGrid would give 00023 for the same
    // station.
    EXPECT_EQ(RowTexts(0), (QStringList{"00", "VQ-M440-EC", "0.75", "", "", ""}));
    EXPECT_EQ(Row(0).ModelName, "VQ-M440-EC");
    EXPECT_FLOAT_EQ(Row(0).Capacity, 0.75f);
    EXPECT_EQ(Row(0).CapacityIndex, 1);
    // Station 9 is not in the station table, so its leftover edit must vanish from the buffer.
    EXPECT_TRUE(Row(9).ModelName.isEmpty());
}

TEST_F(SystemGridsTest, FollowingTheCursor)
{
    Configure(3, QStringLiteral("VQ-K340"), 0.75f);
    Configure(20, QStringLiteral("VQ-K340"), 0.75f);
    BuildConfiguredStationList();
    LoadSystemGrid(grids_);
    // A row only in the grid, not in the station table.
    models_[0].SetText(kModelCol, RowOfStation(7), QStringLiteral("VQ-K340"));
    struct Case {
        int grid;
        int row;
        const char* sel;
        const char* box;
    };
    const Case cases[] = {
        {1, 5, "20", "20"}, {0, 8, "07", "03"}, {0, 2, "", "03"}, {0, 4, "03", "03"}, {1, 0, "", "03"}};
    for (const Case& c : cases) {
        // A value that no case expects shows that `sel` is written even when the result is empty.
        QString sel = QStringLiteral("x");
        // Row 8 of grid 0 gives 07 in `sel`, but the box falls to 03, the first configured
        // station, although the case before left 20 current.
        const std::optional<QString> box = FollowGridRow(grids_, c.grid, c.row, sel);
        EXPECT_EQ(sel, QString::fromLatin1(c.sel)) << c.row;
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(*box, QString::fromLatin1(c.box));
        // The current station follows the box, not the selection.
        EXPECT_EQ(SystemData().CurrentStation, box->toInt());
    }
    SystemData().ConfiguredCount = 0;
    QString sel;
    EXPECT_FALSE(FollowGridRow(grids_, 1, 5, sel).has_value());
}

TEST_F(SystemGridsTest, DialogResults)
{
    struct Case {
        const char* how;
        int model;
        int capacity;
        bool ok;
        int chosenModel;
        int chosenCapacity;
        const char* flag;
    };
    const int k340 = ModelIndex(QStringLiteral("VQ-K340"));
    const int empty = ModelIndex(QStringLiteral("VX-EMPTY"));
    const Case cases[] = {
        {"ok", k340, 2, true, k340, 2, "1"},
        {"none", -1, 2, true, -1, 4, ""},
        {"no capacity", empty, -1, false, 9, 4, "x"},
    };
    for (const Case& c : cases) {
        ModelChoice chosen;
        // Starting values that show which fields ChooseOk writes: choosing no model leaves
        // capacity 4, and a refused OK leaves all three as they were.
        chosen.Model = 9;
        chosen.Capacity = 4;
        chosen.Flag = QStringLiteral("x");
        EXPECT_EQ(ChooseOk(chosen, c.model, c.capacity, {0, 99, 1}), c.ok) << c.how;
        EXPECT_EQ(chosen.Model, c.chosenModel) << c.how;
        EXPECT_EQ(chosen.Capacity, c.chosenCapacity) << c.how;
        EXPECT_EQ(chosen.Flag, QString::fromLatin1(c.flag)) << c.how;
    }
    ModelChoice cancelled;
    ChooseCancel(cancelled);
    EXPECT_EQ(cancelled.Model, -1);
    EXPECT_EQ(cancelled.Capacity, -1);
    EXPECT_EQ(cancelled.Options, (std::array<int, 3>{-1, -1, -1}));
    // Cancelling and choosing no model both give model -1; the flag tells them apart, being 1 here
    // and empty after an OK without a model.
    EXPECT_EQ(cancelled.Flag, "1");
    ModelChoice closed;
    closed.Capacity = 3;
    closed.Options = {1, 2, 3};
    // The close box resets the model but leaves capacity and options standing, so the model has to
    // be looked at before they are used.
    ChooseClose(closed);
    EXPECT_EQ(closed.Model, -1);
    EXPECT_EQ(closed.Capacity, 3);
    EXPECT_EQ(closed.Options, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(closed.Flag, "1");
}

TEST_F(SystemGridsTest, ApplyChosenModelFillsTheRowOfItsGrid)
{
    ModelChoice& chosen = SystemConfig().Chosen;
    chosen.Model = ModelIndex(QStringLiteral("VQ-P340"));
    chosen.Capacity = 3;
    // Positions in the model's option list, with 99 for none: 0 is K3NR and 2 is P3NA.
    chosen.Options = {0, 99, 2};
    ApplyChosenModel(grids_, 0, 1);
    EXPECT_EQ(RowTexts(0), (QStringList{"00", "VQ-P340", "3.7", "K3NR", "", "P3NA"}));
    EXPECT_EQ(Row(0).ModelIndex, chosen.Model + 1);
    EXPECT_FLOAT_EQ(Row(0).Capacity, 3.7f);
    EXPECT_EQ(Row(0).OptionIndex, (std::array<int, 3>{0, 99, 2}));
    EXPECT_EQ(Row(0).SwVersion, "V1.00");
    EXPECT_FLOAT_EQ(SystemData().SelectedCapacity, 3.7f);
    // Row 16 of grid 1 is station 16 + 16 - 1 = 31.
    ApplyChosenModel(grids_, 1, 16);
    EXPECT_EQ(Row(31).ModelName, "VQ-P340");
}

}  // namespace
