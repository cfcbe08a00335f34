/*
 * Looks through the registered classes for servers among the given files, then has each one
 * unregister itself. It must run while the files still exist, as a server's own code does the
 * work.
 */
#include "tools/st6unst/UnregisterServers.h"

#include "platform/com/Activation.h"
#include "platform/com/Registry.h"

#include <algorithm>
#include <cstdio>
#include <set>

void UnregisterServersAmong(const std::vector<std::string>& files, RemovalReport& report)
{
    // Several classes can share one server; the set makes sure each is called once, after the scan
    // of the keys has ended.
    std::set<std::string> servers;
    for (const std::string& clsid : comrt::registry::SubKeys("CLSID")) {
        const std::optional<std::string> path = comrt::registry::GetValue("CLSID\\" + clsid + "\\InprocServer32", "");
        // Compared as plain text, so the registered path must be spelled just as in `files`.
        if (path && std::find(files.begin(), files.end(), *path) != files.end()) {
            servers.insert(*path);
        }
    }
    for (const std::string& server : servers) {
        const HRESULT hr = comrt::CallServerRegistration(server, true);
        if (SUCCEEDED(hr)) {
            report.Removed.push_back(server + " (registration)");
        } else {
            char code[16];
            std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
            report.Kept.push_back(server + ": its registration could not be removed (" + code + ")");
        }
    }
}
