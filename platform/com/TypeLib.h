// Type-library descriptions: the interfaces of a server with their operations,
// dispatch identifiers, parameter names and types and help strings, the class
// that exposes them, and the library's name, version and help string. Servers
// register them, serve IDispatch from them and hand out type information.
#pragma once

#include "platform/com/ComTypes.h"
#include "platform/com/Guid.h"
#include "platform/com/Variant.h"

#include <string>
#include <string_view>
#include <vector>

namespace comrt {

struct ParamDesc {
    std::string name;
    VARTYPE type;
    bool retval;
};

// Calls the operation on `instance` with automation arguments in declaration
// order (without the return value): returns S_OK with the operation's result in
// `callResult`, or DISP_E_TYPEMISMATCH / DISP_E_OVERFLOW with the position of the
// argument that could not be converted in `badArg`.
using Invoker = HRESULT (*)(void* instance, VARIANT* const* args, LONG* retval, HRESULT* callResult, UINT* badArg);

struct FuncDesc {
    std::string name;
    MEMBERID memid;
    std::vector<ParamDesc> params;
    Invoker invoke;
};

struct InterfaceDesc {
    std::string name;
    IID iid;
    const InterfaceDesc* base;  // nullptr: derived from IUnknown, or from IDispatch when dual
    bool dual;
    std::vector<FuncDesc> funcs;

    // "<name> Interface"
    [[nodiscard]] std::string HelpString() const;
    // Entries of the table of functions, those of IUnknown and IDispatch included.
    [[nodiscard]] int MethodCount() const;
    [[nodiscard]] const FuncDesc* FindFunc(MEMBERID memid) const;
};

struct CoClassDesc {
    std::string name;
    CLSID clsid;
    std::string helpString;
    std::vector<const InterfaceDesc*> interfaces;  // the default interface first
};

struct TypeLibDesc {
    std::string name;
    GUID libid;
    WORD majorVersion;
    WORD minorVersion;
    std::string helpString;
    CoClassDesc coclass;
    std::vector<const InterfaceDesc*> interfaces;
};

// The help string of every operation: "ﾒｿｯﾄﾞ" (half-width katakana), a blank and the name.
[[nodiscard]] std::string MethodHelpString(std::string_view name);

// Writes TypeLib\{libid}\<major.minor> (help string, the module as the library's
// file for platform 0, FLAGS, HELPDIR) and Interface\{iid}\TypeLib for each
// interface; UnRegisterTypeLib removes that version's key (and the library key
// once it is empty) and the interfaces' keys; nothing to remove is no failure.
[[nodiscard]] HRESULT RegisterTypeLib(const TypeLibDesc& lib, const std::string& modulePath);
[[nodiscard]] HRESULT UnRegisterTypeLib(const TypeLibDesc& lib);

}  // namespace comrt
