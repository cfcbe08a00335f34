// A chart's diagnosis read step by step: one request a step, the same requests in the
// same order as one run straight through, and the same readings.
#include "app/diagnosis/SteppedDiagnosis.h"
#include "app/diagnosis/testsupport/DiagnosisFixture.h"
#include "app/diagnosis/testsupport/ScriptedDiagnosisLink.h"
#include "app/link/ResultCodes.h"

#include <functional>
#include <string>

namespace {

using SteppedDiagnosisTest = DiagnosisFixture;

// Uses EXPECT throughout, so that one failing case reports each field that differs. Fields a run
// did not touch are compared too: a value that is set on one side only counts as a difference.
void ExpectSameReadings(const ChartReadings& got, const ChartReadings& want)
{
    EXPECT_EQ(got.Mode, want.Mode);
    EXPECT_EQ(got.Values, want.Values);
    EXPECT_EQ(got.Lamps, want.Lamps);
    EXPECT_EQ(got.RunLamp, want.RunLamp);
    EXPECT_EQ(got.AlarmLamp, want.AlarmLamp);
    EXPECT_EQ(got.AlarmPanel, want.AlarmPanel);
    EXPECT_EQ(got.ParamPanel, want.ParamPanel);
    EXPECT_EQ(got.Reasons, want.Reasons);
}

// Each case runs twice against equally scripted links, once straight through and once in steps.
// The failing cases matter because a lost read can change which requests follow, and the steps
// must take the same branch.
TEST_F(SteppedDiagnosisTest, EachStepSendsOneRequestAndTheLastGivesTheReadingsOfOneRun)
{
    // The keys 1 and 4 match the trouble words the script puts in a1 and a2, so that there are
    // reasons to compare.
    References().TroubleA1 = {{1.0f, QStringLiteral("A1 one")}};
    References().TroubleA2 = {{4.0f, QStringLiteral("A2 four")}};
    struct Case {
        const char* name;
        SteppedDiagnosis::Run run;
        const char* failing;  // a read that fails with the time-out, or none
    };
    const Case cases[] = {
        {"frequency", [](DiagnosisLink& l) { return DiagnoseFrequency(l, 0, 165); }, nullptr},
        {"frequency, trouble word lost", [](DiagnosisLink& l) { return DiagnoseFrequency(l, 0, 165); }, "a2 0"},
        {"no rotation", [](DiagnosisLink& l) { return DiagnoseNoRotation(l, 0, 247); }, nullptr},
        {"no rotation, mode lost", [](DiagnosisLink& l) { return DiagnoseNoRotation(l, 0, 247); }, "mode 0"},
        {"no stop", [](DiagnosisLink& l) { return DiagnoseNoStop(l, 0, 247, 4); }, nullptr},
        {"no stop, inputs lost", [](DiagnosisLink& l) { return DiagnoseNoStop(l, 0, 247, 4); }, "inputs 0"},
        {"mode selection", [](DiagnosisLink& l) { return DiagnoseModeSelection(l, 0, 9); }, nullptr},
        {"parameter write", [](DiagnosisLink& l) { return DiagnoseParamWrite(l, 0); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Applied to both links, so that any difference comes from the stepping and not from the
        // drive's answers.
        const auto script = [&c](ScriptedDiagnosisLink& link) {
            link.inputs = 1;
            link.a1 = 1;
            link.a2 = 4;
            link.mode.mode = 1;
            link.mode.runState = 3;
            link.params[79] = {1.0f, QStringLiteral("1")};
            if (c.failing != nullptr) {
                link.failures[c.failing] = kResultTimeout;
            }
        };
        ScriptedDiagnosisLink straight;
        script(straight);
        const ChartReadings want = c.run(straight);
        // A diagnosis of a single request would pass without showing that the steps divide
        // anything.
        ASSERT_GT(straight.reads.size(), 1u);

        ScriptedDiagnosisLink link;
        script(link);
        SteppedDiagnosis stepped(link, c.run);
        std::size_t steps = 0;
        bool more = true;
        while (more) {
            // Counted anew for each step, the last included: the call that returns false must also
            // have sent a request. A run of five requests therefore takes five calls, the fifth
            // returning false, with no empty call at the end.
            const std::size_t before = link.reads.size();
            more = stepped.Next();
            ++steps;
            EXPECT_EQ(link.reads.size(), before + 1) << "step " << steps;
        }
        EXPECT_EQ(steps, straight.reads.size());
        EXPECT_EQ(link.reads, straight.reads);
        // Taken only after Next has returned false, when the run is complete.
        ExpectSameReadings(stepped.Readings(), want);
    }
}

}  // namespace
