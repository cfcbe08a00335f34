/*
 * Gathers the drive facts of one station from its table entry and the station getters, then turns
 * them into default texts. The table lookup is kept apart from the conversion, so defaults can
 * also be computed from facts that belong to no station.
 */
#include "app/params/CapacityDefaults.h"

#include "app/core/ModelFiles.h"
#include "app/core/SystemData.h"
#include "app/core/SystemDataRecord.h"

CapacityDefaults ComputeCapacityDefaults(const CapacityFacts& facts)
{
    const CapacityTexts texts = CapacityFactoryTexts(facts);
    CapacityDefaults out;
    for (std::size_t f = 0; f < texts.size(); ++f) {
        out.Text[f] = QString::fromStdString(texts[f]);
    }
    return out;
}

void FactoryDefaultsByCapacity(int station, CapacityDefaults& out)
{
    // An index outside the table returns early and leaves out as the caller passed it, not
    // emptied.
    if (station < 0 || station >= kStationCount) {
        return;
    }
    StationInfo& entry = SystemData().StationTable.Station[static_cast<std::size_t>(station)];
    const QString name = entry.ModelName.Trimmed();
    entry.ModelName.Assign(name);
    CapacityFacts facts;
    facts.Series = GetSeriesCode(name);
    facts.Capacity = entry.Capacity;
    facts.RatedCurrent = GetStationICapacity(station);
    facts.TypeCode = GetStationTypeCode(station).toStdString();
    facts.VoltageClass = GetStationVCapacity(station);
    facts.ModelName = name.toStdString();
    out = ComputeCapacityDefaults(facts);
}
