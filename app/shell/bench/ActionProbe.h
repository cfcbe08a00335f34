// What one user action does to the program's freedom, for the sweep of the main
// window's actions: from Start to Stop, the longest stretch without the event loop
// turning (LoopProbe's longest stall), the longest a requested repaint of the window in
// front waited for its paint (every 100 ms the window in front, a modal one first, else
// the active one, else the main window, is
// asked to repaint once its last request was painted; a paint of any of its widgets
// answers), and how long a click waits: the
// longest time between two turns of the event loop that take the user's input (a
// click that comes just after one is taken at the next): the loop's own turns, and the
// runs of the pending events that take input from inside a long piece of work
// (RunPendingEvents). A pump that only lets the window paint between requests takes
// no input, so it ends no such wait.
#pragma once

#include "app/link/testsupport/LoopProbe.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

class ActionProbe : public QObject {
public:
    static constexpr int kPaintInterval = 100;

    ActionProbe();
    ~ActionProbe() override;
    ActionProbe(const ActionProbe&) = delete;
    ActionProbe& operator=(const ActionProbe&) = delete;

    // `main` is asked to repaint when no window is active (after a dialog closed).
    void Start(QWidget& main);
    void Stop();

    [[nodiscard]] double LongestStretchMs() const { return loop_.LongestStallMs(); }
    [[nodiscard]] double LongestPaintWaitMs() const { return static_cast<double>(paintWait_); }
    // The requested repaints that were painted.
    [[nodiscard]] int Paints() const { return paints_; }
    [[nodiscard]] double ClickWaitMs() const { return static_cast<double>(turnGap_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AskPaint();
    void InputTurn();

    LoopProbe loop_;
    QTimer paintTimer_;
    QElapsedTimer clock_;
    bool running_ = false;
    QPointer<QWidget> main_;
    QPointer<QWidget> asked_;
    qint64 askedAt_ = -1;
    qint64 paintWait_ = 0;
    int paints_ = 0;
    qint64 lastTurn_ = 0;
    qint64 turnGap_ = 0;
    QMetaObject::Connection turns_;
};
