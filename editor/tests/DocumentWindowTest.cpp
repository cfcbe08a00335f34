// The document window: shipped files through the grid, cell changes, the entry
// refusals, the grid's keys and the save outcomes.
#include "WindowFixture.h"

#include "editor/EditorTexts.h"
#include "editor/windows/frmPrFile.h"
#include "grid/view/GridView.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <clocale>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using DocumentWindowTest = WindowFixture;

// Takes the files the whole way through the window: open, fill the grid, save from the grid.
// Saving goes to the temporary folder, so the shipped files are not written. A failed assertion
// ends this helper but not the test that called it.
void ExpectShippedFilesThroughTheGrid(WindowFixture& test, MDIfrmVellum& w)
{
    int files = 0;
    for (const char* folder : {"files/jp", "files/us"}) {
        const QDir dir(test.Shipped(folder));
        for (const QString& name : dir.entryList({"*.INV", "*.INE"}, QDir::Files)) {
            ASSERT_TRUE(w.OpenParamFile(dir.filePath(name))) << name.toStdString();
            frmPrFile* doc = w.ActiveDocument();
            // Filling the grid from a file must not count as a change by the user.
            EXPECT_FALSE(w.Session().Slots.State(doc->Slot()).Modified);
            ASSERT_TRUE(doc->Save(test.Temp(name)));
            EXPECT_EQ(Bytes(test.Temp(name)), Bytes(dir.filePath(name))) << name.toStdString();
            EXPECT_EQ(doc->windowTitle(), test.Temp(name));
            w.Area().closeActiveSubWindow();
            ++files;
        }
    }
    // Without this count the test would pass if the folders were empty or not found.
    EXPECT_EQ(files, 24);
}

TEST_F(DocumentWindowTest, EveryShippedFileSavedFromItsGridIsByteIdentical)
{
    ExpectShippedFilesThroughTheGrid(*this, Start());
    // The fixture collects the message boxes here, so an empty list means that no file raised a
    // warning or a question.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DocumentWindowTest, AlsoUnderADecimalCommaLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale";
    }
    // Qt keeps a default locale of its own, apart from the C library's. Both are switched before
    // the window is built, and both are put back afterwards because they outlive the test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ExpectShippedFilesThroughTheGrid(*this, Start());
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DocumentWindowTest, TheGridShowsTheFirstRunColumnsAndFreezesPr)
{
    MDIfrmVellum& w = Start(Shipped("files/jp/VQP340.INV"));
    GridModel& grid = w.ActiveDocument()->Grid();
    for (int c = 1; c <= 13; ++c) {
        // The comparison covers shown and hidden columns alike: columns 7, 8, 11 and 13 must be
        // hidden and the other nine visible.
        EXPECT_EQ(grid.ColumnHidden(c), c == 7 || c == 8 || c == 11 || c == 13) << c;
    }
    EXPECT_EQ(grid.FrozenCols(), 1);
    EXPECT_EQ(grid.Format(4, 1).Type, CellType::CheckBox);
    EXPECT_EQ(grid.Format(5, 1).Type, CellType::List);
    EXPECT_EQ(grid.Text(101, 0), QString());
    // The row is looked up by its parameter number, because that number is not the row's position
    // in the grid. If it is not found, row stays 0 and the assertion stops the test before the
    // range is read.
    int row = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        if (grid.Text(1, r) == QLatin1String("534")) {
            row = r;
        }
    }
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid.Text(3, row), QStringLiteral("600-1400"));
}

TEST_F(DocumentWindowTest, AUserChangeMarksTheCellAndTheDocument)
{
    MDIfrmVellum& w = Start(Shipped("files/us/VXH200.INE"));
    frmPrFile* doc = w.ActiveDocument();
    GridModel& grid = doc->Grid();
    // setData is the way a user's edit enters the grid, unlike SetText, and it counts from zero:
    // index(1, 1) is column 2 of row 2, the cell whose colour is checked below.
    EXPECT_TRUE(grid.setData(grid.index(1, 1), QStringLiteral("Renamed")));
    EXPECT_TRUE(w.Session().Slots.State(doc->Slot()).Modified);
    EXPECT_EQ(grid.Format(2, 2).Fore, QColor(128, 0, 0));
    EXPECT_TRUE(grid.setData(grid.index(1, 3), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(grid.Text(4, 2), QStringLiteral("0"));
}

TEST_F(DocumentWindowTest, CommasAndLineBreaksAreRefusedWhereTheFileCannotCarryThem)
{
    MDIfrmVellum& w = Start();
    GridModel& grid = w.ActiveDocument()->Grid();
    // The refusal happens on entry: setData returns false, a box is shown, and neither the cell
    // nor the Modified mark changes.
    EXPECT_FALSE(grid.setData(grid.index(0, 1), QStringLiteral("a,b")));
    EXPECT_FALSE(grid.setData(grid.index(0, 7), QStringLiteral("a\nb")));
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(grid.Text(2, 1).isEmpty());
    EXPECT_FALSE(w.Session().Slots.State(1).Modified);
    // Columns 3 and 9 do take a comma. In a setting range it separates the parts, as in
    // 0-400,9999.
    EXPECT_TRUE(grid.setData(grid.index(0, 2), QStringLiteral("0-400,9999")));
    EXPECT_TRUE(grid.setData(grid.index(0, 8), QStringLiteral("0,5")));
}

TEST_F(DocumentWindowTest, CtrlXCutsInTheGridAndCtrlAAddsARow)
{
    MDIfrmVellum& w = Start();
    frmPrFile* doc = w.ActiveDocument();
    GridModel& grid = doc->Grid();
    grid.SetText(2, 1, QStringLiteral("Name"));
    grid.SetActiveCell(2, 1);
    // Key events need the grid to have the focus, and the event loop has to run once for the focus
    // change to take effect.
    doc->View().setFocus();
    QApplication::processEvents();
    QTest::keyClick(&doc->View(), Qt::Key_X, Qt::ControlModifier);
    QApplication::processEvents();
    // The main window must still be there: Ctrl+X has to act as the grid's cut and must not close
    // the program.
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(grid.Text(2, 1).isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Name"));
    QTest::keyClick(&doc->View(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid.MaxRows(), 2);
    // The row count in the main window has to follow a row added by key.
    EXPECT_EQ(w.CountLabel().text(), QStringLiteral("2"));
}

TEST_F(DocumentWindowTest, ARefusedSaveKeepsTheBytesAndTheModifiedFlag)
{
    const QString path = Temp("VXH200.INE");
    // The test saves over the file it opened, so it works on a copy and leaves the shipped one
    // alone.
    QFile::copy(Shipped("files/us/VXH200.INE"), path);
    MDIfrmVellum& w = Start(path);
    frmPrFile* doc = w.ActiveDocument();
    GridModel& grid = doc->Grid();
    // The grid accepts this text, since it has no comma or line break. It is the save that refuses
    // it, because an .INE file cannot hold it.
    ASSERT_TRUE(grid.setData(grid.index(0, 1), QStringLiteral("日本語")));
    EXPECT_FALSE(doc->Save(doc->windowTitle()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Title, path);
    EXPECT_TRUE(boxes[0].Text.contains(QStringLiteral("Row 1")));
    EXPECT_EQ(Bytes(path), Bytes(Shipped("files/us/VXH200.INE")));
    EXPECT_TRUE(w.Session().Slots.State(doc->Slot()).Modified);
}

TEST_F(DocumentWindowTest, TheUntitledDocumentSavedAndReopenedShowsItsRow)
{
    MDIfrmVellum& w = Start();
    GridModel& grid = w.ActiveDocument()->Grid();
    grid.setData(grid.index(0, 0), QStringLiteral("7"));
    grid.setData(grid.index(0, 2), QStringLiteral("0-3600"));
    grid.setData(grid.index(0, 8), QStringLiteral("5"));  // a new row has no factory setting yet
    // The title of an untitled document is no path, so Save asks for one; the fixture answers that
    // question with the first entry of this list.
    savePaths = {Temp("NEW.INV")};
    ASSERT_TRUE(w.ActiveDocument()->Save(w.ActiveDocument()->windowTitle()));
    EXPECT_EQ(w.ActiveDocument()->windowTitle(), Temp("NEW.INV"));
    EXPECT_FALSE(w.Session().Slots.State(1).Modified);
    EXPECT_EQ(RecentFiles().front(), Temp("NEW.INV"));
    ASSERT_TRUE(w.OpenParamFile(Temp("NEW.INV")));
    EXPECT_EQ(w.ActiveDocument()->Grid().MaxRows(), 1);
    EXPECT_EQ(w.ActiveDocument()->Grid().Text(3, 1), QStringLiteral("0-3600"));
}

// Sets the setting range of `row` and saves the window over its file.
bool SaveRange(frmPrFile& doc, int row, const char* range)
{
    doc.Grid().setData(doc.Grid().index(row - 1, 2), QString::fromLatin1(range));
    return doc.Save(doc.windowTitle());
}

// Two windows on one file: a save from one, then one from the other asks first; No
// keeps the file with the first window's change and the second window's edits, Yes
// writes them. A window's own saves one after another ask nothing, and a change by
// another program is caught like another window's.
TEST_F(DocumentWindowTest, ASaveOverAFileChangedSinceTheWindowReadOrSavedItAsksFirst)
{
    const QString path = Temp("VXH200.INE");
    ASSERT_TRUE(QFile::copy(Shipped("files/us/VXH200.INE"), path));
    MDIfrmVellum& w = Start(path);
    frmPrFile* a = w.ActiveDocument();
    ASSERT_TRUE(w.OpenParamFile(path));
    frmPrFile* b = w.ActiveDocument();
    ASSERT_NE(a, b);
    // This is the first record up to its upper limit, so adding a number and a line end tells
    // whose range is in the file: 32 for the first window, 30 for the second.
    const QString pr0 = QStringLiteral("0,0,1000,Torque boost,%,0.1,-1,-1,6,1,0,1,0,");

    ASSERT_TRUE(SaveRange(*a, 1, "0-31"));
    ASSERT_TRUE(SaveRange(*a, 1, "0-32"));
    EXPECT_TRUE(boxes.empty());
    const QByteArray savedByA = Bytes(path);
    ASSERT_TRUE(savedByA.contains((pr0 + "32\r\n").toUtf8()));
    // Windows on the same file do not share their rows, so the second still shows the range it
    // read. This is what makes its save a danger to the first window's change.
    EXPECT_EQ(b->Grid().Text(3, 1), QStringLiteral("0-30"));

    // After No, the file, the second window's edits and its Modified mark must all stay, so that
    // the user can still save elsewhere or try again.
    answers = {BoxAnswer::No};
    EXPECT_FALSE(SaveRange(*b, 2, "0-200"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, EditorText(345));
    EXPECT_EQ(boxes[0].Title, path);
    EXPECT_EQ(boxes[0].Buttons, BoxButtons::YesNo);
    EXPECT_EQ(Bytes(path), savedByA);
    EXPECT_TRUE(w.Session().Slots.State(b->Slot()).Modified);
    EXPECT_EQ(b->Grid().Text(3, 2), QStringLiteral("0-200"));
    EXPECT_EQ(b->Grid().Text(3, 1), QStringLiteral("0-30"));

    answers = {BoxAnswer::Yes};
    ASSERT_TRUE(b->Save(b->windowTitle()));
    EXPECT_EQ(boxes.size(), 2u);
    // Yes writes all of the second window's rows, so the first window's 32 goes back to 30; the
    // two sets of changes are not merged.
    EXPECT_TRUE(Bytes(path).contains((pr0 + "30\r\n").toUtf8()));
    EXPECT_FALSE(w.Session().Slots.State(b->Slot()).Modified);
    ASSERT_TRUE(SaveRange(*b, 2, "0-210"));
    EXPECT_EQ(boxes.size(), 2u);

    // Another program writes the file within the same second, at the same size.
    const QByteArray pr1 = "\n0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,1,0,1,0,";
    QByteArray other = Bytes(path);
    // Replacing 210 by 211 keeps the size, so neither the length nor a time in whole seconds would
    // give the change away.
    other.replace(pr1 + "210\r\n", pr1 + "211\r\n");
    ASSERT_NE(other, Bytes(path));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(other), other.size());
    }
    answers = {BoxAnswer::No};
    EXPECT_FALSE(SaveRange(*b, 2, "0-220"));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].Text, EditorText(345));
    EXPECT_EQ(Bytes(path), other);
    // Window A last saw its own save, so it is asked too.
    answers = {BoxAnswer::No};
    EXPECT_FALSE(SaveRange(*a, 1, "0-33"));
    EXPECT_EQ(boxes.size(), 4u);
    EXPECT_EQ(Bytes(path), other);
}

}  // namespace

TEST_F(DocumentWindowTest, RowsCopiedAddPasteAndForeignTextGoesIntoTheActiveCellOnly)
{
    const QString path = Temp("VXH200.INE");
    QFile::copy(Shipped("files/us/VXH200.INE"), path);
    MDIfrmVellum& w = Start(path);
    frmPrFile* doc = w.ActiveDocument();
    GridModel& grid = doc->Grid();
    const int rows = grid.MaxRows();
    ASSERT_GT(rows, 5);
    const QString second = grid.Text(1, 2);
    // selectRow counts from zero, so this is grid row 2. On the clipboard its cells follow a
    // leading field, here "2".
    doc->View().selectRow(1);
    doc->Copy();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("2\t") + second + "\t"));
    EXPECT_TRUE(doc->EditMenu()->actions().at(3)->isEnabled());
    doc->View().selectRow(4);
    // The row goes in at the selected position, row 5, rather than at the end. The count label and
    // the Paramater count of the slot must follow.
    doc->AddPaste();
    EXPECT_EQ(grid.MaxRows(), rows + 1);
    EXPECT_EQ(grid.Text(1, 5), second);
    EXPECT_EQ(w.CountLabel().text(), QString::number(rows + 1));
    EXPECT_EQ(w.Session().Slots.Info(doc->Slot()).Paramater, rows + 1);
    EXPECT_TRUE(w.Session().Slots.State(doc->Slot()).Modified);

    QApplication::clipboard()->setText(QStringLiteral("foreign"));
    const QString thirdPr = grid.Text(1, 3);
    const QString fourth = grid.Text(2, 4);
    // All of row 3 is selected, yet the foreign text may fill the active cell alone; the
    // neighbouring cell and the next row are compared to show this.
    doc->View().selectRow(2);
    grid.SetActiveCell(2, 3);
    doc->Paste();
    EXPECT_EQ(grid.Text(2, 3), QStringLiteral("foreign"));
    EXPECT_EQ(grid.Text(1, 3), thirdPr);
    EXPECT_EQ(grid.Text(2, 4), fourth);
    // Text that is not copied rows gives AddPaste nothing to insert, so the number of rows stays.
    doc->AddPaste();
    EXPECT_EQ(grid.MaxRows(), rows + 1);
}

TEST_F(DocumentWindowTest, ABlockPastedOverAnotherExtentIsRefusedWithTheWarning)
{
    MDIfrmVellum& w = Start();
    frmPrFile* doc = w.ActiveDocument();
    GridModel& grid = doc->Grid();
    grid.SetMaxRows(4);
    grid.SetText(2, 1, QStringLiteral("a"));
    QItemSelectionModel* selection = doc->View().selectionModel();
    selection->select(QItemSelection(grid.index(0, 1), grid.index(1, 2)), QItemSelectionModel::ClearAndSelect);
    doc->Copy();
    // Two rows by two columns were copied and three by three are now selected. The sizes differ,
    // so nothing may be pasted, not even the part that would fit.
    selection->select(QItemSelection(grid.index(1, 1), grid.index(3, 3)), QItemSelectionModel::ClearAndSelect);
    w.Session().Slots.State(1).Modified = false;
    doc->Paste();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("It is different the selection range."));
    EXPECT_FALSE(w.Session().Slots.State(1).Modified);
    EXPECT_TRUE(grid.Text(2, 2).isEmpty());
}

// Rows with a name holding a tab would paste back split into other cells: Copy and
// Cut refuse them with the save's words, naming the cell, and leave the rows alone.
TEST_F(DocumentWindowTest, RowsWithATabInACellAreNotCopied)
{
    MDIfrmVellum& w = Start();
    frmPrFile* doc = w.ActiveDocument();
    GridModel& grid = doc->Grid();
    grid.SetMaxRows(3);
    // SetText puts the tab in without a box, so the two boxes counted below come from Copy and
    // Cut.
    grid.SetText(2, 2, QStringLiteral("Na\tme"));
    // The clipboard starts with a known text, which must survive: a refused copy may not empty or
    // replace it.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    doc->View().selectRow(1);
    doc->Copy();
    doc->Cut();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("Row 2, column \"Name\": The text contains a comma, a tab or a line break."));
    EXPECT_EQ(boxes[1].Text, boxes[0].Text);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_EQ(grid.Text(2, 2), QStringLiteral("Na\tme"));
}

TEST_F(DocumentWindowTest, EscEmptiesTheClipboardSoCopiedRowsNoLongerPaste)
{
    MDIfrmVellum& w = Start(Shipped("files/us/VXH200.INE"));
    frmPrFile* doc = w.ActiveDocument();
    GridModel& grid = doc->Grid();
    const int rows = grid.MaxRows();
    EXPECT_FALSE(w.Button(13)->isEnabled());
    doc->View().selectRow(0);
    doc->Copy();
    EXPECT_TRUE(doc->EditMenu()->actions().at(3)->isEnabled());
    EXPECT_TRUE(w.Button(13)->isEnabled());
    doc->View().setFocus();
    // Esc empties the system clipboard itself, and the paste entries of the menu and the button
    // have to notice this and go grey.
    QTest::keyClick(&doc->View(), Qt::Key_Escape);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_FALSE(doc->EditMenu()->actions().at(2)->isEnabled());
    EXPECT_FALSE(doc->EditMenu()->actions().at(3)->isEnabled());
    EXPECT_FALSE(w.Button(13)->isEnabled());
    // The call bypasses the disabled menu entry, so it shows that AddPaste itself does nothing
    // once the clipboard is empty.
    doc->AddPaste();
    EXPECT_EQ(grid.MaxRows(), rows);
}
