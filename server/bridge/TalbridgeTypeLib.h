// The type library TALBRIDGEINVLib: the class TalInvCommunication and its
// thirteen interfaces with their operations and parameter names.
#pragma once

#include "platform/com/TypeLib.h"

[[nodiscard]] const comrt::TypeLibDesc& TalbridgeTypeLib();
