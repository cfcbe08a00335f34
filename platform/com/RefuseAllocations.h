// A seam for tests: the task allocator and the BSTR allocations can be made to
// fail as when out of memory, so that the paths taken then can be tried.
#pragma once

namespace comrt {

// While refused, CoTaskMemAlloc and SysAllocString(Len) return null.
void RefuseAllocations(bool refuse);

}  // namespace comrt
