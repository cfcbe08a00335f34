// The identification functions bound from the math library file in the program's
// folder, by its full path (never a search path), all four when it is opened.
#pragma once

#include "app/analyzer/AnalyzerMath.h"

#include <QString>

#include <memory>

inline constexpr char kPlantfitFileName[] = "libplantfit.so";

// The library in `folder` with its four functions bound; nullptr after a message box
// naming the file when it or one of the functions is missing.
[[nodiscard]] std::unique_ptr<AnalyzerMath> OpenPlantfitMath(const QString& folder);
