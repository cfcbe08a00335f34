// The debug window's decisions, without a window and with a recording line.
#include "app/link/DebugWindowLogic.h"
#include "app/core/Language.h"
#include "app/core/Settings.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/LinkSession.h"
#include "app/link/PollingService.h"
#include "app/link/testsupport/FakePollingHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One call of the recording line, kept in call order across a whole test.
struct Sent {
    QString request;
    int control;
    int sum;
};

class DebugWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetLinkSession();
        Settings().LanguageBase = kLanguageEnglish;
        auto host = std::make_unique<FakePollingHost>();
        // The raw pointer is taken before ownership moves into InstallPolling; it is valid only
        // while that host stays installed.
        host_ = host.get();
        // Nonzero, so that a held timer (0) can be told from a restored one.
        host_->timerInterval = 1500;
        InstallPolling(std::move(host));
    }
    void TearDown() override { ResetLinkSession(); }

    RawCommandSender Recorder()
    {
        // Reads result and answer at each call, so a test may change them after building the
        // logic.
        return [this](const QString& request, int control, int sum, QString& reply) {
            sent.push_back({request, control, sum});
            // A failure leaves the reply untouched, but the request is already recorded.
            if (result != 0) {
                return result;
            }
            reply = answer;
            return 0u;
        };
    }

    FakePollingHost* host_ = nullptr;
    std::vector<Sent> sent;
    std::uint32_t result = 0;
    // The literal is split because a hex escape takes every hex digit after it: "\x020100B0" would
    // be one escape.
    QString answer = QStringLiteral("\x02"
                                    "0100B0\x03"
                                    "00");
};

TEST_F(DebugWindow, HoldsThePollingTimerAndRestoresItOnceWhicheverWayItCloses)
{
    {
        DebugWindowLogic logic(Recorder());
        EXPECT_EQ(host_->timerInterval, 0);
        logic.Close();
        EXPECT_EQ(host_->timerInterval, 1500);
        host_->timerInterval = 700;  // armed again later by the polling
    }
    // Close already restored the timer, so the destructor must not put 1500 back over the newer
    // 700.
    EXPECT_EQ(host_->timerInterval, 700);
    {
        DebugWindowLogic logic(Recorder());
        EXPECT_EQ(host_->timerInterval, 0);
    }  // the window went without its Close button
    EXPECT_EQ(host_->timerInterval, 700);
}

TEST_F(DebugWindow, ShowsTheReplyAndItsCodes)
{
    DebugWindowLogic logic(Recorder());
    answer = QStringLiteral("\x02"
                            "01");
    const DebugReply reply = logic.Send(QStringLiteral("640510"), 0, true, false);
    EXPECT_EQ(reply.text, answer);
    // Each character's code in hex without padding: 0x02 gives 2, '0' gives 30, '1' gives 31.
    EXPECT_EQ(reply.hex, QStringLiteral("2:30:31"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].control, 0);
    EXPECT_EQ(sent[0].sum, 0);
    (void)logic.Send(QStringLiteral("640510"), 3, false, false);
    EXPECT_EQ(sent[1].control, 3);
    // The third argument is inverted on its way to the line: true arrives as sum 0, false as 1.
    EXPECT_EQ(sent[1].sum, 1);
}

TEST_F(DebugWindow, AFailedRequestNamesTheStationOfItsText)
{
    BoxRecorder boxes;
    DebugWindowLogic logic(Recorder());
    result = 0x80010101u;
    const DebugReply reply = logic.Send(QStringLiteral("0A7B"), 0, true, true);
    EXPECT_TRUE(reply.text.isEmpty());
    EXPECT_TRUE(reply.hex.isEmpty());
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(DebugWindowLogic::StationOfRequest(QStringLiteral("0A7B")), 10);
    // Hex 6E is 110 and names the same station as 0A, 100 lower; text that is not hex, such as G1,
    // gives 0.
    EXPECT_EQ(DebugWindowLogic::StationOfRequest(QStringLiteral("6E0510")), 10);
    EXPECT_EQ(DebugWindowLogic::StationOfRequest(QStringLiteral("G1")), 0);
    (void)logic.Send(QStringLiteral("0A7B"), 0, true, false);
    // Still one box: with the last argument false, a failure stays silent.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(DebugWindow, TheWatchSendsTheAddressTypedInEachSlot)
{
    DebugWindowLogic logic(Recorder());
    EXPECT_EQ(logic.StartWatch({QStringLiteral("00b0"), QString(), QString(), QStringLiteral("1234"), QString()},
                               QStringLiteral("500")),
              500);
    std::array<WatchSlot, kWatchSlots> watch{};
    watch[3].decimal = true;
    const auto shown = logic.Tick(watch);
    // Empty slots send nothing, so five slots make two requests.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].request, QStringLiteral("FF0FE000B0"));
    EXPECT_EQ(sent[1].request, QStringLiteral("FF0FE01234"));
    EXPECT_EQ(shown[0], QStringLiteral("00B0H"));
    EXPECT_TRUE(shown[1].isEmpty());
    EXPECT_TRUE(shown[2].isEmpty());
    // The same reply data 00B0 shown in decimal: 11 * 16 = 176.
    EXPECT_EQ(shown[3], QStringLiteral("176"));
    EXPECT_TRUE(shown[4].isEmpty());

    watch[0].twoWords = true;
    (void)logic.Tick(watch);
    // Requests pile up over both ticks, so index 2 is the first of the second tick; two words turn
    // FF0FE into FF0FF.
    EXPECT_EQ(sent[2].request, QStringLiteral("FF0FF000B0"));
}

TEST_F(DebugWindow, TheWatchIntervalIsItsLeadingNumberWithinTheTimersRange)
{
    DebugWindowLogic logic(Recorder());
    const std::array<QString, kWatchSlots> none{};
    EXPECT_EQ(logic.StartWatch(none, QString()), 0);
    EXPECT_FALSE(logic.Watching());
    EXPECT_EQ(logic.StartWatch(none, QStringLiteral("250ms")), 250);
    EXPECT_EQ(logic.StartWatch(none, QStringLiteral("99999")), 65535);
    EXPECT_TRUE(logic.ToggleLight());
    EXPECT_FALSE(logic.ToggleLight());
    logic.StopWatch();
    // The light was left off, so a running watch would answer true here; a stopped one does not
    // toggle.
    EXPECT_FALSE(logic.ToggleLight());
}

}  // namespace
