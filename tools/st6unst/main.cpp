// st6unst: the uninstaller of an installation. "st6unst -n LOG" removes what the
// log lists inside the log's folder and names on standard error what stayed.
#include "tools/st6unst/RemoveInstalled.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], "-n") != 0) {
        std::cerr << "Usage: st6unst -n <installation log>\n";
        return 2;
    }
    const RemovalReport report = RemoveInstalled(argv[2]);
    for (const std::string& kept : report.Kept) {
        std::cerr << "Not removed: " << kept << '\n';
    }
    return report.Kept.empty() ? 0 : 1;
}
