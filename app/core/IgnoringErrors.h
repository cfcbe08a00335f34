// Runs a step of an event handler whose failure the handler goes on past, as the
// window commands that ignore errors statement by statement do.
#pragma once

template <typename Action>
void IgnoringErrors(Action&& action)
{
    try {
        action();
    } catch (...) {
        // The handler goes on with its next step.
    }
}
