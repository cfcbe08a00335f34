// The analyzer data file reader on any bytes: a result comes back only with the
// marker row and a point, and what it read writes and reads again to the same bytes.
#include "app/analyzer/AnalyzerFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AnalyzerFileContent content;
    int errNo = 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (ReadAnalyzerFileBytes(bytes, content, errNo) != DataFileError::None) {
        return 0;
    }
    if (content.Result.size() < 2) {
        std::abort();
    }
    const std::string written = WriteAnalyzerFileBytes(content.Result, content.Raw);
    AnalyzerFileContent again;
    if (ReadAnalyzerFileBytes(written, again, errNo) != DataFileError::None ||
        WriteAnalyzerFileBytes(again.Result, again.Raw) != written) {
        std::abort();
    }
    return 0;
}
