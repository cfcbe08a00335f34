#include "app/core/PendingEvents.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QVariant>

#include <utility>
#include <vector>

namespace {

constexpr char kTakenWhileBusy[] = "takenWhileBusy";

// Who watches the turns that take input.
std::function<void()>& Hook()
{
    static std::function<void()> watcher;
    return watcher;
}

std::function<void(bool)>& PointerHook()
{
    static std::function<void(bool)> pointer;
    return pointer;
}

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

bool Marked(const QObject* object)
{
    for (; object != nullptr; object = object->parent()) {
        if (object->property(kTakenWhileBusy).toBool()) {
            return true;
        }
    }
    return false;
}

// Refuses the user's presses while a refusing gap runs at the event loop level it began
// in: a box opened from the gap (its own event loop) takes its clicks as usual. The
// release of a refused mouse press is refused too, also after the gap, so a widget never
// sees a release without its press.
class InputRefusal : public QObject {
public:
    void Begin()
    {
        levels_.push_back(LoopLevel());
        Install(true);
    }

    void End()
    {
        levels_.pop_back();
        Install(!levels_.empty() || unpaired_ > 0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonRelease:
            return RefuseRelease(watched, *event);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            if (!Refuses(watched, *event)) {
                return false;
            }
            ++unpaired_;
            return true;
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            return Refuses(watched, *event);
        case QEvent::ShortcutOverride:
            // Accepted, the key goes to the focus widget as a key press, refused there.
            if (!Busy() || Marked(watched)) {
                return false;
            }
            event->accept();
            return true;
        case QEvent::Shortcut:
            return Busy() && !Marked(watched);
        default:
            return false;
        }
    }

private:
    [[nodiscard]] bool Busy() const { return !levels_.empty() && levels_.back() == LoopLevel(); }

    // The user's event, delivered to a widget, while busy and not to a marked control.
    [[nodiscard]] bool Refuses(const QObject* watched, const QEvent& event) const
    {
        return Busy() && event.spontaneous() && watched->isWidgetType() && !Marked(watched);
    }

    bool RefuseRelease(const QObject* watched, const QEvent& event)
    {
        if (unpaired_ == 0 || !event.spontaneous() || !watched->isWidgetType()) {
            return false;
        }
        --unpaired_;
        if (unpaired_ == 0 && levels_.empty()) {
            Install(false);
        }
        return true;
    }

    void Install(bool on)
    {
        if (on == installed_) {
            return;
        }
        installed_ = on;
        if (on) {
            QCoreApplication::instance()->installEventFilter(this);
        } else {
            QCoreApplication::instance()->removeEventFilter(this);
        }
    }

    std::vector<int> levels_;
    int unpaired_ = 0;
    bool installed_ = false;
};

InputRefusal& Refusal()
{
    static InputRefusal refusal;
    return refusal;
}

}  // namespace

void RunPendingEvents(UserInput input)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    if (input == UserInput::Waits) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    if (input == UserInput::Refused) {
        Refusal().Begin();
        QCoreApplication::processEvents();
        Refusal().End();
    } else {
        QCoreApplication::processEvents();
    }
    if (Hook()) {
        Hook()();
    }
}

void TakeWhileBusy(QObject& control)
{
    control.setProperty(kTakenWhileBusy, true);
}

void WatchInputTurns(std::function<void()> watcher)
{
    Hook() = std::move(watcher);
}

void SetBusyPointerHook(std::function<void(bool shown)> hook)
{
    PointerHook() = std::move(hook);
}

BusyPointer::~BusyPointer()
{
    if (shown_ && PointerHook()) {
        PointerHook()(false);
    }
}

void BusyPointer::Show()
{
    if (shown_ || !PointerHook()) {
        return;
    }
    shown_ = true;
    PointerHook()(true);
}
