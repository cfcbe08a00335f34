// The library frame: header check, error records, zero records and the
// version query.
#include "Record.h"
#include "plantfit.h"

#include <algorithm>
#include <array>

namespace {

// Serves the small calls around the record format: reading a header, writing an error or zero
// record, and reporting the version texts. The record calls leave the judgement of a header to
// checkHeader and act on the shape it fills in. The order of these texts is fixed by the target
// list in GetDllVer, which pairs the two by index.
constexpr std::array<const char*, 7> kVersionTexts = {
    "RAV Aduvo Zazivudi Dovezaz",
    "Copyright (C) the keldare developers",
    "keldare developers",
    "libplantfit.so",
    "1.00",
    "keldare drive setup",
    "libplantfit.so",
};

void copyText(char* target, const char* text, std::int32_t maxLength)
{
    if (target == nullptr)
        return;
    for (std::int32_t i = 0; i < maxLength && text[i] != '\0'; ++i)
        target[i] = text[i];
}

}  // namespace

extern "C" {

int32_t statecheck(const double* rec, int32_t* rows, int32_t* cols, int32_t* kind)
{
    plantfit::Shape shape;
    const std::int32_t status = plantfit::checkHeader(rec, shape);
    // Without a positive row count the caller's variables keep their old values; the status is
    // returned either way.
    if (shape.rows > 0) {
        if (rows != nullptr)
            *rows = static_cast<std::int32_t>(shape.rows);
        if (cols != nullptr)
            *cols = static_cast<std::int32_t>(shape.cols);
        if (kind != nullptr)
            *kind = shape.complex ? -1 : 1;
    }
    return status;
}

int32_t errorarray(double* rec, int32_t code)
{
    return plantfit::errorArray(rec, code);
}

int32_t zeros(double* rec, int32_t rows, int32_t cols)
{
    // The sizes are written as a header first so that checkHeader can judge them; the fill starts
    // only once they pass. A complex 2 x 3 shape takes 12 zeros.
    rec[0] = rows;
    rec[1] = cols;
    plantfit::Shape shape;
    const std::int32_t status = plantfit::checkHeader(rec, shape);
    if (status != 0)
        return plantfit::errorArray(rec, status);
    const auto values = static_cast<std::size_t>((shape.complex ? 2 : 1) * shape.count());
    std::fill(rec + 2, rec + 2 + values, 0.0);
    return 0;
}

int32_t GetDllVer(DllVerInfo* info)
{
    char* const targets[] = {info->description, info->legalNotice, info->company, info->internalName,
                             info->version,     info->productName, info->fileName};
    for (std::size_t i = 0; i < kVersionTexts.size(); ++i)
        copyText(targets[i], kVersionTexts[i], info->maxLength);
    return 0;
}

}  // extern "C"
