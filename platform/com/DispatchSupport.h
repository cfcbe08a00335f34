// IDispatch served from an interface description: names to dispatch identifiers,
// invocation of an operation with VARIANT arguments, and type information objects.
#pragma once

#include "platform/com/Dispatch.h"
#include "platform/com/ModuleState.h"
#include "platform/com/TypeLib.h"

namespace comrt {

// The operation's identifier for rgszNames[0] and the positions of the named
// parameters for the others, names compared without regard to case; unknown
// names get DISPID_UNKNOWN and the result DISP_E_UNKNOWNNAME.
[[nodiscard]] HRESULT DispGetIDsOfNames(const InterfaceDesc& desc, LPOLESTR* rgszNames, UINT cNames, DISPID* rgDispId);

// Calls the operation with positional arguments (the last argument first, as
// DISPPARAMS holds them) on `instance`, a pointer to the described interface.
// The return value `plRet` goes to pVarResult as VT_I4. A failing operation gives
// DISP_E_EXCEPTION with its HRESULT in pExcepInfo->scode; a successful one its own
// HRESULT.
[[nodiscard]] HRESULT DispInvoke(const InterfaceDesc& desc, void* instance, DISPID dispIdMember, WORD wFlags,
                                 DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr);

// A type information object for the interface; it keeps the server loaded while it lives.
[[nodiscard]] HRESULT CreateTypeInfo(const InterfaceDesc& desc, ModuleState& module, ITypeInfo** ppTInfo);

}  // namespace comrt
