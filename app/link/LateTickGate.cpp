#include "app/link/LateTickGate.h"

#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "platform/TickCount.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <utility>

bool LateTickGate::Go(int interval)
{
    if (!ended_ || wentBy_) {
        wentBy_ = false;
        return true;
    }
    const std::uint32_t now = Now();
    const std::uint32_t due = static_cast<std::uint32_t>(interval < 0 ? 0 : interval) + kLateBy;
    if (now - lastEnd_ <= due) {
        return true;
    }
    wentBy_ = true;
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

void CloseBudgetAtLoop()
{
    if (LinkSession().PeriodicReads.Budget.ArrangeClose()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { LinkSession().PeriodicReads.Budget.Close(); }, Qt::QueuedConnection);
    }
}

void ConnectGatedTick(QTimer& timer, QObject& owner, LateTickGate& gate, std::function<void()> tick)
{
    QObject::connect(&timer, &QTimer::timeout, &owner,
                     [&timer, &gate, alive = QPointer<QObject>(&owner), tick = std::move(tick)] {
                         if (!gate.Go(timer.interval())) {
                             return;
                         }
                         {
                             const PeriodicTick scope(LinkSession().PeriodicReads, &gate,
                                                      [t = QPointer<QTimer>(&timer)] { return t && t->isActive(); });
                             tick();
                         }
                         CloseBudgetAtLoop();
                         if (alive) {
                             gate.Ended();
                         }
                     });
}
