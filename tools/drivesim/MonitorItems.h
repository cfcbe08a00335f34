// The monitor numbers a simulated drive answers: the value behind each number and
// the unit it is reported in, for the station's series (series 37 and 247 give a
// few numbers a meaning of their own).
#pragma once

#include "tools/drivesim/Motion.h"

namespace drivesim {

[[nodiscard]] MonitorValue SeriesMonitor(const Motion& motion, int series, int item, Clock::time_point now);

}  // namespace drivesim
