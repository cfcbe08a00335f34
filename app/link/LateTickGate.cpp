#include "app/link/LateTickGate.h"

#include "platform/TickCount.h"

#include <QPointer>
#include <QTimer>

#include <utility>

bool LateTickGate::Go(int interval)
{
    if (!ended_) {
        return true;
    }
    const std::uint32_t now = Now();
    const std::uint32_t due = static_cast<std::uint32_t>(interval < 0 ? 0 : interval) + kLateBy;
    if (now - lastEnd_ <= due) {
        return true;
    }
    // The next one is measured from here.
    lastEnd_ = now;
    return false;
}

void LateTickGate::Ended()
{
    lastEnd_ = Now();
    ended_ = true;
}

std::uint32_t LateTickGate::Now() const
{
    return clock_ ? clock_() : platform::GetTickCount();
}

void ConnectGatedTick(QTimer& timer, QObject& owner, LateTickGate& gate, std::function<void()> tick)
{
    QObject::connect(&timer, &QTimer::timeout, &owner,
                     [&timer, &gate, alive = QPointer<QObject>(&owner), tick = std::move(tick)] {
                         if (!gate.Go(timer.interval())) {
                             return;
                         }
                         tick();
                         if (alive) {
                             gate.Ended();
                         }
                     });
}
