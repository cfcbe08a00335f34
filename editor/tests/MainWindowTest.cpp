// The main window: start-up, menu bars, tool-bar buttons and tips, the jump box,
// the recent files and the end of the program.
#include "WindowFixture.h"

#include "editor/EditorTexts.h"
#include "editor/windows/ToolTipWatch.h"
#include "editor/windows/frmPrFile.h"
#include "grid/view/GridView.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace {

QStringList MenuTitles(QMainWindow& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) {
        titles.push_back(action->text());
    }
    return titles;
}

using MainWindowTest = WindowFixture;

// What a document window shows at the grid's left edge once it is laid out: the heading
// and first number of the row-number column (whatever widget the user sees there), and
// the parameter-number box while the window is active.
struct LeftEdge {
    QString Heading;
    QString FirstNumber;
    QString ParameterNo;
    bool operator==(const LeftEdge&) const = default;
};

// Lets the failure messages stream the value, with quotes so that an empty part can be seen.
std::ostream& operator<<(std::ostream& out, const LeftEdge& e)
{
    return out << '"' << e.Heading.toStdString() << "\" \"" << e.FirstNumber.toStdString() << "\" \""
               << e.ParameterNo.toStdString() << '"';
}

// The text drawn at a point of the view: a button's, a header section's or a cell's.
QString TextAt(GridView& view, const QPoint& at)
{
    // childAt returns the innermost widget. Over a header or a table that is the viewport, so the
    // view itself is found as its parent, while a button is hit directly.
    QWidget* under = view.childAt(at);
    if (auto* button = qobject_cast<QAbstractButton*>(under)) {
        return button->text();
    }
    QWidget* owner = under ? under->parentWidget() : nullptr;
    if (auto* header = qobject_cast<QHeaderView*>(owner)) {
        // Header sections and table cells are looked up in viewport coordinates, so the point is
        // first mapped from the grid view.
        const QPoint local = header->viewport()->mapFrom(&view, at);
        const int section = header->logicalIndexAt(header->orientation() == Qt::Horizontal ? local.x() : local.y());
        return header->model()->headerData(section, header->orientation()).toString();
    }
    if (auto* table = qobject_cast<QTableView*>(owner)) {
        return table->indexAt(table->viewport()->mapFrom(&view, at)).data().toString();
    }
    // A point over nothing known gives an empty text, which fails the comparison instead of
    // stopping the test.
    return {};
}

// Probes two points on the centre line of the row-number column: 4 pixels below the top of the
// heading, and half a row below the top of the numbers. The second is row 1 as long as the view is
// not scrolled. The parameter number comes from the main window's one jump box, so it belongs to
// the given document only while that document is active.
LeftEdge LeftEdgeOf(MDIfrmVellum& w, frmPrFile& doc)
{
    GridView& view = doc.View();
    const QHeaderView* numbers = view.verticalHeader();
    const int x = numbers->x() + numbers->width() / 2;
    return {.Heading = TextAt(view, {x, view.horizontalHeader()->y() + 4}),
            .FirstNumber = TextAt(view, {x, numbers->y() + numbers->sectionSize(0) / 2}),
            .ParameterNo = w.JumpBox().text()};
}

// Both windows of a file opened twice, each active in turn, show the row numbers under
// their heading and the active row's parameter number; closing one leaves the other so.
TEST_F(MainWindowTest, AFileOpenedTwiceShowsTheSameColumnsInBothWindows)
{
    const QString path = Shipped("files/us/VXH200.INE");
    const LeftEdge expected{.Heading = "No", .FirstNumber = "1", .ParameterNo = "0"};
    // The second window: through the recent-file entry, then through File > Open.
    const std::function<void(frmPrFile&)> again[] = {
        [&path](frmPrFile& doc) {
            for (QAction* entry : doc.Menus().at(0)->actions()) {
                if (entry->isVisible() && entry->text() == path) {
                    entry->trigger();
                    return;
                }
            }
            FAIL() << "no recent-file entry";
        },
        [this, &path](frmPrFile& doc) {
            // The path has to be in place before the trigger, because trigger() runs the action
            // before it returns.
            openPaths = {path};
            doc.Menus().at(0)->actions().at(0)->trigger();  // File > Open...
        },
    };
    for (std::size_t way = 0; way < std::size(again); ++way) {
        MDIfrmVellum& w = Start(path);
        frmPrFile* first = w.ActiveDocument();
        again[way](*first);
        // The untitled start-up document counts too, so opening the file twice makes three.
        ASSERT_EQ(w.Documents().size(), 3) << way;
        frmPrFile* second = w.ActiveDocument();
        ASSERT_NE(second, first);
        // Going from the second to the first and back activates each window after the other, which
        // would show anything one of them takes from its neighbour.
        for (frmPrFile* doc : {second, first, second}) {
            // The MDI area activates sub-windows, not their contents, so the frame around the
            // document is passed.
            w.Area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(doc->parentWidget()));
            // Layout and activation are finished by the event loop, so the state is polled until
            // it matches or the wait runs out.
            EXPECT_TRUE(QTest::qWaitFor([&] { return LeftEdgeOf(w, *doc) == expected; }))
                << way << " " << LeftEdgeOf(w, *doc);
            EXPECT_EQ(w.CountLabel().text(), QStringLiteral("191"));
        }
        w.Area().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
        w.Area().closeActiveSubWindow();
        ASSERT_EQ(w.ActiveDocument(), second);
        EXPECT_TRUE(QTest::qWaitFor([&] { return LeftEdgeOf(w, *second) == expected; }))
            << way << " " << LeftEdgeOf(w, *second);
        EXPECT_EQ(second->Grid().MaxRows(), 191);
        EXPECT_FALSE(w.Session().Slots.State(second->Slot()).Free);
        EXPECT_TRUE(boxes.empty());
        // Ends this program before the next way starts its own. The references and document
        // pointers of this round are not used after this.
        main.reset();
    }
}

TEST_F(MainWindowTest, StartsWithOneUntitledDocumentMaximised)
{
    MDIfrmVellum& w = Start();
    ASSERT_EQ(w.Documents().size(), 1);
    frmPrFile* doc = w.Documents().front();
    EXPECT_EQ(doc->Slot(), 1);
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("No Name"));
    EXPECT_EQ(doc->Grid().MaxRows(), 1);
    // The slot's parameter count and the label agree with the single row of the new grid.
    EXPECT_EQ(w.Session().Slots.Info(1).Paramater, 1);
    EXPECT_EQ(w.CountLabel().text(), QStringLiteral("1"));
    EXPECT_TRUE(w.TipPanel().text().isEmpty());
    EXPECT_TRUE(w.isMaximized());
    for (int n : {0, 1, 2, 10, 17}) {
        EXPECT_TRUE(w.Button(n)->isEnabled()) << n;
    }
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Parameter File Editer")));
}

TEST_F(MainWindowTest, ACommandLineFileOpensAsTheActiveSecondDocument)
{
    const QString path = Shipped("files/us/VQP340.INE");
    MDIfrmVellum& w = Start(path);
    // The untitled document is opened first and takes slot 1, so the file lands in slot 2.
    ASSERT_EQ(w.Documents().size(), 2);
    ASSERT_NE(w.ActiveDocument(), nullptr);
    EXPECT_EQ(w.ActiveDocument()->windowTitle(), path);
    EXPECT_EQ(w.ActiveDocument()->Grid().MaxRows(), 675);
    EXPECT_EQ(w.CountLabel().text(), QStringLiteral("675"));
    EXPECT_EQ(RecentFiles().front(), path);
    EXPECT_EQ(MenuTitles(w).size(), 5);
    // Filling the grid from a file must not count as a change, or closing would ask to save it.
    EXPECT_FALSE(w.Session().Slots.State(2).Modified);
}

TEST_F(MainWindowTest, AFailedOpenSaysWhyAndLeavesNoWindow)
{
    MDIfrmVellum& w = Start();
    // The missing file is listed beforehand, so the check further down can show that a failed open
    // leaves its entry in place.
    AddRecentFile(Temp("GONE.INE"));
    EXPECT_FALSE(w.OpenParamFile(Temp("GONE.INE")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Title, Temp("GONE.INE"));
    EXPECT_FALSE(boxes[0].Text.isEmpty());
    EXPECT_EQ(w.Documents().size(), 1);
    // The failed open had already reached slot 2. The highest slot number stays at 2, but the slot
    // is free again, and the next successful open takes it.
    EXPECT_EQ(w.Session().Slots.Highest(), 2);
    EXPECT_TRUE(w.Session().Slots.State(2).Free);
    EXPECT_EQ(RecentFiles().front(), Temp("GONE.INE"));
    EXPECT_TRUE(w.OpenParamFile(Shipped("files/us/VXH200.INE")));
    EXPECT_EQ(w.ActiveDocument()->Slot(), 2);
}

TEST_F(MainWindowTest, TheShortMenuBarWhileNoDocumentAndDocumentButtonsOff)
{
    MDIfrmVellum& w = Start();
    EXPECT_EQ(MenuTitles(w).size(), 5);
    w.Area().closeAllSubWindows();
    // Lets the events left by the closing run before the menu bar and the buttons are read.
    QApplication::processEvents();
    // The bar has four menus here against the five it has with a document.
    EXPECT_EQ(MenuTitles(w), (QStringList{"&File", "&Visible", "&Window", "&Help"}));
    EXPECT_TRUE(w.Button(0)->isEnabled());
    for (int n : {1, 2, 10, 11, 12, 13, 14, 15, 16, 17}) {
        EXPECT_FALSE(w.Button(n)->isEnabled()) << n;
    }
    EXPECT_FALSE(w.Session().Slots.AnyOpen());
}

TEST_F(MainWindowTest, TheJumpBoxMakesTheLastMatchingRowTheTopRow)
{
    MDIfrmVellum& w = Start();
    GridModel& grid = w.ActiveDocument()->Grid();
    // Column 1 holds the parameter numbers. 12 stands in rows 3 and 40, so the first and the last
    // match can be told apart.
    grid.SetMaxRows(50);
    grid.SetText(1, 3, "12");
    grid.SetText(1, 40, "12");
    grid.SetText(1, 7, "7");
    grid.SetText(1, 2, "2");
    grid.SetText(1, 9, "0");
    // The typed text is read by its leading number, and a half goes to the even neighbour: 7a
    // gives 7, while 1.5 and 2.5 both give 2. Text without a number counts as 0, which is in row
    // 9.
    const struct {
        const char* typed;
        int row;
    } cases[] = {{"12", 40}, {"7a", 7}, {"1.5", 2}, {"2.5", 2}, {"ab", 9}};
    for (const auto& c : cases) {
        // Row 1 and row 5 are no case's target, so the active row cannot pass by being left over
        // from the case before.
        grid.SetActiveCell(5, 1);
        w.JumpBox().setText(QString::fromLatin1(c.typed));
        w.JumpToParameter();
        EXPECT_EQ(grid.ActiveRow(), c.row) << c.typed;
        EXPECT_EQ(grid.ActiveCol(), 1) << c.typed;
        EXPECT_EQ(grid.TopRow(), c.row) << c.typed;
    }
    // The limit also cuts text set from code, so the typed cases above are no longer than three
    // characters.
    EXPECT_EQ(w.JumpBox().maxLength(), 3);
}

TEST_F(MainWindowTest, TheTipFollowsTheButtonUnderThePointer)
{
    MDIfrmVellum& w = Start();
    QWidget* under = nullptr;
    // Replaces the lookup of the widget under the pointer, so the test steers it through a
    // variable and needs no real mouse. The lambda holds a reference, so later assignments take
    // effect.
    w.Tips().SetWidgetAt([&under](const QPoint&) { return under; });
    QEvent enter(QEvent::Enter);
    // Entering the button only notes its number and starts the 500 ms timer. The text appears at
    // the check.
    QApplication::sendEvent(w.Button(11), &enter);
    EXPECT_EQ(w.Tips().TipButton(), 11);
    EXPECT_TRUE(w.Tips().Timer().isActive());
    EXPECT_EQ(w.Tips().Timer().interval(), 500);
    under = w.Button(11);
    // Called directly in place of waiting for the timer.
    w.Tips().Check();
    EXPECT_EQ(w.TipPanel().text(), QStringLiteral("Copy"));
    under = nullptr;
    w.Tips().Check();
    EXPECT_TRUE(w.TipPanel().text().isEmpty());
    EXPECT_FALSE(w.Tips().Timer().isActive());
}

TEST_F(MainWindowTest, CancelInTheCloseQuestionKeepsEverythingRunning)
{
    MDIfrmVellum& w = Start(Shipped("files/us/VXH200.INE"));
    // Changes both documents, the untitled one and the file, so that closing has two questions to
    // ask.
    for (frmPrFile* doc : w.Documents()) {
        doc->Grid().setData(doc->Grid().index(0, 1), QStringLiteral("Changed"));
    }
    // No for the first document must not close it yet: the Cancel on the second still has to leave
    // both open.
    answers = {BoxAnswer::No, BoxAnswer::Cancel};
    EXPECT_FALSE(CloseMain());
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(w.Documents().size(), 2);
    EXPECT_TRUE(w.isVisible());
    answers = {BoxAnswer::No, BoxAnswer::No};
    EXPECT_TRUE(CloseMain());
}

TEST_F(MainWindowTest, YesAndAFailedOrCancelledSaveKeepTheWindowOpen)
{
    MDIfrmVellum& w = Start();
    frmPrFile* doc = w.ActiveDocument();
    // Model indexes count from 0, so this is column 1 of row 1. An edit through setData marks the
    // slot as modified.
    doc->Grid().setData(doc->Grid().index(0, 0), QStringLiteral("5"));
    doc->Grid().setData(doc->Grid().index(0, 8), QStringLiteral("0"));
    ASSERT_TRUE(w.Session().Slots.State(1).Modified);

    // Yes with no save path given stands for a cancelled save dialog. The window stays and the
    // change is still marked.
    answers = {BoxAnswer::Yes};
    EXPECT_FALSE(CloseMain());
    EXPECT_EQ(w.Documents().size(), 1);
    EXPECT_TRUE(w.Session().Slots.State(1).Modified);

    answers = {BoxAnswer::Yes};
    // The folder does not exist, so the save itself fails. The box carries the path as its title,
    // and the program stays open.
    savePaths = {Temp("missing-folder/A.INV")};
    EXPECT_FALSE(CloseMain());
    EXPECT_EQ(w.Documents().size(), 1);
    EXPECT_EQ(boxes.back().Title, Temp("missing-folder/A.INV"));

    answers = {BoxAnswer::Yes};
    savePaths = {Temp("A.INV")};
    EXPECT_TRUE(CloseMain());
    EXPECT_TRUE(QFileInfo::exists(Temp("A.INV")));
}

// Window > Tile puts the document windows one above the other, each as wide as the area,
// in the order they were opened, the maximised one restored.
TEST_F(MainWindowTest, TileStacksTheDocumentWindowsEachFullWidth)
{
    MDIfrmVellum& w = Start(Shipped("files/us/VXH200.INE"));
    openPaths = {Shipped("files/us/VQL320.INE")};
    w.ActiveDocument()->Menus().at(0)->actions().at(0)->trigger();  // File > Open...
    const QList<QMdiSubWindow*> subs = w.Area().subWindowList();
    ASSERT_EQ(subs.size(), 3);
    // One window is maximised first, so that Tile has something to restore.
    subs[1]->showMaximized();
    QMenu* menu = w.ActiveDocument()->Menus().at(3);
    // Sends the signal of an opening menu without showing it, so that work tied to the opening is
    // done before the entries are read.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    ASSERT_EQ(menu->actions().at(1)->text(), QStringLiteral("&Tile"));
    menu->actions().at(1)->trigger();

    const QSize area = w.Area().viewport()->size();
    int top = 0;
    for (const QMdiSubWindow* sub : subs) {
        EXPECT_FALSE(sub->isMaximized());
        EXPECT_EQ(sub->geometry().left(), 0);
        EXPECT_EQ(sub->geometry().width(), area.width());
        EXPECT_EQ(sub->geometry().top(), top);
        // The division drops the remainder: an area 500 high gives 166 for three windows. The 2
        // pixels left over may go to any of them, as long as the last one ends at the area's lower
        // edge.
        EXPECT_GE(sub->geometry().height(), area.height() / 3);
        // QRect::bottom() is the last row inside the rectangle, top + height - 1, so the next
        // window starts one below it.
        top = sub->geometry().bottom() + 1;
    }
    EXPECT_EQ(top, area.height());
}

TEST_F(MainWindowTest, TheWindowMenuListsTheDocumentsWithTheActiveOneChecked)
{
    MDIfrmVellum& w = Start(Shipped("files/us/VXH200.INE"));
    QMenu* menu = w.ActiveDocument()->Menus().at(3);
    QMetaObject::invokeMethod(menu, "aboutToShow");
    QStringList items;
    QString checked;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            items.push_back(action->text());
        }
        if (action->isChecked()) {
            checked = action->text();
        }
    }
    // Separators are left out. The documents follow the two commands in the order they were
    // opened, under their window titles.
    EXPECT_EQ(items, (QStringList{"&Cascade", "&Tile", "No Name", Shipped("files/us/VXH200.INE")}));
    EXPECT_EQ(checked, Shipped("files/us/VXH200.INE"));
}

}  // namespace
