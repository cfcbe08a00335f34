// regsvr: registers in-process servers into the class registry, or removes them
// with -u, by calling the server's DllRegisterServer or DllUnregisterServer.
//   regsvr [-u] <server> ...
// Each server is loaded by its absolute path. The exit status is 0 when every
// call succeeded.
#include "platform/com/Activation.h"
#include "platform/com/Registry.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fputs("usage: regsvr [-u] <server> ...\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    bool unregister = false;
    std::vector<std::string> servers;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-u")
            unregister = true;
        else if (!arg.empty() && arg.front() == '-')
            return Usage();
        else
            servers.push_back(arg);
    }
    if (servers.empty())
        return Usage();
    const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    int status = 0;
    for (const auto& server : servers) {
        std::error_code error;
        const std::string path = std::filesystem::absolute(server, error).lexically_normal().string();
        const HRESULT hr = comrt::CallServerRegistration(path, unregister);
        if (SUCCEEDED(hr)) {
            std::printf("%s in %s succeeded.\n", entry, path.c_str());
        } else {
            std::fprintf(stderr, "%s in %s failed (0x%08X).\n", entry, path.c_str(), static_cast<unsigned>(hr));
            if (const std::string problem = comrt::registry::StoreProblem(); !problem.empty())
                std::fprintf(stderr, "Class registry: %s.\n", problem.c_str());
            status = 1;
        }
    }
    return status;
}
