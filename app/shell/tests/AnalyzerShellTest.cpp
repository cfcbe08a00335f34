// The machine analyzer window in the main window: File Open and Save of its file
// through the menus, the Save items following its result, and a failed save reported
// with the remembered name kept.
#include "app/core/widgets/ChildScrollArea.h"
#include "app/shell/tests/MainWindowFixture.h"
#include "app/shell/MainMenuCommands.h"
#include "app/shell/MainMenus.h"
#include "app/shell/MainStrips.h"
#include "app/shell/testsupport/FakeFileDialogs.h"
#include "app/analyzer/AnalyzerFile.h"
#include "app/analyzer/AnalyzerState.h"
#include "app/link/DriveRuns.h"
#include "app/link/LinkSession.h"
#include "app/analyzer/widgets/frmAnalyzeProgress.h"
#include "app/analyzer/widgets/frmAnalyzeStart.h"
#include "app/analyzer/widgets/frmAnalyzer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// Drives the analyzer window inside a running main window: its file through the File menu, its
// keys to the shared shortcuts, and its Start button through the dialogs. File dialogs are faked
// through a shared log, and the run's dialogs are answered by an event filter on the application.
// The online flag and the analyzer state are global, so TearDown stops the runs and resets both
// before the base fixture finishes.
class AnalyzerShellTest : public MainWindowFixture {
protected:
    void TearDown() override
    {
        (void)DriveRuns().StopAll();
        LinkSession().OnlineFlag = 0;
        ResetAnalyzerState();
        MainWindowFixture::TearDown();
    }
    QString Path(const std::string& name) const { return QString::fromStdString(dir.File(name)); }

    // Shared with the fake dialogs handed to the window: a test puts the next answers in and reads
    // back the requests the menus made.
    std::shared_ptr<FileDialogLog> log = std::make_shared<FileDialogLog>();
};

// Answers the analyzer's dialogs as each one shows: the safety sheet with OK, the run
// dialog with Cancel before its first step.
class DialogAnswers : public QObject {
public:
    std::vector<std::string> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show) {
            return false;
        }
        if (auto* sheet = qobject_cast<frmAnalyzeStart*>(watched)) {
            shown.emplace_back("sheet");
            // The click waits for the event loop, so the sheet has finished showing before it is
            // answered. With the sheet as context, the timer does nothing if the sheet is gone by
            // then.
            QTimer::singleShot(0, sheet, [sheet] { sheet->OkButton().click(); });
        } else if (auto* run = qobject_cast<frmAnalyzeProgress*>(watched)) {
            shown.emplace_back("run");
            // Cancelled inside the Show event itself, ahead of anything the run does once it is on
            // screen.
            run->Cancel();
        }
        // False lets the watched object still receive its event; the filter only looks on.
        return false;
    }
};

// One leading row, then 30 points at ten per decade: k = 0 gives 0.1, k = 10 gives 1 and k = 29
// about 79.4.
AnalyzerResultTable SmallResult()
{
    AnalyzerResultTable result{{0.0, 35.5, 20.25}};
    for (int k = 0; k < 30; ++k) {
        const double f = 0.1 * std::pow(10.0, k / 10.0);
        result.push_back({f, 10.0 - k, -90.0 - 3.0 * k});
    }
    return result;
}

TEST_F(AnalyzerShellTest, TheAnalyzerFileOpensAndSavesThroughTheFileMenu)
{
    AnalyzerRawTable raw{};
    // A single entry that is not zero, so raw data lost on loading shows in the comparison with
    // AnalyzerCond.Data.
    raw[1][7] = {-3, 1234};
    const std::string bytes = WriteAnalyzerFileBytes(SmallResult(), raw);
    dir.Write("result.hdt", bytes);

    auto window = Start();
    window->MenuCommands().SetFileDialogs(std::make_unique<FakeFileDialogs>(log));
    const MainMenus& m = window->Menus();
    OpenChild(*window, 19);
    auto* analyzer = dynamic_cast<frmAnalyzer*>(window->Children().ActiveWidget());
    ASSERT_NE(analyzer, nullptr);
    EXPECT_FALSE(Shell().AnalyzerResultPresent);
    EXPECT_FALSE(m.Save->menuAction()->isEnabled());
    EXPECT_FALSE(m.Print->isEnabled());

    log->answers = {Path("result.hdt")};
    m.Open->trigger();
    ASSERT_EQ(log->opens.size(), 1u);
    EXPECT_EQ(log->opens[0].DefaultExt, QStringLiteral("HDT"));
    EXPECT_TRUE(Shell().AnalyzerResultPresent);
    EXPECT_EQ(Shell().CurrentAnalyzerFile, Path("result.hdt"));
    EXPECT_TRUE(m.Save->menuAction()->isEnabled());
    EXPECT_TRUE(m.SaveAs->menuAction()->isEnabled());
    EXPECT_TRUE(m.Print->isEnabled());
    EXPECT_EQ(AnalyzerState().AnalyzerCond.Data, raw);
    // The 35.5 of the leading row, shown rounded.
    EXPECT_EQ(analyzer->FreqBox(1)->text(), QStringLiteral("36"));

    log->answers = {Path("copy.hdt")};
    m.SaveNew->trigger();
    ASSERT_EQ(log->saves.size(), 1u);
    // The dialog is offered the name of the opened file; only after the save does copy.hdt become
    // the remembered one.
    EXPECT_EQ(log->saves[0].FileName, Path("result.hdt"));
    // Equal bytes show that loading and saving again loses neither the result nor the raw table.
    EXPECT_EQ(dir.Read("copy.hdt"), bytes);
    EXPECT_EQ(Shell().CurrentAnalyzerFile, Path("copy.hdt"));
    EXPECT_TRUE(boxes.boxes.empty());

    // A save that fails says so, and the name saved last stays the one remembered.
    log->answers = {Path("missing/folder/x.hdt")};
    // The folder was never created, so the file cannot be written.
    m.SaveAsNew->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(Shell().CurrentAnalyzerFile, Path("copy.hdt"));

    // A new window starts without a result.
    SubWindowOf(*window->Children().ActiveWidget())->close();
    // Deferred deletions normally wait for the event loop. Running them here destroys the closed
    // window, so OpenChild has to build a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OpenChild(*window, 19);
    EXPECT_FALSE(Shell().AnalyzerResultPresent);
    EXPECT_FALSE(m.Save->menuAction()->isEnabled());
}

TEST_F(AnalyzerShellTest, TheWindowPassesItsKeysToTheSharedShortcuts)
{
    Settings().DefaultSysFile = WriteSystem({0, 1});
    auto window = Start();
    OpenChild(*window, 19);
    auto* analyzer = dynamic_cast<frmAnalyzer*>(window->Children().ActiveWidget());
    ASSERT_NE(analyzer, nullptr);
    const MainStrips& s = window->Strips();
    for (QWidget* control : std::vector<QWidget*>{analyzer->TorqueBox(), analyzer->FreqBox(1), analyzer->StartButton()}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(s.StationBox->hasFocus()) << control->objectName().toStdString();
        // Escape hands the focus back to the analyzer window, so each round starts from there.
        QTest::keyClick(s.StationBox, Qt::Key_Escape);
        EXPECT_TRUE(Focused(analyzer));
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(AnalyzerShellTest, StartGoesThroughTheSafetySheetToTheRunDialog)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = Start();
    OpenChild(*window, 19);
    auto* analyzer = dynamic_cast<frmAnalyzer*>(window->Children().ActiveWidget());
    ASSERT_NE(analyzer, nullptr);
    // Set by hand to the online value, without opening a line.
    LinkSession().OnlineFlag = -1;

    DialogAnswers answers;
    qApp->installEventFilter(&answers);
    // The dialogs run within this click, so the filter must be installed before it and can be
    // removed right after.
    QTest::mouseClick(analyzer->StartButton(), Qt::LeftButton);
    qApp->removeEventFilter(&answers);

    EXPECT_EQ(answers.shown, (std::vector<std::string>{"sheet", "run"}));
    // Only the first and last boxes are checked; others may come between them.
    ASSERT_GE(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes.front().helpContext, 8300);
    EXPECT_EQ(boxes.boxes.back().message, QStringLiteral("Operation being cancelled or abnormally aborted."));
    EXPECT_FALSE(analyzer->View().Shows());
    EXPECT_FALSE(Shell().AnalyzerResultPresent);
}

}  // namespace
