/*
 * Turns a reply's kind, data and error code into the characters that go on the line, echoing the
 * request's station text, tag and trailer; a reply of kind None gives an empty string.
 */
#include "tools/drivesim/Reply.h"

#include "tools/drivesim/RequestReader.h"

namespace drivesim {

std::string FrameReply(const Reply& reply, const std::string& stationText, char tag, const std::string& trailer,
                       bool corruptSum)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string frame;
    switch (reply.kind) {
    case Reply::Kind::None:
        return {};
    case Reply::Kind::Data: {
        std::string sum = CharSum(stationText + reply.data);
        // The last digit is swapped for one that surely differs: 3A becomes 30, and 30 becomes 31.
        if (corruptSum)
            sum[1] = sum[1] == '0' ? '1' : '0';
        frame = "\x02" + stationText + reply.data + "\x03" + sum;
        break;
    }
    case Reply::Kind::Ack:
        frame = "\x06" + stationText;
        break;
    case Reply::Kind::Nak:
        frame = "\x15" + stationText + kDigits[reply.nak & 0xF];
        break;
    }
    if (tag != 0)
        frame += tag;
    return frame + trailer;
}

}  // namespace drivesim
