#include "app/link/DriveCall.h"

#include "app/core/StationSeries.h"
#include "app/link/CommSettings.h"
#include "app/link/DriveRuns.h"
#include "app/link/PeriodicReads.h"
#include "app/link/ReadPass.h"
#include "platform/TickCount.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr int kWaitingSeries = 247;
constexpr auto kSeriesWait = std::chrono::milliseconds(10);

}  // namespace

std::uint32_t SelectStation(int station)
{
    if (ReadPass* pass = ReadPass::Current()) {
        if (const std::optional<std::uint32_t> unsent = pass->Selected(station)) {
            return *unsent;
        }
    }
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

void NotePassAnswer(std::uint32_t result, std::uint32_t start)
{
    ReadPass* pass = ReadPass::Current();
    if (pass == nullptr) {
        return;
    }
    const std::uint32_t took = platform::GetTickCount() - start;
    const auto timeout = static_cast<std::uint32_t>(std::max<int>(GetCommSettings().TimeOut, 0));
    const int station = pass->Answered(result, took, timeout);
    if (station >= 0) {
        NotePassMiss(LinkSession().PeriodicReads, station, result, std::max(took, timeout), DriveRuns().Now(),
                     static_cast<std::uint32_t>(PeriodicReadRule::kSilentInterval));
    }
}

void NoteOpeningMiss(int station)
{
    if (ReadPass::Current() != nullptr) {
        return;
    }
    const auto timeout = static_cast<std::uint32_t>(std::max<int>(GetCommSettings().TimeOut, 0));
    NotePassMiss(LinkSession().PeriodicReads, station, kResultTimeout, timeout, DriveRuns().Now(),
                 static_cast<std::uint32_t>(PeriodicReadRule::kSilentInterval));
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
