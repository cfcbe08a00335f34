/*
 * Builds request text on top of ToHexField.
 */
#include "server/bridge/engine/RequestFields.h"

#include "server/bridge/engine/ToHexField.h"

namespace bridge {

bool AppendField(std::string& data, std::int32_t value, int width)
{
    const auto field = ToHexField(value, width);
    if (!field)
        return false;
    data += *field;
    return true;
}

std::string CodeText(std::int32_t code)
{
    // A negative code or one above 0xFFFF gives an empty text.
    return ToHexField(code, 4).value_or(std::string());
}

}  // namespace bridge
