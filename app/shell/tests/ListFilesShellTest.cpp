// The list files through the real main window on the offscreen platform: File > Save of
// a list writes a parameter or comma-separated file (a parameter file becomes the
// station's list file in the captions, a failed save does not), and File > Open reaches
// the Copy command of a list window and of Basic Settings 1.
#include "app/shell/frmMainFlame.h"

#include "app/core/ConfiguredStations.h"
#include "app/core/SaveAnswers.h"
#include "app/core/SystemData.h"
#include "app/core/SystemFile.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ListWindow.h"
#include "app/params/testsupport/ListModel.h"
#include "app/shell/ChildBook.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/MainMenuCommands.h"
#include "app/shell/ShellState.h"
#include "app/shell/testsupport/FakeFileDialogs.h"
#include "platform/testsupport/TempDir.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs File > Save and File > Open on a real main window whose file dialogs are fakes. SetUp
// writes a system file, Start opens the window and gives it the fake dialogs, and Save queues the
// path a fake dialog will answer with before it runs the command. The results are read from the
// files in the test's folder, the global list file paths, the window's caption and the recorded
// boxes.
class ListFilesShell : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.Configure();
        Settings().CommandLineArgs.clear();
        Settings().DefaultSysFile = QString::fromStdString(dir.File("plant.dsf"));
        EXPECT_TRUE(WriteSystemFile(Settings().DefaultSysFile, 0));
    }
    void TearDown() override
    {
        // Windows waiting for deletion must go first, while the shell state they may still use is
        // there; ResetShell comes after them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settings().DefaultSysFile.clear();
        SystemData().ListFilePaths = {};
        ResetShell();
        ClearOpenKinds();
    }
    std::unique_ptr<frmMainFlame> Start(MainWindowHooks hooks = {})
    {
        auto window = std::make_unique<frmMainFlame>(nullptr, std::move(hooks));
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The window owns the fake dialogs, but the log is shared, so a test can go on queuing
        // answers after handing them over.
        window->MenuCommands().SetFileDialogs(std::make_unique<FakeFileDialogs>(log));
        return window;
    }
    int Save(frmMainFlame& window, const std::string& name, int oldFormat)
    {
        log->answers.push_back(QString::fromStdString(dir.File(name)));
        return window.MenuCommands().Files().FileSave(QStringLiteral("frmAlllist"), window.Children().ActiveFiles(),
                                                      false, oldFormat);
    }

    ListModelFixture model;
    BoxRecorder boxes;
    TempDir dir;
    std::shared_ptr<FileDialogLog> log = std::make_shared<FileDialogLog>();
};

TEST_F(ListFilesShell, FileSaveWritesTheListFiles)
{
    auto window = Start();
    window->OpenChild(1);
    QApplication::processEvents();
    QWidget* list = window->Children().ActiveWidget();
    ASSERT_NE(list, nullptr);

    EXPECT_EQ(Save(*window, "list.csv", 1), kFileSaved);
    EXPECT_TRUE(dir.Read("list.csv").starts_with("NO.,Name,"));
    // A comma-separated file is an export only: the station's list file path stays empty.
    EXPECT_TRUE(SystemData().ListFilePaths[0].isEmpty());

    EXPECT_EQ(Save(*window, "list.prm", 0), kFileSaved);
    EXPECT_TRUE(dir.Read("list.prm").starts_with("\""));
    const QString prm = QString::fromStdString(dir.File("list.prm"));
    EXPECT_EQ(SystemData().ListFilePaths[0], prm);
    EXPECT_TRUE(list->windowTitle().contains(prm)) << list->windowTitle().toStdString();

    // The folder no/such was not made, so the write fails. The path of the earlier save must
    // survive, and the one box counted covers all three saves.
    EXPECT_EQ(Save(*window, "no/such/list.prm", 0), kFileSaveFailed);
    EXPECT_EQ(SystemData().ListFilePaths[0], prm);
    EXPECT_EQ(boxes.boxes.size(), 1U);
}

TEST_F(ListFilesShell, FileOpenReachesTheCopyCommandOfTheListsAndBasicSettingsOne)
{
    // Declared before the window because the hooks hold references to them and must not outlive
    // them.
    ListWindow* copiedList = nullptr;
    QWidget* copiedBasic = nullptr;
    MainWindowHooks hooks;
    hooks.CopyFromFile = [&](ListWindow& list) { copiedList = &list; };
    hooks.CopyIntoBasicSettings = [&](QWidget& window) { copiedBasic = &window; };
    auto window = Start(hooks);
    window->OpenChild(1);
    QApplication::processEvents();
    window->MenuCommands().Files().FileOpen();
    EXPECT_EQ(copiedList, window->Children().ActiveList());
    EXPECT_EQ(copiedBasic, nullptr);

    // Kind 5 is Basic Settings 1, which is no list window, so the same command has to take the
    // other hook.
    window->OpenChild(5);
    QApplication::processEvents();
    ASSERT_EQ(window->Children().ActiveKind(), 5);
    window->MenuCommands().Files().FileOpen();
    EXPECT_EQ(copiedBasic, window->Children().ActiveWidget());
}

}  // namespace
