// One needle meter's dial, painted from the meter's state in dial units (x and y from
// -1000 to 1000, y up, the pivot in the middle): the face with its 270-degree scale,
// the red maximum needle, the black present-value needle and the hub; the needles
// faded while the meter's value waits for a fresh read (see WaitingLook).
#pragma once

#include <QTransform>
#include <QWidget>

struct Meter;

class MeterDial : public QWidget {
public:
    MeterDial(const Meter& meter, QWidget* parent);

    // Dial units to this widget's pixels.
    [[nodiscard]] QTransform DialToWidget() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Meter& meter_;
};
