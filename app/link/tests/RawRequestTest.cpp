/*
 * Exercises the raw request path: building the request text, checking the reply's sum, resending,
 * and decoding the values. A scripted line stands in for the port; it records each request and
 * hands back the next prepared result and reply, so a test can check both what was sent and how
 * often. Replies are STX, body, ETX and a hexadecimal sum, and the body opens with the station
 * number plus 100, which must match the station asked.
 */
#include "app/link/RawRequest.h"
#include "app/link/ResultCodes.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

const QChar kStx(2);
const QChar kEtx(3);
const QChar kNak(21);

// A reply carrying `body` between STX and ETX with its right sum.
QString Reply(const QString& body)
{
    unsigned sum = 0;
    for (QChar c : body) {
        sum += c.unicode();
    }
    // The sum covers the body alone, without STX and ETX, and keeps only its low byte. For "12" it
    // is 49 + 50 = 99, written as "63".
    return QString(kStx) + body + kEtx + QString::number(sum & 0xFF, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// Answers each request with the next scripted reply and result.
struct ScriptedLine {
    struct Answer {
        std::uint32_t result;
        QString reply;
    };
    std::deque<Answer> answers;
    std::vector<QString> requests;

    // The returned function holds a pointer to this object, so the ScriptedLine must outlive it.
    RawSend Sender()
    {
        return [this](const QString& request, QString& reply) {
            requests.push_back(request);
            // A script that has run out answers with a time-out, so one request more than expected
            // shows up as a different result. The answer is copied because pop_front destroys the
            // original.
            Answer a = answers.empty() ? Answer{kResultTimeout, {}} : answers.front();
            if (!answers.empty()) {
                answers.pop_front();
            }
            reply = a.reply;
            return a.result;
        };
    }
};

TEST(RawRequestTest, RequestTexts)
{
    // Station 0 is sent as 100, hexadecimal 64, and station 31 as 131, hexadecimal 83. The number
    // follows in four digits, 922 being 039A, then a "0" and the given text.
    EXPECT_EQ(RawRequestText(0, 922, QStringLiteral("1000")), QStringLiteral("64039A01000"));
    EXPECT_EQ(RawRequestText(0, 922, QStringLiteral("0000")), QStringLiteral("64039A00000"));
    EXPECT_EQ(RawRequestText(31, 923, QStringLiteral("1000")), QStringLiteral("83039B01000"));
    EXPECT_EQ(RawRequestText(31, 923, QStringLiteral("0000")), QStringLiteral("83039B00000"));
    EXPECT_EQ(RawRequestText(5, 1, QStringLiteral("1000")), QStringLiteral("69000101000"));
}

struct SumCase {
    const char* name;
    QString reply;
    bool passes;
};

TEST(RawRequestTest, CheckReplySum)
{
    const QString data = QString(300, QLatin1Char('\x01'));  // adds up to 0x12C, low byte 2C
    // The sum is compared as a number, so lower-case digits and a single digit pass.
    const std::vector<SumCase> cases = {
        {"right", QString(kStx) + "12" + kEtx + "63", true},
        {"wrong", QString(kStx) + "12" + kEtx + "64", false},
        {"lower case", QString(kStx) + "kk" + kEtx + "d6", true},
        {"no ETX", QString(kStx) + "1263", false},
        {"nothing after ETX", QString(kStx) + "12" + kEtx, false},
        {"not hexadecimal", QString(kStx) + "12" + kEtx + "G3", false},
        {"empty", QString(), false},
        {"low byte", QString(kStx) + data + kEtx + "2C", true},
        {"low byte A3", Reply(QString(QChar(0xA3)) + QChar(0x100)), true},
        {"single sum character", QString(kStx) + QChar(5) + kEtx + "5", true},
    };
    for (const SumCase& c : cases) {
        QStringList codes;
        EXPECT_EQ(CheckReplySum(c.reply, static_cast<int>(c.reply.size()), codes), c.passes) << c.name;
        // The codes are filled in, one per character, even when the check fails.
        EXPECT_EQ(codes.size(), c.reply.size()) << c.name;
    }
    QStringList codes;
    EXPECT_TRUE(CheckReplySum(QString(kStx) + "12" + kEtx + "63", 6, codes));
    EXPECT_EQ(codes, (QStringList{"2", "49", "50", "3", "54", "51"}));
    // A length of 4 ends the reply at ETX and cuts off the sum digits, so the same text now fails.
    EXPECT_FALSE(CheckReplySum(QString(kStx) + "12" + kEtx + "63", 4, codes));
}

TEST(RawRequestTest, NakThenAcceptedReplyGoesOnWithTheSecond)
{
    ScriptedLine line;
    // FFFF is read as a signed 16-bit value, -1. The last byte packs two fields: 41 hexadecimal is
    // 2 * 32 + 1, giving 2 decimals and unit 1.
    line.answers = {{0, QString(kNak) + "64" + kEtx + "00"}, {0, Reply("64FFFF0041")}};
    AnalogReading out;
    EXPECT_EQ(ReadAnalogMonitorRaw(0, 922, 3, line.Sender(), out), 0u);
    EXPECT_EQ(line.requests.size(), 2u);
    EXPECT_EQ(out.value, -1);
    EXPECT_EQ(out.decimals, 2);
    EXPECT_EQ(out.unit, 1);
}

TEST(RawRequestTest, RefusedAndGarbledRepliesAreSentRetryPlusOneTimes)
{
    // A retry count of 2 allows three sends. The last reply decides the result: a NAK gives a link
    // failure here, and junk gives a sum mismatch below, whatever came before.
    ScriptedLine nak;
    nak.answers = {
        {0, QString(kStx) + "1" + kEtx + "32"}, {0, QString(kNak) + kEtx + "00"}, {0, QString(kNak) + kEtx + "00"}};
    AnalogReading out;
    EXPECT_EQ(ReadAnalogMonitorRaw(0, 922, 2, nak.Sender(), out), kResultLinkFailure);
    EXPECT_EQ(nak.requests.size(), 3u);

    ScriptedLine garbled;
    garbled.answers = {{0, QString(kNak) + kEtx + "00"}, {0, QStringLiteral("junk")}};
    EXPECT_EQ(ReadAnalogMonitorRaw(0, 922, 1, garbled.Sender(), out), kResultSumMismatch);
    EXPECT_EQ(garbled.requests.size(), 2u);
}

TEST(RawRequestTest, FailedSendEndsAtOnce)
{
    ScriptedLine line;
    QString reply = QStringLiteral("kept");
    // Only bad replies are resent; a failed send ends the call despite three retries left. The
    // caller's text also survives, although the sender stored an empty reply in the string it was
    // given.
    EXPECT_EQ(SendCheckedRequest(QStringLiteral("x"), 3, line.Sender(), reply), kResultTimeout);
    EXPECT_EQ(line.requests.size(), 1u);
    EXPECT_EQ(reply, QStringLiteral("kept"));
}

TEST(RawRequestTest, EchoOfAnotherStationIsRefusedWithTheValuesWritten)
{
    ScriptedLine line;
    // 6A is 106, station 6, while station 5 was asked. The values are decoded before the refusal
    // is returned, so callers must look at the result before using them. A resend would have met
    // the empty script and ended in a time-out.
    line.answers = {{0, Reply("6A01F40021")}};
    AnalogReading out;
    EXPECT_EQ(ReadAnalogMonitorRaw(5, 922, 3, line.Sender(), out), kResultStationRefused);
    EXPECT_EQ(out.value, 500);
    EXPECT_EQ(out.decimals, 1);
    EXPECT_EQ(out.unit, 1);
}

TEST(RawRequestTest, ShortAcceptedReplyIsGarbled)
{
    ScriptedLine line;
    // The sum is right but the body stops inside the value, so the length is checked before
    // anything is stored and the earlier 7 remains.
    line.answers = {{0, Reply("64FF")}};
    AnalogReading out;
    out.value = 7;
    EXPECT_EQ(ReadAnalogMonitorRaw(0, 922, 0, line.Sender(), out), kResultSumMismatch);
    EXPECT_EQ(out.value, 7);
}

TEST(RawRequestTest, AdjustReadsBothReplies)
{
    ScriptedLine line;
    // The analog reading is spread over both replies. E4 in the first gives 7 decimals and unit 4
    // (7 * 32 + 4), while the second carries the value itself, FF38 or -200, then 0186A0, which is
    // 100000, and 43 for 2 decimals and unit 3.
    line.answers = {{0, Reply("83000000E4")}, {0, Reply("83FF380186A043")}};
    AdjustReading out;
    EXPECT_EQ(ReadAdjustRaw(31, 923, 3, line.Sender(), out), 0u);
    EXPECT_EQ(line.requests, (std::vector<QString>{"83039B01000", "83039B00000"}));
    EXPECT_EQ(out.analog, -200);
    EXPECT_EQ(out.analogDecimals, 7);
    EXPECT_EQ(out.analogUnit, 4);
    EXPECT_EQ(out.offsetGain, 100000);
    EXPECT_EQ(out.offsetGainDecimals, 2);
    EXPECT_EQ(out.offsetGainUnit, 3);

    ScriptedLine other;
    // One wrong echo is enough: the first reply names station 32, and the correct 83 in the second
    // does not make up for it.
    other.answers = {{0, Reply("84000000E4")}, {0, Reply("83FF380186A043")}};
    EXPECT_EQ(ReadAdjustRaw(31, 923, 3, other.Sender(), out), kResultStationRefused);
}

}  // namespace
