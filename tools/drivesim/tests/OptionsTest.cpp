/*
 * Checks the translation of a drivesim command line into Options, and the error text that goes
 * with a refusal. The tests pass only the words after the program name; a helper builds the argc
 * and argv that ParseOptions expects.
 */
#include "tools/drivesim/Options.h"

#include <gtest/gtest.h>

namespace drivesim {
namespace {

bool Parse(std::vector<std::string> words, Options& options, std::string& error)
{
    // The words are taken by value because argv needs writable characters. The program name goes
    // in before any pointer is taken, since inserting later could move the strings and leave the
    // pointers dangling.
    words.insert(words.begin(), "drivesim");
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(Options, ReadsEveryOption)
{
    Options o;
    std::string error;
    ASSERT_TRUE(
        Parse({"--station", "0", "--station", "5:VQ-M440@2.2", "--models", "dir", "--link", "l", "--baud", "19200",
               "--char-bits", "11", "--fault", "3:late:250", "--fault", "4:badsum", "--control", "f", "--log"},
              o, error))
        << error;
    ASSERT_EQ(o.stations.size(), 2u);
    EXPECT_EQ(o.stations[1].number, 5);
    EXPECT_EQ(o.stations[1].model, "VQ-M440@2.2");
    EXPECT_EQ(o.modelsDir, "dir");
    EXPECT_EQ(o.link, "l");
    EXPECT_EQ(o.baud, 19200);
    EXPECT_EQ(o.charBits, 11);
    ASSERT_EQ(o.faults.size(), 2u);
    EXPECT_EQ(o.faults[0].kind, "late");
    EXPECT_EQ(o.faults[0].argument, "250");
    EXPECT_EQ(o.faults[1].station, 4);
    EXPECT_EQ(o.control, "f");
    EXPECT_TRUE(o.log);
}

TEST(Options, RefusesBadCommandLines)
{
    const std::vector<std::vector<std::string>> bad = {{"--station", "32"}, {"--station"},         {"--baud", "fast"},
                                                       {"--fault", "1"},    {"--char-bits", "20"}, {"--bogus"}};
    for (const auto& words : bad) {
        // Fresh for each case, so an error text left by an earlier one cannot satisfy the check
        // below.
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(words, o, error)) << words[0];
        EXPECT_FALSE(error.empty());
    }
    Options o;
    std::string error;
    // Help also returns false; the caller tells it from a bad command line by the error text
    // "help".
    EXPECT_FALSE(Parse({"--help"}, o, error));
    EXPECT_EQ(error, "help");
}

}  // namespace
}  // namespace drivesim
