// The grid model without a view: cells, formats (dim cells among them), blocks, the
// active cell, selection, top row, redraw off/on and row heights fitted to wrapped text.
#include "grid/GridCell.h"
#include "grid/GridModel.h"

#include <QFontMetricsF>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Drives a GridModel with no view attached, through its own methods and through the Qt model
// interface, and checks that both tell the same story. The two count differently: the grid's
// methods number columns and rows from 1, with row 0 for the headings, while index() takes a row
// and then a column from 0, so index(2, 1) is column 2 of row 3. Signal spies count what the model
// announces, since a missing or extra signal would mislead a view. Each test starts from a new
// grid of three columns and four rows.
class GridModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetMaxCols(3);
        grid.SetMaxRows(4);
    }
    GridModel grid;
};

TEST_F(GridModelTest, TextsInsideAndOutsideTheGrid)
{
    grid.SetText(2, 3, "x");
    // Writes outside the grid are dropped, here column 4 of 3 and row 5 of 4; they do not make it
    // grow.
    grid.SetText(4, 1, "outside");
    grid.SetText(1, 5, "outside");
    QString text;
    struct Case {
        int col, row;
        bool readable;
        QString text;
    };
    // Row 0 can be read like a data row, and an empty cell inside the grid differs from one
    // outside only in what GetText returns: both read as empty text.
    const Case cases[] = {{2, 3, true, "x"}, {1, 1, true, ""},  {1, 0, true, ""},
                          {0, 1, false, ""}, {4, 1, false, ""}, {1, 5, false, ""}};
    for (const Case& c : cases) {
        text = "?";
        EXPECT_EQ(grid.GetText(c.col, c.row, text), c.readable) << c.col << "," << c.row;
        EXPECT_EQ(grid.Text(c.col, c.row), c.text) << c.col << "," << c.row;
    }
    // The number of the last row with text, not the count of filled rows (1) nor MaxRows (4).
    EXPECT_EQ(grid.DataRowCount(), 3);
}

TEST_F(GridModelTest, ClipFillsTheHeaderAndBlocksAndClearKeepsFormats)
{
    // Starting at row 0 fills the headings; headerData counts sections from 0, so section 1 is
    // column 2.
    grid.SetClip(1, 0, "NO.\tName\tValue");
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    // From column 2 only two cells of each line fit, so the third would land in column 4 and is
    // left out.
    grid.SetClip(2, 3, "a\tb\tdropped\r\nc\td");
    // The block is first column, first row, last column, last row. Column 1 is empty in both rows,
    // which gives each line its leading tab.
    EXPECT_EQ(grid.Clip({1, 3, 3, 4}), QStringLiteral("\ta\tb\r\n\tc\td"));
    grid.SetBackColor({1, 3, 3, 3}, Qt::cyan);
    // DataRowCount is 4 here, as the clip reached row 4. The block starts at row 1, so the
    // headings stay; the texts go, but neither the rows nor the colours do.
    grid.ClearBlock({1, 1, 3, grid.DataRowCount()});
    EXPECT_EQ(grid.DataRowCount(), 0);
    EXPECT_EQ(grid.MaxRows(), 4);
    EXPECT_EQ(grid.Format(2, 3).Back, QColor(Qt::cyan));
    EXPECT_EQ(grid.Text(1, 0), QStringLiteral("NO."));
}

TEST_F(GridModelTest, ColumnFormatsReachNewRows)
{
    CellFormat edit;
    edit.EditLength = 6;
    edit.Horizontal = HAlign::Right;
    grid.SetColumnFormat(3, edit);
    // Rows 5 and 6 are added after the column got its format and must still take it, as the rows
    // already there did.
    grid.SetMaxRows(6);
    EXPECT_EQ(grid.Format(3, 6), edit);
    EXPECT_EQ(grid.Format(3, 1), edit);
    EXPECT_EQ(grid.Format(2, 6), CellFormat{});
    // The format sets only the horizontal side; the vertical centring comes from its default.
    EXPECT_EQ(grid.data(grid.index(5, 2), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
}

// A dim cell (a value that is not current) shows in the look's dim colour with its
// tooltip; the other cells have none, nor has a dim cell while the look gives no tip.
TEST_F(GridModelTest, ADimCellTakesTheDimColourAndTooltip)
{
    CellFormat dim;
    dim.Dim = true;
    grid.SetFormat(2, 3, dim);
    const QModelIndex dimCell = grid.index(2, 1);
    EXPECT_FALSE(grid.data(dimCell, Qt::ToolTipRole).isValid());
    // Changing a copy of the present look leaves its other settings as they were.
    GridLook look = grid.Look();
    look.DimFore = Qt::darkGray;
    look.DimTip = QStringLiteral("not current");
    grid.SetLook(look);
    EXPECT_EQ(grid.data(dimCell, Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGray));
    EXPECT_EQ(grid.data(dimCell, Qt::ToolTipRole).toString(), QStringLiteral("not current"));
    EXPECT_FALSE(grid.data(grid.index(2, 2), Qt::ToolTipRole).isValid());
    // A default format ends the dimming, and the tip goes with it although the look still holds
    // one.
    grid.SetFormat(2, 3, CellFormat{});
    EXPECT_FALSE(grid.data(dimCell, Qt::ToolTipRole).isValid());
}

TEST_F(GridModelTest, UserEditsAreCutLockedAndAnnounced)
{
    CellFormat edit;
    edit.EditLength = 6;
    grid.SetColumnFormat(3, edit);
    CellFormat locked;
    locked.Locked = true;
    grid.SetColumnFormat(1, locked);
    CellFormat button;
    button.Type = CellType::Button;
    button.ButtonText = "Click";
    grid.SetFormat(2, 2, button);

    QSignalSpy changed(&grid, &GridModel::Changed);
    // Seven characters are cut to the EditLength of 6, and the edit still counts as accepted.
    EXPECT_TRUE(grid.setData(grid.index(0, 2), QStringLiteral("1234567")));
    EXPECT_EQ(grid.Text(3, 1), QStringLiteral("123456"));
    // Column 1 is locked and cell (2,2) is a button; both refuse typed text, each for its own
    // reason.
    EXPECT_FALSE(grid.setData(grid.index(0, 0), QStringLiteral("5")));
    EXPECT_FALSE(grid.setData(grid.index(1, 1), QStringLiteral("5")));
    // Only the accepted edit is announced, with its column first and then its row.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 3);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 1);
    EXPECT_TRUE(grid.flags(grid.index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.flags(grid.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.flags(grid.index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(grid.data(grid.index(1, 1), GridModel::ButtonTextRole).toString(), QStringLiteral("Click"));
    // A text set by the program changes the cell without Changed, so a listener that writes back
    // into the grid does not call itself.
    grid.SetText(3, 1, "7");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(GridModelTest, ActiveCellSelectionAndTopRowStayInside)
{
    QSignalSpy active(&grid, &GridModel::ActiveCellChanged);
    // A cell beyond the grid is pulled back to the last column and row.
    grid.SetActiveCell(9, 9);
    EXPECT_EQ(grid.ActiveCol(), 3);
    EXPECT_EQ(grid.ActiveRow(), 4);
    // The rows may be given in either order; the model keeps the smaller as the first.
    grid.SelectRows(4, 2);
    EXPECT_EQ(grid.SelectionFirst(), 2);
    EXPECT_EQ(grid.SelectionLast(), 4);
    grid.SetTopRow(3);
    // Losing rows 3 and 4 pulls everything that pointed at them back to row 2: the active row from
    // 4, the end of the selection from 4 and the top row from 3.
    grid.SetMaxRows(2);
    EXPECT_EQ(grid.ActiveRow(), 2);
    EXPECT_EQ(grid.SelectionLast(), 2);
    EXPECT_EQ(grid.TopRow(), 2);
    // With no rows left the active row and the selection become 0, meaning none, but the top row
    // never falls below 1.
    grid.SetMaxRows(0);
    EXPECT_EQ(grid.ActiveRow(), 0);
    EXPECT_EQ(grid.SelectionFirst(), 0);
    EXPECT_EQ(grid.TopRow(), 1);
    // The active cell moved three times: to (3,4), then to row 2, then to row 0.
    EXPECT_EQ(active.count(), 3);
}

TEST_F(GridModelTest, RedrawOffGathersChangesUntilItIsOn)
{
    QSignalSpy data(&grid, &GridModel::dataChanged);
    QSignalSpy inserted(&grid, &GridModel::rowsInserted);
    QSignalSpy heights(&grid, &GridModel::RowHeightChanged);
    QSignalSpy reset(&grid, &GridModel::modelReset);
    QSignalSpy redrawn(&grid, &GridModel::Redrawn);
    grid.SetRedraw(false);
    grid.SetMaxRows(100);
    for (int r = 1; r <= 100; ++r) {
        grid.SetText(1, r, QString::number(r));
        grid.SetRowHeight(r, 300);
    }
    // This has to follow SetMaxRows, since in a grid of four rows the active row would be pulled
    // back to 4.
    grid.SetActiveCell(2, 50);
    // Counts cannot be negative, so a sum of zero proves that none of the five signals was sent.
    EXPECT_EQ(data.count() + inserted.count() + heights.count() + reset.count() + redrawn.count(), 0);
    // One reset stands for the new rows, the texts and the heights together, so a listener has to
    // read everything again after it.
    grid.SetRedraw(true);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(redrawn.count(), 1);
    EXPECT_EQ(grid.rowCount(), 100);
    EXPECT_EQ(grid.ActiveRow(), 50);
    // With redraw on again, a single text is announced as a single change.
    grid.SetText(1, 1, "x");
    EXPECT_EQ(data.count(), 1);
}

TEST_F(GridModelTest, RowHeightFitsWrappedText)
{
    CellFormat wrap;
    wrap.Wrap = true;
    grid.SetColumnFormat(2, wrap);
    // Widths are in twips, 1440 to the inch, so this column is little more than an inch wide.
    grid.SetColumnWidth(2, 1500);
    // A row without text is measured as one line high, which serves as the yardstick below.
    const double oneLine = grid.MaxTextRowHeight(1);
    EXPECT_GT(oneLine, 0);
    grid.SetText(2, 1, "short");
    EXPECT_DOUBLE_EQ(grid.MaxTextRowHeight(1), oneLine);
    grid.SetText(2, 2, "a rather long parameter name that wraps over several lines of the column");
    const double wrapped = grid.MaxTextRowHeight(2);
    // Two lines need not come to exactly twice the height of a row of one line, so a tenth is
    // allowed for.
    EXPECT_GE(wrapped, 2 * oneLine * 0.9);
    // The height follows the present column width, so a wider column with fewer line breaks needs
    // less.
    grid.SetColumnWidth(2, 6000);
    EXPECT_LT(grid.MaxTextRowHeight(2), wrapped);
    // Column 3 has no Wrap, so even a long text there counts as one line.
    grid.SetText(3, 3, "unwrapped text in a column that does not wrap at all, however long");
    EXPECT_DOUBLE_EQ(grid.MaxTextRowHeight(3), oneLine);
}

TEST_F(GridModelTest, ARowOfOneLineIsAsHighAsItsTextShowsInAWrappedColumnItFits)
{
    CellFormat wrap;
    wrap.Wrap = true;
    grid.SetColumnFormat(2, wrap);
    grid.SetColumnWidth(2, 6000);
    // A Latin text, a Japanese one, whose glyphs may come from another font with another height,
    // and a null string.
    const QString texts[] = {QStringLiteral("short"), QStringLiteral("変更値"), QString()};
    for (int row = 1; row <= 3; ++row) {
        const QString& text = texts[row - 1];
        grid.SetText(2, row, text);
        // OneLineRowHeight knows only the text, while MaxTextRowHeight measures the row with its
        // wrapping; they agree as long as the text fits on one line.
        EXPECT_DOUBLE_EQ(grid.OneLineRowHeight(text), grid.MaxTextRowHeight(row)) << text.toStdString();
    }
    EXPECT_DOUBLE_EQ(grid.OneLineRowHeight(QString()), grid.MaxTextRowHeight(0));
}

TEST_F(GridModelTest, AHeadingsWidthHoldsItsWidestLineInTheGridsFont)
{
    // The clip below has four cells, and the fourth would be dropped in a grid of three columns.
    grid.SetMaxCols(4);
    // The two tabs in a row leave column 3 without a heading.
    grid.SetClip(1, 0, QStringLiteral("NO.\tUpdated Val\t\t変更値"));
    // Drawn bold while the column holds the selection: measured bold.
    QFont bold = grid.Font();
    bold.setBold(true);
    EXPECT_EQ(grid.HeadingFont(), bold);
    const QFontMetricsF metrics(bold);
    // The metrics are in pixels and the width in twips; at 96 pixels to the inch one pixel is 1440
    // / 96 = 15 twips.
    EXPECT_GE(grid.HeadingWidth(2), (metrics.horizontalAdvance(QStringLiteral("Updated Val")) + kHeadingMarginPixels) * 15);
    EXPECT_GT(grid.HeadingWidth(2), grid.HeadingWidth(1));
    EXPECT_GE(grid.HeadingWidth(4), (metrics.horizontalAdvance(QStringLiteral("変更値")) + kHeadingMarginPixels) * 15);
    // An empty heading asks for no width at all, not even for the margin.
    EXPECT_EQ(grid.HeadingWidth(3), 0.0) << "no heading";
    EXPECT_EQ(grid.HeadingWidth(0), 0.0);
    QFont large = grid.Font();
    large.setPointSizeF(large.pointSizeF() * 2);
    const double before = grid.HeadingWidth(2);
    grid.SetFont(large);
    // The text doubles with the font but the margin does not, so the whole grows by less than 2.
    EXPECT_GT(grid.HeadingWidth(2), before * 1.5) << "measured in the grid's font";
}

TEST_F(GridModelTest, CheckBoxAndListCellsHiddenColumnsAndEntryChecks)
{
    CellFormat check;
    check.Type = CellType::CheckBox;
    grid.SetColumnFormat(1, check);
    CellFormat list;
    list.Type = CellType::List;
    list.ListItems = {"1", "0.1"};
    grid.SetColumnFormat(2, list);
    QSignalSpy changed(&grid, &GridModel::Changed);
    // A check box is toggled, not typed into, so it offers the check flag without the edit flag.
    EXPECT_TRUE(grid.flags(grid.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(grid.flags(grid.index(0, 0)) & Qt::ItemIsEditable);
    // The state is kept as the cell's text, "1" for checked, and CheckStateRole turns it back into
    // a state.
    EXPECT_TRUE(grid.setData(grid.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.data(grid.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    // The stored "1" is kept from display, or it would be drawn beside the box.
    EXPECT_EQ(grid.data(grid.index(0, 0), Qt::DisplayRole).toString(), QString());
    EXPECT_FALSE(grid.setData(grid.index(0, 0), QStringLiteral("x"), Qt::EditRole));
    EXPECT_EQ(grid.data(grid.index(0, 1), GridModel::ListItemsRole).toStringList(), list.ListItems);
    EXPECT_TRUE(grid.setData(grid.index(0, 1), QStringLiteral("0.1")));
    EXPECT_EQ(changed.count(), 2);

    // The check gets the column, the row and the new text, and returns false to refuse. This one
    // refuses commas in column 3.
    grid.SetEntryCheck([](int col, int, const QString& text) { return col != 3 || !text.contains(','); });
    EXPECT_FALSE(grid.setData(grid.index(1, 2), QStringLiteral("a,b")));
    EXPECT_TRUE(grid.Text(3, 2).isEmpty());
    EXPECT_TRUE(grid.setData(grid.index(1, 2), QStringLiteral("ab")));
    // The refused entry left the cell empty and sent no Changed; only the second one adds to the
    // two before.
    EXPECT_EQ(changed.count(), 3);

    QSignalSpy hidden(&grid, &GridModel::ColumnHiddenChanged);
    grid.SetColumnHidden(2, true);
    // Hiding a hidden column changes nothing and column 9 does not exist, so one signal is sent
    // for the three calls.
    grid.SetColumnHidden(2, true);
    grid.SetColumnHidden(9, true);
    EXPECT_TRUE(grid.ColumnHidden(2));
    EXPECT_FALSE(grid.ColumnHidden(9));
    EXPECT_EQ(hidden.count(), 1);
    // More frozen columns than the grid has are cut to its 3 columns.
    grid.SetFrozenCols(5);
    EXPECT_EQ(grid.FrozenCols(), 3);

    QSignalSpy hiddenRows(&grid, &GridModel::RowHiddenChanged);
    grid.SetRowHidden(2, true);
    grid.SetRowHidden(2, true);
    // The heading row cannot be hidden, nor can a row beyond the grid; both calls are ignored
    // without a signal.
    grid.SetRowHidden(0, true);
    grid.SetRowHidden(99, true);
    EXPECT_TRUE(grid.RowHidden(2));
    EXPECT_FALSE(grid.RowHidden(0));
    EXPECT_FALSE(grid.RowHidden(99));
    EXPECT_EQ(hiddenRows.count(), 1);
    grid.SetMaxRows(1);
    grid.SetMaxRows(3);
    EXPECT_FALSE(grid.RowHidden(2)) << "a row added again starts shown";
}

}  // namespace
