// Every operation against the recording link: the request it sends (function,
// mode, station text, instruction code, data and reply length).
#include <functional>

#include "server/bridge/engine/tests/EngineFixture.h"

namespace bridge::testing {
namespace {

using Op = std::function<HResult(InvSession&, std::int32_t*)>;

// One row pairs a call with the fields its recorded request must have. The station isn't a column
// because the loop opens one station for the whole table and expects the same text each time.
struct RequestCase {
    const char* name;
    // Takes the session and the result pointer, with the other arguments fixed inside the lambda,
    // so one loop can run operations whose parameter lists differ widely.
    Op op;
    const char* function;
    // Mode 1 is the usual one. The E2ROM, version and region rows use 3, ReleaseLevel3 uses 2, and
    // the short form, tested apart from the table, uses 0.
    int mode;
    // Four hex digits that can carry part of the arguments. In the parameter rows the low digits
    // hold the number, 2000 stands for type 1 and 8000 for a write: parameter 3 with type 1 is
    // read as 2003 and written as A003, which is 8000 + 2000 + 3. GetErrorHistory(8, 4) splits its
    // arguments: the 8 goes into code 0638 and the 4 into the upper byte of data 0400.
    const char* code;
    const char* data;  // null: no data text
    // Number of reply characters asked for. Rows sent through Write expect 0. Reset has the code
    // 84E0 but goes through Read and asks for 4.
    int replyLength;
};

// Output targets shared by the rows. At namespace scope the lambdas can use them without a
// capture. The loop checks the request and the result code, not what lands here.
std::int32_t l;
std::int16_t s1, s2, s3, s4, s5, s6;
std::string t1, t2;
// The lower-case digits make the conversion visible: SetPuCode turns 0x12, this text and kSubNum
// into 12A1B2C0, in upper case and with a 0 filling up the last byte.
const std::string kVersion = "a1b2";
const std::string kSubNum = "c";

// Data text is fixed-width hex, and some layouts reverse the arguments. SetProgram1(201, 0, 1,
// 0x1234, 2, 3) gives 03, 02, 001234 and 10: the last argument leads, and the 1 becomes the upper
// digit of the final byte. SetParameter writes 100 as 000064 followed by 00. A 16-bit -1 goes out
// in two's complement as FFFF. Start(0, 7) sends 0000, so the cycle doesn't reach the link when
// the first argument is 0, while Start(1, 2) sends 0102.
const RequestCase kCases[] = {
    {"GetInitValue 3", [](InvSession& x, std::int32_t* r) { return x.GetInitValue(3, &l, &s1, &s2, r); }, "Read", 1,
     "4003", nullptr, 12},
    {"GetParameter 232", [](InvSession& x, std::int32_t* r) { return x.GetParameter(232, 0, &l, &s1, &s2, r); }, "Read",
     1, "00E8", nullptr, 12},
    {"GetParameter 940", [](InvSession& x, std::int32_t* r) { return x.GetParameter(940, 0, &l, &s1, &s2, r); }, "Read",
     1, "03AC", nullptr, 12},
    {"GetParameter 3 type 1", [](InvSession& x, std::int32_t* r) { return x.GetParameter(3, 1, &l, &s1, &s2, r); },
     "Read", 1, "2003", nullptr, 12},
    {"GetProgram1 201",
     [](InvSession& x, std::int32_t* r) { return x.GetProgram1(201, 0, &s1, &l, &s2, &s3, &s4, &s5, &s6, r); }, "Read",
     1, "00C9", "1000", 12},
    {"GetProgram1 230 type 1",
     [](InvSession& x, std::int32_t* r) { return x.GetProgram1(230, 1, &s1, &l, &s2, &s3, &s4, &s5, &s6, r); }, "Read",
     1, "20E6", "1000", 12},
    {"GetProgram2", [](InvSession& x, std::int32_t* r) { return x.GetProgram2(231, 0, &s1, &s2, &s3, r); }, "Read", 1,
     "00E7", nullptr, 8},
    {"GetFmAm 900 type 0", [](InvSession& x, std::int32_t* r) { return x.GetFmAm(900, 0, &l, &s1, r); }, "Read", 1,
     "0384", "1000", 12},
    {"GetFmAm 901 type 1", [](InvSession& x, std::int32_t* r) { return x.GetFmAm(901, 1, &l, &s1, r); }, "Read", 1,
     "0385", "0000", 12},
    {"AnalogMonitor 902", [](InvSession& x, std::int32_t* r) { return x.AnalogMonitor(902, &s1, &s2, &s3, r); }, "Read",
     1, "0386", "1000", 8},
    {"SetParameter 3 max", [](InvSession& x, std::int32_t* r) { return x.SetParameter(3, 0, 16777215, r); }, "Write", 1,
     "8003", "FFFFFF00", 0},
    {"SetParameter 3 type 1", [](InvSession& x, std::int32_t* r) { return x.SetParameter(3, 1, 100, r); }, "Write", 1,
     "A003", "00006400", 0},
    {"SetProgram1 201", [](InvSession& x, std::int32_t* r) { return x.SetProgram1(201, 0, 1, 0x1234, 2, 3, r); },
     "Write", 1, "80C9", "030200123410", 0},
    {"SetProgram2", [](InvSession& x, std::int32_t* r) { return x.SetProgram2(231, 0, 2, 3, r); }, "Write", 1, "80E7",
     "0302", 0},
    {"SetFmAm 900", [](InvSession& x, std::int32_t* r) { return x.SetFmAm(900, 0, 5, r); }, "Write", 1, "8384",
     "01000005", 0},
    {"SetFmAm 901 type 1", [](InvSession& x, std::int32_t* r) { return x.SetFmAm(901, 1, 5, r); }, "Write", 1, "8385",
     "00000005", 0},
    {"SetAdjust 902 analog -1", [](InvSession& x, std::int32_t* r) { return x.SetAdjust(902, 0, -1, 0, 0, r); },
     "Write", 1, "8386", "FFFF00000000", 0},
    {"SetAdjust 939", [](InvSession& x, std::int32_t* r) { return x.SetAdjust(939, 0, 0x10, 0x20, 2, r); }, "Write", 1,
     "83AB", "001000002020", 0},
    {"ParameterClear 0", [](InvSession& x, std::int32_t* r) { return x.ParameterClear(0, r); }, "Write", 1, "84F8",
     "9696", 0},
    {"ParameterClear 1", [](InvSession& x, std::int32_t* r) { return x.ParameterClear(1, r); }, "Write", 1, "84F9",
     "9966", 0},
    {"ParameterClear 2", [](InvSession& x, std::int32_t* r) { return x.ParameterClear(2, r); }, "Write", 1, "84FA",
     "5A5A", 0},
    {"SetClearValue -1", [](InvSession& x, std::int32_t* r) { return x.SetClearValue(-1, r); }, "Write", 1, "8461",
     "FFFF", 0},
    {"SetClearValue 999", [](InvSession& x, std::int32_t* r) { return x.SetClearValue(999, r); }, "Write", 1, "8461",
     "03E7", 0},
    {"GetAutoTuning", [](InvSession& x, std::int32_t* r) { return x.GetAutoTuning(&s1, r); }, "Read", 1, "0505",
     nullptr, 4},
    {"GetClearValueInfo 32", [](InvSession& x, std::int32_t* r) { return x.GetClearValueInfo(32, &l, r); }, "Read", 1,
     "0462", "0020", 8},
    {"GetE2ROM -1", [](InvSession& x, std::int32_t* r) { return x.GetE2ROM(-1, &s1, r); }, "Read", 3, "0F04", "FFFF",
     4},
    {"SetE2ROM", [](InvSession& x, std::int32_t* r) { return x.SetE2ROM(0x10, 0x1234, r); }, "Write", 3, "8F04",
     "00101234", 0},
    {"Reset", [](InvSession& x, std::int32_t* r) { return x.Reset(r); }, "Read", 1, "84E0", nullptr, 4},
    {"GetFrequency 0", [](InvSession& x, std::int32_t* r) { return x.GetFrequency(0, &l, &s1, &s2, r); }, "Read", 1,
     "0503", nullptr, 12},
    {"GetFrequency 1", [](InvSession& x, std::int32_t* r) { return x.GetFrequency(1, &l, &s1, &s2, r); }, "Read", 1,
     "0502", nullptr, 12},
    {"SetFrequency 0", [](InvSession& x, std::int32_t* r) { return x.SetFrequency(0, 6000, r); }, "Write", 1, "8503",
     "00177000", 0},
    {"SetFrequency 1", [](InvSession& x, std::int32_t* r) { return x.SetFrequency(1, 1, r); }, "Write", 1, "8502",
     "00000100", 0},
    {"GetControl", [](InvSession& x, std::int32_t* r) { return x.GetControl(&s1, r); }, "Read", 1, "0504", nullptr, 4},
    {"SetControl -1", [](InvSession& x, std::int32_t* r) { return x.SetControl(-1, r); }, "Write", 1, "8504", "FFFF",
     0},
    {"GetMode", [](InvSession& x, std::int32_t* r) { return x.GetMode(&s1, &s2, &s3, &s4, r); }, "Read", 1, "0510",
     nullptr, 4},
    {"SetMode 4", [](InvSession& x, std::int32_t* r) { return x.SetMode(4, r); }, "Write", 1, "8514", nullptr, 0},
    {"SetMode 0", [](InvSession& x, std::int32_t* r) { return x.SetMode(0, r); }, "Write", 1, "8510", nullptr, 0},
    {"GetErrorHistory 8 4",
     [](InvSession& x, std::int32_t* r) { return x.GetErrorHistory(8, 4, &s1, &l, &s2, &s3, r); }, "Read", 1, "0638",
     "0400", 12},
    {"GetErrorHistory 1 0",
     [](InvSession& x, std::int32_t* r) { return x.GetErrorHistory(1, 0, &s1, &l, &s2, &s3, r); }, "Read", 1, "0631",
     "0000", 12},
    {"ClearErrorHistory", [](InvSession& x, std::int32_t* r) { return x.ClearErrorHistory(r); }, "Write", 1, "8628",
     nullptr, 0},
    {"SetControlRun 2", [](InvSession& x, std::int32_t* r) { return x.SetControlRun(2, r); }, "Write", 1, "852F",
     nullptr, 0},
    {"SetControlRun 4", [](InvSession& x, std::int32_t* r) { return x.SetControlRun(4, r); }, "Write", 1, "853F",
     nullptr, 0},
    {"SetControlStop", [](InvSession& x, std::int32_t* r) { return x.SetControlStop(r); }, "Write", 1, "854F", nullptr,
     0},
    {"GetTraceData -2", [](InvSession& x, std::int32_t* r) { return x.GetTraceData(-2, &s1, r); }, "Read", 1, "0FE6",
     "FFFE", 4},
    {"GetTroubleA1", [](InvSession& x, std::int32_t* r) { return x.GetTroubleA1(&l, r); }, "Read", 1, "0640", nullptr,
     8},
    {"GetTroubleA2", [](InvSession& x, std::int32_t* r) { return x.GetTroubleA2(&s1, &l, &s2, &s3, r); }, "Read", 1,
     "0641", nullptr, 12},
    {"GetTroubleA3 2", [](InvSession& x, std::int32_t* r) { return x.GetTroubleA3(2, &l, &s1, &s2, r); }, "Read", 1,
     "0644", nullptr, 12},
    {"Read 255", [](InvSession& x, std::int32_t* r) { return x.Read(255, &l, &s1, &s2, r); }, "Read", 1, "076F",
     nullptr, 8},
    {"Read2 0", [](InvSession& x, std::int32_t* r) { return x.Read2(0, &l, &s1, &s2, r); }, "Read", 1, "0600", nullptr,
     8},
    {"GetInput", [](InvSession& x, std::int32_t* r) { return x.GetInput(&s1, r); }, "Read", 1, "0623", nullptr, 8},
    {"GetOutput", [](InvSession& x, std::int32_t* r) { return x.GetOutput(&s1, r); }, "Read", 1, "0624", nullptr, 8},
    {"GetInputLocation 9",
     [](InvSession& x, std::int32_t* r) { return x.GetInputLocation(9, &s1, &s2, &s3, &s4, &s5, r); }, "Read", 1,
     "0658", nullptr, 12},
    {"GetOutputLocation 1",
     [](InvSession& x, std::int32_t* r) { return x.GetOutputLocation(1, &s1, &s2, &s3, &s4, &s5, r); }, "Read", 1,
     "065A", nullptr, 12},
    {"GetOptionInput", [](InvSession& x, std::int32_t* r) { return x.GetOptionInput(&l, r); }, "Read", 1, "062A",
     nullptr, 12},
    {"GetOptionOutput", [](InvSession& x, std::int32_t* r) { return x.GetOptionOutput(&l, r); }, "Read", 1, "062B",
     nullptr, 12},
    {"GetModelCode", [](InvSession& x, std::int32_t* r) { return x.GetModelCode(&s1, &s2, &s3, r); }, "Read", 1, "0500",
     nullptr, 8},
    {"GetOption 2", [](InvSession& x, std::int32_t* r) { return x.GetOption(2, &t1, r); }, "Read", 1, "0621", nullptr,
     4},
    {"SetPuCode", [](InvSession& x, std::int32_t* r) { return x.SetPuCode(0x12, &kVersion, &kSubNum, r); }, "Write", 1,
     "8500", "12A1B2C0", 0},
    {"GetVersion 0", [](InvSession& x, std::int32_t* r) { return x.GetVersion(0, &t1, &t2, r); }, "Read", 3, "0FD0",
     nullptr, 8},
    {"GetVersion 1", [](InvSession& x, std::int32_t* r) { return x.GetVersion(1, &t1, &t2, r); }, "Read", 3, "0FD1",
     nullptr, 8},
    {"GetRegionCode", [](InvSession& x, std::int32_t* r) { return x.GetRegionCode(&s1, r); }, "Read", 3, "0FD1",
     nullptr, 8},
    {"Start 0 with cycle 7", [](InvSession& x, std::int32_t* r) { return x.Start(0, 7, r); }, "Write", 1, "8700",
     "0000", 0},
    {"Start 1 cycle 2", [](InvSession& x, std::int32_t* r) { return x.Start(1, 2, r); }, "Write", 1, "8700", "0102", 0},
    {"SetTorque -1", [](InvSession& x, std::int32_t* r) { return x.SetTorque(-1, r); }, "Write", 1, "8701", "FFFF", 0},
    {"SetStrokeLimit", [](InvSession& x, std::int32_t* r) { return x.SetStrokeLimit(10, r); }, "Write", 1, "8702",
     "000A", 0},
    {"SetAxisDirection 1", [](InvSession& x, std::int32_t* r) { return x.SetAxisDirection(1, r); }, "Write", 1, "8703",
     "0001", 0},
    {"SetFilterTimeConst", [](InvSession& x, std::int32_t* r) { return x.SetFilterTimeConst(3, r); }, "Write", 1,
     "8704", "0003", 0},
    {"GetStatus", [](InvSession& x, std::int32_t* r) { return x.GetStatus(&s1, &s2, r); }, "Read", 1, "0700", nullptr,
     4},
    {"GetRatingTorque", [](InvSession& x, std::int32_t* r) { return x.GetRatingTorque(&l, r); }, "Read", 1, "0706",
     nullptr, 8},
    {"GetData 255", [](InvSession& x, std::int32_t* r) { return x.GetData(255, &s1, &s2, r); }, "Read", 1, "0707",
     "00FF", 8},
    {"ReleaseLevel2", [](InvSession& x, std::int32_t* r) { return x.ReleaseLevel2(r); }, "Write", 1, "8F5A", "6815", 0},
    {"ReleaseLevel3", [](InvSession& x, std::int32_t* r) { return x.ReleaseLevel3(r); }, "Write", 2, "8FA5", "6816", 0},
};

class RequestVectorTest : public EngineFixture {};

// One session serves the whole table, in order. No answer is queued here, so the test relies on
// each operation accepting what the link replies by default.
TEST_F(RequestVectorTest, EachOperationSendsItsRequest)
{
    // The long form adds 100 to the station and writes the sum as two hex digits: 5 becomes 105,
    // or 0x69, hence the 69 expected of each row.
    OpenAtStation(5);
    for (const RequestCase& c : kCases) {
        // Leaves just the current row's request in the log. Without this the size check would fail
        // from the second row on.
        link_->calls.clear();
        // Starts nonzero so that an operation that returns without storing a result fails the
        // check against 0.
        std::int32_t ret = -1;
        // The row name goes into each message because the source position of a failure is the same
        // for every row.
        EXPECT_EQ(c.op(*session_, &ret), kS_OK) << c.name;
        EXPECT_EQ(ret, 0) << c.name;
        // An operation in the table sends exactly one request; GetAdjust sends two and has its own
        // test. As an ASSERT this ends the test before calls[0] could read an empty list.
        ASSERT_EQ(link_->calls.size(), 1u) << c.name;
        const RecordedCall& call = link_->calls[0];
        EXPECT_EQ(call.function, c.function) << c.name;
        EXPECT_EQ(call.mode, c.mode) << c.name;
        EXPECT_EQ(call.station, "69") << c.name;
        EXPECT_EQ(call.code, c.code) << c.name;
        // Separates a null data pointer from an empty text, which the comparison of call.data with
        // "" can't do.
        EXPECT_EQ(call.dataIsNull, c.data == nullptr) << c.name;
        // The conditional keeps a null pointer out of the string comparison.
        EXPECT_EQ(call.data, c.data == nullptr ? "" : c.data) << c.name;
        EXPECT_EQ(call.replyLength, c.replyLength) << c.name;
    }
}

// The short form has narrower fields than the table's requests: a two-digit code and a single data
// byte.
TEST_F(RequestVectorTest, ShortFormUsesThePlainStation)
{
    OpenAtStation(5);
    std::int32_t ret = -1;
    // The data byte is the low half of the argument: 0x1234 goes out as 34, and the dropped 12
    // doesn't turn the result into an error.
    EXPECT_EQ(session_->SetControl2(0x1234, &ret), kS_OK);
    ASSERT_EQ(link_->calls.size(), 1u);
    // Mode 0 goes with the station as it is, so 5 is written 05 where mode 1 writes 69.
    EXPECT_EQ(link_->calls[0].mode, 0);
    EXPECT_EQ(link_->calls[0].station, "05");
    EXPECT_EQ(link_->calls[0].code, "FA");
    EXPECT_EQ(link_->calls[0].data, "34");
}

TEST_F(RequestVectorTest, StationTextFollowsTheSelection)
{
    // 31 + 100 is 131, or 0x83. A second station besides the table's 5 shows that the text is
    // computed from the selection.
    OpenAtStation(31);
    std::int16_t control = 0;
    std::int32_t ret = -1;
    EXPECT_EQ(session_->GetControl(&control, &ret), kS_OK);
    // There is no size check before this line; at(0) throws if no request was recorded.
    EXPECT_EQ(link_->calls.at(0).station, "83");
}

// GetAdjust sends the same code twice, 922 being 0x39A, and the data word tells the requests
// apart: 1000 first, then 0000. The outputs combine both replies, so the order of the queued
// answers decides which value ends up where.
TEST_F(RequestVectorTest, GetAdjustAsksTheAnalogMonitorFirst)
{
    OpenAtStation(0);
    // Answers the first request with the 8 characters it asks for. The value 0123 must not be
    // reported; the last byte, 41, supplies the analog point and unit.
    Answer("0123"
           "00"
           "41");
    // Answers the second request with 12 characters: the analog value 0456, the six-digit gain
    // 000789 and the byte 62 for the gain point and unit.
    Answer("0456"
           "000789"
           "62");
    std::int16_t analog, analogPoint, analogUnit, gainPoint, gainUnit;
    std::int32_t gain, ret;
    // Both requests go out inside this one call, so both answers have to be queued before it.
    EXPECT_EQ(session_->GetAdjust(922, 0, &analog, &analogPoint, &analogUnit, &gain, &gainPoint, &gainUnit, &ret),
              kS_OK);
    ASSERT_EQ(link_->calls.size(), 2u);
    EXPECT_EQ(link_->calls[0].code, "039A");
    EXPECT_EQ(link_->calls[0].data, "1000");
    EXPECT_EQ(link_->calls[0].replyLength, 8);
    EXPECT_EQ(link_->calls[1].code, "039A");
    EXPECT_EQ(link_->calls[1].data, "0000");
    EXPECT_EQ(link_->calls[1].replyLength, 12);
    // Taken from the second reply; 0x123 here would mean that the first reply's value had been
    // kept.
    EXPECT_EQ(analog, 0x456);
    // The byte 41 is split into its digits: the 4 comes out as point 2 and the 1 as unit 1.
    EXPECT_EQ(analogPoint, 2);
    EXPECT_EQ(analogUnit, 1);
    EXPECT_EQ(gain, 0x789);
    // The byte 62 gives point 3 and unit 2, the point again being half the upper digit.
    EXPECT_EQ(gainPoint, 3);
    EXPECT_EQ(gainUnit, 2);
}

// CommandData leaves both texts alone: the caller supplies the complete request, and the reply
// comes back undecoded, with its control characters and the trailing AB.
TEST_F(RequestVectorTest, CommandDataPassesTheTextThrough)
{
    OpenAtStation(3);
    // The literal is split because a hex escape takes in all the hex digits that follow it. Joined
    // up, \x02 would swallow 640123 and \x03 would swallow AB.
    Answer("\x02"
           "640123\x03"
           "AB");
    const std::string send = "64039A01000";
    std::string received;
    std::int32_t ret = -1;
    EXPECT_EQ(session_->CommandData(&send, 0, 0, &received, &ret), kS_OK);
    ASSERT_EQ(link_->calls.size(), 1u);
    EXPECT_EQ(link_->calls[0].function, "CommandData");
    EXPECT_EQ(link_->calls[0].data, send);
    EXPECT_EQ(link_->calls[0].controlCode, 0);
    EXPECT_EQ(link_->calls[0].sumCode, 0);
    EXPECT_EQ(received, "\x02"
                        "640123\x03"
                        "AB");
}

// An empty text is not an error: it still goes out as one request and the call returns kS_OK.
TEST_F(RequestVectorTest, CommandDataSendsAnEmptyText)
{
    OpenAtStation(0);
    const std::string send;
    std::string received;
    std::int32_t ret = -1;
    EXPECT_EQ(session_->CommandData(&send, 4, 1, &received, &ret), kS_OK);
    ASSERT_EQ(link_->calls.size(), 1u);
    EXPECT_EQ(link_->calls[0].data, "");
}

}  // namespace
}  // namespace bridge::testing
