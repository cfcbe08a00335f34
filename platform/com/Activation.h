// Creating objects of registered classes: a class identifier (after any rerouting
// with TreatAs) leads to the in-process server registered under InprocServer32,
// which is loaded by that full path, never by a search; its DllGetClassObject gives
// the class object. Servers stay loaded until CoFreeUnusedLibraries finds that
// their DllCanUnloadNow allows unloading.
#pragma once

#include "platform/com/ComTypes.h"
#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"

#include <string>

using CLSCTX = DWORD;
inline constexpr CLSCTX CLSCTX_INPROC_SERVER = 0x1;

// The entry points that every in-process server exports by name.
using DllGetClassObjectFn = HRESULT (*)(REFCLSID, REFIID, void**);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();

[[nodiscard]] HRESULT CoGetClassObject(REFCLSID rclsid, CLSCTX context, void* reserved, REFIID riid, void** ppv);
[[nodiscard]] HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, CLSCTX context, REFIID riid, void** ppv);
// The class named by a program identifier (following its CurVer when present).
[[nodiscard]] HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);
// Makes clsidOld an emulation of clsidNew (TreatAs); CLSID_NULL or the same class ends it.
[[nodiscard]] HRESULT CoTreatAsClass(REFCLSID clsidOld, REFCLSID clsidNew);
// The class that clsidOld is rerouted to: S_OK with it, or S_FALSE with clsidOld itself.
[[nodiscard]] HRESULT CoGetTreatAsClass(REFCLSID clsidOld, CLSID* clsidNew);
// Unloads every loaded server whose DllCanUnloadNow answers S_OK.
void CoFreeUnusedLibraries();

namespace comrt {

// Loads the server at the absolute `path` and calls its DllRegisterServer, or its
// DllUnregisterServer when `unregister`; returns that result, or CO_E_DLLNOTFOUND
// and CO_E_ERRORINDLL when the file or the entry point is missing.
[[nodiscard]] HRESULT CallServerRegistration(const std::string& path, bool unregister);

// The absolute path of the loaded module that holds `address`.
[[nodiscard]] std::string ModulePathOf(const void* address);

}  // namespace comrt
