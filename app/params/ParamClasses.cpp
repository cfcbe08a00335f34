/*
 * Classifies parameter numbers by fixed inclusive spans and splits the definition records into
 * runs of one number. ParamFirstRecords walks the table with RecordsOfParam as its step, and
 * NeverBlockWritten builds on TransferClassOf. Nothing here keeps state.
 */
#include "app/params/ParamClasses.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct Span {
    int first;
    int last;
};

bool InSpans(int paramNo, std::initializer_list<Span> spans)
{
    return std::any_of(spans.begin(), spans.end(),
                       [paramNo](Span s) { return paramNo >= s.first && paramNo <= s.last; });
}

}  // namespace

int RecordsOfParam(std::span<const ParamDef> defs, int first)
{
    if (first < 0 || first >= static_cast<int>(defs.size())) {
        return 0;
    }
    const auto start = defs.begin() + first;
    const std::int16_t paramNo = start->ParamNo;
    // Only neighbouring records count: for numbers 201, 201, 201, 202, a start at index 1 gives 2.
    // The same number met again further on forms a run of its own.
    return static_cast<int>(
        std::find_if(start, defs.end(), [paramNo](const ParamDef& d) { return d.ParamNo != paramNo; }) - start);
}

std::vector<int> ParamFirstRecords(std::span<const ParamDef> defs)
{
    std::vector<int> firsts;
    const int count = static_cast<int>(defs.size());
    // An index inside the table gives a run of at least 1, so the walk moves on and ends.
    for (int d = 0; d < count; d += RecordsOfParam(defs, d)) {
        firsts.push_back(d);
    }
    return firsts;
}

bool IsSpecialParam(int paramNo)
{
    return InSpans(paramNo, {{199, 199}, {201, 230}, {900, 905}, {917, 920}, {922, 923}, {925, 929}});
}

bool IsCalibrationParam(int paramNo)
{
    return InSpans(paramNo, {{902, 905}, {917, 920}, {922, 923}, {926, 929}});
}

TransferClass TransferClassOf(int paramNo)
{
    if (paramNo == 199) {
        return TransferClass::UserGroup;
    }
    if (IsProgramStepParam(paramNo)) {
        return TransferClass::ProgramStep;
    }
    // Must come before the 902 to 939 test, which would otherwise claim 925 as an adjustment.
    if (InSpans(paramNo, {{900, 901}, {925, 925}})) {
        return TransferClass::NotTransferred;
    }
    return InSpans(paramNo, {{902, 939}}) ? TransferClass::Adjustment : TransferClass::Ordinary;
}

bool NeverBlockWritten(int paramNo)
{
    return TransferClassOf(paramNo) == TransferClass::NotTransferred || InSpans(paramNo, {{173, 176}});
}

bool IsAccDecTimeParam(int paramNo)
{
    return InSpans(paramNo, {{7, 8}, {16, 16}, {44, 45}, {110, 111}, {264, 265}});
}
