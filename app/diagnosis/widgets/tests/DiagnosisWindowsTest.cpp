// The alarm and diagnosis windows on the offscreen platform over a scripted link:
// the history rows and cells, their details and file; the pop-up's two forms; the
// symptom rows by line state and the charts they open; the current hint sheet; the
// health check's cells and colours, and its values waiting for a fresh read with their
// tooltip.
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/AlarmHistoryState.h"
#include "app/diagnosis/widgets/frmAlarmGo.h"
#include "app/diagnosis/widgets/frmAlmRireki.h"
#include "app/diagnosis/widgets/frmArarmOff.h"
#include "app/diagnosis/widgets/frmArarmOn.h"
#include "app/diagnosis/widgets/frmErrKalte1.h"
#include "app/diagnosis/widgets/frmErrKalte2.h"
#include "app/diagnosis/widgets/frmErrKalte6.h"
#include "app/diagnosis/widgets/frmErrKalte13.h"
#include "app/diagnosis/widgets/frmStatsChk.h"
#include "app/diagnosis/testsupport/DiagnosisFixture.h"
#include "app/diagnosis/testsupport/ScriptedDiagnosisLink.h"
#include "app/link/LinkSession.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/link/widgets/WaitingLook.h"
#include "grid/GridModel.h"
#include "grid/view/GridView.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/TextRoom.h"
#include "platform/testsupport/TempDir.h"

#include "app/diagnosis/widgets/DiagnosisControls.h"

#include <QApplication>
#include <QSignalSpy>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Turns the event loop until the window's pass of reads ended.
template <typename Window>
bool ReadsEnded(const Window& window)
{
    // Gives false if the pass still runs after 30 s, so callers assert it before they look at
    // cells that the pass may not have filled yet.
    return QTest::qWaitFor([&window] { return !window.Reading(); }, 30000);
}

// Opens the windows online with stations 3 and 5 configured. In the grids a station's row is its
// number plus one, under the heading row 0: station 3 is row 4, station 5 is row 6. The expected
// cells throughout these tests follow from that.
class DiagnosisWindows : public DiagnosisFixture {
protected:
    void SetUp() override
    {
        DiagnosisFixture::SetUp();
        LinkSession().OnlineFlag = -1;
        Configure({3, 5});
    }
    void TearDown() override
    {
        // The online flag lives in the session, which outlasts the fixture, so it goes back to
        // offline for whichever test comes next.
        LinkSession().OnlineFlag = 0;
        DiagnosisFixture::TearDown();
    }

    // A scripted link handed to a window; `link` stays usable.
    std::unique_ptr<DiagnosisLink> Link()
    {
        // Keys are station and history entry, counted from 1. Entry n stands in grid column n + 1,
        // so {3, 1} shows as E.OC1 at column 2, row 4, and {5, 2} as E.THM at column 3, row 6.
        auto owned = std::make_unique<ScriptedDiagnosisLink>();
        owned->codes[{3, 1}] = 0x10;
        owned->codes[{5, 2}] = 0x31;
        // Taken before ownership moves away with the return. A second call points `link` at the
        // newer script, so a test that opens two windows checks the reads of the second.
        link = owned.get();
        return owned;
    }

    // Not owned, and null until Link() is called. It is valid only as long as whoever took the
    // unique_ptr keeps the script alive.
    ScriptedDiagnosisLink* link = nullptr;
    BoxRecorder boxes;
};

TEST_F(DiagnosisWindows, AlarmHistoryShowsTheConfiguredRowsAndTheDetailsOfAnAlarm)
{
    // The history window starts its reads as it opens and finishes them on the event loop, hence
    // the wait before any cell is checked.
    frmAlmRireki window({}, Link());
    ASSERT_TRUE(ReadsEnded(window));
    GridModel& grid = window.Grid();
    EXPECT_EQ(grid.Text(1, 0), QStringLiteral("Node"));
    EXPECT_EQ(grid.Text(9, 0), QStringLiteral("8"));
    // The grid holds a row for every station number from 0 to 31; those not configured are hidden
    // rather than left out, which keeps the row numbers fixed.
    for (int s = 0; s < 32; ++s) {
        EXPECT_EQ(grid.RowHidden(s + 1), s != 3 && s != 5) << s;
    }
    EXPECT_EQ(grid.Text(1, 4), QStringLiteral("03"));
    EXPECT_EQ(grid.Text(2, 4), QStringLiteral("E.OC1"));
    EXPECT_EQ(grid.Text(3, 6), QStringLiteral("E.THM"));
    // Nothing is scripted for station 3's second entry: an entry without an alarm is an empty
    // cell, not an error text.
    EXPECT_EQ(grid.Text(3, 4), QString());
    EXPECT_EQ(grid.Format(2, 4).Back, QColor(255, 255, 255));
    EXPECT_EQ(grid.Format(2, 6).Back, QColor(192, 255, 255));
    window.SelectCell(2, 4);
    EXPECT_TRUE(window.TimeLabel().text().startsWith(QStringLiteral("E.OC1:Overcurrent trip\n")));
    EXPECT_EQ(window.MessageLabel().text(), QStringLiteral("Too much current."));
    // Moving to an entry without an alarm must clear the details left by the cell before it.
    window.SelectCell(3, 4);
    EXPECT_TRUE(window.TimeLabel().text().isEmpty());
    window.SetButton(true);
    EXPECT_TRUE(window.BlockReadButton().isEnabled());
    // The stations change while the window is open, so SetButton is called again: even when asked
    // to enable, it leaves the block read off without a station to read.
    Configure({});
    window.SetButton(true);
    EXPECT_FALSE(window.BlockReadButton().isEnabled()) << "no configured station";
}

TEST_F(DiagnosisWindows, AFailedEntryShowsItsErrorAndAClickEmptiesTheDetails)
{
    // Link() has to come first because it sets `link`, and the failure has to be in the script
    // before the window is built, since its reads begin there.
    auto owned = Link();
    // The numbers are station, entry and datum. Datum 0 is the alarm code and 1 to 4 the running
    // data, so here the last datum of station 5's second entry fails. The whole entry then shows
    // TimeOut, even though its code 0x31 is scripted.
    link->failures["history 5 2 4"] = kResultTimeout;
    frmAlmRireki window({}, std::move(owned));
    ASSERT_TRUE(ReadsEnded(window));
    EXPECT_EQ(window.Grid().Text(3, 6), QStringLiteral("TimeOut"));
    // A good cell is selected first to fill both labels; otherwise their being empty after the
    // failed cell would prove nothing.
    window.SelectCell(2, 4);
    window.SelectCell(3, 6);
    EXPECT_TRUE(window.TimeLabel().text().isEmpty());
    EXPECT_TRUE(window.MessageLabel().text().isEmpty());
}

TEST_F(DiagnosisWindows, TheDetailsFollowTheCellTheKeysMoveTo)
{
    frmAlmRireki window({}, Link());
    ASSERT_TRUE(ReadsEnded(window));
    window.show();
    auto* view = window.findChild<GridView*>();
    ASSERT_NE(view, nullptr);
    // The model's index is row first and counts from 0, while Text is column first with the
    // headings at 0: index(3, 1) is the cell Text(2, 4). The window is shown beforehand so that
    // the view has a geometry to click in.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(window.Grid().index(3, 1)).center());
    EXPECT_EQ(window.MessageLabel().text(), QStringLiteral("Too much current."));
    // Down skips the hidden rows to station 05's first entry (none), Right to its second.
    struct Step {
        Qt::Key key;
        const char* explanation;
    };
    // The last step goes Up from station 5's second entry to station 3's second, which is empty,
    // so the explanation must vanish again.
    const Step steps[] = {{Qt::Key_Down, ""}, {Qt::Key_Right, "Check Pr.9."}, {Qt::Key_Up, ""}};
    for (const Step& step : steps) {
        QTest::keyClick(view, step.key);
        EXPECT_EQ(window.MessageLabel().text(), QString::fromLatin1(step.explanation)) << step.key;
        // The time label and the explanation fill and empty together.
        EXPECT_EQ(window.TimeLabel().text().isEmpty(), std::string(step.explanation).empty()) << step.key;
    }
}

TEST_F(DiagnosisWindows, AFileShowsItsRowsUntilTheWindowIsActivatedAgain)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.File("history.adt"));
    {
        // The first window only produces the file; its block ends before the state is reset, so
        // the second window starts without it.
        frmAlmRireki window({}, Link());
        ASSERT_TRUE(ReadsEnded(window));
        ASSERT_TRUE(window.AlarmDataWrite(path));
        EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" ") + path));
    }
    LinkSession().OnlineFlag = 0;
    // The history outlasts the windows. With it emptied, the line offline and only station 0
    // configured, whatever appears for stations 3 and 5 below can have come only from the file.
    ResetAlarmHistoryState();
    Configure({0});
    frmAlmRireki window({}, Link());
    EXPECT_EQ(window.Grid().Text(2, 4), QString());
    ASSERT_TRUE(window.AlarmDataRead(path));
    EXPECT_FALSE(window.Grid().RowHidden(4));
    EXPECT_FALSE(window.Grid().RowHidden(6));
    // Station 0 is configured, yet its row is hidden while the file is shown: the file's stations
    // replace the configured ones.
    EXPECT_TRUE(window.Grid().RowHidden(1));
    EXPECT_EQ(window.Grid().Text(2, 4), QStringLiteral("E.OC1"));
    // Activation brings back the configured stations' rows but does not clear the loaded entries,
    // so row 4 is hidden with its text still in place.
    window.Activated();
    EXPECT_TRUE(window.Grid().RowHidden(4));
    EXPECT_FALSE(window.Grid().RowHidden(1));
    EXPECT_EQ(window.Grid().Text(2, 4), QStringLiteral("E.OC1")) << "the loaded entries stay";
    EXPECT_EQ(window.Grid().Text(2, 1), QString());
}

TEST_F(DiagnosisWindows, ReopenedOfflineTheCellsAreEmptyButTheHistoryStays)
{
    {
        frmAlmRireki window({}, Link());
        ASSERT_TRUE(ReadsEnded(window));
    }
    LinkSession().OnlineFlag = 0;
    frmAlmRireki window({}, Link());
    EXPECT_EQ(window.Grid().Text(2, 4), QString());
    // The state counts entries from 0: History[3][0] is the entry that the script calls {3, 1}.
    EXPECT_EQ(AlarmHistoryState().History[3][0].AlarmCode, 0x10);
    // `link` is now the second window's script, so this shows that opening offline asks for
    // nothing.
    EXPECT_TRUE(link->reads.empty());
}

TEST_F(DiagnosisWindows, AlarmDiagnosisListsTheLatestAlarmAndItsRunningData)
{
    auto owned = Link();
    // Datum 2 of station 5's latest alarm fails. Running datum n stands in column n + 2, so the
    // error appears in column 4.
    link->failures["history 5 1 2"] = kResultTimeout;
    frmArarmOn window({}, std::move(owned));
    ASSERT_TRUE(ReadsEnded(window));
    GridModel& grid = window.Grid();
    EXPECT_EQ(grid.Text(2, 0), QStringLiteral("Latest Alarm"));
    EXPECT_EQ(grid.Text(2, 4), QStringLiteral("E.OC1:Overcurrent trip"));
    // The scripted running data read 12.51 to 12.54 for data 1 to 4, in columns 3 to 6.
    EXPECT_EQ(grid.Text(3, 4), QStringLiteral("12.51"));
    EXPECT_EQ(grid.Text(6, 4), QStringLiteral("12.54"));
    EXPECT_EQ(grid.Text(4, 6), QStringLiteral("TimeOut"));
    EXPECT_TRUE(grid.RowHidden(1));
    // Station 3 takes five reads, the code and four running data. Station 5 stops at its failed
    // datum 2 after three: 5 + 3 = 8. Reading on after a failure would give 10.
    EXPECT_EQ(link->reads.size(), 8u);
}

TEST_F(DiagnosisWindows, PopUpOffersTheDiagnosisWindowOrOnlyInforms)
{
    // The pop-ups take the link by reference, so it is declared before them and outlives them.
    // They read while being built, which is why no wait follows and why the failure set further
    // down affects the last pop-up alone.
    ScriptedDiagnosisLink scripted;
    scripted.codes[{2, 1}] = 0x10;
    frmAlarmGo offer(2, false, scripted);
    EXPECT_EQ(offer.windowTitle(), QStringLiteral("Cyclic Process"));
    EXPECT_EQ(offer.CodeLabel().text(), QStringLiteral("E.OC1"));
    EXPECT_EQ(offer.NameLabel().text(), QStringLiteral("Overcurrent trip"));
    EXPECT_FALSE(offer.NoButton().isHidden());
    EXPECT_FALSE(offer.QuestionLabel().isHidden());
    EXPECT_EQ(offer.YesButton().text(), QStringLiteral("&Yes"));
    EXPECT_EQ(offer.AlarmText(), QStringLiteral("(E.OC1)"));
    offer.YesButton().click();
    // Yes answers -1 and No answers 0.
    EXPECT_EQ(offer.Answer(), -1);

    frmAlarmGo inform(2, true, scripted);
    EXPECT_TRUE(inform.NoButton().isHidden());
    EXPECT_TRUE(inform.QuestionLabel().isHidden());
    EXPECT_EQ(inform.YesButton().text(), QStringLiteral("OK"));

    scripted.failures["history 2 1 0"] = kResultTimeout;
    frmAlarmGo failed(2, false, scripted);
    EXPECT_EQ(failed.CodeLabel().text(), QStringLiteral("TimeOut"));
    EXPECT_EQ(failed.AlarmText(), QStringLiteral("(TimeOut)"));
    // With a time-out in place of the alarm code there is no alarm to give help on.
    EXPECT_FALSE(failed.HelpButton().isEnabled());
    failed.NoButton().click();
    EXPECT_EQ(failed.Answer(), 0);
}

TEST_F(DiagnosisWindows, OfflineSymptomRowsAreGreyAndRefused)
{
    LinkSession().OnlineFlag = 0;
    frmArarmOff window({}, Link());
    std::vector<QString> opened;
    // ChooseSymptom hands the chart to this runner, so the test can note which one was opened
    // without having to close a dialog. The name is copied because the chart is lent for the call.
    window.SetChartRunner([&](QDialog& chart) { opened.push_back(chart.objectName()); });
    window.ChooseSymptom(2);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.startsWith(QStringLiteral("Off line.")));
    EXPECT_TRUE(opened.empty());
    // The symptom's text is set even when the choice is refused.
    EXPECT_EQ(window.strTrblMsg, QStringLiteral("NO.2 There is no rotation."));
    // These rows open offline as well. Rows 13 and 14 share one sheet, so its name is expected
    // twice.
    for (const int row : {6, 7, 8, 12, 13, 14, 15}) {
        window.ChooseSymptom(row);
    }
    EXPECT_EQ(opened, (std::vector<QString>{"frmErrKalte6", "frmErrKalte7", "frmErrKalte8", "frmErrKalte12",
                                             "frmErrKalte13", "frmErrKalte13", "frmErrKalte15"}));
    EXPECT_TRUE(link->reads.empty()) << "the hint sheets read nothing";

    LinkSession().OnlineFlag = -1;
    // The flag alone does not change the rows; ModeChange brings them in line with it.
    window.ModeChange();
    window.ChooseSymptom(3);
    ASSERT_EQ(opened.size(), 8u);
    // Row 3 has no chart of its own and opens the one of row 2. It is the eighth chart, after the
    // seven opened offline.
    EXPECT_EQ(opened.back(), QStringLiteral("frmErrKalte2"));
    Configure({});
    // Passing through offline turns the rows grey first; the second ModeChange then has to leave
    // them grey, because no station is configured. The refusal adds the second box to the one from
    // row 2.
    LinkSession().OnlineFlag = 0;
    window.ModeChange();
    LinkSession().OnlineFlag = -1;
    window.ModeChange();
    window.ChooseSymptom(1);
    EXPECT_EQ(boxes.boxes.size(), 2u) << "online without stations the grey rows stay grey";
}

TEST_F(DiagnosisWindows, ChartTwoOfRowThreeIsTitledByItsRow)
{
    frmArarmOff window({}, Link());
    window.SetChartRunner([](QDialog&) {});
    window.ChooseSymptom(3);
    // Created directly, the chart belongs to the test, which can then press its button and look at
    // its lamps.
    auto chart = window.CreateChart(3);
    auto* two = dynamic_cast<frmErrKalte2*>(chart.get());
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->windowTitle(), QStringLiteral("NO.3 The rotation(running) direction does not change."));
    link->inputs = 1;
    // Confirm only starts the reads, so the input state is scripted before it and the lamp and
    // reasons are checked after the wait.
    two->Confirm();
    ASSERT_TRUE(QTest::qWaitFor([two] { return !two->Reading(); }));
    EXPECT_EQ(LampColour(two->Status().LampAt(0)), kLampRed);
    EXPECT_EQ(two->Reasons().Text().toPlainText(), QStringLiteral("It might be a VFD problem."));
    auto sheet = window.CreateChart(14);
    auto* slow = dynamic_cast<frmErrKalte13*>(sheet.get());
    ASSERT_NE(slow, nullptr);
    EXPECT_NE(slow->findChild<QLabel*>(QString(), Qt::FindChildrenRecursively), nullptr);
}

TEST_F(DiagnosisWindows, TheCurrentSheetEndsWithItsThirtyNineRows)
{
    frmArarmOff window({}, Link());
    auto chart = window.CreateChart(6);
    auto* sheet = dynamic_cast<frmErrKalte6*>(chart.get());
    ASSERT_NE(sheet, nullptr);
    const GridModel& grid = sheet->Grid();
    EXPECT_EQ(grid.MaxRows(), 39);
    for (const int row : {1, 3, 8, 11, 12, 14, 17, 18, 20, 27, 31, 35}) {
        // The row count is part of the condition so that a row past the end of the data cannot
        // pass as an empty one.
        EXPECT_EQ(grid.DataRowCount() >= row && (grid.Text(2, row) + grid.Text(3, row) + grid.Text(4, row)).isEmpty(),
                  true)
            << row;
    }
    EXPECT_EQ(grid.Text(3, 9), QStringLiteral("Measures"));
    EXPECT_EQ(grid.Format(3, 9).Back, QColor(0, 0, 0x40));
    EXPECT_EQ(grid.Text(3, 25), QStringLiteral("(3) "));
    EXPECT_EQ(grid.Text(4, 39), QString());
}

TEST_F(DiagnosisWindows, HealthCheckSamplesHoldsAndToggles)
{
    References().MonitorItems = {{2, QStringLiteral("Output current"), QStringLiteral("A"), 1, 0, 0, 1538, 0},
                                 {3, QStringLiteral("Output voltage"), QStringLiteral("V"), 1, 0, 0, 1539, 0}};
    auto owned = Link();
    frmStatsChk window({}, std::move(owned));
    GridModel& grid = window.Grid();
    // One column for the station and one for each of the two monitor items.
    EXPECT_EQ(grid.MaxCols(), 3);
    EXPECT_EQ(grid.Text(2, 0), QStringLiteral("Output current"));
    EXPECT_EQ(window.PrintedGridCaption(), QStringLiteral("Diagnosis Data"));
    window.Activated();
    EXPECT_TRUE(window.Timer().isActive());
    EXPECT_EQ(window.Timer().interval(), 500);
    // A tick reads one station's row, beginning with station 3. Without a scripted value the link
    // answers with the item's code, hence 1538. The event loop does not turn here, so the running
    // timer adds no tick of its own.
    window.SampleNext();
    EXPECT_EQ(grid.Text(2, 4), QStringLiteral("1538"));
    window.ToggleHold();
    EXPECT_FALSE(window.Timer().isActive());
    EXPECT_EQ(window.HoldButton().text(), QStringLiteral("On Hol&d"));
    window.Deactivated();
    window.Activated();
    EXPECT_FALSE(window.Timer().isActive()) << "held: activation does not restart it";
    // The hold has stopped the timer, so no tick can add reads while the wait below turns the
    // event loop; whatever is recorded would come from the toggle.
    link->reads.clear();
    window.ToggleDisplay();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.Redrawing(); }));
    EXPECT_TRUE(link->reads.empty());
    EXPECT_EQ(grid.Text(2, 4), QStringLiteral("----")) << "no model: a reference of 0";
    EXPECT_EQ(window.DisplayButton().text(), QStringLiteral("% &Value"));
}

TEST_F(DiagnosisWindows, HealthCheckTicksChangeOnlyTheCellsWhoseReadingChanged)
{
    References().MonitorItems = {{2, QStringLiteral("Output current"), QStringLiteral("A"), 1, 0, 0, 1538, 0},
                                 {3, QStringLiteral("Output voltage"), QStringLiteral("V"), 1, 0, 0, 1539, 0}};
    frmStatsChk window({}, Link());
    GridModel& grid = window.Grid();
    // Two stations make a round of two ticks. This first round fills the grid, so the spy set up
    // after it sees the repeat round alone.
    window.SampleNext();
    window.SampleNext();
    ASSERT_EQ(grid.Text(2, 4), QStringLiteral("1538"));
    QSignalSpy changes(&grid, &QAbstractItemModel::dataChanged);
    window.SampleNext();
    window.SampleNext();
    EXPECT_EQ(changes.count(), 0) << "a round of the same readings changed the grid";

    MonitorReading higher;
    higher.text = QStringLiteral("7.5");
    higher.unitText = QStringLiteral("A");
    // Four ticks have gone by, two whole rounds, so the next one is station 3's again and picks up
    // this value at once.
    link->stationMonitors[{3, 1538}] = higher;
    window.SampleNext();
    ASSERT_EQ(changes.count(), 1);
    // One change and no more: index(3, 1) is Text(2, 4), while the voltage cell beside it keeps
    // its 1539 without a signal.
    EXPECT_EQ(changes[0][0].value<QModelIndex>(), grid.index(3, 1));
    EXPECT_EQ(grid.Text(2, 4), QStringLiteral("7.5A"));
    EXPECT_EQ(grid.Text(3, 4), QStringLiteral("1539"));
}

// A cell's value read more than three rounds of the stations ago (two stations, one a
// 500 ms tick: 3 s) is shown dim on its faded colour, with the waiting tooltip, until
// its station's row is read again; a held grid and a time-out are never shown waiting.
TEST_F(DiagnosisWindows, HealthCheckShowsAnOverdueValueWaitingUntilItsRowIsReadAgain)
{
    References().MonitorItems = {{2, QStringLiteral("Output current"), QStringLiteral("A"), 1, 0, 0, 1538, 0},
                                 {3, QStringLiteral("Output voltage"), QStringLiteral("V"), 1, 0, 0, 1539, 0}};
    // Stands in for the real time, in milliseconds, so that values age by exact steps without
    // waiting.
    RunsClock clock;
    frmStatsChk window({}, Link());
    GridModel& grid = window.Grid();
    const QColor white(255, 255, 255);
    const QColor faded = WaitingColour(white, QApplication::palette().color(QPalette::Window));
    // If both colours were equal, the background checks below could not tell a waiting cell from a
    // fresh one.
    ASSERT_NE(faded, white);
    // Whether each cell of rows 4 and 6 (stations 3 and 5) shows waiting, checked
    // against its colours.
    const auto waiting = [&grid, &white, &faded] {
        // The order is station 3's two cells, then station 5's two, which is how the expected
        // lists below are to be read.
        std::vector<bool> cells;
        for (const int row : {4, 6}) {
            for (const int col : {2, 3}) {
                const CellFormat format = grid.Format(col, row);
                cells.push_back(format.Dim);
                EXPECT_EQ(format.Back, format.Dim ? faded : white) << col << ", " << row;
                EXPECT_EQ(grid.data(grid.index(row - 1, col - 1), Qt::ToolTipRole).toString(),
                          format.Dim ? WaitingTip() : QString())
                    << col << ", " << row;
            }
        }
        return cells;
    };
    window.SampleNext();
    window.SampleNext();
    ASSERT_EQ(grid.Text(2, 6), QStringLiteral("1538"));
    // Exactly 3000 ms is still in time; one millisecond more makes all four cells overdue.
    clock.now += 3000;
    window.ShowAges();
    EXPECT_EQ(waiting(), std::vector<bool>(4, false));
    clock.now += 1;
    window.ShowAges();
    EXPECT_EQ(waiting(), std::vector<bool>(4, true));
    EXPECT_EQ(grid.data(grid.index(3, 1), Qt::ForegroundRole).value<QColor>(), WaitingColour(Qt::black, white));
    // The third tick is station 3's turn again. Its row gets a fresh time while station 5's values
    // stay 3001 ms old.
    window.SampleNext();
    EXPECT_EQ(waiting(), (std::vector<bool>{false, false, true, true})) << "station 3 read again";
    window.ToggleHold();
    window.ShowAges();
    EXPECT_EQ(waiting(), std::vector<bool>(4, false)) << "held";
    window.ToggleHold();
    link->failures["monitor 5 1538"] = kResultTimeout;
    // Now it is station 5's turn. The time-out of its first item covers the whole row, so neither
    // of its cells waits, however long ago it was read; station 3's values age as before.
    window.SampleNext();
    clock.now += 60000;
    window.ShowAges();
    EXPECT_EQ(grid.Text(2, 6), QStringLiteral("TimeOut"));
    EXPECT_EQ(waiting(), (std::vector<bool>{true, true, false, false})) << "station 5 silent";
}

// The waiting tooltip of an overdue cell is the one the other monitoring windows give,
// in the language of the windows.
TEST_F(DiagnosisWindows, HealthCheckWaitingTooltipInBothLanguages)
{
    References().MonitorItems = {{2, QStringLiteral("Output current"), QStringLiteral("A"), 1, 0, 0, 1538, 0}};
    const std::pair<int, const char*> cases[] = {
        {kLanguageEnglish, "Waiting for a fresh reading: the value shown is not current."},
        {kLanguageJapanese, "新しい読み出しを待っています。表示中の値は最新ではありません。"},
    };
    for (const auto& [language, tip] : cases) {
        // Set before the window is built, and put back to English after the loop because the
        // settings outlast the test.
        Settings().LanguageBase = language;
        RunsClock clock;
        frmStatsChk window({}, Link());
        window.SampleNext();
        clock.now += 60000;
        window.ShowAges();
        const GridModel& grid = window.Grid();
        ASSERT_TRUE(grid.Format(2, 4).Dim) << language;
        EXPECT_EQ(grid.data(grid.index(3, 1), Qt::ToolTipRole).toString(), QString::fromUtf8(tip)) << language;
    }
    Settings().LanguageBase = kLanguageEnglish;
}

TEST_F(DiagnosisWindows, HealthCheckHeadingsAndTextsReadWholeInBothLanguages)
{
    // The nine health items of the shipped monitor-item tables.
    const struct {
        int language;
        std::vector<const char*> names;
    } cases[] = {
        {kLanguageEnglish,
         {"Output current", "Output voltage", "Converter output voltage", "Electronic thermal relay load factor",
          "Output current peak value", "Converter output voltage peak value", "Load meter",
          "Cumulative energization time", "Actual operation time"}},
        {kLanguageJapanese,
         {"出力電流", "出力電圧", "コンバータ出力電圧", "電子サーマル負荷率", "出力電流ピーク値", "コンバータ出力電圧ピーク値",
          "負荷メータ", "累積通電時間", "実稼働時間"}},
    };
    for (const auto& c : cases) {
        Settings().LanguageBase = c.language;
        References().MonitorItems.clear();
        // The items are numbered 2 to 10 and their codes follow as 1536 + item, from 1538 to 1546.
        std::int16_t item = 2;
        for (const char* name : c.names) {
            References().MonitorItems.push_back(
                {item, QString::fromUtf8(name), QStringLiteral("A"), 1, 1, 0, static_cast<std::int16_t>(1536 + item), 0});
            ++item;
        }
        frmStatsChk window({}, Link());
        // Whether a text is cut off depends on the width, so the size is fixed, and the events are
        // processed to settle the layout before it is measured.
        window.resize(1000, 560);
        window.show();
        QApplication::processEvents();
        // Nine items and the station column.
        ASSERT_EQ(window.Grid().MaxCols(), 10);
        const GridView* view = window.findChild<GridView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(ClippedHeadings(*view->horizontalHeader()), QStringList()) << c.language;
        EXPECT_EQ(ClippedTexts(window), QStringList()) << c.language;
    }
    Settings().LanguageBase = kLanguageEnglish;
}

TEST_F(DiagnosisWindows, ChartOneRefusesAnEntryThatIsNoNumber)
{
    frmArarmOff window({}, Link());
    window.SetChartRunner([](QDialog&) {});
    window.ChooseSymptom(1);
    auto chart = window.CreateChart(1);
    auto* one = dynamic_cast<frmErrKalte1*>(chart.get());
    ASSERT_NE(one, nullptr);
    // setText does not pass through the key filter, so Confirm has to check the entry itself; it
    // refuses an empty one with a box and before any read.
    one->Entry().setText(QString());
    one->Confirm();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("The input data is wrong."));
    EXPECT_TRUE(link->reads.empty());
    one->Entry().setText(QStringLiteral("0"));
    one->Confirm();
    ASSERT_TRUE(QTest::qWaitFor([one] { return !one->Reading(); }));
    // Still the one box from the empty entry: 0 is accepted as a number.
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_FALSE(link->reads.empty()) << "any number runs the diagnosis";
    // The keys are typed after the 0 already in the field: the letter and the minus sign are
    // dropped and the 1 is appended, giving 01.
    QTest::keyClicks(&one->Entry(), QStringLiteral("a-1"));
    EXPECT_EQ(one->Entry().text(), QStringLiteral("01")) << "the key filter drops what is no digit";
}

}  // namespace
