// Before an installation's files go, each in-process server among them that the
// class registry names is unregistered through its own DllUnregisterServer, so no
// class is left pointing at a removed file. Servers registered from elsewhere (an
// installation in another folder) keep their registration.
#pragma once

#include "tools/st6unst/RemoveInstalled.h"

#include <string>
#include <vector>

// `files`: full paths of the installed files. Each server unregistered is added to
// the report's Removed as "<path> (registration)"; each that failed to its Kept.
void UnregisterServersAmong(const std::vector<std::string>& files, RemovalReport& report);
