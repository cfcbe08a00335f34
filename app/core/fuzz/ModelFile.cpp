#include "app/core/ModelFile.h"

#include <cstdint>
#include <cstdlib>

// A model definition file from arbitrary bytes: the parsers return; a parsed file
// written out parses again to as many records.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int codePage : {932, 1252}) {
        ModelFileContents contents;
        QString error;
        std::vector<int> numbers;
        (void)ReadParamNumbers(bytes, numbers);
        if (!ParseModelFile(bytes, codePage, contents, error)) {
            continue;
        }
        const std::string written = FormatModelFile(contents.Info, contents.Records, codePage);
        std::vector<int> again;
        if (!ReadParamNumbers(written, again) || again.size() != contents.Records.size()) {
            std::abort();
        }
    }
    return 0;
}
