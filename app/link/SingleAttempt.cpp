#include "app/link/SingleAttempt.h"

namespace {

// The scopes alive; only the user-interface thread sends drive requests. Not kept in
// the drive-link session: the registry of drive runs, which the session's polling
// uses, opens these scopes.
int& Depth()
{
    static int singleAttemptDepth = 0;
    return singleAttemptDepth;
}

}  // namespace

SingleAttempt::SingleAttempt()
{
    ++Depth();
}

SingleAttempt::~SingleAttempt()
{
    --Depth();
}

bool SingleAttempt::Active()
{
    return Depth() > 0;
}
