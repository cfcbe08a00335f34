// Windows opened on a station that the link knows to be silent, against simulated
// drives in the main window: each reads its values once as it opens, one attempt in
// all, and shows the time-out where a value stands (its first tick's, for a window
// whose values a timer reads); a dialog that cannot open without its value says so in
// one box. The link knows the station silent from a poll that missed or from a read
// the user started whose every attempt timed out.
#include "BasicSettingsSystem.h"
#include "app/core/CommErrorLookup.h"
#include "app/core/ReferenceTables.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/diagnosis/testrun/widgets/frmTestDrive.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/PollingService.h"
#include "app/link/ResultTexts.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/monitor/widgets/frmMater.h"
#include "app/shell/ChildWindowHost.h"
#include "app/transfer/frmPr900.h"
#include "app/transfer/frmPr902.h"
#include "app/transfer/frmPr925.h"
#include "app/transfer/special/StationLinks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <functional>
#include <string>

namespace {

const QString kTimeOut = QStringLiteral("TimeOut");

class SilentOpening : public LinkDrive {
protected:
    SilentOpening()
    {
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        drivesimArguments_ = {"--models",  std::string(source != nullptr ? source : "") + "/data/files/us",
                              "--station", "0:VQ-M440@2.2",
                              "--station", "2:VQ-N320@3.7",
                              "--station", "3:VQ-P340@1.5"};
    }
    void SetUp() override
    {
        LinkDrive::SetUp();
        ASSERT_TRUE(folder_.CopyShippedData());
        DataFolder::LoadModels();
        int error = 0;
        ASSERT_EQ(ReadAllReferenceTables(error), 0) << error;
        // The boxes name the drive link's errors as the program does.
        InstallDriveLink();
        const QString path = folder_.Path("plant.dsf");
        WriteShippedSystem(path, {{0, "VQ-M440", 2.2f}, {2, "VQ-N320", 3.7f}, {3, "VQ-P340", 1.5f}});
        window = StartOnSystem(path);
        window->LineControl();
        ASSERT_EQ(LinkSession().OnlineFlag, -1);
        // The polling's own requests stay out of the counts.
        EnablePolling(false);
    }
    void TearDown() override
    {
        SetCommErrToMsgNoHook({});
        CloseShippedSystem(window);
        LinkDrive::TearDown();
    }

    void Ok(const std::string& command) { ASSERT_EQ(drive_->Command(command).rfind("ok", 0), 0u) << command; }

    DataFolder folder_;
    std::unique_ptr<frmMainFlame> window;
};

// How the link came to know the station silent.
enum class Learnt { ByThePolling, ByAUserRead };

TEST_F(SilentOpening, AWindowOpensOnASilentStationWithOneAttemptShowingTheTimeOut)
{
    ChildWindowHost& host = window->Children();
    BoxRecorder boxes;
    std::unique_ptr<frmPr900> meterDialog;
    struct Row {
        const char* name;
        int station;
        Learnt learnt;
        // What the user did before, its requests not counted.
        std::function<void()> before;
        // Opens the window or dialog (for the meters, Start and its first tick).
        std::function<void()> open;
        // What it shows where a value stands (after the first tick of a window whose
        // timer reads it); empty where it shows none.
        std::function<QString()> shown;
    };
    const auto testRunPanel = [&host] {
        auto* form = dynamic_cast<frmTestDrive*>(host.WindowOf(WkTestRun));
        if (form == nullptr) {
            return QStringLiteral("not open");
        }
        form->MonitorTickNow();
        return form->PanelText(0);
    };
    const auto meters = [&host] { return dynamic_cast<frmMater*>(host.WindowOf(WkMeters)); };
    const auto open = [&host](int kind) { return [&host, kind] { host.Open(kind); }; };
    const auto nothingShown = [&host](int kind) {
        return [&host, kind] { return host.WindowOf(kind) != nullptr ? QString() : QStringLiteral("not open"); };
    };
    std::size_t boxesBefore = 0;
    const auto calibration = [&boxes, &boxesBefore](int paramNo) {
        return [&boxes, &boxesBefore, paramNo] {
            boxesBefore = boxes.boxes.size();
            if (paramNo == 925) {
                frmPr925::Open(nullptr);
            } else {
                frmPr902::Open(paramNo, nullptr);
            }
        };
    };
    // The dialog does not open without its value: its one box says why.
    const auto timeOutBox = [&boxes, &boxesBefore] {
        if (boxes.boxes.size() != boxesBefore + 1) {
            return QStringLiteral("%1 boxes").arg(boxes.boxes.size() - boxesBefore);
        }
        const QString& message = boxes.boxes.back().message;
        return message.contains(QStringLiteral("(2001)")) ? kTimeOut : message;
    };
    const Row rows[] = {
        {"test run", 3, Learnt::ByThePolling, {}, open(WkTestRun), testRunPanel},
        {"test run, a user read timed out", 3, Learnt::ByAUserRead, {}, open(WkTestRun), testRunPanel},
        {"test run on series 85 (set frequency and memory word)", 2, Learnt::ByAUserRead, {}, open(WkTestRun),
         testRunPanel},
        {"meters' Start", 3, Learnt::ByAUserRead,
         [&host, &meters] {
             host.Open(WkMeters);
             if (frmMater* m = meters()) {
                 m->StationBox(0).setText(QStringLiteral("03"));
                 emit m->StationBox(0).editingFinished();
                 m->ItemList(0).setCurrentIndex(1);
                 emit m->ItemList(0).activated(1);
                 // The item's unit read, as the ticks wait for it.
                 (void)QTest::qWaitFor([m] { return !m->UnitReads().Running(); });
             }
         },
         [&meters] {
             if (frmMater* m = meters()) {
                 m->PressStart();
                 m->TickNow();
             }
         },
         [&meters] { return meters() != nullptr ? meters()->Board().At(0).NowPanel : QStringLiteral("not open"); }},
        {"meter calibration Pr.900", 3, Learnt::ByAUserRead, {},
         [&meterDialog] {
             meterDialog = std::make_unique<frmPr900>(900, std::make_unique<StationMeterLink>());
             meterDialog->Tick();
         },
         [&meterDialog] { return meterDialog->MonitorValue().text(); }},
        {"analog calibration Pr.902", 3, Learnt::ByAUserRead, {}, calibration(902), timeOutBox},
        {"analog calibration Pr.904", 3, Learnt::ByAUserRead, {}, calibration(904), timeOutBox},
        {"temperature calibration Pr.925", 0, Learnt::ByAUserRead, {}, calibration(925), timeOutBox},
        {"trace", 3, Learnt::ByAUserRead, {}, open(WkTraceDisplay), nothingShown(WkTraceDisplay)},
        {"auto-tuning", 3, Learnt::ByAUserRead, {}, open(WkAutoTuning), nothingShown(WkAutoTuning)},
        {"machine analyzer", 3, Learnt::ByAUserRead, {}, open(WkMachineAnalyzer), nothingShown(WkMachineAnalyzer)},
    };
    const QString shownAt[] = {kTimeOut, kTimeOut, kTimeOut,  kTimeOut,  kTimeOut, kTimeOut,
                               kTimeOut, kTimeOut, QString(), QString(), QString()};
    static_assert(std::size(shownAt) == std::size(rows));
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        const Row& row = rows[r];
        SCOPED_TRACE(row.name);
        SystemData().CurrentStation = row.station;
        if (row.before) {
            row.before();
        }
        Ok("fault " + std::to_string(row.station) + " noreply");
        if (row.learnt == Learnt::ByThePolling) {
            (void)Polling()->PollStationStatus(row.station, false);
            ASSERT_EQ(Polling()->PolledMode(row.station), -1);
        } else {
            float value = 0.0f;
            ASSERT_EQ(ReadParameter(row.station, 1, value), kResultTimeout);
        }
        Ok("traffic reset");
        row.open();
        EXPECT_LE(AskedOf(row.station), 1) << "attempts to the silent station";
        EXPECT_EQ(row.shown(), shownAt[r]);
        meterDialog.reset();
        window->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Ok("fault " + std::to_string(row.station) + " none");
        // The station answers again: nothing is known of its silence any more.
        float value = 0.0f;
        ASSERT_EQ(ReadParameter(row.station, 1, value), kResultOk);
    }
}

// The program becoming the active one again activates the test run anew: right after
// it opened on a station that fell silent just before, that asks the station nothing
// more; left and activated again, the window reads its values anew.
TEST_F(SilentOpening, TheTestRunActivatedAgainAfterItOpenedAsksTheStationNothingMore)
{
    ChildWindowHost& host = window->Children();
    BoxRecorder boxes;
    SystemData().CurrentStation = 3;
    Ok("fault 3 noreply");
    Ok("traffic reset");
    host.Open(WkTestRun);
    auto* area = window->findChild<QMdiArea*>();
    QMdiSubWindow* testRun = area->activeSubWindow();
    ASSERT_NE(dynamic_cast<frmTestDrive*>(host.WindowOf(WkTestRun)), nullptr);
    emit area->subWindowActivated(testRun);
    EXPECT_EQ(AskedOf(3), GetCommSettings().RetryCount) << "the opening's one request's attempts";

    host.Open(WkHealthCheck);
    Ok("fault 3 none");
    Ok("traffic reset");
    area->setActiveSubWindow(testRun);
    EXPECT_EQ(RequestsTo(3), 1) << "the set frequency read anew";
    area->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
