/*
 * Exercises the control commands on a Simulator held in memory: commands go in through RunCommand,
 * request frames through OnBytes, and replies are collected with TakeDue. The output line has a
 * character time of zero, so replies are not spread out by pacing. Time is an argument of each
 * call, so a test moves it by adding to a stored start and never sleeps. A request is the byte 05,
 * two station digits (64 for station 0, 65 for station 1), the instruction, an optional wait digit
 * and data, then the character sum, "G" and a carriage return.
 */
#include "tools/drivesim/ControlCommands.h"

#include <gtest/gtest.h>

namespace drivesim {
namespace {

// Runs a table of commands against one simulator whose only station is number 2, which is why
// station 7 is refused. The rows share state, so their order matters: "get 2 3" reads back the
// 5000 that "set 2 3 5000" stored.
TEST(ControlCommands, ChangeTheSimulation)
{
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto now = Clock::now();
    ASSERT_TRUE(sim.AddStation(2, BuiltinModels().front(), now));
    struct Case {
        const char* command;
        const char* answerStart;
    };
    // Each row gives only the beginning of the expected answer. "status" is the row that starts
    // with a station line instead of "ok" or "error", and an empty command is accepted.
    const Case cases[] = {
        {"fault 2 late 100", "ok"},     {"fault 2 noreply for 400", "ok"}, {"fault 2 noreply for x", "error"},
        {"fault 2 for 100", "error"},   {"pfault 2 7 noreply for 50", "ok"}, {"runfault 2 nak for -1", "error"},
        {"fault all none", "ok"},       {"fault 2 explode", "error"},
        {"fault 7 none", "error"},      {"pfault 2 7 nak 4", "ok"},      {"pfault 2 7 none", "ok"},
        {"pfault 2 7", "error"},        {"pfault all 7 nak", "error"},   {"pfault 2 x nak", "error"},
        {"alarm 2 0x20", "ok"},         {"history 2 0x10 0x11", "ok"},   {"inputs 2 3", "ok"},
        {"trouble 2 0xFF", "ok"},       {"set 2 3 5000", "ok"},          {"set 2 999 1", "error"},
        {"bogus 2 1", "error"},         {"status", "station 2 "},        {"", "ok"},
        {"meterlimit 2 900 100", "ok"}, {"meterlimit 2 7 100", "error"}, {"meterlimit 2 901", "error"},
        {"analog 2 925 352", "ok"},     {"analog 2 5 1", "error"},       {"runfault 2 nak", "ok"},
        {"stopfault 2 none", "ok"},     {"runfault all nak", "error"},   {"stopfault 2 explode", "error"},
        {"runfault 2 none", "ok"},      {"get 2 3", "ok raw 5000 "},     {"get 2 999", "error"},
        {"get 2 202", "ok raw 0 decimals 1 direction 0 time 0 0"},
    };
    for (const Case& c : cases) {
        const auto result = RunCommand(sim, c.command, now);
        // rfind with position 0 finds the text only at the very beginning, so this is a prefix
        // test.
        EXPECT_EQ(result.answer.rfind(c.answerStart, 0), 0u) << c.command << " -> " << result.answer;
        EXPECT_FALSE(result.quit);
    }
    EXPECT_TRUE(RunCommand(sim, "quit", now).quit);
    // "fault all none" cleared the station's fault, and neither the refused "fault 2 explode" nor
    // the later parameter, run and stop faults may have set it again.
    EXPECT_EQ(sim.FaultOf(2).kind, Fault::Kind::None);
}

// Sends the same read of Pr.3 under different faults and compares the complete reply bytes.
TEST(ControlCommands, FaultsShapeTheReplies)
{
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto now = Clock::now();
    ASSERT_TRUE(sim.AddStation(0, BuiltinModels().front(), now));
    // The literal is split after \x05 because a hex escape takes in all hex digits that follow;
    // joined, the 6400030 would become part of the escape.
    const std::string request = "\x05"
                                "6400030" +
                                CharSum("6400030") + "G\r";
    struct Case {
        const char* fault;
        std::string reply;
    };
    // In the plain reply 1770 hex is 6000, which with two decimals is 60.00. The attribute 41 hex
    // is (2 << 5) | 1: two decimals and the unit code for Hz. The "wrongstation" reply carries 65
    // instead of 64 with a sum to match, so nothing but the station is wrong. "nak 7" puts its
    // number behind the station digits.
    const Case cases[] = {
        {"none", "\x02"
                 "640000001770"
                 "41\x03" +
                     CharSum("640000001770"
                             "41") +
                     "G\r"},
        {"nak 7", "\x15"
                  "647G\r"},
        {"wrongstation", "\x02"
                         "650000001770"
                         "41\x03" +
                             CharSum("650000001770"
                                     "41") +
                             "G\r"},
        {"noreply", ""},
    };
    for (const Case& c : cases) {
        // Setting a fault replaces the station's previous one, so the rows need no clearing in
        // between.
        ASSERT_EQ(RunCommand(sim, std::string("fault 0 ") + c.fault, now).answer, "ok");
        sim.OnBytes(request, now);
        EXPECT_EQ(line.TakeDue(now), c.reply) << c.fault;
    }
    ASSERT_EQ(RunCommand(sim, "fault 0 late 50", now).answer, "ok");
    sim.OnBytes(request, now);
    // A late reply is held back: nothing is due at the moment of the request, and the reply is
    // there 50 ms later.
    EXPECT_EQ(line.TakeDue(now), "");
    EXPECT_FALSE(line.TakeDue(now + std::chrono::milliseconds(50)).empty());
}

// Reads parameter 13 hex, has a write to it refused, and reads it again. The refusal must be more
// than a changed reply: the value itself has to stay as it was.
TEST(ControlCommands, ARefusedWriteLeavesTheValue)
{
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto now = Clock::now();
    ASSERT_TRUE(sim.AddStation(0, BuiltinModels().front(), now));
    // Wraps a body into a complete request; the sum covers the body alone, not the leading 05.
    const auto frame = [](const std::string& body) { return "\x05" + body + CharSum(body) + "G\r"; };
    sim.OnBytes(frame("6400130"), now);
    const std::string before = line.TakeDue(now);
    ASSERT_EQ(before.front(), '\x02');
    ASSERT_EQ(RunCommand(sim, "fault 0 nak 2", now).answer, "ok");
    sim.OnBytes(frame("64801300FFF000"), now);
    EXPECT_EQ(line.TakeDue(now), "\x15"
                                 "642G\r");
    // The station's fault would hit the read as well, so it is lifted before the value is checked.
    ASSERT_EQ(RunCommand(sim, "fault 0 none", now).answer, "ok");
    sim.OnBytes(frame("6400130"), now);
    EXPECT_EQ(line.TakeDue(now), before);
    sim.OnBytes(frame("64801300FFF000"), now);
    // The same frame is now acknowledged and changes the value. This shows that the write was a
    // valid one and that the fault alone kept it out before.
    EXPECT_EQ(line.TakeDue(now).front(), '\x06');
    sim.OnBytes(frame("6400130"), now);
    EXPECT_NE(line.TakeDue(now), before);
}

// Gives two parameters of one station different faults and checks that a third one, Pr.1, still
// answers normally.
TEST(ControlCommands, AParameterFaultHitsOnlyThatParameter)
{
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto now = Clock::now();
    ASSERT_TRUE(sim.AddStation(0, BuiltinModels().front(), now));
    const auto read = [](const std::string& body) { return "\x05" + body + CharSum(body) + "G\r"; };
    ASSERT_EQ(RunCommand(sim, "pfault 0 3 nak 7", now).answer, "ok");
    ASSERT_EQ(RunCommand(sim, "pfault 0 4 noreply", now).answer, "ok");
    sim.OnBytes(read("6400030"), now);
    EXPECT_EQ(line.TakeDue(now), "\x15"
                                 "647G\r");
    sim.OnBytes(read("6400040"), now);
    EXPECT_EQ(line.TakeDue(now), "");
    sim.OnBytes(read("6400010"), now);
    EXPECT_EQ(line.TakeDue(now).front(), '\x02');
    // "none" with a parameter number lifts that parameter's fault, and the next read gets a data
    // reply again.
    ASSERT_EQ(RunCommand(sim, "pfault 0 3 none", now).answer, "ok");
    sim.OnBytes(read("6400030"), now);
    EXPECT_EQ(line.TakeDue(now).front(), '\x02');
}

// "... for MS": a station's fault, or one parameter's, lifts itself MS after the command.
TEST(ControlCommands, AFaultForATimeLiftsItself)
{
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto now = Clock::now();
    ASSERT_TRUE(sim.AddStation(0, BuiltinModels().front(), now));
    const auto read = [](const std::string& body) { return "\x05" + body + CharSum(body) + "G\r"; };
    const auto ms = [now](int n) { return now + std::chrono::milliseconds(n); };
    struct Case {
        const char* command;
        const char* request;
    };
    // The same timing is checked for a fault on the whole station and for one on Pr.4 alone.
    for (const Case& c : {Case{"fault 0 noreply for 400", "6400010"}, Case{"pfault 0 4 noreply for 400", "6400040"}}) {
        SCOPED_TRACE(c.command);
        ASSERT_EQ(RunCommand(sim, c.command, now).answer, "ok");
        // Checks both sides of the limit: at 399 ms the fault still holds, while a request at 400
        // ms is answered, so the end time itself no longer belongs to the fault.
        for (const int at : {0, 399}) {
            sim.OnBytes(read(c.request), ms(at));
            EXPECT_EQ(line.TakeDue(ms(at)), "") << at;
        }
        sim.OnBytes(read(c.request), ms(400));
        EXPECT_EQ(line.TakeDue(ms(400)).front(), '\x02');
        // Another parameter of the station answers throughout.
        sim.OnBytes(read("6400030"), ms(100));
        // Pr.3 is silent only in the case with the station's fault. This request is dated 100 ms
        // although one at 400 ms was already handled, so the fault has to be judged by the time
        // passed in, not dropped once it was seen to have run out.
        EXPECT_EQ(line.TakeDue(ms(100)).empty(), std::string(c.command).rfind("fault", 0) == 0);
        (void)line.TakeDue(ms(1000));
        ASSERT_EQ(RunCommand(sim, "fault 0 none", now).answer, "ok");
    }
    ASSERT_EQ(RunCommand(sim, "fault 0 noreply for 400", now).answer, "ok");
    // The status follows the same rule, showing the fault at 100 ms and "none" at 400 ms, with no
    // request in between.
    EXPECT_NE(RunCommand(sim, "status 0", ms(100)).answer.find("fault noreply"), std::string::npos);
    EXPECT_NE(RunCommand(sim, "status 0", ms(400)).answer.find("fault none"), std::string::npos);
}

// Checks that a stop fault leaves starting commands alone, that a run fault can be set beside it,
// and that a refused stop does not act on the drive.
TEST(ControlCommands, RunAndStopFaultsHitOnlyTheirCommands)
{
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto now = Clock::now();
    ASSERT_TRUE(sim.AddStation(0, BuiltinModels().front(), now));
    const auto frame = [](const std::string& body) { return "\x05" + body + CharSum(body) + "G\r"; };
    const std::string forward = frame("64852F0");
    const std::string stop = frame("64854F0");
    const std::string stopWord = frame("64850400000");
    // Addressed as 00 with the two-character instruction FA, this is a shorter form of the stop
    // request. The same station has to recognise it as a stop too.
    const std::string stopShort = frame("00FA000");
    const std::string analyzerStart = frame("64870000100");
    // Differs from the analyzer start only in its data, 0000 instead of 0100, so the fault has to
    // look at the value and not just at the instruction.
    const std::string analyzerStop = frame("64870000000");
    ASSERT_EQ(RunCommand(sim, "stopfault 0 nak 5", now).answer, "ok");
    for (const std::string& request : {forward, analyzerStart}) {
        sim.OnBytes(request, now);
        EXPECT_EQ(line.TakeDue(now).front(), '\x06');
    }
    for (const std::string& request : {stop, stopWord, stopShort, analyzerStop}) {
        sim.OnBytes(request, now);
        const std::string reply = line.TakeDue(now);
        ASSERT_FALSE(reply.empty());
        EXPECT_EQ(reply.front(), '\x15');
        // The refusal is the byte 15 hex, two station digits and then the error digit, which makes
        // it index 3.
        EXPECT_EQ(reply.substr(3, 1), "5");
    }
    // None of the four refused stops took effect: the drive still has its forward command and has
    // counted no stop.
    EXPECT_NE(RunCommand(sim, "status 0", now).answer.find("command forward"), std::string::npos);
    EXPECT_NE(RunCommand(sim, "status 0", now).answer.find(" stops 0 "), std::string::npos);
    ASSERT_EQ(RunCommand(sim, "runfault 0 noreply", now).answer, "ok");
    sim.OnBytes(forward, now);
    EXPECT_EQ(line.TakeDue(now), "");
    ASSERT_EQ(RunCommand(sim, "stopfault 0 none", now).answer, "ok");
    ASSERT_EQ(RunCommand(sim, "runfault 0 none", now).answer, "ok");
    for (const std::string& request : {stop, analyzerStop}) {
        sim.OnBytes(request, now);
        EXPECT_EQ(line.TakeDue(now).front(), '\x06');
    }
    EXPECT_NE(RunCommand(sim, "status 0", now).answer.find("command stop"), std::string::npos);
    // Two requests were acknowledged in the loop, the drive's stop and the analyzer's, yet the
    // count rises by only one.
    EXPECT_NE(RunCommand(sim, "status 0", now).answer.find(" stops 1 "), std::string::npos);
}

TEST(ControlCommands, MeterLimitAndAnalogInputShowInTheStatus)
{
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto now = Clock::now();
    ASSERT_TRUE(sim.AddStation(0, BuiltinModels().front(), now));
    const auto frame = [](const std::string& body) { return "\x05" + body + CharSum(body) + "G\r"; };
    ASSERT_EQ(RunCommand(sim, "meterlimit 0 900 100", now).answer, "ok");
    ASSERT_EQ(RunCommand(sim, "analog 0 925 352", now).answer, "ok");
    // 8384 writes Pr.900, since 384 hex is 900; the digit after it is the wait and the rest is the
    // value, 64 hex or 100.
    sim.OnBytes(frame("648384000000064"), now);  // FM value 100 written as an adjustment step
    EXPECT_EQ(line.TakeDue(now).front(), '\x06');
    sim.OnBytes(frame("64038400000"), now);
    const std::string reply = line.TakeDue(now);
    // Ensures that the 12 characters from index 3, behind the start byte and the station digits,
    // are all there to compare.
    ASSERT_GE(reply.size(), 15u);
    EXPECT_EQ(reply.substr(3, 12), "000000006401");  // value 100 at the limit: flag 1
    const std::string status = RunCommand(sim, "status 0", now).answer;
    EXPECT_NE(status.find(" fm 100 kind 0 "), std::string::npos) << status;
    EXPECT_NE(status.find(" input 925 352"), std::string::npos) << status;
}

TEST(ControlCommands, TrafficCountsBothWays)
{
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto now = Clock::now();
    ASSERT_TRUE(sim.AddStation(0, BuiltinModels().front(), now));
    // The last digit asks the drive to wait before it replies, in steps of 10 ms. The 1 is why the
    // reply is collected 10 ms later and why wait_ms is 10.
    const std::string body = "6400031";
    const std::string request = "\x05" + body + CharSum(body) + "G\r";
    sim.OnBytes(request, now);
    const std::string reply = line.TakeDue(now + std::chrono::milliseconds(10));
    ASSERT_FALSE(reply.empty());
    const std::string expected =
        "ok in " + std::to_string(request.size()) + " out " + std::to_string(reply.size()) + " requests 1 wait_ms 10 asked 1";
    // A reset answers with the counts as they were and then clears them, so the next "traffic"
    // shows zeros.
    EXPECT_EQ(RunCommand(sim, "traffic reset", now).answer, expected);
    EXPECT_EQ(RunCommand(sim, "traffic", now).answer, "ok in 0 out 0 requests 0 wait_ms 0 asked 0");
}

// Station 1 never replies to Pr.3 here, which separates the requests a station was asked from
// those it answered.
TEST(ControlCommands, TrafficCountsPerStation)
{
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto now = Clock::now();
    ASSERT_TRUE(sim.AddStation(0, BuiltinModels().front(), now));
    ASSERT_TRUE(sim.AddStation(1, BuiltinModels().front(), now));
    const std::string body0 = "640003";
    const std::string body1 = "650003";
    const std::string request0 = "\x05" + body0 + CharSum(body0) + "G\r";
    const std::string request1 = "\x05" + body1 + CharSum(body1) + "G\r";
    ASSERT_EQ(RunCommand(sim, "pfault 1 3 noreply", now).answer, "ok");
    // Three requests arrive in a single call and have to be split into frames. Every reply byte
    // collected comes from station 0.
    sim.OnBytes(request0 + request1 + request0, now);
    const std::string replies = line.TakeDue(now + std::chrono::seconds(1));
    ASSERT_FALSE(replies.empty());
    struct Case {
        const char* command;
        std::string answer;
    };
    // "requests" counts answered requests and "asked" all of them: station 1 has 0 and 1, both
    // stations together 2 and 3. The last two rows depend on their order: "traffic 1 reset"
    // answers for station 1, but clears the counts of station 0 as well.
    const Case cases[] = {
        {"traffic 0", "ok in " + std::to_string(2 * request0.size()) + " out " + std::to_string(replies.size()) +
                          " requests 2 wait_ms 0 asked 2"},
        {"traffic 1", "ok in " + std::to_string(request1.size()) + " out 0 requests 0 wait_ms 0 asked 1"},
        {"traffic", "ok in " + std::to_string(2 * request0.size() + request1.size()) + " out " +
                        std::to_string(replies.size()) + " requests 2 wait_ms 0 asked 3"},
        {"traffic 5", "error usage: traffic [N] [reset]"},
        {"traffic x", "error usage: traffic [N] [reset]"},
        {"traffic 1 reset", "ok in " + std::to_string(request1.size()) + " out 0 requests 0 wait_ms 0 asked 1"},
        {"traffic 0", "ok in 0 out 0 requests 0 wait_ms 0 asked 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunCommand(sim, c.command, now).answer, c.answer) << c.command;
}

TEST(ControlCommands, ReadsCountTheIntactDataRepliesByInstruction)
{
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto now = Clock::now();
    ASSERT_TRUE(sim.AddStation(0, BuiltinModels().front(), now));
    const auto send = [&](const std::string& body) { sim.OnBytes("\x05" + body + CharSum(body) + "G\r", now); };
    // Two reads of Pr.3 and one of the output frequency answered; then Pr.3 late (counted),
    // with a wrong sum, refused and unanswered (none counted).
    send("640003");
    send("640003");
    send("640601");
    // Of these four only the late reply is an intact data reply. It counts although the test never
    // collects it from the line.
    const char* faults[] = {"late 100", "badsum", "nak", "noreply"};
    for (const char* fault : faults) {
        ASSERT_EQ(RunCommand(sim, std::string("fault 0 ") + fault, now).answer, "ok");
        send("640003");
    }
    // Pr.3 stands at 3, two plain reads and the late one. The closing line holds the sum over the
    // instructions, 3 + 1.
    EXPECT_EQ(RunCommand(sim, "reads 0", now).answer, "read 0003 3\nread 0601 1\nok reads 4");
    EXPECT_EQ(RunCommand(sim, "reads 1", now).answer, "error usage: reads N");
    (void)RunCommand(sim, "traffic reset", now);
    // The reads are cleared together with the traffic counts.
    EXPECT_EQ(RunCommand(sim, "reads 0", now).answer, "ok reads 0");
}

TEST(ControlCommands, TimesListWhenAStationsFaultedRequestsArrived)
{
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto start = Clock::now();
    ASSERT_TRUE(sim.AddStation(0, BuiltinModels().front(), start));
    ASSERT_TRUE(sim.AddStation(1, BuiltinModels().front(), start));
    const std::string body = "640003";
    const std::string request = "\x05" + body + CharSum(body) + "G\r";
    // Turns a time into the text the command prints, whole microseconds since the clock's epoch.
    const auto micro = [](Clock::time_point at) {
        return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count());
    };
    // Sent before a fault is set, so this request must not appear in the list.
    sim.OnBytes(request, start);
    ASSERT_EQ(RunCommand(sim, "fault 0 noreply", start).answer, "ok");
    sim.OnBytes(request, start);
    const auto later = start + std::chrono::milliseconds(250);
    // A late reply is a fault too, so the request counts even though it will be answered.
    ASSERT_EQ(RunCommand(sim, "fault 0 late 100", later).answer, "ok");
    sim.OnBytes(request, later);
    ASSERT_EQ(RunCommand(sim, "fault 0 none", later).answer, "ok");
    sim.OnBytes(request, later);
    // Two of the four requests met a fault. They are listed oldest first, behind their number, and
    // station 1 has none of its own.
    EXPECT_EQ(RunCommand(sim, "times 0", later).answer, "ok times 2 " + micro(start) + " " + micro(later));
    EXPECT_EQ(RunCommand(sim, "times 1", later).answer, "ok times 0");
    EXPECT_EQ(RunCommand(sim, "times 5", later).answer, "error usage: times N");
    EXPECT_EQ(RunCommand(sim, "times", later).answer, "error usage: times N");
    (void)RunCommand(sim, "traffic reset", later);
    EXPECT_EQ(RunCommand(sim, "times 0", later).answer, "ok times 0");
    ASSERT_EQ(RunCommand(sim, "fault 0 noreply", later).answer, "ok");
    // The loop sends one request more than the simulator keeps, so the size checked below shows
    // that the list stops growing at its limit.
    for (std::size_t i = 0; i <= Simulator::kFaultedTimesKept; ++i)
        sim.OnBytes(request, later);
    EXPECT_EQ(sim.FaultedTimesOf(0).size(), Simulator::kFaultedTimesKept);
}

}  // namespace
}  // namespace drivesim
