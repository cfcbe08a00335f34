// OK of the analog input and the motor temperature calibrations, and Selected of the
// meter calibration, on a simulated drive
// that answers 0.9 s late or not at all, within a reply time-out of a second: its
// requests go one a turn of the event loop, which is held one request at most (the
// calibration read asks the drive twice, the input's attributes and the values, so
// two late replies and half a second); the dialog, the row, the PC copy and the boxes end as with a drive
// that answers at once, and a silent station is asked one request's attempts and its
// time-out reported.
#include "SpecialDrive.h"
#include "app/core/MessageCatalogue.h"
#include "app/core/testsupport/FirstPaint.h"
#include "app/link/ResultCodes.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/params/StationParamAccess.h"
#include "app/transfer/frmPr900.h"
#include "app/transfer/frmPr902.h"
#include "app/transfer/frmPr925.h"
#include "app/transfer/special/StationLinks.h"
#include "app/transfer/special/TemperatureCalibration.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The most requests one drive call sends: the calibration read's two.
constexpr int kLongestCall = 2;

// What OK left: the dialog's result, the row's present value, the PC copy's, the boxes.
struct Outcome {
    int result;
    QString row;
    float present;
    std::vector<QString> boxes;
    bool operator==(const Outcome&) const = default;
};

struct Dialog {
    const char* name;
    int paramNo;
    // Opens the dialog ready for OK, then presses it; false once its requests are over.
    std::function<std::unique_ptr<QDialog>(GridModel&)> open;
    std::function<bool(const QDialog&)> applying;
};

const Dialog kDialogs[] = {
    {"analog input", 903,
     [](GridModel& grid) -> std::unique_ptr<QDialog> {
         auto dialog = std::make_unique<frmPr902>(903, std::make_unique<StationAdjustLink>(), &grid);
         EXPECT_TRUE(OpeningReadEnded(*dialog));
         EXPECT_TRUE(dialog->Loaded());
         dialog->Method(0).setChecked(true);
         dialog->OffsetGain().setText(QStringLiteral("50"));
         return dialog;
     },
     [](const QDialog& d) { return static_cast<const frmPr902&>(d).Applying(); }},
    {"motor temperature", kTemperatureParam,
     [](GridModel& grid) -> std::unique_ptr<QDialog> {
         auto dialog = std::make_unique<frmPr925>(std::make_unique<StationAdjustLink>(), &grid);
         EXPECT_TRUE(OpeningReadEnded(*dialog));
         EXPECT_TRUE(dialog->Loaded());
         dialog->Tick();
         return dialog;
     },
     [](const QDialog& d) { return static_cast<const frmPr925&>(d).Applying(); }},
};

class CalibrationOkDriveTest : public SpecialDrive {
protected:
    CalibrationOkDriveTest() { replyTimeOut_ = 1000; }
    void SetUp() override { Start("VQ-M440", "2.2"); }

    // OK on the dialog opened on a drive that answers, the station failing with `fault`
    // first: the most requests one turn of the event loop waited for, and what OK left.
    int Ok(const Dialog& d, const std::string& fault, Outcome& outcome)
    {
        const int row = Activate(d.paramNo);
        EXPECT_GT(row, 0);
        window.grid.SetText(5, row, QStringLiteral("old"));
        boxes.boxes.clear();
        const std::unique_ptr<QDialog> dialog = d.open(window.grid);
        Control(fault);
        Control("traffic reset");
        LoopProbe probe;
        probe.Start();
        dialog->accept();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.applying(*dialog); }, 60000)) << d.name;
        probe.Stop();
        Control("fault 0 none");
        outcome = {dialog->result(), window.grid.Text(5, row), 0.0f, {}};
        (void)GetStationParam(0, d.paramNo, outcome.present);
        for (const auto& b : boxes.boxes) {
            outcome.boxes.push_back(b.message);
        }
        return probe.MostInATurn(drive_->FaultedTimes(0));
    }
};

TEST_F(CalibrationOkDriveTest, OkOnASlowOrSilentStationHoldsTheProgramOneRequestAtATime)
{
    ASSERT_EQ(Control("analog 0 903 875"), "ok");
    ASSERT_EQ(Control("analog 0 925 352"), "ok");
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.name);
        Outcome answered;
        (void)Ok(d, "fault 0 none", answered);
        ASSERT_EQ(answered.result, QDialog::Accepted);
        ASSERT_TRUE(answered.boxes.empty());

        Outcome slow;
        EXPECT_LE(Ok(d, "fault 0 late 900", slow), kLongestCall);
        EXPECT_EQ(slow, answered);

        Outcome silent;
        EXPECT_EQ(Ok(d, "fault 0 noreply", silent), 1);
        EXPECT_EQ(AskedOf(0), GetCommSettings().RetryCount) << "the first request's attempts";
        EXPECT_NE(silent.result, QDialog::Accepted);
        EXPECT_EQ(silent.row, QStringLiteral("old"));
        ASSERT_EQ(silent.boxes.size(), 1u);
        boxes.boxes.clear();
        (void)ShowCommError(0, kResultTimeout);
        EXPECT_EQ(silent.boxes[0], boxes.boxes.back().message) << "the time-out";
    }
}

// Selected of the meter calibration writes the frequency and reads the calibration
// value, one a turn: a station 0.9 s late holds the program one request at a time, and
// the dialog ends as with a drive that answers at once.
TEST_F(CalibrationOkDriveTest, SelectedOnASlowStationHoldsTheProgramOneRequestAtATime)
{
    struct Selected {
        bool runs;
        std::int32_t value;
        std::size_t boxes;
        bool operator==(const Selected&) const = default;
    };
    std::vector<Selected> selected;
    std::vector<int> held;
    for (const char* fault : {"fault 0 none", "fault 0 late 900"}) {
        boxes.boxes.clear();
        frmPr900 dialog(900, std::make_unique<StationMeterLink>());
        Control(fault);
        dialog.Frequency().setText(QStringLiteral("60"));
        LoopProbe probe;
        probe.Start();
        dialog.SelectButton().click();
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Selecting(); }, 60000)) << fault;
        probe.Stop();
        Control("fault 0 none");
        held.push_back(probe.MostInATurn(drive_->FaultedTimes(0)));
        selected.push_back({dialog.RunButton(0).isEnabled(), dialog.Meter().CalibValue(), boxes.boxes.size()});
    }
    EXPECT_TRUE(selected[0].runs);
    EXPECT_EQ(selected[1], selected[0]);
    EXPECT_EQ(held[1], 1);
}

// A calibration dialog opened as the list opens it, on a station that answers 0.9 s
// late: it is drawn before its opening's read asks the drive, and the read holds the
// program one drive call at a time, then the dialog shows the drive's values.
TEST_F(CalibrationOkDriveTest, TheDialogIsDrawnBeforeItsOpeningReadAsksTheDrive)
{
    ASSERT_EQ(Control("analog 0 925 352"), "ok");
    struct Case {
        const char* name;
        int paramNo;
        std::function<void()> open;
        // The dialog, once it has the drive's values.
        std::function<bool(const QWidget*)> loaded;
        // The most requests one turn of the event loop may wait for.
        int requests;
    };
    const Case cases[] = {
        {"analog input", 903, [this] { frmPr902::Open(903, &window.grid); },
         [](const QWidget* w) {
             const auto* d = qobject_cast<const frmPr902*>(w);
             return d != nullptr && d->Loaded();
         },
         kLongestCall},
        {"motor temperature", kTemperatureParam, [this] { frmPr925::Open(&window.grid); },
         [](const QWidget* w) {
             const auto* d = qobject_cast<const frmPr925*>(w);
             return d != nullptr && d->Loaded();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(Activate(c.paramNo), 0);
        Control("fault 0 late 900");
        Control("traffic reset");
        const FirstPaint paint([](const QWidget& w) { return qobject_cast<const QDialog*>(&w) != nullptr; },
                               [this] { return AskedOf(0); });
        // The dialog, once it shows the drive's values, closed as Cancel does.
        bool loaded = false;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (c.loaded(dialog)) {
                loaded = true;
                dialog->reject();
            }
        });
        closer.start();
        LoopProbe probe;
        probe.Start();
        c.open();
        probe.Stop();
        Control("fault 0 none");
        EXPECT_TRUE(loaded);
        EXPECT_EQ(paint.AtFirstPaint(), 0);
        EXPECT_LE(probe.MostInATurn(drive_->FaultedTimes(0)), c.requests)
            << "longest stall " << probe.LongestStallMs() << " ms";
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
