#include "app/link/ResultCodes.h"

namespace drivelink {

std::uint32_t LastResult = kResultOk;

}  // namespace drivelink
