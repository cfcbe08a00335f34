// A plot area of the oscilloscope window: it paints itself at each paint event through
// the function it was given, from the state as it stands.
#pragma once

#include <QWidget>

#include <functional>

class OsiroPlot : public QWidget {
public:
    using Painter = std::function<void(QPainter&, QSize)>;
    OsiroPlot(const QString& name, Painter paint, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter paint_;
};
