// A scope in which every drive request is sent once even when it times out: a request
// sent again to a station that did not answer keeps the program free between attempts.
// Scopes nest; RetryAttempts honours them.
#pragma once

class SingleAttempt {
public:
    SingleAttempt();
    ~SingleAttempt();
    SingleAttempt(const SingleAttempt&) = delete;
    SingleAttempt& operator=(const SingleAttempt&) = delete;

    // True while a scope lives.
    [[nodiscard]] static bool Active();
};
