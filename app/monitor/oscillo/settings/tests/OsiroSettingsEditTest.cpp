// The measurement-conditions dialog's decisions: terminal lists by series, what OK
// stores per list entry, the minimum sampling time, the list refills on a station
// change and the trigger options.
#include "app/monitor/oscillo/settings/OsiroSettingsEdit.h"
#include "app/monitor/oscillo/settings/OsiroTerminals.h"
#include "app/monitor/testsupport/MonitorFixture.h"

#include <gtest/gtest.h>

namespace {

// Station numbers the fixture configures. 5 is left free and 7 is the highest, so stepping and
// wrapping have a gap and an end to cross. The pairs 0 and 6, and 2 and 7, share a series, which
// lets a test change the station without changing the list.
constexpr int kStationK3 = 0;       // series 165
constexpr int kStationP3 = 1;       // series 37
constexpr int kStationM4Small = 2;  // series 247, 55 kW
constexpr int kStationM4Large = 3;  // series 247, 75 kW
constexpr int kStationL3 = 4;       // series 191
constexpr int kStationK3Other = 6;  // series 165
constexpr int kStationM4Same = 7;   // series 247, 55 kW

// The monitoring tests' ground with an item that one series lists by capacity.
class OsiroSettingsEditTest : public MonitorFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the item table and stations below replace or extend what
        // it prepared.
        MonitorFixture::SetUp();
        // Six rows, yet the 75 kW drive lists five of them: "Input terminal" is left out, and
        // "Brake duty" is the row that comes and goes with series and capacity. The counts in the
        // tests below depend on this table.
        References().MonitorItems = {
            MonitorRow(0, "----", 255, 255, 0),
            MonitorRow(1, "Output frequency", 15, 1, 0, "Hz"),
            MonitorRow(2, "Output current", 15, 1, 0, "A"),
            MonitorRow(3, "Motor speed", 15, 1, 0, "r/min"),
            MonitorRow(4, "Input terminal", 8, 2, 0),
            MonitorRow(9, "Brake duty", 2, 1, 0, "%"),
        };
        // The model name leads to the series and the last argument is the capacity in kW. Stations
        // 2 and 3 differ in capacity alone, which is enough to change their item list.
        Configure(kStationK3, "VQ-K340", 3.7f);
        Configure(kStationP3, "VQ-P340", 1.5f);
        Configure(kStationM4Small, "VQ-M440", 55.0f);
        Configure(kStationM4Large, "VQ-M440", 75.0f);
        Configure(kStationL3, "VQ-L320", 0.75f);
        Configure(kStationK3Other, "VQ-K340", 7.5f);
        Configure(kStationM4Same, "VQ-M440", 55.0f);
        // Above the highest minimum the tests meet, 500 for four channels and a trigger, so OK is
        // not refused for the sampling time unless a test sets one itself.
        state.Setting.SamplingTime = 1000;
    }

    // Two digits with a leading zero, the form in which the station boxes show a number: 3 gives
    // "03".
    static QString Two(int station) { return QStringLiteral("%1").arg(station, 2, 10, QLatin1Char('0')); }

    // Puts channel `ch` on `station` (as typed into its box) and chooses `item` in its list.
    static void Pick(OsiroSettingsEdit& edit, int ch, int station, const char* item)
    {
        // The order follows the dialog: focus, leave with the new text, then choose. The index is
        // looked up after leaving because the station change may have refilled the list, and the
        // same item can then stand at another place.
        edit.FocusStation(ch);
        edit.LeaveStation(ch, Two(station));
        const int index = static_cast<int>(edit.List(ch).Entries.indexOf(QString::fromLatin1(item)));
        // A fatal assertion leaves this helper, not the calling test, so after an unlisted name
        // the test runs on with the previous choice.
        ASSERT_GE(index, 0) << item;
        edit.ChooseItem(ch, index);
    }

    static void PickTrigger(OsiroSettingsEdit& edit, int station, const char* item)
    {
        // Same order as Pick, but without a check of the index: a name the station does not list
        // passes -1 to ChooseItem.
        edit.FocusStation(kOsiroTriggerRow);
        edit.LeaveStation(kOsiroTriggerRow, Two(station));
        edit.ChooseItem(kOsiroTriggerRow, static_cast<int>(edit.List(kOsiroTriggerRow).Entries.indexOf(QString::fromLatin1(item))));
    }

    // OsiroSettingsEdit works on this object directly, both when it opens and on OK. Tests that
    // loop over cases with a stored result use a local state instead, so that one case does not
    // start from the last one's values.
    OsiroState state;
};

TEST(OsiroTerminals, NamesBySeries)
{
    struct Case {
        int series;
        int inputs;
        int outputs;
        const char* lastOutput;
    };
    // Four series have no terminals at all. Series 0, which is no model, gets the same counts as
    // 165 and 245, so an unknown drive still offers the common terminals.
    const Case cases[] = {
        {37, 8, 4, "ABC"}, {69, 0, 0, ""},  {85, 0, 0, ""},   {170, 0, 0, ""}, {191, 0, 0, ""},
        {247, 12, 7, "ABC2"}, {165, 12, 6, "ABC"}, {245, 12, 6, "ABC"}, {0, 12, 6, "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        const QStringList inputs = InputTerminalNames(c.series);
        const QStringList outputs = OutputTerminalNames(c.series);
        EXPECT_EQ(inputs.size(), c.inputs);
        EXPECT_EQ(outputs.size(), c.outputs);
        EXPECT_EQ(SeriesHasTerminals(c.series), c.inputs > 0);
        // The guard is needed as well as convenient: indexing or calling last() on the empty lists
        // of a series without terminals is not allowed.
        if (c.inputs > 0) {
            EXPECT_EQ(inputs[0], QStringLiteral("STF"));
            EXPECT_EQ(inputs[1], QStringLiteral("STR"));
            EXPECT_EQ(outputs.last(), QString::fromLatin1(c.lastOutput));
        }
    }
    // The order matters, not just the names: a terminal's place in its list becomes the bit number
    // OK stores, so RES is bit 7 on series 37 but bit 10 on series 247.
    EXPECT_EQ(InputTerminalNames(37).join(QLatin1Char(',')), QStringLiteral("STF,STR,DI1,DI2,DI3,DI4,OH,RES"));
    EXPECT_EQ(InputTerminalNames(247).join(QLatin1Char(',')),
              QStringLiteral("STF,STR,AU,RT,RL,RM,RH,JOG/OH,MRS,STOP,RES,CS"));
    EXPECT_EQ(OutputTerminalNames(247).join(QLatin1Char(',')), QStringLiteral("RUN,SU,IPF,OL,FU,ABC1,ABC2"));
}

TEST_F(OsiroSettingsEditTest, ChannelListsHoldItemsThenInputsThenOutputs)
{
    struct Case {
        int station;
        int items;
        int inputs;
        int outputs;
    };
    // The series with item limits: 191 lists items up to 3, 247 item 9 only above 55 kW.
    const Case cases[] = {
        {kStationK3, 5, 12, 6}, {kStationP3, 5, 8, 4}, {kStationM4Small, 4, 12, 7},
        {kStationM4Large, 5, 12, 7}, {kStationL3, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        state.Channels[0].Station = static_cast<std::int16_t>(c.station);
        // The number 1 belongs to "Output frequency" while the name says "Output current". The
        // entry selected below follows the name, so the list is matched by name and not by number.
        state.Channels[0].MonitorNo = 1;
        state.Channels[0].ItemName = QStringLiteral("Output current");
        const OsiroSettingsEdit edit(state);
        const OsiroItemList& list = edit.List(0);
        EXPECT_EQ(list.MonitorCount, c.items);
        EXPECT_EQ(list.InputCount, c.inputs);
        // The three groups lie end to end without gaps. Station 0 has 5 + 12 + 6 = 23 entries,
        // with the inputs starting at index 5 and the outputs at index 17.
        EXPECT_EQ(list.Entries.size(), c.items + c.inputs + c.outputs);
        EXPECT_EQ(list.Entries[0], QStringLiteral("----"));
        EXPECT_EQ(list.Entries[list.Selected], QStringLiteral("Output current"));
        EXPECT_EQ(edit.StationText(0), Two(c.station));
        const OsiroItemList& trigger = edit.List(kOsiroTriggerRow);
        // The trigger list has terminals only, so its indexes start at the first input, without
        // the offset of the monitor items that a channel list has.
        EXPECT_EQ(trigger.MonitorCount, 0);
    }
}

TEST_F(OsiroSettingsEditTest, OkStoresTheKindOfTheChosenEntry)
{
    // The key is the station and 1536 plus the item number. Only these two reads succeed; another
    // station or item fails, which the third "Motor speed" style of case needs for its default
    // full scale.
    drive.monitors[{kStationM4Large, 1536 + 3}] = Reading(1500.0f, "1500", "r/min");
    drive.monitors[{kStationK3, 1536 + 1}] = Reading(50.0f, "50.00", "Hz");
    struct Case {
        int station;
        const char* item;
        int monitorNo;
        int inputBit;
        int outputBit;
        float fullScale;
    };
    // The bits are places within their own group. "ABC2" on station 3 stands at index 23; less 5
    // items and 12 inputs this gives output bit 6. An analog item stores its number and leaves
    // both bits at -1, and the no-item entry leaves all three at -1.
    const Case cases[] = {
        {kStationP3, "ABC", -1, -1, 3, 123.0f},
        {kStationK3, "STR", -1, 1, -1, 123.0f},
        {kStationP3, "STF", -1, 0, -1, 123.0f},
        {kStationM4Large, "ABC2", -1, -1, 6, 123.0f},
        {kStationM4Large, "CS", -1, 11, -1, 123.0f},
        {kStationM4Large, "Motor speed", 3, -1, -1, 1800.0f},
        {kStationK3, "Output frequency", 1, -1, -1, 200.0f},
        // The unit read fails: the default full scale, no message.
        {kStationP3, "Motor speed", 3, -1, -1, 200.0f},
        // Only an analog channel takes a full scale.
        {kStationK3, "----", -1, -1, -1, 123.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        OsiroState s;
        s.Setting.SamplingTime = 1000;
        // A marker no unit produces. If 123 is still there after OK, the full scale was not
        // written, which tells an untouched value from the default of 200.
        s.Channels[2].FullScale = 123.0f;
        OsiroSettingsEdit edit(s);
        // The other channels' stations play no part.
        Pick(edit, 0, kStationL3, "Output current");
        Pick(edit, 2, c.station, c.item);
        ASSERT_TRUE(edit.Accept(drive));
        const OsiroChannel& channel = s.Channels[2];
        EXPECT_EQ(channel.ItemName, QString::fromLatin1(c.item));
        EXPECT_EQ(channel.Station, c.station);
        EXPECT_EQ(channel.MonitorNo, c.monitorNo);
        EXPECT_EQ(channel.InputBit, c.inputBit);
        EXPECT_EQ(channel.OutputBit, c.outputBit);
        // The scale comes from the unit and not from the value read: 1500 r/min gives 1800, and 50
        // Hz gives 200.
        EXPECT_EQ(channel.FullScale, c.fullScale);
        EXPECT_EQ(s.Channels[0].MonitorNo, 2);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(OsiroSettingsEditTest, UnitReadOnlyForAnalogChannels)
{
    OsiroSettingsEdit edit(state);
    Pick(edit, 0, kStationK3, "STF");
    Pick(edit, 1, kStationK3, "Output frequency");
    ASSERT_TRUE(edit.Accept(drive));
    // One request in all: 1536 + 1 = 1537 on station 0. The terminal on channel 1 and the two
    // channels left alone cost no traffic.
    EXPECT_EQ(drive.log, (std::vector<std::string>{"monitor 0 1537"}));
}

TEST_F(OsiroSettingsEditTest, ListWithoutSelectionStoresNoItem)
{
    // The stored item is no longer listed for the station.
    state.Channels[1].Station = kStationL3;
    // Series 191 lists items up to number 3, so item 9 cannot be found when the dialog opens.
    state.Channels[1].ItemName = QStringLiteral("Brake duty");
    state.Channels[1].MonitorNo = 9;
    state.Channels[1].FullScale = 50.0f;
    OsiroSettingsEdit edit(state);
    // No selection (-1) differs from the no-item entry (0), and OK treats them differently.
    EXPECT_EQ(edit.List(1).Selected, -1);
    ASSERT_TRUE(edit.Accept(drive));
    const OsiroChannel& channel = state.Channels[1];
    EXPECT_EQ(channel.ItemName, QString());
    EXPECT_EQ(channel.MonitorNo, -1);
    EXPECT_EQ(channel.InputBit, -1);
    EXPECT_EQ(channel.OutputBit, -1);
    // The old 50 is replaced by the default here, whereas choosing "----" leaves the full scale as
    // it was. Code that merges the two cases would change one of these results.
    EXPECT_EQ(channel.FullScale, 200.0f);
    EXPECT_EQ(channel.Station, kStationL3);
    EXPECT_TRUE(drive.log.empty());
}

TEST_F(OsiroSettingsEditTest, MinimumSamplingTime)
{
    struct Case {
        int channels;
        std::uint8_t kind;
        const char* trigger;  // nullptr: no trigger terminal chosen
        int minimum;
    };
    // The table fits 100 for each channel in use, plus 100 for an alarm trigger or an inside
    // trigger with a terminal chosen, and at least 100. Two channels with an alarm give 300; an
    // inside trigger without a terminal adds nothing and gives 200.
    const Case cases[] = {
        {0, kTriggerOutside, nullptr, 100}, {0, kTriggerAlarm, nullptr, 100}, {2, kTriggerAlarm, nullptr, 300},
        {2, kTriggerInside, "STF", 300},    {2, kTriggerInside, nullptr, 200}, {2, kTriggerOutside, "STF", 200},
        {4, kTriggerAlarm, nullptr, 500},   {1, kTriggerOutside, nullptr, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " " << int{c.kind});
        OsiroState s;
        // 60 lies within the range a stored time may have but under each minimum in the table, so
        // the box has to be raised in every case.
        s.Setting.SamplingTime = 60;
        // A name no station lists makes the trigger list open without a selection, which the cases
        // with a null trigger rely on.
        s.Setting.TrigerItem = QStringLiteral("nothing listed");
        OsiroSettingsEdit edit(s);
        for (int ch = 0; ch < c.channels; ++ch) {
            // Analog items and output terminals alternate to show that both count as a channel in
            // use.
            Pick(edit, ch, kStationK3, ch % 2 == 0 ? "Output frequency" : "RUN");
        }
        if (c.trigger) {
            PickTrigger(edit, kStationK3, c.trigger);
        }
        edit.ChooseKind(c.kind);
        EXPECT_EQ(edit.MinSamplingTime(), c.minimum);
        // Every click raises the box to the minimum.
        EXPECT_EQ(edit.SampleText(), QString::number(c.minimum));
    }
}

TEST_F(OsiroSettingsEditTest, SamplingTimeCheckedOnOk)
{
    OsiroSettingsEdit edit(state);
    Pick(edit, 0, kStationK3, "Output frequency");
    Pick(edit, 1, kStationK3, "Output current");
    edit.ChooseKind(kTriggerAlarm);
    ASSERT_EQ(edit.MinSamplingTime(), 300);
    // A copy, since the edit writes to state itself. A refused OK must leave the state whole, with
    // neither the trigger kind nor a channel written ahead of the check.
    const OsiroState before = state;
    // 299 and 60001 lie just outside the limits of 300 and 60000. The empty text is refused with
    // the same message as a number out of range.
    for (const char* refused : {"250", "299", "60001", "", "99999"}) {
        SCOPED_TRACE(refused);
        // Emptied for each text, so that the count below proves one message per refusal and not a
        // sum over the loop.
        boxes.boxes.clear();
        edit.SetSampleText(QString::fromLatin1(refused));
        EXPECT_FALSE(edit.Accept(drive));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("The setting value is out of range."));
        EXPECT_EQ(state.Setting.SamplingTime, before.Setting.SamplingTime);
        EXPECT_EQ(state.Setting.TrigerKind, before.Setting.TrigerKind);
        EXPECT_EQ(state.Channels[0].ItemName, before.Channels[0].ItemName);
    }
    // Both limits are themselves allowed. The same edit is used after the refusals and again after
    // a successful OK, so neither leaves it unusable.
    edit.SetSampleText(QStringLiteral("300"));
    ASSERT_TRUE(edit.Accept(drive));
    EXPECT_EQ(state.Setting.SamplingTime, 300);
    EXPECT_EQ(state.Setting.TrigerKind, kTriggerAlarm);
    edit.SetSampleText(QStringLiteral("60000"));
    ASSERT_TRUE(edit.Accept(drive));
    EXPECT_EQ(state.Setting.SamplingTime, 60000);
}

TEST_F(OsiroSettingsEditTest, SamplingSpinStopsAtItsLimits)
{
    OsiroSettingsEdit edit(state);
    // With no channel chosen the lower limit is the floor of 100. With more channels the spin's
    // lower stop would move up with the minimum.
    ASSERT_EQ(edit.MinSamplingTime(), 100);
    edit.SetSampleText(QStringLiteral("101"));
    // The first press reaches the limit and the second stays there; it neither passes the limit
    // nor wraps to the other end.
    edit.SpinSample(false);
    EXPECT_EQ(edit.SampleText(), QStringLiteral("100"));
    edit.SpinSample(false);
    EXPECT_EQ(edit.SampleText(), QStringLiteral("100"));
    edit.SetSampleText(QStringLiteral("59999"));
    edit.SpinSample(true);
    EXPECT_EQ(edit.SampleText(), QStringLiteral("60000"));
    edit.SpinSample(true);
    EXPECT_EQ(edit.SampleText(), QStringLiteral("60000"));
}

TEST_F(OsiroSettingsEditTest, OpeningBringsTheSamplingTimeIntoRange)
{
    struct Case {
        std::int32_t stored;
        std::int32_t kept;
        const char* shown;
    };
    // Two ranges are at work. The stored time is brought into 50 to 60000, while the box also
    // respects the current minimum, so a stored 0 becomes 50 in the state but shows as 100.
    const Case cases[] = {{0, 50, "100"}, {49, 50, "100"}, {70000, 60000, "60000"}, {250, 250, "250"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        OsiroState s;
        s.Setting.SamplingTime = c.stored;
        const OsiroSettingsEdit edit(s);
        // Opening alone corrects the stored time, without OK. The edit is const, but the state it
        // refers to is not.
        EXPECT_EQ(s.Setting.SamplingTime, c.kept);
        EXPECT_EQ(edit.SampleText(), QString::fromLatin1(c.shown));
    }
}

TEST_F(OsiroSettingsEditTest, StationChangeRefillsOnSeriesOrCapacity)
{
    struct Case {
        int from;
        int to;
        bool refilled;
    };
    // Capacity counts where it changes the list: 55 to 75 kW on series 247 refills, while 3.7 to
    // 7.5 kW on series 165 keeps the list and the choice.
    const Case cases[] = {
        {kStationK3, kStationP3, true},           {kStationM4Small, kStationM4Large, true},
        {kStationM4Large, kStationM4Small, true}, {kStationK3, kStationK3Other, false},
        {kStationM4Small, kStationM4Same, false}, {kStationP3, kStationL3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        OsiroSettingsEdit edit(state);
        Pick(edit, 0, c.from, "Output current");
        // The generation number tells a refill from an unchanged list even if the entries were
        // equal. The dialog keeps the generation it has shown for each row, so a refill that left
        // the number alone could go unnoticed there.
        const int generation = edit.ListGeneration(0);
        const QStringList before = edit.List(0).Entries;
        edit.FocusStation(0);
        edit.LeaveStation(0, Two(c.to));
        EXPECT_EQ(edit.StationText(0), Two(c.to));
        EXPECT_EQ(edit.ListGeneration(0) != generation, c.refilled);
        // A refill selects the no-item entry; otherwise the choice stays.
        EXPECT_EQ(edit.List(0).Entries[edit.List(0).Selected],
                  c.refilled ? QStringLiteral("----") : QStringLiteral("Output current"));
        if (!c.refilled) {
            EXPECT_EQ(edit.List(0).Entries, before);
        }
    }
    // The larger drive lists the item that needs more than 55 kW.
    OsiroSettingsEdit edit(state);
    // "Output current" stands in both lists, yet the refill drops it. A channel row does not look
    // for the old name again, unlike the trigger row.
    Pick(edit, 0, kStationM4Small, "Output current");
    EXPECT_FALSE(edit.List(0).Entries.contains(QStringLiteral("Brake duty")));
    edit.FocusStation(0);
    edit.LeaveStation(0, Two(kStationM4Large));
    EXPECT_TRUE(edit.List(0).Entries.contains(QStringLiteral("Brake duty")));
    // Leaving the box again without a focus in between changes nothing.
    edit.ChooseItem(0, 1);
    edit.LeaveStation(0, Two(kStationM4Large));
    EXPECT_EQ(edit.List(0).Selected, 1);
}

TEST_F(OsiroSettingsEditTest, StationBoxTakesConfiguredStationsOnly)
{
    // The station a box falls back to when the number typed is not configured: 9 is unknown here,
    // so the box takes 1.
    SystemData().CurrentStation = kStationP3;
    OsiroSettingsEdit edit(state);
    Pick(edit, 0, kStationK3, "Output current");
    edit.FocusStation(0);
    edit.LeaveStation(0, QStringLiteral("9"));
    EXPECT_EQ(edit.StationText(0), Two(kStationP3));
    EXPECT_EQ(edit.List(0).Selected, 0);  // series 165 to 37: refilled
    edit.FocusStation(0);
    // A single digit is accepted and shown with two, as "03".
    edit.LeaveStation(0, QStringLiteral("3"));
    EXPECT_EQ(edit.StationText(0), Two(kStationM4Large));
}

TEST_F(OsiroSettingsEditTest, SpinStepsThroughConfiguredStations)
{
    OsiroSettingsEdit edit(state);
    Pick(edit, 0, kStationM4Small, "Output current");
    // The sign runs against the numbers: -1 goes to the next higher station, 2 to 3, and +1 goes
    // down, 3 to 2 to 1. Turning it round would reverse the spin button.
    edit.StepStation(0, edit.StationText(0), -1);
    EXPECT_EQ(edit.StationText(0), Two(kStationM4Large));
    EXPECT_EQ(edit.List(0).Selected, 0);
    edit.ChooseItem(0, 2);
    edit.StepStation(0, edit.StationText(0), 1);
    EXPECT_EQ(edit.StationText(0), Two(kStationM4Small));
    edit.StepStation(0, edit.StationText(0), 1);
    EXPECT_EQ(edit.StationText(0), Two(kStationP3));
    // The last station steps on to the first.
    edit.LeaveStation(0, Two(kStationM4Same));
    edit.StepStation(0, edit.StationText(0), -1);
    EXPECT_EQ(edit.StationText(0), Two(kStationK3));
}

TEST_F(OsiroSettingsEditTest, TriggerStationRefillsOnSeriesOnly)
{
    state.Setting.TrigerStation = kStationM4Small;
    state.Setting.TrigerKind = kTriggerInside;
    state.Setting.TrigerItem = QStringLiteral("RES");
    OsiroSettingsEdit edit(state);
    ASSERT_EQ(edit.List(kOsiroTriggerRow).Entries[edit.List(kOsiroTriggerRow).Selected], QStringLiteral("RES"));
    const int generation = edit.ListGeneration(kOsiroTriggerRow);
    edit.FocusStation(kOsiroTriggerRow);
    edit.LeaveStation(kOsiroTriggerRow, Two(kStationM4Large));
    // 55 to 75 kW on the same series refills a channel list but not this one: the trigger list has
    // no monitor items, and its terminals depend on the series alone.
    EXPECT_EQ(edit.ListGeneration(kOsiroTriggerRow), generation);
    // Another series: the same terminal name chosen again where it is listed.
    edit.FocusStation(kOsiroTriggerRow);
    edit.LeaveStation(kOsiroTriggerRow, Two(kStationP3));
    EXPECT_NE(edit.ListGeneration(kOsiroTriggerRow), generation);
    // 8 inputs and 4 outputs of series 37. RES moves from index 10 to 7, so the selection is
    // carried over by name; keeping the old index would pick an output instead.
    EXPECT_EQ(edit.List(kOsiroTriggerRow).Entries.size(), 12);
    EXPECT_EQ(edit.List(kOsiroTriggerRow).Entries[edit.List(kOsiroTriggerRow).Selected], QStringLiteral("RES"));
    ASSERT_TRUE(edit.Accept(drive));
    EXPECT_EQ(state.Setting.TrigerStation, kStationP3);
    EXPECT_EQ(state.Setting.TrigerIndex, 7);
    EXPECT_EQ(state.Setting.TrigerInputBit, 7);
    EXPECT_EQ(state.Setting.TrigerOutputBit, -1);
}

TEST_F(OsiroSettingsEditTest, TriggerStationWithoutTerminals)
{
    state.Setting.TrigerStation = kStationK3;
    state.Setting.TrigerKind = kTriggerInside;
    state.Setting.TrigerItem = QStringLiteral("STF");
    OsiroSettingsEdit edit(state);
    ASSERT_EQ(edit.Kind(), kTriggerInside);
    ASSERT_TRUE(edit.TriggerControls().Terminal);
    edit.FocusStation(kOsiroTriggerRow);
    edit.LeaveStation(kOsiroTriggerRow, Two(kStationL3));
    // An inside trigger needs a terminal, so a station without any forces the kind to outside.
    EXPECT_EQ(edit.Kind(), kTriggerOutside);
    EXPECT_FALSE(edit.TriggerControls().Inside);
    EXPECT_FALSE(edit.TriggerControls().Terminal);
    EXPECT_FALSE(edit.TriggerControls().Edge);
    EXPECT_FALSE(edit.TriggerControls().Timing);
    // The station box has to stay usable here, or there would be no way back to a station with
    // terminals.
    EXPECT_TRUE(edit.TriggerControls().Station);
    EXPECT_TRUE(edit.List(kOsiroTriggerRow).Entries.isEmpty());
    // Back on a series with terminals the option can be chosen again.
    edit.FocusStation(kOsiroTriggerRow);
    edit.LeaveStation(kOsiroTriggerRow, Two(kStationK3));
    EXPECT_TRUE(edit.TriggerControls().Inside);
    // The fallback is not undone on return: the option is offered again, but the user has to
    // choose it.
    EXPECT_EQ(edit.Kind(), kTriggerOutside);
    edit.ChooseKind(kTriggerInside);
    EXPECT_TRUE(edit.TriggerControls().Terminal);
}

TEST_F(OsiroSettingsEditTest, StoredInsideTriggerOnStationWithoutTerminalsOpensAsOutside)
{
    state.Setting.TrigerStation = kStationL3;
    state.Setting.TrigerKind = kTriggerInside;
    const OsiroSettingsEdit edit(state);
    EXPECT_EQ(edit.Kind(), kTriggerOutside);
    EXPECT_FALSE(edit.TriggerControls().Inside);
    // The fallback lives in the edit until OK, unlike the sampling time, which opening corrects in
    // the state at once.
    EXPECT_EQ(state.Setting.TrigerKind, kTriggerInside);
}

TEST_F(OsiroSettingsEditTest, UnknownStoredKindOpensAsOutside)
{
    // A value outside the three known kinds must still open with a valid option chosen.
    state.Setting.TrigerKind = 7;
    const OsiroSettingsEdit edit(state);
    EXPECT_EQ(edit.Kind(), kTriggerOutside);
    EXPECT_FALSE(edit.TriggerControls().Terminal);
}

TEST_F(OsiroSettingsEditTest, TriggerControlsByKind)
{
    struct Case {
        std::uint8_t kind;
        bool terminal;
        bool edge;
        bool timing;
    };
    // An alarm trigger has a timing but no terminal and no edge. An outside trigger uses none of
    // the three.
    const Case cases[] = {
        {kTriggerOutside, false, false, false}, {kTriggerInside, true, true, true}, {kTriggerAlarm, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.kind});
        OsiroSettingsEdit edit(state);
        edit.ChooseKind(c.kind);
        EXPECT_EQ(edit.TriggerControls().Terminal, c.terminal);
        EXPECT_EQ(edit.TriggerControls().Edge, c.edge);
        EXPECT_EQ(edit.TriggerControls().Timing, c.timing);
        // Two or more stations: the station box stays usable whatever the kind.
        EXPECT_TRUE(edit.TriggerControls().Station);
    }
}

TEST_F(OsiroSettingsEditTest, StoredTimingFlags)
{
    struct Case {
        std::int16_t before;
        std::int16_t during;
        std::int16_t after;
        std::optional<OsiroTiming> shown;
    };
    // -1 means set and 0 clear. Where several flags are set, During goes before After and After
    // before Before, so all three set show During. With none set there is no timing to show, hence
    // the optional.
    const Case cases[] = {
        {-1, -1, -1, OsiroTiming::During}, {-1, 0, -1, OsiroTiming::After}, {-1, 0, 0, OsiroTiming::Before},
        {0, 0, -1, OsiroTiming::After},    {0, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        state.Setting.TrigerBefore = c.before;
        state.Setting.TrigerDuring = c.during;
        state.Setting.TrigerAfter = c.after;
        const OsiroSettingsEdit edit(state);
        EXPECT_EQ(edit.Timing(), c.shown);
    }
}

TEST_F(OsiroSettingsEditTest, OutsideTriggerStoresTheKindOnly)
{
    state.Setting.TrigerKind = kTriggerAlarm;
    state.Setting.TrigerStation = kStationP3;
    state.Setting.TrigerItem = QStringLiteral("STR");
    state.Setting.TrigerIndex = 1;
    state.Setting.TrigerInputBit = 1;
    state.Setting.TrigerOutputBit = -1;
    // A copy of the record, taken before the edit opens, to compare with after OK.
    const OsiroSettingRec before = state.Setting;
    OsiroSettingsEdit edit(state);
    // These choices all differ from what is stored, so a field written by mistake would show: the
    // station would turn from 1 to 0 and the rise flag from -1 to 0.
    PickTrigger(edit, kStationK3, "FU");
    edit.ChooseRise(false);
    edit.ChooseTiming(OsiroTiming::Before);
    edit.ChooseKind(kTriggerOutside);
    ASSERT_TRUE(edit.Accept(drive));
    EXPECT_EQ(state.Setting.TrigerKind, kTriggerOutside);
    EXPECT_EQ(state.Setting.TrigerStation, before.TrigerStation);
    EXPECT_EQ(state.Setting.TrigerItem, before.TrigerItem);
    EXPECT_EQ(state.Setting.TrigerIndex, before.TrigerIndex);
    EXPECT_EQ(state.Setting.TrigerInputBit, before.TrigerInputBit);
    EXPECT_EQ(state.Setting.TrigerOutputBit, before.TrigerOutputBit);
    EXPECT_EQ(state.Setting.TrigerRise, -1);
    // Choosing Before would have cleared During, so finding both still at -1 shows that the timing
    // flags were left alone too.
    EXPECT_EQ(state.Setting.TrigerBefore, -1);
    EXPECT_EQ(state.Setting.TrigerDuring, -1);
}

TEST_F(OsiroSettingsEditTest, InsideAndAlarmTriggersStoreTheirFields)
{
    struct Case {
        std::uint8_t kind;
        const char* item;  // nullptr: none chosen
        int index;
        int inputBit;
        int outputBit;
    };
    // The index counts over the whole trigger list, the bits within their group. FU on series 165
    // is index 16: 12 inputs, then output bit 4.
    const Case cases[] = {
        {kTriggerInside, "FU", 16, -1, 4},
        {kTriggerInside, "STR", 1, 1, -1},
        {kTriggerAlarm, nullptr, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.kind});
        OsiroState s;
        s.Setting.SamplingTime = 1000;
        s.Setting.TrigerItem = QStringLiteral("nothing listed");
        OsiroSettingsEdit edit(s);
        if (c.item) {
            PickTrigger(edit, kStationK3Other, c.item);
        } else {
            edit.LeaveStation(kOsiroTriggerRow, Two(kStationK3Other));
        }
        edit.ChooseKind(c.kind);
        edit.ChooseRise(false);
        edit.ChooseTiming(OsiroTiming::After);
        ASSERT_TRUE(edit.Accept(drive));
        EXPECT_EQ(s.Setting.TrigerKind, c.kind);
        // The alarm case stores its station as well, although no terminal goes with it: the index
        // is then -1 and the name empty.
        EXPECT_EQ(s.Setting.TrigerStation, kStationK3Other);
        EXPECT_EQ(s.Setting.TrigerIndex, c.index);
        EXPECT_EQ(s.Setting.TrigerItem, c.item ? QString::fromLatin1(c.item) : QString());
        EXPECT_EQ(s.Setting.TrigerInputBit, c.inputBit);
        EXPECT_EQ(s.Setting.TrigerOutputBit, c.outputBit);
        EXPECT_EQ(s.Setting.TrigerRise, 0);
        // Choosing After writes all three flags and not just its own, so exactly one is set and
        // the order of precedence on reopening does not come into play.
        EXPECT_EQ(s.Setting.TrigerBefore, 0);
        EXPECT_EQ(s.Setting.TrigerDuring, 0);
        EXPECT_EQ(s.Setting.TrigerAfter, -1);
    }
}

TEST_F(OsiroSettingsEditTest, ChannelOnEntryZeroReopensOnTheFirstStation)
{
    OsiroSettingsEdit edit(state);
    edit.FocusStation(3);
    edit.LeaveStation(3, Two(kStationM4Large));
    ASSERT_EQ(edit.List(3).Selected, 0);
    ASSERT_TRUE(edit.Accept(drive));
    const OsiroChannel& channel = state.Channels[3];
    // OK keeps the station of an empty channel, but reopening ignores it and starts that row on
    // the first configured station, 0 instead of 3.
    EXPECT_EQ(channel.Station, kStationM4Large);
    EXPECT_TRUE(channel.IsEmpty());
    const OsiroSettingsEdit again(state);
    EXPECT_EQ(again.StationText(3), Two(kStationK3));
    EXPECT_EQ(again.List(3).Selected, 0);
}

TEST_F(OsiroSettingsEditTest, NoConfiguredStation)
{
    // Removes the stations SetUp configured; the item table stays, which is why the channel lists
    // still have entries.
    ResetSystemData();
    OsiroSettingsEdit edit(state);
    for (int ch = 0; ch < kOsiroChannelCount; ++ch) {
        EXPECT_EQ(edit.StationText(ch), QStringLiteral("--"));
        // Filled as for station 0, which is no model: every item and the common terminals.
        EXPECT_EQ(edit.List(ch).MonitorCount, 5);
    }
    EXPECT_FALSE(edit.StationsUsable());
    EXPECT_FALSE(edit.ListsUsable());
    // An alarm trigger would normally enable the timing and the station box. Without a station
    // both stay off whatever the kind.
    edit.ChooseKind(kTriggerAlarm);
    EXPECT_FALSE(edit.TriggerControls().Station);
    EXPECT_FALSE(edit.TriggerControls().Timing);
    // Typed text has no effect when there is no station to fall back to: the box keeps its dashes.
    edit.LeaveStation(0, QStringLiteral("12"));
    EXPECT_EQ(edit.StationText(0), QStringLiteral("--"));
    // OK still succeeds and stores station 0 for the dashes, so a reader of the state cannot tell
    // this from a real station 0 by the number.
    ASSERT_TRUE(edit.Accept(drive));
    EXPECT_EQ(state.Channels[0].Station, 0);
}

TEST_F(OsiroSettingsEditTest, OneConfiguredStation)
{
    ResetSystemData();
    Configure(kStationP3, "VQ-P340", 1.5f);
    const OsiroSettingsEdit edit(state);
    EXPECT_EQ(edit.StationText(0), Two(kStationP3));
    // With a single station there is nothing to switch to, so the station boxes are off for
    // channels and trigger alike, while the lists still work.
    EXPECT_FALSE(edit.StationsUsable());
    EXPECT_TRUE(edit.ListsUsable());
    EXPECT_FALSE(edit.TriggerControls().Station);
}

}  // namespace
