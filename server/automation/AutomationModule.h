// The module state of TalInvAut, which its objects and type information share.
#pragma once

#include "platform/com/ModuleState.h"

[[nodiscard]] comrt::ModuleState& AutomationModule();
