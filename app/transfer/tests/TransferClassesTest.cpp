// Block Write and Block Read of each transfer class on models of the series whose
// drives change one parameter when another is written: the linked re-reads by
// series and mode, the read-back on series 85 and 170, the numbers never sent, the
// adjustment values with and without their analog value, and which adjustment
// time-outs end a Block Read.
#include "app/core/testsupport/BoxRecorder.h"
#include "app/link/ResultCodes.h"
#include "app/params/ListFill.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/ListModel.h"
#include "app/transfer/BatchRuns.h"
#include "app/transfer/testsupport/RecordingLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

// One parameter per row in master order: the pairs the drive links (1/18, 38/903,
// 39/905, 125/903, 126/905), Pr.21, the numbers a batch never sends and adjustment
// values with (903, 905, 906) and without (930) an analog value.
const std::vector<std::string> kClassRecords = {
    "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,1,0,1,0,120",
    "0,7,1007,Acceleration time,s,0.1,0.01,-1,5,1,0,1,0,3600",
    "0,18,1018,High speed maximum frequency,Hz,0.01,-1,-1,120,1,0,1,0,400",
    "0,21,1021,Acceleration/deceleration time increments,,1,-1,-1,0,1,0,1,0,1",
    "0,38,1038,Frequency setting voltage gain frequency,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,39,1039,Frequency setting current gain frequency,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,125,1125,Terminal 2 frequency setting gain frequency,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,126,1126,Terminal 4 frequency setting gain frequency,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,173,1173,User group 1 registration,,1,-1,-1,0,1,0,1,0,999",
    "0,176,1176,User group 2 deletion,,1,-1,-1,0,1,0,1,0,999",
    "0,900,1900,FM terminal calibration,,1,-1,-1,-,1,0,1,0,0",
    "0,901,1901,AM terminal calibration,,1,-1,-1,-,1,0,1,0,0",
    "0,903,1903,Frequency setting voltage gain,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,903,1903,Frequency setting voltage gain,%,0.1,-1,-1,100,1,0,1,0,300",
    "0,905,1905,Frequency setting current gain,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,905,1905,Frequency setting current gain,%,0.1,-1,-1,100,1,0,1,0,300",
    "0,906,1906,Adjustment 906,,1,-1,-1,0,1,0,1,0,100",
    "0,925,1925,Motor temperature calibration,,1,-1,-1,-,1,0,1,0,0",
    "0,930,1930,Current output bias signal,%,0.1,-1,-1,0,1,0,1,0,100",
};

// Runs one batch at a time on a freshly loaded list. A test calls Load, sets values through Value
// and Extra, builds a job with Job and runs it; the outcome is then in link.calls, in results, in
// the job's flags and in the grid. Load can be called again within a test, which the case tables
// rely on.
class TransferClasses : public ::testing::Test {
protected:
    // The all list (or individual list 1 of `individual`) of a model named `name`,
    // which chooses the series, with every value unset.
    void Load(const std::string& name, const std::vector<std::int16_t>& individual = {})
    {
        // The window goes before the model, the reverse of the order they are built in and the
        // same order in which the members are destroyed.
        window.reset();
        model.reset();
        model = std::make_unique<ListModelFixture>();
        model->Configure(kClassRecords, name);
        Settings().PrAutoCheck = QStringLiteral("1");
        for (ParamValue& v : model->Data().Values) {
            // -1 means no value, in Present and in Updated alike. A test then gives values to just
            // the parameters it wants sent.
            v.Present = -1.0f;
            v.Updated = -1.0f;
        }
        // An empty list of numbers selects the all list; otherwise the numbers become individual
        // list 1.
        kind = individual.empty() ? ListKind::All : ListKind::Individual1;
        // The whole array is set to -1 first, so places after the copied numbers stay unused. The
        // copy has no bound of its own: the list must not be longer than Kobetu1.
        model->Data().Kobetu1.fill(-1);
        std::copy(individual.begin(), individual.end(), model->Data().Kobetu1.begin());
        window = std::make_unique<FakeListWindow>(kind, static_cast<int>(kind) + 1);
        SetupGridColumns(window->grid);
        FillList(*window, true);
        // A new link drops the calls, failures and hook of the previous case.
        link = RecordingLink{};
        // The values differ from the defaults in the records and from what the cases write. A 44
        // in Pr.903 or a 25 in Pr.125 therefore shows that the value came from a read, except
        // where a case sets 44 itself.
        link.values = {{38, 38}, {39, 39}, {125, 25}, {126, 26}, {903, 44}, {905, 45}};
        results = BatchResults{};
    }

    // The job points at the grid of the current window, so it has to be built after Load and
    // dropped before the next one. The entries are copied from Kobetu1 with its unused -1 places;
    // for the all list they are all -1.
    BatchJob Job()
    {
        BatchJob job{link, frame, results, kind, &window->grid};
        for (std::int16_t n : model->Data().Kobetu1) {
            job.Entries.push_back({n, true});
        }
        return job;
    }

    ParamValue& Value(int paramNo) { return model->Value(paramNo); }
    ParamExtra& Extra(int paramNo)
    {
        // at() checks the index: a negative position becomes a huge unsigned number and throws
        // instead of reaching outside the vector.
        return model->Data().ExtraValues.at(static_cast<std::size_t>(FindParamDefPosition(paramNo)));
    }
    // Column 5 of the row of the parameter; "-" when the list does not show it.
    QString Shown(int paramNo)
    {
        // Data rows count from 1. Column 1 holds the parameter number as text, which is compared
        // with the number wanted.
        for (int row = 1; row <= window->grid.MaxRows(); ++row) {
            if (window->grid.Text(1, row) == QString::number(paramNo)) {
                return window->grid.Text(5, row);
            }
        }
        return QStringLiteral("-");
    }

    std::unique_ptr<ListModelFixture> model;
    std::unique_ptr<FakeListWindow> window;
    ListKind kind = ListKind::All;
    RecordingLink link;
    RecordingFrame frame;
    BatchResults results;
};

// Each case compares the complete sequence of link calls, so an extra, absent or misplaced re-read
// fails as surely as a wrong value.
TEST_F(TransferClasses, BlockWriteSendsEachClassAndRefreshesWhatTheDriveLinks)
{
    struct Case {
        const char* how;
        const char* model;
        bool updated;
        std::vector<std::pair<int, float>> values;        // updated or present values, by mode
        std::vector<std::tuple<int, int, float>> extras;  // parameter, slot, analog value
        // "W" and "R" write and read an ordinary parameter, "WA" and "RA" an adjustment value.
        // "WA" names the parameter, its value and its analog value, with -32768 where no analog
        // value goes along.
        const char* calls;
        // After a successful write Present holds the new value and Updated is back at -1.
        std::vector<std::tuple<int, float, float>> after;  // parameter, present, updated
        std::vector<std::pair<int, const char*>> rows;     // parameter, column 5
        // Defaulted, so a case that leaves it out runs on the all list.
        std::vector<std::int16_t> individual = {};
    };
    // In the first case Pr.38 is written and the linked Pr.903 re-read, which gives 44; the
    // pending 55 survives that and is sent, read back, and followed by a read of Pr.38. In the
    // third case Pr.903 had no value at all: the re-read supplies 44 and analog value 0, and the
    // batch, reaching Pr.903 later, sends both. That is why its analog value is 0 there and -32768
    // in the case before.
    const Case cases[] = {
        {"191: Pr.38 re-reads Pr.903, whose own pending value is still sent",
         "VQ-L320",
         true,
         {{38, 50}, {903, 55}},
         {},
         "W 38 50 RA 903 WA 903 55 -32768 RA 903 R 38",
         {{38, 50, -1}, {903, 55, -1}},
         {{38, "50"}, {903, "55"}}},
        {"191 present: a listed Pr.903 with a present value is not re-read",
         "VQ-L320",
         false,
         {{38, 50}, {903, 44}},
         {},
         "W 38 50 WA 903 44 -32768 RA 903 R 38",
         {{903, 44, -1}},
         {{903, "44"}}},
        {"191 present: Pr.903 without a present value is re-read, and then sent as read",
         "VQ-L320",
         false,
         {{38, 50}},
         {},
         "W 38 50 RA 903 WA 903 44 0 RA 903 R 38",
         {{903, 44, -1}},
         {{903, "44"}}},
        {"85: every value read back, Pr.21 not first, Pr.39 re-reads Pr.905",
         "VQ-N320",
         true,
         {{7, 2}, {21, 1}, {39, 5}},
         {},
         "W 7 2 R 7 W 21 1 R 21 W 39 5 R 39 RA 905",
         {{7, 2, -1}, {21, 1, -1}, {905, 45, -1}},
         {{905, "45"}}},
        {"170: read back, Pr.38 re-reads Pr.903",
         "VQ-M320J",
         true,
         {{38, 50}},
         {},
         "W 38 50 R 38 RA 903",
         {{38, 50, -1}, {903, 44, -1}},
         {{903, "44"}}},
        {"247: Pr.125 and 126 re-read 903 and 905, Pr.903 reads Pr.125, Pr.38 nothing",
         "VQ-M420",
         true,
         {{38, 1}, {125, 3}, {126, 4}, {903, 55}},
         {},
         "W 38 1 W 125 3 RA 903 W 126 4 RA 905 WA 903 55 -32768 RA 903 R 125",
         {{125, 3, -1}, {903, 55, -1}, {905, 45, -1}},
         {{125, "3"}, {905, "45"}}},
        {"247 present: Pr.903 reads Pr.125 in present mode too",
         "VQ-M420",
         false,
         {{903, 44}},
         {},
         "WA 903 44 -32768 RA 903 R 125",
         {{125, 25, -1}},
         {{125, "25"}}},
        {"245: no drive link; Pr.1 shows its text in the row of Pr.18",
         "VQ-M320",
         true,
         {{1, 60}, {38, 50}},
         {},
         "W 1 60 W 38 50",
         {{18, 60, -1}, {903, -1, -1}},
         {{18, "60"}}},
        {"245: Pr.18 shows its text in the row of Pr.1",
         "VQ-M320",
         true,
         {{18, 100}},
         {},
         "W 18 100",
         {{1, 100, -1}},
         {{1, "100"}}},
        {"Pr.18 not listed: Pr.1 leaves it unchanged",
         "VQ-M320",
         true,
         {{1, 60}},
         {},
         "W 1 60",
         {{18, -1, -1}},
         {{18, "-"}},
         {1}},
        {"never sent, even with values",
         "VQ-M320",
         true,
         {{173, 1}, {176, 1}, {900, 1}, {901, 1}, {925, 1}},
         {},
         "",
         {{173, -1, 1}, {900, -1, 1}, {925, -1, 1}},
         {}},
        {"never sent in present mode either",
         "VQ-M320",
         false,
         {{173, 1}, {176, 1}, {900, 1}, {901, 1}, {925, 1}},
         {},
         "",
         {{176, 1, -1}, {901, 1, -1}},
         {}},
        {"present: Pr.906 with its analog value, Pr.930 alone",
         "VQ-M320",
         false,
         {{906, 5}, {930, 7}},
         {{906, 0, 42}, {930, 0, 43}},
         "WA 906 5 42 RA 906 WA 930 7 -32768 RA 930",
         {{906, 5, -1}, {930, 7, -1}},
         {}},
        {"updated: Pr.906 with its updated analog value",
         "VQ-M320",
         true,
         {{906, 5}},
         {{906, 1, 41}},
         "WA 906 5 41 RA 906",
         {{906, 5, -1}},
         {}},
    };
    for (const Case& c : cases) {
        Load(c.model, c.individual);
        // The same pairs serve both modes: they go into Updated or into Present, and the other one
        // stays -1.
        for (const auto& [n, value] : c.values) {
            (c.updated ? Value(n).Updated : Value(n).Present) = value;
        }
        for (const auto& [n, slot, analog] : c.extras) {
            // Slot 0 goes with the present value and slot 1 with the updated one: Pr.906 sends 42
            // from slot 0 in present mode and 41 from slot 1 in updated mode. Pr.930 sends -32768
            // even though its slot 0 is filled.
            Extra(n).Value[static_cast<std::size_t>(slot)] = analog;
        }
        BatchJob job = Job();
        job.UseUpdated = c.updated;
        RunBlockWrite(job);
        EXPECT_EQ(link.calls.join(' ').toStdString(), c.calls) << c.how;
        // Written has to be true exactly when the case expects calls; the two cases of numbers
        // never sent leave it false.
        EXPECT_EQ(job.Written, QByteArray(c.calls).size() > 0) << c.how;
        EXPECT_TRUE(results.WriteErrors.empty()) << c.how;
        // For the numbers never sent this also shows that a pending value is neither moved to
        // Present nor cleared.
        for (const auto& [n, present, updated] : c.after) {
            EXPECT_EQ(Value(n).Present, present) << c.how << " Pr." << n;
            EXPECT_EQ(Value(n).Updated, updated) << c.how << " Pr." << n;
        }
        for (const auto& [n, text] : c.rows) {
            EXPECT_EQ(Shown(n).toStdString(), text) << c.how << " Pr." << n;
        }
    }
}

// A read-back on series 85 shows what the drive holds, not what was sent.
TEST_F(TransferClasses, TheReadBackValueIsShown)
{
    Load("VQ-N320");
    Value(7).Updated = 2.04f;
    // The hook changes the held value at the moment of the read-back, so the write of 2.04 is
    // answered by a read of 2.
    link.onCall = [this](const QString& call) {
        if (call == QStringLiteral("R 7")) {
            link.values[7] = 2.0f;
        }
    };
    BatchJob job = Job();
    RunBlockWrite(job);
    EXPECT_EQ(Shown(7).toStdString(), "2");
    // It would be 2.04 if the value sent were kept instead of the one read.
    EXPECT_EQ(Value(7).Present, 2.0f);
}

// A readable adjustment value that times out ends the read as an ordinary one does,
// except a calibration parameter's.
TEST_F(TransferClasses, BlockReadStopsAtAnAdjustmentTimeOutOutsideTheCalibrations)
{
    struct Case {
        int failing;
        const char* calls;
        bool stopped;
    };
    // With Pr.903 failing the read goes on through 905, 906 and 930. With Pr.906 failing it ends
    // before 930, and with Pr.125 it ends there. Pr.160 is read first although the records have no
    // such row, and 900, 901 and 925 are not asked.
    const Case cases[] = {
        {903, "R 160 R 1 R 7 R 18 R 21 R 38 R 39 R 125 R 126 R 173 R 176 RA 903 RA 905 RA 906 RA 930", false},
        {906, "R 160 R 1 R 7 R 18 R 21 R 38 R 39 R 125 R 126 R 173 R 176 RA 903 RA 905 RA 906", true},
        {125, "R 160 R 1 R 7 R 18 R 21 R 38 R 39 R 125", true},
    };
    for (const Case& c : cases) {
        Load("VQ-M320");
        // Failures are keyed by parameter number; the Load above has removed the one of the
        // previous case.
        link.failures[c.failing] = kResultTimeout;
        BatchJob job = Job();
        RunBlockRead(job);
        EXPECT_EQ(link.calls.join(' ').toStdString(), c.calls) << c.failing;
        // Cancelled is set by a time-out that ends the read too, without anyone pressing Cancel.
        EXPECT_EQ(job.Cancelled, c.stopped) << c.failing;
        // An assertion that leaves the test, because back() on an empty vector is undefined. The
        // single entry also shows that the read of Pr.160 reports no error.
        ASSERT_EQ(results.ReadErrors.size(), 1u) << c.failing;
        EXPECT_EQ(results.ReadErrors.back().ParamNo, c.failing);
    }
}

}  // namespace
