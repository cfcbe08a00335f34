// The current station after a window that showed a box or a dialog is closed, against
// simulated drives with the program's own boxes: the station chosen with the system
// settings window active stays chosen, and that window, active again, keeps its row,
// whichever control of the closed window had the focus and whichever box or dialog
// was up over it. The window is closed as a user closes it: File > Close in the menu.
#include "app/analyzer/AnalyzerState.h"
#include "app/analyzer/widgets/frmAnalyzeProgress.h"
#include "app/analyzer/widgets/frmAnalyzeStart.h"
#include "app/analyzer/widgets/frmAnalyzer.h"
#include "app/core/ReferenceRows.h"
#include "app/core/ReferenceTables.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/core/testsupport/ShownBoxes.h"
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/diagnosis/testrun/widgets/frmAutoTuning.h"
#include "app/diagnosis/testrun/widgets/frmTestDrive.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/params/StationParamAccess.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/MainMenus.h"
#include "app/shell/MainStrips.h"
#include "app/shell/frmMainFlame.h"
#include "app/shell/testsupport/ShellSessionReset.h"
#include "app/system/SystemGrids.h"
#include "app/system/widgets/frmSysEdit.h"
#include "app/trace/widgets/frmTrace.h"
#include "grid/view/GridView.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int kChosen = 3;
const std::string kChosenText = std::to_string(kChosen);

// Answers the machine analyzer's dialogs as a user does: OK on the safety sheet; on the
// run dialog, Cancel once the drive measures, or nothing when the run is let finish.
class AnalyzerAnswers : public QObject {
public:
    // The filter sits on the application because the dialogs do not exist yet when this object is
    // made; they are created inside the click on the Start button. The timer is ticked by the
    // event loop of the modal dialog, while that click has not yet returned.
    AnalyzerAnswers(drivesim::DrivesimProcess& drive, bool cancel) : drive_(drive), cancel_(cancel)
    {
        qApp->installEventFilter(this);
        watch_.setInterval(20);
        connect(&watch_, &QTimer::timeout, this, [this] {
            auto* run = qobject_cast<frmAnalyzeProgress*>(QApplication::activeModalWidget());
            // The drive is asked for its status only while the run dialog is the active modal
            // window. The watch stops before Cancel, so that a later tick cannot cancel a second
            // time.
            if (run != nullptr && Measuring()) {
                watch_.stop();
                run->Cancel();
            }
        });
    }
    ~AnalyzerAnswers() override { qApp->removeEventFilter(this); }
    AnalyzerAnswers(const AnalyzerAnswers&) = delete;
    AnalyzerAnswers& operator=(const AnalyzerAnswers&) = delete;

    // Set once the run dialog was shown, which tells a run that started from a click on Start that
    // led to nothing.
    bool ran = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show) {
            return false;
        }
        if (auto* sheet = qobject_cast<frmAnalyzeStart*>(watched)) {
            // The filter sees the show event before the sheet itself does, so the click is put off
            // to the next turn of the event loop. With the sheet as context the click is dropped
            // if the sheet is gone by then.
            QTimer::singleShot(0, sheet, [sheet] { sheet->OkButton().click(); });
        } else if (qobject_cast<frmAnalyzeProgress*>(watched) != nullptr) {
            ran = true;
            if (cancel_) {
                watch_.start();
            }
        }
        // The filter only looks on: false lets the event go on to its receiver.
        return false;
    }

private:
    bool Measuring()
    {
        // The blank after the 1 is part of the match, so a state that merely begins with 1 does
        // not count.
        return drive_.CommandWithOutput("status " + kChosenText).find("analyzer state 1 ") != std::string::npos;
    }

    drivesim::DrivesimProcess& drive_;
    bool cancel_;
    QTimer watch_;
};

class StationAfterBox : public LinkDrive {
protected:
    // Every station answers: a reply a busy machine holds up is waited for.
    StationAfterBox() { replyTimeOut_ = kDefaultTimeOut; }
    // The order matters: the data is copied first because the simulator's arguments name the
    // copied model folder, and those arguments are filled in before LinkDrive::SetUp() runs. The
    // stations given to the simulator and those written to the system file have to agree: 0 as
    // VQ-M440 with 2.2 and 3 as VQ-P340 with 1.5.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.CopyShippedData());
        drivesimArguments_ = {"--models",  folder_.Path("files/us").toStdString(),
                              "--station", "0:VQ-M440@2.2",
                              "--station", "3:VQ-P340@1.5"};
        LinkDrive::SetUp();
        DataFolder::LoadModels();
        int error = 0;
        ASSERT_EQ(ReadAllReferenceTables(error), 0) << error;
        ResetAnalyzerState();
        Settings().DefaultSysFile = folder_.WriteSystem({{0, "VQ-M440", 2.2f}, {kChosen, "VQ-P340", 1.5f}});
        ASSERT_FALSE(Settings().DefaultSysFile.isEmpty());
    }
    void TearDown() override
    {
        // The shell's session is reset before the base fixture takes down its side of the drive.
        ResetShellSession();
        LinkDrive::TearDown();
    }

    // The main window on the system file, shown, active and ONLINE.
    std::unique_ptr<frmMainFlame> StartOnline()
    {
        auto window = std::make_unique<frmMainFlame>();
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        // EXPECT is used here since ASSERT returns without a value and does not compile in a
        // function that returns the window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->LineControl();
        EXPECT_EQ(LinkSession().OnlineFlag, -1);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // The station typed into the station box and the box left with Return.
    static void TypeStation(frmMainFlame& window, int station)
    {
        // The focus is given first so that Return reaches the box as it would from a user. setText
        // replaces whatever the box showed, so the earlier text does not mix with the new number.
        QLineEdit* box = window.Strips().StationBox;
        box->setFocus();
        box->setText(QString::number(station));
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The reply has to begin with "ok"; rfind with position 0 looks at the start only. A failed
    // ASSERT leaves just this function, and the caller goes on with the failure recorded.
    void Send(const std::string& command) { ASSERT_EQ(drive_->Command(command).rfind("ok", 0), 0u) << command; }
    // The run command the chosen station holds: "forward", "reverse" or "stop".
    std::string RunCommand()
    {
        const std::string status = drive_->CommandWithOutput("status " + kChosenText);
        // The word after "command " is cut out by position. In "command stop tuning" the field
        // starts at 0, the word at 8 and the next blank is at 12, which gives 12 - 0 - 8 = 4
        // characters, "stop". With no blank or line end after the word, substr runs to the end of
        // the text. A status without the field gives an empty string, which equals none of the
        // commands waited for.
        const std::size_t at = status.find("command ");
        return at == std::string::npos ? std::string()
                                       : status.substr(at + 8, status.find_first_of(" \n", at + 8) - at - 8);
    }

    // File > Close, chosen in the open File menu with the keys.
    static void CloseFromTheFileMenu(frmMainFlame& window)
    {
        const MainMenus& m = window.Menus();
        // Activating the menu's action in the menu bar opens the menu as a popup. The wait that
        // follows makes sure that Return goes to the open File menu with Close as its active
        // action.
        window.menuBar()->setActiveAction(m.File->menuAction());
        ASSERT_TRUE(QTest::qWaitFor([&m] { return QApplication::activePopupWidget() == m.File; }));
        m.File->setActiveAction(m.Close);
        QTest::keyClick(m.File, Qt::Key_Return);
        // Objects handed to deleteLater are deleted now; plain event processing may leave them for
        // later. The checks after this call then see the state with those objects gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        // The focus checks of the caller need the main window active again, as Qt reports a focus
        // widget only in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    DataFolder folder_;
};

TEST_F(StationAfterBox, ClosingAWindowThatShowedABoxKeepsTheChosenStation)
{
    // Declared before the main window and so destroyed after it. One collector serves all rows,
    // and its list of boxes grows from row to row.
    ShownBoxes shown;
    auto window = StartOnline();
    ChildWindowHost& host = window->Children();
    // The system settings window is the active child right after the start. This pointer is
    // compared in each row, so the same window object has to stay open throughout the test.
    auto* system = dynamic_cast<frmSysEdit*>(host.ActiveWidget());
    ASSERT_NE(system, nullptr);

    struct Row {
        const char* name;
        int kind;
        // What the user does in the window before closing it.
        std::function<void(QWidget&)> act;
    };
    // Builds the action for both analyzer rows. The returned function holds its own copy of cancel
    // and so stays valid after this call.
    const auto analyze = [this](bool cancel) {
        return [this, cancel](QWidget& w) {
            auto& analyzer = dynamic_cast<frmAnalyzer&>(w);
            if (cancel) {
                // The hold keeps the measurement running until it is cancelled. It is not lifted
                // afterwards, which is why the row that lets a measurement finish stands before
                // the cancelled one.
                Send("analyzer " + kChosenText + " hold");
            }
            analyzer.TorqueBox()->setText(QStringLiteral("50"));
            // The answers have to be in place before the click, since the dialogs open and close
            // inside it; ran can therefore be checked as soon as the click returns.
            AnalyzerAnswers answers(*drive_, cancel);
            QTest::mouseClick(analyzer.StartButton(), Qt::LeftButton);
            EXPECT_TRUE(answers.ran);
            ASSERT_TRUE(QTest::qWaitFor([&analyzer] { return analyzer.StartButton()->isEnabled(); }, 20000));
        };
    };
    const Row rows[] = {
        {"trace after Read Data", WkTraceDisplay,
         [](QWidget& w) {
             auto& trace = dynamic_cast<frmTrace&>(w);
             ASSERT_TRUE(QTest::qWaitFor([&trace] { return trace.ReadButton().isEnabled(); }, 10000));
             QTest::mouseClick(&trace.ReadButton(), Qt::LeftButton);
             // Checked without a wait: the data has to be there by the time the click returns.
             EXPECT_TRUE(trace.DataLoaded());
         }},
        {"machine analyzer after a measurement", WkMachineAnalyzer, analyze(false)},
        {"machine analyzer after Cancel", WkMachineAnalyzer, analyze(true)},
        {"auto-tuning after a run", WkAutoTuning,
         [this](QWidget& w) {
             auto& tune = dynamic_cast<frmAutoTune&>(w);
             // Parameter 96 is set twice, here through the program's parameter access and below by
             // a command straight to the simulated drive.
             const std::pair<int, float> values[] = {{71, 3.0f}, {80, 1.5f}, {81, 4.0f}, {96, 1.0f}, {800, 0.0f}};
             for (const auto& [paramNo, value] : values) {
                 ASSERT_TRUE(SetStationParam(kChosen, paramNo, value));
             }
             Send("set " + kChosenText + " 96 1");
             // Queued before the click on Check, because that click stays in the event loop of a
             // modal window until it is answered. The dialog is looked for among the children of
             // that modal window.
             QTimer::singleShot(0, [] {
                 if (auto* dialog = QApplication::activeModalWidget()->findChild<frmATuneDialog1*>()) {
                     dialog->OkButton()->click();
                 }
             });
             QTest::mouseClick(tune.CheckButton(), Qt::LeftButton);
             ASSERT_TRUE(tune.DriveButton(0)->isEnabled());
             QTest::mouseClick(tune.DriveButton(0), Qt::LeftButton);
             // The tuning goes through its stages; its box then offers to close.
             ASSERT_NE(tune.ProgressBox(), nullptr);
             QPushButton* button = tune.ProgressBox()->StopButton();
             // The same button stops a tuning under way, so it is clicked only after its text has
             // changed; an earlier click would end the run instead of closing the box.
             ASSERT_TRUE(QTest::qWaitFor([button] { return button->text() == LoadText(4105); }, 20000));
             QTest::mouseClick(button, Qt::LeftButton);
             EXPECT_TRUE(QTest::qWaitFor(
                 [&tune] { return tune.ProgressBox() == nullptr && tune.CheckButton()->isEnabled(); }, 20000));
         }},
        {"parameter list after Block Read", WkAllList,
         [&window, &shown](QWidget&) {
             // The boxes of earlier rows are still in the list, so the count is compared with the
             // one taken just before the click.
             const std::size_t before = shown.boxes.size();
             QTest::mouseClick(window->Strips().Buttons[kCmdBlockRead], Qt::LeftButton);
             EXPECT_GT(shown.boxes.size(), before) << "the question and the report of the read";
         }},
        {"test run after a JOG", WkTestRun,
         [this](QWidget& w) {
             QPushButton* jog = dynamic_cast<frmTestDrive&>(w).JogButton(0);
             ASSERT_TRUE(QTest::qWaitFor([jog] { return jog->isEnabled(); }, 10000));
             // Press and release are sent apart because the JOG lasts as long as the button is
             // held. Both waits ask the simulated drive itself what command it holds, not the
             // window.
             QTest::mousePress(jog, Qt::LeftButton);
             EXPECT_TRUE(QTest::qWaitFor([this] { return RunCommand() == "forward"; }, 10000));
             QTest::mouseRelease(jog, Qt::LeftButton);
             EXPECT_TRUE(QTest::qWaitFor([this] { return RunCommand() == "stop"; }, 10000));
         }},
    };
    // The rows share one main window and one connection, so each begins by checking that the row
    // before left the system settings window active.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(host.ActiveWidget(), system);
        TypeStation(*window, kChosen);
        ASSERT_EQ(SystemData().CurrentStation, kChosen);
        // The grid's rows are one ahead of the station numbers: station 3 is in row 4.
        ASSERT_EQ(system->GridData(0).ActiveRow(), kChosen + 1);

        host.Open(row.kind);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_EQ(host.ActiveKind(), row.kind);
        // An ASSERT that fails inside the action returns from the action only; the window is still
        // closed and the checks below still run.
        row.act(*host.ActiveWidget());
        CloseFromTheFileMenu(*window);

        ASSERT_EQ(host.ActiveWidget(), system);
        EXPECT_EQ(SystemData().CurrentStation, kChosen);
        EXPECT_EQ(window->Strips().StationBox->text(), QStringLiteral("03"));
        EXPECT_TRUE(Highlighted(system->GridData(0)));
        EXPECT_EQ(system->GridData(0).ActiveRow(), kChosen + 1);
        // The pointer may be null when nothing has the focus, so the message names the focused
        // object only if there is one.
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == system->Grid(0)) << (focus ? focus->objectName().toStdString() : "no focus");
    }
}

}  // namespace
