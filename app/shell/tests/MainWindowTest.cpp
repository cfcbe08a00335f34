// The main window on the offscreen platform: its three ways to start, the command
// state of its child windows, the station selection, the command bar, the setting
// area and its own keys.
#include "MainWindowFixture.h"
#include "app/shell/frmMainFlame.h"
#include "app/views/frmAutoSet1.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/SystemData.h"
#include "app/core/StringTable.h"
#include "app/core/SystemFile.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/LinkSession.h"
#include "app/params/ListRows.h"
#include "app/params/ListWindow.h"
#include "app/params/testsupport/ListModel.h"
#include "app/shell/BusyWindow.h"
#include "app/shell/ChildBook.h"
#include "app/shell/ChildFiles.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/MainPollingHost.h"
#include "app/shell/ShellState.h"
#include "app/shell/UiFont.h"
#include "app/monitor/widgets/MonitorFormBase.h"
#include "app/monitor/widgets/frmMater.h"
#include "app/monitor/widgets/frmMoniData.h"
#include "app/trace/TraceState.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "app/trace/widgets/frmTraceSet2.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "platform/testsupport/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

using MainWindow = MainWindowFixture;

// A window that is told of station changes (the trace window).
constexpr int kFollowingKind = 16;

// With no system file there is no station, so whatever works on a station starts disabled: the
// Parameter and Save menus, the mode buttons and the station box, which shows "--" in place of a
// number. The test fixes this starting state, so a control newly enabled at start shows up here.
TEST_F(MainWindow, StartsWithoutAFileOfflineWithTheSystemSettingsOpen)
{
    auto window = Start({QStringLiteral("/LANG=English")});
    const MainStrips& s = window->Strips();
    const MainMenus& m = window->Menus();
    EXPECT_TRUE(window->windowTitle().startsWith(LoadText(100)));
    // The caption names the state the line is in, not what a click would do: offline the button
    // wears text 5, in blue.
    EXPECT_EQ(s.LineButton->text(), LoadText(5));
    EXPECT_EQ(s.LineButton->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    EXPECT_EQ(s.StationBox->text(), QStringLiteral("--"));
    EXPECT_FALSE(s.StationBox->isEnabled());
    EXPECT_TRUE(s.StationSpin->isHidden());
    for (QPushButton* mode : s.ModeButtons) {
        EXPECT_FALSE(mode->isEnabled());
    }
    EXPECT_FALSE(m.Parameter->menuAction()->isEnabled());
    EXPECT_FALSE(m.Save->menuAction()->isEnabled());
    EXPECT_FALSE(m.SaveAs->menuAction()->isEnabled());
    EXPECT_FALSE(m.Print->isEnabled());
    EXPECT_FALSE(m.Test->menuAction()->isEnabled());
    EXPECT_FALSE(m.VfdStatus->isEnabled());
    EXPECT_FALSE(m.DiagnosisAlarm->isEnabled());
    EXPECT_FALSE(m.Close->isEnabled());  // the system settings window is active
    // The system settings window is kind 0, so 0 here is a real window and not a mark for "none
    // active". Close is disabled while it is the active one.
    EXPECT_EQ(window->Children().ActiveKind(), 0);
    EXPECT_TRUE(KindOpen(0));
    EXPECT_EQ(s.TitleBar->text(), References().WindowTable[0].Title);
    EXPECT_FALSE(s.SettingArea->isVisible());
    EXPECT_FALSE(s.CommandBar->isVisible());
    // Flags in this state are -1 for yes and 0 for no, so test them against 0 and do not compare
    // them with 1 or true.
    EXPECT_EQ(Shell().UiReady, -1);
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
    EXPECT_FALSE(window->ErrCheckTimer()->isActive());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainWindow, StartsWithOneStationCurrentAndTheBoxAndSpinDisabled)
{
    // One station leaves nothing to choose: it becomes current and its number is shown in two
    // digits, but the box and the spin stay disabled. The Parameter and Save menus need just a
    // loaded system, so they are enabled.
    const QString path = WriteSystem({5});
    auto window = Start({QStringLiteral("/LANG=English"), path});
    EXPECT_EQ(SystemData().CurrentStation, 5);
    EXPECT_EQ(window->Strips().StationBox->text(), QStringLiteral("05"));
    EXPECT_FALSE(window->Strips().StationBox->isEnabled());
    EXPECT_FALSE(window->Strips().StationSpin->isEnabled());
    EXPECT_TRUE(window->Menus().Parameter->menuAction()->isEnabled());
    EXPECT_TRUE(window->Menus().Save->menuAction()->isEnabled());
    EXPECT_EQ(Shell().SystemLoaded, -1);
    // Once a file is loaded, the title of the system settings window is its table title, a blank
    // and the path as it was given.
    EXPECT_EQ(window->Children().WindowOf(0)->windowTitle(),
              References().WindowTable[0].Title + QLatin1Char(' ') + path);
}

TEST_F(MainWindow, StartsWithThreeStationsOnTheLowest)
{
    // The file is named through the settings and not on the command line, so this also covers the
    // second way to start. The stations are given as 12, 3, 7: the start has to pick the lowest,
    // 3, and not the first one listed.
    Settings().DefaultSysFile = WriteSystem({12, 3, 7});
    auto window = Start();
    EXPECT_EQ(SystemData().CurrentStation, 3);
    EXPECT_EQ(window->Strips().StationBox->text(), QStringLiteral("03"));
    EXPECT_TRUE(window->Strips().StationBox->isEnabled());
    EXPECT_TRUE(window->Strips().StationSpin->isEnabled());
}

// A system file on the command line that cannot be read, "{dir}" standing for a folder
// that exists: a relative name, an absolute one, the folder itself.
class MainWindowUnreadableFile : public MainWindowFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(MainWindowUnreadableFile, IsReportedAndTheStartGoesOnWithAnEmptySystem)
{
    // The temporary folder exists only once the fixture does, while the parameter values are fixed
    // beforehand, so "{dir}" is filled in here. A name without the mark passes through unchanged
    // and stays relative; "{dir}" alone becomes the folder itself, which exists but is no file.
    const QString path = QString::fromUtf8(GetParam())
                             .replace(QStringLiteral("{dir}"), QString::fromStdString(dir.Path().string()));
    auto window = Start({QStringLiteral("/LANG=English"), path});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // The one box must name the path just as it was passed, a relative name staying relative, so
    // that the user recognises what was typed. After it the start carries on as if no file had
    // been given: no stations, SystemLoaded 0 and the system settings active.
    EXPECT_EQ(boxes.boxes[0].message, ExpandMessage(279, {QStringLiteral("|1"), path}));
    EXPECT_EQ(SystemData().ConfiguredCount, 0);
    EXPECT_EQ(window->Strips().StationBox->text(), QStringLiteral("--"));
    EXPECT_FALSE(window->Strips().StationBox->isEnabled());
    EXPECT_EQ(Shell().SystemLoaded, 0);
    EXPECT_EQ(window->Children().ActiveKind(), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, MainWindowUnreadableFile,
                         ::testing::Values("missing-plant.dsf", "{dir}/missing-plant.dsf", "{dir}"));

TEST_F(MainWindow, AFileWhosePathHoldsABlankLoadsWhole)
{
    const QString path = QString::fromStdString(dir.File("line 2.dsf"));
    // WriteSystem chooses the file name itself, so the blank is brought in by a rename. It is
    // asserted because a failed rename would make the start fail for a reason that has nothing to
    // do with the blank.
    ASSERT_TRUE(QFile::rename(WriteSystem({5}), path));
    auto window = Start({QStringLiteral("/LANG=English"), path});
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(SystemData().CurrentStation, 5);
    // The whole path has to be kept. Had it been cut at the blank, the name would end in "line",
    // no such file would be found and a box would have been recorded above.
    EXPECT_EQ(SystemData().CurrentSystemFile, path);
}

TEST_F(MainWindow, EachChildWindowGetsItsStripsAndMenus)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = Start();
    const MainStrips& s = window->Strips();
    const MainMenus& m = window->Menus();

    // A list window, kind 1, brings both the setting area and the command bar. Its Edit button
    // stays hidden, unlike with kind 4, and Close is enabled, unlike with kind 0.
    OpenChild(*window, 1);
    EXPECT_EQ(window->Children().ActiveKind(), 1);
    EXPECT_TRUE(s.SettingArea->isVisible());
    EXPECT_FALSE(s.Edit->isVisible());
    EXPECT_TRUE(s.CommandBar->isVisible());
    EXPECT_FALSE(s.Buttons[kCmdRead]->isEnabled());  // OFFLINE
    EXPECT_TRUE(s.Buttons[kCmdHelp]->isEnabled());
    EXPECT_TRUE(m.Close->isEnabled());
    EXPECT_TRUE(s.StationSpin->isVisible());
    EXPECT_EQ(s.TitleBar->text(), References().WindowTable[1].Title);

    // Kind 11 works with neither strip, so both must disappear when it takes over from the list.
    // Open and Save go off with them while Print stays on: menu state follows the active window
    // and has to be worked out anew at each change.
    OpenChild(*window, 11);
    EXPECT_FALSE(s.SettingArea->isVisible());
    EXPECT_FALSE(s.CommandBar->isVisible());
    EXPECT_FALSE(m.Open->isEnabled());
    EXPECT_FALSE(m.Save->menuAction()->isEnabled());
    EXPECT_TRUE(m.Print->isEnabled());
    EXPECT_EQ(window->Children().WindowOf(11)->windowTitle(), References().WindowTable[11].Title);

    window->MdiArea()->closeAllSubWindows();
    // Child windows that delete themselves on closing do so through a deferred-delete event, which
    // waits for an event loop. Sending it here carries out the deletions at once; otherwise the
    // checks below could still meet windows that are closed but not yet destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenKindCount(), 0);
    EXPECT_FALSE(m.Open->isEnabled());
    EXPECT_FALSE(m.Close->isEnabled());
    EXPECT_FALSE(m.Print->isEnabled());
    EXPECT_FALSE(m.Window->menuAction()->isEnabled());
    // The Parameter menu is how a child window is opened again, and it depends on the loaded
    // station and not on an open window, so it survives the closing of the last child.
    EXPECT_TRUE(m.Parameter->menuAction()->isEnabled());
    EXPECT_FALSE(m.Test->menuAction()->isEnabled());
    EXPECT_TRUE(s.TitleBar->text().isEmpty());
}

TEST_F(MainWindow, AWindowClosedWhileAnotherIsActiveClearsOnlyItsOwnKind)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = Start();
    QMdiSubWindow* data = OpenChild(*window, 7);
    QMdiSubWindow* list = OpenChild(*window, 1);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(window->Children().ActiveKind(), 1);
    // The window being closed is not the active one. Its closing must clear the record of kind 7
    // and leave the rest alone: strips, title and active kind still belong to list window 1, and
    // kind 0, open since the start, stays recorded as open.
    data->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(KindOpen(7));
    EXPECT_TRUE(KindOpen(1));
    EXPECT_TRUE(KindOpen(0));
    EXPECT_EQ(window->Children().ActiveKind(), 1);
    EXPECT_TRUE(window->Strips().SettingArea->isVisible());
    EXPECT_TRUE(window->Strips().CommandBar->isVisible());
    EXPECT_EQ(window->Strips().TitleBar->text(), References().WindowTable[1].Title);
    EXPECT_EQ(window->MdiArea()->currentSubWindow(), list);
}

TEST_F(MainWindow, ATraceWindowOpensMaximisedOnlyAsTheOnlyChild)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = Start();
    // The start leaves the system settings open, so they have to go first; with them still there
    // the trace window would not be the only child.
    window->MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMdiSubWindow* alone = OpenChild(*window, 16);
    ASSERT_NE(alone, nullptr);
    EXPECT_TRUE(alone->isMaximized());
    alone->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMdiSubWindow* data = OpenChild(*window, 7);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isMaximized());
    // Qt's MDI area hands the maximised state on from the active subwindow to the next one
    // activated. With window 7 back to normal size, the state of window 19 comes from the rule
    // under test and not from its neighbour.
    data->showNormal();
    QMdiSubWindow* beside = OpenChild(*window, 19);
    ASSERT_NE(beside, nullptr);
    EXPECT_FALSE(beside->isMaximized());
}

TEST_F(MainWindow, TheTraceSheetIsKind18ItsNgReopensTheSettingsWhoseViewParameterOpensItAgain)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = Start();
    InitTrace();
    ASSERT_NE(OpenChild(*window, 18), nullptr);
    auto* sheet = qobject_cast<frmTraceSet2*>(window->Children().ActiveWidget());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(window->Children().ActiveKind(), 18);
    EXPECT_EQ(TraceState().TraceSettingsOpen, -1);
    bool viewed = false;
    // The settings come up as a modal window, whose own event loop can hold back the code after
    // the click, so the handler is queued before it. The inner zero timer runs a turn of the event
    // loop later than the outer one, which leaves time for the dialog to appear. If it is not
    // there, viewed stays false and the wait below fails.
    QTimer::singleShot(0, [&viewed] {
        QTimer::singleShot(0, [&viewed] {
            if (auto* dialog = qobject_cast<frmTraceSet1*>(QApplication::activeModalWidget())) {
                EXPECT_EQ(dialog->property("Tag").toString(), QStringLiteral("17"));
                viewed = true;
                dialog->ViewParameterButton().click();
            }
        });
    });
    sheet->NgButton().click();
    // The active kind is 18 before the click as well, so it proves nothing alone. Together with
    // viewed it shows the whole round: sheet, settings with Tag 17, sheet again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewed && window->Children().ActiveKind() == 18; }, 10000));
    // The first sheet may still be waiting for its deletion. Once that is carried out, the window
    // found under kind 18 has to be a living one, and the closing of the old sheet must not have
    // cleared the new one's records.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(qobject_cast<frmTraceSet2*>(window->Children().WindowOf(18)), nullptr);
    EXPECT_EQ(window->Children().ActiveKind(), 18);
    EXPECT_EQ(TraceState().TraceSettingsOpen, -1);
}

TEST_F(MainWindow, TheSpinWrapsOverTheStationsAndTheActiveWindowFollows)
{
    Settings().DefaultSysFile = WriteSystem({3, 7, 12});
    auto window = Start();
    OpenChild(*window, kFollowingKind);
    QWidget* following = window->Children().ActiveWidget();
    ASSERT_NE(following, nullptr);
    // The station is set directly to the highest, and the box with it, so that one click reaches
    // the wrap. In 3, 7, 12 a step up from 12 gives 3, and a step down from 3 gives 12 again.
    SystemData().CurrentStation = 12;
    window->Strips().StationBox->setText(QStringLiteral("12"));
    QTest::mouseClick(window->Strips().SpinUp, Qt::LeftButton);
    EXPECT_EQ(SystemData().CurrentStation, 3);
    EXPECT_EQ(window->Strips().StationBox->text(), QStringLiteral("03"));
    QTest::mouseClick(window->Strips().SpinDown, Qt::LeftButton);
    EXPECT_EQ(SystemData().CurrentStation, 12);
    EXPECT_EQ(window->Children().ActiveWidget(), following);
    EXPECT_TRUE(Focused(following));

    // A list window follows by showing the new station's values.
    OpenChild(*window, 1);
    ListWindow* list = window->Children().ActiveList();
    ASSERT_NE(list, nullptr);
    // The parameter sets are held by place among the configured stations and not by station
    // number: place 0 belongs to station 3. Station 12 is current here, so the 42 must not be on
    // the grid yet; the step up wraps to 3 and brings it there.
    SystemData().StationParams.at(0).Values.at(static_cast<std::size_t>(FindParamDefPosition(1))).Present = 42.0f;
    EXPECT_FALSE(list->Grid().Text(5, 1).startsWith(QStringLiteral("42")));
    QTest::mouseClick(window->Strips().SpinUp, Qt::LeftButton);
    EXPECT_EQ(SystemData().CurrentStation, 3);
    EXPECT_TRUE(list->Grid().Text(5, 1).startsWith(QStringLiteral("42")));
}

// A monitor-item table of the no-display entry alone.
void UseOnlyTheNoDisplayMonitorItem()
{
    MonitorItem none;
    none.Name = QStringLiteral("None");
    none.UseMask = 255;
    none.DispMode = 255;
    none.MonitorCode = 1536;
    // The whole reference table is replaced, not added to. Call this before the main window starts
    // and before a monitoring window opens, so that their item lists are filled from the one
    // entry.
    References().MonitorItems = {none};
}

TEST_F(MainWindow, TheDisplayMenuOpensTheDataDisplayAndTheMetersWithTheirFiles)
{
    Settings().DefaultSysFile = WriteSystem({0});
    UseOnlyTheNoDisplayMonitorItem();
    auto window = Start();
    window->Menus().DataDisplay->trigger();
    auto* data = dynamic_cast<frmMoniData*>(window->Children().ActiveWidget());
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->StartButton().isEnabled());  // OFFLINE
    // Activated with one station: the item lists are enabled, the station boxes not.
    EXPECT_FALSE(data->StationBox(0).isEnabled());
    const QString rows = QString::fromStdString(dir.File("rows.mdt"));
    // The data display itself is the file target while it is active. It reads back what it has
    // just saved as a monitor file but refuses the same file when asked for a meter file: the file
    // kind must match the active window, and an existing, readable file is not enough.
    ASSERT_TRUE(window->Children().ActiveFiles()->SaveFile(FileKind::Monitor, rows, 0));
    EXPECT_TRUE(window->Children().ActiveFiles()->LoadFile(FileKind::Monitor, rows));
    EXPECT_FALSE(window->Children().ActiveFiles()->LoadFile(FileKind::Meter, rows));

    window->Menus().MeterDisplay->trigger();
    auto* meters = dynamic_cast<frmMater*>(window->Children().ActiveWidget());
    ASSERT_NE(meters, nullptr);
    EXPECT_FALSE(meters->StationBox(0).isEnabled());
    EXPECT_FALSE(meters->StartButton().isEnabled());
    EXPECT_EQ(meters->StationBox(0).text(), QStringLiteral("00"));
    const QString dials = QString::fromStdString(dir.File("dials.mmt"));
    ASSERT_TRUE(window->Children().ActiveFiles()->SaveFile(FileKind::Meter, dials, 0));
    EXPECT_TRUE(window->Children().ActiveFiles()->LoadFile(FileKind::Meter, dials));
}

TEST_F(MainWindow, TheMonitoringWindowsPassTheirKeysToTheSharedShortcuts)
{
    // Two stations are needed: with one the station box is disabled and could not take the focus
    // that Ctrl+N gives it.
    Settings().DefaultSysFile = WriteSystem({0, 1});
    UseOnlyTheNoDisplayMonitorItem();
    auto window = Start();
    const MainStrips& s = window->Strips();
    for (QAction* menu : {window->Menus().DataDisplay, window->Menus().MeterDisplay}) {
        menu->trigger();
        auto* monitor = dynamic_cast<MonitorFormBase*>(window->Children().ActiveWidget());
        ASSERT_NE(monitor, nullptr);
        SCOPED_TRACE(monitor->objectName().toStdString());
        // The key lands on a control inside the window, not on the window itself, so each kind of
        // control has to let it through. The meter window adds its full-scale box, which the data
        // display does not have.
        std::vector<QWidget*> controls = {&monitor->ItemList(0), &monitor->StartButton()};
        if (auto* meters = dynamic_cast<frmMater*>(monitor)) {
            controls.push_back(&meters->FullScaleBox(0));
        }
        for (QWidget* control : controls) {
            control->setFocus();
            QTest::keyClick(control, Qt::Key_N, Qt::ControlModifier);
            EXPECT_TRUE(s.StationBox->hasFocus());
            QTest::keyClick(s.StationBox, Qt::Key_Escape);
            EXPECT_TRUE(Focused(monitor));
        }

        // With another window active the key reaches the shared handler through the
        // window alone: Alt+O switches the line, whose open fails without servers and says so.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        boxes.boxes.clear();
        boxes.standardBoxes.clear();
        QTest::keyClick(&monitor->ItemList(0), Qt::Key_O, Qt::AltModifier);
        // The failure may be recorded as a program box or as a standard one; the sum accepts
        // either but demands exactly one. None would mean the key was lost, two that it was
        // handled twice.
        EXPECT_EQ(boxes.boxes.size() + boxes.standardBoxes.size(), 1u);
        EXPECT_EQ(LinkSession().OnlineFlag, 0);
        // The main window must be active again before the next round, whose focus checks would
        // otherwise fail because another window holds the focus.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
}

TEST_F(MainWindow, OneStationMovesNothingAndTellsNoWindow)
{
    Settings().DefaultSysFile = WriteSystem({4});
    auto window = Start();
    OpenChild(*window, kFollowingKind);
    QWidget* following = window->Children().ActiveWidget();
    ASSERT_NE(following, nullptr);
    // Ready is set so that an unready window cannot be the reason why nothing moves. The steps are
    // called directly because the spin is disabled with a single station.
    Shell().UiReady = -1;
    window->StepStation(true);
    window->StepStation(false);
    EXPECT_EQ(SystemData().CurrentStation, 4);
    EXPECT_EQ(window->Children().ActiveWidget(), following);
}

TEST_F(MainWindow, TheStationBoxTakesOnlyAConfiguredStationWhileNoListRuns)
{
    Settings().DefaultSysFile = WriteSystem({3, 7, 12});
    auto window = Start();
    OpenChild(*window, 7);
    QLineEdit* box = window->Strips().StationBox;
    // The rows build on each other, each starting from the station the one before left. From 3,
    // "7" is taken; "40" and "5" are not configured, so the box returns to 07. "12" is refused
    // while a list is busy (-1) and taken once it is not, which shows that the busy flag alone
    // made the difference.
    const struct {
        const char* typed;
        int busy;
        int station;
        const char* shown;
    } rows[] = {{"7", 0, 7, "07"}, {"40", 0, 7, "07"}, {"5", 0, 7, "07"}, {"12", -1, 7, "07"}, {"12", 0, 12, "12"}};
    for (const auto& row : rows) {
        Params().ListBusy = row.busy;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(row.typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(SystemData().CurrentStation, row.station) << row.typed;
        EXPECT_EQ(box->text(), QString::fromUtf8(row.shown)) << row.typed;
    }
    // With the busy flag cleared, a missing letter is the work of the box's own input filter and
    // not of the refusal tested above.
    Params().ListBusy = 0;
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("a"));
    EXPECT_FALSE(box->text().contains(QLatin1Char('a')));
}

TEST_F(MainWindow, TheCommandBarReachesTheListAndGivesItTheFocusBack)
{
    Settings().DefaultSysFile = WriteSystem({0});
    int changeLists = 0;
    ListWindow* copied = nullptr;
    // The hooks stand in for the windows behind these two buttons, so the test sees that they were
    // called, and with which list, without opening anything.
    MainWindowHooks hooks;
    hooks.ChangeList = [&] { ++changeLists; };
    hooks.CopyFromFile = [&](ListWindow& list) { copied = &list; };
    auto window = Start({}, hooks);
    OpenChild(*window, 1);
    QWidget* list = window->Children().ActiveWidget();
    const MainStrips& s = window->Strips();

    // OFFLINE the drive operations refuse with message 1; each click ends in the list.
    for (CommandButton b : {kCmdRead, kCmdWrite, kCmdInit, kCmdBlockRead, kCmdBlockWrite}) {
        boxes.boxes.clear();
        // Offline these buttons are disabled and a click would go nowhere. Enabling them by hand
        // lets the click reach the operation, whose own check for the line then has to refuse it.
        s.Buttons[static_cast<std::size_t>(b)]->setEnabled(true);
        // The button takes the focus first; otherwise the list might simply have kept it and the
        // check for its return would prove nothing.
        s.Buttons[static_cast<std::size_t>(b)]->setFocus();
        QTest::mouseClick(s.Buttons[static_cast<std::size_t>(b)], Qt::LeftButton);
        EXPECT_EQ(boxes.boxes.size(), 1u) << b;
        EXPECT_TRUE(Focused(list)) << b;
        // A refused operation must not leave the busy flag set: the station box takes no new
        // station while it is.
        EXPECT_EQ(Params().ListBusy, 0) << b;
    }
    QTest::mouseClick(s.Buttons[kCmdChangeList], Qt::LeftButton);
    EXPECT_EQ(changeLists, 1);
    QTest::mouseClick(s.Buttons[kCmdCopy], Qt::LeftButton);
    EXPECT_EQ(copied, window->Children().ActiveList());
    EXPECT_TRUE(Focused(list));
}

TEST_F(MainWindow, FilePrintAndCtrlPPrintTheActiveChildWindow)
{
    Settings().DefaultSysFile = WriteSystem({0});
    std::vector<QWidget*> printed;
    MainWindowHooks hooks;
    hooks.PrintActiveWindow = [&](QWidget& child) { printed.push_back(&child); };
    auto window = Start({}, hooks);
    OpenChild(*window, 1);
    QWidget* list = window->Children().ActiveWidget();
    // Enabled by hand, so the result does not hang on the menu state this kind of window gets.
    // Ctrl+P is checked as the shortcut of the same action, so both ways lead to the one hook.
    window->Menus().Print->setEnabled(true);
    window->Menus().Print->trigger();
    EXPECT_EQ(window->Menus().Print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], list);
}

TEST_F(MainWindow, TheSettingAreaJumpsToAParameterAndStoresEachKeyTyped)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = Start();
    OpenChild(*window, 1);
    ListWindow* list = window->Children().ActiveList();
    ASSERT_NE(list, nullptr);
    QLineEdit* number = window->Strips().ParamNo;
    QLineEdit* value = window->Strips().SetValue;

    number->setFocus();
    number->selectAll();
    // The letter is dropped as it is typed, leaving 7. Enter then moves the grid to the row of
    // parameter 7 and gives the focus to the list.
    QTest::keyClicks(number, QStringLiteral("x7"));
    EXPECT_EQ(number->text(), QStringLiteral("7"));
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(RowParamNo(list->Grid(), list->Grid().ActiveRow()), 7);
    EXPECT_TRUE(Focused(window->Children().ActiveWidget()));

    // Leaving the box without Enter shows the selected row's number again.
    number->setFocus();
    number->setText(QStringLiteral("9"));
    value->setFocus();
    EXPECT_EQ(number->text(), QStringLiteral("7"));

    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("1"));
    QTest::keyClick(number, Qt::Key_Return);
    value->setFocus();
    value->clear();
    // Each key stores the number as it stands, so the value passes through 5 and 50 before it is
    // 500; no Enter is needed. The changed cell turns red, and a Backspace takes the stored value
    // back to 50.
    QTest::keyClicks(value, QStringLiteral("500"));
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 500.0f);
    EXPECT_EQ(list->Grid().Format(6, 1).Fore, QColor(255, 0, 0));
    QTest::keyClick(value, Qt::Key_Backspace);
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 50.0f);
    value->clear();
    // The box is already empty when this key arrives. An empty box must store -1, not 0 and not
    // the last number, 50: 0 could be mistaken for a value the user typed.
    QTest::keyClick(value, Qt::Key_Backspace);
    EXPECT_FLOAT_EQ(model.Value(1).Updated, -1.0f);

    // A value typed while the number box names no parameter is refused aloud.
    number->clear();
    // 3 differs from the typed 4 and from the -1 of an empty box, so either of them being stored
    // by mistake would be noticed.
    model.Value(1).Updated = 3.0f;
    value->setFocus();
    boxes.boxes.clear();
    QTest::keyClicks(value, QStringLiteral("4"));
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 3.0f);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1034));
    // The refused digit is taken out of the box again, so the strip does not show a value that was
    // stored nowhere.
    EXPECT_EQ(value->text(), QString());
}

TEST_F(MainWindow, TheMainKeysWorkEverywhereButOnTheHelpButton)
{
    Settings().DefaultSysFile = WriteSystem({0, 1});
    auto window = Start();
    OpenChild(*window, 1);
    QWidget* list = window->Children().ActiveWidget();
    const MainStrips& s = window->Strips();

    s.ParamNo->setFocus();
    QTest::keyClick(s.ParamNo, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(s.StationBox->hasFocus());
    QTest::keyClick(s.StationBox, Qt::Key_Escape);
    EXPECT_TRUE(Focused(list));
    // Escape leads back to the list from the command bar too, not just from the station box.
    s.Buttons[kCmdCopy]->setFocus();
    QTest::keyClick(s.Buttons[kCmdCopy], Qt::Key_Escape);
    EXPECT_TRUE(Focused(list));

    // From the list window itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(s.StationBox->hasFocus());

    // On the Help button the shared keys are left alone: the same Ctrl+N that moved the focus from
    // the list and the number box must leave it here.
    s.Buttons[kCmdHelp]->setFocus();
    QTest::keyClick(s.Buttons[kCmdHelp], Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(s.Buttons[kCmdHelp]->hasFocus());
}

TEST_F(MainWindow, EditHoldsTheListBusyWhileTheEditorIsOpen)
{
    Settings().DefaultSysFile = WriteSystem({0});
    int seenList = 0;
    int seenBusy = 0;
    MainWindowHooks hooks;
    // The hook runs during the click, in the place of the editor, so it catches the busy flag as
    // it is while the editor is open. Reading the flag after the click could not show that: it is
    // 0 again by then.
    hooks.EditIndividualList = [&](int list) {
        seenList = list;
        seenBusy = Params().ListBusy;
    };
    auto window = Start({}, hooks);
    OpenChild(*window, 4);
    EXPECT_TRUE(window->Strips().Edit->isVisible());
    QTest::mouseClick(window->Strips().Edit, Qt::LeftButton);
    // The editor gets the number of the individual list and not the window kind: window 4 hands
    // over 2.
    EXPECT_EQ(seenList, 2);
    EXPECT_EQ(seenBusy, -1);
    EXPECT_EQ(Params().ListBusy, 0);
    EXPECT_TRUE(Focused(window->Children().ActiveWidget()));

    // Set back to 0 so that a second call of the hook would show. While the window is not ready
    // the click must be ignored, even though the button is still visible.
    seenList = 0;
    Shell().UiReady = 0;
    QTest::mouseClick(window->Strips().Edit, Qt::LeftButton);
    EXPECT_EQ(seenList, 0);
}

TEST_F(MainWindow, ReadyAgainEnablesTheMainWindow)
{
    auto window = Start();
    window->setEnabled(false);
    // Not ready merely records the state: a window that is disabled stays so. Ready enables it
    // again whoever disabled it, and the argument 1 is kept as -1, the value the other code
    // compares with.
    SetUiReady(0);
    EXPECT_EQ(Shell().UiReady, 0);
    EXPECT_FALSE(window->isEnabled());
    SetUiReady(1);
    EXPECT_EQ(Shell().UiReady, -1);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BusyWindow, OnlyMinusOneShowsIt)
{
    ShowBusyWindow(-1, QStringLiteral("Loading"), QStringLiteral("All List Form"));
    EXPECT_TRUE(BusyWindowShown());
    EXPECT_EQ(BusyWindowMessage(), QStringLiteral("All List Form"));
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // Qt keeps override cursors on a stack, so each one set needs one restore. No cursor left
    // after hiding shows that the pair is balanced; an extra one would leave the whole program
    // with a wait cursor.
    ShowBusyWindow(1);
    EXPECT_FALSE(BusyWindowShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Hiding a window that is already hidden has to be harmless, so callers need not check first.
    ShowBusyWindow(0);
    EXPECT_FALSE(BusyWindowShown());
}

TEST_F(MainWindow, CtrlShiftF2OpensTheDebugWindowModally)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = Start();
    OpenChild(*window, 1);
    QString shown;
    // The debug window runs its own event loop inside the key press below, which does not return
    // until the window closes. The closing therefore has to be queued beforehand; the name is read
    // before the window goes.
    QTimer::singleShot(0, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = modal->objectName();
            modal->close();
        }
    });
    window->Strips().ParamNo->setFocus();
    QTest::keyClick(window->Strips().ParamNo, Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shown, QStringLiteral("frmDebug"));
}

TEST(MainPollingHost, APollingTimeNotAboveZeroHoldsTheTimer)
{
    QLabel label;
    QTimer timer;
    MainPollingHost host(label, timer);
    // The timer is asked for first and its interval comes later. The host has to remember the
    // request: 0 and -1000 hold the timer, and 500 then starts it with no second call. Passed on
    // as it is, an interval of 0 would make a QTimer fire on each turn of the event loop.
    host.SetTimerEnabled(true);
    for (int ms : {0, -1000}) {
        host.SetTimerInterval(ms);
        EXPECT_FALSE(timer.isActive()) << ms;
    }
    host.SetTimerInterval(500);
    EXPECT_TRUE(timer.isActive());
}

TEST(UiFont, EnglishTurnsTwelvePointsIntoTenJapaneseKeepsThem)
{
    EXPECT_DOUBLE_EQ(UiFontPointSize(12.0, kLanguageEnglish), 10.0);
    // The change is a rule for one size and not a scale: 10/12 of 9.75 would be 8.125, yet 9.75
    // stays as it is.
    EXPECT_DOUBLE_EQ(UiFontPointSize(9.75, kLanguageEnglish), 9.75);
    EXPECT_DOUBLE_EQ(UiFontPointSize(12.0, kLanguageJapanese), 12.0);
}

}  // namespace

TEST_F(MainWindow, BasicSettingsOneOpensFromTheParameterMenuAndConfirmShowsWindowTwo)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = Start();
    window->Menus().BasicSettings->trigger();
    ASSERT_EQ(window->Children().ActiveKind(), 5);
    auto* basic = qobject_cast<frmAutoSet1*>(window->Children().ActiveWidget());
    ASSERT_NE(basic, nullptr);
    EXPECT_TRUE(basic->windowTitle().startsWith(References().WindowTable[5].Title));
    boxes.boxes.clear();
    // The test enters no settings, so Confirm has to refuse: it returns false, shows one box and
    // opens no follow-up window, which is why kind 6 has none below.
    EXPECT_FALSE(basic->Confirm());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("There are data that is not defined."));
    EXPECT_EQ(window->Children().WindowOf(6), nullptr);
}

TEST_F(MainWindow, BasicSettingsOnePassesItsKeysToTheSharedShortcuts)
{
    Settings().DefaultSysFile = WriteSystem({0, 1});
    auto window = Start();
    window->Menus().BasicSettings->trigger();
    auto* basic = qobject_cast<frmAutoSet1*>(window->Children().ActiveWidget());
    ASSERT_NE(basic, nullptr);
    basic->View().setFocus();
    QTest::keyClick(&basic->View(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(window->Strips().StationBox->hasFocus());

    // With another window active no shortcut of the main window takes the keys: Alt+O from
    // the grid and from the Confirm button switches the line itself, whose open fails
    // without servers and says so.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    boxes.boxes.clear();
    QTest::keyClick(&basic->View(), Qt::Key_O, Qt::AltModifier);
    // The recorder is not cleared between the two keys, so the counts add up: 1 after the grid, 2
    // after the Confirm button. Each key therefore accounts for exactly one failed opening.
    EXPECT_EQ(boxes.boxes.size() + boxes.standardBoxes.size(), 1u);
    QTest::keyClick(&basic->ConfirmButton(), Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(boxes.boxes.size() + boxes.standardBoxes.size(), 2u);
    EXPECT_EQ(LinkSession().OnlineFlag, 0);
}
