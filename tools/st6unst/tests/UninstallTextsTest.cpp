// The uninstaller's command line, its display decision and texts, and the program
// itself without a display: it asks on standard error and removes nothing unless
// told Yes with -y, and then names what stayed.
#include "tools/st6unst/UninstallTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Covers both orders of the options and each way to be refused: no -n, -n without a value, -y
// twice, an unknown option and an empty log name.
TEST(UninstallTexts, TheCommandLine)
{
    const struct {
        std::vector<const char*> args;
        bool valid;
        // Looked at only when `valid` is true; the refused cases carry false as a filler.
        bool yes;
    } cases[] = {
        {{"st6unst", "-n", "/p/LOG"}, true, false},  {{"st6unst", "-y", "-n", "/p/LOG"}, true, true},
        {{"st6unst", "-n", "/p/LOG", "-y"}, true, true}, {{"st6unst"}, false, false},
        {{"st6unst", "-n"}, false, false},           {{"st6unst", "-y", "-y", "-n", "/p/LOG"}, false, false},
        {{"st6unst", "-x", "-n", "/p/LOG"}, false, false}, {{"st6unst", "-n", ""}, false, false},
    };
    for (const auto& c : cases) {
        const auto options = ParseUninstallOptions(static_cast<int>(c.args.size()), c.args.data());
        // Stops at the first wrong case and prints its argument count as a hint to which one it
        // was.
        ASSERT_EQ(options.has_value(), c.valid) << c.args.size();
        if (options) {
            EXPECT_EQ(options->Yes, c.yes);
            EXPECT_EQ(options->Log, "/p/LOG");
        }
    }
}

TEST(UninstallTexts, ADisplayToAskOn)
{
    EXPECT_TRUE(HasDisplay(":0", nullptr, nullptr));
    EXPECT_TRUE(HasDisplay(nullptr, "wayland-0", "wayland"));
    EXPECT_TRUE(HasDisplay(":0", nullptr, "xcb"));
    EXPECT_FALSE(HasDisplay(nullptr, nullptr, nullptr));
    // Variables that are set but empty count as unset.
    EXPECT_FALSE(HasDisplay("", "", nullptr));
    // A platform that shows nothing outweighs the display that is set.
    EXPECT_FALSE(HasDisplay(":0", nullptr, "offscreen"));
    EXPECT_FALSE(HasDisplay(":0", nullptr, "minimal"));
}

TEST(UninstallTexts, TheAccountNamesWhatStayed)
{
    RemovalReport report;
    report.Removed = {"/p/keldare", "/p/files/jp"};
    report.Kept = {"/p/locked: Permission denied"};
    report.Stayed = {"/p/files/us", "/p"};
    // The number covers Removed alone: two entries, though three more paths are named below it.
    EXPECT_EQ(ResultText(report),
              "2 files, folders and registrations were removed.\nNot removed:\n  /p/locked: Permission denied\n"
              "Kept, as they hold files that were not installed:\n  /p/files/us\n  /p");
    EXPECT_EQ(RemovedList(report), "/p/keldare\n/p/files/jp\n");
    // With nothing kept or stayed, both headings are left out along with their lists.
    EXPECT_EQ(ResultText({}), "0 files, folders and registrations were removed.");
    // The question names the log's folder, cut from the path before the last slash.
    EXPECT_NE(ConfirmationText("/p/ST6UNST.LOG").find("in /p?"), std::string::npos);
    EXPECT_NE(NotAskedText("/p/ST6UNST.LOG").find("nothing was removed"), std::string::npos);
}

struct Outcome {
    int status;
    std::string errors;
};

// The program run without a display, standard error caught.
Outcome RunWithoutDisplay(const std::string& arguments, const fs::path& errors)
{
    // Both display variables are taken out of the child's environment, so the result does not
    // depend on where the tests run. The quotes are needed as the test's folder has spaces in its
    // name. ST6UNST must name the program.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(std::getenv("ST6UNST")) + "' " +
                                arguments + " 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    // A shell ended by a signal gives -1, which matches none of the expected statuses.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

// Runs the program three times on one installation: without -y, which must leave all as it was,
// then with -y, then without a log. The order matters, as the second run needs the files that the
// first one left.
TEST(Uninstaller, WithoutADisplayOnlyMinusYRemoves)
{
    const fs::path top = fs::temp_directory_path() / ("st6unst run " + std::to_string(::getpid()));
    const fs::path program = top / "program";
    fs::create_directories(program / "files");
    std::ofstream(program / "keldare") << "x";
    // Not in the log, so it stands for a file the user added.
    std::ofstream(program / "files" / "mine.INV") << "x";
    std::ofstream(program / "ST6UNST.LOG") << "keldare\n";
    const std::string log = "-n '" + (program / "ST6UNST.LOG").string() + "'";

    // Status 1 means that nothing was done for want of an answer.
    Outcome asked = RunWithoutDisplay(log, top / "errors");
    EXPECT_EQ(asked.status, 1);
    EXPECT_NE(asked.errors.find("nothing was removed"), std::string::npos) << asked.errors;
    EXPECT_TRUE(fs::exists(program / "keldare"));
    EXPECT_TRUE(fs::exists(program / "ST6UNST.LOG"));

    const Outcome done = RunWithoutDisplay("-y " + log, top / "errors");
    EXPECT_EQ(done.status, 0) << done.errors;
    // The two are keldare and the log. The files folder is not tried, as no listed file was in it,
    // and the program folder stays because of it.
    EXPECT_NE(done.errors.find("2 files, folders and registrations were removed."), std::string::npos)
        << done.errors;
    // Resolved, as the report names the log's folder with its links followed.
    EXPECT_NE(done.errors.find("Kept, as they hold files that were not installed:\n  " + fs::canonical(program).string()),
              std::string::npos)
        << done.errors;
    EXPECT_FALSE(fs::exists(program / "keldare"));
    EXPECT_TRUE(fs::exists(program / "files" / "mine.INV"));

    // Without -n the command line is refused with the usage status 2, whether or not -y is there.
    EXPECT_EQ(RunWithoutDisplay("-y", top / "errors").status, 2);
    fs::remove_all(top);
}

}  // namespace
