/*
 * Turns the command line into Options, from left to right. --help and --log stand alone; the other
 * options take the next argument as their value. The first problem ends the parse with a message
 * in `error`, and what was stored before it stays in `options`.
 */
#include "tools/drivesim/Options.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace drivesim {

namespace {

bool ToLong(const std::string& text, long low, long high, long& value)
{
    // strtol would accept an empty text as 0. A number too large for long comes back as the
    // largest long, which the range check refuses.
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return *end == '\0' && value >= low && value <= high;
}

// "a:b:c" into at most three parts.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Stops after two colons, so the last part keeps any further ones: "1:late:5:6" gives "1",
    // "late" and "5:6". There is at least one part even for an empty text, so callers may use
    // parts[0] unchecked.
    while (parts.size() < 2) {
        const std::size_t colon = text.find(':', start);
        if (colon == std::string::npos)
            break;
        parts.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

bool ParseOptions(int argc, char** argv, Options& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            error = "help";
            return false;
        }
        if (option == "--log") {
            options.log = true;
            continue;
        }
        static const std::string kWithValue[] = {"--station", "--models",    "--link", "--control",
                                                 "--baud",    "--char-bits", "--fault"};
        // Checked before the value is fetched, so that an unknown option at the end is reported as
        // unknown and not as missing its value.
        if (std::find(std::begin(kWithValue), std::end(kWithValue), option) == std::end(kWithValue)) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = "missing value after " + option;
            return false;
        }
        // Moves past the value as well, so the loop does not take it for an option.
        const std::string value = argv[++i];
        long number = 0;
        if (option == "--station") {
            const auto parts = Split(value);
            if (!ToLong(parts[0], 0, 31, number)) {
                error = "bad station " + value;
                return false;
            }
            options.stations.push_back(
                {static_cast<int>(number), parts.size() > 1 ? value.substr(parts[0].size() + 1) : ""});
        } else if (option == "--models") {
            options.modelsDir = value;
        } else if (option == "--link") {
            options.link = value;
        } else if (option == "--control") {
            options.control = value;
        } else if (option == "--baud") {
            if (!ToLong(value, 50, 4000000, options.baud)) {
                error = "bad baud rate " + value;
                return false;
            }
        } else if (option == "--char-bits") {
            if (!ToLong(value, 7, 13, number)) {
                error = "bad character size " + value;
                return false;
            }
            options.charBits = static_cast<int>(number);
        } else {  // --fault
            const auto parts = Split(value);
            // The number and a second part are required. The word for the kind is stored as given,
            // without a check of its spelling here.
            if (parts.size() < 2 || !ToLong(parts[0], 0, 31, number)) {
                error = "bad fault " + value;
                return false;
            }
            options.faults.push_back({static_cast<int>(number), parts[1], parts.size() > 2 ? parts[2] : ""});
        }
    }
    return true;
}

}  // namespace drivesim
