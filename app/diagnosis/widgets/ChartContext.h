// What a fault chart is opened with: its title (the chosen symptom), the symptom
// number, the current station with its series, and the link it reads through.
#pragma once

#include <QString>

class DiagnosisLink;

struct ChartContext {
    QString Title;
    int Symptom = 0;
    int Station = 0;
    int Series = 0;
    DiagnosisLink* Link = nullptr;
};
