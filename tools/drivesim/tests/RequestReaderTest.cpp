/*
 * Checks how RequestReader cuts a byte stream into Request values. Bytes go in through Feed in
 * pieces of any size, and finished requests are appended to the caller's vector. A request with a
 * wrong sum or a foreign station is still delivered, with flags that tell the receiver so.
 */
#include "tools/drivesim/RequestReader.h"

#include <gtest/gtest.h>

namespace drivesim {
namespace {

// ENQ + body + its sum + rest.
std::string Frame(const std::string& body, const std::string& rest)
{
    return "\x05" + body + CharSum(body) + rest;
}

struct ReaderCase {
    const char* name;
    std::string bytes;
    int station;
    bool shortForm;
    const char* instruction;
    int wait;
    const char* data;
    char tag;
    const char* trailer;
};

TEST(RequestReader, DecodesEveryFraming)
{
    // In the long form the station is two hexadecimal digits offset by 0x64: "69" is station 5 and
    // "83" is 31. The short form "05" gives 5 directly. The wait digit is optional: "07FA0" after
    // the instruction is wait 0 with data "7FA0", while "6815" is data alone.
    const ReaderCase cases[] = {
        {"CR and tag", Frame("6900030", "G\r"), 5, false, "0003", 0, "", 'G', "\r"},
        {"CR LF",
         Frame("6985033"
               "00177000",
               "H\r\n"),
         5, false, "8503", 3, "00177000", 'H', "\r\n"},
        {"tag only",
         Frame("830FE60"
               "7FA0",
               "Z"),
         31, false, "0FE6", 0, "7FA0", 'Z', ""},
        {"no tag", Frame("640505", "\r"), 0, false, "0505", 0, "", 0, "\r"},
        {"no wait digit",
         Frame("648F5A"
               "6815",
               "J\r"),
         0, false, "8F5A", 0, "6815", 'J', "\r"},
        {"short form",
         Frame("05FA0"
               "02",
               "K\r"),
         5, true, "FA", 0, "02", 'K', "\r"},
        {"noise before", "zz\x06" + Frame("6400030", "G\r"), 0, false, "0003", 0, "", 'G', "\r"},
    };
    for (const ReaderCase& c : cases) {
        RequestReader reader;
        std::vector<Request> out;
        reader.Feed(c.bytes, out);
        ASSERT_EQ(out.size(), 1u) << c.name;
        const Request& r = out[0];
        EXPECT_TRUE(r.sumOk) << c.name;
        EXPECT_TRUE(r.wellFormed) << c.name;
        EXPECT_EQ(r.station, c.station) << c.name;
        EXPECT_EQ(r.shortForm, c.shortForm) << c.name;
        EXPECT_EQ(r.instruction, c.instruction) << c.name;
        EXPECT_EQ(r.waitDigit, c.wait) << c.name;
        EXPECT_EQ(r.data, c.data) << c.name;
        EXPECT_EQ(r.tag, c.tag) << c.name;
        EXPECT_EQ(r.trailer, c.trailer) << c.name;
    }
}

TEST(RequestReader, AssemblesRequestsSplitAcrossReads)
{
    const std::string bytes = Frame("6900030", "G\r") + Frame("6900010", "H\r");
    RequestReader reader;
    std::vector<Request> out;
    // One byte per call makes the reader keep its state between calls; the CR arriving after a tag
    // must not count as another request.
    for (char c : bytes)
        reader.Feed(std::string(1, c), out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].instruction, "0001");
}

TEST(RequestReader, FlagsWrongSumsForeignStationsAndTheAnyStationText)
{
    RequestReader reader;
    std::vector<Request> out;
    // ENQ is a literal of its own because a hexadecimal escape would swallow the digits that
    // follow. The right sum would be "62", not "00".
    reader.Feed("\x05"
                "6900030"
                "00"
                "G\r",
                out);
    // 0xFE less 0x64 is 154, beyond the stations, whereas "FF" below addresses any station.
    reader.Feed(Frame("FE0FE0", "\r"), out);
    reader.Feed(Frame("FF0FE0"
                      "6002",
                      "\r"),
                out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_FALSE(out[0].sumOk);
    EXPECT_EQ(out[1].station, -1);
    EXPECT_FALSE(out[1].wellFormed);
    EXPECT_TRUE(out[2].anyStation);
    EXPECT_EQ(out[2].instruction, "0FE0");
    EXPECT_EQ(out[2].data, "6002");
}

TEST(RequestReader, SumIsTheLowByte)
{
    EXPECT_EQ(CharSum("12"), "63");
    // Seven times 0x5A is 0x276, of which "76" remains.
    EXPECT_EQ(CharSum(std::string(7, 'Z')), "76");
}

}  // namespace
}  // namespace drivesim

namespace drivesim {
namespace {

TEST(RequestReader, ATagLetterInsideTheDataDoesNotEndTheRequest)
{
    // "12" is the sum of what precedes the "G" in the data only by construction of
    // the test; the request still runs to its own sum and tag.
    std::string body = "648500"
                       "01";
    // The sum so far is "98", so the data contains "98G", which looks like a sum and tag. The real
    // end is the sum "80" over the longer body, followed by H.
    body += CharSum(body) + "G" + "0";
    const std::string frame = "\x05" + body + CharSum(body) + "H\r";
    RequestReader reader;
    std::vector<Request> out;
    reader.Feed(frame, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0].sumOk);
    EXPECT_EQ(out[0].tag, 'H');
    EXPECT_EQ(out[0].instruction, "8500");
}

}  // namespace
}  // namespace drivesim
