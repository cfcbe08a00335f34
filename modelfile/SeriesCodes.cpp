/*
 * Finds the series code of a model name from its first five characters, matching case exactly; a
 * shorter or unlisted name gives 0.
 */
#include "modelfile/SeriesCodes.h"

#include <array>
#include <utility>

int SeriesOfModelName(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, int>, 7> kSeries = {{
        {"VQ-L3", kSeriesL3},
        {"VQ-M3", kSeriesM3},
        {"VQ-M4", kSeriesM4},
        {"VQ-N3", kSeriesN3},
        {"VQ-R3", kSeriesR3},
        {"VQ-P3", kSeriesP3},
        {"VQ-K3", kSeriesK3},
    }};
    const std::string_view head = name.substr(0, 5);
    for (const auto& [prefix, code] : kSeries) {
        if (head == prefix) {
            // The size test guards the eighth character: "VQ-M3-1J" gives kSeriesM3J, "VQ-M3"
            // kSeriesM3.
            return code == kSeriesM3 && name.size() > 7 && name[7] == 'J' ? kSeriesM3J : code;
        }
    }
    return 0;
}
