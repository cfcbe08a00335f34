// The main window's menus on the offscreen platform: the refusals while a window
// loads, single-instance windows, the settings dialogs with the main window disabled,
// Tile and the window list, the File menu without a child window, the print seam,
// the about box, and File Open, Save and Exit of the system file end to end (also from
// the Basic Settings 1 window and its close question).
#include "MainWindowFixture.h"
#include "app/core/ReferenceData.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/link/LinkSession.h"
#include "app/shell/MainMenuCommands.h"
#include "app/shell/frmKankyou.h"
#include "app/shell/frmVersion.h"
#include "app/shell/frmWait.h"
#include "app/shell/testsupport/FakeFileDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Triggers the main window's menu actions and checks what follows in the child windows, in the
// message boxes kept by `boxes` and in the file dialog calls kept by `log`. A typical test writes
// a system file, starts the window, queues answers, triggers an action and then looks at the
// result. Answers have to be queued first, because the action uses them up while it runs. System
// data, settings and shell state are global, and the base class's TearDown resets part of them
// between tests. Closed child windows go away through deferred deletion, so tests deliver those
// events before checking for them.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first visible top-level widget with this object name decides the result. Null therefore
// means either that no such widget is showing or that the one found is not a T, and callers assert
// on it before use.
template <typename T>
T* TopLevel(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible()) {
            return dynamic_cast<T*>(w);
        }
    }
    return nullptr;
}

class MainMenusTest : public MainWindowFixture {
protected:
    // Starts the window with its file dialogs answered from `log`.
    std::unique_ptr<frmMainFlame> StartWithDialogs(const QStringList& arguments = {}, MainWindowHooks hooks = {})
    {
        auto window = Start(arguments, std::move(hooks));
        // The fake dialogs go in after Start has returned, so a dialog opened during startup would
        // not be recorded in `log`.
        window->MenuCommands().SetFileDialogs(std::make_unique<FakeFileDialogs>(log));
        return window;
    }

    // Shared between the test and the fake dialogs: the test fills `answers` before an action and
    // reads `opens` and `saves` after it. Shared ownership keeps the log readable even once the
    // window and its dialogs are gone.
    std::shared_ptr<FileDialogLog> log = std::make_shared<FileDialogLog>();
};

TEST_F(MainMenusTest, WhileAWindowLoadsOnlyTheSaveItemsAndTheIndividualListsRun)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    const MainMenus& m = window->Menus();
    // Cleared by hand once startup is over, which puts the shell back into its loading state
    // without a real slow load.
    Shell().UiReady = 0;
    m.DataDisplay->trigger();
    EXPECT_EQ(window->Children().WindowOf(7), nullptr);
    m.Cascade->trigger();
    m.Open->trigger();
    EXPECT_TRUE(log->opens.empty());

    // Save, new format, still reaches the system settings window's save.
    m.SaveNew->trigger();
    ASSERT_EQ(log->saves.size(), 1u);
    EXPECT_EQ(log->saves[0].DefaultExt, QStringLiteral("DSF"));
    m.UserGroup1->trigger();
    EXPECT_NE(window->Children().WindowOf(3), nullptr);
}

TEST_F(MainMenusTest, AnOpenWindowIsOnlyBroughtToTheFront)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    const MainMenus& m = window->Menus();
    m.DataDisplay->trigger();
    QWidget* data = window->Children().WindowOf(7);
    // A second window has to be in front first, otherwise triggering DataDisplay again could not
    // show that it brings its window forward.
    m.AllList->trigger();
    EXPECT_EQ(window->Children().ActiveKind(), 1);
    // Counted with both windows open. The same count and the same widget pointer afterwards rule
    // out a second copy as well as a close and reopen.
    const int count = window->Children().Count();
    m.DataDisplay->trigger();
    EXPECT_EQ(window->Children().Count(), count);
    EXPECT_EQ(window->Children().ActiveWidget(), data);
}

TEST_F(MainMenusTest, TheSettingsDialogsKeepTheMainWindowDisabledUntilTheyClose)
{
    auto window = StartWithDialogs();
    window->Menus().CommSettings->trigger();
    EXPECT_FALSE(window->isEnabled());
    auto* comm = TopLevel<QWidget>("frmTermSetting");
    ASSERT_NE(comm, nullptr);
    comm->close();
    // No event loop runs between these statements, so the deferred deletion of the closed dialog
    // has to be delivered here before the main window's state is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->isEnabled());

    window->Menus().EnvironmentSettings->trigger();
    EXPECT_FALSE(window->isEnabled());
    auto* settings = TopLevel<frmKankyou>("frmKankyou");
    ASSERT_NE(settings, nullptr);
    settings->reject();
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(MainMenusTest, EnvironmentSettingsBrowseAndAFailedWriteKeepTheDialogOpen)
{
    TempDir settingsDir;
    // The test does not create the folder "missing", so writing the settings file fails when OK is
    // clicked.
    Settings().SettingsFile = QString::fromStdString(settingsDir.File("missing/keldare.ini"));
    Settings().DataDir = QStringLiteral("/data");
    auto window = StartWithDialogs();
    window->Menus().EnvironmentSettings->trigger();
    auto* settings = TopLevel<frmKankyou>("frmKankyou");
    ASSERT_NE(settings, nullptr);
    log->answers = {QStringLiteral("/data/plant.dsf")};
    settings->BrowseClicked();
    ASSERT_EQ(log->opens.size(), 1u);
    EXPECT_EQ(log->opens[0].Flags, 5120);
    EXPECT_EQ(log->opens[0].Filter, LoadText(124));
    EXPECT_EQ(settings->DefaultFileBox()->text(), QStringLiteral("/data/plant.dsf"));
    // An empty optional stands for a cancelled dialog; the path chosen before must stay in the
    // box.
    log->answers = {std::nullopt};
    settings->BrowseClicked();
    EXPECT_EQ(settings->DefaultFileBox()->text(), QStringLiteral("/data/plant.dsf"));

    settings->DataDirBox()->setText(QStringLiteral("  /typed  "));
    // The failed write has to leave three things alone: the dialog stays open, the typed text
    // keeps its spaces for another try, and the setting in memory is still "/data", in step with
    // what was last in force.
    settings->OkClicked();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(Settings().SettingsFile));
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->DataDirBox()->text(), QStringLiteral("  /typed  "));
    EXPECT_EQ(Settings().DataDir, QStringLiteral("/data"));
    EXPECT_FALSE(window->isEnabled());
    settings->close();
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(MainMenusTest, OpeningTheFileMenuWithNoChildWindowDisablesItsFiveItems)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    const MainMenus& m = window->Menus();
    window->MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Enabled by hand, so that the disabled state checked below can come only from the handler of
    // aboutToShow.
    m.Open->setEnabled(true);
    m.Close->setEnabled(true);
    m.Print->setEnabled(true);
    // Emitting the signal runs the handler without popping up the menu, which would otherwise need
    // to be closed again.
    emit m.File->aboutToShow();
    EXPECT_FALSE(m.Open->isEnabled());
    EXPECT_FALSE(m.Close->isEnabled());
    EXPECT_FALSE(m.Save->menuAction()->isEnabled());
    EXPECT_FALSE(m.SaveAs->menuAction()->isEnabled());
    EXPECT_FALSE(m.Print->isEnabled());
    EXPECT_TRUE(m.Exit->isEnabled());
    // File > Close with no child window does nothing.
    m.Close->trigger();
}

TEST_F(MainMenusTest, TileStacksTheWindowsAndTheWindowMenuListsThem)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    const MainMenus& m = window->Menus();
    m.DataDisplay->trigger();
    m.AlarmHistory->trigger();
    m.Tile->trigger();
    const QList<QMdiSubWindow*> subs = window->MdiArea()->subWindowList();
    // Two windows were opened above; the third has been there since startup, which loaded the
    // default system file.
    ASSERT_EQ(subs.size(), 3);
    const int width = window->MdiArea()->viewport()->width();
    int top = 0;
    for (const QMdiSubWindow* sub : subs) {
        EXPECT_EQ(sub->geometry().left(), 0);
        EXPECT_EQ(sub->geometry().width(), width);
        EXPECT_EQ(sub->geometry().top(), top);
        // QRect::bottom() is top + height - 1, so the next window starts one further down: a
        // window at top 0 with height 200 has bottom 199, and the next top is 200. A gap or an
        // overlap fails the check.
        top = sub->geometry().bottom() + 1;
    }
    m.Cascade->trigger();
    EXPECT_LT(subs[0]->geometry().width(), width);

    emit m.Window->aboutToShow();
    QStringList listed;
    for (QAction* item : m.Window->actions()) {
        // The window list entries are the checkable actions of this menu, which tells them apart
        // from its fixed items.
        if (item->isCheckable()) {
            listed << item->text();
        }
    }
    ASSERT_EQ(listed.size(), 3);
    EXPECT_TRUE(listed[1].endsWith(subs[1]->windowTitle()));
    // Opening the menu a second time has to rebuild the list. Entries left over from the first
    // time would push the total past six.
    emit m.Window->aboutToShow();
    EXPECT_EQ(m.Window->actions().size(), 2 + 1 + 3);
}

TEST_F(MainMenusTest, PrintAndCtrlPReachThePrintCommandOnlyWhileEnabled)
{
    Settings().DefaultSysFile = WriteSystem({0});
    QWidget* printed = nullptr;
    int prints = 0;
    MainWindowHooks hooks;
    // The hook stands in for real printing. It records which widget it was given and how often it
    // ran, so the key press can be checked without a printer.
    hooks.PrintActiveWindow = [&](QWidget& w) {
        printed = &w;
        ++prints;
    };
    auto window = StartWithDialogs({}, hooks);
    window->Menus().VfdStatus->setEnabled(true);
    window->Menus().VfdStatus->trigger();
    ASSERT_TRUE(window->Menus().Print->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(printed, window->Children().ActiveWidget());
    window->Menus().Print->setEnabled(false);
    // The same keys as before, but with the action disabled Qt does not trigger it, and the count
    // stays at 1.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(prints, 1);
}

TEST_F(MainMenusTest, AboutShowsTheVersionBoxModally)
{
    Settings().SWVersion = QStringLiteral("3.1");
    Settings().UserName = QStringLiteral("A. User");
    auto window = StartWithDialogs();
    QString shown;
    QString memory;
    // The about box is modal, so trigger() does not return until it closes. The timer fires inside
    // the box's own event loop, copies the texts while the box still exists and accepts it, which
    // lets the test go on.
    QTimer::singleShot(0, [&] {
        if (auto* box = dynamic_cast<frmVersion*>(QApplication::activeModalWidget())) {
            shown = box->windowTitle();
            memory = box->MemoryLabel()->text();
            box->accept();
        }
    });
    window->Menus().About->trigger();
    EXPECT_EQ(shown, LoadText(63));
    EXPECT_TRUE(memory.startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(memory.endsWith(QStringLiteral("KB")));
}

TEST(AboutBox, ShowsTheProgramTheUserAndTheMemory)
{
    Settings().SWVersion = QStringLiteral("3.1");
    frmVersion box;
    // The argument is in bytes and the label shows units of 1024: 536870912 / 1024 = 524288.
    box.CaptionSet(536870912);
    EXPECT_EQ(box.MemoryLabel()->text(), QStringLiteral(" 524288KB"));
    EXPECT_EQ(box.NameLabel()->text(), LoadText(100) + QStringLiteral("\r\n") + LoadText(99) + QStringLiteral("  3.1"));
}

TEST(WaitBox, ShowsAtOnceAndClosesAtTheNextPassOfTheEventLoop)
{
    frmWait::waitshow(3);
    QDialog* box = frmWait::Shown();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->findChild<QLabel*>(QStringLiteral("lblMessage0"))->text().isEmpty());
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("lblMessage2"))->text(), LoadText(1277));
    // One pass of the event loop lets the box close itself, then the deferred deletion is
    // delivered. Only after both steps is Shown() expected to be null.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmWait::Shown(), nullptr);
}

TEST_F(MainMenusTest, OpenOfASystemFileFollowsThroughTheWindow)
{
    const QString other = QString::fromStdString(dir.File("other.dsf"));
    // The fixture's station 0 is the model the files are written with.
    ASSERT_TRUE(QFile::copy(WriteSystem({0, 3, 7}), other));
    // WriteSystem writes to the same plant.dsf on each call, so the file with three stations had
    // to be copied to other.dsf before this call replaces it with a file of one station.
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    const MainMenus& m = window->Menus();

    // Another window open: message 300, no dialog.
    m.DataDisplay->trigger();
    // Makes kind 0 the active window while kind 7 stays open. That second window is what causes
    // the refusal, and closing it below clears the way for the next steps.
    window->Children().Open(0);
    m.Open->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(273));
    EXPECT_TRUE(log->opens.empty());
    SubWindowOf(*window->Children().WindowOf(7))->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window->Children().ActiveKind(), 0);

    // Unsaved changes: message 28 first; Cancel stops.
    SystemData().ListModified = -1;
    boxes.boxes.clear();
    boxes.answers = {2};
    m.Open->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1257));
    EXPECT_TRUE(log->opens.empty());

    // No: the file is read and everything follows it.
    boxes.answers = {7};
    log->answers = {other};
    m.Open->trigger();
    ASSERT_EQ(log->opens.size(), 1u);
    EXPECT_EQ(log->opens[0].Flags, 5124);
    // Stations 0, 3 and 7 of other.dsf give 3, where the default file had a single station, so the
    // count proves that the new file was read.
    EXPECT_EQ(SystemData().ConfiguredCount, 3);
    EXPECT_EQ(SystemData().CurrentStation, 0);
    EXPECT_EQ(window->Strips().StationBox->text(), QStringLiteral("00"));
    EXPECT_TRUE(window->Strips().StationBox->isEnabled());
    EXPECT_TRUE(window->Strips().StationSpin->isEnabled());
    EXPECT_TRUE(m.Parameter->menuAction()->isEnabled());
    EXPECT_TRUE(m.Save->menuAction()->isEnabled());
    EXPECT_TRUE(m.Print->isEnabled());
    EXPECT_FALSE(m.Test->menuAction()->isEnabled());  // OFFLINE keeps it
    EXPECT_EQ(Shell().SystemLoaded, -1);
    // Answering No gave up the old changes, and the data now matches the file just read, so the
    // flag has to be cleared.
    EXPECT_EQ(SystemData().ListModified, 0);
    EXPECT_EQ(window->Children().WindowOf(0)->windowTitle(),
              window->Strips().TitleBar->text() + QLatin1Char(' ') + other);
    // Null means that no override cursor is left on the application's cursor stack after the load.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainMenusTest, AFailedSaveKeepsTheDataUnsavedAndTheFileAsItWas)
{
    const QString path = WriteSystem({0});
    Settings().DefaultSysFile = path;
    auto window = StartWithDialogs();
    SystemData().ListModified = -1;
    // A folder that is not there fails for every user.
    log->answers = {QString::fromStdString(dir.File("missing/plant.dsf"))};
    window->Menus().SaveAsNew->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(SystemData().ListModified, -1);
    // The current file must not move to the path that failed, and the flag stays set, so the
    // changes still count as unsaved and the next question about them is still asked.
    EXPECT_EQ(SystemData().CurrentSystemFile, path);
    EXPECT_NE(window->Children().WindowOf(0), nullptr);
}

TEST_F(MainMenusTest, ASaveIntoAReadOnlyFolderLeavesTheFileByteForByte)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    const QString path = WriteSystem({0});
    Settings().DefaultSysFile = path;
    auto window = StartWithDialogs();
    SystemData().ListModified = -1;
    const QByteArray before = Bytes(path);
    const QString folder = QString::fromStdString(dir.File(""));
    // With mode 0555 no file can be created, renamed or removed in the folder, yet plant.dsf
    // itself keeps its own permissions. Comparing its bytes therefore shows that the refused save
    // did not truncate or partly rewrite it.
    ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), 0555), 0);
    log->answers = {path};
    window->Menus().SaveNew->trigger();
    // Write permission returns before the checks, because files cannot be removed from a 0555
    // folder when the test's directory is cleaned up.
    chmod(folder.toLocal8Bit().constData(), 0755);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(Bytes(path), before);
    EXPECT_EQ(SystemData().ListModified, -1);
}

TEST_F(MainMenusTest, ExitAsksAboutUnsavedDataNoListWindowAsksAbout)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    SystemData().ListModified = -1;
    const struct {
        const char* name;
        int answer;
        std::optional<QString> chosen;
        bool closes;
    } rows[] = {
        {"cancel", 2, std::nullopt, false},
        {"yes, dialog cancelled", 6, std::nullopt, false},
        {"yes, write failed", 6, QString::fromStdString(dir.File("missing/a.dsf")), false},
        {"no", 7, std::nullopt, true},
    };
    for (const auto& row : rows) {
        boxes.boxes.clear();
        boxes.answers = {row.answer};
        log->answers = {row.chosen};
        window->Menus().Exit->trigger();
        // Looks at the first box alone, since a failed write may report itself in a further box
        // after the question.
        EXPECT_EQ(boxes.boxes.front().message, LoadText(1257)) << row.name;
        EXPECT_EQ(window->isVisible(), !row.closes) << row.name;
        // The flag is expected to stay -1 even when the answer is No, because leaving without
        // saving writes nothing.
        EXPECT_EQ(SystemData().ListModified, -1) << row.name;
    }
}

TEST_F(MainMenusTest, ExitThroughAListWhoseSaveFailsKeepsEverythingOpen)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    window->Menus().AllList->trigger();
    SystemData().ListModified = -1;
    boxes.answers = {6};
    // Yes leads on to the save dialog, and this answer sends the file to a folder that does not
    // exist, so the exit has to stop at the failed write.
    log->answers = {QString::fromStdString(dir.File("missing/a.dsf"))};
    window->Menus().Exit->trigger();
    // The list asked once, its save failed (message 500): nothing closed.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1257));
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window->Children().WindowOf(1), nullptr);
    EXPECT_EQ(SystemData().ListModified, -1);
}

TEST_F(MainMenusTest, CancelAtAnyChangedListEndsTheExitAndTheListsNotYetAskedStayOpen)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    const MainMenus& m = window->Menus();
    // Listed in the order in which the windows are opened below, which is also the order in which
    // they are expected to be asked and closed.
    const int kinds[] = {1, 2, 3};
    for (QAction* item : {m.AllList, m.FunctionalList, m.UserGroup1}) {
        item->trigger();
    }
    const auto exitMenu = [&] { m.Exit->trigger(); };
    const auto closeBox = [&] { window->close(); };
    // Each way of ending the program, the lists answered No before the one answered Cancel.
    const struct {
        const char* name;
        std::function<void()> end;
        int noes;
    } rows[] = {
        {"File > Exit, Cancel at the first list", exitMenu, 0},
        {"close box, Cancel at the first list", closeBox, 0},
        {"close box, No, then Cancel at the second list", closeBox, 1},
        {"File > Exit, No, then Cancel at the next list", exitMenu, 1},
    };
    // Carries over from row to row, as the windows closed by a No are not opened again. With 0, 0,
    // 1 and 1 noes it becomes 0, 0, 1 and 2, so after the last row kinds 1 and 2 are gone and kind
    // 3 is still open.
    std::size_t closed = 0;
    for (const auto& row : rows) {
        SystemData().ListModified = -1;
        boxes.boxes.clear();
        // Builds the run of answers for this row: with one No it is {7, 2}, which makes two boxes,
        // the first closing a list and the second ending the exit.
        boxes.answers.assign(static_cast<std::size_t>(row.noes), 7);
        boxes.answers.push_back(2);
        row.end();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(boxes.boxes.size(), static_cast<std::size_t>(row.noes) + 1) << row.name;
        // An empty queue shows that the Cancel was really reached and that no list was skipped.
        EXPECT_TRUE(boxes.answers.empty()) << row.name;
        EXPECT_TRUE(window->isVisible()) << row.name;
        closed += static_cast<std::size_t>(row.noes);
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            // A window must be missing exactly when its index is below `closed`, which catches
            // both a list closed too early and one left open after its No.
            EXPECT_EQ(window->Children().WindowOf(kinds[i]) == nullptr, i < closed) << row.name << " kind " << kinds[i];
        }
        EXPECT_EQ(SystemData().ListModified, -1) << row.name;
    }
}

TEST_F(MainMenusTest, BasicSettingsOneSavesTheSystemFileFromTheMenuAndItsCloseQuestion)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    window->Menus().BasicSettings->trigger();
    ASSERT_EQ(window->Children().ActiveKind(), 5);
    // Kept for all four rows. It stays valid because the first three closes are refused; the
    // fourth succeeds and the window is deleted, so that row has to be last.
    QMdiSubWindow* sub = window->MdiArea()->activeSubWindow();
    const QString saved = QString::fromStdString(dir.File("basic.dsf"));
    const QString missing = QString::fromStdString(dir.File("missing/basic.dsf"));
    const struct {
        const char* name;
        int answer;  // to message 28
        std::optional<QString> chosen;
        int reports;  // boxes after the question
        bool closes;
    } rows[] = {
        {"cancel", 2, std::nullopt, 0, false},
        {"yes, dialog cancelled", 6, std::nullopt, 0, false},
        {"yes, write failed", 6, missing, 1, false},
        {"yes, written", 6, saved, 0, true},
    };
    for (const auto& row : rows) {
        SystemData().ListModified = -1;
        SystemData().StationParams[0].Basic.MaxSpeed = 1750;
        boxes.boxes.clear();
        boxes.answers = {row.answer};
        log->saves.clear();
        log->answers = {row.chosen};
        sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(boxes.boxes.size(), 1u + static_cast<std::size_t>(row.reports)) << row.name;
        EXPECT_EQ(boxes.boxes[0].message, LoadText(1257)) << row.name;
        // The title carries this window's name from the window table, which shows that the
        // question came from Basic Settings 1 and not from another window.
        EXPECT_TRUE(boxes.boxes[0].title.startsWith(References().WindowTable[5].Title)) << row.name;
        // A save dialog may appear only after Yes; Cancel must end the close before it.
        EXPECT_EQ(log->saves.size(), row.answer == 6 ? 1u : 0u) << row.name;
        EXPECT_EQ(window->Children().WindowOf(5) == nullptr, row.closes) << row.name;
        EXPECT_EQ(SystemData().ListModified, row.closes ? 0 : -1) << row.name;
    }
    EXPECT_EQ(SystemData().CurrentSystemFile, saved);
    // Overwritten in memory first, so that the 1750 checked after reading can only have come from
    // the saved file.
    SystemData().StationParams[0].Basic.MaxSpeed = -1;
    ASSERT_TRUE(ReadSystemFile(saved));
    EXPECT_EQ(SystemData().StationParams[0].Basic.MaxSpeed, 1750);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(MainMenusTest, FileSaveOfBasicSettingsOneWritesTheSystemFile)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    window->Menus().BasicSettings->trigger();
    ASSERT_EQ(window->Children().ActiveKind(), 5);
    SystemData().ListModified = -1;
    SystemData().StationParams[0].Basic.RatedVoltage = 400.0f;
    const QString saved = QString::fromStdString(dir.File("menu.dsf"));
    log->answers = {saved};
    window->Menus().SaveNew->trigger();
    ASSERT_EQ(log->saves.size(), 1u);
    EXPECT_EQ(log->saves[0].DefaultExt, QStringLiteral("DSF"));
    EXPECT_EQ(SystemData().ListModified, 0);
    EXPECT_EQ(SystemData().CurrentSystemFile, saved);
    // Unlike the save made from the close question, saving from the menu leaves the window open.
    EXPECT_NE(window->Children().WindowOf(5), nullptr);
    // Replaced before reading back, so a matching 400 proves that the value went through the file.
    SystemData().StationParams[0].Basic.RatedVoltage = -1.0f;
    ASSERT_TRUE(ReadSystemFile(saved));
    EXPECT_FLOAT_EQ(SystemData().StationParams[0].Basic.RatedVoltage, 400.0f);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainMenusTest, ExitWithBasicSettingsOneOpenAsksOnlyOnce)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    window->Menus().BasicSettings->trigger();
    SystemData().ListModified = -1;
    // One Cancel is enough. The window's own question has to end the exit, without the main window
    // asking about the same unsaved data a second time.
    boxes.answers = {2};
    window->Menus().Exit->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].title.startsWith(References().WindowTable[5].Title));
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(window->Children().WindowOf(5), nullptr);
}

}  // namespace
