// The link side of the frame format described in linedrv.h: building request
// frames and picking reply frames out of the received byte stream.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace linedrv {

inline constexpr char kStx = 0x02;
inline constexpr char kEtx = 0x03;
inline constexpr char kEnq = 0x05;
inline constexpr char kAck = 0x06;
inline constexpr char kNak = 0x15;

// The sum field over `chars`: low 8 bits of the character-code sum, two upper-case hex digits.
[[nodiscard]] std::string SumText(std::string_view chars);

// control (0 for none) + body + [sum of body] + tag + trailer (0 none, 1 CR, 2 CR LF).
[[nodiscard]] std::string BuildFrame(char control, std::string_view body, bool appendSum, char tag, int trailer);

// The next request tag after `tag` (G..Z, wrapping).
[[nodiscard]] char NextTag(char tag);

struct ReplyFrame {
    enum class Kind { Data, Ack, Nak, Garbage };
    Kind kind = Kind::Garbage;
    std::string station;  // two characters
    std::string data;     // data frames: the characters between station and ETX
    bool sumOk = false;   // data frames: the sum field matches
    char tag = 0;
    std::string raw;  // from the control character to the sum or error digit
};

// Cuts the received bytes into reply frames. Bytes that cannot be part of a
// frame come out as Garbage frames; trailer bytes between frames are skipped.
class ReplyScanner {
public:
    void Feed(char byte, std::vector<ReplyFrame>& out);
    void Reset();

private:
    void Finish(std::vector<ReplyFrame>& out);
    void Drop(std::vector<ReplyFrame>& out);

    std::string frame_;
    bool sawEtx_ = false;
    int tailLeft_ = 0;
};

}  // namespace linedrv
