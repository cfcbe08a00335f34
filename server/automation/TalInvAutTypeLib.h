// The type library TALINVAUTLib: the class DispTalInvCommunication and its dual
// interface, whose description also serves IDispatch.
#pragma once

#include "platform/com/TypeLib.h"

[[nodiscard]] const comrt::InterfaceDesc& DispTalInvCommunicationDesc();
[[nodiscard]] const comrt::TypeLibDesc& TalInvAutTypeLib();
