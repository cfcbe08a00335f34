/*
 * Measures how responsive the program stays while an action runs: the longest wait from asking for
 * a repaint to its paint, and the longest gap between input turns. A timer asks for repaints, an
 * application-wide event filter sees them arrive, and the event dispatcher and WatchInputTurns
 * report the turns.
 */
#include "app/shell/bench/ActionProbe.h"

#include "app/core/PendingEvents.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// The window a repaint is asked of: the modal one, else the active one, else `main`.
QWidget* WindowInFront(QWidget* main)
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    return main;
}

}  // namespace

ActionProbe::ActionProbe()
{
    paintTimer_.setInterval(kPaintInterval);
    connect(&paintTimer_, &QTimer::timeout, this, &ActionProbe::AskPaint);
}

ActionProbe::~ActionProbe()
{
    // The filter and the input-turn callback refer to this object, so they must be removed before
    // it goes.
    if (running_) {
        Stop();
    }
}

void ActionProbe::Start(QWidget& main)
{
    main_ = &main;
    asked_ = nullptr;
    // -1 means that no repaint is outstanding.
    askedAt_ = -1;
    paintWait_ = 0;
    paints_ = 0;
    lastTurn_ = 0;
    turnGap_ = 0;
    // Started before anything below can read it; lastTurn_ at 0 stands for this moment.
    clock_.start();
    loop_.Start();
    qApp->installEventFilter(this);
    turns_ = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                     &ActionProbe::InputTurn);
    WatchInputTurns([this] { InputTurn(); });
    paintTimer_.start();
    running_ = true;
    AskPaint();
}

void ActionProbe::Stop()
{
    // Counts the gap still open at the end: a last turn at 200 ms and a stop at 900 ms give 700.
    InputTurn();
    if (askedAt_ >= 0) {
        paintWait_ = std::max(paintWait_, clock_.elapsed() - askedAt_);
    }
    loop_.Stop();
    paintTimer_.stop();
    disconnect(turns_);
    WatchInputTurns({});
    qApp->removeEventFilter(this);
    running_ = false;
}

void ActionProbe::AskPaint()
{
    const qint64 now = clock_.elapsed();
    if (askedAt_ >= 0) {
        // An unanswered request is kept and not renewed, so its wait goes on growing: asked at 100
        // ms and still unpainted at 400 ms, it counts 300.
        if (asked_ && asked_->isVisible()) {
            paintWait_ = std::max(paintWait_, now - askedAt_);
            return;
        }
        // The window asked went away unpainted: asked again of the one in front now.
    }
    QWidget* front = WindowInFront(main_);
    if (front == nullptr || !front->isVisible()) {
        askedAt_ = -1;
        return;
    }
    asked_ = front;
    askedAt_ = now;
    // update() only queues the paint, so the time until it arrives shows how long the event loop
    // was held up.
    front->update();
}

void ActionProbe::InputTurn()
{
    const qint64 now = clock_.elapsed();
    turnGap_ = std::max(turnGap_, now - lastTurn_);
    lastTurn_ = now;
}

bool ActionProbe::eventFilter(QObject* watched, QEvent* event)
{
    // The window's own paint, or a paint of what covers it (a main window's children).
    if (event->type() == QEvent::Paint && askedAt_ >= 0 && asked_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == asked_) {
        paintWait_ = std::max(paintWait_, clock_.elapsed() - askedAt_);
        // Ends the request, so further paints count only after the timer has asked again.
        askedAt_ = -1;
        ++paints_;
    }
    // Returning false lets the event go on to its receiver; the probe only watches.
    return false;
}
