// What a station answers to one request, and the reply frame that carries it:
// STX station data ETX sum [tag] trailer, ACK station [tag] trailer, or
// NAK station error-digit [tag] trailer.
#pragma once

#include <string>

namespace drivesim {

// Reasons a drive gives with NAK (one hexadecimal digit).
enum NakCode : int {
    kNakSum = 0x2,          // the request's sum was wrong
    kNakFormat = 0x3,       // the request's fields could not be told apart
    kNakMode = 0xA,         // not allowed in the present operation mode or run state
    kNakInstruction = 0xB,  // unknown instruction code
    kNakRange = 0xC,        // data outside the allowed range
    kNakLocked = 0xD,       // access level not released, or a wrong access code
};

struct Reply {
    enum class Kind { None, Data, Ack, Nak };
    Kind kind = Kind::None;
    std::string data;
    int nak = 0;

    [[nodiscard]] static Reply Silent() { return {}; }
    [[nodiscard]] static Reply WithData(std::string text) { return {Kind::Data, std::move(text), 0}; }
    [[nodiscard]] static Reply Accepted() { return {Kind::Ack, {}, 0}; }
    [[nodiscard]] static Reply Refused(int code) { return {Kind::Nak, {}, code}; }
};

// The frame of `reply` for the station text; `corruptSum` sends a wrong sum.
[[nodiscard]] std::string FrameReply(const Reply& reply, const std::string& stationText, char tag,
                                     const std::string& trailer, bool corruptSum);

}  // namespace drivesim
