/*
 * Keeps the status poller and its host in the drive-link session and passes the windows' calls on
 * to them; before a host is installed the calls do nothing or give neutral values.
 */
#include "app/link/PollingService.h"

#include "app/link/LinkSession.h"

void InstallPolling(std::unique_ptr<PollingHost> host)
{
    LinkSessionRecord& s = LinkSession();
    // The poller works through a reference to the host, so it has to go before the host it was
    // built on is replaced.
    s.Poller.reset();
    s.PollHost = std::move(host);
    if (s.PollHost) {
        s.Poller.reset(new StatusPoller(*s.PollHost));
    }
}

StatusPoller* Polling()
{
    return LinkSession().Poller.get();
}

bool PollingTimerEnabled()
{
    PollingHost* host = LinkSession().PollHost.get();
    return host != nullptr && host->TimerEnabled();
}

int PollingTimerInterval()
{
    PollingHost* host = LinkSession().PollHost.get();
    return host != nullptr ? host->TimerInterval() : 0;
}

void SetPollingTimerInterval(int milliseconds)
{
    if (PollingHost* host = LinkSession().PollHost.get()) {
        host->SetTimerInterval(milliseconds);
    }
}

void EnablePolling(bool enable)
{
    if (StatusPoller* poller = Polling()) {
        poller->EnablePolling(enable, GetCommSettings().PollInterval);
    }
}

int GetStationExcluded(int station)
{
    if (station < 0 || station >= kStationCount) {
        return -1;
    }
    const StatusPoller* poller = Polling();
    // Without a poller no station counts as left out.
    return poller != nullptr ? poller->GetStationExcluded(station) : 0;
}

std::array<bool, kStationCount> LeftOutStations()
{
    std::array<bool, kStationCount> leftOut{};
    for (int s = 0; s < kStationCount; ++s) {
        leftOut[static_cast<std::size_t>(s)] = GetStationExcluded(s) != 0;
    }
    return leftOut;
}
