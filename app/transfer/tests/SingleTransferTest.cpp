// The Read and Write commands of one list row against the recording drive link, on
// a small model of each series that matters: the drive requests, the row and the
// linked row afterwards, the PC copy and the boxes shown, case by case.
#include "app/transfer/SingleTransfer.h"
#include "app/core/testsupport/BoxRecorder.h"
#include "app/params/ListFill.h"
#include "app/params/StationParamAccess.h"
#include "app/params/testsupport/FakeListWindow.h"
#include "app/params/testsupport/ListModel.h"
#include "app/transfer/ClearTargetsAhead.h"
#include "app/transfer/RunStation.h"
#include "app/transfer/testsupport/RecordingLink.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

const std::vector<std::string> kSingleRecords = {
    "0,1,1001,Maximum frequency,Hz,0.01,-1,-1,120,1,0,1,0,120",
    "0,7,1007,Acceleration time,s,0.1,0.01,-1,5,1,0,1,0,3600",
    "0,18,1018,High speed maximum frequency,Hz,0.01,-1,-1,120,1,0,1,0,400",
    "0,21,1021,Acceleration/deceleration time increments,,1,-1,-1,0,1,0,1,0,1",
    "0,38,1038,Frequency at 5V input,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,125,1125,Terminal 2 frequency setting gain frequency,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,173,1173,User group 1 registration,,1,-1,-1,0,1,0,1,0,999",
    "0,199,1199,User's initial value setting,,1,-1,-1,0,1,0,1,0,16",
    "0,201,1201,Program set 1,,1,-1,-1,0,1,0,1,0,2",
    "0,201,1201,Program set 1 frequency,Hz,0.01,-1,-1,0,1,0,1,0,400",
    "0,201,1201,Program set 1 time,,0.01,-1,-1,0,1,0,1,0,99.59",
    "0,900,1900,FM terminal calibration,,1,-1,-1,-,1,0,1,0,0",
    "0,902,1902,Frequency setting voltage bias,Hz,0.01,-1,-1,0,1,0,1,0,60",
    "0,902,1902,Frequency setting voltage bias,%,0.1,-1,-1,0,1,0,1,0,300",
    "0,903,1903,Frequency setting voltage gain,Hz,0.01,-1,-1,60,1,0,1,0,400",
    "0,903,1903,Frequency setting voltage gain,%,0.1,-1,-1,100,1,0,1,0,300",
    "0,910,1910,Adjustment 910,,1,-1,-1,0,1,0,1,0,100",
};

constexpr std::uint32_t kNak = 0x80010004;
constexpr int kCommError = 1201;  // the communication-error box, by its title

enum class Step { Read, Write };

// What the drive and the PC copy hold before the step.
struct Before {
    std::vector<std::pair<int, float>> drive{};  // values the drive holds
    const char* shown = nullptr;                 // the row's Present Setting
    int refused = 0;                             // every request on this parameter is refused
    int refusedReads = 0;                        // its write goes through, its reads are refused
    std::pair<int, float> readAs{0, 0.0f};       // the drive reports this value when read
    std::pair<int, float> pending{0, 0.0f};      // the PC copy's updated value
    ProgramStep step{};                          // Pr.201's updated step (unset: none)
};

struct Case {
    const char* name;
    std::string model;  // VQ-M320 245, VQ-N320 85, VQ-M320J 170, VQ-L320 191, VQ-M440 247
    Step step;
    int paramNo;
    const char* typed;  // the Updated Val cell (written parameters that take it)
    Before before;
    const char* calls;
    std::vector<int> boxes;  // first lines by text number; kCommError for the error box
    const char* shown;       // the row's Present Setting afterwards
    int linked = 0;          // another row whose Present Setting is checked
    const char* linkedShown = "";
};

const Case kCases[] = {
    {"read", "VQ-M320", Step::Read, 7, "", {.drive = {{7, 12.5f}}}, "R 7", {1261}, "12.5"},
    {"read of the value shown",
     "VQ-M320",
     Step::Read,
     7,
     "",
     {.drive = {{7, 12.5f}}, .shown = " 12.5"},
     "R 7",
     {1261},
     " 12.5"},
    {"refused read", "VQ-M320", Step::Read, 7, "", {.shown = "3", .refused = 7}, "R 7", {kCommError}, ""},
    {"Pr.21 read", "VQ-M320", Step::Read, 21, "", {.drive = {{21, 1}}}, "R 21", {1280}, "1"},
    {"Pr.21 read, series 85", "VQ-N320", Step::Read, 21, "", {.drive = {{21, 1}}}, "R 21", {1261}, "1"},
    {"Pr.900 read", "VQ-M320", Step::Read, 900, "", {}, "", {}, ""},
    {"user group read", "VQ-M320", Step::Read, 199, "", {}, "RC", {1261}, "16"},

    {"write", "VQ-M320", Step::Write, 7, "5", {}, "W 7 5", {1263}, "5"},
    {"empty cell", "VQ-M320", Step::Write, 7, "", {}, "", {1283}, ""},
    {"refused write", "VQ-M320", Step::Write, 7, "5", {.refused = 7}, "W 7 5", {kCommError}, ""},
    {"out of range, sent all the same", "VQ-M320", Step::Write, 7, "4000", {}, "W 7 4000", {1263}, "4000"},
    {"read back on series 85", "VQ-N320", Step::Write, 7, "5", {.readAs = {7, 4.5f}}, "W 7 5 R 7", {1263}, "4.5"},
    {"failed read-back on series 170", "VQ-M320J", Step::Write, 7, "5", {.refusedReads = 7}, "W 7 5 R 7", {1263}, "5"},
    {"Pr.1 shows in Pr.18", "VQ-M320", Step::Write, 1, "50", {}, "W 1 50", {1263}, "50", 18, "50"},
    {"Pr.18 shows in Pr.1", "VQ-M320", Step::Write, 18, "70", {}, "W 18 70", {1263}, "70", 1, "70"},
    {"Pr.21 write", "VQ-M320", Step::Write, 21, "1", {}, "W 21 1", {1281}, "1"},
    {"Pr.21 write, series 85", "VQ-N320", Step::Write, 21, "1", {}, "W 21 1 R 21", {1263}, "1"},
    {"Pr.38 on series 191 reads Pr.903",
     "VQ-L320",
     Step::Write,
     38,
     "30",
     {.drive = {{903, 44}}},
     "W 38 30 RA 903",
     {1263},
     "30",
     903,
     "44"},
    {"Pr.38 with Pr.903 refused",
     "VQ-L320",
     Step::Write,
     38,
     "30",
     {.refused = 903},
     "W 38 30 RA 903",
     {},
     "30",
     903,
     ""},
    {"Pr.38 on series 245", "VQ-M320", Step::Write, 38, "30", {}, "W 38 30", {1263}, "30", 903, ""},
    {"Pr.125 on series 247 reads Pr.903",
     "VQ-M440",
     Step::Write,
     125,
     "30",
     {.drive = {{903, 44}}},
     "W 125 30 RA 903",
     {1263},
     "30",
     903,
     "44"},
    {"Pr.903 on series 85 reads Pr.38",
     "VQ-N320",
     Step::Write,
     903,
     "",
     {.drive = {{38, 61}}, .pending = {903, 20}},
     "WA 903 20 -32768 RA 903 RA 903 R 38",
     {1263},
     "20",
     38,
     "61"},
    {"Pr.903 on series 247 reads Pr.125",
     "VQ-M440",
     Step::Write,
     903,
     "",
     {.drive = {{125, 62}}, .pending = {903, 20}},
     "WA 903 20 -32768 RA 903 R 125",
     {1263},
     "20",
     125,
     "62"},
    {"Pr.903 with Pr.125 refused",
     "VQ-M440",
     Step::Write,
     903,
     "",
     {.refused = 125, .pending = {903, 20}},
     "WA 903 20 -32768 RA 903 R 125",
     {},
     "20",
     125,
     ""},
    {"calibration value as the drive holds it",
     "VQ-M320",
     Step::Write,
     902,
     "",
     {.readAs = {902, 29.5f}, .pending = {902, 30}},
     "WA 902 30 -32768 RA 902",
     {1263},
     "29.5"},
    {"adjustment value typed",
     "VQ-M320",
     Step::Write,
     910,
     "5",
     {.readAs = {910, 6}},
     "WA 910 5 -32768 RA 910",
     {1263},
     "6"},
    {"Pr.173 read back", "VQ-M320", Step::Write, 173, "5", {}, "W 173 5 R 173", {1263}, "5"},
    {"Pr.173 read back refused", "VQ-M320", Step::Write, 173, "5", {.refusedReads = 173}, "W 173 5 R 173", {1263}, "5"},
    {"programmed step", "VQ-M320", Step::Write, 201, "", {.shown = "x", .step = {1, 30.0f, 1, 2}}, "WP 201", {1263}, ""},
    {"step at the top of its ranges", "VQ-M320", Step::Write, 201, "", {.step = {2, 400.0f, 99, 59}}, "WP 201", {1263},
     ""},
    {"step frequency out of range", "VQ-M320", Step::Write, 201, "", {.shown = "x", .step = {1, 400.5f, 1, 2}}, "",
     {4971}, "x"},
    {"step second part out of range", "VQ-M320", Step::Write, 201, "", {.step = {1, 30.0f, 1, 75}}, "", {4971}, ""},
    {"no step pending", "VQ-M320", Step::Write, 201, "", {}, "", {1283}, ""},
    {"Pr.900 write", "VQ-M320", Step::Write, 900, "", {}, "", {1283}, ""},
};

const Case& Named(const char* name)
{
    return *std::find_if(std::begin(kCases), std::end(kCases),
                         [name](const Case& c) { return std::string_view(c.name) == name; });
}

// The boxes shown, as the text number of their first line (the error box by title).
std::vector<int> Shown(const BoxRecorder& boxes)
{
    std::vector<int> numbers;
    for (const MessageBoxRequest& b : boxes.boxes) {
        int n = 0;
        for (int text : {1261, 1263, 1280, 1281, 1283}) {
            if (b.message.section(QStringLiteral("\r\n"), 0, 0) ==
                LoadText(text).section(QStringLiteral("\r\n"), 0, 0)) {
                n = text;
            }
        }
        if (b.message.endsWith(LoadText(4971))) {
            n = 4971;
        }
        numbers.push_back(b.title == LoadText(kCommError) ? kCommError : n);
    }
    return numbers;
}

class SingleTransfer : public ::testing::Test {
protected:
    void Configure(const std::string& name)
    {
        model.reset();
        model = std::make_unique<ListModelFixture>();
        model->Configure(kSingleRecords, name);
        for (ParamValue& v : model->Data().Values) {
            v.Present = -1.0f;
            v.Updated = -1.0f;
        }
        SetupGridColumns(window.grid);
        FillList(window, true);
    }

    // The step of the case after its state before.
    void Run(const Case& c)
    {
        const int row = RowOf(&window.grid, c.paramNo);
        ASSERT_GT(row, 0) << c.name;
        Prepare(c.before, row);
        window.grid.SetText(6, row, QString::fromLatin1(c.typed));
        boxes.answers = {7};
        if (c.step == Step::Read) {
            RunSingleRead(link, c.paramNo, row, window, window.grid);
        } else {
            RunSingleWrite(link, c.paramNo, row, window, window.grid);
        }
    }

    void Prepare(const Before& b, int row)
    {
        for (const auto& [n, v] : b.drive) {
            link.values[n] = v;
        }
        if (b.shown != nullptr) {
            window.grid.SetText(5, row, QString::fromLatin1(b.shown));
        }
        if (b.refused != 0) {
            link.failures[b.refused] = kNak;
        }
        if (b.pending.first != 0) {
            model->Value(b.pending.first).Updated = b.pending.second;
        }
        model->Data().ProgramUpdated[0] = b.step;
        link.onCall = [this, refused = b.refusedReads, readAs = b.readAs](const QString& call) {
            if (!call.startsWith(QLatin1String("R ")) && !call.startsWith(QLatin1String("RA "))) {
                return;
            }
            const int n = call.section(QLatin1Char(' '), 1, 1).toInt();
            if (n != 0 && n == refused) {
                link.failures[n] = kNak;
            }
            if (n != 0 && n == readAs.first) {
                link.values[n] = readAs.second;
            }
        };
    }

    std::unique_ptr<ListModelFixture> model;
    FakeListWindow window;
    BoxRecorder boxes;
    RecordingLink link;
};

TEST_F(SingleTransfer, EachParameterAndSeriesAsItsRowSays)
{
    for (const Case& c : kCases) {
        Configure(c.model);
        link = RecordingLink{};
        boxes.boxes.clear();
        Run(c);
        const int row = RowOf(&window.grid, c.paramNo);
        EXPECT_EQ(link.calls.join(' '), QString::fromLatin1(c.calls)) << c.name;
        EXPECT_EQ(Shown(boxes), c.boxes) << c.name;
        EXPECT_EQ(window.grid.Text(5, row), QString::fromLatin1(c.shown)) << c.name;
        if (c.linked != 0) {
            EXPECT_EQ(window.grid.Text(5, RowOf(&window.grid, c.linked)), QString::fromLatin1(c.linkedShown)) << c.name;
        }
    }
}

// A successful write: the updated cell is emptied, the value becomes the present one;
// a linked row's text is also its parameter's present value.
TEST_F(SingleTransfer, AWriteLeavesTheValuePresentAndNothingPending)
{
    Configure("VQ-M320");
    Run(Named("Pr.1 shows in Pr.18"));
    const int row = RowOf(&window.grid, 1);
    EXPECT_EQ(window.grid.Text(6, row), QString());
    EXPECT_FLOAT_EQ(model->Value(1).Present, 50.0f);
    EXPECT_FLOAT_EQ(model->Value(1).Updated, -1.0f);
    EXPECT_FLOAT_EQ(model->Value(18).Present, 50.0f);

    link.calls.clear();
    link.failures[1] = kNak;
    window.grid.SetText(6, row, QStringLiteral("60"));
    RunSingleWrite(link, 1, row, window, window.grid);
    EXPECT_EQ(window.grid.Text(6, row), QStringLiteral("60"));
    EXPECT_FLOAT_EQ(model->Value(1).Present, 50.0f);
    EXPECT_FLOAT_EQ(model->Value(1).Updated, 60.0f);
}

// The linked calibration value read after Pr.38 is stored as what the drive reported,
// with its analog value; Pr.38 keeps its own.
TEST_F(SingleTransfer, ALinkedCalibrationValueIsStoredAsRead)
{
    Configure("VQ-L320");
    link.values[903] = 44;
    link.analog[903] = 9;
    Run(Named("Pr.38 on series 191 reads Pr.903"));
    EXPECT_FLOAT_EQ(model->Value(38).Present, 30.0f);
    EXPECT_FLOAT_EQ(model->Value(903).Present, 44.0f);
    const auto d = static_cast<std::size_t>(FindParamDefPosition(903));
    EXPECT_FLOAT_EQ(model->Data().ExtraValues.at(d).Value[0], 9.0f);
}

// A failed Pr.173 read-back leaves no present value; a failed calibration read-back
// leaves the written value present again.
TEST_F(SingleTransfer, FailedReadBacksStoreWhatThePartsSay)
{
    Configure("VQ-M320");
    Run(Named("Pr.173 read back refused"));
    EXPECT_FLOAT_EQ(model->Value(173).Present, -1.0f);

    Run({"", "", Step::Write, 902, "", {.refusedReads = 902, .pending = {902, 30}}, "", {}, ""});
    EXPECT_FLOAT_EQ(model->Value(902).Present, 30.0f);
    EXPECT_FLOAT_EQ(model->Value(902).Updated, -1.0f);
    const auto d = static_cast<std::size_t>(FindParamDefPosition(902));
    EXPECT_FLOAT_EQ(model->Data().ExtraValues.at(d).Value[0], -32768.0f);
}

// Pr.21 read or written on a series whose time increments follow it: the increment
// column of the time rows changes with it and the question is titled by the window.
TEST_F(SingleTransfer, Pr21ChangesTheTimeIncrements)
{
    for (const Step step : {Step::Read, Step::Write}) {
        Configure("VQ-M320");
        link = RecordingLink{};
        link.values[21] = 1;
        boxes.boxes.clear();
        Params().Pr21Value = 0;
        Run({"", "", step, 21, "1", {}, "", {}, ""});
        EXPECT_EQ(Params().Pr21Value, 1);
        EXPECT_EQ(window.grid.Text(3, RowOf(&window.grid, 7)), QStringLiteral("0.01s"));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].title, window.Caption());
    }
}

// The user-clear list's write from its row made ahead, a request a step, then the write
// itself on what the steps did: the same requests with the list in entries, the same
// row, boxes and drive list as the write in one go, the read-back on the series that
// read back.
TEST_F(SingleTransfer, TheUserClearListWrittenAheadIsTheWriteInOneGo)
{
    const struct {
        const char* model;
        std::uint32_t failure;
        const char* calls;
    } cases[] = {
        {"VQ-M320", 0, "WE -1 WE 2 WE 7"},
        {"VQ-N320", 0, "WE -1 WE 2 WE 7 RB"},
        {"VQ-N320", kNak, "WE -1"},
    };
    const GroupList pending = {2, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    for (const auto& c : cases) {
        std::vector<QString> shown[2];
        GroupList held[2];
        for (const bool ahead : {false, true}) {
            Configure(c.model);
            link = RecordingLink{};
            link.group.fill(5);
            if (c.failure != 0) {
                link.failures[199] = c.failure;
            }
            boxes.boxes.clear();
            model->Data().UserInitUpdated = pending;
            model->Value(199).Updated = 2.0f;
            const int row = RowOf(&window.grid, 199);
            GroupList list{};
            bool readBack = false;
            ASSERT_TRUE(WritesClearList(199, list, readBack)) << c.model;
            EXPECT_EQ(list, pending);
            if (ahead) {
                ClearTargetsAhead steps(link, 0, list, readBack);
                while (steps.Step()) {
                }
                QStringList made = link.calls;
                made.replaceInStrings(QRegularExpression(QStringLiteral("^RB .*")), QStringLiteral("RB"));
                made.removeDuplicates();
                EXPECT_EQ(made.join(' '), QString::fromLatin1(c.calls)) << c.model;
                EXPECT_EQ(link.calls.size(), made.size() + (readBack && c.failure == 0 ? 31 : 0)) << c.model;
                link.calls.clear();
                RunSingleWrite(steps, 199, row, window, window.grid);
                EXPECT_TRUE(link.calls.isEmpty()) << c.model << " asked " << link.calls.join(' ').toStdString();
            } else {
                RunSingleWrite(link, 199, row, window, window.grid);
            }
            shown[ahead] = {window.grid.Text(5, row)};
            for (const int b : Shown(boxes)) {
                shown[ahead].push_back(QString::number(b));
            }
            held[ahead] = link.group;
            std::sort(held[ahead].begin(), held[ahead].end());
        }
        EXPECT_EQ(shown[1], shown[0]) << c.model;
        EXPECT_EQ(held[1], held[0]) << c.model;
    }
}

}  // namespace
