#include "tools/drivesim/MonitorItems.h"
#include "tools/drivesim/UnitCodes.h"

namespace drivesim {

namespace {

constexpr int kVectorSeries = 37;
constexpr int kFanSeries = 247;

// Series 37 reports the motor speed first and the output frequency at number 6.
int VectorSource(int item)
{
    switch (item) {
    case 1:
        return 6;
    case 5:
        return 57;
    case 6:
        return 1;
    default:
        return item;
    }
}

}  // namespace

MonitorValue SeriesMonitor(const Motion& motion, int series, int item, Clock::time_point now)
{
    if (series == kVectorSeries)
        return motion.Monitor(VectorSource(item), now);
    if (series == kFanSeries) {
        switch (item) {
        case 50: {  // energy saving: a quarter of the output power
            MonitorValue power = motion.Monitor(14, now);
            power.raw /= 4;
            return power;
        }
        case 52:  // PID set point
            return {500, 1, unit::kPercent};
        case 53:  // PID measured value: follows the load
            return motion.Monitor(17, now);
        default:
            break;
        }
    }
    return motion.Monitor(item, now);
}

}  // namespace drivesim
