// The live charts as tables of readings per series, the trouble-text matching, the
// lamp maps, and the failed reads that must never become a diagnosis.
#include "app/core/StringTable.h"
#include "app/diagnosis/FaultCharts.h"
#include "app/diagnosis/testsupport/DiagnosisFixture.h"
#include "app/diagnosis/testsupport/ScriptedDiagnosisLink.h"
#include "app/link/ResultCodes.h"

#include <QStringList>

#include <algorithm>

namespace {

// Runs each chart's diagnosis against a scripted link and compares the readings it returns: reason
// texts, value rows, lamps and panels. A test sets the replies and failures, calls the diagnosis,
// then looks at the result and, where it matters, at the requests the link recorded. A reading
// without a value means that the chart keeps what it shows, which differs from a value that is
// empty or false. The link keeps its replies, failures and requests from call to call, so
// table-driven tests replace it for each case, while others build on what they set before.
const std::uint32_t kTimeout = kResultTimeout;

QString T(int n)
{
    return LoadText(n);
}

// Puts a break between the texts and, only with lastBreak, one after the last. The charts' fixed
// lists end without a break, while each text matched from a trouble table ends with one, so the
// difference is part of what is compared.
QString Lines(std::initializer_list<int> numbers, bool lastBreak = false)
{
    QStringList lines;
    for (int n : numbers) {
        lines << T(n);
    }
    return lines.join(QStringLiteral("\r\n")) + (lastBreak ? QStringLiteral("\r\n") : QString());
}

class FaultChartsTest : public DiagnosisFixture {
protected:
    void SetUp() override
    {
        DiagnosisFixture::SetUp();
        // The number of a row is a bit mask kept as a float: 1 and 2 are the two lowest bits,
        // 65536 is bit 16 and is reached only if the word is kept wider than 16 bits.
        References().TroubleA1 = {{1.0f, QStringLiteral("A1 one")}, {2.0f, QStringLiteral("A1 two")},
                                  {65536.0f, QStringLiteral("A1 high")}};
        References().TroubleA2 = {{1.0f, QStringLiteral("A2 one")}, {4.0f, QStringLiteral("A2 four")}};
    }

    // Compares whole request lines, and finds those of earlier calls too unless the link was
    // replaced in between.
    [[nodiscard]] bool Read(const std::string& line) const
    {
        return std::find(link.reads.begin(), link.reads.end(), line) != link.reads.end();
    }
    void Mode(int mode, int s, int r)
    {
        // Sets the reply to the mode request only; a failure scripted for that request is still
        // reported in its place.
        link.mode.mode = static_cast<std::int16_t>(mode);
        link.mode.statusLow = static_cast<std::int16_t>(s);
        link.mode.runState = static_cast<std::int16_t>(r);
    }

    ScriptedDiagnosisLink link;
};

TEST_F(FaultChartsTest, NoRotationBySeries)
{
    struct Case {
        int series;
        int s;
        int r;
        std::int32_t a1;
        bool modeFails;
        QString reasons;
    };
    // For series 245 the word 3 matches the rows 1 and 2, 0x10000 only the high row, and -1 all
    // three. For 165 the word 8 matches no row and gives the same text as 0. Series 37 has the
    // word 3 as well but answers with its fixed list.
    const std::vector<Case> cases = {
        {191, 1, 3, 0, false, T(3171)},
        {85, 0, 1, 0, false, T(3170)},
        {85, 1, 1, 0, false, Lines({3172, 3173, 3174, 3175})},
        {170, 0, 0, 0, true, QStringLiteral("Err.2001")},
        {191, 0, 0, 0, true, QStringLiteral("Err.2001")},
        {37, 1, 1, 3, false, Lines({3176, 3177, 3178, 3175, 3179})},
        {245, 1, 1, 3, false, QStringLiteral("A1 one\r\nA1 two\r\n")},
        {165, 1, 1, 8, false, T(3186)},
        {165, 1, 1, 0, false, T(3186)},
        {245, 1, 1, 0x10000, false, QStringLiteral("A1 high\r\n")},
        {245, 1, 1, -1, false, QStringLiteral("A1 one\r\nA1 two\r\nA1 high\r\n")},
    };
    for (const Case& c : cases) {
        // A fresh link drops the last case's requests and failures, without which Read would find
        // old lines. The mode must be set after this, as the assignment resets it too.
        link = ScriptedDiagnosisLink();
        Mode(1, c.s, c.r);
        link.a1 = c.a1;
        if (c.modeFails) {
            link.failures["mode 2"] = kTimeout;
        }
        const ChartReadings r = DiagnoseNoRotation(link, 2, c.series);
        EXPECT_EQ(r.Reasons, c.reasons) << c.series;
        EXPECT_EQ(r.Mode.has_value(), !c.modeFails);
        // These three series get neither lamps nor a setting row, whether or not the mode could be
        // read. Series 37 gets both, but its trouble word is not requested.
        const bool general = c.series != 191 && c.series != 170 && c.series != 85;
        EXPECT_EQ(r.Lamps.has_value(), general) << c.series;
        EXPECT_EQ(r.Values[kSettingRow].has_value(), general);
        EXPECT_EQ(Read("a1 2"), general && c.series != 37) << c.series;
        // Asked for in each case, also where the mode read failed: that failure replaces the
        // reasons and does not end the chart's other reads.
        EXPECT_EQ(Read(c.series == 37 ? "monitor 2 1542" : "monitor 2 1537"), true);
    }
}

TEST_F(FaultChartsTest, NoRotationShowsAFailedTroubleReadAlone)
{
    link.failures["a1 0"] = kTimeout;
    // A failed monitor read shows in its own row only, 0x80010007 as "Err.7", and adds nothing to
    // the reasons. The output row holds "1537" because the link answers a monitor request with the
    // monitor's number.
    link.failures["monitor 0 1538"] = 0x80010007u;
    const ChartReadings r = DiagnoseNoRotation(link, 0, 245);
    EXPECT_EQ(r.Reasons, QStringLiteral("Err.2001"));
    EXPECT_EQ(*r.Values[kCurrentRow], QStringLiteral("Err.7"));
    EXPECT_EQ(*r.Values[kOutputRow], QStringLiteral("1537"));
}

TEST_F(FaultChartsTest, FrequencyBySeries)
{
    struct Case {
        int series;
        QString pr80;
        std::int16_t a2;
        QString reasons;
        bool lamps;
        std::vector<std::string> notRead;
    };
    const QString note = T(3138) + QStringLiteral("\r\n");
    // The note stands in front when Pr.80 reads "10" and is missing when it reads "9999". For
    // series 165 the word 5 matches the A2 rows 1 and 4, while 2 matches neither, which leaves the
    // note alone or no reason at all.
    const std::vector<Case> cases = {
        {191, QStringLiteral("9999"), 0, Lines({3140, 3141, 3142}), false, {"inputs 0", "a2 0"}},
        {191, QStringLiteral("10"), 0, note + Lines({3140, 3141, 3142}), false, {"param 0 81"}},
        {245, {}, 0, Lines({3139, 3141, 3142}), true, {"param 0 80", "param 0 81"}},
        {37, {}, 0, Lines({3143, 3144, 3145, 3141, 3142}), true, {"param 0 80", "param 0 81", "a2 0"}},
        {85, {}, 0, Lines({3141, 3142}), false, {"param 0 80", "inputs 0", "a2 0"}},
        {170, {}, 0, Lines({3141, 3142}), false, {"param 0 80", "inputs 0", "a2 0"}},
        {165, QStringLiteral("10"), 5, note + QStringLiteral("A2 one\r\nA2 four\r\n"), true, {}},
        {165, QStringLiteral("10"), 2, note, true, {}},
        {165, QStringLiteral("9999"), 2, QString(), true, {}},
    };
    for (const Case& c : cases) {
        link = ScriptedDiagnosisLink();
        // The number stays 10 and only the text changes from case to case, so it is the text
        // "9999" that the diagnosis goes by.
        link.params[80] = {10.0f, c.pr80};
        link.params[81] = {10.0f, QStringLiteral("10")};
        link.a2 = c.a2;
        const ChartReadings r = DiagnoseFrequency(link, 0, c.series);
        EXPECT_EQ(r.Reasons, c.reasons) << c.series << " " << c.pr80.toStdString();
        EXPECT_EQ(r.Lamps.has_value(), c.lamps) << c.series;
        // Lists requests that must not be made for the series; it does not claim to name all of
        // them.
        for (const std::string& line : c.notRead) {
            EXPECT_FALSE(Read(line)) << c.series << " " << line;
        }
        if (c.series == 37) {
            EXPECT_EQ(*r.Values[kSettingRow], QStringLiteral("1541"));
            EXPECT_TRUE(Read("monitor 0 1542"));
        } else if (c.lamps) {
            EXPECT_EQ(*r.Values[kSettingRow], QStringLiteral("30.00"));
        }
    }
}

TEST_F(FaultChartsTest, FrequencyFailedReadsAreShownNotConcluded)
{
    link.failures["param 0 80"] = kTimeout;
    ChartReadings r = DiagnoseFrequency(link, 0, 165);
    EXPECT_EQ(r.Reasons, QStringLiteral("Err.2001"));
    EXPECT_FALSE(r.Lamps);

    link = ScriptedDiagnosisLink();
    link.params[80] = {10.0f, QStringLiteral("10")};
    link.params[81] = {10.0f, QStringLiteral("10")};
    // The note was settled before this read, so it stays and the error follows it, and the setting
    // row is left without a value.
    link.failures["a2 0"] = kTimeout;
    r = DiagnoseFrequency(link, 0, 165);
    EXPECT_EQ(r.Reasons, T(3138) + QStringLiteral("\r\nErr.2001"));
    EXPECT_FALSE(r.Values[kSettingRow]) << "the setting row keeps its text";

    // The A2 failure is still scripted, yet the error appears once.
    link.failures["param 0 81"] = kTimeout;
    r = DiagnoseFrequency(link, 0, 165);
    EXPECT_EQ(r.Reasons, QStringLiteral("Err.2001")) << "a failed Pr.81 read adds no note";

    link.failures["mode 0"] = kTimeout;
    EXPECT_FALSE(DiagnoseFrequency(link, 0, 165).Mode);
}

TEST_F(FaultChartsTest, NoStop)
{
    struct Case {
        int series;
        int symptom;
        std::int32_t inputs;
        bool inputsFail;
        QString reasons;
    };
    // With symptom 4 on series 245 the input words 1 and 2 each give their own text, and 3, both
    // bits together, gives the general one. Bit 0x200 takes precedence over those two. Symptom 5
    // gives a fixed list whatever the inputs are.
    const std::vector<Case> cases = {
        {245, 4, 1, false, T(3211) + QStringLiteral("\r\n")},
        {245, 4, 2, false, T(3212) + QStringLiteral("\r\n")},
        {245, 4, 3, false, T(3186)},
        {245, 4, 3 | 0x200, false, T(3213) + QStringLiteral("\r\n")},
        {37, 4, 0x200, false, T(3213) + QStringLiteral("\r\n")},
        {37, 4, 0, false, Lines({3186, 3196})},
        {245, 4, 0, true, QStringLiteral("Err.2001")},
        {245, 5, 1, false, Lines({3216, 3217, 3218, 3219, 3220})},
    };
    for (const Case& c : cases) {
        link = ScriptedDiagnosisLink();
        link.inputs = c.inputs;
        if (c.inputsFail) {
            link.failures["inputs 0"] = kTimeout;
        }
        const ChartReadings r = DiagnoseNoStop(link, 0, c.series, c.symptom);
        EXPECT_EQ(r.Reasons, c.reasons) << c.series << " " << c.inputs;
        ASSERT_TRUE(r.Lamps);
        // A failed input read still returns lamps, with this one off, and the setting row is
        // filled all the same.
        EXPECT_EQ((*r.Lamps)[0], !c.inputsFail && (c.inputs & 1) != 0);
        EXPECT_EQ(*r.Values[kSettingRow], QStringLiteral("1541"));
    }
}

TEST_F(FaultChartsTest, ModeSelection)
{
    link.params[79] = {0.0f, QStringLiteral("0")};
    ChartReadings r = DiagnoseModeSelection(link, 0, 9);
    EXPECT_EQ(r.Reasons, QString());
    EXPECT_EQ(r.RunLamp, std::optional<bool>(false));
    EXPECT_EQ(*r.ParamPanel, QStringLiteral("0"));

    Mode(0, 1, 1);
    link.params[79] = {8.0f, QStringLiteral("8")};
    r = DiagnoseModeSelection(link, 0, 10);
    EXPECT_EQ(r.Reasons, Lines({3310, 3308}, true) + T(3313));
    EXPECT_EQ(r.RunLamp, std::optional<bool>(true));

    Mode(0, 0, 3);
    link.params[79] = {7.0f, QStringLiteral("7")};
    r = DiagnoseModeSelection(link, 0, 10);
    // An optional in a condition tells whether it holds a value, so this asks for no value at all.
    // The comparison with a held false in the first call above means something else: the lamp is
    // to be switched off.
    EXPECT_FALSE(r.RunLamp) << "the alarm state leaves the lamp as it was";
    EXPECT_EQ(r.Reasons, T(3312));

    link.params[79] = {4.0f, QStringLiteral("4")};
    // A failed mode read does not end the diagnosis: Pr.79 is still read and its text follows the
    // error directly, with no break between.
    link.failures["mode 0"] = kTimeout;
    r = DiagnoseModeSelection(link, 0, 9);
    EXPECT_EQ(r.Reasons, QStringLiteral("Err.2001") + T(3311));

    // Now both reads fail, since the mode failure remains set, and still the error is shown once.
    // The parameter panel gets no value and so keeps its text.
    link.failures["param 0 79"] = kTimeout;
    r = DiagnoseModeSelection(link, 0, 9);
    EXPECT_EQ(r.Reasons, QStringLiteral("Err.2001"));
    EXPECT_FALSE(r.ParamPanel);
}

TEST_F(FaultChartsTest, ParamWrite)
{
    Mode(1, 0, 0);
    ChartReadings r = DiagnoseParamWrite(link, 0);
    EXPECT_EQ(r.Reasons, T(3186));
    // The panel holds an empty text, which clears it; an optional without a value would leave an
    // old alarm standing.
    EXPECT_EQ(r.AlarmPanel, std::optional<QString>(QString()));

    Mode(0, 0, 0);
    EXPECT_EQ(DiagnoseParamWrite(link, 0).Reasons, T(3409) + QStringLiteral("\r\n"));

    Mode(1, 0, 3);
    // Entry 1 of station 0, the newest alarm, whose short name goes to the panel while the run
    // state is 3.
    link.codes[{0, 1}] = 0x31;
    link.params[77] = {1.0f, QStringLiteral("1")};
    r = DiagnoseParamWrite(link, 0);
    EXPECT_EQ(r.AlarmLamp, std::optional<bool>(true));
    EXPECT_EQ(*r.AlarmPanel, QStringLiteral("E.THM"));
    EXPECT_EQ(r.Reasons, T(3411));
    EXPECT_FALSE(r.RunLamp);

    link.failures["history 0 1 0"] = kTimeout;
    r = DiagnoseParamWrite(link, 0);
    EXPECT_EQ(*r.AlarmPanel, QStringLiteral("Err.2001")) << "not the short name of code 0";

    Mode(1, 1, 1);
    link.params[77] = {0.0f, QStringLiteral("0")};
    r = DiagnoseParamWrite(link, 0);
    // Running and Pr.77 = 0 each add their texts. A break follows 3410 and 3414, but 3415 runs
    // straight into the list that begins with 3412.
    EXPECT_EQ(r.Reasons, T(3410) + QStringLiteral("\r\n") + T(3414) + QStringLiteral("\r\n") + T(3415) +
                             Lines({3412, 3413}));
    EXPECT_EQ(r.RunLamp, std::optional<bool>(true));

    // The text found from the mode read is kept and the error comes after it, in place of the
    // texts that depend on Pr.77.
    link.failures["param 0 77"] = kTimeout;
    r = DiagnoseParamWrite(link, 0);
    EXPECT_EQ(r.Reasons, T(3410) + QStringLiteral("\r\nErr.2001"));
    EXPECT_FALSE(r.ParamPanel);

    link.failures["mode 0"] = kTimeout;
    r = DiagnoseParamWrite(link, 0);
    EXPECT_EQ(r.Reasons, QStringLiteral("Err.2001"));
    // The requests of the whole test are in this list, so the last one is checked: a further read
    // after the failed mode would stand behind it.
    EXPECT_EQ(link.reads.back(), "mode 0") << "nothing else is read";
}

TEST_F(FaultChartsTest, ParamWriteLampClicksAlternate)
{
    std::uint32_t lamp0 = kLampRed;
    std::uint32_t lamp1 = kLampOff;
    ClickParamWriteLamps(lamp0, lamp1);
    EXPECT_EQ(lamp0, kLampOff);
    EXPECT_EQ(lamp1, kLampRed);
    ClickParamWriteLamps(lamp0, lamp1);
    // The second click brings lamp 0 back as green, not as the red it began with, so two clicks do
    // not restore the starting state.
    EXPECT_EQ(lamp0, kLampGreen);
    EXPECT_EQ(lamp1, kLampOff);
}

TEST_F(FaultChartsTest, TroubleTexts)
{
    // Masks are rounded half to even before matching: 2.5 becomes 2 and 3.5 becomes 4. The word 1
    // proves it, as rounding 2.5 up or cutting 3.5 down would give 3 and match. One shared bit is
    // enough, so 6 matches both 2 and 4, and the mask 0 matches no word.
    const std::vector<DiagBitText> table = {{0.0f, QStringLiteral("zero")},     {32768.0f, QStringLiteral("bit15")},
                                            {65536.0f, QStringLiteral("bit16")}, {6.0f, QStringLiteral("two bits")},
                                            {2.5f, QStringLiteral("even down")}, {3.5f, QStringLiteral("even up")}};
    struct Case {
        std::int32_t word;
        QString reasons;
    };
    const std::vector<Case> cases = {
        {0, QString()},
        {-32768, QStringLiteral("bit15\r\nbit16\r\n")},
        {4, QStringLiteral("two bits\r\neven up\r\n")},
        {2, QStringLiteral("two bits\r\neven down\r\n")},
        {1, QString()},
    };
    for (const Case& c : cases) {
        // Text already present shows that matches are appended in the table's order, and that a
        // word without a match leaves the string as it was and returns false.
        QString reasons = QStringLiteral("x");
        EXPECT_EQ(AppendTroubleTexts(table, c.word, reasons), !c.reasons.isEmpty()) << c.word;
        EXPECT_EQ(reasons, QStringLiteral("x") + c.reasons) << c.word;
    }
    QString none;
    EXPECT_FALSE(AppendTroubleTexts({}, 0xFFFF, none));
}

TEST_F(FaultChartsTest, LampsAndTheirCaptions)
{
    LampStates lamps = TerminalLamps(245, 0x200, 0);
    EXPECT_TRUE(lamps[2]) << "STOP";
    EXPECT_EQ(std::count(lamps.begin(), lamps.end(), true), 1);
    // Series 37 has its own map: neither input bit 0x200 nor the output bits 0x10 and 0x20 light a
    // lamp there, while in the next call output bits 0 and 3 light lamps 8 and 11.
    lamps = TerminalLamps(37, 0x200, 0x30);
    EXPECT_EQ(std::count(lamps.begin(), lamps.end(), true), 0);
    lamps = TerminalLamps(37, 0, 0x9);
    EXPECT_TRUE(lamps[8]);
    EXPECT_TRUE(lamps[11]);
    lamps = TerminalLamps(245, 0x4 | 0x40, 0x1F | 0x20);
    EXPECT_TRUE(lamps[10]) << "AU";
    EXPECT_TRUE(lamps[3]) << "RH";
    // Six output bits are set but only five of the lamps from 12 on light up: 0x20 has none among
    // them.
    EXPECT_EQ(std::count(lamps.begin() + 12, lamps.end(), true), 5);
    EXPECT_EQ(LampLabels(37)[12], QString());
    EXPECT_EQ(LampLabels(37)[2], QStringLiteral("DI1"));
    EXPECT_EQ(LampLabels(0)[16], QStringLiteral("FU"));
    EXPECT_EQ(ModeText(5), QStringLiteral("PU+E(PU External Mix)"));
}

}  // namespace
