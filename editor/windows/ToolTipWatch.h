// The tip panel of the editor's tool bar: a pointer moving over a button starts a
// 500 ms timer; each tick shows the tip of that button while the pointer is still
// over it (the widget at the pointer's screen position), else empties the panel and
// stops the timer.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <map>

class QAbstractButton;
class QLabel;

class ToolTipWatch : public QObject {
    Q_OBJECT
public:
    using WidgetAt = std::function<QWidget*(const QPoint& screen)>;

    explicit ToolTipWatch(QLabel& panel, QObject* parent = nullptr);

    // Watches `button` as number `number` with the tip `tip`.
    void AddButton(QAbstractButton* button, int number, const QString& tip);
    // Where the widget under the pointer comes from (tests give their own).
    void SetWidgetAt(WidgetAt widgetAt) { widgetAt_ = std::move(widgetAt); }
    // One tick of the timer.
    void Check();

    [[nodiscard]] int TipButton() const { return tipButton_; }
    [[nodiscard]] const QTimer& Timer() const { return timer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QAbstractButton* Button;
        QString Tip;
    };

    QLabel& panel_;
    QTimer timer_;
    WidgetAt widgetAt_;
    std::map<int, Watched> buttons_;
    int tipButton_ = 0;
};
