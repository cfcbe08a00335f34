// The diagnosis windows' passes of several reads against simulated drives, a station
// silent or answering 0.9 s late within a reply time-out of a second: each live chart's
// diagnosis and the health check's display toggle read one request at a time, so the
// event loop is never held more than one time-out and a half second; a silent station
// is asked one request's attempts in the pass, and what the window shows is what it
// shows otherwise; the toggle reads the rows of stations that answer at once before a
// slow station's.
#include "app/core/ReferenceData.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/FirstPaint.h"
#include "app/diagnosis/DiagnosisLink.h"
#include "app/diagnosis/widgets/DiagnosisControls.h"
#include "app/diagnosis/widgets/frmErrKalte1.h"
#include "app/diagnosis/widgets/frmErrKalte11.h"
#include "app/diagnosis/widgets/frmErrKalte2.h"
#include "app/diagnosis/widgets/frmErrKalte4.h"
#include "app/diagnosis/widgets/frmErrKalte9.h"
#include "app/diagnosis/widgets/frmStatsChk.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/link/testsupport/LoopProbe.h"
#include "grid/GridModel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kSeriesM4 = 247;
// Every read times out: what a chart shows of a station that never answers.
class SilentLink : public DiagnosisLink {
public:
    std::uint32_t ReadAlarmHistory(int, int, int, std::int16_t&, QString&) override { return kResultTimeout; }
    std::uint32_t ReadOperationMode(int, OperationModeReading&) override { return kResultTimeout; }
    std::uint32_t ReadMonitor(int, int, MonitorReading&) override { return kResultTimeout; }
    std::uint32_t ReadInputTerminals(int, std::int32_t&) override { return kResultTimeout; }
    std::uint32_t ReadOutputLocation(int, int, std::int16_t&) override { return kResultTimeout; }
    std::uint32_t ReadParameter(int, int, float&, QString&) override { return kResultTimeout; }
    std::uint32_t ReadTroubleA1(int, std::int32_t&) override { return kResultTimeout; }
    std::uint32_t ReadTroubleA2(int, std::int16_t&, QString&) override { return kResultTimeout; }
};

class DiagnosisPassDrive : public LinkDrive {
protected:
    DiagnosisPassDrive() { replyTimeOut_ = 1000; }
    void SetUp() override
    {
        LinkDrive::SetUp();
        Configure({0, 1, 2});
        Open();
        LinkSession().OnlineFlag = -1;
        PeriodicReads().Forget();
    }
    void TearDown() override
    {
        LinkSession().OnlineFlag = 0;
        References().TroubleA1.clear();
        References().TroubleA2.clear();
        References().MonitorItems.clear();
        PeriodicReads().Forget();
        LinkDrive::TearDown();
    }
    void Command(const std::string& line) { ASSERT_EQ(drive_->Command(line).rfind("ok", 0), 0u) << line; }

    // Turns the event loop until `done`: the most requests to `station` one turn of the
    // loop waited for meanwhile.
    int RequestsATurn(int station, const std::function<void()>& start, const std::function<bool()>& done)
    {
        LoopProbe probe;
        probe.Start();
        start();
        EXPECT_TRUE(QTest::qWaitFor(done, 60000));
        probe.Stop();
        return probe.MostInATurn(drive_->FaultedTimes(station));
    }

    BoxRecorder boxes;
};

// What a chart shows: the texts of its labels with their colours, and its reasons.
QStringList Shown(const QWidget& chart)
{
    QStringList shown;
    for (const QLabel* label : chart.findChildren<QLabel*>()) {
        shown << label->text() + QLatin1Char('/') + QString::number(LampColour(*label));
    }
    for (const QPlainTextEdit* text : chart.findChildren<QPlainTextEdit*>()) {
        shown << text->toPlainText();
    }
    return shown;
}

TEST_F(DiagnosisPassDrive, EachChartReadsASilentOrASlowStationOneRequestAtATime)
{
    References().TroubleA1 = {{1.0f, QStringLiteral("A1 one")}, {65536.0f, QStringLiteral("A1 high")}};
    References().TroubleA2 = {{4.0f, QStringLiteral("A2 four")}};
    Command("inputs 0 1");
    Command("trouble 0 0x10001");
    Command("trouble2 0 4 3000");
    Command("set 0 79 1");
    Command("set 0 77 1");
    // Opens the chart of a symptom on a link and presses its button where it has one.
    struct Chart {
        int symptom;
        std::function<std::unique_ptr<ChartFrame>(const ChartContext&)> open;
    };
    const Chart charts[] = {
        {1,
         [](const ChartContext& c) {
             auto chart = std::make_unique<frmErrKalte1>(c);
             chart->Entry().setText(QStringLiteral("30"));
             chart->Confirm();
             return chart;
         }},
        {2,
         [](const ChartContext& c) {
             auto chart = std::make_unique<frmErrKalte2>(c);
             chart->Confirm();
             return chart;
         }},
        {4, [](const ChartContext& c) { return std::make_unique<frmErrKalte4>(c); }},
        {9, [](const ChartContext& c) { return std::make_unique<frmErrKalte9>(c); }},
        {11, [](const ChartContext& c) { return std::make_unique<frmErrKalte11>(c); }},
    };
    DriveDiagnosisLink drive;
    SilentLink silent;
    for (const Chart& c : charts) {
        SCOPED_TRACE(c.symptom);
        const auto shownOn = [&c, this](DiagnosisLink& link, int* most) {
            std::unique_ptr<ChartFrame> chart;
            const int turn =
                RequestsATurn(0, [&] { chart = c.open({QStringLiteral("NO."), c.symptom, 0, kSeriesM4, &link}); },
                              [&chart] { return !chart->Reading(); });
            if (most != nullptr) {
                *most = turn;
            }
            return Shown(*chart);
        };
        Command("fault 0 none");
        const QStringList answering = shownOn(drive, nullptr);
        const QStringList timedOut = shownOn(silent, nullptr);

        int most = 0;
        Command("fault 0 noreply");
        Command("traffic reset");
        EXPECT_EQ(shownOn(drive, &most), timedOut);
        EXPECT_EQ(AskedOf(0), GetCommSettings().RetryCount) << "the first request's attempts in the pass";
        EXPECT_EQ(most, 1) << "silent";
        PeriodicReads().Forget();

        Command("fault 0 late 900");
        EXPECT_EQ(shownOn(drive, &most), answering);
        EXPECT_EQ(most, 1) << "slow";
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// A chart that reads as it opens, shown as the symptom list shows it, is drawn before
// its first request to a station that answers late, and then reads as ever.
TEST_F(DiagnosisPassDrive, AChartThatReadsAsItOpensIsDrawnBeforeItsFirstRequest)
{
    Command("fault 0 late 900");
    DriveDiagnosisLink drive;
    for (const int symptom : {4, 9}) {
        SCOPED_TRACE(symptom);
        Command("traffic reset");
        std::unique_ptr<ChartFrame> chart;
        if (symptom == 4) {
            chart = std::make_unique<frmErrKalte4>(ChartContext{QStringLiteral("NO.4"), 4, 0, kSeriesM4, &drive});
        } else {
            chart = std::make_unique<frmErrKalte9>(ChartContext{QStringLiteral("NO.9"), 9, 0, kSeriesM4, &drive});
        }
        const QWidget* shown = chart.get();
        const FirstPaint paint([shown](const QWidget& w) { return &w == shown; }, [this] { return AskedOf(0); });
        const int most = RequestsATurn(0, [&chart] { chart->show(); }, [&chart] { return !chart->Reading(); });
        EXPECT_EQ(paint.AtFirstPaint(), 0);
        EXPECT_EQ(most, 1);
        EXPECT_GE(RequestsTo(0), 2);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// A chart, or the health check, closed while its pass reads stops reading.
TEST_F(DiagnosisPassDrive, AWindowClosedWhileItReadsStopsReading)
{
    References().MonitorItems = {{2, QStringLiteral("Output current"), QStringLiteral("A"), 1, 0, 0, 1538, 0},
                                 {3, QStringLiteral("Output voltage"), QStringLiteral("V"), 1, 0, 0, 1539, 0}};
    DriveDiagnosisLink drive;
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> open;
    };
    const Case cases[] = {
        {"chart 4",
         [&drive] {
             return std::make_unique<frmErrKalte4>(ChartContext{QStringLiteral("NO.4"), 4, 0, kSeriesM4, &drive});
         }},
        {"health check toggle",
         [] {
             auto window = std::make_unique<frmStatsChk>(DiagnosisHooks{});
             window->ToggleDisplay();
             return window;
         }},
    };
    Command("fault 0 late 900");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Command("traffic reset");
        std::unique_ptr<QWidget> window = c.open();
        ASSERT_TRUE(QTest::qWaitFor([this] { return RequestsTo(0) >= 1; }, 10000));
        window.reset();
        Command("traffic reset");
        for (int turn = 0; turn < 3; ++turn) {
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(AskedOf(0), 0);
    }
}

// The display toggle reads every station's row again as steps of one cell: a silent
// station is asked once, and every row is whole.
TEST_F(DiagnosisPassDrive, HealthCheckToggleReadsTheRowsOneCellAtATime)
{
    References().MonitorItems = {
        {2, QStringLiteral("Output current"), QStringLiteral("A"), 1, 0, 0, 1538, 0},
        {3, QStringLiteral("Output voltage"), QStringLiteral("V"), 1, 0, 0, 1539, 0},
        {7, QStringLiteral("Converter output voltage"), QStringLiteral("V"), 1, 0, 0, 1544, 0}};
    struct Case {
        const char* fault;
        bool silent;
    };
    for (const Case& c : {Case{"noreply", true}, Case{"late 900", false}}) {
        SCOPED_TRACE(c.fault);
        PeriodicReads().Forget();
        frmStatsChk window({});
        Command(std::string("fault 1 ") + c.fault);
        Command("traffic reset");
        const int most =
            RequestsATurn(1, [&window] { window.ToggleDisplay(); }, [&window] { return !window.Redrawing(); });
        EXPECT_EQ(most, 1);
        if (c.silent) {
            EXPECT_EQ(AskedOf(1), 1);
        }
        const GridModel& grid = window.Grid();
        for (int row = 1; row <= 3; ++row) {
            for (int col = 2; col <= 4; ++col) {
                const QString cell = grid.Text(col, row);
                if (row == 2 && c.silent) {
                    EXPECT_EQ(cell, QStringLiteral("TimeOut")) << row << " " << col;
                } else {
                    // A percentage, or "----" where the station's model gives no reference.
                    EXPECT_TRUE(cell.endsWith(QLatin1Char('%')) || cell == QStringLiteral("----"))
                        << row << " " << col << " " << cell.toStdString();
                }
            }
        }
        Command("fault 1 none");
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// Station 0 answers 0.9 s late: the toggle's pass reads the rows of stations 1 and 2,
// which answer at once, before station 0's third cell, not after its whole row.
TEST_F(DiagnosisPassDrive, HealthCheckToggleReadsTheQuickStationsRowsBeforeASlowOnes)
{
    References().MonitorItems = {
        {2, QStringLiteral("Output current"), QStringLiteral("A"), 1, 0, 0, 1538, 0},
        {3, QStringLiteral("Output voltage"), QStringLiteral("V"), 1, 0, 0, 1539, 0},
        {7, QStringLiteral("Converter output voltage"), QStringLiteral("V"), 1, 0, 0, 1544, 0}};
    frmStatsChk window({});
    Command("fault 0 late 900");
    Command("traffic reset");
    long askedOf0 = -1;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString cell = window.Grid().Text(4, 3);
        if (askedOf0 < 0 && (cell.endsWith(QLatin1Char('%')) || cell == QStringLiteral("----"))) {
            askedOf0 = AskedOf(0);
        }
    });
    watch.start();
    window.ToggleDisplay();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.Redrawing(); }, 60000));
    watch.stop();
    EXPECT_GE(askedOf0, 1);
    EXPECT_LE(askedOf0, 2);
    Command("fault 0 none");
}

}  // namespace
