// Registration of the proxy/stub entries of a server's interfaces: each interface
// names the server's proxy/stub class, whose in-process server is the module
// itself. Objects are only ever called on the thread that created them, so the
// class is registered but no marshalling code stands behind it.
#pragma once

#include "platform/com/TypeLib.h"

#include <string>
#include <vector>

namespace comrt {

inline constexpr const char* kProxyStubClassName = "PSFactoryBuffer";

// Interface\{iid} (name, NumMethods, ProxyStubClsid32) for each interface, and
// CLSID\{proxy/stub class} with InprocServer32 = the module, "Both".
[[nodiscard]] HRESULT RegisterProxyStubs(const std::vector<const InterfaceDesc*>& interfaces, REFCLSID proxyStubClsid,
                                         const std::string& modulePath);
[[nodiscard]] HRESULT UnregisterProxyStubs(const std::vector<const InterfaceDesc*>& interfaces,
                                           REFCLSID proxyStubClsid);

}  // namespace comrt
