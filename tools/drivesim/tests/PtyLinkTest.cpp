/*
 * Checks the life of the symbolic link that PtyLink makes to a terminal: created by Make, removed
 * when the returned object is destroyed. Plain files in a temporary folder stand in for the
 * terminals. What decides the outcome is what already lies at the link's path: a link with an
 * existing target or a regular file is kept, a dangling link is replaced.
 */
#include "tools/drivesim/PtyLink.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace drivesim {
namespace {

class PtyLinkTest : public ::testing::Test {
protected:
    PtyLinkTest()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "drivesim-link-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs the string's own writable
        // buffer.
        folder_ = ::mkdtemp(pattern.data());
        std::ofstream(Target("pts1")) << "";
        std::ofstream(Target("pts2")) << "";
    }
    ~PtyLinkTest() override { std::filesystem::remove_all(folder_); }

    [[nodiscard]] std::string Target(const std::string& name) const { return (folder_ / name).string(); }
    [[nodiscard]] std::string Link() const { return (folder_ / "drivesim.pty").string(); }
    [[nodiscard]] std::string LinkTarget() const { return std::filesystem::read_symlink(Link()).string(); }

    std::filesystem::path folder_;
};

TEST_F(PtyLinkTest, MadeAtStartAndRemovedAtTheEnd)
{
    std::string error;
    auto link = PtyLink::Make(Link(), Target("pts1"), error);
    ASSERT_TRUE(link) << error;
    EXPECT_EQ(LinkTarget(), Target("pts1"));
    link.reset();
    EXPECT_FALSE(std::filesystem::is_symlink(Link()));
}

TEST_F(PtyLinkTest, TheLinkOfARunningDrivesimIsKept)
{
    std::string error;
    auto first = PtyLink::Make(Link(), Target("pts1"), error);
    ASSERT_TRUE(first) << error;
    // The target pts1 still exists, which marks the link as in use.
    EXPECT_FALSE(PtyLink::Make(Link(), Target("pts2"), error));
    EXPECT_NE(error.find("exists"), std::string::npos) << error;
    EXPECT_EQ(LinkTarget(), Target("pts1"));

    std::filesystem::remove(Link());
    std::ofstream(Link()) << "a file of someone else";
    EXPECT_FALSE(PtyLink::Make(Link(), Target("pts2"), error));
    EXPECT_TRUE(std::filesystem::is_regular_file(Link()));
}

TEST_F(PtyLinkTest, ALinkMadeSinceByAnotherIsNotRemovedAtTheEnd)
{
    std::string error;
    auto first = PtyLink::Make(Link(), Target("pts1"), error);
    ASSERT_TRUE(first) << error;
    std::filesystem::remove(Link());
    auto second = PtyLink::Make(Link(), Target("pts2"), error);
    ASSERT_TRUE(second) << error;
    // The path now leads to pts2, so removing by path alone would delete the second object's link.
    first.reset();
    EXPECT_EQ(LinkTarget(), Target("pts2"));
}

TEST_F(PtyLinkTest, TheLinkOfAKilledDrivesimIsReplaced)
{
    // symlink does not check its target, and "gone" is never created, so the link dangles from the
    // start.
    ASSERT_EQ(::symlink(Target("gone").c_str(), Link().c_str()), 0);
    std::string error;
    auto link = PtyLink::Make(Link(), Target("pts1"), error);
    ASSERT_TRUE(link) << error;
    EXPECT_EQ(LinkTarget(), Target("pts1"));
}

}  // namespace
}  // namespace drivesim
