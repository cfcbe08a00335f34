/*
 * Feeds a tip label by polling: the event filter records the number of the button last entered or
 * moved over and starts the timer, and Check compares that button with the widget under the
 * pointer.
 */
#include "editor/windows/ToolTipWatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>

namespace {

constexpr int kTipIntervalMs = 500;

}  // namespace

ToolTipWatch::ToolTipWatch(QLabel& panel, QObject* parent)
    : QObject(parent), panel_(panel), widgetAt_([](const QPoint& at) { return QApplication::widgetAt(at); })
{
    timer_.setInterval(kTipIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &ToolTipWatch::Check);
}

void ToolTipWatch::AddButton(QAbstractButton* button, int number, const QString& tip)
{
    buttons_[number] = {button, tip};
    button->setMouseTracking(true);
    button->installEventFilter(this);
}

void ToolTipWatch::Check()
{
    const auto it = buttons_.find(tipButton_);
    QWidget* under = widgetAt_(QCursor::pos());
    if (it == buttons_.end() || under != it->second.Button) {
        timer_.stop();
        panel_.clear();
        return;
    }
    panel_.setText(it->second.Tip);
}

bool ToolTipWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (const auto& [number, entry] : buttons_) {
            if (entry.Button == watched) {
                tipButton_ = number;
                // Starting a running timer restarts its interval, so moves 100 ms apart keep
                // putting the next tick off until the pointer has rested for 500 ms.
                timer_.start();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
