/*
 * Builds hexadecimal request texts, sends them through a caller-supplied function and turns the
 * replies into numbers. Both reads go the same way: RawRequestText makes the text,
 * SendCheckedRequest repeats it within the retry limit until CheckReplySum accepts a reply that
 * does not start with NAK, and Field cuts the fields out by position. The station echoed in the
 * reply is compared last, after the output has been filled. No state is kept between calls.
 */
#include "app/link/RawRequest.h"

#include "app/link/ResultCodes.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kStx = 2;
constexpr int kEtx = 3;
constexpr int kNak = 21;

QString Hex(unsigned value, int width)
{
    // A short number is padded with blanks on the left; one with more digits than `width` keeps
    // only its leading ones.
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char(' '), true);
}

bool IsHex(const QString& text)
{
    // The empty case needs its own test, because all_of is true for an empty range.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'));
    });
}

// The hexadecimal field at 1-based `position`; nullopt when the reply is too
// short or the field holds anything but hexadecimal digits.
std::optional<std::uint32_t> Field(const QString& reply, int position, int width)
{
    if (reply.size() < position - 1 + width) {
        return std::nullopt;
    }
    const QString field = reply.mid(position - 1, width);
    if (!IsHex(field)) {
        return std::nullopt;
    }
    return field.toUInt(nullptr, 16);
}

// Decimals and unit of an attribute byte: bits 5 to 7 and bits 0 to 4.
void SplitAttribute(std::uint32_t attribute, std::int16_t& decimals, std::int16_t& unit)
{
    // For example, 0x4A gives 0x40 / 32 = 2 decimals and unit 10.
    decimals = static_cast<std::int16_t>((attribute & 0xE0u) / 32);
    unit = static_cast<std::int16_t>(attribute & 0x1Fu);
}

std::int16_t Signed16(std::uint32_t v)
{
    // The low 16 bits are read as two's complement, so FFFE becomes -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
}

}  // namespace

QString RawRequestText(int station, int paramNo, const QString& data)
{
    QString text = Hex(static_cast<std::uint16_t>(station + 100), 2) + Hex(static_cast<std::uint16_t>(paramNo), 4) +
                   QLatin1Char('0') + data;
    // Station 3, parameter 5 and data 1000 give "67   501000" before this line and "67000501000"
    // after it; blanks within `data` would become zeros too.
    text.replace(QLatin1Char(' '), QLatin1Char('0'));
    return text;
}

bool CheckReplySum(const QString& reply, int length, QStringList& codes)
{
    const int n = std::min<int>(length, static_cast<int>(reply.size()));
    codes.clear();
    unsigned sum = 0;
    bool inData = false;
    bool afterEtx = false;
    int count = 0;
    QString sumText;
    for (int i = 0; i < n; ++i) {
        const int c = reply.at(i).unicode();
        codes.append(QString::number(c));
        // ETX ends the data before the addition and STX opens it after, so neither of the two
        // counts in the sum. With the characters 1 and 2 between them the sum is 49 + 50 = 99, or
        // 63 in hexadecimal, and the characters 6 and 3 after ETX match.
        if (c == kEtx) {
            inData = false;
        }
        if (inData) {
            sum += static_cast<unsigned>(c);
        } else if (afterEtx && count < 2) {
            sumText.append(reply.at(i));
            ++count;
        }
        if (c == kStx) {
            inData = true;
        } else if (c == kEtx) {
            afterEtx = true;
            count = 0;
        }
    }
    return IsHex(sumText) && (sum & 0xFFu) == sumText.toUInt(nullptr, 16);
}

std::uint32_t SendCheckedRequest(const QString& request, int retryCount, const RawSend& send, QString& reply)
{
    std::uint32_t err = kResultOk;
    for (int attempt = 0; attempt <= retryCount; ++attempt) {
        QString text;
        const std::uint32_t r = send(request, text);
        if (r != kResultOk) {
            return r;
        }
        QStringList codes;
        // An empty reply has no sum characters and fails here, so front() below has a character to
        // read.
        if (!CheckReplySum(text, static_cast<int>(text.size()), codes)) {
            err = kResultSumMismatch;
        } else if (text.front().unicode() == kNak) {
            err = kResultLinkFailure;
        } else {
            reply = text;
            return kResultOk;
        }
    }
    return err;
}

std::uint32_t ReadAnalogMonitorRaw(int station, int paramNo, int retryCount, const RawSend& send, AnalogReading& out)
{
    QString reply;
    if (const std::uint32_t r =
            SendCheckedRequest(RawRequestText(station, paramNo, QStringLiteral("1000")), retryCount, send, reply);
        r != kResultOk) {
        return r;
    }
    const auto echo = Field(reply, 2, 2);
    const auto value = Field(reply, 4, 4);
    const auto attribute = Field(reply, 10, 2);
    if (!echo || !value || !attribute) {
        return kResultSumMismatch;
    }
    out.value = Signed16(*value);
    SplitAttribute(*attribute, out.decimals, out.unit);
    return static_cast<int>(*echo) - 100 == station ? kResultOk : kResultStationRefused;
}

std::uint32_t ReadAdjustRaw(int station, int paramNo, int retryCount, const RawSend& send, AdjustReading& out)
{
    QString first;
    QString second;
    if (const std::uint32_t r =
            SendCheckedRequest(RawRequestText(station, paramNo, QStringLiteral("1000")), retryCount, send, first);
        r != kResultOk) {
        return r;
    }
    if (const std::uint32_t r =
            SendCheckedRequest(RawRequestText(station, paramNo, QStringLiteral("0000")), retryCount, send, second);
        r != kResultOk) {
        return r;
    }
    // The first reply supplies only the analog value's attribute; the number itself comes from the
    // second.
    const auto echo1 = Field(first, 2, 2);
    const auto attribute1 = Field(first, 10, 2);
    const auto echo2 = Field(second, 2, 2);
    const auto analog = Field(second, 4, 4);
    // Six digits reach at most 16777215, so unlike the analog value this one is never negative.
    const auto offsetGain = Field(second, 8, 6);
    const auto attribute2 = Field(second, 14, 2);
    if (!echo1 || !attribute1 || !echo2 || !analog || !offsetGain || !attribute2) {
        return kResultSumMismatch;
    }
    out.analog = Signed16(*analog);
    out.offsetGain = static_cast<std::int32_t>(*offsetGain);
    SplitAttribute(*attribute2, out.offsetGainDecimals, out.offsetGainUnit);
    SplitAttribute(*attribute1, out.analogDecimals, out.analogUnit);
    const bool sameStation = static_cast<int>(*echo1) == station + 100 && static_cast<int>(*echo2) == station + 100;
    return sameStation ? kResultOk : kResultStationRefused;
}
