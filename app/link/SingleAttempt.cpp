#include "app/link/SingleAttempt.h"

#include "app/link/LinkSession.h"

SingleAttempt::SingleAttempt()
{
    ++LinkSession().SingleAttemptDepth;
}

SingleAttempt::~SingleAttempt()
{
    // A test may have put the session back to its start meanwhile.
    int& depth = LinkSession().SingleAttemptDepth;
    if (depth > 0) {
        --depth;
    }
}

bool SingleAttempt::Active()
{
    return LinkSession().SingleAttemptDepth > 0;
}
