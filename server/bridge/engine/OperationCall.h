// The common frame of one drive operation: clears its outputs on entry, tells
// whether one is missing, and sets the result code with the matching return value.
#pragma once

#include <cstdint>
#include <string>

#include "server/bridge/engine/CommResult.h"

namespace bridge {

class OperationCall {
public:
    template <class... Out>
    explicit OperationCall(std::int32_t* plRet, Out*... outs) : ret_(plRet)
    {
        missing_ = plRet == nullptr || ((outs == nullptr) || ...);
        if (ret_ != nullptr)
            *ret_ = comm::kSuccess;
        (Clear(outs), ...);
    }

    [[nodiscard]] bool Missing() const { return missing_; }

    // A missing output: the code goes into plRet when that is present.
    [[nodiscard]] HResult PointerError() const
    {
        if (ret_ != nullptr)
            *ret_ = comm::kMissingArgument;
        return kE_POINTER;
    }

    [[nodiscard]] HResult Finish(std::int32_t code) const
    {
        *ret_ = code;
        return code == comm::kSuccess ? kS_OK : kS_FALSE;
    }

private:
    static void Clear(std::int16_t* p)
    {
        if (p != nullptr)
            *p = 0;
    }
    static void Clear(std::int32_t* p)
    {
        if (p != nullptr)
            *p = 0;
    }
    static void Clear(std::string* p)
    {
        if (p != nullptr)
            p->clear();
    }

    std::int32_t* ret_;
    bool missing_ = false;
};

}  // namespace bridge
