// The System Read end to end against simulated drives of the shipped models: the
// configured stations 0, 1 and 3 (VQ-K340 0.75 kW) against drives at 0 (the same),
// 1 (1.5 kW), 5 (a VQ-L320 nobody configured) and 7 (answering NAK); 3 is silent.
#include "app/system/widgets/frmSysEdit.h"
#include "app/system/widgets/frmSysReadProgress.h"

#include "app/core/ModelFiles.h"
#include "app/core/SystemData.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/PollingService.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/link/testsupport/FakePollingHost.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/system/SystemConfig.h"
#include "app/system/SystemWindowHost.h"

#include <QPushButton>
#include <QTest>

#include <cstdlib>

namespace {

// The answers handed to the BoxRecorder carry the values of the Windows message box buttons, 6 for
// Yes and 7 for No.
constexpr int kYes = 6;
constexpr int kNo = 7;

// Plays the main window for the dialog under test. It keeps what the tests look at, the station
// box text and the selector state, and lets the other calls pass without effect.
class Host : public SystemWindowHost {
public:
    bool others = false;
    // Handed out by reference through SystemLoaded(), so the window can change it; -1 is the true
    // value of these flags and 0 the false one.
    int loaded = -1;
    QString stationBox;
    bool selector = false;
    bool OtherWindowsOpen() override { return others; }
    // Follows the session flag rather than a copy of its own, so a test goes offline just by
    // setting OnlineFlag to 0.
    bool Online() override { return LinkSession().OnlineFlag == -1; }
    int& SystemLoaded() override { return loaded; }
    void SetUiReady(bool) override {}
    void SetStationBox(const QString& text) override { stationBox = text; }
    void EnableStationSelector(bool enabled) override { selector = enabled; }
    void EnableSystemMenus(bool, bool) override {}
    void EnableFileSaveItems(bool) override {}
    QString TitleBarText() override { return QString(); }
    void ClearDriveModeLabel() override {}
    void ApplyUiFont(QWidget&) override {}
    bool CommonKeyDown(int, Qt::KeyboardModifiers) override { return false; }
};

// The progress window, Cancel pressed once station `at` was asked.
class CancellingRead : public frmSysReadProgress {
public:
    // Takes the station number at which Update() presses Cancel; the stations before it pass as in
    // the plain progress window.
    explicit CancellingRead(int at) : at_(at) {}
    void Update(int station) override
    {
        // The base class handles the station first, so the click falls into a window that already
        // shows it. The click goes to the real button and so takes the same path as a user's
        // Cancel.
        frmSysReadProgress::Update(station);
        if (station == at_) {
            QTest::mouseClick(CancelButton(), Qt::LeftButton);
        }
    }

private:
    int at_;
};

// Sets up the configured system, the simulated drives and an online window for each test. Tests
// change the table, the faults or the flags first and then call SystemRead(), reading the outcome
// from boxes_, shown_ and the global data.
class SystemReadDrive : public LinkDrive {
protected:
    void SetUp() override
    {
        // The variable has to name the source tree, whose data folder holds the model files;
        // without it the set-up stops here.
        const char* source = std::getenv("KELDARE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        Settings().ProgramDir = QString::fromUtf8(source) + QStringLiteral("/data");
        // Station 3 gets no entry here although it is configured below, which makes it the missing
        // drive. The fault on station 7 lets it answer, but with a refusal.
        drivesimArguments_ = {"--models",  Settings().ProgramDir.toStdString() + "/files/us",
                              "--station", "0:VQ-K340@0.75",
                              "--station", "1:VQ-K340@1.5",
                              "--station", "5:VQ-L320@0.2",
                              "--station", "7:VQ-K340@0.75",
                              "--fault",   "7:nak"};
        LinkDrive::SetUp();
        // A System Read asks all 32 stations and most are silent, each costing one
        // time-out: half a second keeps that short and still leaves a station that
        // answers time enough on a busy machine.
        CommSettings settings;
        // Four of the 32 stations answer, so a full read spends about 28 x 0.5 s = 14 s in
        // time-outs.
        settings.TimeOut = 500;
        settings.RetryCount = 1;
        ReplaceCommSettings(settings);
        Settings().InvFilePath = QStringLiteral("*.INE");
        Settings().SWVersion = QStringLiteral("V1.00");
        // The model table must be loaded before Put() is called, because Put() looks up the
        // parameter count there.
        ListModelFiles();
        LoadModelTable();
        ResetSystemConfig();
        for (int s : {0, 1, 3}) {
            Put(s, "VQ-K340", 0.75f);
        }
        // The list comes before the parameter data, which is sized with the ConfiguredCount it
        // yields. Both must be built again whenever a test changes the station table.
        BuildConfiguredStationList();
        BuildStationParamData(SystemData().ConfiguredCount);
        // A value the user read into station 0.
        SystemData().StationParams.at(0).Values.at(0).Present = 42.0f;
        auto polling = std::make_unique<FakePollingHost>();
        InstallPolling(std::move(polling));
        // Station 1 starts out excluded, so the tests can tell whether a read lifts the exclusion
        // (0) or leaves it (-1).
        Polling()->ExcludeStation(1);
        Open();
        LinkSession().OnlineFlag = -1;
        window_ = std::make_unique<frmSysEdit>(host_);
        // Each list of differences is kept here, so an empty shown_ means that no comparison
        // result was presented.
        window_->checkLinesHook = [this](const QStringList& lines) { shown_.push_back(lines); };
    }
    void TearDown() override
    {
        // The window goes first, while the configuration, the station data and the model table it
        // works with still stand. These are global and would otherwise carry over into the next
        // test.
        window_.reset();
        ResetSystemConfig();
        SystemData().StationParams.clear();
        ResetModelTable();
        LinkDrive::TearDown();
        Settings().ProgramDir.clear();
    }
    // Fills one entry of the station table and nothing else; the configured list and the parameter
    // data follow only when they are rebuilt.
    static void Put(int s, const char* model, float capacity)
    {
        StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(s)];
        entry.ModelName.Assign(QString::fromLatin1(model));
        entry.Capacity = capacity;
        // A negative index becomes a huge one in the cast, so at() throws instead of reading
        // outside the table.
        entry.ParamCount =
            ModelTable().Models.at(static_cast<std::size_t>(FindModel(QString::fromLatin1(model)))).Paramater;
    }
    // The first lines of the boxes shown.
    [[nodiscard]] QStringList Messages() const
    {
        // Cuts at "\r\n" first and then at a lone line feed, so "A\r\nB" and "A\nB" both give "A".
        QStringList texts;
        for (const auto& b : boxes_.boxes) {
            texts << b.message.section(QStringLiteral("\r\n"), 0, 0).section(QLatin1Char('\n'), 0, 0);
        }
        return texts;
    }
    [[nodiscard]] QString NakLine() const
    {
        // Takes the result the read has stored for station 7, so it gives the right number only
        // after SystemRead() has run.
        const std::uint32_t r = SystemConfig().DriveIdentity[7].Result;
        return QStringLiteral("Node7Communication Error") + QString::number(CommErrToMsgNo(r));
    }

    BoxRecorder boxes_;
    Host host_;
    std::unique_ptr<frmSysEdit> window_;
    std::vector<QStringList> shown_;
};

TEST_F(SystemReadDrive, NoLeavesTheSystemAsItWas)
{
    boxes_.answers.assign({kNo});
    window_->Commands().SystemRead();
    ASSERT_EQ(shown_.size(), 1u);
    // The refusal must be kept apart from a time-out: a silent station is reported as not
    // connected, this one as a communication error.
    const std::uint32_t nak = SystemConfig().DriveIdentity[7].Result;
    EXPECT_NE(nak, kResultOk);
    EXPECT_NE(nak, kResultTimeout);
    // The lines come in station order. Station 0 agrees with its drive and gives none.
    EXPECT_EQ(shown_[0], (QStringList{"Node 1 is different size.", "Node 3 VFD is not connected with the PC.",
                                      "VFD(VQ-L320) is connected with the node 5.", NakLine()}));
    EXPECT_EQ(Messages(), (QStringList{"Rewrite the system settings to the VFD settings.",
                                       "The system settings aren't changed. Change the VFD settings."}));
    EXPECT_EQ(SystemData().ConfiguredStations, (QStringList{"00", "01", "03"}));
    EXPECT_FLOAT_EQ(SystemData().StationParams.at(0).Values.at(0).Present, 42.0f);
    // After No the exclusion stands, the list counts as unmodified and the value read earlier is
    // still there.
    EXPECT_EQ(Polling()->GetStationExcluded(1), -1);
    EXPECT_EQ(SystemData().ListModified, 0);
}

TEST_F(SystemReadDrive, YesAdoptsTheDrivesKeepingStationZero)
{
    boxes_.answers.assign({kYes});
    window_->Commands().SystemRead();
    // Station 3 was silent and drops out, station 5 comes in. Station 7 answered with an error and
    // is not adopted.
    EXPECT_EQ(SystemData().ConfiguredStations, (QStringList{"00", "01", "05"}));
    EXPECT_FLOAT_EQ(SystemData().StationTable.Station[1].Capacity, 1.5f);
    EXPECT_EQ(SystemData().StationTable.Station[5].ModelName.Trimmed(), "VQ-L320");
    // Station 0 matched its drive and keeps its value; station 1 changed size, and its first value
    // stands at -1.
    EXPECT_FLOAT_EQ(SystemData().StationParams.at(0).Values.at(0).Present, 42.0f);
    EXPECT_FLOAT_EQ(SystemData().StationParams.at(1).Values.at(0).Present, -1.0f);
    // The parameter sets follow the configured list, so index 1 belongs to station 1 and index 2
    // to station 5.
    EXPECT_EQ(SystemData().StationParams.size(), 3u);
    EXPECT_EQ(Polling()->GetStationExcluded(1), 0);
    EXPECT_EQ(SystemData().ListModified, -1);
    // Grid rows count from 1 and stations from 0: row 6 is station 5, now filled, and row 4 is
    // station 3, now blank.
    EXPECT_EQ(window_->GridData(0).Text(2, 6), "VQ-L320");
    EXPECT_TRUE(window_->GridData(0).Text(2, 4).isEmpty());
    EXPECT_TRUE(host_.selector);
}

TEST_F(SystemReadDrive, AnIdenticalSystemIsSaidToBeTheSame)
{
    // Clears the refusal of station 7, so that all four drives identify themselves. The rfind at
    // position 0 tests whether the reply begins with "ok".
    ASSERT_EQ(drive_->Command("fault 7 none").rfind("ok", 0), 0u);
    // Station 3 has no drive and must leave the table; the three Put() calls then bring it in line
    // with the drives at 0, 1, 5 and 7.
    SystemData().StationTable.Station[3] = StationInfo();
    Put(1, "VQ-K340", 1.5f);
    Put(5, "VQ-L320", 0.2f);
    Put(7, "VQ-K340", 0.75f);
    BuildConfiguredStationList();
    BuildStationParamData(SystemData().ConfiguredCount);
    window_->Commands().SystemRead();
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(Messages(), QStringList{"System setting is same."});
    // The exclusion of station 1 is lifted here too, although no question was asked and nothing
    // was rewritten.
    EXPECT_EQ(Polling()->GetStationExcluded(1), 0);
}

TEST_F(SystemReadDrive, NoDriveAndNoStation)
{
    // With each drive silent and the table emptied the two sides agree, yet the message must speak
    // of the missing connection and not of a same system.
    ASSERT_EQ(drive_->Command("fault all noreply").rfind("ok", 0), 0u);
    SystemData().StationTable = SystemHeader();
    BuildConfiguredStationList();
    window_->Commands().SystemRead();
    EXPECT_EQ(Messages(), QStringList{"VFD is not connected with the PC."});
}

TEST_F(SystemReadDrive, RefusedOfflineAndWithOtherWindows)
{
    // The window was built while online, so the refusal comes from the check made when the read is
    // started. The flag is set back before the second call to let that one fail on the other
    // windows alone.
    LinkSession().OnlineFlag = 0;
    window_->Commands().SystemRead();
    LinkSession().OnlineFlag = -1;
    host_.others = true;
    window_->Commands().SystemRead();
    EXPECT_EQ(Messages(),
              (QStringList{"Off Line", "When you change the system settings, please close all other programs first."}));
    EXPECT_TRUE(shown_.empty());
}

// The stations after Cancel are not asked: neither listed nor cleared.
TEST_F(SystemReadDrive, CancelLeavesTheRestUnasked)
{
    // The read uses the progress window held in SystemConfig(), so the cancelling one has to be
    // put there before SystemRead() is called.
    SystemConfig().Reader = std::make_unique<CancellingRead>(1);
    boxes_.answers.assign({kNo});
    window_->Commands().SystemRead();
    // Starts at 2 because station 1 had been asked when Cancel was pressed.
    for (int s = 2; s < kStationCount; ++s) {
        EXPECT_EQ(SystemConfig().DriveIdentity[static_cast<std::size_t>(s)].Result, kIdentityNotAsked) << s;
    }
    ASSERT_EQ(shown_.size(), 1u);
    // Station 3 is configured and has no drive, but as it was not asked it must not be listed as
    // missing.
    EXPECT_EQ(shown_[0], QStringList{"Node 1 is different size."});
}

}  // namespace
