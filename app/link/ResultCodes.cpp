/*
 * Defines a global result code that starts out as kResultOk.
 */
#include "app/link/ResultCodes.h"

std::uint32_t LastResult = kResultOk;
