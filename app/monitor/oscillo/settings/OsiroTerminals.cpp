/*
 * Gives each drive series its fixed input and output terminal names, with one series check
 * emptying both lists for a series without terminals, and a series not singled out taking the
 * general names.
 */
#include "app/monitor/oscillo/settings/OsiroTerminals.h"

#include "modelfile/SeriesCodes.h"

namespace {

QStringList Names(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names) {
        list.append(QString::fromLatin1(name));
    }
    return list;
}

}  // namespace

bool SeriesHasTerminals(int series)
{
    return series != kSeriesR3 && series != kSeriesN3 && series != kSeriesM3J && series != kSeriesL3;
}

QStringList InputTerminalNames(int series)
{
    if (!SeriesHasTerminals(series)) {
        return {};
    }
    if (series == kSeriesP3) {
        return Names({"STF", "STR", "DI1", "DI2", "DI3", "DI4", "OH", "RES"});
    }
    // The same name can sit on another bit elsewhere: RES is bit 10 here but bit 7 on kSeriesP3,
    // so names must keep their order.
    return Names({"STF", "STR", "AU", "RT", "RL", "RM", "RH", "JOG/OH", "MRS", "STOP", "RES", "CS"});
}

QStringList OutputTerminalNames(int series)
{
    if (!SeriesHasTerminals(series)) {
        return {};
    }
    if (series == kSeriesP3) {
        return Names({"DO1", "DO2", "DO3", "ABC"});
    }
    if (series == kSeriesM4) {
        return Names({"RUN", "SU", "IPF", "OL", "FU", "ABC1", "ABC2"});
    }
    return Names({"RUN", "SU", "IPF", "OL", "FU", "ABC"});
}
