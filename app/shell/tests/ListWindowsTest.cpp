// The parameter list windows in the real main window on the offscreen platform: opened
// from the Parameters menu, an entry cut to three decimals and kept whole in the PC
// copy, an out-of-range entry stored red with the cursor moving on, a station change
// re-showing values or rebuilding rows and tab captions, the question on closing with
// changes, the button of a calibration parameter while OFFLINE, Alt+I committing the
// cell being edited, the individual list editor from the Edit button and Alt+Q, and
// F1 on a row reaching the help viewer.
#include "app/shell/frmMainFlame.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemFile.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/widgets/HelpViewer.h"
#include "app/params/ListRows.h"
#include "app/params/ParamHelp.h"
#include "app/params/ListWindow.h"
#include "app/params/testsupport/ListModel.h"
#include "app/shell/ChildBook.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/ShellState.h"
#include "app/views/frmKinoulist.h"
#include "app/views/frmKobetuEdit.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/testsupport/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pr.3 (0 to 30) first; Pr.1 on tabs 0 and 6; the calibration Pr.902 with two records.
const std::vector<std::string> kRecords = {
    "0,3,1003,Base frequency,Hz,0.01,-1,-1,30,1,0,1,0,30",
    "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,65,0,1,0,120",
    "0,7,1007,Acceleration time,s,0.1,0.01,-1,5,4,0,1,0,3600",
    "0,902,1902,Frequency setting voltage bias,Hz,0.01,-1,-1,0,512,0,1,0,60",
    "0,902,1902,Frequency setting voltage bias,%,0.1,-1,-1,0,512,0,1,0,300",
};

// Drives the parameter lists in a real main window and checks the grids, the stored values and the
// recorded boxes. SetUp installs the records and a second model; each test then calls Start, which
// builds three stations, saves them and opens the window. Open brings up a list, ViewOf finds and
// focuses its grid view, and StartTyping with Commit makes an entry by key presses. Stations,
// parameters and settings are global, so TearDown clears shared state before the next test.
class ListWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure(kRecords);
        std::vector<std::string> other = kRecords;
        // The 4096 is a tab mask like the 65 (1 + 64) of Pr.1: bit 12 alone, so Pr.800 puts a row
        // on tab 12, which no record of the first model uses.
        other.push_back("0,800,1800,Control method selection,,1,-1,-1,20,4096,0,1,0,20");
        model.station.folder.Write("files/us/VQP340.INE", ModelText("VQ-P340", "00F7", "3.7", "16", other));
        DataFolder::LoadModels();
        Settings().CommandLineArgs.clear();
    }
    void TearDown() override
    {
        // Closed windows are only queued for deletion; they are destroyed here, before the shell
        // state is reset under them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settings().DefaultSysFile.clear();
        Params().ListBusy = 0;
        ResetShell();
        ClearOpenKinds();
    }

    // Stations 0 and 1 with the test model, station 2 with the series-37 model; the
    // main window started on that system, shown and active.
    std::unique_ptr<frmMainFlame> Start(MainWindowHooks hooks = {})
    {
        // Copied first, since the next line empties the whole table, station 0 included.
        const StationInfo configured = SystemData().StationTable.Station[0];
        SystemData().StationTable = SystemHeader();
        for (const int n : {0, 1, 2}) {
            SystemData().StationTable.Station[static_cast<std::size_t>(n)] = configured;
        }
        SystemData().StationTable.Station[2].ModelName.Assign(QStringLiteral("VQ-P340"));
        // Counts records, not parameters: 5 + 1 = 6 here, though the two records of Pr.902 share
        // one row and the list shows 5.
        SystemData().StationTable.Station[2].ParamCount = static_cast<std::int16_t>(kRecords.size() + 1);
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        // The second record is Pr.1, so station 1 differs from station 0 in row 2 and a station
        // change has something to show.
        SystemData().StationParams.at(1).Values.at(1).Present = 33;
        Settings().DefaultSysFile = QString::fromStdString(dir.File("plant.dsf"));
        // Written only after the table and the parameter data are complete, because the window
        // starts from this file.
        EXPECT_TRUE(WriteSystemFile(Settings().DefaultSysFile, 0));
        auto window = std::make_unique<frmMainFlame>(nullptr, std::move(hooks));
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // Opens a list window from its menu item; its view is given the focus.
    static ListWindow& Open(frmMainFlame& window, QAction* item)
    {
        item->trigger();
        QApplication::processEvents();
        ListWindow* list = window.Children().ActiveList();
        EXPECT_NE(list, nullptr);
        return *list;
    }

    // A window can hold several grids, each with its own view, so the view is matched by the
    // address of its model. The list needs at least one view; the first one is used if none
    // matches. Key presses in the tests rely on the focus set here.
    static GridView& ViewOf(ListWindow& list)
    {
        auto* view = dynamic_cast<QWidget*>(&list)->findChildren<GridView*>().front();
        for (GridView* v : dynamic_cast<QWidget*>(&list)->findChildren<GridView*>()) {
            if (&v->Model() == &list.Grid()) {
                view = v;
            }
        }
        view->setFocus();
        return *view;
    }

    // The first character goes to the view, which opens the cell's editor; the rest must go to
    // that editor. For "31" the view gets "3" and the editor "1". Returns null if no editor
    // opened.
    static QLineEdit* StartTyping(GridView& view, const QString& text)
    {
        QTest::keyClicks(&view, text.left(1));
        auto* editor = view.findChild<QLineEdit*>();
        if (editor != nullptr) {
            QTest::keyClicks(editor, text.mid(1));
        }
        return editor;
    }

    // The closed editor is destroyed at once. Left waiting for deletion, it could be found by the
    // next StartTyping in place of the new editor.
    static void Commit(QLineEdit* editor)
    {
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ListModelFixture model;
    BoxRecorder boxes;
    TempDir dir;
};

TEST_F(ListWindows, TheParametersMenuOpensEachList)
{
    auto window = Start();
    const MainMenus& m = window->Menus();
    const std::pair<QAction*, int> items[] = {
        {m.AllList, 1}, {m.FunctionalList, 2}, {m.UserGroup1, 3}, {m.UserGroup2, 4}};
    for (const auto& [item, kind] : items) {
        ListWindow& list = Open(*window, item);
        EXPECT_EQ(list.WindowKind(), kind);
        EXPECT_EQ(window->Children().ActiveKind(), kind);
        EXPECT_TRUE(dynamic_cast<QWidget*>(&list)->windowTitle().startsWith(References().WindowTable[kind].Title));
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ListWindows, F1OnARowOpensTheHelpViewerAtThatRowsTopicAndItSaysNoPagesShip)
{
    auto window = Start();
    ListWindow& list = Open(*window, window->Menus().AllList);
    GridView& view = ViewOf(list);
    // Three steps down from row 1 reach row 4, Pr.902, so a viewer stuck on the first row's topic
    // would not pass.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&view, Qt::Key_Down);
    }
    const long topic = ParamHelpId(RowParamNo(list.Grid(), list.Grid().ActiveRow()));
    ASSERT_GT(topic, 1000);
    QTest::keyClick(&view, Qt::Key_F1);
    auto* viewer = window->findChild<QDialog*>(QLatin1String(kHelpViewerName));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->property("helpContext").toLongLong(), topic);
    EXPECT_EQ(viewer->findChild<QTextBrowser*>()->toPlainText(),
              ExpandMessage(4902, {QStringLiteral("|1"), QString::number(topic)}));
    viewer->close();
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ListWindows, AnEntryIsCutForTheScreenAndAnOutOfRangeOneLetsTheCursorOn)
{
    auto window = Start();
    ListWindow& list = Open(*window, window->Menus().AllList);
    GridModel& grid = list.Grid();
    ASSERT_EQ(RowParamNo(grid, 1), 3);
    GridView& view = ViewOf(list);
    // Only the screen text is cut to 1.234; the stored value keeps 1.2345.
    Commit(StartTyping(view, QStringLiteral("1.2345")));
    EXPECT_EQ(grid.Text(6, 1), QStringLiteral("1.234"));
    EXPECT_FLOAT_EQ(model.Value(3).Updated, 1.2345f);
    EXPECT_EQ(grid.Format(6, 1).Fore, QColor(0, 0, 0));

    // Pr.3 ends at 30, so 31 is out of range. It is still stored, only in red, and the Down key
    // that ends the entry moves on to row 2, which holds Pr.1.
    QLineEdit* editor = StartTyping(view, QStringLiteral("31"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(model.Value(3).Updated, 31.0f);
    EXPECT_EQ(grid.Format(6, 1).Fore, QColor(255, 0, 0));
    EXPECT_EQ(grid.ActiveRow(), 2);
    EXPECT_EQ(window->Strips().ParamNo->text(), QStringLiteral("1"));
    EXPECT_EQ(SystemData().ListModified, -1);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ListWindows, AStationChangeReShowsValuesOrRebuildsRowsAndTabCaptions)
{
    auto window = Start();
    ListWindow& all = Open(*window, window->Menus().AllList);
    // A marker in the name column: it survives as long as only values are shown again and is lost
    // when the rows are rebuilt.
    all.Grid().SetText(2, 1, QStringLiteral("kept name"));
    window->StepStation(true);
    ASSERT_EQ(SystemData().CurrentStation, 1);
    EXPECT_EQ(all.Grid().Text(2, 1), QStringLiteral("kept name"));
    EXPECT_EQ(all.Grid().Text(5, 2), QStringLiteral("33.00"));
    // Station 2 has the other model, so its rows are rebuilt: the marker gives way to the real
    // name and Pr.800 adds a fifth row.
    window->StepStation(true);
    ASSERT_EQ(SystemData().CurrentStation, 2);
    EXPECT_EQ(all.Grid().Text(2, 1), QStringLiteral("Base frequency"));
    EXPECT_EQ(all.Grid().MaxRows(), 5);

    auto& functional = dynamic_cast<frmKinoulist&>(Open(*window, window->Menus().FunctionalList));
    ASSERT_GE(functional.TabOfGrid(12), 0);
    EXPECT_EQ(functional.Tabs().tabText(functional.TabOfGrid(12)), QStringLiteral("Speed Control"));
    // Stepping on from station 2, the last one, wraps round to station 0. Its model has nothing
    // for tab 12, so that tab goes and its grid is emptied.
    window->StepStation(true);
    ASSERT_EQ(SystemData().CurrentStation, 0);
    EXPECT_EQ(functional.TabOfGrid(12), -1);
    EXPECT_EQ(functional.Tabs().tabText(0), QStringLiteral("Motor,Torque"));
    EXPECT_EQ(functional.Grids()[12]->MaxRows(), 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ListWindows, ClosingWithChangesAsksFirst)
{
    auto window = Start();
    Open(*window, window->Menus().AllList);
    QMdiSubWindow* sub = window->MdiArea()->activeSubWindow();
    SystemData().ListModified = -1;
    // The answer 2 to the question keeps the window open; the 7 further down lets it close.
    boxes.answers = {2};
    sub->close();
    QApplication::processEvents();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1257));
    EXPECT_EQ(window->Children().WindowOf(1), window->Children().ActiveWidget());

    boxes.answers = {7};
    sub->close();
    // The closed window leaves the child book only once its queued deletion has run, so that is
    // forced before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(window->Children().WindowOf(1), nullptr);
    // Closing without saving does not clear the mark that the list was changed.
    EXPECT_EQ(SystemData().ListModified, -1);
}

TEST_F(ListWindows, TheButtonOfACalibrationParameterWhileOfflineShowsMessage8)
{
    auto window = Start();
    ListWindow& list = Open(*window, window->Menus().AllList);
    GridView& view = ViewOf(list);
    ASSERT_EQ(RowParamNo(list.Grid(), 4), 902);
    ASSERT_EQ(list.Grid().Format(6, 4).Type, CellType::Button);
    // The view's model counts from 0 and the grid from 1: index (3, 5) is the button checked above
    // at column 6, row 4.
    const QRect cell = view.visualRect(view.model()->index(3, 5));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1320));
}

TEST_F(ListWindows, AltIFirstStoresTheValueBeingTyped)
{
    auto window = Start();
    ListWindow& list = Open(*window, window->Menus().FunctionalList);
    GridView& view = ViewOf(list);
    QLineEdit* editor = StartTyping(view, QStringLiteral("12"));
    ASSERT_NE(editor, nullptr);
    // The key goes to the open editor, not to the window, so the shortcut has to end the edit
    // before its command runs.
    QTest::keyClick(editor, Qt::Key_I, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(model.Value(3).Updated, 12.0f);
    ASSERT_EQ(boxes.boxes.size(), 1u);  // Write, then: OFFLINE
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1224));
}

TEST_F(ListWindows, TheEditorOpensFromEditAndAltQAndRebuildsTheList)
{
    // Stands in for the editor and notes which list was asked for. It is declared before the
    // window, whose hook refers to it.
    std::vector<int> asked;
    MainWindowHooks hooks;
    hooks.EditIndividualList = [&](int list) { asked.push_back(list); };
    auto window = Start(hooks);
    ListWindow& second = Open(*window, window->Menus().UserGroup2);
    QTest::keyClick(&ViewOf(second), Qt::Key_Q, Qt::AltModifier);
    // Alt+Q is the Edit button's mnemonic: the button is clicked once its press is shown.
    EXPECT_TRUE(QTest::qWaitFor([&asked] { return !asked.empty(); }, 10000));
    EXPECT_EQ(asked, (std::vector<int>{2}));
    ListWindow& first = Open(*window, window->Menus().UserGroup1);
    QTest::mouseClick(window->Strips().Edit, Qt::LeftButton);
    EXPECT_EQ(asked, (std::vector<int>{2, 1}));
    EXPECT_EQ(first.Grid().MaxRows(), 0);
}

TEST_F(ListWindows, TheEditorsOkRebuildsTheIndividualList)
{
    auto window = Start();
    ListWindow& list = Open(*window, window->Menus().UserGroup1);
    ASSERT_EQ(list.Grid().MaxRows(), 0);
    bool seen = false;
    // Queued before the click, because the click does not return while the modal editor is open;
    // the timer fires inside the editor's own event loop.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<frmKobetuEdit*>(QApplication::activeModalWidget());
        if (editor == nullptr) {
            return;
        }
        seen = true;
        // Items count from 0 in order of number (1, 3, 7, 902), not in the order of the records,
        // so items 1 and 3 are Pr.3 and Pr.902.
        editor->ParamList().item(1)->setSelected(true);
        editor->ParamList().item(3)->setSelected(true);
        QTest::mouseClick(&editor->AddButton(), Qt::LeftButton);
        editor->accept();
    });
    QTest::mouseClick(window->Strips().Edit, Qt::LeftButton);
    // Shows that the timer really met the editor; without it the later checks would fail for no
    // visible reason.
    ASSERT_TRUE(seen);
    EXPECT_EQ(model.Data().Kobetu1[0], 3);
    EXPECT_EQ(model.Data().Kobetu1[1], 902);
    ASSERT_EQ(list.Grid().MaxRows(), 2);
    EXPECT_EQ(RowParamNo(list.Grid(), 2), 902);
    EXPECT_EQ(Params().ListBusy, 0);
}

}  // namespace
