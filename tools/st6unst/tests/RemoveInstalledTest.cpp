/*
 * Runs RemoveInstalled on small installations built in a temporary folder and checks both its
 * report and what is left on disk. The fixture makes `top` with a program folder in it; most tests
 * fill that folder and hand the log's lines to Run, which writes the log and starts the removal.
 * Anything placed in `top` beside the program folder stands for the world outside the
 * installation. No callback is passed, so the class registry plays no part.
 */
#include "tools/st6unst/RemoveInstalled.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& text = "x")
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

struct RemoveInstalledTest : ::testing::Test {
    fs::path top;
    fs::path program;
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time apart, and the spaces check
        // that such paths work.
        top = fs::temp_directory_path() / ("st6unst test " + std::to_string(::getpid()));
        program = top / "program folder";
        fs::create_directories(program);
    }
    void TearDown() override { fs::remove_all(top); }
    RemovalReport Run(const std::string& lines)
    {
        // Written last, so the log replaces any earlier one and lies beside the files it lists.
        Write(program / "ST6UNST.LOG", lines);
        return RemoveInstalled((program / "ST6UNST.LOG").string());
    }
};

TEST_F(RemoveInstalledTest, TheListedFilesTheirEmptyFoldersAndTheLogGo)
{
    Write(program / "keldare");
    Write(program / "files/us/A.INV");
    Write(program / "files/jp/A.INV");
    Write(program / "INPUT.TBL");
    // Mixes the accepted forms: a relative path, a CR before the line end, a full path, and the
    // log listing itself.
    const RemovalReport report =
        Run("keldare\nfiles/us/A.INV\r\n" + (program / "files/jp/A.INV").string() + "\nINPUT.TBL\nST6UNST.LOG\n");
    EXPECT_TRUE(report.Kept.empty());
    // The program folder can go only if every file, both levels of folders and the log went before
    // it.
    EXPECT_FALSE(fs::exists(program));
    EXPECT_TRUE(fs::exists(top));
}

TEST_F(RemoveInstalledTest, AUsersFileAndItsFolderStay)
{
    Write(program / "keldare");
    Write(program / "files/us/A.INV");
    Write(program / "files/us/mine.INV");
    const RemovalReport report = Run("keldare\nfiles/us/A.INV\n");
    // Folders that stay for the user's files are not failures: they go to Stayed, and Kept remains
    // empty.
    EXPECT_TRUE(report.Kept.empty());
    EXPECT_TRUE(fs::exists(program / "files/us/mine.INV"));
    EXPECT_FALSE(fs::exists(program / "files/us/A.INV"));
    EXPECT_FALSE(fs::exists(program / "keldare"));
    EXPECT_FALSE(fs::exists(program / "ST6UNST.LOG"));
}

TEST_F(RemoveInstalledTest, NothingOutsideTheFolderOrThroughALinkIsRemoved)
{
    const fs::path outside = top / "outside" / "precious";
    Write(outside);
    fs::create_symlink(outside, program / "link");
    fs::create_directory_symlink(outside.parent_path(), program / "linked folder");
    Write(program / "files" / "B.INV");
    // Each line is refused in its own way: a leading "..", a full path elsewhere, a link as the
    // file, a link as a folder on the way, a ".." further in, and a folder where a file is
    // expected.
    const std::string lines[] = {"../outside/precious",          outside.string(), "link", "linked folder/precious",
                                 "files/../../outside/precious", "files"};
    std::string log;
    for (const std::string& line : lines) {
        log += line + "\n";
    }
    const RemovalReport report = Run(log);
    // One reason for each of the six lines, so none was dropped in silence.
    EXPECT_EQ(report.Kept.size(), std::size(lines));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::is_symlink(program / "link"));
    EXPECT_TRUE(fs::exists(program / "files" / "B.INV"));
}

// A log that is a symbolic link (here to the log of another folder) removes nothing,
// neither in its own folder nor in its target's.
TEST_F(RemoveInstalledTest, ALogThatIsALinkRemovesNothing)
{
    const fs::path elsewhere = top / "elsewhere";
    Write(elsewhere / "precious");
    Write(elsewhere / "sub" / "more");
    // The target is a valid log of two existing files, so following the link would remove them and
    // show up below.
    Write(elsewhere / "ST6UNST.LOG", "precious\nsub/more\n");
    Write(program / "keldare");
    fs::create_symlink(elsewhere / "ST6UNST.LOG", program / "ST6UNST.LOG");
    const RemovalReport report = RemoveInstalled((program / "ST6UNST.LOG").string());
    // Exactly one entry shows that the work stopped at the log, before its lines were looked at.
    ASSERT_EQ(report.Kept.size(), 1u);
    EXPECT_NE(report.Kept[0].find("symbolic link"), std::string::npos) << report.Kept[0];
    EXPECT_TRUE(report.Removed.empty());
    for (const fs::path& stays : {elsewhere / "precious", elsewhere / "sub" / "more", elsewhere / "ST6UNST.LOG",
                                  program / "keldare"}) {
        EXPECT_TRUE(fs::exists(stays)) << stays;
    }
    EXPECT_TRUE(fs::is_symlink(program / "ST6UNST.LOG"));
}

// Only the log's folder is resolved: a log reached through a linked folder removes the
// files of that folder, as the folder is where the log is.
TEST_F(RemoveInstalledTest, TheLogsFolderIsResolved)
{
    Write(program / "keldare");
    Write(program / "ST6UNST.LOG", "keldare\n");
    fs::create_directory_symlink(program, top / "shortcut");
    const RemovalReport report = RemoveInstalled((top / "shortcut" / "ST6UNST.LOG").string());
    EXPECT_TRUE(report.Kept.empty());
    // The real folder is gone, not just the link to it; the link stays behind in `top` until
    // TearDown.
    EXPECT_FALSE(fs::exists(program));
}

// A line with a NUL character in it would name another file than it shows: refused.
TEST_F(RemoveInstalledTest, ALineHoldingANulIsRefused)
{
    Write(program / "keldare");
    Write(program / "vellume");
    // The NUL is added as a single character, since a string built from a literal would end there.
    const RemovalReport report = Run(std::string("keldare") + '\0' + ".bak\nvellume\n");
    ASSERT_EQ(report.Kept.size(), 1u);
    EXPECT_EQ(report.Kept[0], "keldare\\0.bak: holds a NUL character, not removed");
    EXPECT_TRUE(fs::exists(program / "keldare"));
    // A refused line does not stop the lines after it.
    EXPECT_FALSE(fs::exists(program / "vellume"));
}

// The folders that hold the user's own files stay and are named.
TEST_F(RemoveInstalledTest, FoldersKeptForTheUsersFilesAreNamed)
{
    Write(program / "files/us/A.INV");
    Write(program / "files/us/mine.INV");
    Write(program / "files/jp/A.INV");
    const RemovalReport report = Run("files/us/A.INV\nfiles/jp/A.INV\n");
    EXPECT_TRUE(report.Kept.empty());
    // The report names resolved paths, so the expected ones are resolved too, in case the
    // temporary folder is reached through a link. This must come after the run only because the
    // folder is known to stay.
    const std::string folder = fs::canonical(program).string();
    // Deepest first, the order in which removal is tried; files/jp is missing as it became empty
    // and went.
    EXPECT_EQ(report.Stayed, (std::vector<std::string>{folder + "/files/us", folder + "/files", folder}));
    EXPECT_TRUE(fs::exists(program / "files/us/mine.INV"));
    EXPECT_FALSE(fs::exists(program / "files/jp"));
}

TEST_F(RemoveInstalledTest, AMissingLogRemovesNothingAndSaysSo)
{
    const RemovalReport report = RemoveInstalled((program / "ST6UNST.LOG").string());
    ASSERT_EQ(report.Kept.size(), 1u);
    EXPECT_TRUE(report.Removed.empty());
    // Even an empty program folder stays when there is no log to go by.
    EXPECT_TRUE(fs::exists(program));
}

}  // namespace
