/*
 * Listens for a window's paint events and tells a waiting pass when it may go on.
 */
#include "app/link/widgets/PaintGate.h"

#include <QEvent>

PaintGate::PaintGate(QWidget& window) : QObject(&window), window_(window)
{
    window.installEventFilter(this);
}

bool PaintGate::Open() const
{
    return painted_ || !window_.isVisible();
}

std::function<bool()> PaintGate::Condition() const
{
    // The guarded pointer turns null when the window deletes its gate, so a late call doesn't
    // touch a dead object.
    return [gate = QPointer<const PaintGate>(this)] { return gate.isNull() || gate->Open(); };
}

bool PaintGate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        painted_ = true;
    }
    return QObject::eventFilter(watched, event);
}
