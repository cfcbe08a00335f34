/*
 * Checks what platform::WriteFileAtomically leaves on disk: the content, the neighbouring names,
 * the file's mode and the links that lead to it. Each test plants a starting state in a TempDir of
 * its own, saves, and then looks at the folder itself instead of relying on the returned bool
 * alone. Comparing the whole listing through Entries is what brings a forgotten temporary file to
 * light.
 */
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <sys/stat.h>

#include "platform/testsupport/TempDir.h"

namespace {

// Lists the folder without descending, so "real/sys.dat" shows up only as "real". The set makes
// comparisons independent of the order in which the directory is read.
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
    // Each of these misses the leftover form in one way: a suffix of two characters instead of
    // six, another file's name, more text after the suffix, or no suffix.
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

unsigned ModeOf(const std::string& path)
{
    return static_cast<unsigned>(std::filesystem::status(path).permissions()) & 0777u;
}

// A new file takes what the user's umask leaves of 0666; an existing file keeps its
// mode whatever the umask.
TEST(AtomicFile, ANewFileFollowsTheUmaskAndAnOldOneKeepsItsMode)
{
    TempDir dir;
    const struct {
        mode_t mask;
        unsigned mode;
    } cases[] = {{022, 0644}, {077, 0600}, {027, 0640}, {0, 0666}};
    for (const auto& c : cases) {
        // The umask belongs to the whole process, so it is put back before the next case. The
        // checks in between are EXPECT, since a failing ASSERT would return with the mask still
        // changed.
        const mode_t before = umask(c.mask);
        // The mask is written in decimal, so 022 gives "new18"; each case thus creates a file of
        // its own.
        const std::string path = dir.File("new" + std::to_string(c.mask));
        EXPECT_TRUE(platform::WriteFileAtomically(path, "new"));
        EXPECT_EQ(ModeOf(path), c.mode) << std::oct << c.mask;
        umask(before);
    }
    dir.Write("old", "old");
    std::filesystem::permissions(dir.File("old"), std::filesystem::perms(0604));
    // Under this mask a new file would get 0600, so 0604 afterwards can only have come from the
    // old file.
    const mode_t before = umask(077);
    EXPECT_TRUE(platform::WriteFileAtomically(dir.File("old"), "new"));
    umask(before);
    EXPECT_EQ(ModeOf(dir.File("old")), 0604u);
}

// A save through a symbolic link (absolute, relative, a chain, one whose target is
// not there yet) writes the target and keeps the link.
TEST(AtomicFile, ASaveThroughALinkWritesItsTarget)
{
    TempDir dir;
    std::filesystem::create_directory(dir.File("real"));
    dir.Write("real/sys.dat", "old");
    std::filesystem::create_symlink(dir.File("real/sys.dat"), dir.File("absolute"));
    std::filesystem::create_symlink("real/sys.dat", dir.File("relative"));
    std::filesystem::create_symlink("relative", dir.File("chain"));
    std::filesystem::create_symlink("real/later.dat", dir.File("dangling"));
    for (const char* link : {"absolute", "relative", "chain"}) {
        // The link's name is also the content, so a save that missed the target would leave the
        // previous round's text there and fail the comparison.
        ASSERT_TRUE(platform::WriteFileAtomically(dir.File(link), link));
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File(link))) << link;
        EXPECT_EQ(dir.Read("real/sys.dat"), link);
    }
    ASSERT_TRUE(platform::WriteFileAtomically(dir.File("dangling"), "later"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("dangling")));
    EXPECT_EQ(dir.Read("real/later.dat"), "later");
    EXPECT_EQ(Entries(dir), (std::set<std::string>{"real", "absolute", "relative", "chain", "dangling"}));
}

}  // namespace
