// The oscilloscope's Measurement Start in the main window against simulated drives:
// the sampling dialog opens modally with the status polling off, and OK puts its run
// into the window while Cancel and the close box leave the window as it was; the
// polling runs again after each. The dialog's steps go by a clock that moves as the
// engine looks at it, so a busy machine cannot push a read past its step.
#include "app/core/ReferenceData.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/LinkSession.h"
#include "app/link/testsupport/LinkDrive.h"
#include "app/monitor/oscillo/OsiroState.h"
#include "app/monitor/oscillo/sampling/tests/CountingClock.h"
#include "app/monitor/oscillo/sampling/widgets/frmSampling.h"
#include "app/monitor/oscillo/widgets/frmOsiro.h"
#include "app/shell/ChildWindowHost.h"
#include "app/shell/MainMenus.h"
#include "app/shell/frmMainFlame.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

class OscilloDrive : public LinkDrive {
protected:
    // Every station answers: a reply a busy machine holds up is waited for.
    OscilloDrive() { replyTimeOut_ = kDefaultTimeOut; }
    void SetUp() override
    {
        LinkDrive::SetUp();
        items_ = References().MonitorItems;
        itemsLoaded_ = References().MonitorItemsLoaded;
    }
    void TearDown() override
    {
        watcher_.stop();
        References().MonitorItems = items_;
        References().MonitorItemsLoaded = itemsLoaded_;
        ResetOscillo();
        LinkDrive::TearDown();
    }
    void Command(const std::string& line) { ASSERT_EQ(drive_->Command(line).rfind("ok", 0), 0u) << line; }

    // Channel 1 an analog item (monitor 8) on station 0, channel 2 input terminal 0 of
    // station 1; no trigger, 50 ms a sample.
    static void SetUpChannels()
    {
        MonitorItem row;
        row.ItemNo = 8;
        row.Name = QStringLiteral("Sampled bus voltage");
        row.UseMask = 2;
        row.DispMode = 1;
        row.MonitorCode = 1536 + 8;
        References().MonitorItems.push_back(row);
        OsiroState& s = Oscillo();
        s.Channels[0].ItemName = row.Name;
        s.Channels[0].MonitorNo = 8;
        s.Channels[0].Station = 0;
        s.Channels[1].ItemName = QStringLiteral("STF");
        s.Channels[1].Station = 1;
        s.Channels[1].InputBit = 0;
        s.Setting.SamplingTime = 50;
        s.Setting.TrigerKind = kTriggerOutside;
    }

    // Answers the sampling dialog once it has taken three steps.
    void AnswerWith(std::function<void(frmSampling&)> answer)
    {
        QObject::disconnect(&watcher_, nullptr, nullptr, nullptr);
        QObject::connect(&watcher_, &QTimer::timeout, [this, answer] {
            auto* dialog = qobject_cast<frmSampling*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->Engine().Steps() < 3) {
                return;
            }
            pollingWhileOpen = polling_->isActive();
            answer(*dialog);
        });
        watcher_.start(0);
    }

    std::vector<MonitorItem> items_;
    int itemsLoaded_ = 0;
    QTimer watcher_;
    QTimer* polling_ = nullptr;
    bool pollingWhileOpen = true;
};

TEST_F(OscilloDrive, StartSamplesWithThePollingOffAndOkPutsTheRunIntoTheWindow)
{
    BoxRecorder boxes;
    frmMainFlame window;
    Configure({0, 1, 2});
    Command("inputs 1 1");
    window.LineControl();
    ASSERT_EQ(LinkSession().OnlineFlag, -1);
    polling_ = window.ErrCheckTimer();
    window.Menus().Oscilloscope->trigger();
    auto* osiro = dynamic_cast<frmOsiro*>(window.Children().ActiveWidget());
    ASSERT_NE(osiro, nullptr);
    OsiroHooks hooks;
    hooks.Clock = CountingClock();
    osiro->SetHooks(std::move(hooks));
    SetUpChannels();

    const std::pair<const char*, std::function<void(frmSampling&)>> ways[] = {
        {"Cancel", [](frmSampling& d) { d.CancelButton().click(); }},
        {"close box", [](frmSampling& d) { d.close(); }},
        {"OK", [](frmSampling& d) { d.OkButton().click(); }},
    };
    for (const auto& [way, answer] : ways) {
        pollingWhileOpen = true;
        AnswerWith(answer);
        osiro->PressStart();
        EXPECT_FALSE(pollingWhileOpen) << way;
        EXPECT_TRUE(polling_->isActive()) << way;
        EXPECT_EQ(osiro->HoldsData(), std::string(way) == "OK") << way;
    }
    EXPECT_FALSE(IsMissingSample(Oscillo().Channels[0].Samples[2]));
    EXPECT_EQ(Oscillo().Channels[1].Samples[2], 1.0f);
    EXPECT_TRUE(boxes.boxes.empty());
    window.LineControl();
}

}  // namespace
