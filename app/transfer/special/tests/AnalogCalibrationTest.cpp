/*
 * Checks the analog and motor temperature calibrations, their texts and their timer reads against
 * a fake drive link. The link answers with values and results a test can set and records what it
 * was asked; the fixture joins it to a small parameter model, a three-row grid and a recorder of
 * message boxes. Apply and ApplyTemperature run a whole OK at once, so a test looks at the
 * outcome, the recorded requests and what is left in model and grid. The link's records build up
 * during a test, so loops that compare them clear them first.
 */
#include "app/transfer/special/AnalogCalibration.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/DriveRuns.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ResultCodes.h"
#include "app/link/ResultTexts.h"
#include "app/link/SingleAttempt.h"
#include "app/link/testsupport/RunsClock.h"
#include "app/params/testsupport/ListModel.h"
#include "app/transfer/special/AdjustLink.h"
#include "app/transfer/special/AnalogTexts.h"
#include "app/transfer/special/TemperatureCalibration.h"
#include "app/transfer/special/TimerReads.h"
#include "grid/GridModel.h"

#include <gtest/gtest.h>

namespace {

// Neither kResultOk nor kResultTimeout, so a timer read takes it as a refusal.
constexpr std::uint32_t kRefused = 0x80010104;

struct AdjustWrite {
    int paramNo;
    float analog;
    float offsetGain;
    int dataCode;
};

// Plays the drive. Both ReadAdjust and ReadAnalogMonitor can fill their texts and still return a
// failure, so code that went by the text instead of the result would be caught.
class FakeAdjustLink : public AdjustLink {
public:
    std::uint32_t ReadAdjust(int, AdjustTexts& texts) override
    {
        ++reads;
        // The opening's read, OK's read of the texts, then the read-back.
        if (reads > 2 && readBackResult != 0) {
            return readBackResult;
        }
        texts.analog = analog;
        texts.offsetGain = offsetGain;
        texts.offsetGainUnit = QStringLiteral("Hz");
        texts.analogUnit = QStringLiteral("%");
        return readResult;
    }
    std::uint32_t ReadAnalogMonitor(int paramNo, QString& text) override
    {
        // Asked during the call itself, so the record tells how this very read was sent.
        monitorReads.push_back({paramNo, SingleAttempt::Active()});
        text = QStringLiteral("35.2");
        return monitorResult;
    }
    std::uint32_t WriteAdjustValue(int paramNo, float a, float og, int code, const AdjustTexts&,
                                   AdjustWritten& written) override
    {
        writes.push_back({paramNo, a, og, code});
        if (writeResult == 0) {
            // Two decimals, so a sent 55 comes back as "55.00"; that text reaches the row when the
            // read-back fails.
            written.offsetGain = QString::number(og, 'f', 2);
            written.offsetGainIncrement = QStringLiteral("0.01");
            written.offsetGainUnit = QStringLiteral("Hz");
        }
        return writeResult;
    }
    std::uint32_t ReadParameter(int paramNo, float& value, QString& text) override
    {
        linkedReads.push_back(paramNo);
        // Differs from the 60.00 used elsewhere, so a 61 in the row or the PC copy can only come
        // from this read.
        value = 61.0f;
        text = QStringLiteral("61.00");
        return 0;
    }

    // These defaults differ from the 55 the tests send, so a value read back can be told from a
    // value sent.
    QString analog = QStringLiteral("98.7");
    QString offsetGain = QStringLiteral("60.00");
    std::uint32_t readResult = 0;
    // Works from the third ReadAdjust on and only when it is not 0. A test that opens several
    // calibrations with it set must put reads back to 0, or the next opening would already fail.
    std::uint32_t readBackResult = 0;
    std::uint32_t writeResult = 0;
    std::uint32_t monitorResult = 0;
    int reads = 0;
    std::vector<AdjustWrite> writes;
    std::vector<int> linkedReads;
    // The parameter of each monitor read, and whether it went as one attempt.
    std::vector<std::pair<int, bool>> monitorReads;
};

// OK as the dialogs run it: its steps, the drive's settling, the steps after it.
AnalogCalibration::Outcome Apply(AnalogCalibration& cal, int method, const QString& offsetGain, QString& analog,
                                 GridModel* grid)
{
    // Prepare gives an outcome only when it refuses the entries, and then no step is run.
    if (const auto bad = cal.Prepare(method, offsetGain, analog, grid)) {
        return *bad;
    }
    // Step gives false both at the end and when the drive has to settle. Settling tells the two
    // apart: while it holds, Settled resumes the steps at once, without a real wait, and only
    // after that does Finish run.
    for (;;) {
        while (cal.Step()) {
        }
        if (!cal.Settling()) {
            return cal.Finish(analog, grid);
        }
        cal.Settled();
    }
}

// Runs the write's steps to their end before Finish, with no pause for settling, as the fake has
// nothing to settle.
bool ApplyTemperature(AdjustLink& link, const QString& shown, GridModel* grid)
{
    auto write = PrepareTemperatureCalibration(link, shown);
    if (!write) {
        return false;
    }
    while (write->Next()) {
    }
    return FinishTemperatureCalibration(*write, shown, grid);
}

// Pr.903 and Pr.925 have two records each, so that lookups and range texts meet repeated numbers.
// The last two fields are the range limits: 0 and 400 come back as "0 to 400Hz" in the range text
// test.
const std::vector<std::string> kCalibrationRecords = {
    "0,38,1038,Frequency at 5V input,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,903,1903,Frequency setting voltage gain,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,903,1903,Frequency setting voltage gain,%,0.1,-1,-1,100,1,0,1,0,300",
    "0,925,1925,Motor temperature calibration,%,0.1,-1,-1,0,1,0,1,0,100",
    "0,925,1925,Motor temperature calibration,%,0.1,-1,-1,0,1,0,1,0,50",
};

class AnalogCalibrationTest : public ::testing::Test {
protected:
    // Rows 1 to 3 are Pr.38, Pr.903 and Pr.925, and their present cells start as "old" so that an
    // untouched cell can be recognised. Row 2 is active, as most tests calibrate Pr.903; the
    // temperature tests move to row 3.
    void SetUp() override
    {
        model.Configure(kCalibrationRecords);
        grid.SetMaxCols(6);
        grid.SetMaxRows(3);
        const std::array<int, 3> numbers{38, 903, 925};
        for (int r = 1; r <= 3; ++r) {
            grid.SetText(1, r, QString::number(numbers[static_cast<std::size_t>(r - 1)]));
            grid.SetText(5, r, QStringLiteral("old"));
        }
        grid.SetActiveCell(6, 2);
        // Unlike the 60.00 the fake drive answers, so it shows whether the opening's value or the
        // earlier one is in place.
        model.Value(903).Present = 50.0f;
    }
    // Expects the opening to succeed and uses up one ReadAdjust, so a test of a failed opening has
    // to call Load itself.
    AnalogCalibration Open(int series)
    {
        AnalogCalibration c(link, 903, series);
        AnalogCalibration::Loaded loaded;
        EXPECT_TRUE(c.Load(&grid, loaded));
        EXPECT_EQ(loaded.OffsetGain, QStringLiteral("60.00"));
        return c;
    }
    float Extra(int paramNo, int slot)
    {
        // The position of the definition also indexes the extra values; at() makes a wrong
        // position throw instead of reading past the end.
        return model.Data()
            .ExtraValues.at(static_cast<std::size_t>(FindParamDefPosition(paramNo)))
            .Value[static_cast<std::size_t>(slot)];
    }
    ListModelFixture model;
    BoxRecorder boxes;
    FakeAdjustLink link;
    GridModel grid;
};

TEST(AnalogTexts, CaptionsFollowParameterSeriesAndModel)
{
    struct Case {
        int paramNo;
        int series;
        const char* model;
        int caption;
        int heading;
        int firstOption;
        int entry;
        const char* unit;
    };
    // The same parameter appears under several series and models because each of the three can
    // change the texts: Pr.903 has heading 1367 on series 85 but 1345 on 165. The last row has no
    // caption or heading of its own and expects 0 for both, while options, entry and unit still
    // get their usual texts.
    const std::vector<Case> cases = {
        {902, 165, "VQ-N3-3.7K", 1340, 1341, 1349, 1356, "Hz"},
        {904, 165, "VQ-N3-3.7K", 1342, 1343, 1352, 1356, "Hz"},
        {904, 37, "VQ-A7-3.7K", 1384, 1385, 1349, 1405, "%"},
        {919, 37, "VQ-A7-3.7K", 1392, 1393, 1349, 1406, "%"},
        {917, 37, "VQ-A7-3.7K", 1388, 1389, 1349, 1404, "r/min"},
        {903, 85, "VQ-L3-0.75K", 1344, 1367, 1349, 1356, "Hz"},
        {905, 170, "VQ-L3-0.75K", 1346, 1368, 1352, 1356, "Hz"},
        {903, 165, "VQ-N3-3.7K", 1344, 1345, 1349, 1356, "Hz"},
        {902, 191, "VQ-M440-2.2K", 1417, 1419, 1425, 1356, "Hz"},
        {905, 191, "VQ-M440-2.2K", 1422, 1424, 1425, 1356, "Hz"},
        {922, 191, "VQ-M440-2.2K", 1363, 1364, 1349, 1356, "Hz"},
        {917, 165, "VQ-N3-3.7K", 0, 0, 1349, 1356, "Hz"},
    };
    for (const Case& c : cases) {
        const AnalogTexts t = AnalogTextsFor(c.paramNo, c.series, QString::fromLatin1(c.model));
        EXPECT_EQ(t.Caption, c.caption) << c.paramNo << " " << c.series;
        EXPECT_EQ(t.Heading, c.heading) << c.paramNo << " " << c.series;
        EXPECT_EQ(t.Options[0], c.firstOption) << c.paramNo << " " << c.series;
        // The label goes with the option set: 1349 with 1357, 1352 with 1360, and the remaining
        // 1425 with 1430.
        EXPECT_EQ(t.PresentLabel, c.firstOption == 1349 ? 1357 : c.firstOption == 1352 ? 1360 : 1430);
        EXPECT_EQ(t.EntryCaption, c.entry);
        EXPECT_EQ(t.EntryUnit, QString::fromLatin1(c.unit));
    }
}

// The data codes run against the methods, 0, 1, 2 giving 2, 1, 0. A linked parameter of 0 means
// none: Pr.903 has one on series 85, 191 and 247, but not on 165.
TEST(AnalogTexts, MethodsAndLinkedParameters)
{
    EXPECT_EQ(MethodDataCode(0), 2);
    EXPECT_EQ(MethodDataCode(1), 1);
    EXPECT_EQ(MethodDataCode(2), 0);
    struct Case {
        int paramNo;
        int series;
        int linked;
    };
    for (const Case& c : {Case{903, 85, 38}, Case{905, 170, 39}, Case{903, 191, 38}, Case{905, 247, 126},
                          Case{903, 247, 125}, Case{903, 165, 0}, Case{902, 191, 0}, Case{904, 85, 0}}) {
        EXPECT_EQ(LinkedParam(c.paramNo, c.series), c.linked) << c.paramNo << " " << c.series;
    }
}

// Of the two records of Pr.903 only the Hz one appears in its text, while Pr.925 joins both of its
// ranges. Pr.555 has no record and gives an empty text.
TEST_F(AnalogCalibrationTest, RangeTexts)
{
    const auto& defs = Params().ParamDefs;
    EXPECT_EQ(CalibrationRangeText(903, defs), QStringLiteral(", 0 to 400Hz"));
    EXPECT_EQ(TemperatureRangeText(925, defs), QStringLiteral("0 to 100%,0 to 50%"));
    EXPECT_EQ(CalibrationRangeText(555, defs), QString());
    // A copy, so that changing the units leaves the fixture's definitions as they are.
    std::vector<ParamDef> voltage = defs;
    for (ParamDef& d : voltage) {
        d.Unit = QStringLiteral("V");
    }
    EXPECT_EQ(CalibrationRangeText(903, voltage), QString());
}

TEST_F(AnalogCalibrationTest, OpeningTakesTheDrivesValueAndCancelPutsTheOldBack)
{
    AnalogCalibration c = Open(165);
    // The opening alone has already put the drive's 60 into the PC copy, before any OK; this is
    // why Cancel has something to undo there as well as in the row.
    EXPECT_EQ(model.Value(903).Present, 60.0f);
    grid.SetText(5, 2, QStringLiteral("changed"));
    c.Cancel(&grid);
    EXPECT_EQ(model.Value(903).Present, 50.0f);
    EXPECT_EQ(grid.Text(5, 2), QStringLiteral("old"));
    EXPECT_TRUE(link.writes.empty());
}

TEST_F(AnalogCalibrationTest, AFailedOpeningIsReportedAndChangesNothing)
{
    // Fails the very first read, so Load has no drive value to store and the 50 from SetUp must
    // remain.
    link.readResult = kRefused;
    AnalogCalibration c(link, 903, 165);
    AnalogCalibration::Loaded loaded;
    EXPECT_FALSE(c.Load(&grid, loaded));
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(model.Value(903).Present, 50.0f);
}

TEST_F(AnalogCalibrationTest, EachMethodSendsItsCodeAndAnalogValue)
{
    struct Case {
        int method;
        const char* analog;
        float sent;
        int code;
    };
    // Only method 2 sends the analog entry; the others send 0 although the box holds 50.
    // Afterwards the box holds the 98.7 read back, not what was typed.
    for (const Case& c : {Case{0, "50", 0.0f, 2}, Case{1, "50", 0.0f, 1}, Case{2, "50", 50.0f, 0}}) {
        link.writes.clear();
        AnalogCalibration cal = Open(165);
        QString analog = QString::fromLatin1(c.analog);
        EXPECT_EQ(Apply(cal, c.method, QStringLiteral("55"), analog, &grid), AnalogCalibration::Outcome::Written);
        ASSERT_EQ(link.writes.size(), 1u);
        EXPECT_EQ(link.writes[0].analog, c.sent);
        EXPECT_EQ(link.writes[0].offsetGain, 55.0f);
        EXPECT_EQ(link.writes[0].dataCode, c.code);
        EXPECT_EQ(analog, QStringLiteral("98.7"));
    }
}

// OK makes one request a step: the parameter's texts, the write; then the drive
// settles, and the read-back and the linked parameter's read follow, one a step.
TEST_F(AnalogCalibrationTest, OkMakesOneRequestAStepAndLetsTheDriveSettleAfterTheWrite)
{
    // Series 191 links Pr.903 to Pr.38, which adds the fourth request; a series without a link
    // would not make it.
    AnalogCalibration cal = Open(191);
    QString analog;
    ASSERT_FALSE(cal.Prepare(0, QStringLiteral("55"), analog, &grid).has_value());
    // Sums all three kinds of request, so each difference tells how many a single step made. The
    // opening's read makes it start at 1, and the four steps take it to 5.
    const auto requests = [this] { return link.reads + link.writes.size() + link.linkedReads.size(); };
    const std::size_t opened = requests();
    std::vector<std::size_t> made;
    std::vector<bool> settling;
    for (bool more = true; more;) {
        const std::size_t before = requests();
        more = cal.Step();
        made.push_back(requests() - before);
        settling.push_back(cal.Settling());
        // False from Step while the drive settles is a pause and not the end, so the loop confirms
        // the settling and goes on.
        if (!more && cal.Settling()) {
            cal.Settled();
            more = true;
        }
    }
    EXPECT_EQ(made, (std::vector<std::size_t>{1, 1, 1, 1}));
    EXPECT_EQ(settling, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(requests() - opened, 4u);
    EXPECT_EQ(cal.Finish(analog, &grid), AnalogCalibration::Outcome::Written);
    EXPECT_EQ(grid.Text(5, 1), QStringLiteral("61.00")) << "the linked row as read";
}

TEST_F(AnalogCalibrationTest, EntriesThatAreNoNumberSendNothing)
{
    AnalogCalibration c = Open(165);
    QString analog;
    // Method 2 needs the analog entry, so the empty box is refused. Method 0 does not use it, so
    // the second call gets as far as the "x". Each refusal shows one box.
    EXPECT_EQ(Apply(c, 2, QStringLiteral("55"), analog, &grid), AnalogCalibration::Outcome::BadAnalog);
    EXPECT_EQ(Apply(c, 0, QStringLiteral("x"), analog, &grid), AnalogCalibration::Outcome::BadOffsetGain);
    EXPECT_TRUE(link.writes.empty());
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST_F(AnalogCalibrationTest, AFailedWriteStoresNothing)
{
    AnalogCalibration c = Open(165);
    link.writeResult = kRefused;
    QString analog = QStringLiteral("1");
    EXPECT_EQ(Apply(c, 0, QStringLiteral("55"), analog, &grid), AnalogCalibration::Outcome::WriteFailed);
    // The opening leaves the row's text alone, so "old" here shows that the failed write did not
    // reach the row either.
    EXPECT_EQ(grid.Text(5, 2), QStringLiteral("old"));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

// After a write the PC copy and the row agree with the drive: the read-back values,
// else what was sent; an analog value neither read back nor sent is none.
TEST_F(AnalogCalibrationTest, ThePcCopyAndTheRowTakeTheWrittenValues)
{
    struct Case {
        bool readBack;
        int method;
        const char* analogBox;
        const char* row;
        float present;
        float analog;
    };
    // A good read-back wins over what was sent: 60.00 and 98.7 instead of 55. When it is refused,
    // the sent 55 stays, and the analog value is the sent 40 for method 2 or -32768 for none.
    // Method 1 succeeds with "abc" in the box because it does not use that entry.
    for (const Case& c :
         {Case{true, 0, "", "60.00", 60.0f, 98.7f}, Case{false, 0, "", "55.00", 55.0f, -32768.0f},
          Case{false, 1, "abc", "55.00", 55.0f, -32768.0f}, Case{false, 2, "40", "55.00", 55.0f, 40.0f}}) {
        // Each case must count its own opening and OK reads, so that readBackResult meets the
        // third read again.
        link.reads = 0;
        link.readBackResult = c.readBack ? 0 : kRefused;
        AnalogCalibration cal = Open(165);
        QString analog = QString::fromLatin1(c.analogBox);
        ASSERT_EQ(Apply(cal, c.method, QStringLiteral("55"), analog, &grid), AnalogCalibration::Outcome::Written);
        EXPECT_EQ(grid.Text(5, 2), QString::fromLatin1(c.row));
        // The increment and the unit that the write answered, joined into one text.
        EXPECT_EQ(grid.Text(3, 2), QStringLiteral("0.01Hz"));
        EXPECT_EQ(model.Value(903).Present, c.present);
        EXPECT_EQ(model.Value(903).Updated, -1.0f);
        EXPECT_EQ(Extra(903, 0), c.analog);
        EXPECT_EQ(Extra(903, 1), -32768.0f);
    }
}

TEST_F(AnalogCalibrationTest, AGainOnALinkedSeriesRereadsItsParameter)
{
    for (int series : {191, 165}) {
        link.linkedReads.clear();
        // Puts the row back after the first pass left 61.00 in it, so that the second pass shows
        // that series 165 does not touch it.
        grid.SetText(5, 1, QStringLiteral("60.00"));
        AnalogCalibration c = Open(series);
        QString analog;
        ASSERT_EQ(Apply(c, 0, QStringLiteral("55"), analog, &grid), AnalogCalibration::Outcome::Written);
        EXPECT_EQ(link.linkedReads, series == 191 ? std::vector<int>{38} : std::vector<int>{});
        EXPECT_EQ(grid.Text(5, 1), series == 191 ? QStringLiteral("61.00") : QStringLiteral("60.00"));
    }
    // Still the value from the first pass, as the second made no linked read.
    EXPECT_EQ(model.Value(38).Present, 61.0f);
}

TEST_F(AnalogCalibrationTest, TemperatureOkStoresTheShownValue)
{
    // The result is written to the active row, so it has to be the row of Pr.925.
    grid.SetActiveCell(6, 3);
    // An empty text is no number: one message, nothing sent.
    EXPECT_FALSE(ApplyTemperature(link, QString(), &grid));
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(link.writes.empty());
    ASSERT_TRUE(ApplyTemperature(link, QStringLiteral("35.2"), &grid));
    ASSERT_EQ(link.writes.size(), 1u);
    EXPECT_EQ(link.writes[0].paramNo, 925);
    EXPECT_EQ(link.writes[0].offsetGain, 0.0f);
    EXPECT_EQ(link.writes[0].dataCode, 1);
    EXPECT_EQ(model.Value(925).Present, 35.2f);
    // The two cells have different sources: the value is cut to the 0.1 of the parameter's
    // definition, while "0.01Hz" is what the fake answered to the write.
    EXPECT_EQ(grid.Text(5, 3), QStringLiteral("35.2"));
    EXPECT_EQ(grid.Text(3, 3), QStringLiteral("0.01Hz"));
}

TEST_F(AnalogCalibrationTest, AFailedTemperatureWriteStoresNothing)
{
    grid.SetActiveCell(6, 3);
    link.writeResult = kRefused;
    EXPECT_FALSE(ApplyTemperature(link, QStringLiteral("35.2"), &grid));
    EXPECT_EQ(grid.Text(5, 3), QStringLiteral("old"));
    // A second failure of another kind, the opening read; with the write's it makes the two boxes
    // counted below.
    link.monitorResult = kRefused;
    EXPECT_FALSE(StartTemperatureCalibration(link));
    EXPECT_EQ(boxes.boxes.size(), 2u);
}

// The dialogs' timer reads of the present input are periodic reads of the current
// station: one attempt each; one that missed shows the time-out at once and the next
// waits without sending; a refused one leaves what is shown. A value read carries the
// time of its read, the time-out none. OK of the motor temperature calibration with
// the time-out shown sends nothing.
TEST_F(AnalogCalibrationTest, TheTimerReadsOfThePresentInputFollowThePeriodicReadRule)
{
    DriveRunRegistry runs;
    // Moved by hand to decide when the wait after a missed read is over; the ages go by the
    // separate RunsClock below.
    std::uint32_t now = 1000;
    runs.SetClock([&now] { return now; });
    // Shared by both parameters, so the second round starts from where the first ended. Its first
    // read is sent without a wait, which shows that a refusal does not start one.
    PeriodicReadState state{};
    const PeriodicReadRule reads(runs, state);
    const QString timeOut = QStringLiteral("TimeOut");
    ASSERT_EQ(CommErrMsg(kResultTimeout), timeOut);
    struct Step {
        const char* name;
        std::uint32_t result;
        bool pastWait;
        bool sent;
        bool shows;
        QString text;
        bool aged;  // the value shown carries the time of a read
    };
    // The order matters, as each step builds on the one before. The miss starts the wait; the next
    // read would be answered, but is not sent and shows the time-out again. Once the wait has
    // passed, a read goes out and stamps the age, and the refused read then leaves that stamp in
    // place.
    const Step steps[] = {
        {"answered", kResultOk, false, true, true, QStringLiteral("35.2"), true},
        {"missed", kResultTimeout, false, true, true, timeOut, false},
        {"within the wait", kResultOk, false, false, true, timeOut, false},
        {"after the wait", kResultOk, true, true, true, QStringLiteral("35.2"), true},
        {"refused", kRefused, false, true, false, {}, true},
    };
    RunsClock clock;
    for (const int paramNo : {903, kTemperatureParam}) {
        ReadingAge age;
        for (const Step& step : steps) {
            SCOPED_TRACE(std::to_string(paramNo) + " " + step.name);
            link.monitorReads.clear();
            link.monitorResult = step.result;
            if (step.pastWait) {
                now += PeriodicReadRule::kSilentInterval;
            }
            // Compared only when the read is to be shown, because the fake fills the text even for
            // a refused read.
            QString text = QStringLiteral("kept");
            // Moves on before each read, so an age of 0 proves a new stamp; with a clock at rest
            // an old stamp would give 0 too.
            clock.now += 100;
            EXPECT_EQ(ReadPresentInput(link, paramNo, reads, text, age), step.shows);
            if (step.shows) {
                EXPECT_EQ(text, step.text);
            }
            EXPECT_EQ(age.Stamped(), step.aged);
            // The refused step still has an age, but from the earlier read, so it is left out of
            // the check for 0.
            if (step.aged && step.result == kResultOk) {
                EXPECT_EQ(age.Age(clock.now), 0u);
            }
            using Reads = std::vector<std::pair<int, bool>>;
            // The true stands for a read sent as a single attempt; a step that sends nothing
            // expects an empty record.
            const Reads sent = step.sent ? Reads{{paramNo, true}} : Reads{};
            EXPECT_EQ(link.monitorReads, sent);
        }
    }
    EXPECT_FALSE(ApplyTemperature(link, timeOut, &grid));
    // The one box comes from the refused OK, so the missed and refused timer reads before it
    // reported nothing in a box.
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(link.writes.empty());
}

}  // namespace
