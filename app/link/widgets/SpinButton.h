// A spin button: an up arrow above a down arrow beside a text box.
#pragma once

#include <QWidget>

class QToolButton;

class SpinButton : public QWidget {
public:
    explicit SpinButton(const QString& name, QWidget* parent = nullptr);
    [[nodiscard]] QToolButton* Up() const { return up_; }
    [[nodiscard]] QToolButton* Down() const { return down_; }

private:
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};
