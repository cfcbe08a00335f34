// Setting a trace up against a simulated VQ-P340 station through both servers: the
// settings read from the drive, sampling mode 2 and two sources chosen in the settings
// dialog, View Parameter to the sheet, and OK writing Pr.520 to Pr.536 through the
// trace list's block write; read back, the unused channels hold 9999. A station change
// in the dialog reads the station's settings a read a step: beside a station 0.9 s late
// the program is held one read at a time, and a silent station is asked one read's
// attempts.
#include "app/core/ConstantTables.h"
#include "app/core/ModelFiles.h"
#include "app/core/ReferenceTables.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/TraceTables.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/core/testsupport/DataFolder.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/LinkSession.h"
#include "app/link/ParameterProcedures.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/FakePollingHost.h"
#include "app/trace/TraceState.h"
#include "app/trace/TraceStation.h"
#include "app/trace/widgets/frmTraceSet1.h"
#include "app/trace/widgets/frmTraceSet2.h"
#include "app/trace/testsupport/TraceDrive.h"
#include "app/transfer/BatchMembers.h"
#include "app/transfer/BatchRuns.h"
#include "app/transfer/DriveTransferLink.h"
#include "app/transfer/testsupport/RecordingLink.h"
#include "grid/GridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

class TraceSetupDrive : public TraceDrive {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.CopyShippedData());
        TraceDrive::SetUp();
        BuildConstantTables();
        int err = 0;
        ASSERT_TRUE(ReadMonitorItemTable(err)) << err;
        ASSERT_TRUE(ReadTraceTables(err)) << err;
        ListModelFiles();
        LoadModelTable();
        StationInfo& entry = SystemData().StationTable.Station[0];
        entry.ParamCount = static_cast<std::int16_t>(
            ModelTable().Models[static_cast<std::size_t>(FindModel(QStringLiteral("VQ-P340")))].Paramater);
        BuildStationParamData(SystemData().ConfiguredCount);
        LoadModelDefinitions(18);
        ASSERT_EQ(ReleaseAccessLevels(0), 0u);
        LinkSession().OnlineFlag = -1;
        InstallPolling(std::make_unique<FakePollingHost>());
        EnablePolling(true);
        ResetTraceState();
        InitTrace();
    }
    void TearDown() override
    {
        ResetLinkSession();
        Params().ParamDefs.clear();
        Params().ParamDefCount = 0;
        SystemData().StationParams.clear();
        ResetModelTable();
        TraceDrive::TearDown();
    }
    // The sheet as the main window opens it, its block write run as the batch window runs it.
    void OpenSheet()
    {
        ListHooks hooks;
        hooks.Batch = [this](ListWindow& list, BatchOperation op, bool present) {
            RecordingFrame frame;
            BatchJob job = JobForWindow(link, results, frame, list, present);
            RunBatch(job, op);
            BatchAnswer answer{BatchEntryCount(job, op), job.UserCancelled};
            if (op == BatchOperation::Write && !job.Written) {
                answer.Result = -1;
            }
            return answer;
        };
        hooks.ShowFailures = [this](BatchOperation, int count) { failures += count; };
        sheet = std::make_unique<frmTraceSet2>(ListFormContext{panel, hooks}, TraceSetupHooks{});
        sheet->resize(900, 600);
        sheet->show();
    }
    float ReadBack(int paramNo)
    {
        float value = -1.0f;
        EXPECT_EQ(ReadParameter(0, paramNo, value), 0u) << paramNo;
        return value;
    }

    DataFolder data;  // the shipped tables and models as installed
    BoxRecorder boxes;
    FakePanel panel;
    DriveTransferLink link;
    BatchResults results;
    int failures = 0;
    std::unique_ptr<frmTraceSet2> sheet;
};

TEST_F(TraceSetupDrive, ModeTwoAndTwoSourcesAreWrittenAndUnusedChannelsStay9999)
{
    Send("set 0 523 7");  // a channel in use before
    UpdateTraceStation(-1);
    ASSERT_EQ(TraceState().TraceStation.Valid, -1);
    ASSERT_EQ(TraceState().TraceStation.ModelCode, 37);
    EXPECT_FLOAT_EQ(GetTraceParam(523, TraceParams()), 7.0f);
    TraceState().TraceWorkParams = TraceParams();

    TraceSetupHooks hooks;
    hooks.OpenSheet = [this] { OpenSheet(); };
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmTraceSet1*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->ModeBox().setFocus();
        dialog->ModeBox().setText(QStringLiteral("2"));
        QTest::keyClick(&dialog->ModeBox(), Qt::Key_Return);
        for (int ch : {1, 2}) {
            QComboBox& list = dialog->ChannelList(ch);
            list.setCurrentIndex(list.findData(ch == 1 ? 1 : 2));
        }
        QComboBox& used = dialog->ChannelList(4);
        used.setCurrentIndex(used.findData(9999));
        dialog->ViewParameterButton().click();
    });
    ShowTraceSettings(hooks);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->Grid().MaxRows(), 17);
    EXPECT_EQ(sheet->Grid().Text(6, 12), QStringLiteral("2"));

    boxes.answers = {1};
    sheet->OkButton().click();
    EXPECT_EQ(failures, 0);
    ASSERT_EQ(boxes.boxes.size(), 2u);  // the confirmation, then the block write finished
    EXPECT_TRUE(boxes.boxes[1].message.startsWith(QStringLiteral("Finished the block write"))) << boxes.boxes[1].message.toStdString();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(TraceState().TraceSettingsOpen, 0);

    EXPECT_FLOAT_EQ(ReadBack(520), 1.0f);
    EXPECT_FLOAT_EQ(ReadBack(521), 2.0f);
    for (int pr = 522; pr <= 529; ++pr) {
        EXPECT_FLOAT_EQ(ReadBack(pr), 9999.0f) << pr;
    }
    EXPECT_FLOAT_EQ(ReadBack(531), 2.0f);
    EXPECT_FLOAT_EQ(ReadBack(532), 9999.0f);
    EXPECT_FLOAT_EQ(ReadBack(534), 1000.0f);
    EXPECT_FLOAT_EQ(ReadBack(536), 80.0f);
    // The live settings follow what was written.
    EXPECT_FLOAT_EQ(GetTraceParam(531, TraceParams()), 2.0f);
    EXPECT_FLOAT_EQ(GetTraceParam(523, TraceParams()), 9999.0f);
}

class TraceSetupLate : public TraceSetupDrive {
protected:
    // Above the 0.9 s a late station takes.
    TraceSetupLate() { replyTimeOut_ = 1200; }
    // The station's settings to be read again: no PC values, none shown.
    static void Forget()
    {
        BuildStationParamData(SystemData().ConfiguredCount);
        ResetTraceState();
        InitTrace();
    }
    // The dialog's station change, the event loop probed until the reads end.
    void Change(frmTraceSet1& dialog)
    {
        probe.Start();
        dialog.ChangeTraceKyoku();
        EXPECT_FALSE(dialog.isEnabled());
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.Reading(); }, 60000));
        probe.Stop();
        EXPECT_TRUE(dialog.isEnabled());
    }

    LoopProbe probe;
};

TEST_F(TraceSetupLate, AStationChangeReadsTheSettingsOneReadAtATime)
{
    Send("set 0 531 3");
    Send("set 0 536 40");
    UpdateTraceStation(-1);
    ASSERT_EQ(TraceState().TraceStation.Valid, -1);
    std::vector<float> expected;
    for (int pr = 520; pr <= 536; ++pr) {
        expected.push_back(GetTraceParam(pr, TraceParams()));
    }
    Forget();

    Send("fault 0 late 900");
    frmTraceSet1 dialog(TraceSetupHooks{});
    Change(dialog);
    EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(0)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    EXPECT_EQ(TraceState().TraceStation.Valid, -1);
    for (int pr = 520; pr <= 536; ++pr) {
        EXPECT_FLOAT_EQ(GetTraceParam(pr, TraceParams()), expected[static_cast<std::size_t>(pr - 520)]) << pr;
    }
    EXPECT_EQ(dialog.ModeBox().text(), QStringLiteral("3"));

    Forget();
    Send("fault 0 noreply");
    Send("traffic reset");
    Change(dialog);
    EXPECT_EQ(AskedOf(0), GetCommSettings().RetryCount) << "the first read's attempts";
    EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(0)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    EXPECT_EQ(TraceState().TraceStation.Valid, 0);
}

}  // namespace
