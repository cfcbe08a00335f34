// The trace of a simulated drive: Pr.538 starts and stops a recording that
// monitor 38 follows, and the trace memory as a read-back finds it.
#include "tools/drivesim/Drive.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tools/drivesim/tests/StationTest.h"

namespace drivesim {
namespace {

using std::chrono::milliseconds;

constexpr std::uint16_t kSamples = 0x6020;
constexpr std::uint16_t kModeWord = 0x7FA0 + 2 * 11;

int Channels(int mode)
{
    static constexpr int kChannels[] = {0, 10, 4, 2, 1};
    return kChannels[mode];
}

class DriveTrace : public StationTest {
protected:
    // The built-in station of the series whose trace the program reads.
    void SetUp() override { Add(BuiltinModels()[3]); }
    void Write(int number, std::uint32_t value, Clock::duration after = {})
    {
        const Reply reply = Ask(Hex(0x8000u + static_cast<std::uint32_t>(number), 4), Hex(value, 6) + "00", after);
        ASSERT_EQ(reply.kind, Reply::Kind::Ack) << number << " = " << value;
    }
    // Monitor 38 as the program reads it (instruction 0670 + item).
    int Status(Clock::duration after)
    {
        const std::string data = Ask("0696", "", after).data;
        return data.size() == 8 ? static_cast<int>(HexValue(data.substr(0, 6))) : -1;
    }
    std::uint16_t Word(std::uint16_t address)
    {
        return static_cast<std::uint16_t>(HexValue(Ask("0FE6", Hex(address, 4)).data));
    }
    // The words of the listing command.
    std::vector<std::uint16_t> Listing()
    {
        std::istringstream lines(Run("tracewords 0"));
        std::vector<std::uint16_t> words;
        std::string line;
        while (std::getline(lines, line) && line.rfind("ok", 0) != 0) {
            std::istringstream in(line);
            for (std::string word; in >> word;)
                words.push_back(static_cast<std::uint16_t>(HexValue(word)));
        }
        EXPECT_EQ(line, "ok words " + std::to_string(words.size()));
        return words;
    }
    // Runs a recording from start to completion.
    void Record(Clock::duration at)
    {
        Write(538, 1, at);
        ASSERT_EQ(Status(at + std::chrono::seconds(4)), 3);
    }
};

TEST_F(DriveTrace, Pr538StartsARecordingThatMonitor38Follows)
{
    EXPECT_EQ(Status({}), 0);
    Write(531, 1);
    Write(520, 1);
    Write(538, 1);
    std::vector<int> polls;  // every 500 ms, as the trace window polls
    for (int k = 0; k <= 8; ++k)
        polls.push_back(Status(milliseconds(500 * k)));
    EXPECT_EQ(polls, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3}));
    // The completed recording keeps the settings it was made with.
    EXPECT_EQ(Word(kModeWord), 1);
    Write(531, 4, milliseconds(4500));
    EXPECT_EQ(Word(kModeWord), 1);
    Write(538, 0, milliseconds(5000));
    EXPECT_EQ(Status(milliseconds(5000)), 0);

    // Stopped while waiting for the trigger: nothing new is recorded.
    EXPECT_EQ(Run("set 0 538 1", milliseconds(6000)), "ok");
    EXPECT_EQ(Status(milliseconds(6500)), 1);
    EXPECT_EQ(Run("set 0 538 0", milliseconds(7000)), "ok");
    EXPECT_EQ(Status(milliseconds(7000)), 0);
    EXPECT_EQ(Status(milliseconds(12000)), 0);
    EXPECT_EQ(Word(kModeWord), 1);
    // Stopped while tracing: what was traced is recorded.
    Write(538, 1, milliseconds(13000));
    EXPECT_EQ(Status(milliseconds(15000)), 2);
    Write(538, 0, milliseconds(15000));
    EXPECT_EQ(Status(milliseconds(15000)), 0);
    EXPECT_EQ(Word(kModeWord), 4);
    EXPECT_NE(Run("status 0", milliseconds(15000)).find(" trace 0"), std::string::npos);
}

TEST_F(DriveTrace, TimeWordsAndMarkersDecodeToEvenlySpacedTimes)
{
    const double interval = 3.0;  // Pr.530
    Write(530, 3);
    for (int mode = 1; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        Write(531, static_cast<std::uint32_t>(mode), std::chrono::seconds(10 * mode));
        Record(std::chrono::seconds(10 * mode));
        const std::vector<std::uint16_t> words = Station().TraceWords();
        const std::size_t step = static_cast<std::size_t>(Channels(mode) + 1);
        const std::size_t samples = words.size() / step;
        ASSERT_EQ(samples * step, words.size());
        const auto marker = [](std::uint16_t word) { return word == 0x7FFF || word == 0x8000; };
        double t0 = 0.0;
        for (std::size_t k = 1; k <= 3 && t0 == 0.0; ++k) {
            if (!marker(words[step * k]))
                t0 = interval * static_cast<std::int16_t>(words[step * k]) / 1000.0;
        }
        int markers[2] = {0, 0};
        double time = 0.0;
        for (std::size_t r = 0; r < samples; ++r) {
            const std::uint16_t word = words[step * r];
            if (r > 0)
                time += marker(word) ? t0 : interval * static_cast<std::int16_t>(word) / 1000.0;
            if (marker(word))
                ++markers[word == 0x7FFF ? 0 : 1];
            ASSERT_DOUBLE_EQ(time, interval * static_cast<double>(r)) << "sample " << r;
        }
        EXPECT_GE(markers[0], 2);
        EXPECT_GE(markers[1], 1);
        EXPECT_LE(markers[0] + markers[1], static_cast<int>(samples / 50));
    }
}

TEST_F(DriveTrace, RingFlagsPointersAndListing)
{
    // The recorded run: mode 3 (two channels), the ring wrapped, the trigger after
    // 80 % of the samples.
    const std::vector<std::uint16_t> listed = Listing();
    ASSERT_EQ(listed.size(), 3240u);
    ASSERT_EQ(Word(0x6008), 1);
    ASSERT_EQ(Word(0x6002), 1);
    const int start = (Word(0x6006) - kSamples) / 2;
    const int trigger = (Word(0x6012) - kSamples) / 2;
    for (int k = 0; k < 3240; k += 7)
        EXPECT_EQ(listed[static_cast<std::size_t>(k)],
                  Word(static_cast<std::uint16_t>(kSamples + 2 * ((start + k) % 3240))));
    EXPECT_EQ(listed[0], 1000);                           // one interval since the sample before
    EXPECT_EQ(listed[3], 0x7FFF);                         // a marker
    EXPECT_EQ((trigger - start + 3240) % 3240 / 3, 864);  // 80 % of the 1080 samples before it

    struct Case {
        const char* ring;
        std::uint16_t flags[4];  // 6002, 6006, 6008, 6012
        std::size_t count;
        int first;  // the area word listed first
    };
    const Case cases[] = {
        {"1 0x60E8 0 0x6100", {1, 0x60E8, 0, 0x6100}, 100, 0},    // not wrapped: up to the write pointer
        {"0 0x6000 0 0", {0, 0x6000, 0, 0}, 0, 0},                // not wrapped, pointer below the area
        {"0 0x7F00 0 0", {0, 0x7F00, 0, 0}, 3240, 0},             // not wrapped, pointer beyond it: cut
        {"1 0x5000 1 0x8000", {1, 0x5000, 1, 0x8000}, 3240, 0},   // wrapped, pointer outside: from word 0
        {"1 0x6034 1 0x6020", {1, 0x6034, 1, 0x6020}, 3240, 10},  // wrapped: from the write pointer round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ring);
        ASSERT_EQ(Run(std::string("tracering 0 ") + c.ring), "ok");
        const std::uint16_t addresses[4] = {0x6002, 0x6006, 0x6008, 0x6012};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Word(addresses[i]), c.flags[i]);
        const std::vector<std::uint16_t> words = Listing();
        ASSERT_EQ(words.size(), c.count);
        for (std::size_t k = 0; k < words.size(); k += 11)
            EXPECT_EQ(words[k],
                      Word(static_cast<std::uint16_t>(kSamples + 2 * ((c.first + static_cast<int>(k)) % 3240))));
    }
    // The ring set by hand stays when the settings change.
    ASSERT_EQ(Run("set 0 531 1"), "ok");
    EXPECT_EQ(Word(0x6006), 0x6034);
    EXPECT_EQ(Word(kModeWord), 3);
    for (const char* bad : {"tracering 0 1 2 3", "tracering 0 0x10000 0 0 0", "tracering 0 1 2 3 4 5",
                            "tracering 5 0 0 0 0", "tracewords 0 1", "tracewords 5", "tracering 0 -1 0 0 0"})
        EXPECT_EQ(Run(bad).rfind("error", 0), 0u) << bad;
    EXPECT_EQ(Word(0x6006), 0x6034);
    EXPECT_EQ(Word(0x6002), 1);
}

}  // namespace
}  // namespace drivesim
