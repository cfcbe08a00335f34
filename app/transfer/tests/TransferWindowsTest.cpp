// The windows of the list commands on the offscreen platform: the result lists and
// their check box and row errors, the initialisation dialog's choice behind its
// confirmation, and the batch window's single start, Cancel and progress.
#include "app/core/Profile.h"
#include "app/core/Settings.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ListFill.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/ListModel.h"
#include "app/transfer/frmAllrw.h"
#include "app/transfer/frmLoadmsg.h"
#include "app/transfer/frmParamInit.h"
#include "app/transfer/frmRWErr.h"
#include "app/transfer/testsupport/RecordingLink.h"
#include "platform/testsupport/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The all list of the test model filled in a window without a screen.
struct ListUnderTest {
    // The model comes first, since the list is filled from it, and the columns are set up before
    // FillList writes rows into the grid.
    ListUnderTest()
    {
        model.Configure();
        SetupGridColumns(window.grid);
        FillList(window, true);
    }
    // Members are built in this order and destroyed in reverse, so the model outlives the window
    // that shows it.
    ListModelFixture model;
    BoxRecorder boxes;
    FakeListWindow window;
};

TEST(TransferWindows, TheResultListsShowTheirEntriesAndKeepTheCheckBox)
{
    ListModelFixture model;
    model.Configure();
    TempDir dir;
    // A settings file in a temporary directory lets the OK button really write, without touching a
    // file outside the test.
    Settings().SettingsFile = QString::fromStdString((dir.Path() / "keldarin.ini").string());
    Settings().PrAutoCheck = QStringLiteral("1");
    // An entry holds the drive's text before the PC's, while the list shows the PC's column first:
    // {7, "9.9", "12.5"} becomes "12.5" and then "9.9".
    const std::vector<CheckError> checks = {{7, "9.9", "12.5"}, {8, "Error NO.2001", "Not setup"}};
    frmRWErr check;
    check.SetCheckErrors(checks, 2);
    EXPECT_EQ(check.windowTitle(), QStringLiteral("Check Error"));
    EXPECT_EQ(check.List().MaxRows(), 2);
    EXPECT_EQ(check.Count().text(), QStringLiteral("2"));
    // The block runs from column 1, row 0 to column 4, row 2. Row 0 is the header; cells are
    // parted by tabs and rows by CR LF.
    EXPECT_EQ(check.List().Clip({1, 0, 4, 2}),
              QStringLiteral("NO.\tName\tInside PC\tVFD Side\r\n7\tAcceleration time\t12.5\t9.9\r\n"
                             "8\tDeceleration time\tNot setup\tError NO.2001"));
    EXPECT_EQ(check.List().Look().HeaderBack, QColor(0, 0, 255));
    EXPECT_EQ(check.List().Look().HeaderShadow, QColor(0, 0, 0x40));
    EXPECT_EQ(check.List().Look().HeaderFore, QColor(Qt::white));
    EXPECT_FALSE(check.AutoCheck().isHidden());
    EXPECT_TRUE(check.AutoCheck().isChecked());
    check.AutoCheck().setChecked(false);
    // OK carries the box into Settings() and into the settings file; both are checked, since
    // either could change without the other.
    check.accept();
    EXPECT_EQ(Settings().PrAutoCheck, QStringLiteral("0"));
    QString stored;
    ASSERT_TRUE(
        IniRead(Settings().SettingsFile, QString::fromLatin1(kSectionUserSet), QStringLiteral("PrAutoCheck"), stored));
    EXPECT_EQ(stored, QStringLiteral("0"));

    // The second entry has no value and no error code. Its -1 must show as an empty cell and its
    // code 0 as 2000, while 0x80010004 shows as 4.
    const std::vector<WriteError> writes = {{7, "Acceleration time", 12.5f, 0x80010004u}, {199, "User", -1.0f, 0}};
    frmRWErr write;
    write.SetWriteErrors(writes, 2);
    EXPECT_EQ(write.windowTitle(), QStringLiteral("Write Error"));
    EXPECT_TRUE(write.AutoCheck().isHidden());
    EXPECT_EQ(write.List().Clip({3, 1, 4, 2}), QStringLiteral("12.5\t4\r\n\t2000"));
    // The write list hides the check box, and its OK must leave the setting as the check list
    // stored it.
    write.accept();
    EXPECT_EQ(Settings().PrAutoCheck, QStringLiteral("0"));
    // The settings are global; the path must not go on pointing into this test's temporary
    // directory.
    Settings().SettingsFile.clear();
}

// A setting other than 0 or 1 acts as on: the box shows ticked, and an unchanged OK
// writes nothing.
TEST(TransferWindows, AnOddPrAutoCheckShowsTickedAndStaysAsItWas)
{
    ListModelFixture model;
    model.Configure();
    Settings().PrAutoCheck = QStringLiteral("2");
    frmRWErr read;
    read.SetReadErrors({{7, "Acceleration time", 0x80010101u}}, 1);
    EXPECT_TRUE(read.AutoCheck().isChecked());
    read.accept();
    // Storing the ticked state without comparing it first would have turned "2" into "1".
    EXPECT_EQ(Settings().PrAutoCheck, QStringLiteral("2"));
}

// A settings file that cannot be written is reported; the choice still acts.
TEST(TransferWindows, AFailedPrAutoCheckWriteIsReported)
{
    ListModelFixture model;
    model.Configure();
    BoxRecorder boxes;
    TempDir dir;
    // The path names a directory, so it cannot be opened as a file to write.
    Settings().SettingsFile = QString::fromStdString(dir.Path().string());
    Settings().PrAutoCheck = QStringLiteral("1");
    frmRWErr read;
    read.SetReadErrors({{7, "Acceleration time", 0x80010101u}}, 1);
    // The box has to change, because an unchanged OK writes nothing and there would be no failure
    // to report.
    read.AutoCheck().setChecked(false);
    read.accept();
    // Stops the test here if no box came, since the next line takes the first one.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.contains(Settings().SettingsFile)) << boxes.boxes[0].message.toStdString();
    EXPECT_EQ(Settings().PrAutoCheck, QStringLiteral("0"));
    Settings().SettingsFile.clear();
}

TEST(TransferWindows, ARowErrorOpensTheCommunicationErrorBox)
{
    ListModelFixture model;
    model.Configure();
    BoxRecorder boxes;
    frmRWErr read;
    read.SetReadErrors({{7, "Acceleration time", 0x80010101u}}, 1);
    // A read error has no value to show, so column 3 is hidden; the error number stays in column 4
    // as in the write list.
    EXPECT_TRUE(read.List().ColumnHidden(3));
    EXPECT_EQ(read.List().Text(4, 1), QStringLiteral("2001"));
    read.ShowRowError(1);
    ASSERT_EQ(boxes.boxes.size(), 1u);

    frmRWErr check;
    check.SetCheckErrors({{7, "9.9", "12.5"}, {8, "Error NO.2001", "Not setup"}}, 2);
    // Row 1 is a plain difference between two values and has no error number, so no box opens. Row
    // 2 carries "Error NO.2001" and opens one.
    check.ShowRowError(1);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    check.ShowRowError(2);
    EXPECT_EQ(boxes.boxes.size(), 2u);
    // The check list has just the text "2001" and the read list the code 0x80010101, yet both lead
    // to the same message.
    EXPECT_EQ(boxes.boxes[1].message, boxes.boxes[0].message);

    frmRWErr changes;
    // Change rows hold four texts and no error, so a row click must stay without effect.
    changes.SetChangeRows({{"7", "Acceleration time", "5", "6"}});
    changes.ShowRowError(1);
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST(TransferWindows, InitialisationIsChosenOnlyAfterTheConfirmation)
{
    ListModelFixture model;
    model.Configure();
    BoxRecorder boxes;
    frmParamInit dialog;
    EXPECT_TRUE(dialog.Option(2).isEnabled());
    // Ticking an option is not yet a choice; the answer to the confirmation decides whether it
    // counts.
    dialog.Option(1).setChecked(true);
    // Anything recorded as a box takes its answer from this list: 2 refuses here, and 1 further
    // down accepts.
    boxes.answers = {2};
    dialog.accept();
    // A refused confirmation leaves 3, the value for nothing chosen, although option 1 is ticked.
    EXPECT_EQ(dialog.Choice(), 3);
    boxes.answers = {1};
    // The same dialog can be accepted again after a refusal, and it asks again: two boxes in all.
    dialog.accept();
    EXPECT_EQ(dialog.Choice(), 1);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1230));

    // The model name is changed before the second dialog is built, and that dialog comes up with
    // option 2 disabled.
    SystemData().StationTable.Station[0].ModelName.Assign(QStringLiteral("VQ-L320"));
    frmParamInit l3;
    EXPECT_FALSE(l3.Option(2).isEnabled());
}

TEST(TransferWindows, CancelStopsTheBatchAfterTheParameterInHand)
{
    ListUnderTest list;
    BoxRecorder& boxes = list.boxes;
    FakeListWindow& window = list.window;
    RecordingLink link;
    BatchResults results;
    // A refusal, not a time-out, so the check goes on to Pr.5 after it.
    link.failures[1] = 0x80010004u;
    // The hook runs inside the call to the link, while AllrwSet is still busy, which is the one
    // moment when the batch window can be found as the active modal widget.
    link.onCall = [](const QString& call) {
        auto* batch = qobject_cast<frmAllrw*>(QApplication::activeModalWidget());
        // ASSERT_NE returns from the lambda alone, not from the test; it keeps the lines below
        // from using a null window.
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->windowTitle(), QStringLiteral("Block Check"));
        if (call == QStringLiteral("R 5")) {
            // The click comes during the read of Pr.5. That read still completes, and no "R"
            // follows it.
            QTest::mouseClick(&batch->CancelButton(), Qt::LeftButton);
        }
    };
    const BatchAnswer answer = AllrwSet(link, results, window, BatchOperation::Check, false);
    EXPECT_EQ(link.calls.join(' '), QStringLiteral("R 1 R 5"));
    EXPECT_TRUE(answer.Cancelled);
    // The refused Pr.1 counts as one check error, and cancelling does not discard it.
    EXPECT_EQ(answer.Result, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(TransferWindows, ABatchRunsOnceAndAWriteWithNothingSentAnswersMinusOne)
{
    ListUnderTest list;
    ListModelFixture& model = list.model;
    BoxRecorder& boxes = list.boxes;
    FakeListWindow& window = list.window;
    for (ParamValue& v : model.Data().Values) {
        // Without updated values a write has nothing to send, which must answer -1 and not count
        // as cancelled.
        v.Updated = -1.0f;
    }
    RecordingLink link;
    BatchResults results;
    const BatchAnswer nothing = AllrwSet(link, results, window, BatchOperation::Write, false);
    EXPECT_EQ(nothing.Result, -1);
    EXPECT_FALSE(nothing.Cancelled);

    int runs = 0;
    frmAllrw batch(1213, 1206, 20, [&runs](frmAllrw& frame) {
        ++runs;
        // A second show event reaches the frame while its work is running, and the pending events
        // are then let through. If showing started the work unconditionally, runs would reach 2.
        QShowEvent again;
        QApplication::sendEvent(&frame, &again);
        frame.LetEventsThrough();
    });
    EXPECT_TRUE(batch.Run());
    EXPECT_EQ(runs, 1);

    // Station 7 is not configured in this model, so the write ends with a message before the link
    // is used.
    SystemData().CurrentStation = 7;
    const BatchAnswer unconfigured = AllrwSet(link, results, window, BatchOperation::Write, false);
    EXPECT_EQ(unconfigured.Result, -1);
    // One box over both writes: the one with nothing to send showed none.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, LoadText(1247));
    EXPECT_TRUE(link.calls.isEmpty());
}

// A batch that does not run (Esc pressed as the window shows, or the station not
// configured) sends nothing and answers with nothing of the previous batch's list;
// after Esc it says that the user cancelled.
TEST(TransferWindows, ABatchThatDoesNotRunAnswersWithNothingGathered)
{
    struct Case {
        const char* how;
        BatchOperation op;
        bool escape;
        int result;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"Esc, write", BatchOperation::Write, true, -1, 0},
        {"Esc, check", BatchOperation::Check, true, 0, 0},
        {"Esc, read", BatchOperation::Read, true, 0, 0},
        {"no station, check", BatchOperation::Check, false, 0, 1},
        {"no station, read", BatchOperation::Read, false, 0, 1},
    };
    for (const Case& c : cases) {
        ListUnderTest list;
        for (ParamValue& v : list.model.Data().Values) {
            // Gives a write something to send, so that the empty call list is due to the batch not
            // running.
            v.Updated = 1.0f;
        }
        RecordingLink link;
        // One old entry in each of the three lists. A batch that answered from them would give 1
        // instead of 0 or -1.
        BatchResults results{{{7, "1", "2"}}, {{7, "Acceleration time", 1}}, {{7, "Acceleration time", 1.0f, 1}}};
        if (c.escape) {
            // AllrwSet does not return until its window closes, so the key press is queued
            // beforehand. The zero timer fires when the window's event loop starts to run.
            QTimer::singleShot(0, [] {
                QWidget* batch = QApplication::activeModalWidget();
                ASSERT_NE(batch, nullptr);
                QTest::keyClick(batch, Qt::Key_Escape);
            });
        } else {
            SystemData().CurrentStation = 7;
        }
        const BatchAnswer answer = AllrwSet(link, results, list.window, c.op, false);
        // A write that did not run answers -1, a check or read 0.
        EXPECT_EQ(answer.Result, c.result) << c.how;
        EXPECT_EQ(answer.Cancelled, c.escape) << c.how;
        EXPECT_EQ(link.calls.join(' '), QString()) << c.how;
        EXPECT_EQ(list.boxes.boxes.size(), c.boxes) << c.how;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.how;
    }
}

TEST(TransferWindows, TheBarShowsTheShareDone)
{
    struct Case {
        int total;
        std::vector<int> steps;
        std::vector<int> percents;
        std::vector<bool> drawn;
    };
    // 16 of 32 is 50 percent, and 31 of 32 is 96.875, shown as 97. Step 4 of 4 given twice draws
    // once, since nothing changed. A total of 0 counts as finished and is not divided by. 1 of 200
    // is 0.5, which shows as 0, yet the first step is still drawn.
    const Case cases[] = {
        {32, {0, 16, 31}, {0, 50, 97}, {true, true, true}},
        {4, {4, 4}, {100, 100}, {true, false}},
        {0, {1}, {100}, {true}},
        {200, {1}, {0}, {true}},
    };
    for (const Case& c : cases) {
        BatchProgress progress(c.total);
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            // An empty result means the bar needs no drawing; Percent keeps its value all the
            // same.
            const std::optional<ProgressDraw> draw = progress.Step(c.steps[k]);
            EXPECT_EQ(draw.has_value(), c.drawn[k]) << c.total;
            EXPECT_EQ(progress.Percent(), c.percents[k]) << c.total;
        }
    }
}

// The single read runs its one step after the window shows and closes it; Pr.900
// is never read, so nothing is reported.
TEST(TransferWindows, TheSingleTransferWindowRunsItsStepOnce)
{
    ListUnderTest list;
    RecordingLink link;
    // The reading window returns by itself although nothing is asked; a step that failed to close
    // it would leave the call hanging.
    frmLoadmsg::Reading(link, 900, 13, list.window, list.window.grid);
    EXPECT_TRUE(list.boxes.boxes.empty());
    EXPECT_TRUE(link.calls.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The window is up, captioned by its step, while the drive is asked.
    QStringList captions;
    link.onCall = [&](const QString&) {
        // Without a window an empty caption is recorded, so the comparison fails instead of the
        // hook using a null pointer.
        const QWidget* shown = QApplication::activeModalWidget();
        captions << (shown != nullptr ? shown->windowTitle() : QString());
    };
    // One answer for the result box of the read and one for that of the write.
    list.boxes.answers = {1, 1};
    frmLoadmsg::Reading(link, 1, 1, list.window, list.window.grid);
    // Column 6 is where the single write takes its value from; the 50 entered here comes out as "W
    // 1 50".
    list.window.grid.SetText(6, 1, QStringLiteral("50"));
    frmLoadmsg::Writing(link, 1, 1, list.window, list.window.grid);
    EXPECT_EQ(link.calls, (QStringList{QStringLiteral("R 1"), QStringLiteral("W 1 50")}));
    EXPECT_EQ(captions, (QStringList{LoadText(75), LoadText(76)}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The result box shows alone: the transfer window has closed before it.
    std::vector<bool> busyShown;
    // Replaces the recorder for the rest of the test, because the state of the windows has to be
    // looked at when the box is requested, not afterwards.
    SetMessageBoxPresenter([&busyShown](const MessageBoxRequest&) {
        const QWidget* busy = nullptr;
        // The transfer window is created inside Reading and Writing and cannot be reached
        // directly, so it is searched for by object name among the top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmLoadmsg") && w->isVisible()) {
                busy = w;
            }
        }
        busyShown.push_back(busy != nullptr);
        return 1;
    });
    frmLoadmsg::Reading(link, 1, 1, list.window, list.window.grid);
    list.window.grid.SetText(6, 1, QStringLiteral("50"));
    frmLoadmsg::Writing(link, 1, 1, list.window, list.window.grid);
    // Two entries also show that each transfer asked for exactly one box.
    EXPECT_EQ(busyShown, (std::vector<bool>{false, false}));

    // Shows that the search above could have found something: the window really has that object
    // name and counts as visible once shown. Otherwise two false entries would prove nothing.
    frmLoadmsg busy;
    EXPECT_EQ(busy.objectName(), QStringLiteral("frmLoadmsg"));
    busy.show();
    QApplication::processEvents();
    EXPECT_TRUE(busy.isVisible());
}

}  // namespace
