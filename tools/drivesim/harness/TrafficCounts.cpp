/*
 * Picks the known word and number pairs out of a traffic answer and skips other words: "ok in 12
 * out 30 requests 1 wait_ms 10" gives 42 characters, one request and 10 ms.
 */
#include "tools/drivesim/harness/TrafficCounts.h"

#include <sstream>

namespace drivesim {

TrafficCounts ParseTraffic(const std::string& answer)
{
    std::istringstream in(answer);
    std::string word;
    TrafficCounts t;
    double received = 0;
    double sent = 0;
    while (in >> word) {
        if (word == "in") {
            in >> received;
        } else if (word == "out") {
            in >> sent;
        } else if (word == "requests") {
            in >> t.requests;
        } else if (word == "wait_ms") {
            in >> t.waitMs;
        }
    }
    t.chars = received + sent;
    return t;
}

}  // namespace drivesim
