// System Block Read on a model table of its own against a stand-in identification:
// the model by code, voltage class and region, the capacity bands of the large "CH"
// group and the "VQ-M44...CH" rule (neither fits past its list), the options as the
// model spells them, and the stations left after Cancel marked not asked.
#include "app/transfer/SystemBlockRead.h"

#include "app/core/ModelFiles.h"
#include "app/link/ResultCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

ModelInfo Model(const char* name, const char* type, std::int16_t code, std::int16_t voltage,
                std::vector<float> capacities, QStringList options = {})
{
    ModelInfo m;
    m.Name = QString::fromLatin1(name);
    m.TypeCode = QString::fromLatin1(type);
    m.Code = code;
    m.VCapacity = voltage;
    m.Capacity = std::move(capacities);
    m.Option = std::move(options);
    return m;
}

class SystemBlockReadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two entries of code 37 differ in name and type code and share the voltage class, so
        // the region has to decide between them. VQ-M440L-S-CH has no capacities of its own, so a
        // fit for it cannot come from its list.
        ModelTable().Models = {
            Model("VQ-K340", "", 37, 4, {0.4f, 0.75f}, {"OPT-AX1", "OPT-RS1"}),
            Model("VQ-K340-CH", "CH", 37, 4, {0.4f, 0.75f}),
            Model("VQ-M440L-S-CH", "CH", 245, 4, {}),
            Model("VQ-M440-CH", "CH", 247, 4, {37, 55, 75}),
        };
    }
    // The table is global to the process; without the reset these entries would still be there for
    // the tests that run next.
    void TearDown() override { ResetModelTable(); }
};

TEST_F(SystemBlockReadTest, TheRegionPicksAmongModelsOfOneCode)
{
    struct Case {
        const char* region;
        std::int16_t code;
        const char* model;
    };
    // A region that no entry carries, "NA", gets the entry with the empty type code, as an empty
    // region does. The unknown code 99 gives an empty name.
    const Case cases[] = {{"CH", 37, "VQ-K340-CH"}, {"", 37, "VQ-K340"}, {"NA", 37, "VQ-K340"}, {"", 99, ""}};
    for (const Case& c : cases) {
        InverterIdentity id;
        id.ModelCode = c.code;
        id.Voltage = 4;
        id.RegionSuffix = QString::fromLatin1(c.region);
        EXPECT_EQ(BuildModelName(id), QString::fromLatin1(c.model)) << c.region;
    }
}

// Model code 85 at voltage class 2 picks the variant its name carries (eighth
// character "S" 1, "E" 2, else 0); model code 14 reporting "CH" takes every entry
// for variant 0, only names with "S" as tenth character for 1, and none otherwise.
TEST_F(SystemBlockReadTest, VariantsPickAmongModelsOfOneCode)
{
    // Replaces the table that SetUp filled; TearDown resets this one too.
    ModelTable().Models = {
        Model("VQ-N320", "", 85, 2, {}),  Model("VQ-N320S", "", 85, 2, {}),     Model("VQ-N320E", "", 85, 2, {}),
        Model("VQ-N340S", "", 85, 4, {}), Model("VQ-R340-CH", "CH", 14, 4, {}), Model("VQ-R3400-S-CH", "CH", 14, 4, {}),
    };
    struct Case {
        std::int16_t code;
        std::int16_t voltage;
        const char* region;
        std::int16_t variant;  // VariantCode for code 85, Flag50Hz for code 14
        const char* model;
    };
    // At class 4 the variant of code 85 is ignored: variant 2 still finds VQ-N340S, whose name has
    // no "E". Code 14 with flag 0 accepts both of its entries and the first one wins; flag 1 skips
    // VQ-R340-CH, whose tenth character is "H". Without a reported region the flag does not count,
    // so flag 2 finds the first entry again.
    const Case cases[] = {
        {85, 2, "", 0, "VQ-N320"},  {85, 2, "", 1, "VQ-N320S"},     {85, 2, "", 2, "VQ-N320E"},
        {85, 4, "", 2, "VQ-N340S"}, {14, 4, "CH", 0, "VQ-R340-CH"}, {14, 4, "CH", 1, "VQ-R3400-S-CH"},
        {14, 4, "CH", 2, ""},       {14, 4, "", 2, "VQ-R340-CH"},
    };
    for (const Case& c : cases) {
        InverterIdentity id;
        id.ModelCode = c.code;
        id.Voltage = c.voltage;
        id.RegionSuffix = QString::fromLatin1(c.region);
        (c.code == 85 ? id.VariantCode : id.Flag50Hz) = c.variant;
        EXPECT_EQ(BuildModelName(id).toStdString(), c.model) << c.code << " " << c.region << " " << c.variant;
    }
}

TEST_F(SystemBlockReadTest, CapacitiesFitByTheModelsRules)
{
    struct Case {
        const char* model;
        float reported;
        // Second part of the reported capacity. It decides between neighbours of the VQ-M440-CH
        // list: 55 with 0 stays 55, while 55 with 0.1 moves on to 75.
        float tenths;
        bool fits;
        float capacity;
    };
    // In the bands a reported 109 becomes 110 and 131 becomes 132, 500 is held at 400, and 60 lies
    // below the lowest band and does not fit. For VQ-M440-CH 75 does not fit although it is in the
    // list. Where nothing fits, or the model is unknown, the capacity stays as reported.
    const Case cases[] = {
        {"VQ-M440L-S-CH", 109, 0, true, 110}, {"VQ-M440L-S-CH", 131, 0, true, 132},
        {"VQ-M440L-S-CH", 500, 0, true, 400}, {"VQ-M440L-S-CH", 60, 0, false, 60},
        {"VQ-M440-CH", 37, 0, true, 37},      {"VQ-M440-CH", 55, 0, true, 55},
        {"VQ-M440-CH", 55, 0.1f, true, 75},   {"VQ-M440-CH", 75, 0, false, 75},
        {"VQ-K340", 0.75f, 0, true, 0.75f},   {"VQ-K340", 1.5f, 0, false, 1.5f},
        {"VQ-NONE", 1.5f, 0, false, 1.5f},
    };
    for (const Case& c : cases) {
        // MatchCapacity overwrites its second argument with the fitted value, so it gets a copy
        // and the reported value stays available for the failure text.
        float capacity = c.reported;
        EXPECT_EQ(MatchCapacity(QString::fromLatin1(c.model), capacity, c.tenths), c.fits)
            << c.model << " " << c.reported;
        EXPECT_EQ(capacity, c.capacity) << c.model << " " << c.reported;
    }
}

TEST_F(SystemBlockReadTest, OptionsTakeTheModelsSpelling)
{
    // One name with trailing blanks, one the model does not have, and one empty slot.
    std::array<QString, 3> options = {QStringLiteral("OPT-RS1  "), QStringLiteral("OPT-ZZ9"), QString()};
    // One recognised option is enough for true; the unknown one beside it is blanked rather than
    // failing the call.
    EXPECT_TRUE(MatchOptions(QStringLiteral("VQ-K340"), options));
    EXPECT_EQ(options, (std::array<QString, 3>{QStringLiteral("OPT-RS1"), QString(), QString()}));
    std::array<QString, 3> unknown = {QStringLiteral("OPT-ZZ9"), QString(), QString()};
    EXPECT_FALSE(MatchOptions(QStringLiteral("VQ-K340"), unknown));
    EXPECT_EQ(unknown[0], QString());
}

// Answers for the stations in its map and times out for the others. On a time-out ok and identity
// are left as the caller passed them.
class StandInLink {
public:
    std::uint32_t operator()(int station, std::int16_t& ok, InverterIdentity& identity)
    {
        // Recorded before the lookup, so silent stations count as asked too.
        asked.push_back(station);
        const auto found = drives.find(station);
        if (found == drives.end()) {
            return kResultTimeout;
        }
        ok = -1;
        identity = found->second;
        return 0;
    }
    std::map<int, InverterIdentity> drives;
    std::vector<int> asked;
};

// Turns a station number into a Cancel: Update runs the test's predicate, and Cancelled reports
// the flag from then on. Nothing here lowers the flag again.
class StandInProgress : public ReadProgress {
public:
    bool Cancelled() override { return cancelled; }
    void Update(int station) override
    {
        updates.push_back(station);
        // The predicate is optional; calling an empty std::function would throw.
        if (cancelAt && cancelAt(station)) {
            cancelled = true;
        }
    }
    void LetEventsThrough() override {}
    bool cancelled = false;
    std::function<bool(int)> cancelAt;
    std::vector<int> updates;
};

TEST_F(SystemBlockReadTest, EveryAddressIsAskedUntilCancel)
{
    StandInLink link;
    InverterIdentity k340;
    k340.ModelCode = 37;
    k340.Voltage = 4;
    k340.Capacity = {0.75f, 0};
    // "OPT-QQ" is not among the options of VQ-K340, so its slot must come back empty.
    k340.OptionName = {QStringLiteral("OPT-AX1"), QStringLiteral("OPT-QQ"), QString(), QString()};
    link.drives = {{0, k340}, {5, k340}};
    // 3.7 is in neither capacity list of code 37. Station 5 therefore answers with result 0 but
    // keeps an empty model name.
    link.drives[5].Capacity = {3.7f, 0};
    DriveIdentityTable table;
    StandInProgress progress;
    // std::ref keeps the calls on this object; a copy would collect the stations and leave
    // link.asked empty.
    ReadDriveIdentities(table, progress, FitFullIdentity, std::ref(link));
    EXPECT_EQ(link.asked.size(), 32u);
    EXPECT_EQ(progress.updates.back(), 31);
    EXPECT_EQ(table[0].Result, 0u);
    EXPECT_EQ(table[0].ModelName, QStringLiteral("VQ-K340"));
    EXPECT_EQ(table[0].Capacity, 0.75f);
    EXPECT_EQ(table[0].OptionName[0], QStringLiteral("OPT-AX1"));
    EXPECT_EQ(table[0].OptionName[1], QString());
    EXPECT_EQ(table[5].Result, 0u);
    EXPECT_EQ(table[5].ModelName, QString());
    EXPECT_EQ(table[1].Result, kResultTimeout);

    StandInLink second;
    // The same drives again with an empty list of asked stations. The identity table is reused on
    // purpose and still holds the results of the full run.
    second.drives = link.drives;
    StandInProgress cancelling;
    cancelling.cancelAt = [](int station) { return station == 5; };
    ReadDriveIdentities(table, cancelling, FitFullIdentity, std::ref(second));
    // Stations 0 to 5 make six: the one at which Cancel is raised is still asked.
    EXPECT_EQ(second.asked.size(), 6u);
    EXPECT_EQ(table[4].Result, kResultTimeout);
    // Station 6 timed out in the first run, so this also shows that old results are overwritten
    // for the stations after Cancel.
    EXPECT_EQ(table[6].Result, kIdentityNotAsked);
    EXPECT_EQ(table[31].Result, kIdentityNotAsked);
    EXPECT_EQ(table[0].ModelName, QStringLiteral("VQ-K340"));
}

}  // namespace
