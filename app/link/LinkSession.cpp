#include "app/link/LinkSession.h"

#include "app/link/PollingHost.h"
#include "server/interfaces/IDispTalInvCommunication.h"

void AutomationRelease::operator()(IDispTalInvCommunication* object) const
{
    LONG ret = 0;
    (void)object->Close(&ret);
    object->Release();
}

LinkSessionRecord& LinkSession()
{
    // Never destroyed: the object and the polling host must not outlive the
    // servers and windows they belong to, so nothing is released at exit.
    static auto* const held = new LinkSessionRecord();
    return *held;
}

void ResetLinkSession()
{
    LinkSessionRecord& s = LinkSession();
    // The polling goes before the host it works through.
    s.Poller.reset();
    s = LinkSessionRecord{};
}

const CommSettings& GetCommSettings()
{
    return LinkSession().CommSettings;
}

void SetCommSettings(const CommSettings& settings)
{
    CommSettings& held = LinkSession().CommSettings;
    const std::int16_t retry = held.RetryCount;
    const std::int16_t wait = held.WaitTimeFlag;
    held = settings;
    held.RetryCount = retry;
    held.WaitTimeFlag = wait;
}

void ReplaceCommSettings(const CommSettings& settings)
{
    LinkSession().CommSettings = settings;
}
