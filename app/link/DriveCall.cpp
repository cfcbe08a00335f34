#include "app/link/DriveCall.h"

#include "app/core/StationSeries.h"

#include <chrono>
#include <thread>

namespace {

constexpr int kWaitingSeries = 247;
constexpr auto kSeriesWait = std::chrono::milliseconds(10);

}  // namespace

std::uint32_t SelectStation(int station)
{
    IDispTalInvCommunication* object = Automation();
    if (object == nullptr) {
        return kResultNotOpen;
    }
    return RetryWhileTimeout(
        RetryAttempts(), [&] { return OperationResult([&](LONG& ret) { return object->SetAccess(station, &ret); }); });
}

std::uint32_t GetSelectedStation(int& station)
{
    IDispTalInvCommunication* object = Automation();
    station = 0;
    if (object == nullptr) {
        return kResultNotOpen;
    }
    LONG address = 0;
    const std::uint32_t result = RetryWhileTimeout(
        RetryAttempts(), [&] { return OperationResult([&](LONG& ret) { return object->GetAccess(&address, &ret); }); });
    if (result == kResultOk) {
        station = address;
    }
    return result;
}

void PostCommWait()
{
    int station = 0;
    if (GetSelectedStation(station) != kResultOk) {
        return;
    }
    if (StationSeries(station) == kWaitingSeries) {
        std::this_thread::sleep_for(kSeriesWait);
    }
}
