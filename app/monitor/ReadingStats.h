// The present and maximum reading of a numeric row or meter and the two panel texts
// they show: the maximum tracked also while the display is held.
#pragma once

#include <QString>

struct MonitorReading;

struct ReadingStats {
    float PresentValue = 0.0f;
    float MaxValue = 0.0f;
    bool MaxRead = false;  // a reading since the last reset set MaxValue
    QString MaxText;       // the value text read with MaxValue

    void Reset() { *this = ReadingStats(); }
};

// Takes a successful reading: the first after a reset, or a larger one, becomes the
// maximum (so a value that stays below zero still shows its own maximum); unless
// held, the present value and both panels ("value unit ") follow. False while held.
bool TakeReading(ReadingStats& stats, const MonitorReading& reading, bool held, QString& nowPanel,
                 QString& maxPanel);
