// The trace window in the main window: opened for its kind, a trace file read through
// File Open enables the Save items, Ctrl+S writes it again under the opened name
// without asking, Ctrl+A asks, and the Ctrl keys do nothing while the items are off;
// closing the trace parameter sheet gives the activation back to the trace window.
#include "MainWindowFixture.h"
#include "app/core/SystemDataRecord.h"
#include "app/shell/CommandState.h"
#include "app/shell/MainMenuCommands.h"
#include "app/shell/MainStrips.h"
#include "app/shell/testsupport/FakeFileDialogs.h"
#include "app/trace/TraceDecode.h"
#include "app/trace/widgets/TracePanel.h"
#include "app/trace/widgets/frmTrace.h"
#include "app/trace/widgets/frmTraceScale.h"
#include "app/trace/TraceState.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "app/trace/widgets/frmTraceSet2.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <QMenu>

namespace {

class TraceWindowShell : public MainWindowFixture {
protected:
    // The dialogs are replaced before any command runs, so no test meets a real file dialog. The
    // window owns the fake, while the log is shared with the test.
    std::unique_ptr<frmMainFlame> StartWithDialogs()
    {
        auto window = Start();
        window->MenuCommands().SetFileDialogs(std::make_unique<FakeFileDialogs>(log));
        return window;
    }
    // A trace file of mode 4 (one channel), 50 samples.
    QString WriteTrace()
    {
        TraceInfo info;
        // The table is filled before the two parameters are set, as filling it afterwards would
        // undo them.
        InitTraceParamTable(info.Params);
        float mode = 4.0f;
        float source = 1.0f;
        (void)SetTraceParam(531, info.Params, mode);
        (void)SetTraceParam(520, info.Params, source);
        SetTraceReferenceDefaults(info);
        // Row 0 is the header and rows 1 to 50 are the samples, hence 51.
        std::vector<TraceValueRow> rows(51, TraceValueRow{});
        // Column 1 names the source of the one channel, the same 1 that Pr.520 gets above; 9999
        // marks the channels not used.
        rows[0] = {1, 1, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999};
        for (std::size_t s = 1; s < rows.size(); ++s) {
            // Row s holds the time s - 1 and the value s / 10: row 1 is 0 and 0.1, row 50 is 49
            // and 5.0.
            rows[s][0] = static_cast<float>(s - 1);
            rows[s][1] = static_cast<float>(s) / 10.0f;
        }
        // The 5 is the trigger sample, found again as the "T" line of the saved file.
        const std::optional<std::string> bytes = WriteTraceFileBytes(info, 5, rows);
        EXPECT_TRUE(bytes);
        dir.Write("trace.tdt", *bytes);
        return QString::fromStdString(dir.File("trace.tdt"));
    }

    // Shared with the fake dialogs: a test queues the paths they answer with in answers, and reads
    // what was asked of them in opens and saves.
    std::shared_ptr<FileDialogLog> log = std::make_shared<FileDialogLog>();
};

TEST_F(TraceWindowShell, CtrlSSavesUnderTheOpenedNameOnceATraceIsShown)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    window->OpenChild(16);
    auto* trace = qobject_cast<frmTrace*>(window->Children().ActiveWidget());
    ASSERT_NE(trace, nullptr);
    const MainMenus& m = window->Menus();
    EXPECT_FALSE(m.Save->menuAction()->isEnabled());
    EXPECT_FALSE(m.Print->isEnabled());
    QTest::keyClick(&trace->Panel(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(log->saves.empty()) << "Save is off without a trace";

    const QString path = WriteTrace();
    // Queued before the command, because the fake dialog answers while trigger() is still running.
    log->answers.push_back(path);
    m.Open->trigger();
    ASSERT_EQ(log->opens.size(), 1u);
    EXPECT_EQ(log->opens[0].DefaultExt, QStringLiteral("TDT"));
    ASSERT_TRUE(trace->DataLoaded());
    EXPECT_EQ(Shell().CurrentTraceFile, path);
    EXPECT_TRUE(Shell().TraceDataLoaded);
    EXPECT_TRUE(m.Save->menuAction()->isEnabled());
    EXPECT_TRUE(m.SaveAs->menuAction()->isEnabled());
    EXPECT_TRUE(m.Print->isEnabled());

    // With the file removed, what is read back below can only have been written by Ctrl+S.
    ASSERT_TRUE(QFile::remove(path));
    QTest::keyClick(&trace->Panel(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(log->saves.empty()) << "Ctrl+S asks nothing";
    const std::string saved = dir.Read("trace.tdt");
    EXPECT_EQ(saved.rfind("KELDAR Trace Data,1.1\r\n", 0), 0u) << "written again under the opened name";
    // The trigger sample came through reading and writing again.
    EXPECT_NE(saved.find("\"T\",5\r\n"), std::string::npos);

    QTest::keyClick(&trace->Panel(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(log->saves.size(), 1u) << "Ctrl+A always asks";
    EXPECT_EQ(log->saves[0].DefaultExt, QStringLiteral("TDT"));
}

// Closing the parameter sheet, by itself or by NG, activates the trace window again,
// which was active before it, never the system settings window opened first: the
// station chosen for the trace stays, and NG's settings keep their edits.
TEST_F(TraceWindowShell, ClosingTheSheetActivatesTheTraceWindowAgainOnItsStation)
{
    Settings().DefaultSysFile = WriteSystem({0, 3});
    auto window = StartWithDialogs();
    ChildWindowHost& host = window->Children();
    ASSERT_EQ(host.ActiveKind(), WkSystemSettings);
    OpenChild(*window, 16);
    auto* trace = qobject_cast<frmTrace*>(host.ActiveWidget());
    ASSERT_NE(trace, nullptr);
    // From station 0 the arrow goes to the next configured station, 3, passing over 1 and 2. A
    // return to the system settings window could put station 0 back, which the checks below would
    // show.
    QTest::mouseClick(window->Strips().SpinUp, Qt::LeftButton);
    ASSERT_EQ(SystemData().CurrentStation, 3);

    QMdiSubWindow* sheet = OpenChild(*window, 18);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(host.ActiveKind(), 18);
    sheet->close();
    // The closed sheet is deleted here, so the activation is checked with the sheet really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.ActiveWidget(), trace);
    EXPECT_EQ(SystemData().CurrentStation, 3);
    EXPECT_EQ(window->Strips().StationBox->text(), QStringLiteral("03"));

    ASSERT_NE(OpenChild(*window, 18), nullptr);
    auto* form = qobject_cast<frmTraceSet2*>(host.ActiveWidget());
    ASSERT_NE(form, nullptr);
    // A value set in the working settings just before NG, so the dialog can be seen to show these
    // and not a fresh copy.
    float interval = 7.0f;
    (void)SetTraceParam(530, TraceState().TraceWorkParams, interval);
    // Start values that fail the checks below if the dialog never comes.
    int dialogStation = -1;
    float dialogInterval = 0.0f;
    bool seen = false;
    // Set before the click, since a modal dialog's own event loop could hold the code after it.
    // The inner timer waits one more turn of the loop, which gives NG time to close the sheet and
    // bring up the dialog.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<frmTraceSet1*>(QApplication::activeModalWidget())) {
                dialogStation = SystemData().CurrentStation;
                dialogInterval = GetTraceParam(530, TraceState().TraceWorkParams);
                seen = true;
                // Cancel ends the dialog; without it the test would stay in the dialog's loop.
                dialog->CancelButton().click();
            }
        });
    });
    form->NgButton().click();
    // Turns the event loop until the timer has met the dialog, as the click may return before it
    // shows.
    QTRY_VERIFY(seen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogStation, 3);
    EXPECT_EQ(dialogInterval, 7.0f) << "the settings as last edited";
    EXPECT_EQ(host.ActiveWidget(), trace);
    EXPECT_EQ(SystemData().CurrentStation, 3);
}

// The modal dialog shown while fn runs, as its Tag, closed with Cancel; empty when none showed.
template <typename Dialog, typename Fn>
QString ModalTagWhile(Fn fn)
{
    QString tag;
    QObject scope;  // the check dropped when no dialog ran it
    // The timer fires once an event loop turns, which is the dialog's own loop inside fn. With no
    // dialog nothing turns the loop, fn returns and the tag stays empty. A dialog of another type
    // is not closed here, so fn would not come back.
    QTimer::singleShot(0, &scope, [&tag] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            // Read before Cancel, as the dialog may be gone once fn returns.
            tag = dialog->property("Tag").toString();
            dialog->CancelButton().click();
        }
    });
    fn();
    return tag;
}

TEST_F(TraceWindowShell, SettingsAndReferencesKindsOpenTheirModalDialogsNeverAChildWindow)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    ChildWindowHost& host = window->Children();
    // Counted after the start, so the checks compare with the windows already open and not with a
    // fixed number.
    const int children = host.Count();

    QMdiSubWindow* sub = nullptr;
    // The kind passed to Open is expected back as the dialog's Tag, which shows that the right
    // dialog came up for it.
    EXPECT_EQ(ModalTagWhile<frmTraceSet1>([&] { sub = host.Open(17); }), QStringLiteral("17"));
    EXPECT_EQ(sub, nullptr);
    EXPECT_EQ(host.Count(), children) << "the settings dialog is no child window";

    EXPECT_TRUE(ModalTagWhile<frmTraceScale>([&] { sub = host.Open(20); }).isEmpty())
        << "no references without a trace on display";
    EXPECT_EQ(sub, nullptr);
    EXPECT_EQ(host.Count(), children);

    window->OpenChild(16);
    auto* trace = qobject_cast<frmTrace*>(host.ActiveWidget());
    ASSERT_NE(trace, nullptr);
    log->answers.push_back(WriteTrace());
    window->Menus().Open->trigger();
    ASSERT_TRUE(trace->DataLoaded());
    EXPECT_EQ(ModalTagWhile<frmTraceScale>([&] { sub = host.Open(20); }), QStringLiteral("20"));
    EXPECT_EQ(ModalTagWhile<frmTraceSet1>([&] { sub = host.Open(17); }), QStringLiteral("17"));
    EXPECT_EQ(sub, nullptr);
    EXPECT_EQ(host.Count(), children + 1) << "only the trace window";
    EXPECT_EQ(host.ActiveWidget(), trace);
}

// A trace file of version 1.0: a series-37 drive in mode 3 (sources 1 and 5), its samples
// the drive's words as read, each a time word and one word per channel.
const char kOldTraceFile[] =
    "KELDAR Trace Data,1.0\r\n"
    "\"I\",\"M\",37\r\n\"I\",\"C\",3.7\r\n\"I\",\"V\",200\r\n\"I\",\"I\",16.5\r\n"
    "\"P\",520,1\r\n\"P\",521,5\r\n\"P\",522,9999\r\n\"P\",523,9999\r\n\"P\",524,9999\r\n\"P\",525,9999\r\n"
    "\"P\",526,9999\r\n\"P\",527,9999\r\n\"P\",528,9999\r\n\"P\",529,9999\r\n\"P\",530,1\r\n\"P\",531,3\r\n"
    "\"P\",532,9999\r\n\"P\",533,9999\r\n\"P\",534,1000\r\n\"P\",535,0\r\n\"P\",536,80\r\n"
    "\"S\",0,1500\r\n\"S\",1,16.5\r\n\"S\",2,150\r\n"
    "\"T\",3\r\n"
    "\"D\",1,3000,-1200\r\n\"D\",1,3010,-1100\r\n\"D\",1,3020,-1000\r\n\"D\",1,3030,-900\r\n\"D\",1,3040,-800\r\n";

TEST_F(TraceWindowShell, AnOldVersionFileIsDecodedByItsOwnHeaderAndSavedAsTheCurrentVersion)
{
    Settings().DefaultSysFile = WriteSystem({0});
    auto window = StartWithDialogs();
    window->OpenChild(16);
    auto* trace = qobject_cast<frmTrace*>(window->Children().ActiveWidget());
    ASSERT_NE(trace, nullptr);
    dir.Write("old.tdt", kOldTraceFile);
    log->answers.push_back(QString::fromStdString(dir.File("old.tdt")));
    window->Menus().Open->trigger();
    ASSERT_TRUE(trace->DataLoaded());

    const TraceInfo& info = TraceState().TraceDataInfo;
    // Both come from the file's own "I" lines, M 37 and C 3.7, not from the station configured in
    // the system.
    EXPECT_EQ(info.ModelCode, 37);
    EXPECT_EQ(info.Capacity, 3.7f);
    // The five "D" lines of the file in a row, three words each: the time word, then channels 1
    // and 2.
    const std::vector<std::int16_t> words{1, 3000, -1200, 1, 3010, -1100, 1, 3020, -1000, 1, 3030, -900, 1, 3040, -800};
    // The expected table comes from the same decoder, so the comparison tests that the file's
    // words and header reach it unchanged, not the scaling itself. That is why exact equality
    // holds, and why a value is also checked not to be zero.
    const std::optional<TraceTable> expected = DecodeTraceWords(words, info);
    ASSERT_TRUE(expected);
    // A copy, because opening the saved file further down replaces the window's values.
    const TraceTable decoded = trace->Values();
    EXPECT_EQ(decoded, *expected);
    // The header row and five samples.
    ASSERT_EQ(decoded.size(), 6u);
    // Row 0 holds the sources of the channels, 1 from Pr.520 and 5 from Pr.521.
    EXPECT_EQ(decoded[0][1], 1.0f);
    EXPECT_EQ(decoded[0][2], 5.0f);
    EXPECT_NE(decoded[1][1], 0.0f) << "the words scaled, not zero";
    EXPECT_EQ(trace->TriggerSample(), 3);

    log->answers.push_back(QString::fromStdString(dir.File("new.tdt")));
    QTest::keyClick(&trace->Panel(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(log->saves.size(), 1u);
    const std::string saved = dir.Read("new.tdt");
    EXPECT_EQ(saved.rfind("KELDAR Trace Data,1.1\r\n", 0), 0u);
    EXPECT_NE(saved.find("\"T\",3\r\n"), std::string::npos);

    // The saved file is opened again to show that the values written in the current version read
    // back as those decoded from the old words.
    log->answers.push_back(QString::fromStdString(dir.File("new.tdt")));
    window->Menus().Open->trigger();
    ASSERT_EQ(trace->Values().size(), decoded.size());
    for (std::size_t r = 0; r < decoded.size(); ++r) {
        // Column 0 is the time and columns 1 and 2 the two channels in use.
        for (std::size_t c = 0; c < 3; ++c) {
            // Compared with a tolerance, since the values have been through text and back.
            EXPECT_NEAR(trace->Values()[r][c], decoded[r][c], 1e-3) << r << ' ' << c;
        }
    }
}

}  // namespace
