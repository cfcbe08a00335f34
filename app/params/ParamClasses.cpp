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

int RecordsPerRow(int paramNo)
{
    if (IsProgramStepParam(paramNo)) {
        return 3;
    }
    return InSpans(paramNo, {{902, 905}, {915, 920}, {922, 923}, {926, 929}}) ? 2 : 1;
}

bool IsSpecialParam(int paramNo)
{
    return InSpans(paramNo, {{199, 199}, {201, 230}, {900, 905}, {917, 920}, {922, 923}, {925, 929}});
}

bool IsCalibrationParam(int paramNo)
{
    return InSpans(paramNo, {{902, 905}, {917, 920}, {922, 923}, {926, 929}});
}

bool IsAccDecTimeParam(int paramNo)
{
    return InSpans(paramNo, {{7, 8}, {16, 16}, {44, 45}, {110, 111}, {264, 265}});
}
