/*
 * Runs ApplyModelRules against a fake drive and checks the identity it fills in. The main test is
 * a table: a row gives the drive's report, the language and option switches, a function that loads
 * the drive's answers, and the values expected. An answer that a row leaves out is a read that
 * fails, so missing entries are as much a part of the case as those set. The smaller tests cover
 * what the table does not show: which reads are made, in what order, and which fields stay as the
 * caller had them.
 */
#include "app/link/ModelRules.h"
#include "FakeIdentityDrive.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct RuleCase {
    const char* name;
    ModelReport report;
    bool english;
    bool optionsFound;
    std::function<void(FakeIdentityDrive&)> drive;
    std::int16_t model;
    float capacity0;
    float capacity1;
    const char* suffix;
    // Rows that end at the suffix get 0 for this and the next field, so they also check that
    // neither is set.
    std::int16_t variant = 0;
    std::int16_t flag50 = 0;
};

// A row that does not use this leaves the read of 19 failing, which is not the same as the stored
// 0 of one row below.
void Pr19(FakeIdentityDrive& d, float v)
{
    d.initValues[19] = v;
}

TEST(ModelRulesTest, EveryModelCode)
{
    const std::vector<RuleCase> cases = {
        {"5 japanese", {13, 15, 2}, false, false, [](FakeIdentityDrive& d) { Pr19(d, 8888); }, 5, 1.5f, 0, ""},
        {"12 english EC", {12, 15, 2}, true, false, [](FakeIdentityDrive& d) { Pr19(d, 8888); }, 12, 1.5f, 0, "EC"},
        {"13 english CH",
         {13, 15, 2},
         true,
         false,
         [](FakeIdentityDrive& d) {
             // With 9999 the value of 3 picks the suffix: 50 gives CH here, 60 leads to NA in the
             // next row. The 8888 rows that expect EC leave 3 unset.
             Pr19(d, 9999);
             d.initValues[3] = 50;
         },
         13,
         1.5f,
         0,
         "CH"},
        {"12 english NA",
         {12, 15, 2},
         true,
         false,
         [](FakeIdentityDrive& d) {
             Pr19(d, 9999);
             d.initValues[3] = 60;
             // NA for this model also needs 570 to read. The next row leaves it out and ends as
             // model 5 with no suffix.
             d.increments[570] = "1";
         },
         12,
         1.5f,
         0,
         "NA"},
        {"12 english no Pr.570",
         {12, 15, 2},
         true,
         false,
         [](FakeIdentityDrive& d) {
             Pr19(d, 9999);
             d.initValues[3] = 60;
         },
         5,
         1.5f,
         0,
         ""},
        {"5 Pr.19 other", {5, 15, 2}, true, false, [](FakeIdentityDrive& d) { Pr19(d, 0); }, 5, 1.5f, 0, ""},
        {"14 tenth japanese",
         {14, 150, 2},
         false,
         false,
         [](FakeIdentityDrive& d) { d.increments[9] = "0.1"; },
         3921,
         15.0f,
         0,
         ""},
        {"245 tenth english NA",
         {245, 150, 2},
         true,
         false,
         [](FakeIdentityDrive& d) {
             // An increment of 0.1 makes the reported 150 count in tenths, 15.0, and turns model
             // 245 into 3921.
             d.increments[9] = "0.1";
             Pr19(d, 9999);
             d.initValues[3] = 60;
         },
         3921,
         15.0f,
         0,
         "NA"},
        {"14 english small NA dropped",
         {14, 75, 2},
         true,
         false,
         [](FakeIdentityDrive& d) {
             // With the finer increment 75 counts in hundredths, 0.75, the model stays 14, and the
             // 60 that gave NA in the row above leaves the suffix empty.
             d.increments[9] = "0.01";
             Pr19(d, 9999);
             d.initValues[3] = 60;
         },
         14,
         0.75f,
         0,
         ""},
        {"14 english 50 Hz",
         {14, 75, 2},
         true,
         false,
         [](FakeIdentityDrive& d) {
             Pr19(d, 9999);
             // Besides giving CH, 50 sets Flag50Hz for this model; the other rows with 50 expect
             // the flag to stay 0.
             d.initValues[3] = 50;
         },
         14,
         0.75f,
         0,
         "CH",
         0,
         1},
        {"37 japanese region",
         {37, 75, 2},
         false,
         false,
         [](FakeIdentityDrive& d) { d.region = 0x32; },
         37,
         0.75f,
         0,
         "NA"},
        {"37 region 3", {37, 75, 2}, true, false, [](FakeIdentityDrive& d) { d.region = 0x33; }, 37, 0.75f, 0, ""},
        {"69 region CH", {69, 75, 2}, false, false, [](FakeIdentityDrive& d) { d.region = 0x33; }, 69, 0.75f, 0, "CH"},
        {"85 class 2 variant 2",
         {85, 75, 2},
         true,
         false,
         [](FakeIdentityDrive& d) {
             // The same region code gives different suffixes by model: 0x31 is EC here but NA for
             // 181 in English.
             d.region = 0x31;
             d.e2rom[994] = 10;
         },
         85,
         0.75f,
         0,
         "EC",
         2},
        {"85 class 2 variant 1",
         {85, 75, 2},
         true,
         false,
         [](FakeIdentityDrive& d) { d.e2rom[994] = 9; },
         85,
         0.75f,
         0,
         "",
         1},
        {"85 class 2 variant 0",
         {85, 75, 2},
         true,
         false,
         [](FakeIdentityDrive& d) {
             d.region = 0x32;
             // Address 994 is unset and so reads 0, which leaves the 4 at 856 to count. In the
             // rows above, 10 at 994 gives variant 2 and 9 gives variant 1.
             d.e2rom[856] = 4;
         },
         85,
         0.75f,
         0,
         "NA",
         0},
        {"181 english", {181, 55, 2}, true, false, [](FakeIdentityDrive& d) { d.region = 0x31; }, 181, 5.5f, 0, "NA"},
        {"181 japanese", {181, 55, 2}, false, false, [](FakeIdentityDrive& d) { d.region = 0x31; }, 181, 5.5f, 0, ""},
        {"191 class 2 no option", {191, 38, 2}, true, false, [](FakeIdentityDrive&) {}, 191, 5.5f, 0, "NA"},
        {"191 class 2 option", {191, 38, 2}, true, true, [](FakeIdentityDrive&) {}, 191, 0.38f, 0, "EC"},
        {"191 class 1 japanese", {191, 114, 1}, false, true, [](FakeIdentityDrive&) {}, 191, 3.7f, 0, ""},
        {"191 class 4", {191, 114, 4}, true, false, [](FakeIdentityDrive&) {}, 191, 1.14f, 0, "NA"},
        {"247 tenth",
         {247, 150, 4},
         true,
         false,
         [](FakeIdentityDrive& d) {
             // This entry makes 150 count as 15.0 and puts 0.1 in the second capacity. The next
             // row lacks it, so 150 is 1.5 and the second capacity is 0.
             d.increments[9] = "0.1";
             d.region = 0x33;
         },
         247,
         15.0f,
         0.1f,
         "CH"},
        {"247 region fails", {247, 150, 4}, true, false, [](FakeIdentityDrive&) {}, 247, 1.5f, 0, ""},
        {"other NA",
         {99, 75, 2},
         true,
         false,
         [](FakeIdentityDrive& d) {
             Pr19(d, 9999);
             d.initValues[3] = 60;
             // For NA, 145 must read as non-zero: the next row stores 0 and gets no suffix. The CH
             // row after it leaves 145 unset and still gets its suffix.
             d.initValues[145] = 1;
         },
         99,
         0.75f,
         0,
         "NA"},
        {"other 145 zero",
         {99, 75, 2},
         true,
         false,
         [](FakeIdentityDrive& d) {
             Pr19(d, 9999);
             d.initValues[3] = 60;
             d.initValues[145] = 0;
         },
         99,
         0.75f,
         0,
         ""},
        {"other CH",
         {99, 75, 2},
         true,
         false,
         [](FakeIdentityDrive& d) {
             Pr19(d, 9999);
             d.initValues[3] = 50;
         },
         99,
         0.75f,
         0,
         "CH"},
        {"other EC", {99, 75, 2}, true, false, [](FakeIdentityDrive& d) { Pr19(d, 8888); }, 99, 0.75f, 0, "EC"},
        {"other japanese", {99, 75, 2}, false, false, [](FakeIdentityDrive& d) { Pr19(d, 8888); }, 99, 0.75f, 0, ""},
    };
    for (const RuleCase& c : cases) {
        // A fresh drive and identity for each row keep the answers and results of one case out of
        // the next.
        FakeIdentityDrive drive;
        c.drive(drive);
        InverterIdentity id;
        ApplyModelRules(c.report, c.english, c.optionsFound, drive, id);
        EXPECT_EQ(id.ModelCode, c.model) << c.name;
        EXPECT_FLOAT_EQ(id.Capacity[0], c.capacity0) << c.name;
        EXPECT_FLOAT_EQ(id.Capacity[1], c.capacity1) << c.name;
        // A null QString equals an empty one, so a row expecting "" does not show whether the
        // suffix was cleared or never written; the last test tells the two apart.
        EXPECT_EQ(id.RegionSuffix, QString::fromLatin1(c.suffix)) << c.name;
        EXPECT_EQ(id.VariantCode, c.variant) << c.name;
        EXPECT_EQ(id.Flag50Hz, c.flag50) << c.name;
        EXPECT_EQ(id.Voltage, c.report.voltage) << c.name;
    }
}

TEST(ModelRulesTest, JapaneseMakesNoRegionReadsForOtherModels)
{
    FakeIdentityDrive drive;
    InverterIdentity id;
    ApplyModelRules({99, 75, 2}, false, false, drive, id);
    // The fake logs a read before looking it up, so an empty list means that none was even tried,
    // not that they failed.
    EXPECT_TRUE(drive.calls.empty());
}

TEST(ModelRulesTest, Model85ReadsTheRegionBeforeTheE2Rom)
{
    FakeIdentityDrive drive;
    drive.region = 0x31;
    InverterIdentity id;
    ApplyModelRules({85, 75, 2}, true, false, drive, id);
    // With no E2ROM values set, 994 reads 0 and the rules go on to 856. The release has to come
    // before the first E2ROM read.
    const std::vector<std::string> expected = {"region", "release", "e2rom994", "e2rom856"};
    EXPECT_EQ(drive.calls, expected);
}

TEST(ModelRulesTest, CallerFieldsStayWhenNoRuleDecides)
{
    FakeIdentityDrive drive;
    InverterIdentity id;
    // The drive has no region code, so that read fails and the suffix must keep this value rather
    // than become empty.
    id.RegionSuffix = QStringLiteral("XX");
    id.Text = QStringLiteral("kept");
    ApplyModelRules({37, 75, 2}, true, false, drive, id);
    EXPECT_EQ(id.RegionSuffix, QStringLiteral("XX"));
    EXPECT_EQ(id.Text, QStringLiteral("kept"));
}

}  // namespace
