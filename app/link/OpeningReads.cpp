#include "app/link/OpeningReads.h"

#include "app/link/LinkSession.h"
#include "app/link/ReadPass.h"

namespace {

// The innermost opening under way; only the user-interface thread sends drive requests.
// Not kept in the drive-link session: a scope lives on the stack of the code it covers.
OpeningReads*& Current()
{
    static OpeningReads* openingUnderWay = nullptr;
    return openingUnderWay;
}

}  // namespace

OpeningReads::OpeningReads(int station) : station_(station), outer_(Current())
{
    Current() = this;
}

OpeningReads::~OpeningReads()
{
    Current() = outer_;
}

OpeningRequest::OpeningRequest(int station)
{
    OpeningReads* opening = Current();
    // Within a pass of reads the pass decides how its requests go (see ReadPass).
    if (opening == nullptr || opening->station_ != station || ReadPass::Current() != nullptr) {
        return;
    }
    const bool silent = KnownSilent(LinkSession().PeriodicReads, station);
    // The opening asked the station already, and it did not answer.
    if (opening->asked_ && silent) {
        unsent_ = true;
        return;
    }
    // The opening's first request goes once too: a station that fell silent just before
    // the window opened is not yet known to be so.
    const bool first = !opening->asked_;
    opening->asked_ = true;
    if (silent || first) {
        once_.emplace();
    }
}

OutsideOpening::OutsideOpening() : opening_(Current()), pass_(ReadPass::Swap(nullptr))
{
    Current() = nullptr;
}

OutsideOpening::~OutsideOpening()
{
    Current() = opening_;
    ReadPass::Swap(pass_);
}
