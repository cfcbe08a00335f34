// What a test knew when a window was first painted: watching every widget's paint
// events, the value of `probe` (drivesim's count of requests, say) at the first paint
// of a window that `watched` picks.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <functional>
#include <utility>

class FirstPaint : public QObject {
public:
    FirstPaint(std::function<bool(const QWidget&)> watched, std::function<long()> probe)
        : watched_(std::move(watched)), probe_(std::move(probe))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstPaint() override { QCoreApplication::instance()->removeEventFilter(this); }
    FirstPaint(const FirstPaint&) = delete;
    FirstPaint& operator=(const FirstPaint&) = delete;

    // The probe's value at the first paint; -1 before it.
    [[nodiscard]] long AtFirstPaint() const { return value_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && value_ < 0 && object->isWidgetType() &&
            watched_(*static_cast<QWidget*>(object))) {
            value_ = probe_();
        }
        return false;
    }

private:
    std::function<bool(const QWidget&)> watched_;
    std::function<long()> probe_;
    long value_ = -1;
};
