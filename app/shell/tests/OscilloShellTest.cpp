// The oscilloscope in the main window: opened for its kind, a new window's file saved
// by File Save byte for byte, File Open of a good and of a bad file, and its Start
// button following the line.
#include "app/core/MonitorLookups.h"
#include "app/core/ReferenceData.h"
#include "app/core/StringTable.h"
#include "app/core/widgets/ChildScrollArea.h"
#include "app/link/LinkSession.h"
#include "app/monitor/oscillo/OdtFile.h"
#include "app/monitor/oscillo/OsiroChannels.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/shell/MainMenuCommands.h"
#include "app/shell/MainMenus.h"
#include "app/shell/MainStrips.h"
#include "app/shell/tests/MainWindowFixture.h"
#include "app/shell/testsupport/FakeFileDialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Drives the oscilloscope window through the main window's menus and file commands, with the file
// dialogs replaced by a fake. A test starts the window on a system file, opens the oscilloscope,
// queues file names in the log and runs a save or an open; it then compares the files in the
// temporary folder, the known file in Shell() and the message boxes. The oscilloscope's state, the
// monitor items and the link session are global, so the fixture sets up the first two before a
// test and resets the state and the line's flag after it.
class OscilloShell : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ResetOscillo();
        MonitorItem none;
        none.Name = QStringLiteral("None");
        none.UseMask = 255;
        none.DispMode = 255;
        none.MonitorCode = 1536;
        // With one item in the table, the first no-display item has a known name, which
        // NewWindowFile() and the byte comparison depend on.
        References().MonitorItems = {none};
    }
    void TearDown() override
    {
        // Put offline here as well, since a failed assertion can leave a test early with the
        // shared session still online.
        LinkSession().OnlineFlag = 0;
        MainWindowFixture::TearDown();
        ResetOscillo();
    }

    // Needs a started window. The fake dialogs go in before a file command runs, and they share
    // the log with the fixture, so a test can read the requests after the window has taken the
    // dialogs. Returns null when the active child is no oscilloscope.
    frmOsiro* OpenOscilloscope(frmMainFlame& window)
    {
        window.MenuCommands().SetFileDialogs(std::make_unique<FakeFileDialogs>(log));
        window.Menus().Oscilloscope->trigger();
        return dynamic_cast<frmOsiro*>(window.Children().ActiveWidget());
    }
    // An empty name queues no answer, for a save that must not ask. A knownName of true is what
    // lets the save use the file it already has.
    int Save(frmMainFlame& window, const std::string& name, bool knownName)
    {
        if (!name.empty()) {
            log->answers.push_back(QString::fromStdString(dir.File(name)));
        }
        return window.MenuCommands().Files().FileSave(QStringLiteral("frmOsiro"), window.Children().ActiveFiles(),
                                                      knownName, 0);
    }
    void Open(frmMainFlame& window, const std::string& name)
    {
        log->answers.push_back(QString::fromStdString(dir.File(name)));
        window.MenuCommands().Files().FileOpen();
    }

    std::shared_ptr<FileDialogLog> log = std::make_shared<FileDialogLog>();
};

// The file of a window that never measured: four empty channels, the view of a new
// window and the trigger reset to the first station and the first no-display item.
std::string NewWindowFile()
{
    // One channel is kOsiroSampleCount lines of zero and then its settings line; the block is
    // repeated for the four channels.
    std::string channel;
    for (int i = 0; i < kOsiroSampleCount; ++i) {
        channel += "0\r\n";
    }
    channel += "0,200,0,\"\",-1,-1,-1,-1,-1\r\n";
    // The first station comes from the loaded system, so this text is right only once a window has
    // started: with stations 3 and 7 the last line begins 0,0,3,"None".
    return channel + channel + channel + channel + "400,-200\r\n" + "0,0," +
           std::to_string(FirstOsiroStation()) + ",\"" + FirstOsiroItemName().toStdString() +
           "\",0,#TRUE#,#TRUE#,#TRUE#,#TRUE#,0,0,0,0\r\n";
}

TEST_F(OscilloShell, FileSaveOfTheMenuWritesBackToTheKnownFileOfTheDataDisplayAndTheOscilloscope)
{
    Settings().DefaultSysFile = WriteSystem({3, 7});
    auto window = Start();
    window->MenuCommands().SetFileDialogs(std::make_unique<FakeFileDialogs>(log));
    const MainMenus& m = window->Menus();
    // The meters keep asking on Save; the other two ask only while no file is known.
    const struct {
        QAction* open;
        const char* name;
        bool asksAgain;
    } rows[] = {{m.DataDisplay, "rows.mdt", false}, {m.Oscilloscope, "run.odt", false}, {m.MeterDisplay, "dials.mmt", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.open->trigger();
        log->saves.clear();
        log->answers = {QString::fromStdString(dir.File(row.name))};
        m.SaveNew->trigger();
        ASSERT_EQ(log->saves.size(), 1u);
        const std::string written = dir.Read(row.name);
        ASSERT_FALSE(written.empty());
        // The file is spoilt between the saves, so finding the first text again shows that the
        // second save really wrote.
        dir.Write(row.name, "x");
        log->answers = {QString::fromStdString(dir.File(row.name))};
        m.SaveNew->trigger();
        EXPECT_EQ(log->saves.size(), row.asksAgain ? 2u : 1u);
        EXPECT_EQ(dir.Read(row.name), written);
        // Assigning the list drops the answer that a save without a question left unused; the
        // empty one stands for a dialog that returns no file.
        log->answers = {std::nullopt};
        m.SaveAsNew->trigger();
        EXPECT_EQ(log->saves.size(), row.asksAgain ? 3u : 2u);
        EXPECT_EQ(log->saves.back().FileName, QString::fromStdString(dir.File(row.name)));
    }
}

TEST_F(OscilloShell, FileSaveWritesANewWindowsFileByteForByte)
{
    Settings().DefaultSysFile = WriteSystem({3, 7});
    auto window = Start();
    frmOsiro* scope = OpenOscilloscope(*window);
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(window->Children().ActiveKind(), 9);
    EXPECT_TRUE(SubWindowOf(*window->Children().ActiveWidget())->isMaximized());
    EXPECT_EQ(FirstOsiroStation(), 3);
    EXPECT_EQ(FirstOsiroItemName(), QStringLiteral("None"));

    ASSERT_EQ(Save(*window, "new.odt", false), kFileSaved);
    EXPECT_EQ(dir.Read("new.odt"), NewWindowFile());
    const QString path = QString::fromStdString(dir.File("new.odt"));
    EXPECT_EQ(Shell().CurrentOscilloFile, path);
    EXPECT_EQ(scope->windowTitle(), LoadText(52) + QLatin1Char(' ') + path);
    ASSERT_EQ(log->saves.size(), 1u);
    EXPECT_EQ(log->saves[0].DefaultExt, QStringLiteral("ODT"));

    // Save again writes the known file without asking; Save As asks.
    ASSERT_EQ(Save(*window, "", true), kFileSaved);
    EXPECT_EQ(log->saves.size(), 1u);
    ASSERT_EQ(Save(*window, "other.odt", false), kFileSaved);
    EXPECT_EQ(log->saves.size(), 2u);
    EXPECT_EQ(dir.Read("other.odt"), NewWindowFile());

    // A failed save is reported and keeps the known file.
    boxes.boxes.clear();
    EXPECT_EQ(Save(*window, "no/such/folder/x.odt", false), kFileSaveFailed);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(Shell().CurrentOscilloFile, QString::fromStdString(dir.File("other.odt")));

    // Closing forgets the file.
    SubWindowOf(*window->Children().ActiveWidget())->close();
    // The closed window is deleted only when Qt delivers its deferred deletes, and no event loop
    // runs here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Shell().CurrentOscilloFile.isEmpty());
}

TEST_F(OscilloShell, FileOpenShowsAGoodFileAndABadOneChangesNothing)
{
    Settings().DefaultSysFile = WriteSystem({3});
    OsiroState measured;
    measured.Channels[2].ItemName = QStringLiteral("RL");
    measured.Channels[2].Station = 3;
    measured.Channels[2].InputBit = 1;
    measured.Channels[2].Samples.fill(1.0f);
    measured.View = {800, 100};
    ASSERT_EQ(SaveOdtFile(QString::fromStdString(dir.File("good.odt")), measured, 1252), 0);
    std::string bad = dir.Read("good.odt");
    // Half the bytes cut off the view and trigger lines at the end, so the reader runs out of
    // data.
    bad.resize(bad.size() / 2);
    dir.Write("bad.odt", bad);

    auto window = Start();
    frmOsiro* scope = OpenOscilloscope(*window);
    ASSERT_NE(scope, nullptr);
    Open(*window, "good.odt");
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(scope->HoldsData());
    EXPECT_EQ(scope->ScrollBar().value(), 100);
    const QString good = QString::fromStdString(dir.File("good.odt"));
    EXPECT_EQ(Shell().CurrentOscilloFile, good);
    ASSERT_EQ(log->opens.size(), 1u);
    EXPECT_EQ(log->opens[0].DefaultExt, QStringLiteral("ODT"));

    Open(*window, "bad.odt");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(LoadText(1159)));
    EXPECT_EQ(Shell().CurrentOscilloFile, good);
    // The values of the good file must still be there, so a failed load may not leave a partly
    // read state behind.
    EXPECT_EQ(Oscillo().Channels[2].InputBit, 1);
    EXPECT_EQ(Oscillo().View.WaveTimeSpan, 800);
    EXPECT_EQ(scope->windowTitle(), LoadText(52) + QLatin1Char(' ') + good);
}

TEST_F(OscilloShell, TheStartButtonIsEnabledOnlyOnlineWithAStation)
{
    Settings().DefaultSysFile = WriteSystem({3});
    auto window = Start();
    frmOsiro* scope = OpenOscilloscope(*window);
    ASSERT_NE(scope, nullptr);
    EXPECT_FALSE(scope->StartButton().isEnabled());
    LinkSession().OnlineFlag = -1;
    // The flag is a plain value, so the host's update is run after each change to carry the line's
    // state to the button.
    window->Children().UpdateCommandState();
    EXPECT_TRUE(scope->StartButton().isEnabled());
    LinkSession().OnlineFlag = 0;
    window->Children().UpdateCommandState();
    EXPECT_FALSE(scope->StartButton().isEnabled());
}

TEST_F(OscilloShell, TheWindowPassesItsKeysToTheSharedShortcuts)
{
    Settings().DefaultSysFile = WriteSystem({3, 7});
    auto window = Start();
    frmOsiro* scope = OpenOscilloscope(*window);
    ASSERT_NE(scope, nullptr);
    const MainStrips& s = window->Strips();
    // Both pointers are cast to QWidget* because a braced list in a range for needs one type.
    for (QWidget* control : {static_cast<QWidget*>(&scope->ScrollBar()),
                             static_cast<QWidget*>(scope->findChild<QPushButton*>(QStringLiteral("cmdScale")))}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(s.StationBox->hasFocus());
        // Ctrl+N goes to the station box and Escape comes back, so the next control starts from a
        // focused oscilloscope.
        QTest::keyClick(s.StationBox, Qt::Key_Escape);
        EXPECT_TRUE(Focused(scope));
    }
}

}  // namespace
