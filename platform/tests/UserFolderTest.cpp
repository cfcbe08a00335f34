/*
 * Checks which folders the program uses for a user. PrivateTempFolder makes or takes a folder
 * below TMPDIR, which the fixture points at a TempDir so that the real one is not touched; a
 * refusal gives an empty path and a message with the folder and the reason. UserConfigFolder is
 * checked as a plain mapping from two environment variables to a path.
 */
#include "platform/UserFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/testsupport/ScopedEnv.h"
#include "platform/testsupport/TempDir.h"

namespace {

// A temporary folder standing in for the system's, and the user's folder in it.
class UserFolderTest : public ::testing::Test {
protected:
    UserFolderTest() { env_.Set("TMPDIR", temp_.Path().string()); }
    [[nodiscard]] std::string Own() const { return temp_.File("keldare-" + std::to_string(geteuid())); }

    // The order of these two members matters: the folder is made before TMPDIR is redirected into
    // it, and on the way out env_ restores TMPDIR before the folder is removed.
    TempDir temp_;
    ScopedEnv env_;
};

TEST_F(UserFolderTest, AMissingFolderIsMadeTheUsersOwn)
{
    std::string problem;
    EXPECT_EQ(platform::PrivateTempFolder("keldare", problem), Own());
    EXPECT_EQ(problem, "");
    struct stat st {};
    ASSERT_EQ(stat(Own().c_str(), &st), 0);
    // The mask 07777 takes in the set-id and sticky bits, so those have to be clear as well.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(platform::PrivateTempFolder("keldare", problem), Own());  // and taken again
}

TEST_F(UserFolderTest, AFolderThatIsNotTheUsersOwnIsRefusedSayingWhy)
{
    struct Case {
        const char* what;
        // Puts something unacceptable at the path; only the link case uses the second argument, as
        // its target. The lambdas capture nothing, which lets them convert to a plain function
        // pointer.
        void (*plant)(const std::string& path, const std::string& elsewhere);
        const char* said;
    };
    const Case cases[] = {
        {"mode",
         [](const std::string& p, const std::string&) {
             mkdir(p.c_str(), 0700);
             // The umask can take bits from the mode given to mkdir, so chmod sets the exact one
             // that the message must quote.
             chmod(p.c_str(), 0755);
         },
         "has mode 0755, not 0700"},
        {"owner",
         [](const std::string& p, const std::string&) {
             mkdir(p.c_str(), 0700);
             static_cast<void>(chown(p.c_str(), geteuid() + 4242, static_cast<gid_t>(-1)));
         },
         "belongs to user"},
        {"link",
         [](const std::string& p, const std::string& elsewhere) {
             // The target is itself a folder of mode 0700, which leaves the link as the reason for
             // the refusal.
             mkdir(elsewhere.c_str(), 0700);
             static_cast<void>(symlink(elsewhere.c_str(), p.c_str()));
         },
         "is a symbolic link"},
        {"file", [](const std::string& p, const std::string&) { std::ofstream(p) << "x"; }, "is not a folder"},
    };
    for (const Case& c : cases) {
        if (std::string(c.what) == "owner" && geteuid() != 0)
            continue;  // only the superuser can give a folder away
        // Clears what the previous case planted; for a link this removes the link and not its
        // target.
        std::filesystem::remove_all(Own());
        c.plant(Own(), temp_.File("elsewhere"));
        std::string problem;
        EXPECT_EQ(platform::PrivateTempFolder("keldare", problem), "") << c.what;
        EXPECT_NE(problem.find(Own()), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.said), std::string::npos) << problem;
    }
}

TEST(UserConfigFolder, FromXdgConfigHomeElseHomeElseNone)
{
    const struct {
        const char* config;
        const char* home;
        const char* folder;
    } rows[] = {
        {"/cfg", "/home/u", "/cfg/keldare"},
        {nullptr, "/home/u", "/home/u/.config/keldare"},
        {"relative/cfg", "/home/u", "/home/u/.config/keldare"},
        {"", "/home/u", "/home/u/.config/keldare"},
        {nullptr, nullptr, ""},
    };
    for (const auto& row : rows) {
        // Made anew for each row, so the variables are back to their former state before the next
        // one starts.
        ScopedEnv env;
        row.config ? env.Set("XDG_CONFIG_HOME", row.config) : env.Unset("XDG_CONFIG_HOME");
        row.home ? env.Set("HOME", row.home) : env.Unset("HOME");
        EXPECT_EQ(platform::UserConfigFolder("keldare"), row.folder) << (row.config ? row.config : "(unset)");
    }
}

}  // namespace
