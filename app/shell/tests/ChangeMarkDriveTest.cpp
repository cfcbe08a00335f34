// What marks the PC copy changed, so that Exit asks about saving, against a simulated
// 1.5 kW drive of series 37 at station 3, ONLINE: the trace set-up's parameter sheet
// takes its new values as updated values (NG and Cancel keep them), while the
// auto-tuning parameter dialog closed with OK and nothing typed changes nothing.
#include "BasicSettingsSystem.h"
#include "app/core/StringTable.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/diagnosis/testrun/widgets/frmATuneDialog1.h"
#include "app/diagnosis/testrun/widgets/frmAutoTune.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/params/ParamDefinitions.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/MainMenus.h"
#include "app/trace/TraceState.h"
#include "app/trace/widgets/frmTrace.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "app/trace/widgets/frmTraceSet2.h"
#include "platform/testsupport/TempDir.h"

#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kStation = 3;

class ChangeMarkDrive : public LinkDrive {
protected:
    ChangeMarkDrive()
    {
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        drivesimArguments_ = {"--models", std::string(source != nullptr ? source : "") + "/data/files/us", "--station",
                              "3:VQ-P340@1.5"};
    }
    void SetUp() override
    {
        LinkDrive::SetUp();
        UseShippedModels();
        const QString path = QString::fromStdString(dir.File("plant.dsf"));
        WriteShippedSystem(path, {{kStation, "VQ-P340", 1.5f}});
        window = StartOnSystem(path);
        ASSERT_EQ(SystemData().CurrentStation, kStation);
        window->LineControl();
        ASSERT_EQ(LinkSession().OnlineFlag, -1);
        ASSERT_EQ(SystemData().ListModified, 0);
        boxes.boxes.clear();
    }
    void TearDown() override
    {
        CloseShippedSystem(window);
        LinkDrive::TearDown();
    }

    // Runs `answer` on the modal dialog `Dialog` once `open` has shown it.
    template <typename Dialog, typename Open, typename Answer>
    static bool Answered(Open open, Answer answer)
    {
        bool seen = false;
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            Dialog* dialog = modal == nullptr ? nullptr
                                              : (qobject_cast<Dialog*>(modal) != nullptr ? qobject_cast<Dialog*>(modal)
                                                                                         : modal->findChild<Dialog*>());
            if (dialog != nullptr) {
                seen = true;
                answer(*dialog);
            }
        });
        open();
        return seen;
    }

    // File > Exit asked about saving.
    bool ExitAsks()
    {
        boxes.boxes.clear();
        boxes.answers = {2};  // Cancel: the program stays
        window->Menus().Exit->trigger();
        for (const auto& box : boxes.boxes) {
            if (box.message.startsWith(LoadText(1257))) {
                return true;
            }
        }
        return false;
    }

    static ParamValue& Value(int paramNo)
    {
        return SystemData().StationParams.at(0).Values.at(static_cast<std::size_t>(FindParamDefPosition(paramNo)));
    }

    BoxRecorder boxes;
    TempDir dir;
    std::unique_ptr<frmMainFlame> window;
};

// Setting, View Parameter, NG, Cancel: the sheet offered the drive's settings as new
// values, which stay pending in the PC copy, so the data has changed.
TEST_F(ChangeMarkDrive, TheTraceSheetsNewValuesStayPendingAfterNgAndCancel)
{
    ASSERT_NE(window->Children().Open(16), nullptr);
    auto* trace = qobject_cast<frmTrace*>(window->Children().ActiveWidget());
    ASSERT_NE(trace, nullptr);
    // The station's trace settings, read a request a turn as the window opens.
    ASSERT_TRUE(QTest::qWaitFor([trace] { return !trace->Reading(); }, 30000));
    ASSERT_TRUE(Answered<frmTraceSet1>([&] { trace->ClickSetUp(); },
                                       [](frmTraceSet1& dialog) { dialog.ViewParameterButton().click(); }));
    auto* sheet = qobject_cast<frmTraceSet2*>(window->Children().WindowOf(18));
    ASSERT_NE(sheet, nullptr);
    bool cancelled = false;
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        QTimer::singleShot(0, &scope, [&] {
            if (auto* dialog = qobject_cast<frmTraceSet1*>(QApplication::activeModalWidget())) {
                cancelled = true;
                dialog->CancelButton().click();
            }
        });
    });
    sheet->NgButton().click();
    QTRY_VERIFY(cancelled);
    const float interval = GetTraceParam(530, TraceState().TraceWorkParams);
    EXPECT_FLOAT_EQ(Value(530).Updated, interval);
    EXPECT_EQ(SystemData().ListModified, -1);
    EXPECT_TRUE(ExitAsks());
}

// Check, OK with nothing typed: no value changed, and Exit asks nothing.
TEST_F(ChangeMarkDrive, TheTuningDialogClosedWithNothingTypedChangesNothing)
{
    ASSERT_NE(window->Children().Open(15), nullptr);
    auto* tune = qobject_cast<frmAutoTune*>(window->Children().ActiveWidget());
    ASSERT_NE(tune, nullptr);
    std::vector<float> updated;
    for (const int n : {9, 71, 80, 81, 83, 84, 96, 800}) {
        updated.push_back(Value(n).Updated);
    }
    ASSERT_TRUE(Answered<frmATuneDialog1>([&] { tune->Check(); },
                                          [](frmATuneDialog1& dialog) { QTest::mouseClick(dialog.OkButton(), Qt::LeftButton); }));
    std::size_t i = 0;
    for (const int n : {9, 71, 80, 81, 83, 84, 96, 800}) {
        EXPECT_FLOAT_EQ(Value(n).Updated, updated[i++]) << "Pr." << n;
    }
    EXPECT_EQ(SystemData().ListModified, 0);
    EXPECT_FALSE(ExitAsks());
}

}  // namespace
