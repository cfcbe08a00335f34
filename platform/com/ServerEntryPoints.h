// The four entry points that an in-process server defines and exports by name;
// a server's source includes this header so that its definitions are exported
// even when the rest of the server is built with hidden symbols.
#pragma once

#include "platform/com/ComTypes.h"
#include "platform/com/Guid.h"

extern "C" {
__attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv);
__attribute__((visibility("default"))) HRESULT DllCanUnloadNow();
__attribute__((visibility("default"))) HRESULT DllRegisterServer();
__attribute__((visibility("default"))) HRESULT DllUnregisterServer();
}
