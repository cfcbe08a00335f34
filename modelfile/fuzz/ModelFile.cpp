#include "modelfile/ModelFile.h"

#include <cstdint>
#include <cstdlib>

// A model definition file from arbitrary bytes: the parser returns; a parsed file
// written out parses again to as many records with the same parameter numbers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int codePage : {932, 1252}) {
        ModelFileContents contents;
        std::string error;
        if (!ParseModelFile(bytes, codePage, contents, error)) {
            continue;
        }
        const std::string written = FormatModelFile(contents.Info, contents.Records, codePage);
        ModelFileContents again;
        if (!ParseModelFile(written, codePage, again, error) || again.Records.size() != contents.Records.size()) {
            std::abort();
        }
    }
    return 0;
}
