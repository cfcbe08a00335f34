// The result code of one call of the automation object: its `plRet`, or the
// HRESULT of a failed call that left no result code; and the answer of a call that
// cannot send its value.
#pragma once

#include "app/link/ResultCodes.h"
#include "server/interfaces/IDispTalInvCommunication.h"

#include <cstdint>

template <typename Call>
[[nodiscard]] std::uint32_t OperationResult(Call&& call)
{
    LONG ret = 0;
    const HRESULT hr = call(ret);
    return FAILED(hr) && ret == 0 ? static_cast<std::uint32_t>(hr) : static_cast<std::uint32_t>(ret);
}

// A value that cannot be sent ends the attempt loop with 0x8001000C.
inline HRESULT NotConvertible(LONG& ret)
{
    ret = static_cast<LONG>(kResultNotConvertible);
    return S_FALSE;
}
