/*
 * Runs the stepwise reading of a recorded trace against a simulated drive memory. A plan asks for
 * four header words, 17 settings, three words of flags and pointers, and then the samples, one
 * request a step, until Step returns false. The sampling mode fixes the length of the sample ring,
 * and the wrap flag and write pointer decide where reading starts and how much is read. Tests
 * compare the logged requests with the words, outcome, warnings and trigger position the plan
 * reports.
 */
#include "app/trace/TraceReadPlan.h"
#include "app/trace/testsupport/TraceMemoryImage.h"

#include <gtest/gtest.h>

namespace {

// What one run leaves behind. The progress figures are those after the last step that returned
// true.
struct PlanRun {
    TraceReadPlan::Outcome outcome;
    std::vector<QString> warnings;
    int steps = 0;
    int maximum = 0;
    int lastProgress = 0;
};

// Steps a new plan to its end. The caller's owner keeps the plan alive for later checks, and
// passing the same owner again destroys the previous plan and repoints plan. The warning callback
// refers to the local run, so the plan must not be stepped after the return.
PlanRun RunPlan(TraceMemoryImage& memory, TraceReadPlan*& plan, std::unique_ptr<TraceReadPlan>& owner)
{
    PlanRun run;
    owner = std::make_unique<TraceReadPlan>(CallerParams(), CallerInfo(), memory.Reader(),
                                            [&run](const QString& text) { run.warnings.push_back(text); });
    plan = owner.get();
    while (plan->Step()) {
        ++run.steps;
        run.maximum = plan->ProgressMaximum();
        run.lastProgress = plan->Progress();
    }
    run.outcome = plan->Result();
    return run;
}

// Keeps only requests inside the sample area, in the order they were made, so header and setting
// reads do not disturb the checks on order.
std::vector<int> SampleAddresses(const TraceMemoryImage& memory)
{
    std::vector<int> out;
    for (int a : memory.requests) {
        if (a >= kTraceSampleArea && a < kTraceSettingArea) {
            out.push_back(a);
        }
    }
    return out;
}

TEST(TraceReadPlanTest, ModeTwoNotWrappedReadsTheWordsWrittenInAddressOrder)
{
    // Mode 2, not wrapped, write position at word 100, trigger fired at word 50. The image holds
    // 1000 + n in word n, so a wrong order would show in the values.
    TraceMemoryImage memory = TraceMemoryImage::Recorded(2, 0, 100, 1, 50);
    TraceReadPlan* plan = nullptr;
    std::unique_ptr<TraceReadPlan> owner;
    const PlanRun run = RunPlan(memory, plan, owner);
    ASSERT_EQ(run.outcome, TraceReadPlan::Outcome::Succeeded);
    EXPECT_TRUE(run.warnings.empty());
    EXPECT_EQ(plan->TriggerSample(), -1);  // the ring never wrapped
    ASSERT_EQ(plan->RawWords().size(), 100u);
    const std::vector<int> samples = SampleAddresses(memory);
    ASSERT_EQ(samples.size(), 100u);
    EXPECT_EQ(samples.front(), 0x6020);
    // Addresses advance by 2 a word: 0x6020 + 2 * 99 = 0x60E6.
    EXPECT_EQ(samples.back(), 0x60E6);
    EXPECT_EQ(plan->RawWords()[99], 1099);
    // The maximum is the full ring for mode 2, although only 100 words are read here.
    EXPECT_EQ(run.maximum, 3600);
    // Header, settings, flags and pointer, then one request a step.
    EXPECT_EQ(memory.requests.size(), 4u + 17u + 3u + 100u);
    EXPECT_EQ(memory.requests[0], 0x7FD0);
    EXPECT_EQ(memory.requests[4], 0x7FA0);
    EXPECT_EQ(memory.requests[20], 0x7FC0);
    EXPECT_EQ(plan->InfoWords().Words, (std::vector<std::int16_t>{37, 38, 39, 40}));
    EXPECT_EQ(plan->ParamWords().Lower, 520);
    // Settings start at Pr.520, so index 11 is Pr.531, the sampling mode.
    EXPECT_EQ(plan->ParamWords().Words[11], 2);
}

// After a wrap the word at the write position is the oldest. Reading goes from word 1100 to 3959,
// which is 2860 words, and then from 0 to 1099, so the samples come out in time order.
TEST(TraceReadPlanTest, ModeOneWrappedUnrollsTheRingFromTheWritePosition)
{
    TraceMemoryImage memory = TraceMemoryImage::Recorded(1, 1, 1100);
    TraceReadPlan* plan = nullptr;
    std::unique_ptr<TraceReadPlan> owner;
    const PlanRun run = RunPlan(memory, plan, owner);
    ASSERT_EQ(run.outcome, TraceReadPlan::Outcome::Succeeded);
    const std::vector<int> samples = SampleAddresses(memory);
    ASSERT_EQ(samples.size(), 3960u);
    EXPECT_EQ(samples[0], 0x6020 + 2200);
    EXPECT_EQ(samples[3960 - 1100 - 1], 0x6020 + 2 * 3959);
    EXPECT_EQ(samples[3960 - 1100], 0x6020);
    EXPECT_EQ(samples.back(), 0x6020 + 2 * 1099);
    EXPECT_EQ(plan->RawWords().front(), 2100);
    EXPECT_EQ(plan->RawWords().back(), 2099);
    EXPECT_EQ(run.lastProgress, 3960);
    EXPECT_EQ(run.maximum, 3960);
    EXPECT_EQ(plan->TriggerSample(), -1);  // no trigger fired
}

// The write position is word 1100 and the divisor 11. A trigger above it counts directly: (1430 -
// 1100) / 11 = 30, and word 1101 still gives 0. A trigger at or below it goes round the ring: (11
// + 3960 - 1100 + 770) / 11 = 331, and word 1100 itself gives 361.
TEST(TraceReadPlanTest, TheTriggerSampleCountsFromTheOldestSample)
{
    const struct {
        int triggerWord;
        int sample;
    } rows[] = {{1430, 30}, {770, 331}, {1100, 361}, {1101, 0}, {1111, 1}};
    for (const auto& row : rows) {
        TraceMemoryImage memory = TraceMemoryImage::Recorded(1, 1, 1100, 1, row.triggerWord);
        TraceReadPlan* plan = nullptr;
        std::unique_ptr<TraceReadPlan> owner;
        const PlanRun run = RunPlan(memory, plan, owner);
        ASSERT_EQ(run.outcome, TraceReadPlan::Outcome::Succeeded);
        EXPECT_EQ(plan->TriggerSample(), row.sample) << row.triggerWord;
        EXPECT_TRUE(run.warnings.empty());
    }
}

TEST(TraceReadPlanTest, PointersOutsideTheAreaAreReportedInHexadecimalAndTakenAsWordZero)
{
    // Wrapped with the write pointer below the sample area: unrolled from word 0.
    TraceMemoryImage below = TraceMemoryImage::Recorded(3, 1, 0);
    // 0x6010 lies below the first sample address 0x6020, so no word position can be derived from
    // it. The read still succeeds, with one warning naming the pointer's address and its content.
    below.words[kTraceWritePointer] = 0x6010;
    TraceReadPlan* plan = nullptr;
    std::unique_ptr<TraceReadPlan> owner;
    PlanRun run = RunPlan(below, plan, owner);
    ASSERT_EQ(run.outcome, TraceReadPlan::Outcome::Succeeded);
    ASSERT_EQ(run.warnings.size(), 1u);
    EXPECT_EQ(run.warnings[0], QStringLiteral("Warning:TRACE DATA 6006H is 6010H."));
    EXPECT_EQ(SampleAddresses(below).front(), 0x6020);
    EXPECT_EQ(plan->RawWords().size(), 3240u);

    // A trigger pointer of 0x8000 or more is unsigned, beyond the area: t = 0.
    TraceMemoryImage trigger = TraceMemoryImage::Recorded(1, 1, 1100, 1, 0);
    // The memory holds signed words, so this pointer is negative until it is read as unsigned. The
    // warning must show 9ABCH, and word 0 gives 2871 / 11 = 261.
    trigger.words[kTraceTriggerPointer] = static_cast<std::int16_t>(0x9ABC);
    run = RunPlan(trigger, plan, owner);
    ASSERT_EQ(run.outcome, TraceReadPlan::Outcome::Succeeded);
    ASSERT_EQ(run.warnings.size(), 1u);
    EXPECT_EQ(run.warnings[0], QStringLiteral("Warning:TRACE DATA 6012H is 9ABCH."));
    EXPECT_EQ(plan->TriggerSample(), (11 + 3960 - 1100 + 0) / 11);

    // Not wrapped, a write pointer beyond the area: reported, the count cut to the area.
    TraceMemoryImage beyond = TraceMemoryImage::Recorded(4, 0, 0);
    beyond.words[kTraceWritePointer] = static_cast<std::int16_t>(0xF000);
    run = RunPlan(beyond, plan, owner);
    ASSERT_EQ(run.outcome, TraceReadPlan::Outcome::Succeeded);
    ASSERT_EQ(run.warnings.size(), 1u);
    EXPECT_EQ(run.warnings[0], QStringLiteral("Warning:TRACE DATA 6006H is F000H."));
    // 2880 words is the whole ring in mode 4, so the oversized count never leads past it.
    EXPECT_EQ(plan->RawWords().size(), 2880u);

    // Not wrapped, below the area: reported, nothing to read.
    TraceMemoryImage none = TraceMemoryImage::Recorded(4, 0, 0);
    none.words[kTraceWritePointer] = 0x6000;
    run = RunPlan(none, plan, owner);
    ASSERT_EQ(run.outcome, TraceReadPlan::Outcome::Succeeded);
    EXPECT_EQ(run.warnings.size(), 1u);
    EXPECT_TRUE(plan->RawWords().empty());
}

TEST(TraceReadPlanTest, AFailedWordEndsTheReadWithItsResult)
{
    // The indices hit both ends of each stage: header 0 and 3, settings 4 and 20, flags and
    // pointer 21 and 23, then the first sample and one further in. A request count of failAt + 1
    // shows that nothing is retried or read after the failure.
    for (int failAt : {0, 3, 4, 20, 21, 23, 24, 24 + 57}) {
        TraceMemoryImage memory = TraceMemoryImage::Recorded(2, 0, 100);
        memory.failAt = failAt;
        memory.failure = 0x80010000 + static_cast<std::uint32_t>(failAt);
        TraceReadPlan* plan = nullptr;
        std::unique_ptr<TraceReadPlan> owner;
        const PlanRun run = RunPlan(memory, plan, owner);
        EXPECT_EQ(run.outcome, TraceReadPlan::Outcome::Failed) << failAt;
        EXPECT_EQ(plan->LastResult(), memory.failure);
        EXPECT_EQ(static_cast<int>(memory.requests.size()), failAt + 1);
    }
}

// Unlike the parameter table, the plan does not clamp the mode: 0 and 5 end the read. LastResult
// stays 0, so callers must look at the outcome to tell this from success.
TEST(TraceReadPlanTest, ABadModeEndsTheReadWithoutAFailure)
{
    for (int mode : {0, 5, -1}) {
        TraceMemoryImage memory = TraceMemoryImage::Recorded(mode, 0, 100);
        TraceReadPlan* plan = nullptr;
        std::unique_ptr<TraceReadPlan> owner;
        const PlanRun run = RunPlan(memory, plan, owner);
        EXPECT_EQ(run.outcome, TraceReadPlan::Outcome::BadMode);
        EXPECT_EQ(plan->LastResult(), 0u);
        EXPECT_EQ(memory.requests.size(), 21u);  // header and settings only
    }
    // Settings without Pr.531 leave the mode unknown.
    TraceMemoryImage memory = TraceMemoryImage::Recorded(1, 0, 10);
    // Five words from Pr.520 reach only Pr.524, so the mode is never read even though the image
    // holds a valid one.
    TraceReadPlan plan({520, std::vector<std::int16_t>(5)}, CallerInfo(), memory.Reader(), [](const QString&) {});
    while (plan.Step()) {
    }
    EXPECT_EQ(plan.Result(), TraceReadPlan::Outcome::BadMode);
}

// A cancel is remembered but acted on only when the first sample word is due, so the 4 + 17 + 3
// leading requests are still made. It leaves LastResult at 0, as it is no communication failure.
TEST(TraceReadPlanTest, CancelStopsBeforeTheNextSampleWordOnly)
{
    TraceMemoryImage memory = TraceMemoryImage::Recorded(2, 0, 100);
    TraceReadPlan plan(CallerParams(), CallerInfo(), memory.Reader(), [](const QString&) {});
    ASSERT_TRUE(plan.Step());
    plan.Cancel();  // during the header: the header, settings, flags and pointer are still read
    while (plan.Step()) {
    }
    EXPECT_EQ(plan.Result(), TraceReadPlan::Outcome::Cancelled);
    EXPECT_EQ(memory.requests.size(), 24u);
    EXPECT_EQ(plan.LastResult(), 0u);
}

}  // namespace
