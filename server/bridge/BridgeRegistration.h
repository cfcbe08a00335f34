// Registration of TalbridgeInv: the class's registry entries, its type library,
// the proxy/stub entries of its thirteen interfaces, and the rerouting of the
// three older versions of the class to the current one.
#pragma once

#include "platform/com/ComTypes.h"

#include <string>

namespace bridge {

// The work of DllRegisterServer for the module at `modulePath`.
[[nodiscard]] HRESULT RegisterBridge(const std::string& modulePath);
// The work of DllUnregisterServer.
[[nodiscard]] HRESULT UnregisterBridge();

}  // namespace bridge
