// What the list, its file and Block Check hold after each way of writing to a
// simulated drive: the value as it was rounded for sending, a step as the drive
// reads it back, and the maximum frequencies the drive links (Pr.1 and Pr.18).
#include "ListDrive.h"
#include "app/core/StringTable.h"
#include "app/params/BlockTransfer.h"
#include "app/params/ListCommands.h"
#include "app/paramfiles/CopyCommand.h"
#include "app/paramfiles/ListFileFormat.h"
#include "app/paramfiles/ListFileWriter.h"
#include "app/transfer/SingleTransfer.h"
#include "platform/testsupport/TempDir.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool SameStep(const ProgramStep& a, const ProgramStep& b)
{
    return a.Direction == b.Direction && a.Frequency == b.Frequency && a.TimeInt == b.TimeInt &&
           a.TimeDec == b.TimeDec;
}

std::string StepText(const ProgramStep& s)
{
    std::ostringstream out;
    out << int{s.Direction} << " " << s.Frequency << " " << s.TimeInt << " " << s.TimeDec;
    return out.str();
}

class WrittenValues : public ListDrive {
protected:
    void SetUp() override
    {
        ListDrive::SetUp();
        Hook(window);
    }
    void Hook(FakeListWindow& list)
    {
        list.hooks = window.hooks;
        list.hooks.ReadOne = [this](int n, int r, ListWindow& w, GridModel& g) { RunSingleRead(link, n, r, w, g); };
        list.hooks.WriteOne = [this](int n, int r, ListWindow& w, GridModel& g) { RunSingleWrite(link, n, r, w, g); };
    }
    // The list read from the drive, so that its PC copy starts as the drive's.
    void ReadAll(FakeListWindow& list)
    {
        shown.clear();
        boxes.answers = {1};
        BlockReadList(list);
        ASSERT_TRUE(shown.empty());
        boxes.boxes.clear();
    }
    // The second individual list of these parameters (in master order), read, for Block Check.
    std::unique_ptr<FakeListWindow> CheckList(const std::vector<std::int16_t>& numbers)
    {
        auto& entries = SystemData().StationParams[0].Kobetu2;
        entries.fill(-1);
        std::copy(numbers.begin(), numbers.end(), entries.begin());
        return List(ListKind::Individual2);
    }
    // A list of another kind, filled and read.
    std::unique_ptr<FakeListWindow> List(ListKind kind)
    {
        auto list = std::make_unique<FakeListWindow>(kind, static_cast<int>(kind) + 1);
        SetupGridColumns(list->grid);
        Hook(*list);
        FillList(*list, true);
        ReadAll(*list);
        return list;
    }
    long Raw(int paramNo)
    {
        std::istringstream in(drive_->Command("get 0 " + std::to_string(paramNo)));
        std::string ok, raw;
        long value = -1;
        in >> ok >> raw >> value;
        return value;
    }
    static int Row(FakeListWindow& list, int paramNo)
    {
        for (int r = 1; r <= list.grid.MaxRows(); ++r) {
            if (RowParamNo(list.grid, r) == paramNo) {
                return r;
            }
        }
        return 0;
    }
    // Block Check of the list finds nothing that differs.
    void ExpectCheckAgrees(FakeListWindow& list, const std::string& name)
    {
        boxes.boxes.clear();
        shown.clear();
        BlockCheckList(list);
        EXPECT_TRUE(shown.empty()) << name;
        for (const CheckError& e : results.CheckErrors) {
            ADD_FAILURE() << name << ": Pr." << e.ParamNo << " PC " << e.PcText.toStdString() << " drive "
                          << e.DriveText.toStdString();
        }
        boxes.boxes.clear();
    }
    // The list's parameter file holds the value as shown and not as typed.
    static void ExpectFileHolds(FakeListWindow& list, const QString& shownText, const QString& typed)
    {
        const QString file = QString::fromStdString(ParameterFileBytes(list.grid, false));
        const QString stored = ValueText(shownText.toFloat());
        EXPECT_TRUE(file.contains(QLatin1Char('"') + stored + QLatin1Char('"'))) << stored.toStdString();
        EXPECT_FALSE(file.contains(QLatin1Char('"') + typed + QLatin1Char('"'))) << typed.toStdString();
    }
    void SelectRow(FakeListWindow& list, int paramNo)
    {
        const int row = Row(list, paramNo);
        ASSERT_GT(row, 0) << paramNo;
        SelectUpdatedCell(list.grid, row);
    }
};

struct StepCase {
    ProgramStep typed;
    ProgramStep drive;     // as the drive reads it back
    const char* held;      // drivesim's "get" of the step
};
const StepCase kSteps[] = {
    {{1, 30.0f, 5, 30}, {1, 30.0f, 5, 30}, "ok raw 300 decimals 1 direction 1 time 5 30"},
    {{2, 45.5f, 1, 59}, {2, 45.5f, 1, 59}, "ok raw 455 decimals 1 direction 2 time 1 59"},
    {{0, 45.55f, 0, 0}, {0, 45.5f, 0, 0}, "ok raw 455 decimals 1 direction 0 time 0 0"},
    {{1, 400.0f, 99, 59}, {1, 400.0f, 99, 59}, "ok raw 4000 decimals 1 direction 1 time 99 59"},
};

// A step written with Write (its row) and with Block Write reads back as the same
// step, Write says "Finished writing.", and Block Check finds nothing afterwards.
TEST_F(WrittenValues, AStepReadsBackAsItWasWritten)
{
    StationData& data = SystemData().StationParams[0];
    const std::unique_ptr<FakeListWindow> check = CheckList({202, 203});
    for (const StepCase& c : kSteps) {
        const std::string name = StepText(c.typed);
        data.ProgramUpdated[1] = c.typed;
        SelectRow(window, 202);
        WriteSelectedParam(window);
        EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1263)})) << name;
        EXPECT_EQ(drive_->Command("get 0 202"), c.held) << name;
        EXPECT_TRUE(SameStep(data.ProgramPresent[1], c.drive)) << name << ": " << StepText(data.ProgramPresent[1]);
        EXPECT_EQ(data.ProgramUpdated[1].Direction, 255) << name;
        data.ProgramPresent[1] = ProgramStep{};
        boxes.answers = {1};
        boxes.boxes.clear();
        ReadSelectedParam(window);
        EXPECT_TRUE(SameStep(data.ProgramPresent[1], c.drive)) << name << ": " << StepText(data.ProgramPresent[1]);
        ExpectCheckAgrees(*check, "Write " + name);

        data.ProgramUpdated[2] = c.typed;
        boxes.answers = {1};
        BlockWriteList(window);
        EXPECT_TRUE(shown.empty()) << name;
        EXPECT_EQ(drive_->Command("get 0 203"), c.held) << name;
        EXPECT_TRUE(SameStep(data.ProgramPresent[2], c.drive)) << name << ": " << StepText(data.ProgramPresent[2]);
        ExpectCheckAgrees(*check, "Block Write " + name);
        boxes.boxes.clear();
    }
}

// A step with a value the step editor shows in red (a second part of 75) is not sent
// and Write says why; a frequency the model leaves to the drive to check (400.5 Hz)
// is sent, and the drive's refusal is the communication-error box. Either way the
// step stays pending.
TEST_F(WrittenValues, AStepOutsideItsRangeIsNotTaken)
{
    struct Refused {
        ProgramStep step;
        bool sent;
    };
    StationData& data = SystemData().StationParams[0];
    const ProgramStep present = data.ProgramPresent[1];
    for (const Refused& c : {Refused{{1, 30.0f, 1, 75}, false}, Refused{{1, 400.5f, 1, 2}, true}}) {
        const std::string name = StepText(c.step);
        data.ProgramUpdated[1] = c.step;
        SelectRow(window, 202);
        Drive("traffic reset");
        boxes.boxes.clear();
        WriteSelectedParam(window);
        ASSERT_EQ(boxes.boxes.size(), 1u) << name;
        if (c.sent) {
            EXPECT_EQ(boxes.boxes[0].title, LoadText(1201)) << name;
        } else {
            EXPECT_EQ(boxes.boxes[0].message, QStringLiteral("Pr.202: ") + LoadText(4971));
            EXPECT_EQ(drive_->Command("traffic 0").rfind("ok in 0 ", 0), 0u) << name;
        }
        EXPECT_TRUE(SameStep(data.ProgramUpdated[1], c.step)) << name;
        EXPECT_TRUE(SameStep(data.ProgramPresent[1], present)) << name;
    }
}

// Write and Read of a step and of the user list, whose operations give no increment or
// unit, change the values only: each row keeps its unit text on screen and in the file.
TEST_F(WrittenValues, StepAndUserListRowsKeepTheirUnitTexts)
{
    StationData& data = SystemData().StationParams[0];
    for (const int paramNo : {201, 199}) {
        const int row = Row(window, paramNo);
        ASSERT_GT(row, 0) << paramNo;
        const QString unit = window.grid.Text(3, row);
        ASSERT_FALSE(unit.trimmed().isEmpty()) << paramNo;
        if (paramNo == 201) {
            data.ProgramUpdated[0] = kSteps[0].typed;
        } else {
            data.UserInitUpdated.fill(-1);
            data.UserInitUpdated[0] = 7;
            Value(199).Updated = 1.0f;
        }
        SelectRow(window, paramNo);
        boxes.boxes.clear();
        WriteSelectedParam(window);
        EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1263)})) << paramNo;
        EXPECT_EQ(window.grid.Text(3, row).toStdString(), unit.toStdString()) << paramNo << " after Write";
        boxes.answers = {1};
        boxes.boxes.clear();
        ReadSelectedParam(window);
        ASSERT_FALSE(boxes.boxes.empty()) << paramNo;
        EXPECT_EQ(Messages().back(), LoadText(1261)) << paramNo;
        EXPECT_EQ(window.grid.Text(3, row).toStdString(), unit.toStdString()) << paramNo << " after Read";
    }
    EXPECT_TRUE(SameStep(data.ProgramPresent[0], kSteps[0].drive));
    EXPECT_EQ(data.UserInitPresent[0], 7);
    const std::string file = ParameterFileBytes(window.grid, false);
    std::istringstream lines(file);
    std::string line;
    std::vector<std::string> stepLines;
    while (std::getline(lines, line)) {
        if (line.rfind("\"201\"", 0) == 0 || line.rfind("\"202\"", 0) == 0) {
            stepLines.push_back(line.substr(line.find(',')));
        }
    }
    ASSERT_EQ(stepLines.size(), 2u) << file;
    EXPECT_NE(stepLines[0].find("\"-\""), std::string::npos) << stepLines[0];
    EXPECT_NE(stepLines[1].find("\"-\""), std::string::npos) << stepLines[1];
}

struct WriteCase {
    ListKind kind;
    int paramNo;
    const char* typed;
    long raw;
    const char* shown;
};
const WriteCase kWrites[] = {
    {ListKind::All, 1, "59.999", 5999, "59.99"},
    {ListKind::All, 18, "150.005", 15000, "150.00"},
    {ListKind::Functional, 1, "60.125", 6012, "60.12"},
    {ListKind::Individual1, 1, "58.888", 5888, "58.88"},
    {ListKind::Individual1, 7, "12.34", 123, "12.3"},
};

// Write in each kind of list: the row, the setting area's box, the PC copy (so the
// list's file) and Block Check hold the value the drive took, and the row of the linked maximum frequency holds
// what the drive holds for it.
TEST_F(WrittenValues, WriteKeepsTheValueTheDriveTook)
{
    SystemData().StationParams[0].Kobetu1.fill(-1);
    SystemData().StationParams[0].Kobetu1[0] = 1;
    SystemData().StationParams[0].Kobetu1[1] = 7;
    SystemData().StationParams[0].Kobetu1[2] = 18;
    for (const WriteCase& c : kWrites) {
        const std::string name = std::to_string(static_cast<int>(c.kind)) + " Pr." + std::to_string(c.paramNo);
        std::unique_ptr<FakeListWindow> other = c.kind == ListKind::All ? nullptr : List(c.kind);
        FakeListWindow& list = other ? *other : window;
        // What the list shows of the three (a list without Pr.18 leaves its PC copy as it was).
        std::vector<std::int16_t> listed;
        for (const std::int16_t n : {1, 7, 18}) {
            if (Row(list, n) != 0) {
                listed.push_back(n);
            }
        }
        const std::unique_ptr<FakeListWindow> check = CheckList(listed);
        SelectRow(list, c.paramNo);
        list.panel.SetValue(QString::fromLatin1(c.typed));  // typed into the setting area's box
        list.grid.SetText(6, Row(list, c.paramNo), QString::fromLatin1(c.typed));
        boxes.boxes.clear();
        WriteSelectedParam(list);
        EXPECT_EQ(Messages(), (std::vector<QString>{LoadText(1263)})) << name;
        EXPECT_EQ(list.panel.value.toStdString(), c.shown) << name << ": the box shows the value sent";
        EXPECT_EQ(Raw(c.paramNo), c.raw) << name;
        EXPECT_EQ(list.grid.Text(5, Row(list, c.paramNo)), QString::fromLatin1(c.shown)) << name;
        EXPECT_FLOAT_EQ(Value(c.paramNo).Present, QString::fromLatin1(c.shown).toFloat()) << name;
        if (c.paramNo == 1 || c.paramNo == 18) {
            const int linked = c.paramNo == 1 ? 18 : 1;
            EXPECT_EQ(Raw(linked), c.raw) << name;
            if (Row(list, linked) != 0) {
                EXPECT_EQ(list.grid.Text(5, Row(list, linked)), QString::fromLatin1(c.shown)) << name;
                EXPECT_FLOAT_EQ(Value(linked).Present, QString::fromLatin1(c.shown).toFloat()) << name;
            }
        }
        ExpectFileHolds(list, QString::fromLatin1(c.shown), QString::fromLatin1(c.typed));
        ExpectCheckAgrees(*check, name);
    }
}

// Block Write (updated and present values) keeps what the drive took, Pr.18 included;
// the setting area shows the value sent for the row it shows.
TEST_F(WrittenValues, BlockWriteKeepsTheValueTheDriveTook)
{
    const std::unique_ptr<FakeListWindow> check = CheckList({1, 7, 18});
    SelectRow(window, 1);
    window.panel.SetValue(QStringLiteral("59.999"));
    ASSERT_TRUE(ValidateUpdatedValue(window.grid, 1, QStringLiteral("59.999")));
    boxes.answers = {1};
    BlockWriteList(window);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(window.panel.value.toStdString(), "59.99") << "the box shows the value sent";
    EXPECT_EQ(Raw(1), 5999);
    EXPECT_EQ(Raw(18), 5999);
    EXPECT_FLOAT_EQ(Value(1).Present, 59.99f);
    EXPECT_FLOAT_EQ(Value(18).Present, 59.99f);
    EXPECT_EQ(window.grid.Text(5, RowOf(1)), QStringLiteral("59.99"));
    EXPECT_EQ(window.grid.Text(5, RowOf(18)), QStringLiteral("59.99"));
    ExpectFileHolds(window, QStringLiteral("59.99"), QStringLiteral("59.999"));
    ExpectCheckAgrees(*check, "updated");

    Value(7).Present = 23.45f;
    (void)Batch(*check, BatchOperation::Write, true);
    EXPECT_EQ(Raw(7), 234);
    EXPECT_FLOAT_EQ(Value(7).Present, 23.4f);
    EXPECT_EQ(check->grid.Text(5, Row(*check, 7)), QStringLiteral("23.4"));
    ExpectCheckAgrees(*check, "present");
}

// A file's values copied into the list and sent by Block Write: Pr.18 written after
// Pr.1 sets both on the drive, and the list shows both as the drive holds them.
TEST_F(WrittenValues, BlockWriteFromAFileKeepsWhatTheDriveHolds)
{
    TempDir dir;
    const std::unique_ptr<FakeListWindow> check = CheckList({1, 7, 18});
    ASSERT_TRUE(ValidateUpdatedValue(window.grid, 1, QStringLiteral("60.12")));
    ASSERT_TRUE(ValidateUpdatedValue(window.grid, 18, QStringLiteral("120")));
    ASSERT_TRUE(ValidateUpdatedValue(window.grid, 7, QStringLiteral("4.56")));
    const QString path = QString::fromStdString(dir.File("values.prm"));
    ASSERT_TRUE(SaveListFile(window, path, 0));
    for (const int n : {1, 18, 7}) {
        Value(n).Updated = -1.0f;
        window.grid.SetText(6, RowOf(n), QString());
    }
    CopyHooks hooks;
    hooks.AskOpen = [&](const CopyDialogSpec&) { return std::optional<QString>(path); };
    hooks.NameFits = [](const QString&, const QString&) { return true; };
    hooks.SelectSource = [](int&, int& column, const std::vector<int>&) {
        column = 1;
        return true;
    };
    boxes.answers = {6};
    CopyFromFile(window, hooks);
    ASSERT_FLOAT_EQ(Value(1).Updated, 60.12f);
    boxes.boxes.clear();
    boxes.answers = {1};
    BlockWriteList(window);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Raw(1), 12000);
    EXPECT_EQ(Raw(18), 12000);
    EXPECT_EQ(Raw(7), 45);
    EXPECT_EQ(window.grid.Text(5, RowOf(1)), QStringLiteral("120.00"));
    EXPECT_EQ(window.grid.Text(5, RowOf(18)), QStringLiteral("120.00"));
    EXPECT_FLOAT_EQ(Value(1).Present, 120.0f);
    EXPECT_FLOAT_EQ(Value(7).Present, 4.5f);
    ExpectCheckAgrees(*check, "from a file");
}

// The auto-tuning list's Block Write keeps the value as sent.
TEST_F(WrittenValues, TheAutoTuningListKeepsTheValueTheDriveTook)
{
    FakeListWindow tuning(ListKind::AutoTune, static_cast<int>(ListKind::AutoTune) + 1);
    SetupGridColumns(tuning.grid);
    Hook(tuning);
    tuning.grid.SetMaxRows(1);
    tuning.grid.SetText(1, 1, QStringLiteral("9"));
    Value(9).Updated = 2.555f;
    boxes.answers = {1};
    BlockWriteList(tuning);
    EXPECT_EQ(Raw(9), 255);
    EXPECT_FLOAT_EQ(Value(9).Present, 2.55f);
    EXPECT_EQ(tuning.grid.Text(5, 1), QStringLiteral("2.55"));
}

}  // namespace
