// Reading the trace memory back through the read dialog from a simulated drive: every
// sampling mode word for word in time order with its header and settings, a trace
// started and completed through Pr.538, ring positions set on the drive, a drive that
// stops answering during the samples and one that answers late.
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/CommLine.h"
#include "app/link/OperationProcedures.h"
#include "app/link/testsupport/LoopProbe.h"
#include "app/trace/widgets/frmTraceRead.h"
#include "app/trace/testsupport/TraceDrive.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kSamplesOfMode[] = {0, 360, 720, 1080, 1440};

class TraceReadDrive : public TraceDrive {
protected:
    // A read-back asks thousands of words: each reply is waited for as the program
    // waits, so one that a busy machine holds up does not end the read.
    TraceReadDrive() { replyTimeOut_ = kDefaultTimeOut; }
    // One read as the trace window makes it; `onWord` sees each sample word's request.
    int Read(const std::function<void(int sampleWord)>& onWord = {})
    {
        frmTraceRead form(TraceHooks(), [&onWord](int address, std::int16_t& word) {
            if (onWord && address >= kTraceSampleArea && address < kTraceSettingArea) {
                onWord((address - kTraceSampleArea) / 2);
            }
            return ReadTraceMemory(SystemData().CurrentStation, address, word);
        });
        form.TraceCount = 0;
        return form.ReadTraceData(data, trigger, params, info);
    }
    void ExpectRecorded(int mode)
    {
        const std::vector<std::int16_t> recorded = RecordedWords();
        ASSERT_FALSE(recorded.empty());
        EXPECT_EQ(data, recorded) << "mode " << mode;
        for (int k = 0; k < 17; ++k) {
            EXPECT_EQ(params.Words[static_cast<std::size_t>(k)], Raw(520 + k)) << "Pr." << 520 + k;
        }
        EXPECT_EQ(params.Words[11], mode);
        EXPECT_EQ(info.Words[1], 370);  // capacity x 100
    }

    BoxRecorder boxes;
    std::vector<std::int16_t> data{1, 2, 3};
    int trigger = -5;
    IndexedWords params{520, std::vector<std::int16_t>(17, -7)};
    IndexedWords info{0, std::vector<std::int16_t>(4, -7)};
};

TEST_F(TraceReadDrive, EveryModeReadsBackAsRecorded)
{
    for (int mode = 1; mode <= 4; ++mode) {
        Send("set 0 531 " + std::to_string(mode));
        ASSERT_EQ(Read(), -1) << "mode " << mode;
        ExpectRecorded(mode);
        EXPECT_GE(trigger, 0);
        EXPECT_LE(trigger, kSamplesOfMode[mode] + 1);
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

TEST_F(TraceReadDrive, ATraceStartedThroughPr538ReadsBackWhenCompleted)
{
    Send("set 0 531 3");
    Send("set 0 538 1");
    QElapsedTimer waited;
    waited.start();
    while (drive_->CommandWithOutput("status 0").find("trace 3") == std::string::npos && waited.elapsed() < 10000) {
        QTest::qWait(100);
    }
    ASSERT_NE(drive_->CommandWithOutput("status 0").find("trace 3"), std::string::npos);
    ASSERT_EQ(Read(), -1);
    ExpectRecorded(3);
    EXPECT_EQ(data.size(), 3240u);
}

TEST_F(TraceReadDrive, RingPositionsSetOnTheDriveGiveTheirOrderAndTrigger)
{
    Send("set 0 531 1");
    Send("tracering 0 1 " + std::to_string(kTraceSampleArea + 2 * 1100) + " 1 " +
         std::to_string(kTraceSampleArea + 2 * 770));
    ASSERT_EQ(Read(), -1);
    ExpectRecorded(1);
    EXPECT_EQ(trigger, 331);

    // The ring not wrapped yet: the words written so far, from the first.
    Send("tracering 0 1 " + std::to_string(kTraceSampleArea + 200) + " 0 0");
    ASSERT_EQ(Read(), -1);
    ExpectRecorded(1);
    EXPECT_EQ(data.size(), 100u);
    EXPECT_EQ(trigger, -1);
}

// The attempts of the word's request to the drive that stopped answering go one a turn
// of the event loop (the dialog stays painted and takes Cancel between them), and the
// read ends with one message, what it had read dropped.
TEST_F(TraceReadDrive, ADriveThatStopsAnsweringEndsTheReadWithOneMessage)
{
    ASSERT_GT(RetryAttempts(), 1);
    Send("set 0 531 4");
    LoopProbe probe;
    probe.Start();
    const int result = Read([this](int word) {
        if (word == 50) {
            (void)drive_->Command("fault 0 noreply");
        }
    });
    probe.Stop();
    Send("fault 0 none");
    EXPECT_EQ(drive_->FaultedTimes(0).size(), static_cast<std::size_t>(RetryAttempts()));
    EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(0)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
    EXPECT_EQ(result, 0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(data, (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(trigger, -5);
    EXPECT_EQ(params.Words, std::vector<std::int16_t>(17, -7));
    EXPECT_EQ(info.Words, std::vector<std::int16_t>(4, -7));
}

// Words a drive answers late read as usual, one a turn of the event loop: the timers
// that fell due while a word was read (the trace status, a repaint) go before the next.
TEST_F(TraceReadDrive, LateAnswersWithinTheTimeOutReadAsUsual)
{
    Send("set 0 531 4");
    LoopProbe probe;
    probe.Start();
    const int result = Read([this](int word) {
        if (word == 30) {
            (void)drive_->Command("fault 0 late 100");
        } else if (word == 36) {
            (void)drive_->Command("fault 0 none");
        }
    });
    probe.Stop();
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(boxes.boxes.empty());
    ExpectRecorded(4);
    ASSERT_GE(drive_->FaultedTimes(0).size(), 5u);
    EXPECT_EQ(probe.MostInATurn(drive_->FaultedTimes(0)), 1) << "longest stall " << probe.LongestStallMs() << " ms";
}

}  // namespace
