// One open link: sends a request frame and waits for the reply that belongs to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "linedrv/SerialPort.h"
#include "linedrv/TagSequence.h"

namespace linedrv {

struct LinkSettings {
    LineSettings line;
    std::int32_t waitTime = 0;  // -1: no wait digit
    std::int32_t trailer = 1;   // 0 none, 1 CR, 2 CR LF
    std::int32_t timeOutMs = 1000;
};

// How an exchange ended: success, or a failure with its link error number (a
// drive's refusal may carry the error digit 0).
struct Outcome {
    bool ok = false;
    std::uint32_t error = 0;

    [[nodiscard]] static Outcome Success() { return {true, 0}; }
    [[nodiscard]] static Outcome Failure(std::uint32_t error) { return {false, error}; }
};

class Link {
public:
    // `tags` is the tag sequence of the port, which outlives the link.
    Link(std::unique_ptr<SerialPort> port, const LinkSettings& settings, TagSequence& tags);

    // A typed request; `reply` receives the data of a data reply of exactly
    // `replyLength` characters. replyLength 0 asks for an acknowledgement.
    [[nodiscard]] Outcome Exchange(const std::string& station, const std::string& instruction, const std::string& data,
                                   int replyLength, std::string& reply);
    // A request composed by the caller; `reply` receives the raw reply.
    [[nodiscard]] Outcome ExchangeRaw(char control, const std::string& text, bool appendSum, std::string& reply);

private:
    struct Expectation;
    [[nodiscard]] Outcome Run(const std::string& frame, char tag, const Expectation& expect, std::string& reply);
    [[nodiscard]] Outcome Receive(char tag, const Expectation& expect, SerialPort::Clock::time_point deadline,
                                  std::string& reply);
    // After an unanswered request: reads until the line has been quiet for a few
    // character times, freeing the tags of the late replies that come meanwhile.
    void DrainLateReplies();
    void ReleaseTags(const std::string& received);

    std::unique_ptr<SerialPort> port_;
    LinkSettings settings_;
    TagSequence& tags_;
    bool unanswered_ = false;
};

}  // namespace linedrv
