// The four identification functions a machine analyzer run calls, with the math
// library's signatures, behind one interface so the run is tested against a
// recording stand-in; PlantfitMath binds them from the library file.
#pragma once

#include <cstdint>

// Takes the samples of three steps to a model and a Bode response. Anlz1 gives the band models,
// Anlz2 makes one model of them, and Anlz3 draws the two marker frequencies from that, while Bode
// works from the samples alone. The caller owns and sizes the buffers; a matrix record starts with
// two doubles, rows and columns, so sample n sits at n + 2.
class AnalyzerMath {
public:
    virtual ~AnalyzerMath() = default;
    // A non-zero result makes the run skip Anlz2 and Anlz3. Anlz2 needs the four model pairs and
    // Anlz3 needs `gmax`, so they must be kept until then.
    [[nodiscard]] virtual std::int32_t Anlz1(const double* t1, const double* s1, const double* t2, const double* s2,
                                             const double* t3, const double* s3, const double* tolZeta,
                                             const double* tolOmega, double x, const std::int32_t* orders,
                                             std::int32_t n, double* gmax, double* numL, double* denL, double* numM,
                                             double* denM, double* numH, double* denH, double* numLM,
                                             double* denLM) = 0;
    [[nodiscard]] virtual std::int32_t Anlz2(const double* numL, const double* denL, const double* numM,
                                             const double* denM, const double* numH, const double* denH,
                                             const double* numLM, const double* denLM, const double* tolZeta,
                                             const double* tolOmega, const std::int32_t* orders, double* numF,
                                             double* denF) = 0;
    // Reads the model Anlz2 wrote, so the run skips it after a failure there; both frequencies are
    // divided by 2 pi to get Hz.
    [[nodiscard]] virtual std::int32_t Anlz3(const double* numF, const double* denF, const double* tolZeta,
                                             const double* tolOmega, double x, const std::int32_t* orders,
                                             std::int32_t n, double gmax, double* numD, double* denD, double* T,
                                             double* gain, double* phase, double* omega, double* resonance,
                                             double* antiResonance, double* inertia, double* loopGain) = 0;
    // Needs no model; the run gives it the gain, phase and omega records Anlz3 had, so its values
    // are the ones kept.
    [[nodiscard]] virtual std::int32_t Bode(const double* t1, const double* s1, const double* t2, const double* s2,
                                            const double* t3, const double* s3, const std::int32_t* orders,
                                            std::int32_t n, double* gain, double* phase, double* omega) = 0;
};
