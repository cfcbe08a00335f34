// Text lines read from a file descriptor (standard input, the control FIFO) as
// they complete.
#pragma once

#include <string>
#include <vector>

namespace drivesim {

class LineInput {
public:
    explicit LineInput(int fd) : fd_(fd) {}

    // Appends the lines completed by what can be read now; false at end of input
    // or when the descriptor cannot be read any more.
    bool Read(std::vector<std::string>& lines);

private:
    int fd_;
    std::string pending_;
};

}  // namespace drivesim
