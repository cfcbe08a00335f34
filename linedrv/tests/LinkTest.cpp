// The library against simulated drives on a pseudo-terminal: requests, the
// framing variants, every injected fault and a late reply.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "linedrv/linedrv.h"
#include "tools/drivesim/harness/DrivesimProcess.h"

namespace {

// The injected delays are chosen around this value: 250 ms still arrives in time, while 700, 800
// and 1300 ms come after the time-out.
constexpr int kTimeOutMs = 500;

// Gives each test its own simulator with stations 0 and 1, which requests address as 64 and 65.
// The tests open the line themselves, because some need other settings or open it more than once.
class LinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        sim_ = drivesim::DrivesimProcess::Start({"--station", "0", "--station", "1"}, error);
        ASSERT_TRUE(sim_) << error;
        sim_->UseAsPort(1);
    }
    void TearDown() override
    {
        // Zero means that no link is open. A test that closes the link must zero handle_ or open
        // the line again, or the handle is closed twice.
        if (handle_ != 0) {
            uint32_t error = 0;
            InvClose(handle_, &error);
        }
    }
    void OpenLine(int waitTime = 0, int trailer = 1)
    {
        uint32_t error = 0;
        ASSERT_NE(InvOpen(1, 19200, 8, 2, 2, waitTime, trailer, kTimeOutMs, &handle_, &error), 0) << error;
    }
    // Reads parameter n of station 0; the 12 reply characters or the error number.
    std::pair<std::string, uint32_t> ReadParameter(int n, const char* station = "64")
    {
        // Room for four hex digits and the terminator: parameter 3 becomes 0003.
        char code[5];
        std::snprintf(code, sizeof code, "%04X", n);
        // One character longer than the 12 requested and zeroed beforehand. On failure the text is
        // returned empty, so a comparison with the pair checks both the outcome and the error
        // number.
        char reply[13] = {};
        uint32_t error = 0;
        const int ok = InvRead(handle_, 1, station, code, nullptr, 0, reply, 12, &error);
        return {ok != 0 ? std::string(reply, 12) : std::string(), error};
    }

    std::unique_ptr<drivesim::DrivesimProcess> sim_;
    uint32_t handle_ = 0;
};

TEST_F(LinkTest, ReadAndWriteReachTheStation)
{
    OpenLine();
    EXPECT_EQ(ReadParameter(3), std::make_pair(std::string("0000001770"
                                                           "41"),
                                               0u));
    // Starts at a non-zero value, so that the check below proves a successful write sets it to 0.
    uint32_t error = 1;
    // Writes 1388 followed by 00; the read below returns the same 1388 at the end of its first ten
    // characters, in place of 1770.
    EXPECT_NE(InvWrite(handle_, 1, "64", "8003", "00138800", 8, &error), 0);
    EXPECT_EQ(error, 0u);
    EXPECT_EQ(ReadParameter(3).first, "0000001388"
                                      "41");
    EXPECT_EQ(ReadParameter(3, "65").first, "0000001770"
                                            "41");  // station 1 kept its own value
}

TEST_F(LinkTest, EveryTrailerAndWaitTimeIsUnderstood)
{
    for (int trailer : {0, 1, 2}) {
        for (int wait : {-1, 0, 3}) {
            OpenLine(wait, trailer);
            EXPECT_EQ(ReadParameter(1).first, "0000002EE0"
                                              "41")
                << "trailer " << trailer << " wait " << wait;
            uint32_t error = 0;
            EXPECT_NE(InvWrite(handle_, 0, "00", "FA", "00", 2, &error), 0)
                << "trailer " << trailer << " wait " << wait;
            // The link has to be closed before the next round, since a second open of the same
            // port is refused while the first link holds it. Zeroing the handle keeps TearDown
            // from closing it again if that open fails.
            InvClose(handle_, &error);
            handle_ = 0;
        }
    }
}

TEST_F(LinkTest, InjectedFaultsGiveTheirErrorNumbers)
{
    struct Case {
        const char* fault;
        uint32_t error;
    };
    const Case cases[] = {
        {"noreply", LINEDRV_ERR_TIMEOUT}, {"nak 5", 0x5},
        {"badsum", LINEDRV_ERR_SUM},      {"wrongstation", LINEDRV_ERR_NO_NODE},
        {"garbage", LINEDRV_ERR_RECEIVE}, {"late 800", LINEDRV_ERR_TIMEOUT},
    };
    OpenLine();
    // All faults run over one open link, so each case also shows that the link survived the one
    // before it. The 800 ms delay outlasts the 500 ms time-out and therefore reports the same
    // error as no reply at all.
    for (const Case& c : cases) {
        ASSERT_EQ(sim_->Command(std::string("fault 0 ") + c.fault), "ok");
        EXPECT_EQ(ReadParameter(3).second, c.error) << c.fault;
    }
    ASSERT_EQ(sim_->Command("fault 0 none"), "ok");
    EXPECT_EQ(ReadParameter(3).second, 0u);
}

TEST_F(LinkTest, ALateReplyIsNotTakenForTheNextAnswer)
{
    OpenLine();
    // The answer to Pr.3 comes 200 ms after its time-out, in the middle of the wait
    // for the answer to Pr.1, which comes 250 ms after its request.
    ASSERT_EQ(sim_->Command("fault 0 late 700"), "ok");
    EXPECT_EQ(ReadParameter(3).second, static_cast<uint32_t>(LINEDRV_ERR_TIMEOUT));
    // Pr.1's answer is delayed too, so that its wait is still running when the old answer comes
    // in. An immediate answer would end the wait first and the test would prove nothing.
    ASSERT_EQ(sim_->Command("fault 0 late 250"), "ok");
    EXPECT_EQ(ReadParameter(1), std::make_pair(std::string("0000002EE0"
                                                           "41"),
                                               0u));
}

TEST_F(LinkTest, ARefusalIsAFailureWhateverItsDigit)
{
    OpenLine();
    for (int digit = 0; digit <= 7; ++digit) {
        ASSERT_EQ(sim_->Command("fault 0 nak " + std::to_string(digit)), "ok");
        char reply[13] = {};
        // Preset to a value that no digit gives. Digit 0 leaves the error number at 0, the same as
        // success, so only the return value tells a refusal from an answer; a caller must check
        // that first.
        uint32_t error = 0xFFFF;
        EXPECT_EQ(InvRead(handle_, 1, "64", "0003", nullptr, 0, reply, 12, &error), 0) << digit;
        EXPECT_EQ(error, static_cast<uint32_t>(digit));
        error = 0xFFFF;
        EXPECT_EQ(InvWrite(handle_, 1, "64", "8003", "00138800", 8, &error), 0) << digit;
        EXPECT_EQ(error, static_cast<uint32_t>(digit));
    }
}

// Pr.1 is asked with its answer 1300 ms late (after the time-out); at 1150 ms Pr.7
// is asked with its answer 250 ms late, so Pr.1's answer arrives while Pr.7's is
// awaited, and Pr.7's comes half its time-out before the time-out, time enough for a
// busy machine. Should a request go out late, Pr.1's answer comes before it instead,
// and is still not taken.
class LateReplyTest : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        OpenLine();
        // Both values are read before any fault is set, as the reference for later. They must
        // differ, or an answer to Pr.1 taken for Pr.7's would go unnoticed.
        pr1_ = ReadParameter(1).first;
        pr7_ = ReadParameter(7).first;
        ASSERT_NE(pr1_, pr7_);
        ASSERT_EQ(sim_->Command("fault 0 late 1300"), "ok");
        // Taken just before Pr.1 is asked, because the later steps are timed from that request.
        start_ = std::chrono::steady_clock::now();
    }
    void AskPr1()
    {
        EXPECT_EQ(ReadParameter(1).second, static_cast<uint32_t>(LINEDRV_ERR_TIMEOUT));
        // Requests from here on are answered without delay, while Pr.1's answer is still on its
        // way.
        ASSERT_EQ(sim_->Command("fault 0 none"), "ok");
    }
    void AskPr7WhilePr1sAnswerArrives()
    {
        // Counted from start_, Pr.1's answer is due at 1300 ms, Pr.7's at 1400 ms and Pr.7's
        // time-out at 1650 ms. Waiting for a point in time rather than for a duration absorbs
        // whatever the steps in between took.
        std::this_thread::sleep_until(start_ + std::chrono::milliseconds(1150));
        ASSERT_EQ(sim_->Command("fault 0 late 250"), "ok");
        EXPECT_EQ(ReadParameter(7), std::make_pair(pr7_, 0u));
    }

    std::string pr1_;
    std::string pr7_;
    std::chrono::steady_clock::time_point start_;
};

// Pr.1 and Pr.7 are each the first request after an open. If the tags started again at G with
// every open, both would carry the same letter and the old answer would fit the new request.
TEST_F(LateReplyTest, IsNotTakenAfterCloseAndOpen)
{
    uint32_t error = 0;
    ASSERT_NE(InvClose(handle_, &error), 0);
    OpenLine();
    // Set again, because closing and opening took time after SetUp had set it.
    start_ = std::chrono::steady_clock::now();
    AskPr1();
    ASSERT_NE(InvClose(handle_, &error), 0);
    OpenLine();
    AskPr7WhilePr1sAnswerArrives();
}

TEST_F(LateReplyTest, IsNotTakenTwentyRequestsLater)
{
    AskPr1();
    // There are twenty tag letters. These 19 requests use up the others, so Pr.7 below is the
    // twentieth after Pr.1 and would get Pr.1's letter again if the sequence simply went round.
    // They have to finish before the 1150 ms mark for the timing to hold.
    for (int i = 0; i < 19; ++i)
        ASSERT_EQ(ReadParameter(7), std::make_pair(pr7_, 0u)) << i;
    AskPr7WhilePr1sAnswerArrives();
}

TEST_F(LinkTest, APortIsOneLinksAtATime)
{
    OpenLine();
    uint32_t second = 0;
    uint32_t error = 0;
    EXPECT_EQ(InvOpen(1, 19200, 8, 2, 2, 0, 1, kTimeOutMs, &second, &error), 0);
    EXPECT_EQ(error, static_cast<uint32_t>(LINEDRV_ERR_NO_CONNECT));
    EXPECT_EQ(ReadParameter(1).second, 0u);  // the first link is undisturbed
    ASSERT_NE(InvClose(handle_, &error), 0);
    // Cleared before the reopening, so that a failed open does not leave TearDown with a closed
    // handle.
    handle_ = 0;
    OpenLine();  // free again once closed
    EXPECT_EQ(ReadParameter(1).second, 0u);
}

TEST_F(LinkTest, RawRequestsReturnTheWholeReply)
{
    OpenLine();
    const std::string send = "64039A01000";
    char reply[256] = {};
    int32_t length = 0;
    uint32_t error = 0;
    ASSERT_NE(InvCommandData(handle_, 0, 0, send.data(), static_cast<int32_t>(send.size()), reply, &length, &error), 0);
    const std::string text(reply, static_cast<std::size_t>(length));
    // The 14 characters are 0x02, two of station, eight of data, 0x03 and two of sum; tag and
    // trailer are not handed over.
    ASSERT_EQ(text.size(), 14u);
    EXPECT_EQ(text[0], '\x02');
    EXPECT_EQ(text.substr(1, 2), "64");
    EXPECT_EQ(text[11], '\x03');
    unsigned sum = 0;
    // Adds up characters 1 to 10, station and data, leaving out 0x02 at 0 and 0x03 at 11.
    for (std::size_t i = 1; i < 11; ++i)
        sum += static_cast<unsigned char>(text[i]);
    char expected[3];
    std::snprintf(expected, sizeof expected, "%02X", sum & 0xFF);
    EXPECT_EQ(text.substr(12), expected);
    // Without a control character the drive does not take the request.
    EXPECT_EQ(InvCommandData(handle_, 4, 0, send.data(), static_cast<int32_t>(send.size()), reply, &length, &error), 0);
    EXPECT_EQ(error, static_cast<uint32_t>(LINEDRV_ERR_TIMEOUT));
}

TEST_F(LinkTest, BadArgumentsAreRefused)
{
    OpenLine();
    char reply[16];
    uint32_t error = 0;
    EXPECT_EQ(InvRead(handle_ + 1000, 1, "64", "0003", nullptr, 0, reply, 12, &error), 0);
    EXPECT_EQ(error, static_cast<uint32_t>(LINEDRV_ERR_ARGUMENT));
    // A read with 0 as its second argument is refused. For writes 0 is accepted with station 00,
    // as the trailer test shows, but 1 together with station 00 is not.
    EXPECT_EQ(InvRead(handle_, 0, "64", "0003", nullptr, 0, reply, 12, &error), 0);
    EXPECT_EQ(error, static_cast<uint32_t>(LINEDRV_ERR_ARGUMENT));
    EXPECT_EQ(InvWrite(handle_, 1, "00", "8003", "00000000", 8, &error), 0);
    EXPECT_EQ(error, static_cast<uint32_t>(LINEDRV_ERR_ARGUMENT));
    EXPECT_EQ(InvWrite(handle_, 1, "64", "8003", nullptr, 8, &error), 0);
    EXPECT_EQ(error, static_cast<uint32_t>(LINEDRV_ERR_ARGUMENT));
}

// Needs no simulator. A port whose device cannot be opened gives a connection error, whereas port
// number 11 is rejected as an argument.
TEST(LinkOpen, AMissingDeviceCannotBeOpened)
{
    ::setenv("KELDARE_PORT2", "/nonexistent/serial", 1);
    uint32_t handle = 0;
    uint32_t error = 0;
    EXPECT_EQ(InvOpen(2, 19200, 8, 2, 2, 0, 1, 100, &handle, &error), 0);
    EXPECT_EQ(error, static_cast<uint32_t>(LINEDRV_ERR_NO_CONNECT));
    EXPECT_EQ(InvOpen(11, 19200, 8, 2, 2, 0, 1, 100, &handle, &error), 0);
    EXPECT_EQ(error, static_cast<uint32_t>(LINEDRV_ERR_ARGUMENT));
    EXPECT_EQ(InvClose(12345, &error), 0);
}

}  // namespace

namespace {

TEST(LinkPacing, APacedLineTakesAtLeastTheWireTime)
{
    std::string problem;
    auto sim = drivesim::DrivesimProcess::Start({"--station", "0", "--baud", "1200"}, problem);
    ASSERT_TRUE(sim) << problem;
    sim->UseAsPort(3);
    uint32_t handle = 0;
    uint32_t error = 0;
    // The time-out of 3000 ms leaves ample room for the 320 ms that the exchange takes on the
    // paced line.
    ASSERT_NE(InvOpen(3, 1200, 8, 2, 2, 0, 1, 3000, &handle, &error), 0) << error;
    char reply[13] = {};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_NE(InvRead(handle, 1, "64", "0003", nullptr, 0, reply, 12, &error), 0) << error;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // 12 request and 20 reply characters of 12 bits at 1200 baud: 320 ms.
    EXPECT_GE(elapsed, std::chrono::milliseconds(300));
    InvClose(handle, &error);
}

}  // namespace
