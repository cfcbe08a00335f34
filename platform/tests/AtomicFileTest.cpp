#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/testsupport/TempDir.h"

namespace {

std::set<std::string> Entries(const TempDir& dir)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(AtomicFile, TemporaryFilesOfInterruptedSavesGoAtTheNextSave)
{
    TempDir dir;
    const std::set<std::string> stale = {"sys.dat.tmpAb12Cd", "sys.dat.tmp000000"};
    const std::set<std::string> others = {"sys.dat.tmpAB", "other.dat.tmpAAAAAA", "sys.dat.tmpAAAAAA.keep", "sys.dat"};
    for (const auto& name : stale)
        dir.Write(name, "half");
    for (const auto& name : others)
        dir.Write(name, "kept");
    ASSERT_TRUE(platform::WriteFileAtomically(dir.File("sys.dat"), "new"));
    EXPECT_EQ(Entries(dir), others);
    EXPECT_EQ(dir.Read("sys.dat"), "new");
}

TEST(AtomicFile, AFailedSaveLeavesNoTemporaryFileAndTheOldFile)
{
    TempDir dir;
    std::filesystem::create_directory(dir.File("taken"));
    dir.Write("taken/inside", "old");
    EXPECT_FALSE(platform::WriteFileAtomically(dir.File("taken"), "new"));  // a folder is not replaced
    EXPECT_EQ(Entries(dir), std::set<std::string>{"taken"});
    EXPECT_EQ(dir.Read("taken/inside"), "old");
}

}  // namespace
