// The list engine against simulated drives: the shipped model VQ-M440 at 2.2 kW at
// station 0 on both sides of the line (or the model a test names), its all list filled, the batch window's work
// done by the batch runs without a window, and every box answered by the recorder.
#pragma once

#include "app/core/ConfiguredStations.h"
#include "app/core/ModelFiles.h"
#include "app/core/Settings.h"
#include "app/core/StringTable.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/ConfigurationProcedures.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/params/ListFill.h"
#include "app/params/ListGridLook.h"
#include "app/params/ListRows.h"
#include "app/params/ParamDefinitions.h"
#include "app/params/ParamRecord.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/FakePollingHost.h"
#include "app/transfer/BatchMembers.h"
#include "app/transfer/BatchRuns.h"
#include "app/transfer/DriveTransferLink.h"
#include "app/transfer/testsupport/RecordingLink.h"

#include <cstdlib>

// Both ends of the line stay open to a test: Drive() changes or faults the simulated drive, while
// Value() and window.grid give the PC copy and the rows. What a transfer reports lands in boxes,
// results or shown. SetUp works on program-wide records, so TearDown has to empty them again.
class ListDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        Settings().ProgramDir = QString::fromUtf8(source) + QStringLiteral("/data");
        Settings().PrAutoCheck = QStringLiteral("1");
        drivesimArguments_ = {"--models", Settings().ProgramDir.toStdString() + "/files/us", "--station",
                              "0:" + model_.toStdString() + "@" + QString::number(capacity_).toStdString()};
        drivesimArguments_.insert(drivesimArguments_.end(), moreStations_.begin(), moreStations_.end());
        LinkDrive::SetUp();
        Settings().InvFilePath = QStringLiteral("*.INE");
        ListModelFiles();
        LoadModelTable();
        StationInfo& entry = SystemData().StationTable.Station[0];
        entry.ModelName.Assign(model_);
        entry.Capacity = capacity_;
        // The count is looked up in the model table, so the table has to be loaded by this point.
        entry.ParamCount =
            static_cast<std::int16_t>(ModelTable().Models[static_cast<std::size_t>(FindModel(model_))].Paramater);
        BuildConfiguredStationList();
        // The PC copy is built for ConfiguredCount stations, so the station entry and the
        // configured list come first.
        BuildStationParamData(SystemData().ConfiguredCount);
        SystemData().CurrentStation = 0;
        LoadModelDefinitions(1);
        Open();
        // This talks to station 0 and so has to follow Open().
        ASSERT_EQ(ReleaseAccessLevels(0), 0u);
        LinkSession().OnlineFlag = -1;
        InstallPolling(std::make_unique<FakePollingHost>());
        EnablePolling(true);
        SetupGridColumns(window.grid);
        // Block commands reach the transfer code through this hook, so no batch window opens and
        // nobody has to close one.
        window.hooks.Batch = [this](ListWindow& list, BatchOperation op, bool present) {
            return Batch(list, op, present);
        };
        window.hooks.ShowFailures = [this](BatchOperation op, int count) { shown.push_back({op, count}); };
        FillList(window, true);
    }
    // These records outlive the fixture object; a list or model left in them would be met by the
    // next test.
    void TearDown() override
    {
        ResetLinkSession();
        Params().ParamDefs.clear();
        Params().ParamDefCount = 0;
        SystemData().StationParams.clear();
        ResetModelTable();
        LinkDrive::TearDown();
        Settings().ProgramDir.clear();
    }
    // The first lines of the boxes shown.
    std::vector<QString> Messages() const
    {
        std::vector<QString> texts;
        // A box text "A\r\nB" gives "A"; a text without a line break is kept whole.
        for (const auto& b : boxes.boxes) {
            texts.push_back(b.message.section(QStringLiteral("\r\n"), 0, 0));
        }
        return texts;
    }
    // The batch as the batch window runs it, without the window.
    BatchAnswer Batch(ListWindow& list, BatchOperation op, bool present)
    {
        RecordingFrame frame;
        BatchJob job = JobForWindow(link, results, frame, list, present);
        RunBatch(job, op);
        BatchAnswer answer{BatchEntryCount(job, op), job.UserCancelled};
        // A write that never took place answers -1, which keeps it apart from 0, a write with no
        // entries in its failure list.
        if (op == BatchOperation::Write && !job.Written) {
            answer.Result = -1;
        }
        return answer;
    }
    // rfind at position 0 accepts only a reply that begins with "ok". A failed assertion leaves
    // this function alone; the calling test runs on.
    void Drive(const std::string& command) { ASSERT_EQ(drive_->Command(command).rfind("ok", 0), 0u) << command; }
    // The result refers into the PC copy itself, so a test can plant a value through it. A
    // negative position turns into a huge index, and at() throws instead of reading outside the
    // list.
    ParamValue& Value(int paramNo)
    {
        return SystemData().StationParams.at(0).Values.at(static_cast<std::size_t>(FindParamDefPosition(paramNo)));
    }
    // Grid rows count from 1, which leaves 0 free to mean that the parameter has no row.
    int RowOf(int paramNo)
    {
        for (int r = 1; r <= window.grid.MaxRows(); ++r) {
            if (RowParamNo(window.grid, r) == paramNo) {
                return r;
            }
        }
        return 0;
    }

    FakeListWindow window;
    BoxRecorder boxes;
    DriveTransferLink link;
    BatchResults results;
    // The station 0's model on both sides; further drivesim stations ("--station", "N:...").
    QString model_ = QStringLiteral("VQ-M440");
    // SetUp reads the model, the capacity and the further stations, so a derived fixture has to
    // set them in its constructor.
    float capacity_ = 2.2f;
    std::vector<std::string> moreStations_;
    // One pair for each call of the ShowFailures hook: the operation and its number of failures.
    std::vector<std::pair<BatchOperation, int>> shown;
};
