#include "app/core/PendingEvents.h"

#include <QCoreApplication>

#include <utility>

namespace {

// Who watches the turns that take input.
std::function<void()>& Hook()
{
    static std::function<void()> watcher;
    return watcher;
}

}  // namespace

void RunPendingEvents(UserInput input)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    if (input == UserInput::Waits) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    QCoreApplication::processEvents();
    if (Hook()) {
        Hook()();
    }
}

void WatchInputTurns(std::function<void()> watcher)
{
    Hook() = std::move(watcher);
}
