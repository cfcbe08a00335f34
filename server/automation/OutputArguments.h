// The first step of every operation of DispTalInvCommunication: each output
// present is cleared (numbers to 0, texts to null, the result code to 0); when
// one is missing the result code, if present, becomes "missing argument".
#pragma once

#include "platform/com/ComTypes.h"

inline constexpr LONG kMissingArgument = static_cast<LONG>(0x80A0010Au);
inline constexpr LONG kNoMemoryForText = static_cast<LONG>(0x80020004u);

// True when every output is present.
template <class... T>
[[nodiscard]] bool ClearOutputs(LONG* plRet, T*... outputs)
{
    const bool complete = plRet && ((outputs != nullptr) && ...);
    ((outputs ? void(*outputs = T{}) : void()), ...);
    if (plRet)
        *plRet = complete ? 0 : kMissingArgument;
    return complete;
}
