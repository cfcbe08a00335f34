// The special-settings dialogs on the offscreen platform without a drive: the clear
// kinds offered per series, the copy-source choice, the user initial-value list and
// the programmed-operation pages.
#include "app/core/ReferenceData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ListFill.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/ListModel.h"
#include "app/transfer/frmCopySelect.h"
#include "app/transfer/frmParamInit.h"
#include "app/transfer/frmPr199.h"
#include "app/transfer/frmPr210.h"
#include "app/transfer/frmPr210Err.h"
#include "grid/GridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Closes the modal window that opens next (the error list of the step editor).
void AcceptNextModal(QString* title)
{
    // The call that opens the dialog blocks, so the timer is queued first and fires inside the
    // dialog's own event loop. The title is written through the pointer, which must still be valid
    // then; it stays empty if no modal dialog is open.
    QTimer::singleShot(0, [title] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            *title = dialog->windowTitle();
            dialog->accept();
        }
    });
}

class SpecialDialogsTest : public ::testing::Test {
protected:
    // The order matters: the model supplies the parameters, and the grid needs its columns before
    // the list is filled.
    void SetUp() override
    {
        model.Configure();
        SetupGridColumns(window.grid);
        FillList(window, true);
    }
    // Rows count from 1, row 0 being the header. The first match wins, and -1 means the parameter
    // has no row.
    int RowOf(int paramNo)
    {
        for (int r = 1; r <= window.grid.MaxRows(); ++r) {
            if (window.grid.Text(1, r).toInt() == paramNo) {
                return r;
            }
        }
        return -1;
    }
    ListModelFixture model;
    BoxRecorder boxes;
    FakeListWindow window;
};

TEST_F(SpecialDialogsTest, UserClearIsNotOfferedOnFourSeries)
{
    const std::vector<std::pair<const char*, bool>> models = {{"VQ-P320", false},  {"VQ-N320", false},
                                                              {"VQ-M320J", false}, {"VQ-L320", false},
                                                              {"VQ-M420", true},   {"VQ-K320", true}};
    for (const auto& [name, offered] : models) {
        // The model name is set before the dialog is built, because the options are checked
        // straight after construction.
        SystemData().StationTable.Station[0].ModelName.Assign(QString::fromLatin1(name));
        frmParamInit dialog;
        EXPECT_EQ(dialog.Option(2).isEnabled(), offered) << name;
        EXPECT_TRUE(dialog.Option(0).isChecked());
        dialog.reject();
        // Rejecting gives 3 even though option 0 was checked, so callers can tell a cancel from a
        // choice.
        EXPECT_EQ(dialog.Choice(), 3);
    }
}

TEST_F(SpecialDialogsTest, CopySourceOffersTheFileStations)
{
    // Without file stations the list is hidden and the station stays -1, but OK remains usable.
    frmCopySelect none(false, {});
    EXPECT_FALSE(none.Stations().isVisibleTo(&none));
    EXPECT_TRUE(none.OkButton().isEnabled());
    none.Option(1).setChecked(true);
    none.accept();
    EXPECT_EQ(none.Column(), 1);
    EXPECT_EQ(none.Station(), -1);

    frmCopySelect one(true, {5});
    ASSERT_EQ(one.Stations().count(), 1);
    EXPECT_EQ(one.Stations().currentText(), QStringLiteral("5"));
    one.accept();
    EXPECT_EQ(one.Station(), 5);
    EXPECT_EQ(one.Column(), 0);

    // A file with no stations leaves nothing to pick, so OK is disabled.
    frmCopySelect empty(true, {});
    EXPECT_FALSE(empty.OkButton().isEnabled());

    // Start values that differ from the dialog's defaults show that a cancel leaves both arguments
    // untouched.
    int station = 2;
    int column = 7;
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(CopySelectShow(station, column, {3, 4, 9}));
    EXPECT_EQ(station, 2);
    EXPECT_EQ(column, 7);
    // Index 1 of {3, 4, 9} is station 4, and the untouched column choice replaces the 7 with 0.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmCopySelect*>(QApplication::activeModalWidget());
        dialog->Stations().setCurrentIndex(1);
        dialog->accept();
    });
    EXPECT_TRUE(CopySelectShow(station, column, {3, 4, 9}));
    EXPECT_EQ(station, 4);
    EXPECT_EQ(column, 0);
}

TEST_F(SpecialDialogsTest, TheUserListKeepsNumbersAsItemDataAndMarksTheRow)
{
    // -1 marks a free slot, so the pending list starts with the single entry 7.
    model.Data().UserInitPresent.fill(-1);
    model.Data().UserInitUpdated.fill(-1);
    model.Data().UserInitUpdated[0] = 7;
    // The active cell is put on the row of Pr.199, whose column 5 is expected to be marked on
    // accept.
    window.grid.SetActiveCell(6, RowOf(199));
    frmPr199 dialog(&window);
    ASSERT_EQ(dialog.Registered().count(), 1);
    // The text is padded to three characters for display, so the number is taken from the item
    // data.
    EXPECT_EQ(dialog.Registered().item(0)->text(), QStringLiteral("  7"));
    EXPECT_EQ(dialog.Registered().item(0)->data(Qt::UserRole).toInt(), 7);
    // Selects 240 and deselects all others, so Add appends exactly one entry.
    for (int i = 0; i < dialog.ParamList().count(); ++i) {
        QListWidgetItem* item = dialog.ParamList().item(i);
        item->setSelected(item->data(Qt::UserRole).toInt() == 240);
    }
    dialog.Add();
    ASSERT_EQ(dialog.Registered().count(), 2);
    EXPECT_EQ(dialog.Registered().item(1)->text(), QStringLiteral("240"));
    dialog.accept();
    EXPECT_EQ(model.Data().UserInitUpdated[1], 240);
    // The updated value is the number of entries: 7 and 240 give 2.
    EXPECT_EQ(model.Value(199).Updated, 2.0f);
    EXPECT_EQ(window.grid.Text(5, RowOf(199)), References().ChangedText);
}

TEST_F(SpecialDialogsTest, BasicSettingsRowsAreNotMarked)
{
    FakeListWindow basic(ListKind::BasicSettings2, 6);
    basic.grid.SetMaxCols(6);
    basic.grid.SetMaxRows(1);
    basic.grid.SetActiveCell(6, 1);
    frmPr199 dialog(&basic);
    dialog.DeleteAll();
    // The present list gets an entry while the dialog's list is empty, so the two differ on
    // accept; the row still stays unmarked and the updated count is 0.
    model.Data().UserInitPresent.fill(-1);
    model.Data().UserInitPresent[0] = 7;
    dialog.accept();
    EXPECT_EQ(basic.grid.Text(5, 1), QString());
    EXPECT_EQ(model.Value(199).Updated, 0.0f);
}

TEST_F(SpecialDialogsTest, PartlyFilledStepsAreListedAndNothingIsStored)
{
    frmPr210 dialog(0, &window);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pr.201 to Pr.210 Program Set"));
    EXPECT_FALSE(dialog.PageButton(0).isEnabled());
    GridModel& page = dialog.Page(0);
    // Only the rotation is filled in, so accept opens the error list and the stored direction
    // keeps its unset value 255.
    page.SetText(6, 1, QStringLiteral("  FWD"));
    QString title;
    AcceptNextModal(&title);
    dialog.accept();
    EXPECT_EQ(title, QStringLiteral("Program Set"));
    EXPECT_EQ(model.Data().ProgramUpdated[0].Direction, 255);

    // Columns 7, 8 and 9 complete the step with frequency, minutes and seconds. Text is normalised
    // when Changed is called: "1.2.3" becomes "1.20".
    page.SetText(7, 1, QStringLiteral("1.2.3"));
    dialog.Changed(0, 7, 1);
    EXPECT_EQ(page.Text(7, 1), QStringLiteral("1.20"));
    page.SetText(8, 1, QStringLiteral("1"));
    page.SetText(9, 1, QStringLiteral("60"));
    dialog.Changed(0, 9, 1);
    // The seconds cell turns red, yet accept stores the 60 all the same.
    EXPECT_EQ(page.Format(9, 1).Fore, QColor(255, 0, 0));
    dialog.accept();
    EXPECT_EQ(model.Data().ProgramUpdated[0].Direction, 1);
    EXPECT_EQ(model.Data().ProgramUpdated[0].TimeDec, 60);
    EXPECT_EQ(window.grid.Text(5, RowOf(201)), References().ChangedText);
    // Only the edited step marks its row; the next one stays blank.
    EXPECT_EQ(window.grid.Text(5, RowOf(202)), QString());
}

TEST_F(SpecialDialogsTest, TheErrorListNamesTheMissingParts)
{
    // Step 2 becomes Pr.202. The flags follow rotation, frequency, minutes and seconds, and each
    // false one reads "Not setup" while a true one leaves its cell blank.
    frmPr210Err errors({{2, true, false, false, true}}, 1317, 1307);
    const GridModel& list = errors.List();
    ASSERT_EQ(list.MaxRows(), 1);
    // The clip starts at row 0, so the header line comes with the single error row, cells split by
    // tabs and rows ended by CR LF.
    EXPECT_EQ(list.Clip({1, 0, 6, 1}), QStringLiteral("NO.\tName\tRotation\tRunning F(Hz)\tMin\tSecond\r\n"
                                                      "202\tProgram Set2\t\tNot setup\tNot setup\t"));
}

}  // namespace
