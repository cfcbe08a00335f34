#include "app/link/LateTickGate.h"

#include "app/link/CommSettings.h"
#include "app/link/LinkSession.h"
#include "app/link/PeriodicReads.h"
#include "platform/TickCount.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

bool LateTickGate::Go(int interval, bool inputTaken)
{
    if (!ended_ || wentBy_ || inputTaken) {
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

void StepHeldTheProgram(std::uint32_t start)
{
    RequestHeldTheProgram(start);
    CloseBudgetAtLoop();
}

void RequestHeldTheProgram(std::uint32_t start)
{
    const std::uint32_t now = platform::GetTickCount();
    const auto timeout = static_cast<std::uint32_t>(std::max<int>(GetCommSettings().TimeOut, 0));
    LinkSession().PeriodicReads.Budget.HeldOutside(now - start, timeout, now);
}

void CloseBudgetAtLoop()
{
    if (LinkSession().PeriodicReads.Budget.ArrangeClose()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                // A pass of the event loop delivers its posted calls, then its timers, then
                // the window system's input: the input that came while this stretch held the
                // program long is taken in this pass, and the ticks of its timers wait for
                // the next.
                if (LinkSession().PeriodicReads.Budget.CloseForInput()) {
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(), [] { LinkSession().PeriodicReads.Budget.InputTaken(); },
                        Qt::QueuedConnection);
                }
            },
            Qt::QueuedConnection);
    }
}

void ConnectGatedTick(QTimer& timer, QObject& owner, LateTickGate& gate, std::function<void()> tick)
{
    const auto run = std::make_shared<const std::function<void(bool)>>(
        [&timer, &gate, alive = QPointer<QObject>(&owner), tick = std::move(tick)](bool inputTaken) {
            if (!gate.Go(timer.interval(), inputTaken)) {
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
    QObject::connect(&timer, &QTimer::timeout, &owner, [&owner, t = QPointer<QTimer>(&timer), run] {
        if (!LinkSession().PeriodicReads.Budget.AwaitsInput()) {
            (*run)(false);
            return;
        }
        // The tick goes at the next pass, once the input was taken, however late, unless
        // its timer stopped meanwhile.
        QMetaObject::invokeMethod(
            &owner,
            [t, run] {
                if (t && t->isActive()) {
                    (*run)(true);
                }
            },
            Qt::QueuedConnection);
    });
}
