// Whether a window that a pass of reads starts with has been drawn: the pass's steps
// wait (see ReadPassSteps::WaitFor) while the window is shown but not yet painted, so
// a window whose reads start as it opens comes on the screen drawn before its first
// request, whatever order the window system's events and the pass's timer come in.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class PaintGate : public QObject {
public:
    // Watches `window`'s paints; owned by it.
    explicit PaintGate(QWidget& window);

    // The window is hidden, or has been painted since it was made.
    [[nodiscard]] bool Open() const;
    // Open, as a pass's WaitFor condition; true once the window is gone.
    [[nodiscard]] std::function<bool()> Condition() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool painted_ = false;
};
