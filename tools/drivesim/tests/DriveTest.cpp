// The answers of one simulated station, request by request.
#include "tools/drivesim/Drive.h"

#include <gtest/gtest.h>

#include "tools/drivesim/Fault.h"
#include "tools/drivesim/OutputLine.h"
#include "tools/drivesim/Simulator.h"

namespace drivesim {
namespace {

// Builds a request as if it had already been parsed, so a test calls Handle without framing any
// bytes. Both check flags are set to true, which leaves the instruction, the data and the drive's
// state to decide the answer.
Request Long(const std::string& instruction, const std::string& data)
{
    Request r;
    r.station = 0;
    r.stationText = "64";
    r.instruction = instruction;
    r.data = data;
    r.sumOk = r.wellFormed = true;
    return r;
}

// One request and its expected answer. A null replyData skips the data comparison, and nak is
// compared only when kind is Nak, so the 0 in the other rows is just a filler.
struct DriveCase {
    const char* instruction;
    const char* data;
    Reply::Kind kind;
    const char* replyData;  // data replies
    int nak;                // NAK replies
};

TEST(Drive, AnswersAsTheModelSays)
{
    // Several rows work as pairs. The same 00FFFF00 is out of range for 8003 but accepted by 8013,
    // and six digits fail 8003 on format, where eight are taken in the next test. 84F8 with 0000
    // gets the range code although the levels are still locked, so its value is judged before the
    // lock. 0707 is refused at 0100, which is 256, one past the last sample 255.
    const DriveCase cases[] = {
        {"0003", "", Reply::Kind::Data,
         "0000001770"
         "41",
         0},
        {"2003", "", Reply::Kind::Data,
         "0000001770"
         "41",
         0},
        {"4013", "", Reply::Kind::Data,
         "0000FFFF"
         "2300",
         0},
        {"8003", "00FFFF00", Reply::Kind::Nak, nullptr, kNakRange},
        {"8013", "00FFFF00", Reply::Kind::Ack, nullptr, 0},
        {"8013", "00FFF000", Reply::Kind::Ack, nullptr, 0},
        {"8003", "001388", Reply::Kind::Nak, nullptr, kNakFormat},
        {"0063", "", Reply::Kind::Nak, nullptr, kNakInstruction},
        {"0500", "", Reply::Kind::Data, "F700DC20", 0},
        {"0FD1", "", Reply::Kind::Data, "A2000120", 0},
        {"8F04", "00641234", Reply::Kind::Nak, nullptr, kNakLocked},
        {"8FA5", "1234", Reply::Kind::Nak, nullptr, kNakLocked},
        {"84F8", "9696", Reply::Kind::Nak, nullptr, kNakLocked},
        {"84F8", "0000", Reply::Kind::Nak, nullptr, kNakRange},
        {"8512", "", Reply::Kind::Nak, nullptr, kNakInstruction},
        {"8514", "", Reply::Kind::Ack, nullptr, 0},
        {"84E0", "", Reply::Kind::None, nullptr, 0},
        {"0707", "0100", Reply::Kind::Nak, nullptr, kNakRange},
        {"0F04", "03E2", Reply::Kind::Data, "0005", 0},
        {"0462", "0000", Reply::Kind::Data, "00000000", 0},
    };
    const auto now = Clock::now();
    for (const DriveCase& c : cases) {
        // A fresh drive for each row: some rows write a parameter or reset the drive, and with a
        // shared one the order of the table would change the answers.
        Drive drive(BuiltinModels().front(), now);
        const Reply reply = drive.Handle(Long(c.instruction, c.data), now);
        EXPECT_EQ(reply.kind, c.kind) << c.instruction << " " << c.data;
        if (c.replyData != nullptr) {
            EXPECT_EQ(reply.data, c.replyData) << c.instruction;
        }
        if (c.kind == Reply::Kind::Nak) {
            EXPECT_EQ(reply.nak, c.nak) << c.instruction << " " << c.data;
        }
    }
}

// The two release writes have to come first: on a fresh drive the same 8F04 and 84F8 requests are
// refused with kNakLocked, as the table above shows. The 8F04 data is an address and then a word,
// so 0F04 at 0064 gives 1234 back.
TEST(Drive, ReleasedLevelsAllowClearsAndE2RomWrites)
{
    const auto now = Clock::now();
    Drive drive(BuiltinModels().front(), now);
    EXPECT_EQ(drive.Handle(Long("8F5A", "6815"), now).kind, Reply::Kind::Ack);
    EXPECT_EQ(drive.Handle(Long("8FA5", "6816"), now).kind, Reply::Kind::Ack);
    EXPECT_EQ(drive.Handle(Long("8F04", "00641234"), now).kind, Reply::Kind::Ack);
    EXPECT_EQ(drive.Handle(Long("0F04", "0064"), now).data, "1234");
    // Moves the parameter to 0x1388 (5000) so that the clear has something to undo: afterwards
    // 0003 reads 0x1770 (6000) again, the value a fresh drive answers with.
    EXPECT_EQ(drive.Handle(Long("8003", "00138800"), now).kind, Reply::Kind::Ack);
    EXPECT_EQ(drive.Handle(Long("84F8", "9696"), now).kind, Reply::Kind::Ack);
    EXPECT_EQ(drive.Handle(Long("0003", ""), now).data, "0000001770"
                                                        "41");
    // A reset locks the levels again.
    EXPECT_EQ(drive.Handle(Long("84E0", ""), now).kind, Reply::Kind::None);
    EXPECT_EQ(drive.Handle(Long("8F04", "00641234"), now).nak, kNakLocked);
}

// A step is kept as the PC writes it: its frequency in tenths of a hertz, read back
// with one decimal; a frequency above 400.0 Hz or a second time part above 59 is refused.
TEST(Drive, AProgramStepReadsBackAsWritten)
{
    // readBack is compared after a refused write too, where it has to show the step that was there
    // before.
    struct StepWrite {
        const char* data;
        Reply::Kind kind;
        const char* readBack;
    };
    // The first byte is the second time part and the next the first: 1E 05 is 5 and 30. Six digits
    // of frequency follow, 00012C being 300 tenths or 30.0 Hz. 0FA0 is 4000, the highest accepted,
    // and 0FA1 is one tenth too much.
    const StepWrite writes[] = {
        {"1E0500012C10", Reply::Kind::Ack, "1E05012C2121"},  // 30.0 Hz forward, 5 and 30
        {"1E05000FA020", Reply::Kind::Ack, "1E050FA04121"},  // 400.0 Hz reverse
        {"1E05000FA120", Reply::Kind::Nak, "1E050FA04121"},  // 400.1 Hz
        {"3B0500012C10", Reply::Kind::Ack, "3B05012C2121"},  // second part 59
        {"3C0500012C10", Reply::Kind::Nak, "3B05012C2121"},  // second part 60
    };
    const auto now = Clock::now();
    // One drive serves all the rows, so their order matters: each refused row expects the step
    // left by the accepted row before it.
    Drive drive(BuiltinModels().front(), now);
    for (const StepWrite& w : writes) {
        const Reply reply = drive.Handle(Long("80CA", w.data), now);
        EXPECT_EQ(reply.kind, w.kind) << w.data;
        if (w.kind == Reply::Kind::Nak) {
            EXPECT_EQ(reply.nak, kNakRange) << w.data;
        }
        EXPECT_EQ(drive.Handle(Long("00CA", "1000"), now).data, w.readBack) << w.data;
    }
    // The fourth row is the last one accepted, so its 30.0 Hz (raw 300 with one decimal) and its
    // time of 5 and 59 remain.
    EXPECT_EQ(drive.StepText(202), "raw 300 decimals 1 direction 1 time 5 59");
    EXPECT_EQ(drive.StepText(231), std::nullopt);
}

// The maximum frequency and the high-speed maximum are one setting: a write of either
// sets the other, even outside the other's own range.
TEST(Drive, WritingPr1SetsPr18AndTheReverse)
{
    const auto now = Clock::now();
    Drive drive(BuiltinModels().front(), now);
    // The last two digits are not part of the value: 00176F is 5999, or 59.99 Hz in hundredths,
    // and 003A98 below is 15000, or 150.00 Hz.
    EXPECT_EQ(drive.Handle(Long("8001", "00176F00"), now).kind, Reply::Kind::Ack);
    EXPECT_EQ(drive.ParameterRaw(18), 5999u);
    EXPECT_EQ(drive.Handle(Long("8012", "003A9800"), now).kind, Reply::Kind::Ack);
    EXPECT_EQ(drive.ParameterRaw(1), 15000u);
    EXPECT_EQ(drive.ParameterRaw(18), 15000u);
}

// Time is passed in with each request, so the ramp is checked without waiting. 60 Hz in 5 s is 12
// Hz per second, and 12.00 Hz in hundredths is 1200, or 0x04B0.
TEST(Drive, RunsUpToTheSetFrequency)
{
    const auto start = Clock::now();
    Drive drive(BuiltinModels().front(), start);
    EXPECT_EQ(drive.Handle(Long("852F", ""), start).kind, Reply::Kind::Ack);
    // 5.0 s from 0 to 60 Hz: after one second the output is at 12 Hz.
    const auto later = start + std::chrono::seconds(1);
    EXPECT_EQ(drive.Handle(Long("0601", ""), later).data, "0004B0"
                                                          "41");
    // 0400 is the status while running; the trip adds 0800 to it, giving 0C00. The record read by
    // 0631 then starts with the trip code 20 and holds the same frequency digits as the reading
    // before the trip.
    EXPECT_EQ(drive.Handle(Long("0510", ""), later).data, "0400");
    drive.Trip(0x20, later);
    EXPECT_EQ(drive.Handle(Long("0510", ""), later).data, "0C00");
    EXPECT_EQ(drive.Handle(Long("0631", "0100"), later).data, "2000"
                                                              "0004B0"
                                                              "41");
}

// TakeDue removes what it returns, so each call continues where the last one stopped. "ef" is
// scheduled at the same instant as "abcd" but starts only when "d" is through at 4 ms, so "f" is
// complete at 6 ms.
TEST(OutputLine, PacesCharactersOneCharacterTimeApart)
{
    const auto t0 = Clock::now();
    OutputLine line(std::chrono::milliseconds(1));
    line.Schedule(t0, "abcd");
    line.Schedule(t0, "ef");  // waits for the line
    // A character is there once its last bit is: "a" at 1 ms, "b" at 2 ms.
    EXPECT_EQ(line.TakeDue(t0 + std::chrono::microseconds(2500)), "ab");
    // "c" is the next character waiting, and its last bit is through at 3 ms. Once the queue is
    // empty there is no next time at all.
    EXPECT_EQ(line.NextDue(), t0 + std::chrono::milliseconds(3));
    EXPECT_EQ(line.TakeDue(t0 + std::chrono::milliseconds(6)), "cdef");
    EXPECT_FALSE(line.NextDue().has_value());
    // With a character time of zero the whole text is due at the instant it is scheduled.
    OutputLine unpaced(Clock::duration::zero());
    unpaced.Schedule(t0, "xyz");
    EXPECT_EQ(unpaced.TakeDue(t0), "xyz");
}

// The argument of "nak" is one hex digit, so "c" is 12 and "G" is refused; left empty it means 3.
// "late" has no such default and needs its number, read as decimal.
TEST(Fault, ParsesEveryKind)
{
    EXPECT_EQ(Fault::Parse("late", "250")->value, 250);
    EXPECT_EQ(Fault::Parse("nak", "")->value, 3);
    EXPECT_EQ(Fault::Parse("nak", "c")->value, 12);
    EXPECT_EQ(Fault::Parse("garbage", "")->kind, Fault::Kind::Garbage);
    EXPECT_FALSE(Fault::Parse("late", "").has_value());
    EXPECT_FALSE(Fault::Parse("nak", "G").has_value());
    EXPECT_FALSE(Fault::Parse("explode", "").has_value());
}

TEST(FrameReply, BuildsEveryKind)
{
    // The sum covers the characters between the two control bytes: 36 + 39 + 31 + 32 hex is D2.
    // The literals are split because a \x escape takes in every hex digit that follows, so "\x02"
    // and "69" must not touch.
    EXPECT_EQ(FrameReply(Reply::WithData("12"), "69", 'G', "\r", false), "\x02"
                                                                         "6912\x03"
                                                                         "D2G\r");
    // With the last argument true only the sum changes, D0 in place of D2; the rest of the frame
    // is built as usual. The empty terminator adds nothing after the letter.
    EXPECT_EQ(FrameReply(Reply::WithData("12"), "69", 'G', "", true), "\x02"
                                                                      "6912\x03"
                                                                      "D0G");
    // An acknowledgement carries neither a sum nor a \x03, and a letter of 0 is left out of the
    // frame.
    EXPECT_EQ(FrameReply(Reply::Accepted(), "05", 0, "\r\n", false), "\x06"
                                                                     "05\r\n");
    EXPECT_EQ(FrameReply(Reply::Refused(0xC), "69", 'H', "", false), "\x15"
                                                                     "69CH");
    // Silence is an empty string: not even the terminator is sent.
    EXPECT_EQ(FrameReply(Reply::Silent(), "69", 'H', "\r", false), "");
}

}  // namespace
}  // namespace drivesim

namespace drivesim {
namespace {

// Setting a frequency and starting must not depend on the model's parameter list. Only the
// parameter read itself fails, and 0003 then gets the same code as an unknown instruction.
TEST(Drive, RunsEvenWhenTheModelListsNoParameters)
{
    StationModel bare;
    bare.name = "bare";
    const auto now = Clock::now();
    Drive drive(bare, now);
    EXPECT_EQ(drive.Handle(Long("8503", "00177000"), now).kind, Reply::Kind::Ack);
    EXPECT_EQ(drive.Handle(Long("852F", ""), now).kind, Reply::Kind::Ack);
    EXPECT_EQ(drive.Handle(Long("0642", ""), now).data, "0000003200"
                                                        "00");
    EXPECT_EQ(drive.Handle(Long("0003", ""), now).nak, kNakInstruction);
    EXPECT_EQ(drive.Handle(Long("0FE6", "7FB6"), now).data, "0003");
}

}  // namespace
}  // namespace drivesim

namespace drivesim {
namespace {

TEST(Drive, MemoryWatchReadsWordsAtAnAddress)
{
    // The simulator puts its replies on this line, so the line is declared first and outlives it.
    // With no character time, a reply can be taken at the same instant as the request.
    OutputLine line(Clock::duration::zero());
    Simulator sim(line);
    const auto now = Clock::now();
    ASSERT_TRUE(sim.AddStation(4, BuiltinModels().front(), now));
    // The same address 03E2 that 0F04 reads in the table above, and the same 0005 comes back. The
    // reply repeats the FF and the closing letter of the request.
    const std::string oneWord = "FF0FE0"
                                "03E2";
    const std::string twoWords = "FF0FF0"
                                 "6006";
    sim.OnBytes("\x05" + oneWord + CharSum(oneWord) + "G\r", now);
    EXPECT_EQ(line.TakeDue(now), "\x02"
                                 "FF0005\x03" +
                                     CharSum("FF0005") + "G\r");
    sim.OnBytes("\x05" + twoWords + CharSum(twoWords) + "H\r", now);
    const std::string reply = line.TakeDue(now);
    // Start byte, FF, eight data digits, \x03, two sum digits, then the letter and the carriage
    // return: 16 in all. The second word therefore begins at index 7, after 1 + 2 + 4 characters.
    // The length is asserted first because substr throws when its start lies beyond the end.
    ASSERT_EQ(reply.size(), 1u + 2 + 8 + 1 + 2 + 2);
    EXPECT_EQ(reply.substr(7, 4), "0001");  // the wrap flag after the write pointer
}

}  // namespace
}  // namespace drivesim
