// The grid view over its model on the offscreen platform: what the model sets
// reaches the view, and the user's actions arrive as grid events.
#include "grid/view/GridView.h"
#include "grid/GridModel.h"
#include "platform/Units.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shows a GridView over a GridModel and works it from both sides: what the model is told must
// appear in the view, and simulated clicks and keys must come back as the view's signals and as
// changes in the model. Model and signals count columns and rows from 1, while the view's own Qt
// methods count from 0. The fixture gives the model 30 rows, a locked column 1 and a column 3 that
// takes six characters, before the view is built on it. Results that depend on queued work are
// read only after the pending events have run.
class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.SetMaxCols(3);
        model.SetMaxRows(30);
        CellFormat edit;
        edit.EditLength = 6;
        model.SetColumnFormat(3, edit);
        CellFormat locked;
        locked.Locked = true;
        model.SetColumnFormat(1, locked);
        view = std::make_unique<GridView>(model);
        view->resize(400, 300);
        view->show();
        // Clicks and pixel checks need a window that is laid out; if it does not appear, the test
        // body is not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // The rectangle is in viewport coordinates, so clicks at it have to be sent to viewport(), not
    // to the view.
    QRect CellRect(int col, int row) const { return view->visualRect(model.index(row - 1, col - 1)); }

    GridModel model;
    // Declared after the model and so destroyed before it, as the view works on the model it was
    // given.
    std::unique_ptr<GridView> view;
};

TEST_F(GridViewTest, FollowsTheModelsGeometryCursorAndLook)
{
    model.SetColumnWidth(2, 1500);
    model.SetRowHeight(3, 600);
    // Column 2 of the model is column 1 of the view; the twips become pixels at the model's
    // resolution.
    EXPECT_EQ(view->columnWidth(1), TwipsToPixels(1500, model.Dpi()));
    EXPECT_EQ(view->rowHeight(2), TwipsToPixels(600, model.Dpi()));
    model.SetActiveCell(3, 5);
    EXPECT_EQ(view->currentIndex(), model.index(4, 2));
    model.SelectRows(2, 2);
    EXPECT_TRUE(view->selectionModel()->isRowSelected(1, QModelIndex()));
    model.SetTopRow(10);
    // The scroll bar counts rows from 0, so top row 10 is the value 9.
    EXPECT_EQ(view->verticalScrollBar()->value(), 9);
    GridLook look;
    look.RowHeaders = false;
    look.WholeRowSelection = true;
    model.SetLook(look);
    EXPECT_FALSE(view->verticalHeader()->isVisible());
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST_F(GridViewTest, LongHeadingsWrapInTheirColumnsAndTheHeadingRowGrows)
{
    model.SetText(1, 0, QStringLiteral("NO."));
    // Queued layout work has to run first, or the height read next could be an old one.
    QApplication::processEvents();
    const int oneLine = view->horizontalHeader()->height();
    const QString heading = QStringLiteral("Converter output voltage peak value");
    model.SetText(2, 0, heading);
    model.SetColumnWidth(2, 1200);
    QApplication::processEvents();
    EXPECT_EQ(view->horizontalHeader()->textElideMode(), Qt::ElideNone);
    EXPECT_TRUE(view->horizontalHeader()->defaultAlignment() & Qt::TextWordWrap);
    const QFontMetrics metrics(model.Font());
    const int margin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view->horizontalHeader());
    // The rectangle is as good as endless in height, so only the column width less a margin on
    // each side decides where the heading wraps.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, view->columnWidth(1) - 2 * margin, 1 << 20),
                                               Qt::AlignCenter | Qt::TextWordWrap, heading);
    // Makes sure the heading really needs a second line here; otherwise the next check would prove
    // nothing about wrapping.
    EXPECT_GT(wrapped.height(), metrics.height()) << "the heading takes more than one line";
    EXPECT_GE(view->horizontalHeader()->height(), wrapped.height() + 2 * margin);
    model.SetColumnWidth(2, 9000);
    QApplication::processEvents();
    EXPECT_EQ(view->horizontalHeader()->height(), oneLine) << "a heading that fits on one line keeps one line";
}

// A header with a shadow is drawn flat in its colour with the shadow as its dark
// edge; without one the style draws it.
TEST_F(GridViewTest, AHeaderShadowDrawsTheHeaderInItsOwnColours)
{
    model.SetColumnWidth(1, 1500);
    GridLook look;
    look.HeaderBack = QColor(0, 0, 255);
    look.HeaderFore = QColor(Qt::white);
    look.HeaderShadow = QColor(0, 0, 64);
    model.SetLook(look);
    QHeaderView* header = view->horizontalHeader();
    const QImage picture = header->grab().toImage();
    // The last pixel of the first section, where its right edge is drawn.
    const int right = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int bottom = picture.height() - 1;
    // A point near the top left corner, clear of the right and bottom edges that are sampled next.
    EXPECT_EQ(QColor(picture.pixel(3, 3)), look.HeaderBack);
    EXPECT_EQ(QColor(picture.pixel(right, bottom / 2)), look.HeaderShadow);
    EXPECT_EQ(QColor(picture.pixel(right / 2, bottom)), look.HeaderShadow);

    // An invalid colour means no shadow. The style sheet has to be gone then, since with one in
    // place the header would not be left to the style.
    look.HeaderShadow = QColor();
    model.SetLook(look);
    EXPECT_TRUE(header->styleSheet().isEmpty());
}

TEST_F(GridViewTest, RedrawOnShowsEverythingGatheredMeanwhile)
{
    model.SetRedraw(false);
    model.SetMaxRows(50);
    // Row 40 exists only because the rows were set first, even though the view has not been told
    // of either yet.
    model.SetRowHeight(40, 900);
    model.SetActiveCell(2, 40);
    model.SetRedraw(true);
    EXPECT_EQ(view->model()->rowCount(), 50);
    EXPECT_EQ(view->rowHeight(39), TwipsToPixels(900, model.Dpi()));
    EXPECT_EQ(view->currentIndex(), model.index(39, 1));
    // A view left with its updates off would show none of this.
    EXPECT_TRUE(view->updatesEnabled());
}

TEST_F(GridViewTest, LeavingACellCanBeVetoed)
{
    model.SetActiveCell(1, 1);
    bool veto = true;
    QSignalSpy leave(view.get(), &GridView::LeaveCell);
    // The receiver answers through the pointer, which works because the connection is direct: the
    // slot has run by the time the signal returns.
    QObject::connect(view.get(), &GridView::LeaveCell, view.get(),
                     [&](int, int, int, int, bool* cancel) { *cancel = veto; });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellRect(2, 3).center());
    ASSERT_EQ(leave.count(), 1);
    // The signal carries the old column and row and then the new ones, so argument 0 is the column
    // left and argument 3 the row clicked.
    EXPECT_EQ(leave.at(0).at(0).toInt(), 1);
    EXPECT_EQ(leave.at(0).at(3).toInt(), 3);
    EXPECT_EQ(model.ActiveRow(), 1);
    // A veto has to hold in both places, or the view's current cell and the model's active cell
    // would part.
    EXPECT_EQ(view->currentIndex(), model.index(0, 0));
    // The slot captured the variable by reference, so the same click is now let through.
    veto = false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellRect(2, 3).center());
    EXPECT_EQ(model.ActiveCol(), 2);
    EXPECT_EQ(model.ActiveRow(), 3);
}

TEST_F(GridViewTest, TypedKeysAreFilteredAndCommittedAsAChange)
{
    // Setting the key to 0 swallows it.
    QObject::connect(view.get(), &GridView::KeyPress, view.get(), [](int* key) {
        if (*key == 'a') {
            *key = 0;
        }
    });
    QSignalSpy change(view.get(), &GridView::Change);
    model.SetActiveCell(3, 2);
    view->setFocus();
    QTest::keyClicks(view.get(), "a");
    // The swallowed key does not even open an editor.
    EXPECT_EQ(view->findChild<QLineEdit*>(), nullptr);
    // The first key opens the editor and also becomes its first character.
    QTest::keyClick(view.get(), Qt::Key_1, {}, 10);
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The filter works inside the editor too: "a" is dropped, 2 to 6 follow the 1, and 7 and 8
    // exceed the six characters allowed.
    QTest::keyClicks(editor, "2a345678");
    EXPECT_EQ(editor->text(), QStringLiteral("123456"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // The keys make up one change, sent when Return commits the text, with column and row as its
    // arguments.
    ASSERT_EQ(change.count(), 1);
    EXPECT_EQ(change.at(0).at(0).toInt(), 3);
    EXPECT_EQ(change.at(0).at(1).toInt(), 2);
    EXPECT_EQ(model.Text(3, 2), QStringLiteral("123456"));
}

// The warnings Qt prints while it lives.
class QtWarnings {
public:
    // The list is shared by all objects of the class, so it is emptied here to drop what an
    // earlier one recorded.
    QtWarnings() : previous_(qInstallMessageHandler(&QtWarnings::Record)) { Texts().clear(); }
    // Puts back the handler found at the start, or later messages would still end up in the list.
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    // A copy would put the old handler back a second time, possibly while the first object is
    // still recording.
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    // Static because a Qt message handler is a plain function with no object to write to.
    [[nodiscard]] static QStringList& Texts()
    {
        static QStringList texts;
        return texts;
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Debug and info messages are dropped; while an object lives nothing is passed on to the
        // previous handler.
        if (type == QtWarningMsg || type == QtCriticalMsg) {
            Texts().append(text);
        }
    }
    QtMessageHandler previous_;
};

TEST_F(GridViewTest, ACellEditIsCommittedByTheViewThatOpenedItWithoutAWarning)
{
    // With a frozen column there is a second table view inside the first, and the edit must still
    // be committed by the view that opened the editor.
    for (int frozen : {0, 1}) {
        model.SetFrozenCols(frozen);
        const QtWarnings warnings;
        // Each pass edits another row, 4 and then 5, so the text of the first cannot satisfy the
        // check of the second.
        model.SetActiveCell(3, 4 + frozen);
        view->setFocus();
        QTest::keyClick(view.get(), Qt::Key_7);
        auto* editor = view->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // Runs the deferred deletion of the editor now, while warnings are still recorded, and so
        // that the next pass does not find the old editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(model.Text(3, 4 + frozen), QStringLiteral("7")) << frozen;
        EXPECT_TRUE(QtWarnings::Texts().isEmpty()) << QtWarnings::Texts().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(GridViewTest, ButtonsDoubleClicksAndAdvance)
{
    CellFormat button;
    button.Type = CellType::Button;
    button.ButtonText = "Click";
    model.SetFormat(3, 4, button);
    // The same button, but locked: the click on row 5 must send nothing, which leaves the one
    // signal from row 4.
    button.Locked = true;
    model.SetFormat(3, 5, button);
    QSignalSpy clicked(view.get(), &GridView::ButtonClicked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellRect(3, 4).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellRect(3, 5).center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(1).toInt(), 4);

    QSignalSpy doubled(view.get(), &GridView::DblClick);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, CellRect(1, 2).center());
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(1).toInt(), 2);

    QSignalSpy advance(view.get(), &GridView::Advance);
    // Tab from the last cell and Backtab from the first have nowhere to go, so the view sends
    // Advance, true for forward and false for back.
    model.SetActiveCell(3, 30);
    view->setFocus();
    QTest::keyClick(view.get(), Qt::Key_Tab);
    model.SetActiveCell(1, 1);
    QTest::keyClick(view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(advance.count(), 2);
    EXPECT_TRUE(advance.at(0).at(0).toBool());
    EXPECT_FALSE(advance.at(1).at(0).toBool());
    EXPECT_EQ(model.ActiveRow(), 1);
}

TEST_F(GridViewTest, FocusComesAndGoesOnceAroundTheEditor)
{
    view->activateWindow();
    // Dropping the focus before the spies exist makes the setFocus below the first event they can
    // see.
    view->clearFocus();
    QSignalSpy got(view.get(), &GridView::GotFocus);
    QSignalSpy lost(view.get(), &GridView::LostFocus);
    view->setFocus();
    model.SetActiveCell(3, 1);
    QTest::keyClick(view.get(), Qt::Key_5);
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(got.count(), 1);
    // The editor takes the keyboard from the view and gives it back, but it counts as part of the
    // grid, so neither step is reported.
    EXPECT_EQ(lost.count(), 0);
    view->clearFocus();
    EXPECT_EQ(lost.count(), 1);
}

TEST_F(GridViewTest, CheckBoxesListsHiddenAndFrozenColumns)
{
    CellFormat check;
    check.Type = CellType::CheckBox;
    model.SetColumnFormat(2, check);
    QSignalSpy changed(view.get(), &GridView::Change);
    // An empty cell counts as unchecked, so the first click gives "1" and the second "0", each
    // with its own Change.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellRect(2, 2).center());
    EXPECT_EQ(model.Text(2, 2), QStringLiteral("1"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, CellRect(2, 2).center());
    EXPECT_EQ(model.Text(2, 2), QStringLiteral("0"));
    EXPECT_EQ(changed.count(), 2);

    CellFormat list;
    list.Type = CellType::List;
    list.ListItems = {"1", "0.1", "0.01"};
    model.SetColumnFormat(3, list);
    // A text that is not in the list; the three entries counted below show that it is not added.
    model.SetText(3, 1, "No");
    view->edit(model.index(0, 2));
    auto* combo = view->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->count(), 3);
    combo->setCurrentIndex(2);
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(model.Text(3, 1), QStringLiteral("0.01"));

    model.SetColumnHidden(3, true);
    EXPECT_TRUE(view->isColumnHidden(2));
    model.SetFrozenCols(1);
    QTableView* frozen = nullptr;
    // The frozen columns are shown by a table view of their own inside the grid view, found here
    // by its type.
    for (QTableView* child : view->findChildren<QTableView*>()) {
        frozen = child;
    }
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->isVisible());
    EXPECT_FALSE(frozen->isColumnHidden(0));
    // It shows only the first column, as one is frozen, and is exactly as wide as that column.
    EXPECT_TRUE(frozen->isColumnHidden(1));
    EXPECT_EQ(frozen->width(), view->columnWidth(0));
    model.SetTopRow(10);
    // The frozen part has to scroll with the main view, or its rows would no longer match.
    EXPECT_EQ(frozen->verticalScrollBar()->value(), 9);
}

TEST_F(GridViewTest, HiddenRowsAreNotShownAndTheArrowsStepOverThem)
{
    model.SetRowHidden(3, true);
    model.SetRowHidden(4, true);
    EXPECT_TRUE(view->isRowHidden(2));
    EXPECT_TRUE(view->isRowHidden(3));
    model.SetActiveCell(2, 2);
    view->setFocus();
    QTest::keyClick(view.get(), Qt::Key_Down);
    // Down from row 2 passes the hidden rows 3 and 4 and lands on 5; Up goes the same way back.
    EXPECT_EQ(model.ActiveRow(), 5);
    QTest::keyClick(view.get(), Qt::Key_Up);
    EXPECT_EQ(model.ActiveRow(), 2);
    model.SetRowHidden(1, true);
    QSignalSpy advance(view.get(), &GridView::Advance);
    QTest::keyClick(view.get(), Qt::Key_Up);
    EXPECT_EQ(model.ActiveRow(), 2) << "only hidden rows above: the cell stays";
    // With row 1 hidden, row 2 is the first one shown, so Up from it counts as leaving the grid.
    EXPECT_EQ(advance.count(), 1);
    model.SetRowHidden(3, false);
    EXPECT_FALSE(view->isRowHidden(2));
}

}  // namespace

// The frozen columns lie over the first cells, right of the row numbers, whose column
// widens as rows are added; its heading is drawn in the corner and fits there.
TEST_F(GridViewTest, FrozenColumnsFollowTheRowNumbersUnderTheirHeading)
{
    model.SetFrozenCols(1);
    QTableView* frozen = view->findChild<QTableView*>();
    ASSERT_NE(frozen, nullptr);
    // Only direct children are searched because the frozen table view has a corner button of its
    // own further down.
    auto* corner = view->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    // Column 0 of row 0 is the heading over the row numbers, which the corner button shows.
    model.SetText(0, 0, QStringLiteral("Number"));
    EXPECT_EQ(model.Text(0, 0), QStringLiteral("Number"));
    EXPECT_EQ(corner->text(), QStringLiteral("Number"));
    // The last row number grows from one digit to four and then six, so the column of numbers has
    // to widen.
    for (const int rows : {9, 1000, 100000}) {
        model.SetMaxRows(rows);
        // The layout may settle later, so this waits until the numbers fit and the frozen columns
        // start exactly at the viewport's left edge.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return view->verticalHeader()->width() >=
                       QFontMetrics(view->verticalHeader()->font()).horizontalAdvance(QString::number(rows)) &&
                   frozen->geometry().left() == view->viewport()->geometry().left();
        })) << rows << ": " << frozen->geometry().left() << " " << view->viewport()->geometry().left();
        // With 9 rows one digit would fit in less, so here it is the heading that sets the least
        // width.
        EXPECT_GE(view->verticalHeader()->width(), TwipsToPixels(model.HeadingWidth(0), model.Dpi())) << rows;
        // The topmost child at the button's centre is the button itself, so the frozen columns do
        // not cover it.
        EXPECT_EQ(view->childAt(corner->geometry().center()), corner) << rows;
    }
}
