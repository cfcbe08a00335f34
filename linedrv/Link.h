// One open link: sends a request frame and waits for the reply that belongs to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "linedrv/SerialPort.h"

namespace linedrv {

struct LinkSettings {
    LineSettings line;
    std::int32_t waitTime = 0;  // -1: no wait digit
    std::int32_t trailer = 1;   // 0 none, 1 CR, 2 CR LF
    std::int32_t timeOutMs = 2000;
};

class Link {
public:
    Link(std::unique_ptr<SerialPort> port, const LinkSettings& settings);

    // A typed request; `reply` receives the data of a data reply of exactly
    // `replyLength` characters. replyLength 0 asks for an acknowledgement.
    // Returns 0 or a link error number.
    [[nodiscard]] std::uint32_t Exchange(const std::string& station, const std::string& instruction,
                                         const std::string& data, int replyLength, std::string& reply);
    // A request composed by the caller; `reply` receives the raw reply.
    [[nodiscard]] std::uint32_t ExchangeRaw(char control, const std::string& text, bool appendSum, std::string& reply);

private:
    struct Expectation;
    [[nodiscard]] std::uint32_t Run(const std::string& frame, const Expectation& expect, std::string& reply);

    std::unique_ptr<SerialPort> port_;
    LinkSettings settings_;
    char tag_ = 'Z';
};

}  // namespace linedrv
