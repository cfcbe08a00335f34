// One table parser run on the fuzzer's bytes: it must return, and on failure leave
// the table it was given as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

template <typename Row, typename Parse>
void FuzzTableParser(const std::uint8_t* data, std::size_t size, int codePage, Parse parse)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<Row> table(1);
    if (parse(bytes, codePage, table) != 0 && table.size() != 1) {
        std::abort();
    }
}
