#include "grid/xls/BiffReader.h"
#include "grid/xls/XlsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SheetCells sheet;
    SheetError error = SheetError::None;
    // The stream alone, where most of the records lie, and the same bytes as a whole file.
    if (ReadWorkbookStream(bytes, sheet, error) && sheet.Rows.size() > static_cast<std::size_t>(kSheetMaxRows)) {
        std::abort();
    }
    (void)ReadXlsBytes(bytes, sheet, error);
    return 0;
}
