/*
 * Loads the identification library at run time and offers its four functions through AnalyzerMath.
 * OpenPlantfitMath loads the file and binds the functions before it hands the object out, so the
 * forwarding methods call their pointers without a check. When the file does not load or a
 * function is missing, one box names the path and the reason, and the caller gets null, which it
 * has to test for.
 */
#include "app/analyzer/PlantfitMath.h"

#include "app/core/MessageBox.h"
#include "app/core/StringTable.h"

#include <QDir>
#include <QLibrary>

#include <plantfit.h>

namespace {

constexpr int kLibraryMissingText = 4362;

class PlantfitMath final : public AnalyzerMath {
public:
    explicit PlantfitMath(std::unique_ptr<QLibrary> library) : library_(std::move(library)) {}

    // Binds the four functions; the name of the first one missing, else empty.
    QString Bind()
    {
        // The chain stops at the first missing name and leaves the later pointers null, so an
        // object whose Bind returned a name must not be used for calls.
        return !Resolve(anlz1_, "mch_anlz1")   ? QStringLiteral("mch_anlz1")
               : !Resolve(anlz2_, "mch_anlz2") ? QStringLiteral("mch_anlz2")
               : !Resolve(anlz3_, "mch_anlz3") ? QStringLiteral("mch_anlz3")
               : !Resolve(bode_, "dbode_cmp")  ? QStringLiteral("dbode_cmp")
                                               : QString();
    }

    std::int32_t Anlz1(const double* t1, const double* s1, const double* t2, const double* s2, const double* t3,
                       const double* s3, const double* tolZeta, const double* tolOmega, double x,
                       const std::int32_t* orders, std::int32_t n, double* gmax, double* numL, double* denL,
                       double* numM, double* denM, double* numH, double* denH, double* numLM, double* denLM) override
    {
        // The arguments keep their order; many are plain double pointers, so the compiler would
        // not notice two of them swapped.
        return anlz1_(t1, s1, t2, s2, t3, s3, tolZeta, tolOmega, x, orders, n, gmax, numL, denL, numM, denM, numH,
                      denH, numLM, denLM);
    }
    std::int32_t Anlz2(const double* numL, const double* denL, const double* numM, const double* denM,
                       const double* numH, const double* denH, const double* numLM, const double* denLM,
                       const double* tolZeta, const double* tolOmega, const std::int32_t* orders, double* numF,
                       double* denF) override
    {
        return anlz2_(numL, denL, numM, denM, numH, denH, numLM, denLM, tolZeta, tolOmega, orders, numF, denF);
    }
    std::int32_t Anlz3(const double* numF, const double* denF, const double* tolZeta, const double* tolOmega,
                       double x, const std::int32_t* orders, std::int32_t n, double gmax, double* numD, double* denD,
                       double* T, double* gain, double* phase, double* omega, double* resonance,
                       double* antiResonance, double* inertia, double* loopGain) override
    {
        return anlz3_(numF, denF, tolZeta, tolOmega, x, orders, n, gmax, numD, denD, T, gain, phase, omega,
                      resonance, antiResonance, inertia, loopGain);
    }
    std::int32_t Bode(const double* t1, const double* s1, const double* t2, const double* s2, const double* t3,
                      const double* s3, const std::int32_t* orders, std::int32_t n, double* gain, double* phase,
                      double* omega) override
    {
        return bode_(t1, s1, t2, s2, t3, s3, orders, n, gain, phase, omega);
    }

private:
    template <typename F>
    bool Resolve(F*& function, const char* name)
    {
        // resolve finds a name, not a signature, so the cast relies on the loaded library matching
        // the plantfit.h this was built with.
        function = reinterpret_cast<F*>(library_->resolve(name));
        return function != nullptr;
    }

    // Destroying a QLibrary does not unload the file; unload does, and nothing here calls it, so
    // the pointers below stay valid.
    std::unique_ptr<QLibrary> library_;
    // decltype takes the type from the declaration in plantfit.h without referring to the function
    // itself, so no link to the library is needed.
    decltype(mch_anlz1)* anlz1_ = nullptr;
    decltype(mch_anlz2)* anlz2_ = nullptr;
    decltype(mch_anlz3)* anlz3_ = nullptr;
    decltype(dbode_cmp)* bode_ = nullptr;
};

std::unique_ptr<AnalyzerMath> Refuse(const QString& path, const QString& reason)
{
    DisplayMsgbox(ExpandMessage(kLibraryMissingText, {QStringLiteral("|1"), path, QStringLiteral("|2"), reason}));
    return nullptr;
}

}  // namespace

std::unique_ptr<AnalyzerMath> OpenPlantfitMath(const QString& folder)
{
    // With an absolute path QLibrary loads this very file instead of searching the system's
    // library folders.
    const QString path = QDir(folder).absoluteFilePath(QString::fromLatin1(kPlantfitFileName));
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        return Refuse(path, library->errorString());
    }
    auto math = std::make_unique<PlantfitMath>(std::move(library));
    if (const QString missing = math->Bind(); !missing.isEmpty()) {
        return Refuse(path, missing);
    }
    return math;
}
