// The offline auto-tuning's rules on the station's present values: the parameters
// tuning needs by series, whether the station is ready and which value keeps it from
// tuning, the report of what is not set, the motor data shown, and the series whose
// buttons stay off.
#pragma once

#include <QString>

#include <vector>

// A present value; -1 when the station's data holds none.
struct TuneValues {
    float Pr71 = -1, Pr80 = -1, Pr81 = -1, Pr83 = -1, Pr84 = -1, Pr96 = -1, Pr98 = -1, Pr800 = -1;
};

// The station's present values of the tuning parameters.
[[nodiscard]] TuneValues StationTuneValues(int station);

// The parameters of the tuning parameter dialog, in row order.
[[nodiscard]] std::vector<int> TuningParams(int series);
[[nodiscard]] bool IsTuningReady(const TuneValues& v, int series);

// A present value that keeps the station from tuning, in the order the readiness test
// looks at them.
struct TuneRefusal {
    int Param = 0;
    float Value = -1;             // -1: the station's data holds none
    std::vector<float> Accepted;  // the values tuning takes; empty: any set value
};
[[nodiscard]] std::vector<TuneRefusal> TuningRefusals(const TuneValues& v, int series);
// One line a refusal saying which parameter holds which value and what tuning on the
// model `model` takes instead.
[[nodiscard]] QString ExplainTuningRefusals(const std::vector<TuneRefusal>& refusals, const QString& model);
// "Pr." and each missing number with a space ("Pr.9 80 83 84 "); empty when nothing is missing.
[[nodiscard]] QString ReportMissingTuningParams(const TuneValues& v, int series);

// The three motor-data panels ("--" for no value) and whether Pr.96 asks for a rotating tuning.
struct TuneDisplay {
    QString Capacity, Poles, Pr96;
    bool Rotates = false;
};
[[nodiscard]] TuneDisplay DisplayFor(const TuneValues& v, int series);

// Series on which every button of the window stays off.
[[nodiscard]] bool TuningUnsupported(int series);
