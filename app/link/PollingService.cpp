#include "app/link/PollingService.h"

namespace {

struct Installed {
    std::unique_ptr<PollingHost> host;
    std::unique_ptr<StatusPoller> poller;
};

Installed& Service()
{
    static Installed installed;
    return installed;
}

}  // namespace

void InstallPolling(std::unique_ptr<PollingHost> host)
{
    Installed& s = Service();
    s.poller.reset();
    s.host = std::move(host);
    if (s.host) {
        s.poller = std::make_unique<StatusPoller>(*s.host);
    }
}

StatusPoller* Polling()
{
    return Service().poller.get();
}

bool PollingTimerEnabled()
{
    return Service().host && Service().host->TimerEnabled();
}

int PollingTimerInterval()
{
    return Service().host ? Service().host->TimerInterval() : 0;
}

void SetPollingTimerInterval(int milliseconds)
{
    if (Service().host) {
        Service().host->SetTimerInterval(milliseconds);
    }
}

void EnablePolling(bool enable)
{
    if (StatusPoller* poller = Polling()) {
        poller->EnablePolling(enable);
    }
}

int GetStationExcluded(int station)
{
    if (station < 0 || station >= kStationCount) {
        return -1;
    }
    const StatusPoller* poller = Polling();
    return poller != nullptr ? poller->GetStationExcluded(station) : 0;
}
