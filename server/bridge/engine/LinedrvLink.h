// The link boundary over the Linedrv library itself.
#pragma once

#include <memory>

#include "server/bridge/engine/LinkDriver.h"

namespace bridge {

[[nodiscard]] std::unique_ptr<LinkDriver> MakeLinedrvLink();

}  // namespace bridge
