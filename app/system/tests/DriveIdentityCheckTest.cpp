// The comparison of a system read with the configured stations, line by line, and
// the station table that adopting it gives.
#include "app/system/DriveIdentityCheck.h"

#include "app/link/ResultCodes.h"

#include "SystemFixture.h"

namespace {

// Starts every address as a timeout, so a test sets up only the stations it is about; one that is
// neither configured nor answering adds no line.
class DriveIdentityCheckTest : public SystemFixture {
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        for (DriveIdentityRec& r : table_) {
            r.Result = kResultTimeout;
        }
    }
    // Makes address s answer with the given identity. Slots beyond the given options are set to
    // empty texts, so a second call for the same station leaves nothing of the first.
    void Drive(int s, const QString& model, float capacity, const QStringList& options = {})
    {
        DriveIdentityRec& r = table_[static_cast<std::size_t>(s)];
        r.Result = kResultOk;
        r.ModelName = model;
        r.Capacity = capacity;
        for (int k = 0; k < 3; ++k) {
            r.OptionName[static_cast<std::size_t>(k)] = k < options.size() ? options[k] : QString();
        }
    }
    DriveIdentityTable table_;
    QStringList lines_;
};

// One station per kind of difference, and two lines where two apply: station 0 differs in size and
// in its second option, station 2 in its model, which is also missing from the model list. The
// lines come in station order.
TEST_F(DriveIdentityCheckTest, EveryDifferenceInItsWording)
{
    Configure(0, QStringLiteral("VQ-K340"), 0.75f, {QStringLiteral("OPT-AX1"), QStringLiteral("OPT-RS1")});
    Drive(0, QStringLiteral("VQ-K340"), 1.5f, {QStringLiteral("OPT-AX1"), QStringLiteral("OPT-AX1")});
    Configure(1, QStringLiteral("VQ-K340"), 0.75f);
    Drive(1, QStringLiteral("VQ-L320"), 0.2f);
    Configure(2, QStringLiteral("VQ-K340"), 0.75f);
    Drive(2, QStringLiteral("VQ-NEW"), 0.2f);
    Configure(3, QStringLiteral("VQ-K340"), 0.75f);
    // Neither an answer nor a timeout, so it is listed as a communication error although station 5
    // is not configured.
    table_[5].Result = 0x80030001u;
    Drive(7, QStringLiteral("VQ-L320"), 0.4f);
    Drive(12, QStringLiteral("M"), 0.4f);
    Configure(13, QStringLiteral("VQ-K340"), 0.75f);
    Drive(13, QString(), -1.0f);  // answered, no model fits
    // The result is the number of lines when there are differences.
    EXPECT_EQ(CompareDriveIdentities(table_, lines_), 11);
    const QStringList expected{
        "Node 0 is different size.",
        "Node 0 is different option structure.",
        "Node 1 is different VFD model.",
        "Node 2 is different VFD model.",
        "Node 2VQ-NEW is the model we don't support.",
        "Node 3 VFD is not connected with the PC.",
        "Node5Communication Error2006",
        "VFD(VQ-L320) is connected with the node 7.",
        "VFD(M) is connected with the node 12.",
        "Node 12M is the model we don't support.",
        "Node 13 VFD is not connected with the PC.",
    };
    EXPECT_EQ(lines_, expected);
    std::vector<int> matched;
    for (const DriveIdentityRec& r : table_) {
        matched.push_back(r.Matched);
    }
    std::vector<int> want(32, 0);
    // Matched is -1 where the drive answered with a model from the list, even if it differs from
    // the configured one (station 1) or nothing was configured (station 7). Stations 2 and 12
    // answered with unlisted models, and 13 with none, so they stay 0.
    want[0] = want[1] = want[7] = -1;
    EXPECT_EQ(matched, want);
}

// Both cases leave the lines empty, so only the return value tells them apart: 0 when nothing is
// configured and nothing answers, -1 when the configured station agrees with its drive.
TEST_F(DriveIdentityCheckTest, ReturnsWithoutLines)
{
    EXPECT_EQ(CompareDriveIdentities(table_, lines_), 0);
    EXPECT_TRUE(lines_.isEmpty());
    Configure(4, QStringLiteral("VQ-K340"), 0.75f, {QStringLiteral("OPT-AX1")});
    Drive(4, QStringLiteral("VQ-K340"), 0.75f, {QStringLiteral("OPT-AX1")});
    EXPECT_EQ(CompareDriveIdentities(table_, lines_), -1);
    EXPECT_TRUE(lines_.isEmpty());
}

TEST_F(DriveIdentityCheckTest, AdoptionTakesTheAdoptableAndClearsTheRest)
{
    Configure(0, QStringLiteral("VQ-K340"), 0.75f);
    Drive(0, QStringLiteral("VQ-K340"), 1.5f, {QStringLiteral("OPT-RS1")});
    Configure(1, QStringLiteral("VQ-K340"), 0.75f);
    Drive(2, QStringLiteral("VQ-NEW"), 0.2f);
    Drive(3, QStringLiteral("VQ-L320"), 0.4f);
    table_[4].Result = 0x80030001u;
    SystemData().StationTable.Comment.Assign(QStringLiteral("kept"));
    (void)CompareDriveIdentities(table_, lines_);
    // Runs after the comparison, which has set the Matched marks in the table. The first argument
    // supplies what the read does not know, such as the comment.
    const SystemHeader adopted = AdoptedStationTable(SystemData().StationTable, table_);
    EXPECT_EQ(adopted.Comment.Trimmed(), "kept");
    EXPECT_EQ(adopted.Station[0].ModelName.Trimmed(), "VQ-K340");
    EXPECT_FLOAT_EQ(adopted.Station[0].Capacity, 1.5f);
    EXPECT_EQ(adopted.Station[0].OptionName[0].Trimmed(), "OPT-RS1");
    EXPECT_EQ(adopted.Station[0].ParamCount, 100);
    EXPECT_EQ(adopted.Station[0].SwVersion.Trimmed(), "V1.00");
    EXPECT_EQ(adopted.Station[3].ModelName.Trimmed(), "VQ-L320");
    // Three ways to end up empty: station 1 was configured but timed out, station 2 answered with
    // an unlisted model, and station 4 had a communication error. A capacity of -1 marks the empty
    // entry.
    for (int s : {1, 2, 4}) {
        EXPECT_TRUE(adopted.Station[static_cast<std::size_t>(s)].ModelName.Trimmed().isEmpty()) << s;
        EXPECT_FLOAT_EQ(adopted.Station[static_cast<std::size_t>(s)].Capacity, -1.0f) << s;
    }
}

// Stations the read did not ask (Cancel) are neither listed nor cleared on adoption.
TEST_F(DriveIdentityCheckTest, StationsNotAskedAreLeftAsTheyAre)
{
    Configure(0, QStringLiteral("VQ-K340"), 0.75f);
    Drive(0, QStringLiteral("VQ-K340"), 0.75f);
    Configure(3, QStringLiteral("VQ-K340"), 0.75f);
    // Starts at 1 and replaces the timeouts from SetUp, so only station 0 counts as asked. Left as
    // a timeout, the configured station 3 would be listed as not connected.
    for (std::size_t s = 1; s < table_.size(); ++s) {
        table_[s].Result = kIdentityNotAsked;
    }
    EXPECT_EQ(CompareDriveIdentities(table_, lines_), -1);
    EXPECT_TRUE(lines_.isEmpty());
    const SystemHeader adopted = AdoptedStationTable(SystemData().StationTable, table_);
    EXPECT_EQ(adopted.Station[3].ModelName.Trimmed(), QStringLiteral("VQ-K340"));
    EXPECT_EQ(adopted.Station[0].ModelName.Trimmed(), QStringLiteral("VQ-K340"));
}

}  // namespace
