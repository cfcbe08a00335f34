// The drive side of the serial framing: cuts the bytes that arrive from the PC
// into requests. A request is ENQ, station, instruction, optional wait digit,
// data, two sum digits, an optional tag letter (G..Z) and an optional trailer
// (CR or CR LF). Without a trailer the request ends at the first tag letter whose
// two preceding characters are the right sum and after which the read ends or a
// trailer or the next request follows.
#pragma once

#include <string>
#include <vector>

namespace drivesim {

struct Request {
    std::string stationText;  // the two station characters as received
    int station = -1;         // 0..31, or -1 when the text addresses no single station
    bool anyStation = false;  // station text FF: whichever station is on the line
    bool shortForm = false;   // two-character instruction (station text 00..1F)
    std::string instruction;
    int waitDigit = 0;
    std::string data;
    bool sumOk = false;
    bool wellFormed = false;     // the fields could be told apart
    char tag = 0;                // 0: the request carried none
    std::string trailer;         // as received: "", "\r" or "\r\n"
    std::size_t wireLength = 0;  // characters of the whole frame
};

class RequestReader {
public:
    // Feeds received bytes; complete requests are appended to `out`.
    void Feed(const std::string& bytes, std::vector<Request>& out);

private:
    void Complete(std::string body, char tag, std::string trailer, std::vector<Request>& out);
    [[nodiscard]] bool EndsAtTag(char byte) const;

    bool inFrame_ = false;
    std::string frame_;  // after ENQ
};

// The field decoding of a request body (station .. data, without sum). Station
// texts 00..1F take a two-character instruction, 64..83 and FF four characters.
[[nodiscard]] Request DecodeBody(const std::string& body);

// The low 8 bits of the character sum, as two upper-case hexadecimal digits.
[[nodiscard]] std::string CharSum(const std::string& text);

}  // namespace drivesim
