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
        top = fs::temp_directory_path() / ("st6unst test " + std::to_string(::getpid()));
        program = top / "program folder";
        fs::create_directories(program);
    }
    void TearDown() override { fs::remove_all(top); }
    RemovalReport Run(const std::string& lines)
    {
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
    const RemovalReport report =
        Run("keldare\nfiles/us/A.INV\r\n" + (program / "files/jp/A.INV").string() + "\nINPUT.TBL\nST6UNST.LOG\n");
    EXPECT_TRUE(report.Kept.empty());
    EXPECT_FALSE(fs::exists(program));
    EXPECT_TRUE(fs::exists(top));
}

TEST_F(RemoveInstalledTest, AUsersFileAndItsFolderStay)
{
    Write(program / "keldare");
    Write(program / "files/us/A.INV");
    Write(program / "files/us/mine.INV");
    const RemovalReport report = Run("keldare\nfiles/us/A.INV\n");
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
    const std::string lines[] = {"../outside/precious",          outside.string(), "link", "linked folder/precious",
                                 "files/../../outside/precious", "files"};
    std::string log;
    for (const std::string& line : lines) {
        log += line + "\n";
    }
    const RemovalReport report = Run(log);
    EXPECT_EQ(report.Kept.size(), std::size(lines));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::is_symlink(program / "link"));
    EXPECT_TRUE(fs::exists(program / "files" / "B.INV"));
}

TEST_F(RemoveInstalledTest, AMissingLogRemovesNothingAndSaysSo)
{
    const RemovalReport report = RemoveInstalled((program / "ST6UNST.LOG").string());
    ASSERT_EQ(report.Kept.size(), 1u);
    EXPECT_TRUE(report.Removed.empty());
    EXPECT_TRUE(fs::exists(program));
}

}  // namespace
