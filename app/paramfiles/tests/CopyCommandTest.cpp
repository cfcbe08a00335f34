// The Copy command without a screen: the open dialog it asks, the file kinds by
// extension, the copy-source question, the messages, the list file remembered, the
// busy and ready states on every way out, and Basic Settings 1's system-file loop.
#include "app/paramfiles/CopyCommand.h"
#include "app/paramfiles/ListFileWriter.h"
#include "app/paramfiles/XlsListFile.h"
#include "ListFilesFixture.h"

#include "app/core/ConstantTables.h"
#include "app/core/Language.h"
#include "app/core/StringTable.h"
#include "app/core/SystemFile.h"
#include "app/params/testsupport/FakeBasicView.h"

#include <deque>

namespace {

// Drives CopyFromFile with scripted hooks: each test queues the paths and answers it wants, and
// the hooks record what the command asked. The records add up over several runs in one test; only
// the message boxes are emptied by Run.
class CopyCommandTest : public ListFilesTest {
protected:
    void SetUp() override
    {
        ListFilesTest::SetUp();
        window.hooks.SetUiReady = [this](int ready) { ready_.push_back(ready); };
        // An empty path queue gives no answer, which stands for Cancel. This also ends a command
        // that keeps asking, as Basic Settings 1 does.
        hooks.AskOpen = [this](const CopyDialogSpec& spec) {
            specs.push_back(spec);
            std::optional<QString> answer;
            if (!paths.empty()) {
                answer = paths.front();
                paths.pop_front();
            }
            return answer;
        };
        // The text after the last dot must equal the extension in full, without regard to case:
        // b.Prm fits PRM, while c.prmx gives prmx and does not.
        hooks.NameFits = [](const QString& path, const QString& ext) {
            return path.section(QLatin1Char('/'), -1).contains(QLatin1Char('.')) &&
                   path.section(QLatin1Char('.'), -1).compare(ext, Qt::CaseInsensitive) == 0;
        };
        // A station of -1 means that only the column is asked, so it is left as it is; otherwise
        // the first offered station is taken. On a cancelled question neither reference is
        // written.
        hooks.SelectSource = [this](int& station, int& column, const std::vector<int>& stations) {
            asked.push_back(station);
            offered = stations;
            if (!chooseColumn) {
                return false;
            }
            column = *chooseColumn;
            if (station != -1) {
                station = stations.at(0);
            }
            return true;
        };
        hooks.RefreshCaptions = [this] { ++captions; };
        // The unconfigured-station test ends with ListBusy at -1, so the idle state is set anew
        // before every test.
        Params().ListBusy = 0;
    }
    void TearDown() override { ListFilesTest::TearDown(); }

    // The end of the name picks the writer: names ending in prm become parameter files, others
    // comma-separated text. An oldFormat of 1 asks for the old layout.
    QString Save(const std::string& name, int oldFormat)
    {
        const QString path = QString::fromStdString(dir.File(name));
        EXPECT_TRUE(name.ends_with("prm") ? SaveListFile(window, path, oldFormat)
                                          : SaveListCsv(window, path, oldFormat));
        return path;
    }
    QString Export(const std::string& name, int oldFormat)
    {
        const QString path = QString::fromStdString(dir.File(name));
        SystemData().SavedFileTitle = QString::fromStdString(name);
        EXPECT_TRUE(ExportListXls(window, path, oldFormat));
        return path;
    }
    // Whatever way the command ends, the busy mark must be back at 0, so this is checked here for
    // every test that uses Run. Tests that start with another mark or another view call
    // CopyFromFile themselves.
    void Run()
    {
        boxes.boxes.clear();
        CopyFromFile(window, hooks);
        EXPECT_EQ(Params().ListBusy, 0);
    }
    QStringList Messages()
    {
        QStringList texts;
        for (const MessageBoxRequest& r : boxes.boxes) {
            texts << r.message;
        }
        return texts;
    }

    CopyHooks hooks;
    std::vector<CopyDialogSpec> specs;
    std::deque<QString> paths;
    // The station as the command passed it in, noted before the hook changes it: -1 for a list
    // file, a station number for a system file.
    std::vector<int> asked;
    std::vector<int> offered;
    // 0 takes the present column and 1 the updated one; without a value the source question is
    // cancelled.
    std::optional<int> chooseColumn = 1;
    // Ready states in the order they were set: 0 is busy, -1 is ready.
    std::vector<int> ready_;
    int captions = 0;
};

// ListBusy starts at -1 so that a refusal which wrongly passed through the busy handling would
// show as a changed mark. Run cannot be used, as it expects 0.
TEST_F(CopyCommandTest, UnconfiguredStationGetsMessage20BeforeAnyDialog)
{
    SystemData().CurrentStation = 5;
    Params().ListBusy = -1;
    boxes.boxes.clear();
    CopyFromFile(window, hooks);
    EXPECT_EQ(Messages(), QStringList{LoadText(1250)});
    EXPECT_TRUE(specs.empty());
    EXPECT_EQ(Params().ListBusy, -1);
    SystemData().CurrentStation = 0;
}

// The first dialog offers DSF with filter 1. Once list.csv is remembered for the station, the
// second offers PRM with filter 2, even though the remembered file is a csv.
TEST_F(CopyCommandTest, DialogDefaultsFollowTheStationsListFile)
{
    const QString csv = Save("list.csv", 0);
    // 6 is Yes to the overwrite question, which comes up because the fixture's updated column
    // already holds values.
    boxes.answers = {6};
    paths = {csv};
    Run();
    ASSERT_EQ(specs.size(), 1U);
    EXPECT_EQ(specs[0].DefaultExt, QStringLiteral("DSF"));
    EXPECT_EQ(specs[0].FilterIndex, 1);
    EXPECT_EQ(specs[0].Flags, 7172);
    EXPECT_EQ(specs[0].Filter, LoadText(125) + QLatin1Char('|') + LoadText(133));
    EXPECT_EQ(asked, std::vector<int>{-1});  // both sides in the file: the column is asked
    EXPECT_EQ(SystemData().ListFilePaths[0], csv);
    EXPECT_EQ(captions, 1);
    // The only queued path was used up by the first run, so this dialog is cancelled; the window
    // must still end up ready and show no message.
    Run();  // cancelled
    ASSERT_EQ(specs.size(), 2U);
    EXPECT_EQ(specs[1].DefaultExt, QStringLiteral("PRM"));
    EXPECT_EQ(specs[1].FilterIndex, 2);
    EXPECT_EQ(ready_.back(), -1);
    EXPECT_TRUE(boxes.boxes.empty());
}

// All five files hold the same parameter-file bytes, so only the name can make the difference.
// Names that are not taken as a list end with message 1248 alone.
TEST_F(CopyCommandTest, ExtensionDecidesTheReader)
{
    const std::string prm = ParameterFileBytes(window.grid, false);
    for (const char* name : {"a.prm", "b.Prm", "c.prmx", "noext", "d.dsfx"}) {
        dir.Write(name, prm);
    }
    for (const auto& [name, readAsList] :
         std::vector<std::pair<std::string, bool>>{{"a.prm", true}, {"b.Prm", true}, {"c.prmx", false}, {"noext", false}, {"d.dsfx", false}}) {
        // Emptied on each pass, or a path remembered from the pass before could hide that this
        // file was not remembered.
        SystemData().ListFilePaths[0].clear();
        paths = {QString::fromStdString(dir.File(name))};
        boxes.answers = {6};
        Run();
        if (readAsList) {
            EXPECT_EQ(SystemData().ListFilePaths[0], QString::fromStdString(dir.File(name))) << name;
        } else {
            EXPECT_EQ(Messages(), QStringList{LoadText(1248)}) << name;
        }
    }
}

// Three files in turn: values on the updated side only, no values at all, and a mix of bad and
// good rows.
TEST_F(CopyCommandTest, OneSideCopiesWithoutAskingNoneSaysSoAndGarbageIsReportedOnce)
{
    const QString head = QStringLiteral("NO.,Name,Min,Factory,Present,Updated\r\n");
    dir.Write("updated.csv", (head + "1,A,1,0,,50\r\n").toStdString());
    dir.Write("none.csv", head.toStdString());
    dir.Write("bad.csv", (head + "1,A,1,0,,x\r\nq,B,1,0,,1\r\n79,M,1,0,,3\r\n").toStdString());
    boxes.answers = {6};
    paths = {QString::fromStdString(dir.File("updated.csv"))};
    Run();
    EXPECT_TRUE(asked.empty());
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 50.0f);

    paths = {QString::fromStdString(dir.File("none.csv"))};
    Run();
    EXPECT_EQ(Messages(), QStringList{LoadText(1285)});

    paths = {QString::fromStdString(dir.File("bad.csv"))};
    // 1 answers the error box and 6 the overwrite question after it, which is due because the
    // first copy left 50 in the list.
    boxes.answers = {1, 6};
    Run();
    ASSERT_EQ(Messages().size(), 2);
    // One box names both bad rows, the second by its text q as it is not a number. The good row
    // for Pr.79 is still copied.
    EXPECT_EQ(Messages()[0], LoadText(1250) + QStringLiteral("\r\nPr.1, Pr.q"));
    EXPECT_FLOAT_EQ(model.Value(79).Updated, 3.0f);
}

// A row of one field too many or too few is refused with the copy error naming its
// parameter and copies nothing, in either layout of a parameter or comma-separated file
// and whichever column is taken; the rows around it copy as they are.
TEST_F(CopyCommandTest, RowOfAnotherFieldCountIsRefusedByName)
{
    struct Case {
        const char* name;
        int oldFormat;
        bool tooMany;
    };
    const Case cases[] = {{"a.prm", 1, true}, {"b.prm", 1, false}, {"c.csv", 1, true}, {"d.csv", 1, false},
                          {"e.prm", 0, true}, {"f.prm", 0, false}, {"g.csv", 0, true}, {"h.csv", 0, false}};
    for (const Case& c : cases) {
        SetValues();
        // Both sides of Pr.1 are filled, so the damaged row would have a value to copy whichever
        // column is taken.
        model.Value(1) = {1, 5.0f, 12.5f};
        Fill();
        const std::string name = c.name;
        const bool prm = name.ends_with("prm");
        const std::string bytes =
            prm ? ParameterFileBytes(window.grid, c.oldFormat == 1) : CommaFileBytes(window.grid, c.oldFormat == 1);
        // Starting the search at a line break makes it match the parameter number and not a 1 in
        // some later field; the 2 added below steps over that break.
        const std::string row = prm ? "\r\n\"1\"," : "\r\n1,";
        const std::size_t start = bytes.find(row) + 2;
        const std::size_t end = bytes.find("\r\n", start);
        std::string line = bytes.substr(start, end - start);
        // One empty field is added in the file's own quoting, or the last field is cut off with
        // its comma.
        line = c.tooMany ? line + (prm ? ",\"\"" : ",") : line.substr(0, line.rfind(','));
        dir.Write(name, bytes.substr(0, start) + line + bytes.substr(end));
        for (const int column : {0, 1}) {
            const std::string what = name + " column " + std::to_string(column);
            // Pr.1 starts at 33 and must end at -1, which shows that the refused row counts as
            // lacking and its old value is cleared. Pr.79 starts empty and must be filled, which
            // shows that later rows still copy.
            model.Value(1).Updated = 33.0f;
            model.Value(79).Updated = -1.0f;
            // With the updated column empty no overwrite question comes, so the copy error is the
            // only message expected.
            for (int r = 1; r <= window.grid.MaxRows(); ++r) {
                window.grid.SetText(6, r, {});
            }
            chooseColumn = column;
            paths = {QString::fromStdString(dir.File(name))};
            Run();
            EXPECT_EQ(Messages().join(QLatin1Char('|')).toStdString(),
                      (LoadText(1250) + QStringLiteral("\r\nPr.1")).toStdString())
                << what;
            EXPECT_FLOAT_EQ(model.Value(1).Updated, -1.0f) << what;
            // Column 0 brings the file's present values, 6 for Pr.0 and 0 for Pr.79; column 1
            // brings the updated ones, 1.5 and 2.
            EXPECT_FLOAT_EQ(model.Value(0).Updated, column == 0 ? 6.0f : 1.5f) << what;
            EXPECT_FLOAT_EQ(model.Value(79).Updated, column == 0 ? 0.0f : 2.0f) << what;
            EXPECT_EQ(SystemData().ListFilePaths[0], QString::fromStdString(dir.File(name))) << what;
        }
    }
}

// The comma at the end gives each of the twelve rows, Pr.100 to Pr.111, a seventh field. Ten are
// named, and the dots stand for the last two.
TEST_F(CopyCommandTest, CopyErrorNamesTheFirstTenBadRows)
{
    std::string text = "NO.,Name,Min,Factory,Present,Updated\r\n";
    for (int p = 100; p < 112; ++p) {
        text += std::to_string(p) + ",A,1,0,,5,\r\n";
    }
    dir.Write("many.csv", text + "1,A,1,0,,50\r\n");
    paths = {QString::fromStdString(dir.File("many.csv"))};
    boxes.answers = {1, 6};
    Run();
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_EQ(Messages()[0].toStdString(),
              (LoadText(1250) + QStringLiteral("\r\nPr.100, Pr.101, Pr.102, Pr.103, Pr.104, Pr.105, Pr.106, Pr.107, "
                                               "Pr.108, Pr.109, ..."))
                  .toStdString());
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 50.0f);
}

// A list whose step row shows "There is a changed value" in its present cell, saved in
// every kind and layout that keeps that text, copies back without an error message.
TEST_F(CopyCommandTest, ItsOwnFilesCopyBackWithoutAnError)
{
    for (const int language : {kLanguageEnglish, kLanguageJapanese}) {
        Settings().LanguageBase = language;
        // The tables are rebuilt after the language changes and before the list is filled, so that
        // the step row shows its text in the language under test; the assertion below makes sure
        // of it.
        BuildConstantTables();
        Fill();
        ASSERT_EQ(window.grid.Text(5, 4), LoadText(1306));
        for (const auto& [name, oldFormat] : std::vector<std::pair<std::string, int>>{
                 {"new.xls", 0}, {"old.xls", 1}, {"old.csv", 1}, {"old.prm", 1}, {"new.prm", 0}}) {
            const QString path = name.ends_with("xls") ? Export(name, oldFormat) : Save(name, oldFormat);
            paths = {path};
            boxes.answers = {6};
            Run();
            EXPECT_FALSE(Messages().contains(LoadText(1250))) << name << " " << language;
            EXPECT_EQ(SystemData().ListFilePaths[0], path) << name;
            EXPECT_FLOAT_EQ(model.Value(79).Updated, 2.0f) << name;
        }
    }
}

// The file has both sides, so the column is asked for. Cancelling there must also keep the file
// from being remembered.
TEST_F(CopyCommandTest, CancelledSourceQuestionChangesNothing)
{
    const QString prm = Save("both.prm", 0);
    chooseColumn.reset();
    paths = {prm};
    const float before = model.Value(0).Updated;
    Run();
    EXPECT_EQ(asked, std::vector<int>{-1});
    EXPECT_FLOAT_EQ(model.Value(0).Updated, before);
    EXPECT_TRUE(SystemData().ListFilePaths[0].isEmpty());
}

TEST_F(CopyCommandTest, SystemFileStationIntoTheListWithTheUiBusyAroundIt)
{
    const QString dsf = QString::fromStdString(dir.File("other.dsf"));
    ASSERT_TRUE(WriteSystemFile(dsf, 0));
    // Clearing the values and refilling the grid leaves the updated column empty, so no overwrite
    // question gets in the way.
    for (ParamValue& v : model.Data().Values) {
        v.Updated = -1.0f;
    }
    Fill();
    chooseColumn = 0;
    paths = {dsf};
    Run();
    // A station number instead of -1 shows that the station was asked for too; the hook then takes
    // the first one offered, station 0.
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(offered.at(0), 0);
    EXPECT_EQ(ready_, (std::vector<int>{0, -1}));
    EXPECT_FLOAT_EQ(model.Value(1).Updated, 60.0f);  // the file station's present value
    EXPECT_FLOAT_EQ(model.Value(0).Updated, 6.0f);
    EXPECT_EQ(window.grid.Text(6, 2), QStringLiteral("60"));
    // Only a list file is remembered and refreshes the captions; a system file used as the source
    // does neither.
    EXPECT_TRUE(SystemData().ListFilePaths[0].isEmpty());
    EXPECT_EQ(captions, 0);
    EXPECT_EQ(SystemData().ListModified, -1);
}

// Only the second message is pinned here: the copy command adds 1248 after the one already shown
// for the file.
TEST_F(CopyCommandTest, UnreadableSystemFileGivesTwoMessages)
{
    dir.Write("bad.dsf", "nothing");
    paths = {QString::fromStdString(dir.File("bad.dsf"))};
    Run();
    ASSERT_EQ(boxes.boxes.size(), 2U);
    EXPECT_EQ(boxes.boxes[1].message, LoadText(1248));
}

// The first two names do not end in dsf, so the dialog comes back each time and the third path is
// accepted. The interface goes busy once, not once per dialog.
TEST_F(CopyCommandTest, BasicSettingsOneAsksUntilASystemFileIsChosen)
{
    const QString dsf = QString::fromStdString(dir.File("other.dsf"));
    ASSERT_TRUE(WriteSystemFile(dsf, 0));
    SystemData().ListModified = 0;
    FakeBasicView view;
    std::vector<int> basicReady;
    // The basic view is not the fixture's list window, so its ready states come through the
    // command's own hooks.
    hooks.SetUiReady = [&](int ready) { basicReady.push_back(ready); };
    paths = {QString::fromStdString(dir.File("list.prm")), QString::fromStdString(dir.File("noext")), dsf};
    boxes.boxes.clear();
    CopyFromFile(view, hooks);
    ASSERT_EQ(specs.size(), 3U);
    EXPECT_EQ(specs[0].Filter, LoadText(124));
    EXPECT_EQ(specs[0].DefaultExt, QStringLiteral("DSF"));
    EXPECT_EQ(basicReady, (std::vector<int>{0, -1}));
    EXPECT_TRUE(view.model.isEmpty());  // the model label is kept
    EXPECT_EQ(SystemData().ListModified, 0);
    EXPECT_EQ(Params().ListBusy, 0);

    paths.clear();  // Cancel
    basicReady.clear();
    CopyFromFile(view, hooks);
    // A cancelled dialog sets ready without ever having set busy.
    EXPECT_EQ(basicReady, std::vector<int>{-1});
}

// Both 31 for Pr.0 and 500 for Pr.1 are out of range, yet they share one message. The other of the
// two boxes is the overwrite question, answered with 6.
TEST_F(CopyCommandTest, OutOfRangeCopiesAreReportedOnce)
{
    const QString head = QStringLiteral("NO.,Name,Min,Factory,Present,Updated\r\n");
    dir.Write("range.csv", (head + "0,T,1,0,,31\r\n1,A,1,0,,500\r\n").toStdString());
    paths = {QString::fromStdString(dir.File("range.csv"))};
    boxes.answers = {6};
    Run();
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages().back(), LoadText(1223));
}

}  // namespace
