// A fixed hint sheet: numbered causes and measures from the string table under the
// chosen symptom's title; it reads nothing from the drive.
#pragma once

#include "app/diagnosis/widgets/ChartFrame.h"

class HintSheet : public ChartFrame {
    Q_OBJECT
public:
    explicit HintSheet(const QString& title, QWidget* parent = nullptr);

protected:
    // A line of text `textNo`, after the marker `number` ("1. ") when one is given.
    QLabel* AddLine(int textNo, bool bold = false, const QString& number = QString());
    // The "Measures" heading panel.
    void AddMeasures();
};
