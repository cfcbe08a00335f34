#include "app/params/ParamDefReader.h"

#include <cstdint>
#include <cstdlib>

// The parameter section from arbitrary bytes: the reader returns, never fills more
// records than the table has room for, and every record it fills has its arrays
// sized by its counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = "[Paramater]\r\n" + std::string(reinterpret_cast<const char*>(data), size);
    StationAdjustments station;
    station.Series = size % 2 == 0 ? 37 : 247;
    station.OptionNames = {QStringLiteral("K3N             "), QString(), QString()};
    for (int codePage : {932, 1252}) {
        ModelFileContents model;
        std::string refusal;
        (void)ParseModelFile(bytes, codePage, model, refusal);
        std::vector<ParamDef> defs(8);
        DefReadError error;
        (void)ReadParamDefRecords(model, station, defs, error);
        if (defs.size() != 8) {
            std::abort();
        }
        for (const ParamDef& d : defs) {
            const bool empty = d.Ranges.empty() && d.Conditions.empty();
            if (!empty && (d.Ranges.size() != static_cast<std::size_t>(d.RangeCount) + 1 ||
                           d.Conditions.size() != static_cast<std::size_t>(d.CondCount))) {
                std::abort();
            }
        }
    }
    return 0;
}
